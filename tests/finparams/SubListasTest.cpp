// The parameter editor's commitments, fixed due days and authorising users through the live
// editor over the stand-in: their checks, their writes at once, the commitment dialog, the
// rights of the screen and the read-only showing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <set>

#include "Direitos.h"
#include "ParametrosTeste.h"
#include "SubListasParametro.h"
#include "U_ParametroFinanceiro.h"
#include "U_ParametroFinanceiroDetalhe.h"
#include "U_ParametroFinanceiroDetalheEmpenho.h"
#include "U_PesquisaGlobal5.h"
#include "core/SysUtils.h"
#include "db/Query.h"
#include "ui/Application.h"
#include "ui/DBCtrls.h"
#include "ui/Dialogs.h"
#include "ui/Menus.h"

using namespace korva;
using namespace korva::ui;

namespace {

using TEditor = TF_ParametroFinanceiroDetalhe;

class SubListasTest : public ParametrosTeste {
protected:
    void TearDown() override {
        ParametrosTeste::TearDown();
        Sql("delete from korva_fin.parametros_dias_fixos_vecto where id_parametros_dias_fixos_vecto >= 50");
        Sql("delete from korva_fin.usuarios_autoriza_vencimento where id_usuarios_autoriza_vecto >= 50");
        Sql("delete from korva_fin.parametros_empenho where id_parametros_empenho >= 50");
        Sql("delete from korva_fin.parametros where id_parametro >= 50");
        Sql("update korva.config_korva set plano_contas_unificado = 0");
    }
    // Runs `script` on the live editor of a change of company 1's row, then leaves it
    // without saving.
    void Altera(const std::function<void(TEditor&, TSubListasParametro&)>& script) {
        db::TQuery& lista = *F_ParametroFinanceiro->MainTable;
        lista.Close();
        lista.Open();
        ASSERT_TRUE(lista.Locate("CODIGO_EMPRESA", {db::TValue(int64_t{1})}));
        runner.Then([this, script](TForm& f) {
            auto& d = static_cast<TEditor&>(f);
            d.Window()->show();
            d.FormActivate(&d);
            d.PageControl1->SetActivePage(d.TabVencimentos);
            script(d, *d.SubListas);
            d.Window()->hide();
            if (d.MainTable->State() != db::dsBrowse) d.MainTable->Cancel();
        });
        F_ParametroFinanceiro->B_Altera->Click();
    }
    // The same on a new row.
    void Novo(const std::function<void(TEditor&, TSubListasParametro&)>& script) {
        NoEditor([script](TEditor& d) { script(d, *d.SubListas); }, true);
    }
    static std::string Dias(db::TDataSet& q) {
        std::string out;
        for (int r = 1; r <= q.RecordCount(); ++r)
            out += (out.empty() ? "" : ",") + q.StoredValueAt(r, q.FieldByName("DIA_VECTO").Index()).AsString();
        return out;
    }
    static std::string DiasGravados(int empresa) {
        return Valor("select string_agg(dia_vecto::text, ',' order by dia_vecto) from "
                        "korva_fin.parametros_dias_fixos_vecto where codigo_empresa = " + std::to_string(empresa));
    }
    // Types `texto` into the day grid's current cell and leaves the row with the Down key.
    static void DigitaDia(TSubListasParametro& s, const std::string& texto, Qt::Key sai = Qt::Key_Down) {
        auto* view = static_cast<QTableView*>(s.gridDiasVectoFixo->Widget());
        auto editor = [view]() -> QWidget* {
            for (auto* e : view->viewport()->findChildren<QLineEdit*>())
                if (e->isVisible()) return e;
            return view;
        };
        if (!texto.empty()) {
            QTest::keyClick(view, texto[0]);
            QTest::keyClicks(editor(), QString::fromStdString(texto.substr(1)));
        } else {
            QTest::keyClick(view, Qt::Key_F2);
            QTest::keyClick(editor(), Qt::Key_Backspace);
        }
        QTest::keyClick(editor(), Qt::Key_Return);
        QApplication::processEvents();
        QTest::keyClick(editor(), sai);
        QApplication::processEvents();
    }

};

constexpr const char* kObrigatorio = "Atenção! É obrigatório informar o dia fixo de vencimento. Por favor verifique.";
constexpr const char* kFaixa =
    "Atenção! O dia de vencimento deverá estar compreendido entre o dia 1 ao dia 31. Por favor verifique.";

// Days typed in their grid: 0, 32 and empty refused with their messages and cancelled by
// Escape; 31 written at once, there before the row is saved and after it is cancelled, and
// written once however many days follow.
TEST_F(SubListasTest, FixedDaysAreTypedCheckedAndWrittenAtOnce) {
    ASSERT_EQ(DiasGravados(1), "10,20");
    Altera([&](TEditor& d, TSubListasParametro& s) {
        ASSERT_TRUE(s.Q_DiaVectoFixo.Active());
        EXPECT_EQ(Dias(s.Q_DiaVectoFixo), "10,20");
        EXPECT_FALSE(s.gridDiasVectoFixo->ReadOnly);
        EXPECT_TRUE(s.btnAdicionaDia->Enabled());
        d.MainTable->FieldByName("DIAS_MINIMO_VENCIMENTO").SetAsInteger(7);  // an unsaved edit of the row
        struct Caso {
            const char* Texto;
            const char* Mensagem;
        } casos[] = {{"0", kFaixa}, {"32", kFaixa}, {"", kObrigatorio}};
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.Texto);
            messages.Clear();
            s.btnAdicionaDia->Click();
            ASSERT_EQ(s.Q_DiaVectoFixo.State(), db::dsInsert);
            DigitaDia(s, c.Texto);
            EXPECT_EQ(Mensagens(), std::vector<std::string>{c.Mensagem});
            EXPECT_EQ(s.Q_DiaVectoFixo.State(), db::dsInsert);  // refused: still on the row
            QTest::keyClick(s.gridDiasVectoFixo->Widget(), Qt::Key_Escape);
            EXPECT_EQ(s.Q_DiaVectoFixo.State(), db::dsBrowse);
            EXPECT_EQ(DiasGravados(1), "10,20");
        }
        messages.Clear();
        s.btnAdicionaDia->Click();
        DigitaDia(s, "31");
        EXPECT_TRUE(messages.Shown().empty());
        EXPECT_EQ(s.Q_DiaVectoFixo.State(), db::dsBrowse);
        EXPECT_FALSE(s.Q_DiaVectoFixo.UpdatesPending());  // applied and forgotten
        EXPECT_EQ(DiasGravados(1), "10,20,31");           // before the row is saved
        s.AdicionaDiaClick();
        s.Q_DiaVectoFixo.FieldByName("DIA_VECTO").SetAsInteger(5);
        s.Q_DiaVectoFixo.Post();
        EXPECT_EQ(DiasGravados(1), "5,10,20,31");  // 31 not written twice
        EXPECT_EQ(d.MainTable->FieldByName("DIAS_MINIMO_VENCIMENTO").AsString(), "7");
        messages.Answer(mrNo);
        d.Close();  // the row's changes dropped
    });
    EXPECT_EQ(Valor("select dias_minimo_vencimento from korva_fin.parametros where id_parametro = 1"), "2");
    EXPECT_EQ(DiasGravados(1), "5,10,20,31");
}

// The same day of the company is refused whoever stored it, the row's own day is accepted,
// another company's same day is no matter.
TEST_F(SubListasTest, ADayOfTheCompanyOnceAndAnUnchangedDayAccepted) {
    Sql("insert into korva_fin.parametros_dias_fixos_vecto values (60, 1, 15), (61, 2, 25)");
    Altera([&](TEditor&, TSubListasParametro& s) {
        s.AdicionaDiaClick();
        DigitaDia(s, "15");
        EXPECT_EQ(Mensagens(),
                  std::vector<std::string>{"Atenção! O dia de vencimento (15) já foi cadastrado. Por favor verifique."});
        s.Q_DiaVectoFixo.Cancel();
        messages.Clear();
        s.AdicionaDiaClick();
        s.Q_DiaVectoFixo.FieldByName("DIA_VECTO").SetAsInteger(25);
        EXPECT_NO_THROW(s.Q_DiaVectoFixo.Post());
        ASSERT_TRUE(s.Q_DiaVectoFixo.Locate("DIA_VECTO", {db::TValue(int64_t{10})}));
        s.Q_DiaVectoFixo.Edit();
        s.Q_DiaVectoFixo.FieldByName("DIA_VECTO").SetAsInteger(10);
        s.Q_DiaVectoFixo.FieldByName("DIA_VECTO").SetAsString("10");
        EXPECT_NO_THROW(s.Q_DiaVectoFixo.Post());
        EXPECT_TRUE(messages.Shown().empty());
        // A day of the row's own company from another parameter row is refused too.
        Sql("insert into korva_fin.parametros (id_parametro, codigo_empresa) values (70, 1)");
        Sql("insert into korva_fin.parametros_dias_fixos_vecto values (62, 1, 28)");
        s.AdicionaDiaClick();
        s.Q_DiaVectoFixo.FieldByName("DIA_VECTO").SetAsInteger(28);
        EXPECT_THROW(s.Q_DiaVectoFixo.Post(), EAbort);
        s.Q_DiaVectoFixo.Cancel();
    });
    EXPECT_EQ(DiasGravados(1), "10,15,20,25,28");
    EXPECT_EQ(DiasGravados(2), "25");
}

// Deleting a day asks first and writes at once; a failing delete rolls back and cancels only
// the day list's changes: the row's unsaved edit stays.
TEST_F(SubListasTest, DeletingADayAndAFailingDelete) {
    Sql("insert into korva_fin.parametros_dias_fixos_vecto values (60, 1, 15), (61, 1, 16)");
    Sql("create function korva_fin.recusa_dia() returns trigger language plpgsql as "
        "$$ begin raise exception 'exclusão do dia recusada'; end $$");
    Sql("create trigger recusa_dia before delete on korva_fin.parametros_dias_fixos_vecto for each row "
        "when (old.id_parametros_dias_fixos_vecto = 61) execute function korva_fin.recusa_dia()");
    Altera([&](TEditor& d, TSubListasParametro& s) {
        d.MainTable->FieldByName("DIAS_MINIMO_VENCIMENTO").SetAsInteger(9);
        ASSERT_TRUE(s.Q_DiaVectoFixo.Locate("DIA_VECTO", {db::TValue(int64_t{15})}));
        messages.Answer(mrNo);
        s.ExcluiDia1->Click();
        EXPECT_EQ(DiasGravados(1), "10,15,16,20");
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].Text, "Deseja excluir registro?");
        messages.Answer(mrYes);
        s.btnExcluiDia->Click();
        EXPECT_EQ(DiasGravados(1), "10,16,20");
        EXPECT_EQ(Dias(s.Q_DiaVectoFixo), "10,16,20");
        ASSERT_TRUE(s.Q_DiaVectoFixo.Locate("DIA_VECTO", {db::TValue(int64_t{16})}));
        messages.Answer(mrYes);
        EXPECT_THROW(s.ExcluiDiaClick(), Exception);
        EXPECT_EQ(DiasGravados(1), "10,16,20");
        EXPECT_EQ(Dias(s.Q_DiaVectoFixo), "10,16,20");  // back in the list
        EXPECT_FALSE(s.Q_DiaVectoFixo.UpdatesPending());
        EXPECT_EQ(d.MainTable->State(), db::dsEdit);
        EXPECT_EQ(d.MainTable->FieldByName("DIAS_MINIMO_VENCIMENTO").AsString(), "9");
    });
    Sql("drop trigger recusa_dia on korva_fin.parametros_dias_fixos_vecto");
    Sql("drop function korva_fin.recusa_dia()");
}

// Fixed days off: the list closed, the grid read-only, the buttons off, adding does nothing.
TEST_F(SubListasTest, FixedDaysOffCloseTheList) {
    Altera([&](TEditor& d, TSubListasParametro& s) {
        d.habilitaControleVencimentoDiasFixos(false);
        EXPECT_FALSE(s.Q_DiaVectoFixo.Active());
        EXPECT_TRUE(s.gridDiasVectoFixo->ReadOnly);
        EXPECT_FALSE(s.btnAdicionaDia->Enabled());
        EXPECT_FALSE(s.btnExcluiDia->Enabled());
        s.AdicionaDiaClick();
        s.ExcluiDiaClick();
        EXPECT_FALSE(s.Q_DiaVectoFixo.Active());
        d.habilitaControleVencimentoDiasFixos(true);
        EXPECT_EQ(Dias(s.Q_DiaVectoFixo), "10,20");
    });
}

// The users search offers employees with a database user that are not listed yet; a chosen
// one is written at once; "Exclui" asks and deletes at once, and on an empty list asks nothing.
TEST_F(SubListasTest, AuthorisingUsers) {
    Sql("insert into korva.usuario (usuario, nome) values ('SEMFUNCIONARIO', 'Sem funcionário')");
    Altera([&](TEditor&, TSubListasParametro& s) {
        ASSERT_EQ(s.Qr_UsuariosAutorizaVencimento.RecordCount(), 1);  // KORVA
        EXPECT_TRUE(s.btnExcluiUsuario->Enabled());
        EXPECT_TRUE(s.btnAdicionaUsuario->Enabled());
        std::set<std::string> oferecidos;
        std::string sql;
        runner.Then([&](TForm&) {
            TF_PesquisaGlobal5& p = *F_PesquisaGlobal5;
            sql = p.Query().SQL().Text();
            for (p.Query().First(); !p.Query().Eof(); p.Query().Next()) oferecidos.insert(p.Query().Fields(1).AsString());
            ASSERT_TRUE(p.Query().Locate("Usuário", {db::TValue(std::string("OPERADOR"))}));
            p.B_OK->Click();
        });
        s.btnAdicionaUsuario->Click();
        EXPECT_EQ(oferecidos, (std::set<std::string>{"CONSULTA", "OPERADOR"})) << sql;
        EXPECT_NE(sql.find("a.id_parametro = 1)"), std::string::npos) << sql;
        EXPECT_EQ(Valor("select string_agg(usuario, ',' order by usuario) from korva_fin.usuarios_autoriza_vencimento "
                           "where id_parametro = 1"),
                  "KORVA,OPERADOR");
        EXPECT_EQ(s.Qr_UsuariosAutorizaVencimento.RecordCount(), 2);
        EXPECT_FALSE(s.Qr_UsuariosAutorizaVencimento.UpdatesPending());
        // Deleting both, then nothing to delete.
        for (int i = 0; i < 2; ++i) {
            messages.Clear();
            messages.Answer(mrYes);
            s.btnExcluiUsuario->Click();
            ASSERT_EQ(messages.Shown().size(), 1u);
            EXPECT_EQ(messages.Shown()[0].Text, "Deseja excluir registro?");
            EXPECT_EQ(messages.Shown()[0].Type, TMsgDlgType::mtWarning);
        }
        EXPECT_EQ(Valor("select count(*) from korva_fin.usuarios_autoriza_vencimento where id_parametro = 1"), "0");
        EXPECT_FALSE(s.btnExcluiUsuario->Enabled());
        messages.Clear();
        s.ExcluiUsuarioClick();
        EXPECT_TRUE(messages.Shown().empty());
    });
    Sql("insert into korva_fin.usuarios_autoriza_vencimento values (1, 1, 'KORVA')");
    Sql("delete from korva.usuario where usuario = 'SEMFUNCIONARIO'");
}

// A new row takes no commitments and no users: the adds are off and refuse when reached.
TEST_F(SubListasTest, ANewRowTakesNoCommitmentsNorUsers) {
    Novo([&](TEditor& d, TSubListasParametro& s) {
        EXPECT_FALSE(d.Adiciona1->Enabled());
        EXPECT_FALSE(s.btnAdicionaUsuario->Enabled());
        const size_t antes = runner.Ran().size();
        s.AdicionaEmpenhoClick();
        s.btnAdicionaUsuario->Click();
        EXPECT_EQ(runner.Ran().size(), antes);  // no dialog, no search
        EXPECT_EQ(Mensagens(),
                  (std::vector<std::string>{
                      "Grave o parâmetro financeiro antes de adicionar empenhos: ele ainda não está cadastrado.",
                      "Grave o parâmetro financeiro antes de adicionar usuários: ele ainda não está cadastrado."}));
    });
}

// The commitment dialog: created into its global by the editor, reused, released with it; its
// label and search follow the chart; the exit names the commitment; the save writes the row
// and, under the unified chart, refuses a commitment that is no last-level account.
TEST_F(SubListasTest, CommitmentsThroughTheirDialog) {
    for (int plano : {0, 1}) {
        SCOPED_TRACE(plano);
        Sql("update korva.config_korva set plano_contas_unificado = " + std::to_string(plano));
        Altera([&](TEditor& d, TSubListasParametro& s) {
            TF_ParametroFinanceiroDetalheEmpenho* dialogo = F_ParametroFinanceiroDetalheEmpenho;
            ASSERT_NE(dialogo, nullptr);
            EXPECT_EQ(dialogo->Owner(), &d);
            EXPECT_EQ(s.DBGrid1->Columns[1].Title, plano == 1 ? "Conta Contábil" : "Empenho");
            EXPECT_EQ(s.Q_Parametros_Empenho.RecordCount(), 2);
            EXPECT_TRUE(d.Adiciona1->Enabled());
            std::set<std::string> oferecidos;
            std::string sql;
            runner.Then([&](TForm& f) {
                auto& e = static_cast<TF_ParametroFinanceiroDetalheEmpenho&>(f);
                EXPECT_EQ(&e, dialogo);
                e.DoShow();
                EXPECT_EQ(e.Caption(), "Detalhes Empenho");
                EXPECT_EQ(e.Label2->Caption(), plano == 1 ? "Conta Contábil" : "Empenho");
                EXPECT_EQ(e.ActiveControl(), e.DBEdit3);
                runner.Then([&](TForm&) {
                    TF_PesquisaGlobal5& p = *F_PesquisaGlobal5;
                    sql = p.Query().SQL().Text();
                    for (p.Query().First(); !p.Query().Eof(); p.Query().Next())
                        oferecidos.insert(p.Query().Fields(0).AsString());
                    ASSERT_TRUE(p.Query().Locate("Código", {db::TValue(int64_t{3101})}));
                    p.B_OK->Click();
                });
                int f3 = VK_F3;
                e.DBEdit3->OnKeyDown(e.DBEdit3, f3, 0);
                EXPECT_EQ(e.MainTable->FieldByName("CODIGO_EMPENHO").AsString(), "3101");
                EXPECT_EQ(e.MainTable->FieldByName("DESCRICAO_EMPENHO").AsString(), "Juros recebidos");
                // The exit: not found empties the description, empty changes nothing.
                e.MainTable->FieldByName("CODIGO_EMPENHO").SetAsInteger(123456);
                e.DBEdit3Exit(e.DBEdit3);
                EXPECT_EQ(e.MainTable->FieldByName("DESCRICAO_EMPENHO").AsString(), "");
                e.MainTable->FieldByName("CODIGO_EMPENHO").SetAsInteger(7777);
                e.DBEdit3Exit(e.DBEdit3);
                EXPECT_EQ(e.MainTable->FieldByName("DESCRICAO_EMPENHO").AsString(), "Empenho sem conta contábil");
                e.MainTable->FieldByName("CODIGO_EMPENHO").Clear();
                e.DBEdit3Exit(e.DBEdit3);
                EXPECT_EQ(e.MainTable->FieldByName("DESCRICAO_EMPENHO").AsString(), "Empenho sem conta contábil");
                e.MainTable->FieldByName("CODIGO_EMPENHO").SetAsInteger(7777);
                e.MainTable->FieldByName("DIAS_MINIMO_VENCIMENTO").SetAsInteger(4);
                messages.Clear();
                if (plano == 1) {
                    EXPECT_THROW(e.B_GravaClick(e.B_Grava), EAbort);
                    ASSERT_EQ(messages.Shown().size(), 1u);
                    EXPECT_EQ(messages.Shown()[0].Text,
                              "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
                              "É necessário configurá-la no cadastro de Plano de Contas! ");
                    EXPECT_EQ(messages.Shown()[0].Type, TMsgDlgType::mtError);
                    e.MainTable->FieldByName("CODIGO_EMPENHO").SetAsInteger(3101);
                }
                e.B_GravaClick(e.B_Grava);
            });
            s.AdicionaEmpenhoClick();
            EXPECT_EQ(oferecidos.count("3101"), 1u);
            EXPECT_EQ(oferecidos.count("7777"), plano == 1 ? 0u : 1u);  // no ledger account
            if (plano == 1) {
                EXPECT_NE(sql.find("codigo_empresa = 1 or"), std::string::npos) << sql;
            }
            const std::string esperado = plano == 1 ? "3101" : "7777";
            EXPECT_EQ(Valor("select codigo_empenho || '/' || dias_minimo_vencimento from korva_fin.parametros_empenho "
                               "where id_parametro = 1 and id_parametros_empenho >= 100"),
                      esperado + "/4");
            // The same dialog again: changed, then deleted.
            runner.Then([&](TForm& f) {
                EXPECT_EQ(&f, dialogo);
                static_cast<TF_DetailGrid5&>(f).MainTable->FieldByName("DIAS_MINIMO_VENCIMENTO").SetAsInteger(6);
                static_cast<TF_DetailGrid5&>(f).B_GravaClick(nullptr);
            });
            ASSERT_TRUE(s.Q_Parametros_Empenho.Locate("CODIGO_EMPENHO", {db::TValue(std::stoll(esperado))}));
            d.Modifica1->Click();
            EXPECT_EQ(Valor("select dias_minimo_vencimento from korva_fin.parametros_empenho where id_parametros_empenho "
                               ">= 100"),
                      "6");
            messages.Answer(mrYes);
            d.Exclui1->Click();
            EXPECT_EQ(Valor("select count(*) from korva_fin.parametros_empenho where id_parametros_empenho >= 100"), "0");
        });
        EXPECT_EQ(F_ParametroFinanceiroDetalheEmpenho, nullptr);  // released with the editor
    }
}

// Each right of the screen guards its writes, whoever calls the handler; the read-only
// showing writes nothing.
TEST_F(SubListasTest, RightsOfTheScreenGuardEveryWrite) {
    const std::string semInclusao = direitos::kSemInclusao, semAlteracao = direitos::kSemAlteracao,
                      semExclusao = direitos::kSemExclusao;
    Direitos(1, 0, 1);
    Altera([&](TEditor& d, TSubListasParametro& s) {
        EXPECT_THROW(s.AdicionaDiaClick(), EAbort);
        EXPECT_THROW(s.AdicionaUsuarioClick(), EAbort);
        EXPECT_THROW(s.AdicionaEmpenhoClick(), EAbort);
        EXPECT_EQ(s.Q_DiaVectoFixo.State(), db::dsBrowse);
        EXPECT_THROW(s.ExcluiDiaClick(), EAbort);
        EXPECT_THROW(s.ExcluiUsuarioClick(), EAbort);
        EXPECT_THROW(s.ExcluiEmpenhoClick(), EAbort);
        EXPECT_EQ(Mensagens(), (std::vector<std::string>{semInclusao, semInclusao, semInclusao, semExclusao, semExclusao,
                                                         semExclusao}));
        EXPECT_EQ(runner.Ran().size(), 1u);  // the editor and nothing else
        (void)d;
    });
    Direitos(0, 0, 0);
    Altera([&](TEditor& d, TSubListasParametro& s) {
        // A typed change of a day needs the update right: taken away after the editor opened.
        d.NO_Update = true;
        messages.Clear();
        DigitaDia(s, "11", Qt::Key_Down);
        EXPECT_EQ(Mensagens(), std::vector<std::string>{semAlteracao});
        s.Q_DiaVectoFixo.Cancel();
        EXPECT_THROW(s.ModificaEmpenhoClick(), EAbort);
    });
    EXPECT_EQ(DiasGravados(1), "10,20");
    // Without the update right the editor opens read-only: nothing is written, no search or
    // dialog opens, and each handler reached anyway says why.
    Direitos(0, 1, 0);
    messages.Clear();
    Altera([&](TEditor& d, TSubListasParametro& s) {
        ASSERT_GT(d.SavedObjectsCount, 0);
        EXPECT_TRUE(s.gridDiasVectoFixo->ReadOnly);
        EXPECT_FALSE(s.btnAdicionaDia->Enabled());
        EXPECT_FALSE(s.btnAdicionaUsuario->Enabled());
        const size_t antes = runner.Ran().size();
        EXPECT_THROW(s.AdicionaDiaClick(), EAbort);
        EXPECT_THROW(s.ExcluiDiaClick(), EAbort);
        EXPECT_THROW(s.AdicionaUsuarioClick(), EAbort);
        EXPECT_THROW(s.ExcluiUsuarioClick(), EAbort);
        EXPECT_THROW(s.AdicionaEmpenhoClick(), EAbort);
        EXPECT_THROW(s.ModificaEmpenhoClick(), EAbort);
        EXPECT_THROW(s.ExcluiEmpenhoClick(), EAbort);
        EXPECT_EQ(runner.Ran().size(), antes);
        s.Q_DiaVectoFixo.Edit();
        s.Q_DiaVectoFixo.FieldByName("DIA_VECTO").SetAsInteger(12);
        EXPECT_THROW(s.Q_DiaVectoFixo.Post(), EAbort);
        EXPECT_EQ(Mensagens(), std::vector<std::string>(8, semAlteracao));
        s.Q_DiaVectoFixo.Cancel();
    });
    EXPECT_EQ(DiasGravados(1), "10,20");
    EXPECT_EQ(Valor("select count(*) from korva_fin.usuarios_autoriza_vencimento where id_parametro = 1"), "1");
    EXPECT_EQ(Valor("select count(*) from korva_fin.parametros_empenho where id_parametro = 1"), "2");
}

// The dialog lives as long as the editor: a read-only use locks it for the next use until a
// new row restores it.
TEST_F(SubListasTest, TheCommitmentDialogKeepsItsLockUntilANewRow) {
    Altera([&](TEditor&, TSubListasParametro& s) {
        TF_ParametroFinanceiroDetalheEmpenho& e = *F_ParametroFinanceiroDetalheEmpenho;
        Direitos(0, 1, 0);  // the update right taken away while the editor is open
        bool travado = false, aindaTravado = false, restaurado = false;
        runner.Then([&](TForm&) {
            e.DoShow();
            e.FormActivate(&e);
            travado = !e.B_Grava->Enabled() && !e.SpeedButton2->Enabled() && e.B_Sair->Enabled();
        });
        e.AlteraRegistro(s.Q_Parametros_Empenho);
        runner.Then([&](TForm&) {
            e.FormActivate(&e);
            aindaTravado = !e.B_Grava->Enabled();
        });
        e.AlteraRegistro(s.Q_Parametros_Empenho);
        Direitos(0, 0, 0);
        runner.Then([&](TForm&) {
            e.DoShow();
            e.FormActivate(&e);
            restaurado = e.B_Grava->Enabled() && e.SpeedButton2->Enabled();
            e.MainTable->Cancel();
        });
        e.NovoRegistro(s.Q_Parametros_Empenho);
        EXPECT_TRUE(travado);
        EXPECT_TRUE(aindaTravado);
        EXPECT_TRUE(restaurado);
    });
    EXPECT_EQ(Valor("select count(*) from korva_fin.parametros_empenho where id_parametro = 1"), "2");
}

// A day the database refuses leaves nothing pending behind; a day of a row without a company
// is refused with a message of its own.
TEST_F(SubListasTest, ARefusedDayLeavesNothingPending) {
    Sql("create function korva_fin.recusa_dia_novo() returns trigger language plpgsql as "
        "$$ begin raise exception 'dia recusado'; end $$");
    Sql("create trigger recusa_dia_novo before insert on korva_fin.parametros_dias_fixos_vecto for each row "
        "when (new.dia_vecto = 13) execute function korva_fin.recusa_dia_novo()");
    Altera([&](TEditor&, TSubListasParametro& s) {
        s.AdicionaDiaClick();
        s.Q_DiaVectoFixo.FieldByName("DIA_VECTO").SetAsInteger(13);
        EXPECT_THROW(s.Q_DiaVectoFixo.Post(), Exception);
        EXPECT_FALSE(s.Q_DiaVectoFixo.UpdatesPending());
        EXPECT_EQ(Dias(s.Q_DiaVectoFixo), "10,20");
        s.AdicionaDiaClick();
        s.Q_DiaVectoFixo.FieldByName("DIA_VECTO").SetAsInteger(14);
        s.Q_DiaVectoFixo.Post();
    });
    EXPECT_EQ(DiasGravados(1), "10,14,20");
    Sql("drop trigger recusa_dia_novo on korva_fin.parametros_dias_fixos_vecto");
    Sql("drop function korva_fin.recusa_dia_novo()");
    Novo([&](TEditor& d, TSubListasParametro& s) {
        d.habilitaControleVencimentoDiasFixos(true);
        messages.Clear();
        s.AdicionaDiaClick();
        s.Q_DiaVectoFixo.FieldByName("DIA_VECTO").SetAsInteger(3);
        EXPECT_THROW(s.Q_DiaVectoFixo.Post(), EAbort);
        EXPECT_EQ(Mensagens(),
                  std::vector<std::string>{"Atenção! Informe a empresa antes de cadastrar os dias fixos de vencimento."});
        s.Q_DiaVectoFixo.Cancel();
    });
}

}  // namespace
