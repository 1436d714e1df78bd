// Rights by company on the financial-parameter screens: the list shows only the rows of the
// companies the user may enter, and every write of a row of another company (the list's delete,
// the editor's save, each sub-list's add, change and delete, the days typed in their grid, the
// closing periods and the copy of an exception, whether through its button or straight on its
// dataset) is refused with the save's warning before anything is asked, opened or written.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QDialog>

#include "C_FiltroGlobal2.h"
#include "FechamentoFreteComissao.h"
#include "ParametrosTeste.h"
#include "RegrasParametro.h"
#include "SubListasParametro.h"
#include "U_ParametroDuplicataFactoring.h"
#include "U_ParametroFechamentoFreteComissao.h"
#include "U_ParametroFinanceiro.h"
#include "U_ParametroFinanceiroDetalhe.h"
#include "U_ParametroFinanceiroDetalheEmpenho.h"
#include "core/SysUtils.h"
#include "db/Query.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"
#include "ui/Menus.h"

using namespace korva;
using namespace korva::ui;

namespace {

using TEditor = TF_ParametroFinanceiroDetalhe;

// Compared as an exact string: a refused case passes when the messages shown are this one text and
// nothing more, so a reworded warning must be changed here too.
constexpr const char* kSemPermissao = "Usuário sem permissão para a empresa informada, verifique!";

// Company 2's data hangs on parameter row 80. The tests let OPERADOR reach that row, act on the
// forms through their real buttons and datasets, and compare a text snapshot of the tables before
// and after.
class EmpresaDireitosTest : public BibliotecaTeste {
protected:
    // This static function hides the base's one of the same name, so the base must be called by
    // hand, and before the first SQL of the seed.
    static void SetUpTestSuite() {
        BibliotecaTeste::SetUpTestSuite();
        Semeia();
    }
    // Company 2's parameter row with one row in each of its lists, in this suite's copy (again
    // as it was, whatever a case wrote).
    static void Semeia() {
        // Deletes run from the lists to the parameter row, so no list row is left without its
        // parent. Filtering on company or parent, not on the row's own id, also takes away rows a
        // case may have added under new ids.
        Sql("delete from korva_fin.fechamento_comissao_frete where codigo_empresa = 2");
        Sql("delete from korva_fin.parametros_dias_fixos_vecto where codigo_empresa = 2");
        Sql("delete from korva_fin.desconto_duplicata_factoring where id_parametro = 80");
        Sql("delete from korva_fin.usuarios_autoriza_vencimento where id_parametro = 80");
        Sql("delete from korva_fin.parametros_empenho where id_parametro = 80");
        Sql("delete from korva_fin.parametros where codigo_empresa = 2");
        // The 3 in dias_minimo_vencimento is the value the save cases try to turn into 9; in the
        // snapshot this row reads 80:2:3.
        Sql("insert into korva_fin.parametros (id_parametro, codigo_empresa, utiliza_ctrl_vecto_dias_fixos, "
            "dias_minimo_vencimento, separador_sufixo_parcela, formato_sufixo_parcela) values (80, 2, 1, 3, '-', '999')");
        Sql("insert into korva_fin.parametros_empenho (id_parametros_empenho, id_parametro, codigo_empenho, "
            "dias_minimo_vencimento) values (80, 80, 3101, 5)");
        Sql("insert into korva_fin.usuarios_autoriza_vencimento (id_usuarios_autoriza_vecto, id_parametro, usuario) "
            "values (80, 80, 'KORVA')");
        Sql("insert into korva_fin.desconto_duplicata_factoring (id_desconto_duplicata_factorin, id_parametro, "
            "codigo_factoring, tipo_baixa) values (80, 80, 1, 3)");
        // Fixed days and closing periods belong to the company, not to id_parametro, so their rows
        // carry 2 where the other lists carry 80.
        Sql("insert into korva_fin.parametros_dias_fixos_vecto (id_parametros_dias_fixos_vecto, codigo_empresa, "
            "dia_vecto) values (80, 2, 15)");
        // Two rows in one table, one without an entity and one for entity 1, so that the editor's
        // closing periods and its exceptions each count one record.
        Sql("insert into korva_fin.fechamento_comissao_frete (id_fechamento_comissao_frete, codigo_empresa, tipo, "
            "dia_inicial_periodo, dia_final_periodo, dia_exibir_fluxo, mes_exibir_fluxo, id_entidade) values "
            "(80, 2, 'FC', 1, 15, 20, 'A', null), (81, 2, 'FV', 1, 10, 15, 'P', 1)");
    }
    // The user is set before the form is created and shown, so the list is first read with
    // OPERADOR's rights.
    void SetUp() override {
        BibliotecaTeste::SetUp();
        Usuario("OPERADOR");  // company 1 only, every right of the screen
        Application()->CreateForm(F_ParametroFinanceiro);
        F_ParametroFinanceiro->DoShow();
    }
    // The last delete covers a test that stopped between granting company 2 and taking it back;
    // left in place, the right would let OPERADOR into company 2 in the next test.
    void TearDown() override {
        FreeAndNil(F_ParametroFinanceiro);
        BibliotecaTeste::TearDown();
        Sql("delete from korva.usuario_empresa where usuario = 'OPERADOR' and codigo_empresa = 2");
    }
    // Dereferences the global form, so it may be called only between SetUp and TearDown.
    db::TQuery& Lista() { return *F_ParametroFinanceiro->MainTable; }
    // Closing and reopening runs the query again, which is what makes a changed user or right take
    // effect. The result keeps the list's own order, and the cursor ends past the last row.
    std::vector<std::string> Empresas() {
        Lista().Close();
        Lista().Open();
        std::vector<std::string> out;
        for (Lista().First(); !Lista().Eof(); Lista().Next()) out.push_back(Lista().FieldByName("CODIGO_EMPRESA").AsString());
        return out;
    }
    // Company 2's row in the list, read while OPERADOR could still enter the company, which he
    // may no longer when the write comes.
    void LinhaDaEmpresa2() {
        Sql("insert into korva.usuario_empresa (usuario, codigo_empresa) values ('OPERADOR', 2)");
        Lista().Close();
        Lista().Open();
        // The delete and change buttons work on the list's current row, so the cursor has to stay
        // here.
        ASSERT_TRUE(Lista().Locate("CODIGO_EMPRESA", {db::TValue(int64_t{2})}));
        // The list must not be reopened after this: the row already fetched is what lets the case
        // reach company 2 without the right.
        Sql("delete from korva.usuario_empresa where usuario = 'OPERADOR' and codigo_empresa = 2");
    }
    // Everything the screens could write for company 2's row.
    static std::string Gravado() {
        return Valor(
            "select concat_ws(' | ',"
            " (select string_agg(format('%s:%s:%s', id_parametro, codigo_empresa, dias_minimo_vencimento), ',' "
            "order by id_parametro) from korva_fin.parametros),"
            " (select string_agg(format('%s:%s:%s:%s', id_parametros_empenho, id_parametro, codigo_empenho, "
            "dias_minimo_vencimento), ',' order by id_parametros_empenho) from korva_fin.parametros_empenho),"
            " (select string_agg(format('%s:%s:%s', id_usuarios_autoriza_vecto, id_parametro, usuario), ',' "
            "order by id_usuarios_autoriza_vecto) from korva_fin.usuarios_autoriza_vencimento),"
            " (select string_agg(format('%s:%s:%s:%s', id_desconto_duplicata_factorin, id_parametro, codigo_factoring, "
            "tipo_baixa), ',' order by id_desconto_duplicata_factorin) from korva_fin.desconto_duplicata_factoring),"
            " (select string_agg(format('%s:%s:%s', id_parametros_dias_fixos_vecto, codigo_empresa, dia_vecto), ',' "
            "order by id_parametros_dias_fixos_vecto) from korva_fin.parametros_dias_fixos_vecto),"
            " (select string_agg(format('%s:%s:%s:%s:%s:%s', id_fechamento_comissao_frete, codigo_empresa, tipo, "
            "dia_inicial_periodo, dia_final_periodo, id_entidade), ',' order by id_fechamento_comissao_frete) "
            "from korva_fin.fechamento_comissao_frete))");
    }
};

// The list reads the rows of the companies the session's user may enter, as the bordereau list
// does: OPERADOR and CONSULTA company 1's, KORVA (no company rows: every company) both.
TEST_F(EmpresaDireitosTest, TheListShowsTheRowsOfTheCompaniesTheUserMayEnter) {
    struct Caso {
        const char* Usuario;
        // Meant for OPERADOR's cases alone, since the insert below names that user whatever the
        // case says.
        bool Empresa2;  // a row of usuario_empresa for company 2 added
        std::vector<std::string> Linhas;
    } casos[] = {
        {"OPERADOR", false, {"1"}},
        {"CONSULTA", false, {"1"}},
        {"KORVA", false, {"1", "2"}},
        {"OPERADOR", true, {"1", "2"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.Usuario) + (c.Empresa2 ? " with company 2" : ""));
        Usuario(c.Usuario);
        if (c.Empresa2) Sql("insert into korva.usuario_empresa (usuario, codigo_empresa) values ('OPERADOR', 2)");
        // A non-fatal check, so that the right granted for this case is still taken back when the
        // rows differ.
        EXPECT_EQ(Empresas(), c.Linhas);
        if (c.Empresa2) Sql("delete from korva.usuario_empresa where usuario = 'OPERADOR' and codigo_empresa = 2");
    }
    // The criteria filter finds no other company's row either.
    Usuario("OPERADOR");
    // The last case left the list open with company 2's row in it; reading it again after the
    // right is gone brings it back to company 1.
    Empresas();
    // Queued before the click, because the filter form runs this step while the click is still in
    // progress.
    runner.Then([](TForm& f) {
        auto& filtro = static_cast<TF_FiltroGlobal2&>(f);
        filtro.Q_Criterio->Append();
        filtro.Q_Criterio->FieldByName("CAMPO").SetAsString("CODIGO_EMPRESA");
        filtro.Q_Criterio->FieldByName("OPERADOR").SetAsString("MENOR IGUAL");
        // Both companies satisfy "<= 2", so the criterion alone would let row 2 through; getting
        // just row 1 shows that the company restriction still holds beside it.
        filtro.Q_Criterio->FieldByName("VALOR1").SetAsString("2");
        filtro.Q_Criterio->Post();
        filtro.B_OK->Click();
    });
    F_ParametroFinanceiro->B_Filtro->Click();
    // Proves that the criterion reached the query. Without this, a filter that did nothing would
    // also give row 1 and pass.
    EXPECT_NE(Lista().SQL().Text().find("\"CODIGO_EMPRESA\" <= 2"), std::string::npos) << Lista().SQL().Text();
    std::vector<std::string> filtradas;
    for (Lista().First(); !Lista().Eof(); Lista().Next()) filtradas.push_back(Lista().FieldByName("CODIGO_EMPRESA").AsString());
    EXPECT_EQ(filtradas, std::vector<std::string>{"1"});
    EXPECT_TRUE(messages.Shown().empty());
}

// Every write road on company 2's row as OPERADOR: one warning, the save's, before any question,
// dialog or statement that writes; nothing stored changes.
TEST_F(EmpresaDireitosTest, EveryWriteOfARowOfAnotherCompanyIsRefused) {
    using TAcao = std::function<void(TEditor&)>;
    // Wraps one button click as an action. The editor argument is ignored because the button
    // pointer already belongs to it.
    auto clica = [](auto* c) -> TAcao {
        return [c](TEditor&) { RunHandler(c, [c] { c->Click(); }); };
    };
    // For actions of several steps: the whole sequence runs inside one RunHandler, so a refusal at
    // any step ends the rest.
    auto executa = [](std::function<void(TEditor&)> f) {
        return [f](TEditor& d) { RunHandler(&d, [&] { f(d); }); };
    };
    struct Caso {
        const char* Nome;
        // A factory, not the action itself. The table is built while e is still null, so
        // e->Adiciona1 and the like may be evaluated only when the factory is called, with the
        // editor open.
        std::function<TAcao()> Acao;  // null: the list's delete, outside the editor
    };
    // The factories capture it by reference, so they see the editor of the moment rather than the
    // null it starts with.
    TEditor* e = nullptr;  // the editor of the running case
    const std::vector<Caso> casos{
        {"delete the row from the list", nullptr},
        {"save a changed field",
         [&] {
             return executa([](TEditor& d) {
                 // Differs from the seeded 3, so a save that got through would turn 80:2:3 into
                 // 80:2:9 in the snapshot.
                 d.MainTable->FieldByName("DIAS_MINIMO_VENCIMENTO").SetAsInteger(9);
                 d.B_Grava->Click();
             });
         }},
        {"save a changed field and start a new row",
         [&] {
             return executa([](TEditor& d) {
                 // The change is left unsaved on purpose, so that B_Novo meets a pending edit of
                 // company 2's row.
                 d.MainTable->FieldByName("DIAS_MINIMO_VENCIMENTO").SetAsInteger(9);
                 d.B_Novo->Click();
             });
         }},
        {"add a commitment", [&] { return clica(e->Adiciona1); }},
        {"change a commitment", [&] { return clica(e->Modifica1); }},
        {"delete a commitment", [&] { return clica(e->Exclui1); }},
        {"delete a commitment through its dialog",
         [&] {
             return executa([](TEditor& d) {
                 // Calls the dialog's delete directly, past the button of the case before, so the
                 // refusal can't depend on that button's handler.
                 F_ParametroFinanceiroDetalheEmpenho->ExcluiRegistro(d.SubListas->Q_Parametros_Empenho, false, mrYes);
             });
         }},
        {"add a fixed day", [&] { return clica(e->SubListas->btnAdicionaDia); }},
        {"type a fixed day in its grid",
         [&] {
             return executa([](TEditor& d) {
                 db::TQuery& dias = d.SubListas->Q_DiaVectoFixo;
                 dias.Insert();
                 dias.FieldByName("DIA_VECTO").SetAsInteger(25);
                 try {
                     dias.Post();
                 } catch (...) {
                     // Drops the refused day so that the grid isn't left in insert state when the
                     // editor closes, then rethrows so that RunHandler still receives the refusal.
                     dias.Cancel();
                     throw;
                 }
             });
         }},
        {"change a fixed day in its grid",
         [&] {
             return executa([](TEditor& d) {
                 db::TQuery& dias = d.SubListas->Q_DiaVectoFixo;
                 // No Locate is needed: the list holds the single seeded day 15, which a write let
                 // through would turn into 16.
                 dias.Edit();
                 dias.FieldByName("DIA_VECTO").SetAsInteger(16);
                 try {
                     dias.Post();
                 } catch (...) {
                     dias.Cancel();
                     throw;
                 }
             });
         }},
        {"delete a fixed day", [&] { return clica(e->SubListas->btnExcluiDia); }},
        {"add an authorising user", [&] { return clica(e->SubListas->btnAdicionaUsuario); }},
        {"delete an authorising user", [&] { return clica(e->SubListas->btnExcluiUsuario); }},
        {"add a factoring exception", [&] { return clica(e->BTN_AdicionarFactoring); }},
        {"change a factoring exception", [&] { return clica(e->BTN_AlterarFactoring); }},
        {"delete a factoring exception", [&] { return clica(e->BTN_ExcluirFactoring); }},
        {"delete a factoring exception through its dialog",
         [&] {
             return executa([](TEditor& d) {
                 F_ParametroDuplicataFactoring->ExcluiRegistro(*d.Q_DuplicataFactoring, false, mrYes);
             });
         }},
        {"add a closing period", [&] { return clica(e->FechamentoFluxo->btnAdicionaFechamento); }},
        {"change a closing period", [&] { return clica(e->FechamentoFluxo->btnAlteraFechamento); }},
        {"delete a closing period", [&] { return clica(e->FechamentoFluxo->btnExcluiFechamento); }},
        {"delete a closing period through its dialog",
         [&] {
             return executa([](TEditor& d) {
                 F_ParametroFechamentoFreteComissao->ExcluiRegistro(d.FechamentoFluxo->Q_FechamentoFreteComissao,
                                                                    false, mrYes);
             });
         }},
        {"add a closing exception", [&] { return clica(e->FechamentoFluxo->btnAdicionaExcecao); }},
        {"change a closing exception", [&] { return clica(e->FechamentoFluxo->btnAlteraExcecao); }},
        {"delete a closing exception", [&] { return clica(e->FechamentoFluxo->btnExcluiExcecao); }},
        {"copy a closing exception to another entity", [&] { return clica(e->FechamentoFluxo->btnCopiarExcecao); }},
    };
    // Taken once and used for the whole loop, so each case is measured against the same starting
    // state.
    const std::string antes = Gravado();
    // Guards against an empty or wrong snapshot, with which the later equalities would prove
    // nothing.
    ASSERT_NE(antes.find("80:2:3"), std::string::npos) << antes;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Semeia();
        // Semeia restores company 2 only, so a case that changed company 1's rows stops the test
        // here.
        ASSERT_EQ(Gravado(), antes);
        ASSERT_NO_FATAL_FAILURE(LinhaDaEmpresa2());
        // Cleared after the preparation, so the count below holds this case's messages alone.
        messages.Clear();
        // Ran() keeps growing over the loop, so the forms of one case are those past this mark:
        // with 4 names before, a fifth is the one returned.
        const size_t abertas = runner.Ran().size();
        auto abertasAgora = [&] {
            return std::vector<std::string>(runner.Ran().begin() + static_cast<std::ptrdiff_t>(abertas),
                                            runner.Ran().end());
        };
        // The list's delete must open no form at all, whereas the other cases expect the editor
        // and nothing after it.
        if (!c.Acao) {
            RunHandler(F_ParametroFinanceiro->B_Exclui, [] { F_ParametroFinanceiro->B_Exclui->Click(); });
            EXPECT_EQ(abertasAgora(), std::vector<std::string>{});
        } else {
            runner.Then([&](TForm& f) {
                auto& d = static_cast<TEditor&>(f);
                // Has to be set before c.Acao() is called below, which reads it to find the
                // button.
                e = &d;
                d.Window()->show();
                d.FormActivate(&d);
                // Every list of the row is there to be written.
                for (db::TQuery* q : std::initializer_list<db::TQuery*>{&d.SubListas->Q_Parametros_Empenho, &d.SubListas->Q_DiaVectoFixo,
                                      &d.SubListas->Qr_UsuariosAutorizaVencimento, d.Q_DuplicataFactoring,
                                      &d.FechamentoFluxo->Q_FechamentoFreteComissao,
                                      &d.FechamentoFluxo->Q_ExcecaoFechamento})
                    EXPECT_EQ(q->RecordCount(), 1) << q->Name;
                // Two calls: the first builds the action from the open editor, the second runs it.
                c.Acao()(d);
                d.Window()->hide();
                // A refused save leaves the 9 pending in the main table; cancelling keeps that
                // edit from being carried into the closing of the editor.
                if (d.MainTable->State() != db::dsBrowse) d.MainTable->Cancel();
            });
            RunHandler(F_ParametroFinanceiro->B_Altera, [] { F_ParametroFinanceiro->B_Altera->Click(); });
            // A second name here would mean that a sub-list's dialog opened before the refusal.
            EXPECT_EQ(abertasAgora(), std::vector<std::string>{"TF_ParametroFinanceiroDetalhe"});
        }
        // Comparing the whole list also catches a confirmation question or a warning shown twice.
        EXPECT_EQ(Mensagens(), std::vector<std::string>{kSemPermissao});
        // The check above doesn't stop the case, so the index needs its own guard when nothing was
        // shown.
        if (!messages.Shown().empty()) {
            EXPECT_EQ(messages.Shown()[0].Type, TMsgDlgType::mtWarning);
        }
        EXPECT_EQ(Gravado(), antes);
        e = nullptr;
    }
}

// A company the user may enter is no matter: OPERADOR adds a fixed day and deletes it on company
// 1's row, without a word.
TEST_F(EmpresaDireitosTest, TheRowOfACompanyTheUserMayEnterIsWritten) {
    ASSERT_TRUE(Lista().Locate("CODIGO_EMPRESA", {db::TValue(int64_t{1})}));
    std::string depois;
    // A failed ASSERT inside this lambda leaves the lambda only; depois then stays empty or the
    // day stays stored, and the checks after the click fail in turn.
    runner.Then([&](TForm& f) {
        auto& d = static_cast<TEditor&>(f);
        d.Window()->show();
        d.FormActivate(&d);
        TSubListasParametro& s = *d.SubListas;
        ASSERT_TRUE(s.btnAdicionaDia->Enabled());
        // The click leaves a new day row open for typing, which is why the value is set and posted
        // afterwards.
        RunHandler(s.btnAdicionaDia, [&] { s.btnAdicionaDia->Click(); });
        s.Q_DiaVectoFixo.FieldByName("DIA_VECTO").SetAsInteger(27);
        RunHandler(&d, [&] { s.Q_DiaVectoFixo.Post(); });
        // Read while the editor is still open, between the add and the delete, since the table is
        // back to 10,20 by the end.
        depois = Valor("select string_agg(dia_vecto::text, ',' order by dia_vecto) from "
                          "korva_fin.parametros_dias_fixos_vecto where codigo_empresa = 1");
        // Puts the cursor on the new day, so the delete doesn't take 10 or 20 instead.
        ASSERT_TRUE(s.Q_DiaVectoFixo.Locate("DIA_VECTO", {db::TValue(int64_t{27})}));
        // The answer must be waiting before the click, because the delete asks its question during
        // it.
        messages.Answer(mrYes);
        RunHandler(s.btnExcluiDia, [&] { s.btnExcluiDia->Click(); });
        d.Window()->hide();
        if (d.MainTable->State() != db::dsBrowse) d.MainTable->Cancel();
    });
    F_ParametroFinanceiro->B_Altera->Click();
    EXPECT_EQ(depois, "10,20,27");
    EXPECT_EQ(Mensagens(), std::vector<std::string>{"Deseja excluir registro?"});
    // Also shows that company 1 is left as it was found, which matters because Semeia doesn't
    // restore its rows.
    EXPECT_EQ(Valor("select string_agg(dia_vecto::text, ',' order by dia_vecto) from "
                       "korva_fin.parametros_dias_fixos_vecto where codigo_empresa = 1"),
              "10,20");
}

}  // namespace
