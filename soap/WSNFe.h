#pragma once
// Binding unit WSNFe: its initialization and finalization, run by the load driver.
// Interfaces, types and registrations are added here as the binding is built.

#include <cstdint>

namespace korva::soap::WSNFe {

void Initialization();
void Finalization();
std::int32_t InitCount();

}  // namespace korva::soap::WSNFe
