#pragma once
// The ordered table of a library's load-time steps: each unit's initialization runs in table
// order when the library is loaded, and its finalization in reverse order when it is unloaded.
// Nothing registers itself through static initializers; this table is the only place that says
// what runs at load and in which order.

#include <cstddef>
#include <cstdio>
#include <exception>

namespace korva::libs {

struct TUnitStep {
    const char* Unit;
    void (*Initialization)();  // may be null
    void (*Finalization)();    // may be null
};

/// Runs the initializations in order; stops at the first failure (reported on stderr) and
/// returns how many units completed, so only those are finalized later.
template <size_t N>
size_t RunInitializations(const TUnitStep (&table)[N]) noexcept {
    size_t done = 0;
    for (; done < N; ++done) {
        try {
            if (table[done].Initialization) table[done].Initialization();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: initialization failed: %s\n", table[done].Unit, e.what());
            break;
        } catch (...) {
            std::fprintf(stderr, "%s: initialization failed\n", table[done].Unit);
            break;
        }
    }
    return done;
}

/// Runs the finalizations of the first `done` units in reverse order.
template <size_t N>
void RunFinalizations(const TUnitStep (&table)[N], size_t done) noexcept {
    while (done > 0) {
        --done;
        try {
            if (table[done].Finalization) table[done].Finalization();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: finalization failed: %s\n", table[done].Unit, e.what());
        } catch (...) {
            std::fprintf(stderr, "%s: finalization failed\n", table[done].Unit);
        }
    }
}

}  // namespace korva::libs
