// A program that loads a plug-in without making the application object with windows first, as
// a careless host would: the library can't start, and its exports say so instead of running.
#include <cstdio>
#include <exception>

#include <QCoreApplication>

#include "PluginLibrary.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    // The program links Qt, as a host does, but makes no application object.
    if (QCoreApplication::instance() != nullptr) return 3;
    korva::host::TPluginLibrary plugin;
    plugin.Load(argv[1]);
    auto tenta = [](const char* nome, auto&& chamada) {
        try {
            chamada();
            std::printf("%s: ran\n", nome);
        } catch (const std::exception& e) {
            std::printf("%s: %s\n", nome, e.what());
        }
    };
    int form = 0;  // never read: the export refuses first
    tenta("DBSync", [&] { plugin.DBSync(nullptr); });
    tenta("ex_retorno_custodia_cheque_bradesco", [&] { plugin.CallFile("ex_retorno_custodia_cheque_bradesco", &form); });
    tenta("LibExit", [&] { plugin.LibExit(); });
    plugin.Unload();
    std::fflush(stdout);
    return 0;
}
