#include "WS_PamCard.h"

#include "BindingRegistration.h"
#include "Namespaces.h"

namespace korva::soap::WS_PamCard {

KORVA_SOAP_DEFINE_ARRAY(responseTO);
KORVA_SOAP_DEFINE_CLASS(requestTO, WS_PamCard_requestTO_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(fieldTO, WS_PamCard_fieldTO_MEMBERS);
KORVA_SOAP_DEFINE_INTERFACE(WSTransacional, WS_PamCard_WSTransacional_OPERATIONS);

namespace {
TInitCounter gInitCounter;
}

void Initialization() {
    if (!gInitCounter.Enter()) return;
    const std::string ns = PaymentCardNamespace();
    const TTypeInfo& intf = WSTransacional::TypeInfo();
    TInvokableClassRegistry& inv = InvRegistry();
    inv.RegisterInterface(intf, ns, "", "", "");
    inv.RegisterDefaultSOAPAction(intf, "");
    inv.RegisterInvokeOptions(intf, ioDocument);
    inv.RegisterMethodInfo(intf, "execute", "", ReturnNameAttribute("return"),
                           Optional | Unqualified);
    inv.RegisterParamInfo(intf, "execute", "arg0", "", "", Unqualified);
    inv.RegisterParamInfo(intf, "execute", "return", "", ArrayItemNameAttribute("fields"),
                          Unqualified);

    RegisterTypeInfo(responseTO::TypeInfo(), ns);
    RegisterMessageClass(requestTO::TypeInfo(), ns);
    RegisterArrayItemName(requestTO::TypeInfo(), "fields", "fields");
    RegisterMessageClass(fieldTO::TypeInfo(), ns);
}

void Finalization() { gInitCounter.Leave(); }
std::int32_t InitCount() { return gInitCounter.Value(); }

}  // namespace korva::soap::WS_PamCard
