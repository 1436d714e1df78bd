#include "U_AverbacaoSeguroATM.h"

#include "BindingRegistration.h"

namespace korva::soap::U_AverbacaoSeguroATM {

KORVA_SOAP_DEFINE_INTERFACE(ATMWebSvrPortType,
                            U_AverbacaoSeguroATM_ATMWebSvrPortType_OPERATIONS);

namespace {
TInitCounter gInitCounter;
}

void Initialization() {
    if (!gInitCounter.Enter()) return;
    const TTypeInfo& intf = ATMWebSvrPortType::TypeInfo();
    InvRegistry().RegisterInterface(intf, "urn:ATMWebSvr", "ISO-8859-1", "", "");
    InvRegistry().RegisterDefaultSOAPAction(intf, "urn:ATMWebSvr#%operationName%");
}

void Finalization() { gInitCounter.Leave(); }
std::int32_t InitCount() { return gInitCounter.Value(); }

}  // namespace korva::soap::U_AverbacaoSeguroATM
