#include "WSIntegracaoRavex.h"

namespace korva::soap::WSIntegracaoRavex {

namespace {
TInitCounter gInitCounter;
}

void Initialization() {
    if (!gInitCounter.Enter()) return;
}

std::span<const TDeclaredType> DeclaredTypes() { return DeclaredTypeList<>(); }

void Finalization() { gInitCounter.Leave(); }
std::int32_t InitCount() { return gInitCounter.Value(); }

}  // namespace korva::soap::WSIntegracaoRavex
