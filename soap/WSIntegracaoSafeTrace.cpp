/*
 * Registers LeitorCarnesWS, the binding's one type, when the init counter's Enter() returns true,
 * and reports it through DeclaredTypes(), which expands the same type macro, so the two lists
 * cannot differ; Finalization() only calls the counter's Leave().
 */
#include "WSIntegracaoSafeTrace.h"

namespace korva::soap::WSIntegracaoSafeTrace {

KORVA_SOAP_DEFINE_INTERFACE(LeitorCarnesWS, WSIntegracaoSafeTrace_LeitorCarnesWS_OPERATIONS);

namespace {
TInitCounter gInitCounter;
}

// The binding's types in registration order; every type it declares.
#define WSIntegracaoSafeTrace_TYPES LeitorCarnesWS

void Initialization() {
    if (!gInitCounter.Enter()) return;
    RegisterTypes<WSIntegracaoSafeTrace_TYPES>();
}

std::span<const TDeclaredType> DeclaredTypes() { return DeclaredTypeList<WSIntegracaoSafeTrace_TYPES>(); }

void Finalization() { gInitCounter.Leave(); }
std::int32_t InitCount() { return gInitCounter.Value(); }

}  // namespace korva::soap::WSIntegracaoSafeTrace
