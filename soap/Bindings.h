#pragma once
// The load driver of the thirteen service bindings: their initializations in load order and
// their finalizations in reverse order. The libraries' unit-initialization tables call
// InitializeBindings when the library loads and FinalizeBindings when it unloads.

#include <cstdint>
#include <span>
#include <string_view>

#include "BindingRegistration.h"

namespace korva::soap {

/// One binding unit as the driver runs it.
struct TBindingUnit {
    std::string_view Name;
    void (*Initialization)();
    void (*Finalization)();
    std::int32_t (*InitCount)();
    /// Every type the binding declares, and its aliases of shared lists.
    std::span<const TDeclaredType> (*DeclaredTypes)();
    const TAliasList& (*Aliases)();
    /// True once the initialization registers the binding's whole order.
    bool OrderComplete;
};

/// The thirteen bindings in load order.
std::span<const TBindingUnit> BindingUnits();

/// Runs every binding's initialization in load order. An error raised by the SOAP runtime
/// during a registration ends that binding's initialization and propagates.
void InitializeBindings();
/// Runs every binding's finalization in reverse load order.
void FinalizeBindings();

}  // namespace korva::soap
