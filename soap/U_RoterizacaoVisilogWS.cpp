/*
 * Defines VisiLog_Rotas_PRO_WSSoap from the operation list in the header and, when the counter
 * lets a call through, registers it as the binding's one type.
 */
#include "U_RoterizacaoVisilogWS.h"

namespace korva::soap::U_RoterizacaoVisilogWS {

KORVA_SOAP_DEFINE_INTERFACE(VisiLog_Rotas_PRO_WSSoap,
                            U_RoterizacaoVisilogWS_VisiLog_Rotas_PRO_WSSoap_OPERATIONS);

namespace {
TInitCounter gInitCounter;
}

// The binding's types in registration order; every type it declares.
#define U_RoterizacaoVisilogWS_TYPES VisiLog_Rotas_PRO_WSSoap

void Initialization() {
    // When Enter returns false, the call ends here and registers nothing.
    if (!gInitCounter.Enter()) return;
    RegisterTypes<U_RoterizacaoVisilogWS_TYPES>();
}

std::span<const TDeclaredType> DeclaredTypes() { return DeclaredTypeList<U_RoterizacaoVisilogWS_TYPES>(); }

void Finalization() { gInitCounter.Leave(); }
std::int32_t InitCount() { return gInitCounter.Value(); }

}  // namespace korva::soap::U_RoterizacaoVisilogWS
