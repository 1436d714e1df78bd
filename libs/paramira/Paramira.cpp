// Paramira: the financial parameters (parameter list and editor) on the shared frame,
// with the bank-slip component and the SOAP bindings.

#include "Lifetime.h"
#include "ParamiraUnits.h"

namespace {

// Made after the initializers of everything this library links (this file is linked last).
korva::libs::TLibraryLifetime g_library("Paramira", korva::libs::kParamiraUnits);

}  // namespace
