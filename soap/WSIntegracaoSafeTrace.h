#pragma once
// Binding of the meat-traceability service: interface LeitorCarnesWS, text in and out.

#include <cstdint>
#include <span>

#include "BindingRegistration.h"
#include "Namespaces.h"
#include "soap/Binding.h"

namespace korva::soap::WSIntegracaoSafeTrace {

KORVA_SOAP_BINDING_ALIASES();

#define WSIntegracaoSafeTrace_LeitorCarnesWS_OPERATIONS(OP)                                   \
    OP(xml, WideString, NoInfo, In(WideString, xml), In(WideString, codigoEmpresa),                  \
       In(WideString, senha))
// The service declares its encoding in capitals.
KORVA_SOAP_INTERFACE(LeitorCarnesWS, "{A48CE8A4-A109-2C0F-7C19-6F8A7CD753CD}",
                     ns::Traceability, "UTF-8", "", ioDocument,
                     WSIntegracaoSafeTrace_LeitorCarnesWS_OPERATIONS);

void Initialization();
void Finalization();
std::int32_t InitCount();
/// Every type the binding declares.
std::span<const TDeclaredType> DeclaredTypes();
/// The initialization registers the binding's whole order.
inline constexpr bool kOrderComplete = true;

}  // namespace korva::soap::WSIntegracaoSafeTrace
