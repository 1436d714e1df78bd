#pragma once
// The library as a host leaves it for its screens: started, attached to a host session, boxes and
// modal forms scripted, and the errors that reach the application object recorded.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Biblioteca.h"
#include "DataModule_Library.h"
#include "TestDb.h"
#include "db/Database.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"

class TBibliotecaAnexada : public ::testing::Test {
protected:
    void Anexa(korva::testdb::TFreshDatabase& fresh) {
        korva::frame::InicializaBiblioteca();
        host = fresh.OpenDatabase("HostDatabase");
        korva::ui::SetMessageService(&messages);
        korva::ui::SetModalRunner(&runner);
        korva::frame::DBSync(host->Handle());
        korva::ui::Application()->OnException = [this](korva::ui::TComponent*, const std::exception& e) {
            errors.push_back(e.what());
        };
    }
    void Desanexa() {
        korva::ui::SetMessageService(nullptr);
        korva::ui::SetModalRunner(nullptr);
        if (DataModule_Library) korva::frame::LibExit();
        korva::frame::FinalizaBiblioteca();
        host.reset();
    }

    std::unique_ptr<korva::db::TDatabase> host;
    korva::ui::TScriptedMessageService messages;
    korva::ui::TScriptedModalRunner runner;
    std::vector<std::string> errors;
};
