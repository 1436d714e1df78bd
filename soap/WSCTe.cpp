#include "WSCTe.h"

namespace korva::soap::WSCTe {

KORVA_CARGO_DEFINE_TYPES(WSCTe);

namespace {
TInitCounter gInitCounter;
}

void Initialization() {
    if (!gInitCounter.Enter()) return;
}

std::span<const TDeclaredType> DeclaredTypes() {
    static constexpr TDeclaredType types[] = {KORVA_CARGO_DECLARED(WSCTe)};
    return types;
}

void Finalization() { gInitCounter.Leave(); }
std::int32_t InitCount() { return gInitCounter.Value(); }

}  // namespace korva::soap::WSCTe
