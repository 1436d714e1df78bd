#pragma once
// Binding unit WSNFe: the cargo platform's invoice service. It declares its column of the
// cargo platform's schema tables (CargoSchema.h, CargoBinding.h): the types it holds, under its
// own names.

#include <cstdint>
#include <span>

#include "BindingRegistration.h"
#include "CargoBinding.h"
#include "CargoSchema.h"

namespace korva::soap::WSNFe {

KORVA_SOAP_BINDING_ALIASES();
KORVA_CARGO_DECLARE_TYPES(WSNFe);

void Initialization();
void Finalization();
std::int32_t InitCount();
/// Every type the binding declares so far.
std::span<const TDeclaredType> DeclaredTypes();
/// False until the initialization registers the binding's whole order: until then the census
/// registers each declared type on its own.
inline constexpr bool kOrderComplete = false;

}  // namespace korva::soap::WSNFe
