#pragma once
// Paramira's load-time steps in unit order; unload runs them backwards. Shared by the library
// and by the test program that links its code in.

#include "FormulariosParamira.h"
#include "UnitTable.h"
#include "bankslip/qvCobrancaBancos.h"
#include "soap/Bindings.h"

namespace korva::libs {

inline constexpr TUnitStep kParamiraUnits[] = {
    {"qvCobranca", &korva::bankslip::RegisterBankRuleClasses, &korva::bankslip::UnregisterBankRuleClasses},
    {"SOAP bindings", &korva::soap::InitializeBindings, &korva::soap::FinalizeBindings},
    {"FormulariosParamira", &korva::finparams::RegistraFormularios, nullptr},
};

}  // namespace korva::libs
