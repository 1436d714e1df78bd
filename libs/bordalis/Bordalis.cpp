// Bordalis: receivables (bordereau screens, cheque-custody files of bank 237) on the shared frame,
// with the bank-slip component and the SOAP bindings.

#include "BordalisUnits.h"
#include "Lifetime.h"

namespace {

// Made after the initializers of everything this library links (this file is linked last).
korva::libs::TLibraryLifetime g_library("Bordalis", korva::libs::kBordalisUnits);

}  // namespace
