// The factoring exceptions of the parameter editor and their dialog, through the live editor
// over the stand-in: the dialog's searches, exits and F3, its read-only lock from one use to the
// next; the list's checks, the parameter row saved first, the rights of each action; a picture
// of the dialog.
#include <QDialog>
#include <QTest>

#include "Fotos.h"
#include "ParametrosTeste.h"
#include "U_ParametroDuplicataFactoring.h"
#include "U_PesquisaGlobal5.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"
#include "ui/Menus.h"

using namespace korva;
using namespace korva::ui;

namespace {

// Each test queues its script on the runner first and then calls the handler that opens the
// dialog, so the script runs inside that call and may capture the test's locals by reference. The
// tests start from one stored exception, id 1 on parameter row 1 with factoring 1 and type 3,
// which Excecoes(1) reads as "1:3".
class FactoringTest : public ParametrosTeste {
protected:
    // The next dialog shown: `script` on it.
    void Dialogo(const std::function<void(TF_ParametroDuplicataFactoring&)>& script) {
        // The cast is unchecked, so the next form shown must be this dialog. A script for the
        // search form has to be queued from inside `script`, when the dialog is already the
        // running form; queued earlier, it would be taken for another form's turn.
        runner.Then([script](TForm& f) {
            auto& d = static_cast<TF_ParametroDuplicataFactoring&>(f);
            d.DoShow();
            d.FormActivate(&d);
            script(d);
            // A script may have shown the window, as the picture test does, and the dialog object
            // outlives each use.
            d.Window()->hide();
        });
    }
    // Fills the dialog's row and saves it; false when the save stopped.
    static bool Grava(TF_ParametroDuplicataFactoring& d, const db::TValue& factoring, const db::TValue& tipo) {
        // The values go straight into the fields, so no exit handler runs and the checks of the
        // save itself are what a test sees. A default TValue leaves the field empty.
        d.MainTable->FieldByName("CODIGO_FACTORING").SetValue(factoring);
        d.MainTable->FieldByName("TIPO_BAIXA").SetValue(tipo);
        try {
            d.B_GravaClick(d.B_Grava);
            return true;
        } catch (const EAbort&) {
            // Only the silent abort of a refused save counts as "stopped". Another exception
            // passes through and fails the test.
            return false;
        }
    }
    // Reads the table and not the open list, so an unsaved row does not appear. Rows are joined as
    // factoring:type in order of the factoring code: (1, 3) and (2, 2) give "1:3,2:2", and a
    // parameter row without exceptions gives an empty string.
    static std::string Excecoes(int id) {
        return Valor("select string_agg(codigo_factoring || ':' || tipo_baixa, ',' order by codigo_factoring) from "
                     "korva_fin.desconto_duplicata_factoring where id_parametro = " + std::to_string(id));
    }
    // Puts the stored exception back whatever a test did to it: extra rows go first, then the
    // remaining row gets its values again, then it is inserted if a test deleted it. The steps
    // depend on this order.
    void TearDown() override {
        Sql("delete from korva_fin.desconto_duplicata_factoring where id_desconto_duplicata_factorin <> 1");
        // There is no where clause because after the delete above only row 1 can be left. Run
        // before it, this would give every exception the same factoring.
        Sql("update korva_fin.desconto_duplicata_factoring set codigo_factoring = 1, tipo_baixa = 3");
        Sql("insert into korva_fin.desconto_duplicata_factoring select 1, 1, 1, 3 where not exists "
            "(select 1 from korva_fin.desconto_duplicata_factoring where id_desconto_duplicata_factorin = 1)");
        ParametrosTeste::TearDown();
    }
};

}  // namespace

TEST_F(FactoringTest, TheDialogLivesWithTheEditorAndTheListOpensWithIt) {
    EXPECT_EQ(F_ParametroDuplicataFactoring, nullptr);
    // Kept outside the editor's script so that the dialog scripts below can compare their form
    // with the one created along with the editor.
    TF_ParametroDuplicataFactoring* dialogo = nullptr;
    NoEditor([&](TF_ParametroFinanceiroDetalhe& d) {
        dialogo = F_ParametroDuplicataFactoring;
        ASSERT_NE(dialogo, nullptr);
        EXPECT_EQ(dialogo->Owner(), &d);
        EXPECT_EQ(dialogo->Caption(), "Detalhe Desconto Duplicata Factoring");
        EXPECT_EQ(dialogo->LBL_TipoBaixa->Caption(), "Factoring");
        EXPECT_EQ(dialogo->Label1->Caption(), "Tipo Baixa Padrão");
        // Shown: the row's one exception, change and delete enabled.
        ASSERT_TRUE(d.Q_DuplicataFactoring->Active());
        EXPECT_EQ(d.Q_DuplicataFactoring->RecordCount(), 1);
        EXPECT_EQ(d.GridFactoring->CellText(0, 1), "Fomento Paulista Factoring Ltda");
        EXPECT_EQ(d.GridFactoring->CellText(0, 3), "Desconto de duplicata");
        EXPECT_TRUE(d.BTN_AlterarFactoring->Enabled());
        EXPECT_TRUE(d.BTN_ExcluirFactoring->Enabled());
        EXPECT_EQ(d.BTN_AdicionarFactoring->Hint(), "Adicionar Exceção Factoring");
        EXPECT_EQ(d.BTN_AlterarFactoring->Hint(), "Alterar Exceção Factoring");
        EXPECT_EQ(d.BTN_ExcluirFactoring->Hint(), "Excluir Exceção Factoring");
        EXPECT_EQ(d.GridFactoring->EmptyTextShown(), "");
        // Two uses, one dialog.
        for (int i = 0; i < 2; ++i) {
            Dialogo([&](TF_ParametroDuplicataFactoring& f) {
                EXPECT_EQ(&f, dialogo);
                // The dialog has no row set of its own: it edits the current row of the editor's
                // list, which is why the tests position that list before a change.
                EXPECT_EQ(f.MainTable, d.Q_DuplicataFactoring);
                f.B_SairClick(f.B_Sair);
            });
            d.BTN_AlterarFactoringClick(d.BTN_AlterarFactoring);
        }
        // Each editor script in these tests ends like this, so that no edit of the parameter row
        // is pending when the editor closes.
        d.MainTable->Cancel();
    });
    // Three forms ran: the editor and the dialog twice.
    EXPECT_EQ(runner.Ran().size(), 3u);
    EXPECT_EQ(F_ParametroDuplicataFactoring, nullptr);
}

TEST_F(FactoringTest, TheDialogsSearchesExitsAndF3) {
    NoEditor([&](TF_ParametroFinanceiroDetalhe& d) {
        Dialogo([&](TF_ParametroDuplicataFactoring& f) {
            db::TQuery& t = *f.MainTable;
            EXPECT_EQ(t.State(), db::dsInsert);
            EXPECT_EQ(f.ActiveControl(), static_cast<TControl*>(f.DBEDT_Factoring));
            // The search leaves out the factoring already listed, the id written as a number.
            std::string sql;
            // Both flags start at the opposite of what is expected, so the checks below also fail
            // if the search never opens.
            bool listado = true, outro = false;
            runner.Then([&](TForm&) {
                TF_PesquisaGlobal5& p = *F_PesquisaGlobal5;
                sql = p.Query().SQL().Text();
                listado = p.Query().Locate("Código", {db::TValue(int64_t{1})});
                // This Locate must come last: OK takes the row the query stands on. The search for
                // 1 finds nothing, the one for 2 moves to it, and 2 is the code expected in
                // CODIGO_FACTORING afterwards.
                outro = p.Query().Locate("Código", {db::TValue(int64_t{2})});
                p.B_OK->Click();
            });
            int f3 = VK_F3;
            f.DBEDT_Factoring->OnKeyDown(f.DBEDT_Factoring, f3, 0);
            // The closing bracket belongs to the check: it ends the number right after the 1, so
            // neither 10 nor 1.0 would match.
            EXPECT_NE(sql.find("DP_FAC.ID_PARAMETRO = 1)"), std::string::npos) << sql;
            EXPECT_FALSE(listado);
            EXPECT_TRUE(outro);
            EXPECT_EQ(t.FieldByName("CODIGO_FACTORING").AsInteger(), 2);
            EXPECT_EQ(t.FieldByName("NOME_FACTORING").AsString(), "Capital de Giro Factoring S.A.");
            // The settlement types: cancellation types of receivables only.
            bool banco = true, desconto = false;
            runner.Then([&](TForm&) {
                TF_PesquisaGlobal5& p = *F_PesquisaGlobal5;
                sql = p.Query().SQL().Text();
                banco = p.Query().Locate("Código", {db::TValue(int64_t{1})});
                desconto = p.Query().Locate("Código", {db::TValue(int64_t{3})});
                p.B_OK->Click();
            });
            // The key is handed over as a variable that the handler may change, so it is set again
            // before the second use.
            f3 = VK_F3;
            f.DBEDT_TipoBaixa->OnKeyDown(f.DBEDT_TipoBaixa, f3, 0);
            EXPECT_NE(sql.find("TIPO = 'N' AND RECEBER = 1"), std::string::npos) << sql;
            EXPECT_FALSE(banco);
            EXPECT_TRUE(desconto);
            EXPECT_EQ(t.FieldByName("TIPO_BAIXA").AsInteger(), 3);
            EXPECT_EQ(t.FieldByName("DESCRICAO_TIPO_BAIXA").AsString(), "Desconto de duplicata");
            // A cancelled search changes nothing; another key than F3 searches nothing.
            runner.Then([](TForm&) { F_PesquisaGlobal5->B_Cancela->Click(); });
            f.BTN_Factoring->Click();
            EXPECT_EQ(t.FieldByName("CODIGO_FACTORING").AsInteger(), 2);
            // The number of forms run so far serves as the detector: a search opened by the Return
            // key would raise it.
            const size_t antes = runner.Ran().size();
            int outraTecla = VK_RETURN;
            f.DBEDT_Factoring->OnKeyDown(f.DBEDT_Factoring, outraTecla, 0);
            EXPECT_EQ(runner.Ran().size(), antes);
            // Exits: not found, empty, zero.
            struct TSaida {
                const char* Codigo;
                const char* Descricao;
                TDBEdit* Edit;
                db::TValue Valor;
                // Empty means that the exit is accepted without a message. With a text, the exit
                // must warn, abort and keep the focus on the edit.
                std::string Aviso;
            };
            const std::string semFactoring = "Factoring não localizado, ou não cadastrado no Brivanto. !";
            const std::string semTipo = "Tipo de baixa não localizado, ou não cadastrado no Brivanto. !";
            // Code 99 stands for an unknown factoring. Type 1 is the one the search above did not
            // offer, so the exit has to apply the same limits as the search. Null and zero both
            // count as "no code" and pass silently.
            const TSaida saidas[] = {
                {"CODIGO_FACTORING", "NOME_FACTORING", f.DBEDT_Factoring, db::TValue(int64_t{99}), semFactoring},
                {"CODIGO_FACTORING", "NOME_FACTORING", f.DBEDT_Factoring, db::TValue(), ""},
                {"CODIGO_FACTORING", "NOME_FACTORING", f.DBEDT_Factoring, db::TValue(int64_t{0}), ""},
                {"TIPO_BAIXA", "DESCRICAO_TIPO_BAIXA", f.DBEDT_TipoBaixa, db::TValue(int64_t{1}), semTipo},
                {"TIPO_BAIXA", "DESCRICAO_TIPO_BAIXA", f.DBEDT_TipoBaixa, db::TValue(), ""},
                {"TIPO_BAIXA", "DESCRICAO_TIPO_BAIXA", f.DBEDT_TipoBaixa, db::TValue(int64_t{0}), ""},
            };
            for (const TSaida& s : saidas) {
                SCOPED_TRACE(std::string(s.Codigo) + " " + s.Valor.AsString());
                t.FieldByName(s.Codigo).SetValue(s.Valor);
                // A marker text goes in first because the description must be null after every one
                // of these exits. Without it, a field already empty from the previous case would
                // pass even if the exit cleared nothing.
                t.FieldByName(s.Descricao).SetAsString("antes");
                messages.Clear();
                // OnExit is called directly, without a real change of focus, so the edit is made
                // the active control by hand. The later check on ActiveControl then shows that a
                // refused exit left it there.
                f.FocusControl(s.Edit);
                if (s.Aviso.empty()) {
                    s.Edit->OnExit(s.Edit);
                    EXPECT_TRUE(messages.Shown().empty());
                } else {
                    EXPECT_THROW(s.Edit->OnExit(s.Edit), EAbort);
                    ASSERT_EQ(messages.Shown().size(), 1u);
                    EXPECT_EQ(messages.Shown()[0].Text, s.Aviso);
                    EXPECT_EQ(messages.Shown()[0].Type, TMsgDlgType::mtWarning);
                    EXPECT_EQ(f.ActiveControl(), static_cast<TControl*>(s.Edit));
                    EXPECT_EQ(t.FieldByName(s.Codigo).AsString(), s.Valor.AsString());  // the code stays
                }
                EXPECT_TRUE(t.FieldByName(s.Descricao).IsNull());
            }
            // Leaving with an unsaved new row asks a question, and its answer must be ready before
            // the click. With "No" the row is dropped, so the table still reads "1:3" at the end.
            messages.Answer(mrNo);
            f.B_SairClick(f.B_Sair);
        });
        d.BTN_AdicionarFactoringClick(d.BTN_AdicionarFactoring);
        d.MainTable->Cancel();
    });
    EXPECT_EQ(Excecoes(1), "1:3");
}

TEST_F(FactoringTest, TheListRefusesAFactoringListedTwiceAndWritesAtOnce) {
    Sql("insert into korva_fin.parametros (id_parametro, codigo_empresa, separador_sufixo_parcela, "
        "formato_sufixo_parcela, data_inicio_historico_cliente, data_fim_historico_cliente) "
        "values (80, 2, '-', '999', '2025-01-01', '2025-12-31')");
    // Factoring 2 is listed on parameter row 80 but not on row 1. Saving it on row 1 below must
    // therefore succeed, which shows that the duplicate check looks only at the exceptions of the
    // same parameter row.
    Sql("insert into korva_fin.desconto_duplicata_factoring values (80, 80, 2, 3)");
    NoEditor([&](TF_ParametroFinanceiroDetalhe& d) {
        const std::string empty = "Factoring não pode estar vazio, informe !";
        const std::string semTipo = "Tipo de Baixa não pode estar vazio, informe !";
        const std::string repetido = "Factoring não permitido, já cadastrado no Brivanto. !";
        // A new exception: empty code, empty type, the listed factoring, then one not listed here
        // (listed on another row) saved at once.
        Dialogo([&](TF_ParametroDuplicataFactoring& f) {
            struct TTentativa {
                db::TValue Factoring, Tipo;
                std::string Aviso;
                TDBEdit* Foco;
            };
            // The third attempt repeats factoring 1 with type 2, while the stored row has type 3.
            // It must still be refused, so a duplicate is decided by the factoring alone and not
            // by the pair.
            for (const TTentativa& t : {TTentativa{db::TValue(), db::TValue(int64_t{3}), empty, f.DBEDT_Factoring},
                                        TTentativa{db::TValue(int64_t{2}), db::TValue(), semTipo, f.DBEDT_TipoBaixa},
                                        TTentativa{db::TValue(int64_t{1}), db::TValue(int64_t{2}), repetido,
                                                   f.DBEDT_Factoring}}) {
                SCOPED_TRACE(t.Aviso);
                messages.Clear();
                EXPECT_FALSE(Grava(f, t.Factoring, t.Tipo));
                ASSERT_EQ(messages.Shown().size(), 1u);
                EXPECT_EQ(messages.Shown()[0].Text, t.Aviso);
                EXPECT_EQ(f.ActiveControl(), static_cast<TControl*>(t.Foco));
                // A refused save leaves the same new row open, so the next attempt simply
                // overwrites both fields.
                EXPECT_EQ(f.MainTable->State(), db::dsInsert);
            }
            EXPECT_TRUE(Grava(f, db::TValue(int64_t{2}), db::TValue(int64_t{2})));
        });
        d.BTN_AdicionarFactoringClick(d.BTN_AdicionarFactoring);
        EXPECT_EQ(Excecoes(1), "1:3,2:2");
        EXPECT_EQ(d.Q_DuplicataFactoring->RecordCount(), 2);  // reopened
        // The ids inserted by the tests' own statements go up to 80, so a maximum of 100 or more
        // can only be the id given to the row just saved.
        EXPECT_GE(std::stoi(Valor("select max(id_desconto_duplicata_factorin) from korva_fin.desconto_duplicata_factoring")),
                  100);
        // Changing only the settlement type of a listed factoring; changing its code to a listed one.
        ASSERT_TRUE(d.Q_DuplicataFactoring->Locate("CODIGO_FACTORING", {db::TValue(int64_t{1})}));
        Dialogo([&](TF_ParametroDuplicataFactoring& f) {
            EXPECT_EQ(f.MainTable->State(), db::dsEdit);
            // The code stays 1 and only the type goes from 3 to 2. The row being changed must not
            // count as its own duplicate, or no listed exception could have its type changed.
            EXPECT_TRUE(Grava(f, db::TValue(int64_t{1}), db::TValue(int64_t{2})));
        });
        d.BTN_AlterarFactoringClick(d.BTN_AlterarFactoring);
        EXPECT_EQ(Excecoes(1), "1:2,2:2");
        // The save reopened the list, so the row to change has to be looked up again before the
        // next click.
        ASSERT_TRUE(d.Q_DuplicataFactoring->Locate("CODIGO_FACTORING", {db::TValue(int64_t{1})}));
        Dialogo([&](TF_ParametroDuplicataFactoring& f) {
            messages.Clear();
            // Here the same row would become factoring 2, which the other row already holds. The
            // refusal leaves the edit open, so the dialog is left with "No" and the table keeps
            // "1:2,2:2".
            EXPECT_FALSE(Grava(f, db::TValue(int64_t{2}), db::TValue(int64_t{2})));
            ASSERT_EQ(messages.Shown().size(), 1u);
            EXPECT_EQ(messages.Shown()[0].Text, repetido);
            messages.Answer(mrNo);
            f.B_SairClick(f.B_Sair);
        });
        d.BTN_AlterarFactoringClick(d.BTN_AlterarFactoring);
        EXPECT_EQ(Excecoes(1), "1:2,2:2");
        // Delete: asked, then gone and the list reopened; an empty list disables change and delete.
        for (int i = 0; i < 2; ++i) {
            // Two passes for the two rows left. The answer is given anew in each pass because each
            // delete asks its own question.
            messages.Clear();
            messages.Answer(mrYes);
            d.BTN_ExcluirFactoringClick(d.BTN_ExcluirFactoring);
            ASSERT_EQ(messages.Shown().size(), 1u);
            EXPECT_EQ(messages.Shown()[0].Text, "Deseja excluir registro?");
        }
        EXPECT_EQ(Excecoes(1), "");
        EXPECT_EQ(d.Q_DuplicataFactoring->RecordCount(), 0);
        EXPECT_FALSE(d.BTN_AlterarFactoring->Enabled());
        EXPECT_FALSE(d.BTN_ExcluirFactoring->Enabled());
        EXPECT_FALSE(d.ExcluiFactoring1->Enabled());
        EXPECT_EQ(d.GridFactoring->EmptyTextShown(), "<Sem dados para exibição>");
        // Nothing to change or delete: nothing asked, nothing shown.
        messages.Clear();
        const size_t antes = runner.Ran().size();
        // The handlers are called directly although their buttons are disabled, so they have to
        // notice the empty list themselves.
        d.BTN_ExcluirFactoringClick(d.BTN_ExcluirFactoring);
        d.BTN_AlterarFactoringClick(d.BTN_AlterarFactoring);
        EXPECT_TRUE(messages.Shown().empty());
        EXPECT_EQ(runner.Ran().size(), antes);
        d.MainTable->Cancel();
    });
    // The other row's exception was never touched.
    EXPECT_EQ(Excecoes(80), "2:3");
}

// The editor opens on a new row, asked for by the last argument of NoEditor. Three attempts to add
// an exception follow on that same row: one stopped by the missing company, one by the missing
// auto text, and one that passes. Both refusals must come before any dialog and before anything is
// written.
TEST_F(FactoringTest, ANewParameterRowIsSavedFirstWithEveryCheckOfASave) {
    // The rules refuse (no company): no dialog.
    NoEditor(
        [&](TF_ParametroFinanceiroDetalhe& d) {
            const size_t antes = runner.Ran().size();
            messages.Clear();
            EXPECT_THROW(d.BTN_AdicionarFactoringClick(d.BTN_AdicionarFactoring), EAbort);
            ASSERT_EQ(messages.Shown().size(), 1u);
            EXPECT_EQ(messages.Shown()[0].Text, "Empresa não informada, verifique!");
            EXPECT_EQ(runner.Ran().size(), antes);
            // The workflow auto-text checks of the editor run too.
            d.MainTable->FieldByName("CODIGO_EMPRESA").SetAsInteger(2);
            // Company and dates are filled in so that the first group of rules passes and the
            // workflow check is the one that stops the second attempt.
            d.MainTable->FieldByName("DATA_INICIO_HISTORICO_CLIENTE").SetAsDateTime(EncodeDateTime({2025, 1, 1, 0, 0, 0, 0}));
            d.MainTable->FieldByName("DATA_FIM_HISTORICO_CLIENTE").SetAsDateTime(EncodeDateTime({2025, 12, 31, 0, 0, 0, 0}));
            d.Caixa("APROVACAO_LIQ_CANCEL_PAGAR")->SetChecked(true);
            d.Caixa("APROVACAO_LIQ_CANCEL_PAGAR")->Click();
            messages.Clear();
            EXPECT_THROW(d.BTN_AdicionarFactoringClick(d.BTN_AdicionarFactoring), EAbort);
            ASSERT_EQ(messages.Shown().size(), 1u);
            EXPECT_NE(messages.Shown()[0].Text.find("é obrigatório informar o campo \"Auto texto quando reprovado\""),
                      std::string::npos);
            EXPECT_EQ(runner.Ran().size(), antes);
            // Counts by company because the new row is not stored yet. A row of company 2 left
            // behind by another test would break this check.
            EXPECT_EQ(Valor("select count(*) from korva_fin.parametros where codigo_empresa = 2"), "0");
            // Saved first, then the dialog on the saved row's id; the row stays in edit.
            d.Caixa("APROVACAO_LIQ_CANCEL_PAGAR")->SetChecked(false);
            d.Caixa("APROVACAO_LIQ_CANCEL_PAGAR")->Click();
            // The row has its id before it is saved. It is read here so that the dialog's script
            // can prove that the stored row and the new exception both carry it.
            const std::string id = d.MainTable->FieldByName("ID_PARAMETRO").AsString();
            Dialogo([&](TF_ParametroDuplicataFactoring& f) {
                // Asked while the dialog is open: the parameter row must already be in the table
                // at this point, not only after the exception is saved.
                EXPECT_EQ(Valor("select count(*) from korva_fin.parametros where id_parametro = " + id), "1");
                EXPECT_EQ(f.MainTable->FieldByName("ID_PARAMETRO").AsString(), id);
                EXPECT_TRUE(Grava(f, db::TValue(int64_t{1}), db::TValue(int64_t{3})));
            });
            d.BTN_AdicionarFactoringClick(d.BTN_AdicionarFactoring);
            EXPECT_EQ(Excecoes(std::stoi(id)), "1:3");  // the same factoring as on company 1's row
            EXPECT_EQ(d.MainTable->State(), db::dsEdit);
            EXPECT_EQ(d.Q_DuplicataFactoring->RecordCount(), 1);
            d.MainTable->Cancel();
        },
        true);
}

TEST_F(FactoringTest, EachActionNeedsItsRightAlsoWithoutItsButton) {
    const std::string semInclusao = "Usuário sem permissão para incluir registros nesta tela.";
    const std::string semAlteracao = "Usuário sem permissão para alterar registros nesta tela.";
    const std::string semExclusao = "Usuário sem permissão para excluir registros nesta tela.";
    struct TCaso {
        const char* Nome;
        // 1 takes the right away, 0 leaves it.
        int Inclusao, Alteracao, Exclusao;
        // A pointer to the handler, so that one loop can call each action directly, whatever the
        // state of its button.
        void (TF_ParametroFinanceiroDetalhe::*Acao)(TComponent*);
        std::string Aviso;
    };
    // The two "somente leitura" cases take away only the update right. Adding and deleting are
    // still granted there, yet the expected text is the one about changing: a read-only editor
    // refuses every action on the list, and that refusal comes before the action's own right.
    const TCaso casos[] = {
        {"incluir sem inclusao", 1, 0, 0, &TF_ParametroFinanceiroDetalhe::BTN_AdicionarFactoringClick, semInclusao},
        {"incluir somente leitura", 0, 1, 0, &TF_ParametroFinanceiroDetalhe::BTN_AdicionarFactoringClick, semAlteracao},
        {"alterar sem alteracao", 0, 1, 0, &TF_ParametroFinanceiroDetalhe::BTN_AlterarFactoringClick, semAlteracao},
        {"excluir sem exclusao", 0, 0, 1, &TF_ParametroFinanceiroDetalhe::BTN_ExcluirFactoringClick, semExclusao},
        {"excluir somente leitura", 0, 1, 0, &TF_ParametroFinanceiroDetalhe::BTN_ExcluirFactoringClick, semAlteracao},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Direitos(c.Inclusao, c.Alteracao, c.Exclusao);
        NoEditor([&](TF_ParametroFinanceiroDetalhe& d) {
            // Read-only: the lock disabled the buttons; the handler runs anyway.
            if (c.Alteracao) {
                EXPECT_FALSE(d.BTN_AdicionarFactoring->Enabled());
                EXPECT_FALSE(d.AdicionaFactoring1->Enabled());
            }
            // Leaves an unsaved change in the parameter row as a trap. If an action saved that row
            // before checking the right, the query after the editor closes would read 45 instead
            // of "nulo".
            d.MainTable->FieldByName("PRAZO_AVALIACAO_CREDITO").SetAsInteger(45);
            const size_t antes = runner.Ran().size();
            messages.Clear();
            // The sender is null, so the handler cannot depend on which button or menu item called
            // it.
            EXPECT_THROW((d.*c.Acao)(nullptr), EAbort);
            ASSERT_EQ(messages.Shown().size(), 1u);
            EXPECT_EQ(messages.Shown()[0].Text, c.Aviso);
            EXPECT_EQ(runner.Ran().size(), antes);
            EXPECT_EQ(d.Q_DuplicataFactoring->RecordCount(), 1);
            d.MainTable->Cancel();
        });
        EXPECT_EQ(Excecoes(1), "1:3");
        EXPECT_EQ(Valor("select coalesce(prazo_avaliacao_credito::text, 'nulo') from korva_fin.parametros where "
                        "id_parametro = 1"),
                  "nulo");  // the parameter row was not saved first
    }
}

TEST_F(FactoringTest, AReadOnlyUseLocksTheDialogUntilANewRow) {
    // The start values are the opposite of the expected ones, so a script that never runs fails
    // the checks at the end.
    bool primeira = false, segunda = false, nova = true;
    NoEditor([&](TF_ParametroFinanceiroDetalhe& d) {
        TF_ParametroDuplicataFactoring& f = *F_ParametroDuplicataFactoring;
        // Locked means that saving and both searches are off while leaving stays possible; a lock
        // that also disabled B_Sair would count as wrong.
        auto travado = [&] {
            return !f.BTN_Factoring->Enabled() && !f.BTN_TipoBaixaPadrao->Enabled() && !f.B_Grava->Enabled() &&
                   !f.Grava1->Enabled() && f.B_Sair->Enabled();
        };
        // Without the update right the change shows the row locked.
        Direitos(0, 1, 0);
        runner.Then([&](TForm&) {
            f.DoShow();
            f.FormActivate(&f);
            primeira = travado();
            // F3 and the search buttons search nothing while locked: the lock took the edits'
            // key and exit handlers away.
            const size_t antes = runner.Ran().size();
            EXPECT_FALSE(f.DBEDT_Factoring->OnKeyDown);
            EXPECT_FALSE(f.DBEDT_Factoring->OnExit);
            // The handler is called past its disabled button and must open no search by itself.
            f.BTN_TipoBaixaPadraoClick(f.BTN_TipoBaixaPadrao);
            EXPECT_EQ(runner.Ran().size(), antes);
            messages.Clear();
            f.B_SairClick(f.B_Sair);
            EXPECT_TRUE(messages.Shown().empty()) << messages.Shown()[0].Text;  // closing asks nothing
        });
        // Called on the dialog itself, because the editor's change button refuses without the
        // update right before any dialog opens. The right was withdrawn after the editor had
        // opened.
        f.AlteraRegistro(*d.Q_DuplicataFactoring);
        // The next change, with the right back, is still locked.
        Direitos(0, 0, 0);
        runner.Then([&](TForm&) {
            f.DoShow();
            f.FormActivate(&f);
            // The lock is not worked out again for each change: although the right is back, the
            // dialog stays locked until NovoRegistro is called.
            segunda = travado();
            f.B_SairClick(f.B_Sair);
        });
        f.AlteraRegistro(*d.Q_DuplicataFactoring);
        // A new row restores it.
        runner.Then([&](TForm&) {
            f.DoShow();
            f.FormActivate(&f);
            // Read before leaving, while the new row is open. This row is unsaved, so unlike the
            // locked uses the exit needs an answer, and "No" keeps the table at "1:3".
            nova = travado();
            EXPECT_TRUE(f.DBEDT_Factoring->OnKeyDown);  // given back with the lock's end
            EXPECT_TRUE(f.DBEDT_Factoring->OnExit);
            EXPECT_TRUE(f.BTN_Factoring->Enabled());
            EXPECT_TRUE(f.B_Grava->Enabled());
            messages.Answer(mrNo);
            f.B_SairClick(f.B_Sair);
        });
        f.NovoRegistro(*d.Q_DuplicataFactoring);
        d.MainTable->Cancel();
    });
    EXPECT_TRUE(primeira);
    EXPECT_TRUE(segunda);
    EXPECT_FALSE(nova);
    EXPECT_EQ(Excecoes(1), "1:3");
}

// On a real X server under the xcb platform when run there (test_finparams_xvfb), offscreen
// otherwise.
TEST_F(FactoringTest, PictureOfTheDialogAndOfTheEmptyList) {
    NoEditor([&](TF_ParametroFinanceiroDetalhe& d) {
        Dialogo([&](TF_ParametroDuplicataFactoring& f) {
            f.MainTable->FieldByName("CODIGO_FACTORING").SetAsInteger(2);
            // Setting the fields alone does not bring up the descriptions. The exit handlers look
            // them up from the codes, and the picture is checked for exactly those texts.
            f.DBEDT_FactoringExit(f.DBEDT_Factoring);
            f.MainTable->FieldByName("TIPO_BAIXA").SetAsInteger(3);
            f.DBEDT_TipoBaixaExit(f.DBEDT_TipoBaixa);
            f.Window()->show();
            // Gives the window time to be painted before it is grabbed.
            QTest::qWait(100);
            const QImage foto = f.Window()->grab().toImage();
            testfoto::Guarda(foto, "dialogo_factoring");
            // The two descriptions in bold navy, the tool bar white.
            EXPECT_GT(testfoto::Conta(foto, QRect(190, 40, 240, 60), QColor(0, 0, 128), 40), 40);
            // The strip is 30 pixels high, so the limit asks for more than a third of it in white:
            // at a width of 600 that is over 6000 of 18000 pixels.
            EXPECT_GT(testfoto::Conta(foto, QRect(0, 0, foto.width(), 30), QColor(Qt::white)), foto.width() * 10);
            messages.Answer(mrNo);
            f.B_SairClick(f.B_Sair);
        });
        // Ins on the grid is the menu's add (the record form's window-wide Ins left aside).
        d.Window()->show();
        // The grid's tab must be the active one before the focus is set, so that the key press
        // reaches the grid.
        d.PageControl1->SetActivePage(d.TabGeral);
        d.PageGeral->SetActivePage(d.Find<TTabSheet>("TabNegociacao"));
        d.FocusControl(d.GridFactoring);
        // The dialog script queued at the top of this test runs only now, inside this key press.
        // The count of 2 is the editor plus that one dialog.
        QTest::keyClick(d.GridFactoring->Widget(), Qt::Key_Insert);
        EXPECT_EQ(runner.Ran().size(), 2u);
        // The list emptied shows its text in grey.
        Sql("delete from korva_fin.desconto_duplicata_factoring where id_parametro = 1");
        // The row was deleted directly in the database, behind the open list, so the list has to
        // be opened again to become empty.
        d.AbreDuplicataFactoring();
        d.PageControl1->SetActivePage(d.TabGeral);
        d.PageGeral->SetActivePage(d.Find<TTabSheet>("TabNegociacao"));
        d.Window()->show();
        QTest::qWait(100);
        const QImage lista = d.GridFactoring->Widget()->grab().toImage();
        testfoto::Guarda(lista, "lista_factoring_vazia");
        testfoto::Guarda(d.Window()->grab().toImage(), "aba_negociacao");
        // The top 24 pixels are left out so that only the area below them is measured. More than
        // half a percent must differ from white: at a width of 400, over 60 of 12000 pixels.
        EXPECT_GT(testfoto::FracaoDiferente(lista, QRect(0, 24, lista.width(), 30), QColor(Qt::white)), 0.005);
        d.MainTable->Cancel();
    });
}
