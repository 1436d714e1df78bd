#include "WS_MDE.h"

#include "BindingRegistration.h"

namespace korva::soap::WS_MDE {

KORVA_SOAP_DEFINE_CLASS(NFeStruct, WS_MDE_NFeStruct_MEMBERS);
KORVA_SOAP_DEFINE_ARRAY(NFeStructArray);
KORVA_SOAP_DEFINE_INTERFACE(ISDM, WS_MDE_ISDM_OPERATIONS);

namespace {
TInitCounter gInitCounter;
constexpr std::string_view kTypesNamespace = "urn:U_SDM";
}  // namespace

void Initialization() {
    if (!gInitCounter.Enter()) return;
    const TTypeInfo& intf = ISDM::TypeInfo();
    InvRegistry().RegisterInterface(intf, "urn:U_SDM-ISDM", "utf-8", "", "");
    InvRegistry().RegisterDefaultSOAPAction(intf, "urn:U_SDM-ISDM#%operationName%");

    RegisterMessageClass(NFeStruct::TypeInfo(), kTypesNamespace);
    RegisterTypeInfo(NFeStructArray::TypeInfo(), kTypesNamespace);
}

void Finalization() { gInitCounter.Leave(); }
std::int32_t InitCount() { return gInitCounter.Value(); }

}  // namespace korva::soap::WS_MDE
