#pragma once
// Binding of the meat-traceability service: interface LeitorCarnesWS, text in and out.

#include <cstdint>

#include "soap/Binding.h"

namespace korva::soap::WSIntegracaoSafeTrace {

#define WSIntegracaoSafeTrace_LeitorCarnesWS_OPERATIONS(OP)                                   \
    OP(xml, WideString, In(WideString, xml), In(WideString, codigoEmpresa),                  \
       In(WideString, senha))
KORVA_SOAP_INTERFACE(LeitorCarnesWS, "{A48CE8A4-A109-2C0F-7C19-6F8A7CD753CD}",
                     WSIntegracaoSafeTrace_LeitorCarnesWS_OPERATIONS);

void Initialization();
void Finalization();
std::int32_t InitCount();

}  // namespace korva::soap::WSIntegracaoSafeTrace
