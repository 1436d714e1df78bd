// Bordalis: receivables (bordereau screens, cheque-custody files of bank 237) on the shared frame,
// with the bank-slip component and the SOAP bindings.

#include "Lifetime.h"
#include "bankslip/qvCobrancaBancos.h"
#include "soap/Bindings.h"

namespace {

// Load-time steps in unit order; unload runs them backwards.
constexpr korva::libs::TUnitStep kUnits[] = {
    {"qvCobranca", &korva::bankslip::RegisterBankRuleClasses, &korva::bankslip::UnregisterBankRuleClasses},
    {"SOAP bindings", &korva::soap::InitializeBindings, &korva::soap::FinalizeBindings},
};

// Made after the initializers of everything this library links (this file is linked last).
korva::libs::TLibraryLifetime g_library("Bordalis", kUnits);

}  // namespace
