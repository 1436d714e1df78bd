#pragma once
// Binding unit WSCargas: its initialization and finalization, run by the load driver.
// Interfaces, types and registrations are added here as the binding is built.

#include <cstdint>

namespace korva::soap::WSCargas {

void Initialization();
void Finalization();
std::int32_t InitCount();

}  // namespace korva::soap::WSCargas
