// Paramira: the financial parameters (parameter list and editor) on the shared frame,
// with the bank-slip component and the SOAP bindings.

#include <cstdio>
#include <exception>
#include <iterator>

#include "Biblioteca.h"
#include "UnitTable.h"
#include "bankslip/qvCobrancaBancos.h"
#include "soap/Bindings.h"

namespace {

// Load-time steps in unit order; unload runs them backwards.
constexpr korva::libs::TUnitStep kUnits[] = {
    {"qvCobranca", &korva::bankslip::RegisterBankRuleClasses, &korva::bankslip::UnregisterBankRuleClasses},
    {"SOAP bindings", &korva::soap::InitializeBindings, &korva::soap::FinalizeBindings},
};

size_t g_unitsDone = 0;
bool g_started = false;

void LibraryLoad() {
    g_unitsDone = korva::libs::RunInitializations(kUnits);
    if (g_unitsDone != std::size(kUnits)) return;
    try {
        korva::frame::InicializaBiblioteca();
        g_started = true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Paramira: InicializaBiblioteca failed: %s\n", e.what());
    }
}

void LibraryUnload() {
    if (g_started) korva::frame::FinalizaBiblioteca();
    korva::libs::RunFinalizations(kUnits, g_unitsDone);
}

// Runs after the initializers of everything this library links (this file is linked last).
struct TLibraryLifetime {
    TLibraryLifetime() { LibraryLoad(); }
    ~TLibraryLifetime() { LibraryUnload(); }
} g_library;

}  // namespace
