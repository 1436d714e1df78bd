#pragma once
// The fixtures of the financial-parameter tests. `BibliotecaTeste`: the suite's copy of the
// stand-in, the library started on the host connection, scripted boxes and modal windows, the
// session's user, the rights of the test user on one screen and the parameter editor run by a
// script. `ParametrosTeste`: on top of it,
// the list open on company 1's row, the user TESTE with every right of the screen
// PARAMETRO_FINANCEIRO.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Biblioteca.h"
#include "TestDb.h"
#include "U_ParametroFinanceiro.h"
#include "U_ParametroFinanceiroDetalhe.h"
#include "core/SysUtils.h"
#include "db/Query.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"

class BibliotecaTeste : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        fresh = std::make_unique<korva::testdb::TFreshDatabase>(
            ::testing::UnitTest::GetInstance()->current_test_suite()->name());
        admin = fresh->OpenDatabase("Admin");
    }
    static void TearDownTestSuite() {
        admin.reset();
        fresh.reset();
    }
    static void Sql(const std::string& sql) { admin->Execute(sql); }
    static std::string Valor(const std::string& sql) { return korva::testdb::PrimeiroValor("Admin", sql); }
    void SetUp() override {
        korva::frame::InicializaBiblioteca();
        host = fresh->OpenDatabase("HostDatabase");
        korva::frame::DBSync(host->Handle());
        korva::ui::SetMessageService(&messages);
        korva::ui::SetModalRunner(&runner);
    }
    void TearDown() override {
        korva::ui::SetMessageService(nullptr);
        korva::ui::SetModalRunner(nullptr);
        korva::frame::LibExit();
        korva::frame::FinalizaBiblioteca();
        host.reset();
        Sql("delete from korva.usuario_permissao where usuario = 'TESTE'");
    }
    /// The session's user, on the screen `Programa`.
    void Usuario(const std::string& usuario) {
        host->Execute("BEGIN KORVA.PKG_KORVA.SET_USUARIO('" + usuario + "'); KORVA.PKG_KORVA.SET_PROGRAMA('" +
                      Programa + "'); END;");
    }
    /// The rights of the user TESTE on the screen `Programa` (1: denied), and TESTE the session's
    /// user on it.
    void Direitos(int semInclusao, int semAlteracao, int semExclusao) {
        Sql("delete from korva.usuario_permissao where usuario = 'TESTE'");
        Sql("insert into korva.usuario_permissao (usuario, programa, no_insert, no_update, no_delete) values ('TESTE', '" +
            Programa + "', " + std::to_string(semInclusao) + ", " + std::to_string(semAlteracao) + ", " +
            std::to_string(semExclusao) + ")");
        Usuario("TESTE");
    }
    /// Runs `script` on the live editor the parameter list opens for a change of its current row
    /// (with `novo`, for a new row): shown and activated as the screen does, the row cancelled
    /// when the script leaves it in edit mode, then hidden.
    void NoEditor(const std::function<void(TF_ParametroFinanceiroDetalhe&)>& script, bool novo = false) {
        runner.Then([script](korva::ui::TForm& f) {
            auto& d = static_cast<TF_ParametroFinanceiroDetalhe&>(f);
            d.DoShow();
            d.FormActivate(&d);
            script(d);
            if (d.MainTable->State() != korva::db::dsBrowse) d.MainTable->Cancel();
            d.Window()->hide();
        });
        (novo ? F_ParametroFinanceiro->B_Novo : F_ParametroFinanceiro->B_Altera)->Click();
    }
    /// The texts of the boxes shown, in order.
    std::vector<std::string> Mensagens() const {
        std::vector<std::string> out;
        for (const auto& m : messages.Shown()) out.push_back(m.Text);
        return out;
    }

    /// The screen whose rights the session reads.
    std::string Programa = "PARAMETRO_FINANCEIRO";
    static inline std::unique_ptr<korva::testdb::TFreshDatabase> fresh;
    static inline std::unique_ptr<korva::db::TDatabase> admin;
    std::unique_ptr<korva::db::TDatabase> host;
    korva::ui::TScriptedMessageService messages;
    korva::ui::TScriptedModalRunner runner;
};

class ParametrosTeste : public BibliotecaTeste {
protected:
    void SetUp() override {
        BibliotecaTeste::SetUp();
        Direitos(0, 0, 0);
        korva::ui::Application()->CreateForm(F_ParametroFinanceiro);
        F_ParametroFinanceiro->DoShow();
        ASSERT_TRUE(Lista().Locate("CODIGO_EMPRESA", {korva::db::TValue(int64_t{1})}));
    }
    void TearDown() override {
        if (F_ParametroFinanceiro) {
            Lista().Cancel();
            Lista().CancelUpdates();
        }
        FreeAndNil(F_ParametroFinanceiro);
        BibliotecaTeste::TearDown();
        Sql("delete from korva_fin.parametros where codigo_empresa <> 1");
    }
    korva::db::TQuery& Lista() { return *F_ParametroFinanceiro->MainTable; }
    korva::db::TField& F(const char* coluna) { return Lista().FieldByName(coluna); }
    void Poe(const char* coluna, const korva::db::TValue& v) { F(coluna).SetValue(v); }
    void Anula(const char* coluna) { F(coluna).Clear(); }
};
