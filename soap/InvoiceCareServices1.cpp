#include "InvoiceCareServices1.h"

#include "BindingRegistration.h"
#include "Namespaces.h"

namespace korva::soap::InvoiceCareServices1 {

KORVA_SOAP_DEFINE_TEXT_TYPE(ObterDadosNFeResult);
KORVA_SOAP_DEFINE_TEXT_TYPE(ObterListagemNFeResult);
KORVA_SOAP_DEFINE_INTERFACE(InvoiceCareServicesSoap,
                            InvoiceCareServices1_InvoiceCareServicesSoap_OPERATIONS);

namespace {
TInitCounter gInitCounter;
}

void Initialization() {
    if (!gInitCounter.Enter()) return;
    const std::string ns = DefaultServiceNamespace();
    const TTypeInfo& intf = InvoiceCareServicesSoap::TypeInfo();
    InvRegistry().RegisterInterface(intf, ns, "utf-8", "", "");
    InvRegistry().RegisterDefaultSOAPAction(intf, ns + "%operationName%");
    InvRegistry().RegisterInvokeOptions(intf, ioDocument);

    RegisterTypeInfo(ObterDadosNFeResult::TypeInfo(), ns);
    RegisterTypeInfo(ObterListagemNFeResult::TypeInfo(), ns);
}

void Finalization() { gInitCounter.Leave(); }
std::int32_t InitCount() { return gInitCounter.Value(); }

}  // namespace korva::soap::InvoiceCareServices1
