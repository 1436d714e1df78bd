// The credit release of a bordereau: when the tab and the button show, the checks before a
// release, the release and its undo each in one unit, failures part way, the update right.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPixmap>

#include <functional>

#include "BorderoTeste.h"
#include "Fotos.h"
#include "RotinasGlobais.h"
#include "U_Erro.h"
#include "core/DateTime.h"
#include "core/NumberFormat.h"
#include "db/Transaction.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"

using namespace korva;
using namespace korva::bordero;

namespace {

// Fixture shared by the tests in this half. A test hands its steps to Altera as a script, which
// runs while the record screen is open, and afterwards reads the stored result through Linha100 or
// Conferido.
class LiberacaoTest : public BorderoTeste {
protected:
    using TScript = std::function<void(TF_Bordero_Detalhe&, db::TDataSet&)>;
    // The base SetUp goes first, before Sql is used. The pinned time is what a release stores as
    // its moment: LiberaEDesfaz reads it back as 21/03/2025 10:00.
    void SetUp() override {
        BorderoTeste::SetUp();
        // The server's clock, pinned.
        Sql("create or replace function oracle.sysdate() returns oracle.date language sql as "
            "$$ select '2025-03-21 10:00:00'::oracle.date $$");
    }
    // Opens the record screen on the bordereau with key chave and runs s inside it. An open list
    // is reused, so a test can call this repeatedly, as the retry after a failure does. An ASSERT
    // that fails inside s leaves the script but not the test, so results carried out of it are
    // checked again afterwards.
    void Altera(int chave, TScript s) {
        TF_Bordero& f = F_Bordero ? *F_Bordero : AbreLista();
        VaiPara(chave);
        // The step is queued before the click, because the record screen runs during Clica and
        // would otherwise find no script waiting. The cast to a reference throws if a different
        // form opens, so a script cannot run on the wrong screen.
        runner.Then([s](ui::TForm& form) {
            auto& d = dynamic_cast<TF_Bordero_Detalhe&>(form);
            s(d, *d.MainTable);
        });
        Clica(f.B_Altera);
    }
    // Reads bordereau 100 as stored. The argument goes into the select as raw SQL, so callers can
    // pass whole expressions. Conferido does not see uncommitted work, as the host transaction
    // test shows, so a value found here has been committed.
    std::string Linha100(const std::string& colunas) {
        return Conferido("select " + colunas + " from korva_fin.bordero where sequencial_bordero = 100");
    }
};

// What a release of bordereau 100 needs.
void DadosDaLiberacao(db::TDataSet& b) {
    // Writes into the row being edited, not to the database. Account 3101 is the number a user
    // types; the key stored for it is 1003. The date, 20 March, lies after the bordereau's own, 10
    // March, so the date check passes.
    b.FieldByName("CODIGO_HISTORICO").SetAsInteger(1);
    b.FieldByName("CONTA_CONTABIL_MOVIMENTO").SetAsInteger(3101);
    b.FieldByName("DATA_LIBERACAO_MOVIMENTO").SetAsDateTime(EncodeDate(2025, 3, 20));
}

// The tab and the button must agree in each case. The rule compares the bordereau's date with the
// start date in the company's parameters, and the switch must be on as well.
TEST_F(LiberacaoTest, VisibilidadeDaAbaEDoBotao) {
    struct Caso {
        const char* nome;
        int parametro;
        const char* inicio;  // null: empty start date
        bool visivel;
    };
    // Bordereau 100 is dated 10 March 2025. A start on the 9th or the 10th shows the controls,
    // since the start day itself counts; a start on the 11th hides them. With the switch at 0 an
    // earlier start does not help, and an empty start sets no limit.
    const Caso casos[] = {
        {"desligado", 0, "2025-01-01", false}, {"semInicio", 1, nullptr, true},
        {"inicioAntes", 1, "2025-03-09", true}, {"inicioNoDia", 1, "2025-03-10", true},
        {"inicioDepois", 1, "2025-03-11", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The parameters are stored before the screen opens, so that it reads this case's values.
        // The date is quoted only when there is one, since an empty start must reach SQL as a bare
        // null and not as text.
        Sql("update korva_fin.parametros set gera_movimentobanc_lib_credito = " + std::to_string(c.parametro) +
            ", data_incio_movi_lib_credito = " + (c.inicio ? "'" + std::string(c.inicio) + "'" : std::string("null")) +
            " where codigo_empresa = 1");
        Altera(100, [&](TF_Bordero_Detalhe& d, db::TDataSet& b) {
            EXPECT_EQ(d.tbsLiberacaoCredito->TabVisible(), c.visivel);
            EXPECT_EQ(d.B_Liberacao->Visible(), c.visivel);
            // Only the case that starts hidden can show the controls appearing while the screen is
            // open.
            if (std::string(c.nome) == "inicioDepois") {
                // The date moved to the start date shows them.
                b.FieldByName("DATA").SetAsDateTime(EncodeDate(2025, 3, 11));
                // Setting the field from code moves no focus, so the exit handler is called
                // directly. Its check compares the new date, the 11th, with a start on the 11th,
                // which is within the limit.
                d.DBDateEdit1Exit(d.DBDateEdit1);
                EXPECT_TRUE(d.tbsLiberacaoCredito->TabVisible());
                EXPECT_TRUE(d.B_Liberacao->Visible());
            }
        });
    }
    // Leaving the company field reads the parameters again: company 2 has none.
    Sql("update korva_fin.parametros set gera_movimentobanc_lib_credito = 1, data_incio_movi_lib_credito = null "
        "where codigo_empresa = 1");
    // Company 1 now has the switch on and no start date, so the controls begin visible. That makes
    // their disappearance after the change to company 2 the effect of the exit handler.
    Altera(100, [&](TF_Bordero_Detalhe& d, db::TDataSet& b) {
        EXPECT_TRUE(d.B_Liberacao->Visible());
        b.FieldByName("CODIGO_EMPRESA").SetAsInteger(2);
        d.edtEmpresaExit(d.edtEmpresa);
        EXPECT_FALSE(d.tbsLiberacaoCredito->TabVisible());
        EXPECT_FALSE(d.B_Liberacao->Visible());
    });
}

TEST_F(LiberacaoTest, PreparacaoDaAba) {
    // Bank 341 is set on purpose to differ from the bordereau's own bank, 237. Without a wrong
    // value to replace, the checks below could not tell a refilled field from an untouched one.
    Altera(100, [&](TF_Bordero_Detalhe& d, db::TDataSet& b) {
        b.FieldByName("CODIGO_BANCO_MOVIMENTO").SetAsInteger(341);
        b.FieldByName("CONTA_CONTABIL_MOVIMENTO").SetAsInteger(3101);
        // Making the tab active is what triggers its preparation, so both fields have to be set
        // before this line.
        d.PageControl1->SetActivePage(d.tbsLiberacaoCredito);
        // Bank mode: the bordereau's own account, whatever the release fields held.
        EXPECT_EQ(b.FieldByName("CODIGO_BANCO_MOVIMENTO").AsInteger(), 237);
        EXPECT_EQ(b.FieldByName("CONTA_CORRENTE_MOVIMENTO").AsInteger(), 9101);
        EXPECT_EQ(d.lblBancoMovimento->Caption(), "Banco 237");
        // In bank mode the account is taken from the bordereau, so the button for choosing another
        // one is disabled.
        EXPECT_FALSE(d.btnCCmovimento->Enabled());
        EXPECT_EQ(b.FieldByName("DESCRICAO_CONTABIL_MOVIMENTO").AsString(), "Juros recebidos");
        EXPECT_TRUE(d.btnObjetoCusto->Enabled());  // the account has a cost centre
        // The charges are the distance between net and gross without a sign, so the expected text
        // is the same whichever of the two is larger.
        const double taxas = std::fabs(b.FieldByName("VALOR_LIQUIDO").AsFloat() - b.FieldByName("VALOR_BRUTO").AsFloat());
        EXPECT_EQ(d.txtTaxasMovimento->Text(), FormatFloat("##,###,###,##0.00", taxas, db::FormatSettings()));
        // The expected text above comes from the same formatter as the screen's settings, so
        // equality alone would not show which decimal mark is used. This line pins the comma.
        EXPECT_NE(d.txtTaxasMovimento->Text().find(','), std::string::npos);
        // An account of another company: the warning, no cost object.
        b.FieldByName("CONTA_CONTABIL_MOVIMENTO").SetAsInteger(1105);  // company 2's
        // The account is looked up when its field is left. Number 1105 exists but belongs to
        // company 2, so the lookup for company 1 must fail and also take back the cost object
        // button enabled earlier.
        d.edtContaContabilExit(d.edtContaContabil);
        EXPECT_EQ(Mensagens(), std::vector<std::string>{"Conta não cadastrada para esta empresa!"});
        EXPECT_FALSE(d.btnObjetoCusto->Enabled());
    });
}

TEST_F(LiberacaoTest, ValidacaoNaOrdemDaParte) {
    // One way to break a complete release. prepara spoils the good data, mensagem is the single
    // message expected, with null meaning that validation passes, and campo names the control that
    // must receive focus, with null meaning it is not checked. aborta tells a refusal by EAbort
    // from one that returns false.
    struct Caso {
        const char* nome;
        std::function<void(TF_Bordero_Detalhe&, db::TDataSet&)> prepara;
        const char* mensagem;
        const char* campo;
        bool aborta = true;
    };
    // Switches to factoring mode. In bank mode the tab fills the bank and account from the
    // bordereau, as PreparacaoDaAba shows, so a missing or mismatched account is set up in
    // factoring.
    auto fac = [](TF_Bordero_Detalhe& d) { d.RadioButton3->SetChecked(true); };
    const Caso casos[] = {
        {"liquidoZero", [](TF_Bordero_Detalhe&, db::TDataSet& b) { b.FieldByName("VALOR_LIQUIDO").SetAsFloat(0); },
         "O Valor Liquído tem que ser maior que zero!", nullptr},
        {"contaComFilhas",
         [](TF_Bordero_Detalhe&, db::TDataSet& b) { b.FieldByName("CONTA_CONTABIL_MOVIMENTO").SetAsInteger(31); },
         "A conta contábil não é do último nível !", "edtContaContabil"},
        {"semBancoNoFactoring",
         [&](TF_Bordero_Detalhe& d, db::TDataSet& b) {
             fac(d);
             b.FieldByName("CODIGO_BANCO_MOVIMENTO").Clear();
         },
         "O Banco (Liberação de Crédito) precisa ser informada! Por Favor Verifique.", "edtBancoMovimento"},
        {"semContaNoFactoring",
         [&](TF_Bordero_Detalhe& d, db::TDataSet& b) {
             fac(d);
             // A bank is given but no account, so the check on the bank is satisfied and the one
             // on the account must answer.
             b.FieldByName("CODIGO_BANCO_MOVIMENTO").SetAsInteger(341);
         },
         "A conta corrente (Liberação de Crédito) precisa ser informada! Por Favor Verifique.", "edtContaMovimento"},
        {"contaDeOutroBanco",
         [&](TF_Bordero_Detalhe& d, db::TDataSet& b) {
             fac(d);
             // Account 9101 belongs to bank 237. Paired with bank 341 both fields are filled, so
             // the refusal can only come from comparing the two.
             b.FieldByName("CODIGO_BANCO_MOVIMENTO").SetAsInteger(341);
             b.FieldByName("NUMERO_CONTA_MOVIMENTO").SetAsInteger(12345);
             b.FieldByName("CONTA_CORRENTE_MOVIMENTO").SetAsInteger(9101);
         },
         "Atenção! Esta conta não pertence a este banco, ou não esta cadastrada no Sistema!", "edtContaMovimento"},
        {"semHistorico", [](TF_Bordero_Detalhe&, db::TDataSet& b) { b.FieldByName("CODIGO_HISTORICO").Clear(); },
         "O Histórico precisa ser informado! Por Favor Verifique.", "edtHistorico"},
        {"historicoQueGera",
         [](TF_Bordero_Detalhe&, db::TDataSet& b) { b.FieldByName("CODIGO_HISTORICO").SetAsInteger(3); },
         "O Histórico Bancário não pode estar marcado que gera movimento bancário! Por Favor Verifique.", "edtHistorico"},
        {"semContaContabil",
         [](TF_Bordero_Detalhe&, db::TDataSet& b) { b.FieldByName("CONTA_CONTABIL_MOVIMENTO").Clear(); },
         "A Conta Contábil precisa ser informada! Por Favor Verifique.", "edtContaContabil"},
        {"semData", [](TF_Bordero_Detalhe&, db::TDataSet& b) { b.FieldByName("DATA_LIBERACAO_MOVIMENTO").Clear(); },
         "A Data da Liberação precisa ser informada! Por Favor Verifique.", "edtDataLiberacao"},
        {"vesperaDoBordero",
         [](TF_Bordero_Detalhe&, db::TDataSet& b) {
             // One day before the bordereau's date of 10 March. This refusal shows its message and
             // moves the focus but returns false instead of raising EAbort, hence the false at the
             // end of the case.
             b.FieldByName("DATA_LIBERACAO_MOVIMENTO").SetAsDateTime(EncodeDate(2025, 3, 9));
         },
         "A Data da Liberação precisa maior ou igual a data do borderô! Por Favor Verifique.", "edtDataLiberacao", false},
        {"mesmoDia",
         [](TF_Bordero_Detalhe&, db::TDataSet& b) {
             // The boundary of the case above: a release on the bordereau's own date, 10 March, is
             // accepted.
             b.FieldByName("DATA_LIBERACAO_MOVIMENTO").SetAsDateTime(EncodeDate(2025, 3, 10));
         },
         nullptr, nullptr, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The messages are compared as a whole list, so those of the previous case have to go
        // first.
        messages.Clear();
        Altera(100, [&](TF_Bordero_Detalhe& d, db::TDataSet& b) {
            // Complete data first, then the one change of the case. In the opposite order the good
            // values would overwrite the broken ones.
            DadosDaLiberacao(b);
            c.prepara(d, b);
            // Starts from a different tab, so that finding the release tab active afterwards
            // proves the validation moved there.
            d.PageControl1->SetActivePage(d.tbsNegociacoes);
            // Starts as false and stays false when the call throws, so the single EXPECT_FALSE
            // below covers both kinds of refusal.
            bool resultado = false;
            bool abortou = false;
            try {
                resultado = d.validacaoLiberacaoCredito();
            } catch (const EAbort&) {
                abortou = true;
            }
            // An abort is expected only for a case that has a message and is marked as aborting.
            // For mesmoDia the null message makes this false, so an exception there fails the
            // test.
            EXPECT_EQ(abortou, c.mensagem && c.aborta);
            if (!c.mensagem) {
                EXPECT_TRUE(resultado);
                EXPECT_TRUE(Mensagens().empty());
                // After a validation that passes, the row holds the account's key, 1003, next to
                // the number 3101 that was entered. The bank movement is stored with this key.
                EXPECT_EQ(b.FieldByName("CODIGO_CONTA_CONTABIL").AsInteger(), 1003);
                EXPECT_EQ(b.FieldByName("CODIGO_OBJETO_CUSTO").IsNull(), true);  // never required
                return;
            }
            EXPECT_FALSE(resultado);
            ASSERT_EQ(Mensagens(), std::vector<std::string>{c.mensagem});
            if (c.campo) {
                EXPECT_EQ(d.PageControl1->ActivePage(), d.tbsLiberacaoCredito);
                // Stops the script before the name is read through a null pointer when no control
                // has the focus.
                ASSERT_NE(d.ActiveControl(), nullptr);
                EXPECT_EQ(d.ActiveControl()->Name(), c.campo);
            }
        });
    }
    // The parameter off passes at once.
    Sql("update korva_fin.parametros set gera_movimentobanc_lib_credito = 0 where codigo_empresa = 1");
    messages.Clear();
    // A net value of zero is the first case refused above. With the parameter off the same value
    // passes without a message, so the amount is not looked at.
    Altera(100, [&](TF_Bordero_Detalhe& d, db::TDataSet& b) {
        b.FieldByName("VALOR_LIQUIDO").SetAsFloat(0);
        EXPECT_TRUE(d.validacaoLiberacaoCredito());
        EXPECT_TRUE(Mensagens().empty());
    });
}

// The full round trip over two openings of the record screen: release, check the stored row and
// movement, refuse the undo once, then undo. The movement's key is carried between the steps in
// movimento.
TEST_F(LiberacaoTest, LiberaEDesfaz) {
    std::string movimento;
    Altera(100, [&](TF_Bordero_Detalhe& d, db::TDataSet& b) {
        DadosDaLiberacao(b);
        ASSERT_TRUE(d.B_Liberacao->Visible());
        ASSERT_EQ(d.B_Liberacao->Caption(), "Liberação Crédito");
        Clica(d.B_Liberacao);
        // The question is compared as the first message, so a message that follows it does not
        // disturb the check.
        ASSERT_EQ(Mensagens().front(), "Deseja efetuar a Liberação do Crédito do Borderô?");
        movimento = b.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").AsString();
        EXPECT_FALSE(movimento.empty());
        EXPECT_EQ(d.B_Liberacao->Caption(), "Desfazer Liberação");
        // A released bordereau locks its titles. The failure tests use the same grid to tell
        // whether the screen counts as released.
        EXPECT_FALSE(d.grdTitulos->Enabled());
    });
    // If the script stopped early the key is still empty, and the SQL built from it below would be
    // malformed.
    ASSERT_FALSE(movimento.empty());
    const std::string usuario = UsuarioBanco();
    // Pins that the database user comes in lower case, so the next comparison also fixes the case
    // in which the release stores the name.
    EXPECT_EQ(usuario, AsciiLower(usuario));
    // Joining with || gives null as soon as one column is null, so a single missing value is
    // enough to fail the comparison.
    EXPECT_EQ(Linha100("sequencial_movimento_bancario || '|' || usuario_liberacao || '|' || "
                       "to_char(data_liberacao_usuario, 'DD/MM/YYYY HH24:MI')"),
              movimento + "|" + usuario + "|21/03/2025 10:00");
    // The movement carries account 9101, history 1 and account key 1003. Its date is the release
    // date entered, 20 March, and not the server's 21 March. The last part compares its value with
    // the bordereau's net value inside the database, so no amount is written out here.
    EXPECT_EQ(Conferido("select sequencial_conta_corrente || '|' || codigo_historico || '|' || codigo_conta_contabil || "
                        "'|' || to_char(data, 'DD/MM/YYYY') || '|' || (valor = (select valor_liquido from "
                        "korva_fin.bordero where sequencial_bordero = 100)) from korva_fin.movimento_bancario where "
                        "sequencial_movimento_bancario = " + movimento),
              "9101|1|1003|20/03/2025|true");
    // Answering No changes nothing; Yes undoes it.
    messages.Clear();
    Altera(100, [&](TF_Bordero_Detalhe& d, db::TDataSet& b) {
        ASSERT_EQ(d.B_Liberacao->Caption(), "Desfazer Liberação");
        // The No serves the first click only. The second click finds no prepared answer, and the
        // question is then accepted, as it was for the release.
        messages.Answer(ui::mrNo);
        Clica(d.B_Liberacao);
        EXPECT_EQ(b.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").AsString(), movimento);
        Clica(d.B_Liberacao);
        EXPECT_TRUE(runner.Ran().back() != "TF_Erro") << F_Erro->sMensagemTecnica;
        EXPECT_TRUE(b.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").IsNull()) << ::testing::PrintToString(Mensagens());
        EXPECT_EQ(d.B_Liberacao->Caption(), "Liberação Crédito");
    });
    // The undo deletes the movement itself and does not merely drop the link to it.
    EXPECT_EQ(Conferido("select count(*) from korva_fin.movimento_bancario where sequencial_movimento_bancario = " + movimento),
              "0");
    // Each column falls back to an empty text, so an empty result means that the key, the user and
    // the time are all null.
    EXPECT_EQ(Linha100("coalesce(sequencial_movimento_bancario::text, '') || coalesce(usuario_liberacao, '') || "
                       "coalesce(data_liberacao_usuario::text, '')"),
              "");
}

TEST_F(LiberacaoTest, DesfazerRecusadoComMovimentoConciliado) {
    // Bordereau 105 is stored as released through movement 901, which is reconciled, so the screen
    // opens offering the undo straight away.
    Altera(105, [&](TF_Bordero_Detalhe& d, db::TDataSet& b) {
        ASSERT_EQ(d.B_Liberacao->Caption(), "Desfazer Liberação");
        messages.Clear();
        Clica(d.B_Liberacao);
        EXPECT_EQ(Mensagens().back(), "O Movimento Bancário gerado esta Conciliado! Por Favor Verifique.");
        // The link stays in the row on screen, and the count below shows that the movement stays
        // in the table as well.
        EXPECT_EQ(b.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").AsInteger(), 901);
    });
    EXPECT_EQ(Conferido("select count(*) from korva_fin.movimento_bancario where sequencial_movimento_bancario = 901"), "1");
}

TEST_F(LiberacaoTest, FalhaNoMeioNaoDeixaNada) {
    // The trigger refuses only an update that leaves a movement key in the row. Other updates of
    // the bordereau still go through, so the failure falls on the write that ties the movement to
    // it.
    Sql("create function korva_fin.recusa_bordero() returns trigger language plpgsql as "
        "$$ begin if new.sequencial_movimento_bancario is not null then raise exception 'Gravação recusada'; end if; "
        "return new; end $$");
    Sql("create trigger recusa before update on korva_fin.bordero for each row execute function korva_fin.recusa_bordero()");
    // The table already holds movements, so the count is compared with its value before the
    // attempt instead of with zero.
    const std::string movimentos = Conferido("select count(*) from korva_fin.movimento_bancario");
    Altera(100, [&](TF_Bordero_Detalhe& d, db::TDataSet& b) {
        DadosDaLiberacao(b);
        // Taken inside the script, when the record screen is already running, so that one more
        // entry after the click can only be the form opened by the failure.
        const size_t antes = runner.Ran().size();
        Clica(d.B_Liberacao);
        EXPECT_EQ(runner.Ran().size(), antes + 1);  // the error form
        EXPECT_NE(F_Erro->sMensagemTecnica.find("Gravação recusada"), std::string::npos) << F_Erro->sMensagemTecnica;
        // The row in memory has to go back too. If it kept the key, the screen would offer to undo
        // a release that was not stored.
        EXPECT_TRUE(b.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").IsNull());
        EXPECT_TRUE(b.FieldByName("DATA_LIBERACAO_USUARIO").IsNull());
        EXPECT_EQ(d.B_Liberacao->Caption(), "Liberação Crédito");
        // After a failure no transaction may stay open, or later work would join it without being
        // committed.
        EXPECT_FALSE(Biblioteca().InTransaction());
    });
    EXPECT_EQ(Conferido("select count(*) from korva_fin.movimento_bancario"), movimentos);
    EXPECT_EQ(Linha100("coalesce(sequencial_movimento_bancario::text, 'nulo')"), "nulo");
    // A retry after the failure makes one movement only.
    Sql("drop trigger recusa on korva_fin.bordero");
    Altera(100, [&](TF_Bordero_Detalhe& d, db::TDataSet& b) {
        DadosDaLiberacao(b);
        Clica(d.B_Liberacao);
    });
    // Exactly one more than before the failed attempt, so neither a leftover from the first try
    // nor a second insert by the retry goes unnoticed.
    EXPECT_EQ(Conferido("select count(*) from korva_fin.movimento_bancario"), std::to_string(std::stoi(movimentos) + 1));
}

TEST_F(LiberacaoTest, FalhaAoExcluirOMovimentoDesfazNadaDoDesfazer) {
    std::string movimento;
    // The release has to succeed first. The trigger that refuses deletes is created after this
    // step and so affects the undo alone.
    Altera(100, [&](TF_Bordero_Detalhe& d, db::TDataSet& b) {
        DadosDaLiberacao(b);
        Clica(d.B_Liberacao);
        movimento = b.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").AsString();
    });
    ASSERT_FALSE(movimento.empty());
    // A picture of the stored release, with its time, taken before the undo. The last check
    // compares the row with this text, which catches a partial undo as well as a complete one.
    const std::string liberado = Linha100("sequencial_movimento_bancario || '|' || usuario_liberacao || '|' || data_liberacao_usuario");
    // The movement's delete is refused, after the unlink has run in the same unit.
    Sql("create function korva_fin.recusa_exclusao() returns trigger language plpgsql as "
        "$$ begin raise exception 'Exclusão recusada'; end $$");
    // It fires before the row goes and raises an exception, which must cancel the unlinking
    // already done in the same transaction.
    Sql("create trigger recusa before delete on korva_fin.movimento_bancario for each row execute function "
        "korva_fin.recusa_exclusao()");
    Altera(100, [&](TF_Bordero_Detalhe& d, db::TDataSet& b) {
        ASSERT_EQ(d.B_Liberacao->Caption(), "Desfazer Liberação");
        const size_t antes = runner.Ran().size();
        Clica(d.B_Liberacao);
        ASSERT_EQ(runner.Ran().size(), antes + 1);
        EXPECT_EQ(runner.Ran().back(), "TF_Erro");
        EXPECT_NE(F_Erro->sMensagemTecnica.find("Exclusão recusada"), std::string::npos) << F_Erro->sMensagemTecnica;
        // The row shows the release it had, and the screen stays released.
        EXPECT_EQ(b.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").AsString(), movimento);
        EXPECT_FALSE(b.FieldByName("USUARIO_LIBERACAO").IsNull());
        EXPECT_FALSE(b.FieldByName("DATA_LIBERACAO_USUARIO").IsNull());
        EXPECT_EQ(d.B_Liberacao->Caption(), "Desfazer Liberação");
        EXPECT_FALSE(d.grdTitulos->Enabled());
        EXPECT_FALSE(Biblioteca().InTransaction());
    });
    EXPECT_EQ(Conferido("select count(*) from korva_fin.movimento_bancario where sequencial_movimento_bancario = " + movimento),
              "1");
    EXPECT_EQ(Linha100("sequencial_movimento_bancario || '|' || usuario_liberacao || '|' || data_liberacao_usuario"),
              liberado);
}

TEST_F(LiberacaoTest, FalhaDoProcedimentoDeixaOBorderoSemLiberar) {
    // The procedure fails as it stores the movement.
    Sql("create function korva_fin.recusa_movimento() returns trigger language plpgsql as "
        "$$ begin raise exception 'Movimento recusado'; end $$");
    // Here the failure comes earlier than in FalhaNoMeioNaoDeixaNada: the movement cannot be
    // inserted at all, so there is no key to link to the bordereau.
    Sql("create trigger recusa before insert on korva_fin.movimento_bancario for each row execute function "
        "korva_fin.recusa_movimento()");
    const std::string movimentos = Conferido("select count(*) from korva_fin.movimento_bancario");
    Altera(100, [&](TF_Bordero_Detalhe& d, db::TDataSet& b) {
        DadosDaLiberacao(b);
        const size_t antes = runner.Ran().size();
        Clica(d.B_Liberacao);
        ASSERT_EQ(runner.Ran().size(), antes + 1);
        EXPECT_EQ(runner.Ran().back(), "TF_Erro");
        EXPECT_NE(F_Erro->sMensagemTecnica.find("Movimento recusado"), std::string::npos) << F_Erro->sMensagemTecnica;
        EXPECT_TRUE(b.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").IsNull());
        EXPECT_TRUE(b.FieldByName("USUARIO_LIBERACAO").IsNull());
        // The controls refreshed: still a release to make, the titles open to work on.
        EXPECT_EQ(d.B_Liberacao->Caption(), "Liberação Crédito");
        // The opposite of the refused undo, where the grid stays locked: after a failed release
        // the bordereau still counts as open.
        EXPECT_TRUE(d.grdTitulos->Enabled());
        EXPECT_FALSE(Biblioteca().InTransaction());
    });
    EXPECT_EQ(Conferido("select count(*) from korva_fin.movimento_bancario"), movimentos);
    EXPECT_EQ(Linha100("coalesce(sequencial_movimento_bancario::text, 'nulo') || coalesce(usuario_liberacao, '')"), "nulo");
}

TEST_F(LiberacaoTest, DentroDaTransacaoDoHostUsaPontoDeSalvamento) {
    // The host's transaction, open with work of its own.
    db::TTransaction host(Biblioteca());
    // Work that belongs to the host and has nothing to do with the release. It shows later whether
    // the release committed or discarded what it did not start.
    Biblioteca().Execute("update korva_fin.carteira set descricao = 'Carteira do host' where codigo_carteira = 1");
    Altera(100, [&](TF_Bordero_Detalhe& d, db::TDataSet& b) {
        DadosDaLiberacao(b);
        Clica(d.B_Liberacao);
        EXPECT_FALSE(b.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").IsNull());
    });
    // The release must leave the outer transaction open, because ending it is up to the host.
    EXPECT_TRUE(Biblioteca().InTransaction());
    // Still the old text when read from outside, so the release has not committed the host's work
    // along with its own.
    EXPECT_EQ(Conferido("select descricao from korva_fin.carteira where codigo_carteira = 1"), "Carteira simples");
    host.Commit();
    // The host's commit stores both changes at once, its own description here and the release's
    // key in the next check.
    EXPECT_EQ(Conferido("select descricao from korva_fin.carteira where codigo_carteira = 1"), "Carteira do host");
    EXPECT_NE(Linha100("coalesce(sequencial_movimento_bancario::text, 'nulo')"), "nulo");
}

TEST_F(LiberacaoTest, DesfazerSemChaveDeMovimentoLimpaUsuarioEData) {
    // A released state without a movement: the user and the time are filled while the key is null.
    Sql("update korva_fin.bordero set sequencial_movimento_bancario = null, usuario_liberacao = 'KORVA', "
        "data_liberacao_usuario = '2025-03-19 08:00:00', codigo_historico = 1, codigo_conta_contabil = 1003, "
        "data_liberacao_movimento = '2025-03-19' where sequencial_bordero = 100");
    Altera(100, [&](TF_Bordero_Detalhe& d, db::TDataSet&) {
        // The user and the time alone make the screen treat the bordereau as released, so the undo
        // has to work with no movement to delete.
        ASSERT_EQ(d.B_Liberacao->Caption(), "Desfazer Liberação");
        Clica(d.B_Liberacao);
    });
    EXPECT_EQ(Linha100("coalesce(usuario_liberacao, '') || coalesce(data_liberacao_usuario::text, '')"), "");
}

TEST_F(LiberacaoTest, FotoDaAbaDeUmBorderoLiberado) {
    Altera(101, [&](TF_Bordero_Detalhe& d, db::TDataSet&) {
        d.PageControl1->SetActivePage(d.tbsLiberacaoCredito);
        // The window is shown and pending events are processed before the grab, so that the
        // controls are laid out and painted in the picture.
        d.Window()->show();
        QApplication::processEvents();
        const QImage foto = d.Window()->grab().toImage();
        testfoto::Guarda(foto, "liberacao");
        EXPECT_TRUE(testfoto::MostraAlgo(foto));
        EXPECT_EQ(d.B_Liberacao->Caption(), "Desfazer Liberação");
        EXPECT_EQ(d.lblBancoMovimento->Caption(), "Banco Itaú");
        d.Window()->hide();
    });
}

TEST_F(LiberacaoTest, SemDireitoNadaEscrito) {
    // The user changes before the screen opens. DadosDaLiberacao still supplies complete data, so
    // that the missing right is what stops the release.
    Usuario("CONSULTA");
    Altera(100, [&](TF_Bordero_Detalhe& d, db::TDataSet& b) {
        DadosDaLiberacao(b);
        // The handler is called directly and not through a click, so that the EAbort reaches this
        // check.
        EXPECT_THROW(d.B_LiberacaoClick(d.B_Liberacao), EAbort);
    });
    EXPECT_EQ(Mensagens().back(), "Usuário sem permissão para alterar registros nesta tela.");
    EXPECT_EQ(Linha100("coalesce(sequencial_movimento_bancario::text, 'nulo')"), "nulo");
}

}  // namespace
