// The save-time validation of a bordereau (the list's before-post handler), driven through the
// record screen's save button: each refusal's box, the record left in edit as typed, nothing
// stored and no transaction left open; the columns the validation sets on the stored row.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include <functional>
#include <map>

#include "BorderoTeste.h"
#include "core/DateTime.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"

using namespace korva;
using namespace korva::bordero;

namespace {

// The expected texts are compared whole with what the message box received, so accents, spacing
// and punctuation must match the application's strings exactly. Several steps share kConta, so in
// a refusal that uses it the type, the focused field and the active tab tell the steps apart.
const char* const kJustificativa = "Atenção! É Necessário informar uma Justificativa com pelo menos 15 caracteres!";
const char* const kConta = "Atenção! Esta conta não pertence a este banco, ou não esta cadastrada no Sistema!";
const char* const kSemProduto = "Atenção! Produto financeiro não informado. Por favor verifique!";
const char* const kVigencia =
    "Atenção! Produto financeiro informado não esta com data vigência dentro da data informada. Por favor verifique!";
const char* const kCarteira = "Atenção! É Necessário Informar a Carteira!";
const char* const kUltimoNivel = "A conta contábil não é do último nível !";
const char* const kHistorico =
    "O Histórico Bancário não pode estar marcado que gera movimento bancário! Por Favor Verifique.";

using TAjuste = std::function<void(TF_Bordero_Detalhe&, db::TDataSet&)>;

// A bank-mode bordereau of company 1 that passes every step: bank 237, account 9101 (number
// 12345), product 1 (from 01/01/2025), portfolio 1, dated 18/03/2025.
void Valido(TF_Bordero_Detalhe&, db::TDataSet& b) {
    b.FieldByName("DATA").SetAsDateTime(EncodeDate(2025, 3, 18));
    b.FieldByName("CODIGO_BANCO").SetAsInteger(237);
    b.FieldByName("SEQUENCIAL_AGENCIA").SetAsInteger(9001);
    // The step 3 account cases overwrite only this key, after all the fields here are set, and
    // leave the number 12345 and the bank 237 as they are.
    b.FieldByName("SEQUENCIAL_CONTA_CORRENTE").SetAsInteger(9101);
    b.FieldByName("NUMERO_CONTA").SetAsInteger(12345);
    b.FieldByName("NOME_CONTA").SetAsString("Agência: 123 Conta movimento");
    b.FieldByName("ID_PRODUTO_FINANCEIRO").SetAsInteger(1);
    b.FieldByName("CODIGO_CARTEIRA").SetAsInteger(1);
    b.FieldByName("VALOR_LIQUIDO").SetAsFloat(100);
}

// One row of the table below. The defaults let a row stop after mensagem: a warning that leaves
// the tabs alone. Initialization goes by position, so a row that gives campo must also give tipo.
struct Caso {
    const char* nome;
    TAjuste ajuste;
    const char* mensagem;  // null: accepted
    ui::TMsgDlgType tipo = ui::TMsgDlgType::mtWarning;
    const char* campo = nullptr;  // the field the refusal shows on the release tab
};

class ValidacaoTest : public BorderoTeste {
protected:
    // A snapshot taken inside the screen's callback, so the checks made after the click need
    // neither the form nor its dataset. The defaults describe a screen that never ran: not closed,
    // dataset inactive, key 0. A refusal test then still fails, since it expects dsInsert.
    struct Resultado {
        bool fechou = false;
        db::TDataSetState estado = db::dsInactive;
        bool naAba = false;
        // The component's Name, compared with Caso::campo; empty when nothing has the focus.
        std::string focado;
        std::map<std::string, std::string> valores;
        int64_t chave = 0;
    };

    // A new bordereau in the record screen: the screen's mode and fields set, then saved with a
    // click on "Grava".
    Resultado GravaNovo(const std::vector<TAjuste>& ajustes, std::vector<const char*> campos = {}) {
        // A list that is already open is used again, so a company picked in it before the call
        // applies to the new bordereau.
        TF_Bordero& f = F_Bordero ? *F_Bordero : AbreLista();
        Resultado r;
        // Then only queues the callback; the click on B_Novo below makes it run. It captures r,
        // ajustes and campos by reference, so it has to finish within that click, before this
        // method returns.
        runner.Then([&](ui::TForm& form) {
            auto& d = dynamic_cast<TF_Bordero_Detalhe&>(form);
            // Set before the adjustments, so one that changes the mode has the last word. Valido
            // sets no mode itself and relies on this line for bank mode.
            d.RadioButton2->SetChecked(true);
            // The adjustments run in list order on the same record, so a later one overrides an
            // earlier one: {Valido, x} is a valid record with x's changes on top.
            for (const TAjuste& a : ajustes) a(d, *d.MainTable);
            // Read before the save, because the new record already has its key. A refused save can
            // then be checked too, by counting the rows stored under that key.
            r.chave = d.MainTable->FieldByName("SEQUENCIAL_BORDERO").AsInteger();
            // Starting on another tab gives naAba its meaning: if the release tab is active
            // afterwards, the save moved there.
            d.PageControl1->SetActivePage(d.tbsNegociacoes);
            Clica(d.B_Grava);
            // A refused save leaves mrNone, which keeps the screen open; any other result means
            // that it is closing.
            r.fechou = d.ModalResult() != ui::mrNone;
            r.estado = d.MainTable->State();
            r.naAba = d.PageControl1->ActivePage() == d.tbsLiberacaoCredito;
            r.focado = d.ActiveControl() ? d.ActiveControl()->Name() : "";
            // Null is written as "nulo" so that it can't be mistaken for an empty text.
            for (const char* c : campos)
                r.valores[c] = d.MainTable->FieldByName(c).IsNull() ? "nulo" : d.MainTable->FieldByName(c).AsString();
        });
        Clica(f.B_Novo);
        return r;
    }
    // The text in colunas goes into the select as it is, so it may be an expression or an
    // aggregate. With count(*) a missing row still gives "0". In SQL a null operand makes a whole
    // || chain null, so callers wrap columns that may be null in coalesce.
    std::string Gravado(int64_t chave, const std::string& colunas) {
        return Conferido("select " + colunas + " from korva_fin.bordero where sequencial_bordero = " +
                         std::to_string(chave));
    }
};

// The parameter is added in a class of its own, so the plain TEST_F tests below can use
// ValidacaoTest without one.
class ValidacaoCasosTest : public ValidacaoTest, public ::testing::WithParamInterface<Caso> {};

TEST_P(ValidacaoCasosTest, Grava) {
    const Caso& c = GetParam();
    const Resultado r = GravaNovo({c.ajuste}, {"JUSTIFICATIVA", "OUTRAS_TAXAS"});
    // Accepted means three things together: the screen closes, no box was shown and exactly one
    // row has the key. The front() in the failure text is evaluated only when the check fails,
    // that is, when there is a message to read.
    if (!c.mensagem) {
        EXPECT_TRUE(r.fechou);
        EXPECT_TRUE(Mensagens().empty()) << Mensagens().front();
        EXPECT_EQ(Gravado(r.chave, "count(*)"), "1");
        return;
    }
    // Exactly one box: a refusal stops the steps that follow from adding theirs. This is an ASSERT
    // because the next lines index the first message.
    ASSERT_EQ(Mensagens(), std::vector<std::string>{c.mensagem});
    EXPECT_EQ(messages.Shown()[0].Type, c.tipo);
    EXPECT_EQ(messages.Shown()[0].Buttons, static_cast<ui::TMsgDlgButtons>(ui::mbOK));
    EXPECT_FALSE(r.fechou);
    EXPECT_EQ(r.estado, db::dsInsert);  // still in edit, as typed
    EXPECT_EQ(Gravado(r.chave, "count(*)"), "0");
    EXPECT_FALSE(Biblioteca().InTransaction());
    // A refusal that names a field must open the release tab and put the focus there; one that
    // names none must leave the tab where the user was.
    if (c.campo) {
        EXPECT_TRUE(r.naAba);
        EXPECT_EQ(r.focado, c.campo);
    } else {
        EXPECT_FALSE(r.naAba);
    }
    // This row also proves that a refusal keeps what was typed, both the short justification and
    // the fee that made it necessary.
    if (std::string(c.nome) == "JustificativaDe14") {
        EXPECT_EQ(r.valores.at("JUSTIFICATIVA"), "Catorze letras");
        EXPECT_EQ(r.valores.at("OUTRAS_TAXAS"), "10");
    }
}

// Starts from the valid record and changes one field, so a refusal can only come from that field.
// An empty TValue stands for a field left without a value. The lambda captures by copy because it
// outlives this call, kept in the table of cases.
TAjuste Campo(const char* nome, db::TValue valor) {
    return [nome, valor](TF_Bordero_Detalhe& d, db::TDataSet& b) {
        Valido(d, b);
        b.FieldByName(nome).SetValue(valor);
    };
}
// A null justificativa leaves the field untouched, which is not the same as typing an empty text.
// The zero fee row uses this to show that 0 asks for no justification.
TAjuste Outras(double valor, const char* justificativa) {
    return [valor, justificativa](TF_Bordero_Detalhe& d, db::TDataSet& b) {
        Valido(d, b);
        b.FieldByName("OUTRAS_TAXAS").SetAsFloat(valor);
        if (justificativa) b.FieldByName("JUSTIFICATIVA").SetAsString(justificativa);
    };
}
// Builds on Factoring instead of Valido, and mais runs last, so it can override what Factoring
// set.
TAjuste EmFactoring(std::function<void(db::TDataSet&)> mais) {
    return [mais](TF_Bordero_Detalhe& d, db::TDataSet& b) {
        Factoring(d, b);
        mais(b);
    };
}

// Each row's nome becomes the end of its test name, so it must be unique and made of letters and
// digits only. The rows are built before any fixture exists, so an adjustment can't depend on the
// database or on a form until it is run.
INSTANTIATE_TEST_SUITE_P(
    Passos, ValidacaoCasosTest,
    ::testing::Values(
        Caso{"Valido", Valido, nullptr},
        // Step 2: the justification, by characters as typed (accents count once).
        Caso{"JustificativaDe14", Outras(10, "Catorze letras"), kJustificativa},
        Caso{"JustificativaDe15", Outras(10, "Quinze letras!!"), nullptr},
        Caso{"JustificativaAcentuadaDe15", Outras(10, "Cobrança extra."), nullptr},
        Caso{"SemJustificativa", Outras(10, nullptr), kJustificativa},
        Caso{"OutrasTaxasZeroSemJustificativa", Outras(0, nullptr), nullptr},
        // Step 3, bank mode: the account of the bank and the company, a product valid on the date.
        Caso{"ContaDeOutroBanco", Campo("SEQUENCIAL_CONTA_CORRENTE", db::TValue(int64_t{9103})), kConta},
        Caso{"ContaDeOutraEmpresa", Campo("SEQUENCIAL_CONTA_CORRENTE", db::TValue(int64_t{9104})), kConta},
        Caso{"SemConta", Campo("SEQUENCIAL_CONTA_CORRENTE", db::TValue()), kConta},
        Caso{"SemProduto", Campo("ID_PRODUTO_FINANCEIRO", db::TValue()), kSemProduto},
        Caso{"ProdutoZero", Campo("ID_PRODUTO_FINANCEIRO", db::TValue(int64_t{0})), kSemProduto},
        Caso{"ProdutoDesativado", Campo("ID_PRODUTO_FINANCEIRO", db::TValue(int64_t{5})), kVigencia},
        Caso{"ProdutoDeOutraOperacao", Campo("ID_PRODUTO_FINANCEIRO", db::TValue(int64_t{6})), kVigencia},
        Caso{"ProdutoDeOutraConta", Campo("ID_PRODUTO_FINANCEIRO", db::TValue(int64_t{3})), kVigencia},
        Caso{"ProdutoIniciandoNoDiaDoBordero",
             [](TF_Bordero_Detalhe& d, db::TDataSet& b) {
                 // Valido comes first because it sets product 1 and 18/03/2025, which the next
                 // lines replace. Together with the row that follows, this fixes the boundary:
                 // product 7 is refused on 10/03/2025 and accepted on 11/03/2025, so a product is
                 // not yet valid on its own starting day.
                 Valido(d, b);
                 b.FieldByName("ID_PRODUTO_FINANCEIRO").SetAsInteger(7);
                 b.FieldByName("DATA").SetAsDateTime(EncodeDate(2025, 3, 10));
             },
             kVigencia},
        Caso{"ProdutoIniciandoNaVespera",
             [](TF_Bordero_Detalhe& d, db::TDataSet& b) {
                 // The same product one day later; the date is the only difference from the
                 // refused row above.
                 Valido(d, b);
                 b.FieldByName("ID_PRODUTO_FINANCEIRO").SetAsInteger(7);
                 b.FieldByName("DATA").SetAsDateTime(EncodeDate(2025, 3, 11));
             },
             nullptr},
        // Step 4: the portfolio.
        Caso{"SemCarteira", Campo("CODIGO_CARTEIRA", db::TValue()), kCarteira},
        Caso{"CarteiraZero", Campo("CODIGO_CARTEIRA", db::TValue(int64_t{0})), kCarteira},
        // Step 6: a ledger account with sub-accounts.
        Caso{"ContaContabilComFilhas", Campo("CONTA_CONTABIL_MOVIMENTO", db::TValue(int64_t{31})), kUltimoNivel,
             ui::TMsgDlgType::mtError, "edtContaContabil"},
        // Step 8, factoring mode: the release account of the release bank and the company.
        Caso{"FactoringValido", EmFactoring([](db::TDataSet&) {}), nullptr},
        Caso{"ContaLiberacaoDeOutroBanco",
             EmFactoring([](db::TDataSet& b) {
                 // Account 9101 with number 12345 is a real account, but of bank 237, while the
                 // release bank here is 341. The message is the one of step 3, yet here it must
                 // lead to the release account's field.
                 b.FieldByName("NUMERO_CONTA_MOVIMENTO").SetAsInteger(12345);
                 b.FieldByName("CONTA_CORRENTE_MOVIMENTO").SetAsInteger(9101);
                 b.FieldByName("CODIGO_BANCO_MOVIMENTO").SetAsInteger(341);
             }),
             kConta, ui::TMsgDlgType::mtWarning, "edtContaMovimento"},
        Caso{"ContaLiberacaoDoBanco",
             EmFactoring([](db::TDataSet& b) {
                 // The accepted counterpart: the release bank is again 341, now with account 9105,
                 // number 55555.
                 b.FieldByName("NUMERO_CONTA_MOVIMENTO").SetAsInteger(55555);
                 b.FieldByName("CONTA_CORRENTE_MOVIMENTO").SetAsInteger(9105);
                 b.FieldByName("CODIGO_BANCO_MOVIMENTO").SetAsInteger(341);
             }),
             nullptr},
        // Step 9: a history that makes movements of its own, in factoring mode only.
        Caso{"HistoricoQueGeraMovimento",
             EmFactoring([](db::TDataSet& b) { b.FieldByName("CODIGO_HISTORICO").SetAsInteger(3); }), kHistorico,
             ui::TMsgDlgType::mtError, "edtHistorico"},
        Caso{"HistoricoNuloQueNaoGera",
             EmFactoring([](db::TDataSet& b) { b.FieldByName("CODIGO_HISTORICO").SetAsInteger(2); }), nullptr},
        Caso{"HistoricoQueGeraNoModoBanco", Campo("CODIGO_HISTORICO", db::TValue(int64_t{3})), nullptr}),
    [](const auto& tpi) { return std::string(tpi.param.nome); });

// The steps that change the stored row: 1 (no bank, no agency), 6 (the ledger account's key by
// its number), 7 (bank mode: the release account is the bordereau's own).
TEST_F(ValidacaoTest, PassosQueMudamALinhaGravada) {
    // Each value typed here must be replaced on the way to the row. The ledger number 3101 is
    // stored as the key 1003, and the release bank 341 and account 9105 give way to Valido's own
    // 237 and 9101.
    Resultado r = GravaNovo({Valido, [](TF_Bordero_Detalhe&, db::TDataSet& b) {
                                 b.FieldByName("CONTA_CONTABIL_MOVIMENTO").SetAsInteger(3101);
                                 b.FieldByName("CODIGO_BANCO_MOVIMENTO").SetAsInteger(341);
                                 b.FieldByName("CONTA_CORRENTE_MOVIMENTO").SetAsInteger(9105);
                             }});
    ASSERT_TRUE(r.fechou) << (Mensagens().empty() ? "" : Mensagens().front());
    EXPECT_EQ(Gravado(r.chave, "codigo_conta_contabil || '|' || codigo_banco_movimento || '|' || conta_corrente_movimento"),
              "1003|237|9101");
    // An agency has no place in a bordereau without a bank, so the 9001 typed here must be stored
    // as null.
    r = GravaNovo({Factoring, [](TF_Bordero_Detalhe&, db::TDataSet& b) {
                       b.FieldByName("SEQUENCIAL_AGENCIA").SetAsInteger(9001);
                   }});
    ASSERT_TRUE(r.fechou);
    EXPECT_EQ(Gravado(r.chave, "coalesce(sequencial_agencia::text, 'nulo') || '|' || codigo_factoring"), "nulo|1");
    // Also proves that neither column is null, since a null would make the whole result null
    // instead of "0|0".
    EXPECT_EQ(Gravado(r.chave, "taxa || '|' || custo_registro"), "0|0");
}

// Step 5: without the credit release (company 2 has no parameter row) the release columns are
// cleared, even when filled.
TEST_F(ValidacaoTest, SemLiberacaoDeCreditoAsColunasDeLiberacaoSaem) {
    // The company is picked in the list before the new record is made, and GravaNovo goes on with
    // this same open list. The 2 in the expected result confirms that the record took it.
    AbreLista().DBLookupComboBox1->SelectKey(db::TValue(int64_t{2}));
    const Resultado r = GravaNovo({Factoring, [](TF_Bordero_Detalhe&, db::TDataSet& b) {
                                       b.FieldByName("CODIGO_BANCO_MOVIMENTO").SetAsInteger(237);
                                       b.FieldByName("CONTA_CORRENTE_MOVIMENTO").SetAsInteger(9107);
                                       // History 3 is the one refused in factoring mode when the
                                       // release is on. Here the save must pass, because the
                                       // release columns are cleared before the history is judged.
                                       b.FieldByName("CODIGO_HISTORICO").SetAsInteger(3);
                                       b.FieldByName("CODIGO_CONTA_CONTABIL").SetAsInteger(1021);
                                       b.FieldByName("CODIGO_OBJETO_CUSTO").SetAsInteger(1);
                                       b.FieldByName("DATA_LIBERACAO_MOVIMENTO").SetAsDateTime(EncodeDate(2025, 3, 19));
                                   }});
    ASSERT_TRUE(r.fechou) << (Mensagens().empty() ? "" : Mensagens().front());
    // Each cleared column adds an empty text, so the result ends right after "2|"; any column that
    // kept its value would show up there.
    EXPECT_EQ(Gravado(r.chave, "codigo_empresa || '|' || coalesce(codigo_banco_movimento::text, '') || "
                               "coalesce(conta_corrente_movimento::text, '') || coalesce(codigo_historico::text, '') || "
                               "coalesce(codigo_conta_contabil::text, '') || coalesce(codigo_objeto_custo::text, '') || "
                               "coalesce(data_liberacao_movimento::text, '')"),
              "2|");
}

// A bordereau already released keeps what its movement was made from when the parameter is off;
// one not released loses it.
TEST_F(ValidacaoTest, BorderoLiberadoGuardaALiberacaoComOParametroDesligado) {
    // Here the parameter row exists with the release switched off, unlike company 2 above, which
    // has no row at all.
    Sql("update korva_fin.parametros set gera_movimentobanc_lib_credito = 0 where codigo_empresa = 1");
    // Fills the release columns of 103 without giving it a bank movement. It then differs from 101
    // in not being released, and there is something to lose when it is saved.
    Sql("update korva_fin.bordero set codigo_banco_movimento = 237, conta_corrente_movimento = 9101, "
        "codigo_historico = 1, codigo_conta_contabil = 1003, codigo_objeto_custo = 1, "
        "data_liberacao_movimento = '2025-01-02' where sequencial_bordero = 103");
    TF_Bordero& f = AbreLista();
    const std::string colunas =
        "codigo_banco_movimento || '|' || conta_corrente_movimento || '|' || codigo_historico || '|' || "
        "codigo_conta_contabil || '|' || codigo_objeto_custo || '|' || to_char(data_liberacao_movimento, 'DD/MM/YYYY')";
    // Both go through the same open list and the same steps, so the different outcomes come from
    // the records themselves.
    for (const int chave : {101, 103}) {
        VaiPara(chave);
        bool fechou = false;
        runner.Then([&](ui::TForm& form) {
            auto& d = dynamic_cast<TF_Bordero_Detalhe&>(form);
            // A change unrelated to the release, so the save has something to store. Finding it in
            // the row afterwards proves that the post went through and the release columns were
            // not merely left unread.
            d.MainTable->FieldByName("NUMERO_BORDERO_BANCO").SetAsString("ALTERADO");
            Clica(d.B_Grava);
            fechou = d.ModalResult() != ui::mrNone;
        });
        Clica(f.B_Altera);
        ASSERT_TRUE(fechou) << chave << (Mensagens().empty() ? "" : Mensagens().front());
        EXPECT_EQ(Gravado(chave, "numero_bordero_banco"), "ALTERADO");
    }
    // No coalesce in colunas: if one of the six columns had been cleared, the whole text would be
    // null and the comparison would fail.
    EXPECT_EQ(Gravado(101, colunas), "341|9105|1|1003|1|13/03/2025");
    EXPECT_EQ(Gravado(101, "sequencial_movimento_bancario || '|' || usuario_liberacao"), "900|KORVA");
    // The bank gives "nulo" and the date adds an empty text, so the result is exactly "nulo" only
    // when both were cleared.
    EXPECT_EQ(Gravado(103, "coalesce(codigo_banco_movimento::text, 'nulo') || coalesce(data_liberacao_movimento::text, '')"),
              "nulo");
}

// A company the user may not work on is refused before any other step, naming it.
TEST_F(ValidacaoTest, EmpresaSemPermissaoRecusadaAntesDosPassos) {
    // The user is switched before GravaNovo opens the list, so the list and the record screen both
    // work under this user.
    Usuario("OPERADOR");
    const Resultado r = GravaNovo({Factoring, [](TF_Bordero_Detalhe&, db::TDataSet& b) {
                                       // The company is changed in the record itself, not picked
                                       // in the list, so the save has to check the record's own
                                       // value.
                                       b.FieldByName("CODIGO_EMPRESA").SetAsInteger(2);
                                       b.FieldByName("OUTRAS_TAXAS").SetAsFloat(5);  // step 2 would refuse too
                                   }});
    // A single box with the company's number and name shows that the permission check came first:
    // the fee without its justification would have brought the other text.
    ASSERT_EQ(Mensagens(), std::vector<std::string>{"Atenção! Usuário sem permissão para trabalhar na empresa "
                                                    "2 (Comércio São João S.A.). O borderô não foi gravado."});
    EXPECT_EQ(messages.Shown()[0].Type, ui::TMsgDlgType::mtWarning);
    EXPECT_FALSE(r.fechou);
    EXPECT_EQ(r.estado, db::dsInsert);
    EXPECT_EQ(Gravado(r.chave, "count(*)"), "0");
    EXPECT_FALSE(Biblioteca().InTransaction());
}

}  // namespace
