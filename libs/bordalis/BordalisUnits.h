#pragma once
// Bordalis's load-time steps in unit order (unload runs them backwards): shared by the library's
// lifetime object and by programs that link the library's code instead of loading it.

#include "FormulariosBordalis.h"
#include "UnitTable.h"
#include "bankslip/qvCobrancaBancos.h"
#include "soap/Bindings.h"

namespace korva::libs {

inline constexpr TUnitStep kBordalisUnits[] = {
    {"qvCobranca", &korva::bankslip::RegisterBankRuleClasses, &korva::bankslip::UnregisterBankRuleClasses},
    {"SOAP bindings", &korva::soap::InitializeBindings, &korva::soap::FinalizeBindings},
    {"FormulariosBordalis", &korva::receivables::RegistraFormularios, nullptr},
};

}  // namespace korva::libs
