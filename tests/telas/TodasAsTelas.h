#pragma once
// Every screen of both plug-ins, the host's custody forms and the frame's base forms, made and
// shown as the product makes and shows them, over a fresh copy of the stand-in with the library
// loaded and attached: each screen is handed to a visit (a picture, a dump) while it is on the
// screen; modal screens inside their modal show, through the scripted modal runner.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "TestDb.h"
#include "db/Database.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"

namespace korva::telas {

/// Lets the posted events and the layouts run out.
void Acomoda();

/// What to do with a screen on the screen: `nome` names it (`F_Bordero_Detalhe.100`).
using TVisita = std::function<void(ui::TForm& form, const std::string& nome)>;

/// The library loaded and attached over a fresh copy of the stand-in (company 1), shared by the
/// tests of a program; boxes and modal shows scripted.
class TTelas : public ::testing::Test {
protected:
    /// For the program's SetUpTestSuite: `copia` names its copy of the stand-in (each program
    /// its own, as they run side by side).
    static void Prepara(const char* copia);
    static void Encerra();
    void SetUp() override;
    void TearDown() override;

    /// The base forms, each shown by itself, visited and freed.
    void FormulariosBase(const TVisita& visita);
    /// The four search dialogs of the library, opened as the screens open them (one twice: with
    /// the word search and as a plain list).
    void DialogosDePesquisa(const TVisita& visita);
    /// The error form showing an error, and the accounting-inconsistency list with two rows.
    void ErroEInconsistencias(const TVisita& visita);
    /// The bordereau list, its filter, and the record screen of an open and of a released
    /// bordereau.
    void TelasDeBordero(const TVisita& visita);
    /// The parameter list, its filter, the parameter editor and the row dialogs it made.
    void TelasDeParametros(const TVisita& visita);
    /// The host's custody forms, each shown by itself.
    void FormulariosDoHost(const TVisita& visita);

    ui::TScriptedMessageService mensagens;
    ui::TScriptedModalRunner janelas;
    static inline std::unique_ptr<testdb::TFreshDatabase> fresh;
    static inline std::unique_ptr<db::TDatabase> admin;
    static inline std::unique_ptr<db::TDatabase> host;
};

}  // namespace korva::telas
