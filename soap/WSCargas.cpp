#include "WSCargas.h"

namespace korva::soap::WSCargas {

KORVA_CARGO_DEFINE_ENUMS_AND_ARRAYS(WSCargas);
KORVA_CARGO_DEFINE_RECORDS(WSCargas, CARGO_TAXFINANCE_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSCargas, CARGO_ROOTVALUES_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSCargas, CARGO_ADDRESSES_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSCargas, CARGO_PERSONS_RECORDS);

namespace {
TInitCounter gInitCounter;
}

void Initialization() {
    if (!gInitCounter.Enter()) return;
}

std::span<const TDeclaredType> DeclaredTypes() {
    static constexpr TDeclaredType types[] = {KORVA_CARGO_DECLARED(WSCargas)};
    return types;
}

void Finalization() { gInitCounter.Leave(); }
std::int32_t InitCount() { return gInitCounter.Value(); }

}  // namespace korva::soap::WSCargas
