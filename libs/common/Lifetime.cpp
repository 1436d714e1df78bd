/*
 * Runs a table of unit steps forwards when the lifetime object is built and backwards when it is
 * destroyed. The constructor records in file-level state how many units completed; on an exception
 * it keeps the reason in Failure() and stops. The destructor undoes just that many units, and
 * RequireStarted turns the kept reason into an exception for its callers.
 */
#include "Lifetime.h"

#include <cstdio>
#include <exception>
#include <string>

#include "Biblioteca.h"
#include "core/SysUtils.h"

namespace korva::libs {

namespace {

// This library's own state (each plug-in compiles this file into itself). Plain values only:
// the lifetime object may be made before this file's own dynamic initializers run.
const char* g_library = "?";
const TUnitStep* g_units = nullptr;
size_t g_unitsDone = 0;
bool g_started = false;

// Built on first use, so it works however early the constructor runs. The starting text is what
// RequireStarted reports if the constructor never ran.
std::string& Failure() {
    static std::string why = "a biblioteca não foi carregada";
    return why;
}

std::string Reason(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "falha sem mensagem";
    }
}

}  // namespace

TLibraryLifetime::TLibraryLifetime(const char* library, const TUnitStep* units, size_t count) noexcept {
    g_library = library;
    g_units = units;
    g_unitsDone = 0;
    try {
        for (; g_unitsDone < count; ++g_unitsDone) {
            const TUnitStep& unit = units[g_unitsDone];
            try {
                if (unit.Initialization) unit.Initialization();
            } catch (...) {
                // Returning from here skips the increment, so the failed unit is not finalized: if
                // the second of three throws, g_unitsDone stays 1.
                Failure() = std::string(unit.Unit) + ": " + Reason(std::current_exception());
                std::fprintf(stderr, "%s: initialization failed: %s\n", library, Failure().c_str());
                return;
            }
        }
        try {
            frame::InicializaBiblioteca();
        } catch (...) {
            Failure() = "InicializaBiblioteca: " + Reason(std::current_exception());
            std::fprintf(stderr, "%s: %s\n", library, Failure().c_str());
            return;
        }
        g_started = true;
        Failure().clear();
    } catch (...) {
        // Out of memory while keeping the reason: the library stays not started.
    }
}

TLibraryLifetime::~TLibraryLifetime() {
    if (g_started) frame::FinalizaBiblioteca();
    g_started = false;
    while (g_unitsDone > 0) {
        // Counted down before the call, so a finalization that throws is not run twice and the
        // earlier units still get theirs.
        const TUnitStep& unit = g_units[--g_unitsDone];
        try {
            if (unit.Finalization) unit.Finalization();
        } catch (...) {
            std::fprintf(stderr, "%s: %s: finalization failed: %s\n", g_library, unit.Unit,
                         Reason(std::current_exception()).c_str());
        }
    }
}

bool Started() { return g_started; }

void RequireStarted() {
    if (!g_started) throw Exception(std::string("A biblioteca ") + g_library + " não foi iniciada: " + Failure());
}

}  // namespace korva::libs
