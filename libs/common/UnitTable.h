#pragma once
// The ordered table of a library's load-time steps: each unit's initialization runs in table
// order when the library is loaded, and its finalization in reverse order when it is unloaded.
// Nothing registers itself through static initializers; this table is the only place that says
// what runs at load and in which order.

#include <cstddef>

namespace korva::libs {

struct TUnitStep {
    const char* Unit;
    void (*Initialization)();  // may be null
    void (*Finalization)();    // may be null
};

}  // namespace korva::libs
