#include "WS_CEP.h"

#include "BindingRegistration.h"

namespace korva::soap::WS_CEP {

KORVA_SOAP_DEFINE_CLASS(CepStruct, WS_CEP_CepStruct_MEMBERS);
KORVA_SOAP_DEFINE_ARRAY(CepStructArray);
KORVA_SOAP_DEFINE_INTERFACE(ISDMCep, WS_CEP_ISDMCep_OPERATIONS);

namespace {
TInitCounter gInitCounter;
constexpr std::string_view kTypesNamespace = "urn:ActionWebService";
}  // namespace

void Initialization() {
    if (!gInitCounter.Enter()) return;
    const TTypeInfo& intf = ISDMCep::TypeInfo();
    InvRegistry().RegisterInterface(intf, "urn:U_SDM-ISDMCep", "utf-8", "", "");
    InvRegistry().RegisterDefaultSOAPAction(intf, "urn:U_SDM-ISDMCep#%operationName%");

    RegisterMessageClass(CepStruct::TypeInfo(), kTypesNamespace);
    RegisterTypeInfo(CepStructArray::TypeInfo(), kTypesNamespace);
}

void Finalization() { gInitCounter.Leave(); }
std::int32_t InitCount() { return gInitCounter.Value(); }

}  // namespace korva::soap::WS_CEP
