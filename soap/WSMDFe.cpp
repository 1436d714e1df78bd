#include "WSMDFe.h"

namespace korva::soap::WSMDFe {

KORVA_CARGO_DEFINE_TYPES(WSMDFe);

namespace {
TInitCounter gInitCounter;
}

void Initialization() {
    if (!gInitCounter.Enter()) return;
}

std::span<const TDeclaredType> DeclaredTypes() {
    static constexpr TDeclaredType types[] = {KORVA_CARGO_DECLARED(WSMDFe)};
    return types;
}

void Finalization() { gInitCounter.Leave(); }
std::int32_t InitCount() { return gInitCounter.Value(); }

}  // namespace korva::soap::WSMDFe
