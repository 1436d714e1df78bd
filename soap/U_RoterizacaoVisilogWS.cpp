#include "U_RoterizacaoVisilogWS.h"

#include "BindingRegistration.h"
#include "Namespaces.h"

namespace korva::soap::U_RoterizacaoVisilogWS {

KORVA_SOAP_DEFINE_INTERFACE(VisiLog_Rotas_PRO_WSSoap,
                            U_RoterizacaoVisilogWS_VisiLog_Rotas_PRO_WSSoap_OPERATIONS);

namespace {
TInitCounter gInitCounter;
}

void Initialization() {
    if (!gInitCounter.Enter()) return;
    const std::string ns = DefaultServiceNamespace();
    const TTypeInfo& intf = VisiLog_Rotas_PRO_WSSoap::TypeInfo();
    InvRegistry().RegisterInterface(intf, ns, "utf-8", "", "");
    InvRegistry().RegisterDefaultSOAPAction(intf, ns + "%operationName%");
    InvRegistry().RegisterInvokeOptions(intf, ioDocument);
}

void Finalization() { gInitCounter.Leave(); }
std::int32_t InitCount() { return gInitCounter.Value(); }

}  // namespace korva::soap::U_RoterizacaoVisilogWS
