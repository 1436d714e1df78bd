/*
 * Defines ATMWebSvrPortType from the operation list in the header and, when the counter lets a
 * call through, registers it as the binding's one type.
 */
#include "U_AverbacaoSeguroATM.h"

namespace korva::soap::U_AverbacaoSeguroATM {

KORVA_SOAP_DEFINE_INTERFACE(ATMWebSvrPortType,
                            U_AverbacaoSeguroATM_ATMWebSvrPortType_OPERATIONS);

namespace {
TInitCounter gInitCounter;
}

// The binding's types in registration order; every type it declares.
#define U_AverbacaoSeguroATM_TYPES ATMWebSvrPortType

void Initialization() {
    // When Enter returns false, the call ends with nothing registered.
    if (!gInitCounter.Enter()) return;
    RegisterTypes<U_AverbacaoSeguroATM_TYPES>();
}

std::span<const TDeclaredType> DeclaredTypes() { return DeclaredTypeList<U_AverbacaoSeguroATM_TYPES>(); }

void Finalization() { gInitCounter.Leave(); }
std::int32_t InitCount() { return gInitCounter.Value(); }

}  // namespace korva::soap::U_AverbacaoSeguroATM
