#include "WSIntegracaoSafeTrace.h"

#include "BindingRegistration.h"
#include "Namespaces.h"

namespace korva::soap::WSIntegracaoSafeTrace {

KORVA_SOAP_DEFINE_INTERFACE(LeitorCarnesWS, WSIntegracaoSafeTrace_LeitorCarnesWS_OPERATIONS);

namespace {
TInitCounter gInitCounter;
}

void Initialization() {
    if (!gInitCounter.Enter()) return;
    const TTypeInfo& intf = LeitorCarnesWS::TypeInfo();
    // The service declares its encoding in capitals.
    InvRegistry().RegisterInterface(intf, TraceabilityNamespace(), "UTF-8", "", "");
    InvRegistry().RegisterDefaultSOAPAction(intf, "");
    InvRegistry().RegisterInvokeOptions(intf, ioDocument);
}

void Finalization() { gInitCounter.Leave(); }
std::int32_t InitCount() { return gInitCounter.Value(); }

}  // namespace korva::soap::WSIntegracaoSafeTrace
