#pragma once
// Binding unit WSMDFe: its initialization and finalization, run by the load driver.
// Interfaces, types and registrations are added here as the binding is built.

#include <cstdint>
#include <span>

#include "BindingRegistration.h"
#include "Namespaces.h"

namespace korva::soap::WSMDFe {

KORVA_SOAP_BINDING_ALIASES();

void Initialization();
void Finalization();
std::int32_t InitCount();
/// Every type the binding declares so far.
std::span<const TDeclaredType> DeclaredTypes();
/// False until the initialization registers the binding's whole order: until then the census
/// registers each declared type on its own.
inline constexpr bool kOrderComplete = false;

}  // namespace korva::soap::WSMDFe
