// Two more exports, built only into the test copies of the plug-ins (BordalisSonda and
// ParamiraSonda, made from the libraries' own sources): the library's own state as text, so a
// test can read it from outside ("sem modulo" once the data module is gone), and its case mapping.
#include <cstdio>
#include <cstring>
#include <string>

#include "DataModule_Library.h"
#include "core/SysUtils.h"
#include "db/Database.h"
#include "lang/SiLang.h"
#include "ui/Application.h"

extern "C" __attribute__((visibility("default"))) void korva_sonda_estado(char* out, size_t size) {
    std::string s;
    char app[64];
    std::snprintf(app, sizeof app, "app=%p janela=%d", static_cast<void*>(korva::ui::Application()),
                  korva::ui::Application() && korva::ui::Application()->HandleAllocated() ? 1 : 0);
    s += app;
    if (DataModule_Library) {
        s += " idioma=" + std::to_string(DataModule_Library->siLangDispatcher_Main->ActiveLanguage());
        s += " conectado=" + std::string(DataModule_Library->Database1->Connected() ? "1" : "0");
        s += " parametros=";
        for (const std::string& linha : DataModule_Library->Database1->Params().Lines())
            if (linha.rfind("PASSWORD", 0) != 0) s += linha + ";";
    } else {
        s += " sem modulo";
    }
    std::snprintf(out, size, "%s", s.c_str());
}

// The library's own case mapping (the one the searches and the company names use), for the test
// that unloads a library after using it.
extern "C" __attribute__((visibility("default"))) void korva_sonda_maiusculas(const char* texto, char* out, size_t size) {
    std::snprintf(out, size, "%s", korva::UnicodeUpper(texto).c_str());
}
