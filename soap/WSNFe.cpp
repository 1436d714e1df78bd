#include "WSNFe.h"

namespace korva::soap::WSNFe {

KORVA_CARGO_DEFINE_TYPES(WSNFe);

namespace {
TInitCounter gInitCounter;
}

void Initialization() {
    if (!gInitCounter.Enter()) return;
}

std::span<const TDeclaredType> DeclaredTypes() {
    static constexpr TDeclaredType types[] = {KORVA_CARGO_DECLARED(WSNFe)};
    return types;
}

void Finalization() { gInitCounter.Leave(); }
std::int32_t InitCount() { return gInitCounter.Value(); }

}  // namespace korva::soap::WSNFe
