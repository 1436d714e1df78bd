// The bordereau record screen through its seams: the two modes, the rule that enables the
// controls, the code lookups, the show sequence, the bank account and the financial product.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPixmap>

#include <functional>

#include "AdicionaTitulos.h"
#include "BorderoTeste.h"
#include "Fotos.h"
#include "U_PesquisaGlobal.h"
#include "U_PesquisaGlobal5.h"
#include "core/DateTime.h"
#include "ui/Controls.h"
#include "ui/DBComponents.h"
#include "ui/DBCtrls.h"

using namespace korva;
using namespace korva::bordero;

namespace {

void F3(ui::TControl* edit) {
    int key = ui::VK_F3;
    if (edit->OnKeyDown) edit->OnKeyDown(edit, key, 0);
}

std::string Texto(db::TDataSet& d, const char* campo) {
    return d.FieldByName(campo).IsNull() ? "nulo" : d.FieldByName(campo).AsString();
}

class RegistroTest : public BorderoTeste {
protected:
    using TScript = std::function<void(TF_Bordero_Detalhe&, db::TDataSet&)>;
    TF_Bordero& Lista() { return F_Bordero ? *F_Bordero : AbreLista(); }
    void Novo(TScript s) {
        TF_Bordero& f = Lista();
        runner.Then([s](ui::TForm& form) {
            auto& d = dynamic_cast<TF_Bordero_Detalhe&>(form);
            s(d, *d.MainTable);
        });
        Clica(f.B_Novo);
    }
    void Altera(int chave, TScript s) {
        TF_Bordero& f = Lista();
        VaiPara(chave);
        runner.Then([s](ui::TForm& form) {
            auto& d = dynamic_cast<TF_Bordero_Detalhe&>(form);
            s(d, *d.MainTable);
        });
        Clica(f.B_Altera);
    }
};

// A bank-mode bordereau with its account, dated 18/03/2025 (company 1's credit release applies).
void ContaDoBanco(db::TDataSet& b) {
    b.FieldByName("DATA").SetAsDateTime(EncodeDate(2025, 3, 18));
    b.FieldByName("CODIGO_BANCO").SetAsInteger(237);
    b.FieldByName("NUMERO_CONTA").SetAsInteger(12345);
    b.FieldByName("SEQUENCIAL_CONTA_CORRENTE").SetAsInteger(9101);
    b.FieldByName("NOME_CONTA").SetAsString("Agência: 123 Conta movimento");
}

// The queries the record screen opens, in order, as their after-open events tell: the titles,
// the totals (every recomputation of them opens `Q_Total`), the company's parameter and the
// product. With `estado`, each entry also says what the form showed at that moment.
class Aberturas {
public:
    Aberturas(TF_Bordero_Detalhe& d, db::TQuery& titulos, std::function<std::string()> estado = {})
        : estado_(std::move(estado)) {
        Observa(*d.Q_Total, "Q_Total");
        Observa(*d.Q_ParametroFinanceiro, "Q_ParametroFinanceiro");
        Observa(*d.Q_ProdutoFinanceiro, "Q_ProdutoFinanceiro");
        Observa(titulos, "Q_Titulo_Receber");
    }
    ~Aberturas() {
        for (auto& [query, original] : originais_) query->AfterOpen = original;
    }
    Aberturas(const Aberturas&) = delete;
    Aberturas& operator=(const Aberturas&) = delete;

    std::vector<std::string> Vistas;

private:
    void Observa(db::TQuery& q, std::string nome) {
        originais_.emplace_back(&q, q.AfterOpen);
        q.AfterOpen = [this, original = q.AfterOpen, nome = std::move(nome)](db::TDataSet& d) {
            if (original) original(d);
            Vistas.push_back(estado_ ? nome + " " + estado_() : nome);
        };
    }
    std::function<std::string()> estado_;
    std::vector<std::pair<db::TQuery*, db::TDataSetNotifyEvent>> originais_;
};

std::vector<std::string> Ligacoes(TF_Bordero_Detalhe& d) {
    return {d.edtValorBruto->DataField, d.txtValorLiquido->DataField, d.edtValorBrutoFactoring->DataField,
            d.txtValorLiquidoFactoring->DataField, d.edtJuros->DataField, d.edtTarifa->DataField};
}

TEST_F(RegistroTest, TrocaDeModoLimpaOOutroModoEReligaOsCampos) {
    Novo([](TF_Bordero_Detalhe& d, db::TDataSet& b) {
        ASSERT_TRUE(d.RadioButton2->Checked());
        ContaDoBanco(b);
        for (const char* c : {"CODIGO_BANCO_MOVIMENTO", "NUMERO_CONTA_MOVIMENTO", "CONTA_CORRENTE_MOVIMENTO"})
            b.FieldByName(c).SetAsInteger(1);
        b.FieldByName("NOME_CONTA_MOVIMENTO").SetAsString("x");
        d.RadioButton3->SetChecked(true);
        for (const char* c : {"CODIGO_BANCO", "NUMERO_CONTA", "SEQUENCIAL_CONTA_CORRENTE", "NOME_CONTA",
                              "CODIGO_BANCO_MOVIMENTO", "NUMERO_CONTA_MOVIMENTO", "CONTA_CORRENTE_MOVIMENTO",
                              "NOME_CONTA_MOVIMENTO"})
            EXPECT_EQ(Texto(b, c), "nulo") << c;
        EXPECT_EQ(Ligacoes(d), (std::vector<std::string>{"VALOR_BRUTO_ZERO", "VALOR_LIQUIDO_ZERO", "VALOR_BRUTO",
                                                         "VALOR_LIQUIDO", "VALOR_JUROS_ZERO", "VALOR_TARIFA_ZERO"}));
        b.FieldByName("CODIGO_FACTORING").SetAsInteger(1);
        b.FieldByName("TAXA").SetAsFloat(5);
        b.FieldByName("CUSTO_REGISTRO").SetAsFloat(2);
        ContaDoBanco(b);
        d.RadioButton2->SetChecked(true);
        for (const char* c : {"CODIGO_FACTORING", "TAXA", "CUSTO_REGISTRO"}) EXPECT_EQ(Texto(b, c), "nulo") << c;
        // The release applies: the release account is the bordereau's own.
        EXPECT_EQ(Texto(b, "CODIGO_BANCO_MOVIMENTO"), "237");
        EXPECT_EQ(Texto(b, "NUMERO_CONTA_MOVIMENTO"), "12345");
        EXPECT_EQ(Texto(b, "CONTA_CORRENTE_MOVIMENTO"), "9101");
        EXPECT_EQ(Texto(b, "NOME_CONTA_MOVIMENTO"), "Agência: 123 Conta movimento");
        EXPECT_EQ(Ligacoes(d), (std::vector<std::string>{"VALOR_BRUTO", "VALOR_LIQUIDO", "VALOR_BRUTO_ZERO",
                                                         "VALOR_LIQUIDO_ZERO", "VALOR_JUROS", "VALOR_TARIFA"}));
        d.RadioButton3->SetChecked(true);
    });
    // A new bordereau opens in the mode last used.
    bool factoring = false;
    Novo([&](TF_Bordero_Detalhe& d, db::TDataSet&) { factoring = d.RadioButton3->Checked(); });
    EXPECT_TRUE(factoring);
}

TEST_F(RegistroTest, AtualizaControlesPorTitulosModoELiberacao) {
    struct Visto {
        bool radio = false, banco = false, fac = false, carteira = false, numBanco = false, empresaSoLeitura = false;
        bool liberacaoVisivel = false, grade = false;
        std::string legenda, liquido;
    };
    auto olha = [](TF_Bordero_Detalhe& d) {
        Visto v;
        v.radio = d.RadioButton2->Enabled();
        v.banco = d.edtBanco->Enabled();
        v.fac = d.DBEdit7->Enabled();
        v.carteira = d.edtCarteiraFac->Enabled();
        v.numBanco = d.edtNumBorderoBanco->Enabled();
        v.empresaSoLeitura = d.edtEmpresa->ReadOnly();
        v.liberacaoVisivel = d.B_Liberacao->Visible();
        v.grade = d.grdTitulos->Enabled();
        v.legenda = d.B_Liberacao->Caption();
        v.liquido = d.txtValorLiquido->Text();
        return v;
    };
    Visto comTitulos, liberado, antesDoInicio, semTitulosBanco, semTitulosFactoring;
    Altera(100, [&](TF_Bordero_Detalhe& d, db::TDataSet&) { comTitulos = olha(d); });
    Altera(101, [&](TF_Bordero_Detalhe& d, db::TDataSet&) { liberado = olha(d); });
    Altera(103, [&](TF_Bordero_Detalhe& d, db::TDataSet&) {
        antesDoInicio = olha(d);
        EXPECT_FALSE(d.tbsLiberacaoCredito->TabVisible());
    });
    Novo([&](TF_Bordero_Detalhe& d, db::TDataSet& b) {
        d.RadioButton2->SetChecked(true);
        semTitulosBanco = olha(d);
        EXPECT_EQ(d.edtBanco->Color(), ui::clWindow);
        EXPECT_EQ(d.DBEdit7->Color(), ui::clBtnFace);
        b.FieldByName("CODIGO_BANCO").SetAsInteger(237);
        d.RadioButton3->SetChecked(true);
        semTitulosFactoring = olha(d);
        EXPECT_EQ(Texto(b, "CODIGO_BANCO"), "nulo");
        EXPECT_EQ(d.Label8->Caption(), "");
    });
    // Titles lock the mode, bank, factoring, company and portfolio; the bank's number follows.
    EXPECT_FALSE(comTitulos.radio);
    EXPECT_FALSE(comTitulos.banco);
    EXPECT_FALSE(comTitulos.carteira);
    EXPECT_FALSE(comTitulos.numBanco);
    EXPECT_TRUE(comTitulos.empresaSoLeitura);
    EXPECT_TRUE(comTitulos.liberacaoVisivel);
    EXPECT_EQ(comTitulos.legenda, "Liberação Crédito");
    EXPECT_TRUE(comTitulos.grade);
    // Released: the undo caption, the titles grid off.
    EXPECT_TRUE(liberado.liberacaoVisivel);
    EXPECT_EQ(liberado.legenda, "Desfazer Liberação");
    EXPECT_FALSE(liberado.grade);
    // Before the release starts: no button.
    EXPECT_FALSE(antesDoInicio.liberacaoVisivel);
    // No titles, by mode.
    EXPECT_TRUE(semTitulosBanco.radio);
    EXPECT_TRUE(semTitulosBanco.banco);
    EXPECT_FALSE(semTitulosBanco.fac);
    EXPECT_TRUE(semTitulosBanco.numBanco);
    EXPECT_FALSE(semTitulosBanco.empresaSoLeitura);
    EXPECT_FALSE(semTitulosFactoring.banco);
    EXPECT_TRUE(semTitulosFactoring.fac);
    EXPECT_EQ(semTitulosFactoring.liquido, "0");
}

TEST_F(RegistroTest, PesquisasDeCodigoEF3) {
    std::string sql;
    int resultado = 0;
    bool palavra = false;
    Novo([&](TF_Bordero_Detalhe& d, db::TDataSet& b) {
        d.RadioButton2->SetChecked(true);
        runner.Then([&](ui::TForm&) {
            TF_PesquisaGlobal& p = *F_PesquisaGlobal;
            sql = p.Query().SQL().Text();
            resultado = p.ResultField;
            palavra = p.WordSearch;
            ASSERT_TRUE(p.Query().Active());
            for (int r = 1; r <= p.Query().RecordCount(); ++r) {
                p.Query().SetRecNo(r);
                if (p.Query().Fields(1).AsInteger() == 341) break;
            }
            Clica(p.B_OK);
        });
        d.PesquisarConta = false;
        F3(d.edtBanco);
        EXPECT_EQ(Texto(b, "CODIGO_BANCO"), "341");
        EXPECT_EQ(d.Label8->Caption(), "Banco Itaú");
        EXPECT_TRUE(d.PesquisarConta);
        // F3 only while the button is enabled (not in factoring mode), but always in the portfolio.
        d.RadioButton3->SetChecked(true);
        const size_t antes = runner.Ran().size();
        F3(d.edtBanco);
        EXPECT_EQ(runner.Ran().size(), antes);
        runner.Then([](ui::TForm&) { F_PesquisaGlobal->B_Cancela->Click(); });
        F3(d.edtCarteiraFac);
        EXPECT_EQ(runner.Ran().size(), antes + 1);
        // An unknown code: empty label, the code kept.
        b.FieldByName("CODIGO_CARTEIRA").SetAsInteger(99);
        d.edtCarteiraFacExit(d.edtCarteiraFac);
        EXPECT_EQ(d.Label6->Caption(), "");
        EXPECT_EQ(Texto(b, "CODIGO_CARTEIRA"), "99");
        b.FieldByName("CODIGO_CARTEIRA").SetAsInteger(2);
        d.edtCarteiraFacExit(d.edtCarteiraFac);
        EXPECT_EQ(d.Label6->Caption(), "Carteira descontada");
    });
    EXPECT_NE(sql.find("SELECT /*PRG# 3470*/ Nome \"Nome\", Codigo_Banco \"Código\" FROM KORVA_FIN.Banco WHERE nome like "
                       ":wordsearch"),
              std::string::npos)
        << sql;
    EXPECT_EQ(resultado, 2);
    EXPECT_TRUE(palavra);
}

TEST_F(RegistroTest, SequenciaDeAberturaEmOrdem) {
    TF_Bordero& f = Lista();
    TF_Bordero_Detalhe& detalhe = *f.F_Bordero_Detalhe;
    // What the header shows when each query opens: portfolio, bank, company, product (its label
    // shows "<Todos>" until a product is read).
    Aberturas aberturas(detalhe, *f.Q_Titulo_Receber, [&detalhe] {
        return "[" + detalhe.Label6->Caption() + "|" + detalhe.Label8->Caption() + "|" + detalhe.Label42->Caption() +
               "|" + detalhe.LabelProdutoFinanceiro->Caption() + "]";
    });
    std::string coluna;
    Altera(100, [&](TF_Bordero_Detalhe& d, db::TDataSet&) {
        for (const auto& c : d.grdTitulosDBBandedTableView1->Columns)
            if (c.FieldName == "CODIGO_EMPENHO") coluna = c.Caption;
        EXPECT_EQ(d.ActiveControl(), d.edtEmpresa);
        EXPECT_EQ(d.Label8->Caption(), "Banco 237");
        EXPECT_EQ(d.Label6->Caption(), "Carteira simples");
        EXPECT_EQ(d.Label42->Caption(), "Korva Demonstração Ltda");
        EXPECT_EQ(d.LabelProdutoFinanceiro->Caption(), "Desconto 237 CDI");
        EXPECT_EQ(d.vOldConta, 12345);
        EXPECT_EQ(d.rgpOpcao->ItemIndex(), 0);
        EXPECT_EQ(d.PageControl1->ActivePage(), d.tbsNegociacoes);
    });
    // The titles first; then the portfolio and the bank named and the totals computed; the
    // company named and its parameter read, the totals again; last the product read, the totals
    // computed with its routine, and the product named.
    EXPECT_EQ(aberturas.Vistas,
              (std::vector<std::string>{"Q_Titulo_Receber [|||<Todos>]", "Q_Total [Carteira simples|Banco 237||<Todos>]",
                                        "Q_ParametroFinanceiro [Carteira simples|Banco 237|Korva Demonstração Ltda|<Todos>]",
                                        "Q_Total [Carteira simples|Banco 237|Korva Demonstração Ltda|<Todos>]",
                                        "Q_ProdutoFinanceiro [Carteira simples|Banco 237|Korva Demonstração Ltda|<Todos>]",
                                        "Q_Total [Carteira simples|Banco 237|Korva Demonstração Ltda|<Todos>]"}));
    EXPECT_EQ(detalhe.LabelProdutoFinanceiro->Caption(), "Desconto 237 CDI");
    EXPECT_EQ(coluna, "Empenho");
    Sql("update korva.config_korva set plano_contas_unificado = 1");
    Altera(100, [&](TF_Bordero_Detalhe& d, db::TDataSet&) {
        for (const auto& c : d.grdTitulosDBBandedTableView1->Columns)
            if (c.FieldName == "CODIGO_EMPENHO") coluna = c.Caption;
    });
    EXPECT_EQ(coluna, "Conta Contábil");
}

TEST_F(RegistroTest, SaidasDosCamposDeValor) {
    Novo([&](TF_Bordero_Detalhe& d, db::TDataSet& b) {
        d.RadioButton2->SetChecked(true);
        EXPECT_FALSE(d.edtJustificativa->Enabled());
        b.FieldByName("OUTRAS_TAXAS").SetAsFloat(10);
        {
            Aberturas aberturas(d, *Lista().Q_Titulo_Receber);
            d.edtOutrasTaxasExit(d.edtOutrasTaxas);
            EXPECT_TRUE(d.edtJustificativa->Enabled());
            EXPECT_EQ(d.ActiveControl(), d.edtJustificativa);
            // The controls follow the company's credit release (its parameter read), then the
            // totals are computed again.
            EXPECT_EQ(aberturas.Vistas, (std::vector<std::string>{"Q_ParametroFinanceiro", "Q_Total"}));
            EXPECT_EQ(Texto(b, "VALOR_LIQUIDO"), "-10");
        }
        b.FieldByName("VALOR_JUROS").SetAsFloat(3);
        d.edtJuros->SetText("");
        Aberturas aberturas(d, *Lista().Q_Titulo_Receber);
        d.edtJurosExit(d.edtJuros);
        EXPECT_EQ(aberturas.Vistas, std::vector<std::string>{"Q_Total"});
        EXPECT_EQ(Texto(b, "VALOR_JUROS"), "0");
    });
}

// ---- account --------------------------------------------------------------------------------------

TEST_F(RegistroTest, ContaDigitadaResolvidaPeloBancoEEmpresa) {
    Novo([&](TF_Bordero_Detalhe& d, db::TDataSet& b) {
        d.RadioButton2->SetChecked(true);
        b.FieldByName("DATA").SetAsDateTime(EncodeDate(2025, 3, 18));
        // One account of bank 341 and company 1 with number 12345: the others elsewhere ignored.
        b.FieldByName("CODIGO_BANCO").SetAsInteger(341);
        d.edtContaCorrenteEnter(d.edtContaCorrente);
        b.FieldByName("NUMERO_CONTA").SetAsInteger(12345);
        d.edtContaCorrenteExit(d.edtContaCorrente);
        EXPECT_EQ(Texto(b, "SEQUENCIAL_CONTA_CORRENTE"), "9103");
        EXPECT_EQ(Texto(b, "NOME_CONTA"), "Agênca:789 Conta Itaú");
        EXPECT_EQ(d.vOldConta, 12345);
        // Unchanged: not looked up again, the product kept.
        b.FieldByName("ID_PRODUTO_FINANCEIRO").SetAsInteger(4);
        b.FieldByName("SEQUENCIAL_CONTA_CORRENTE").SetAsInteger(9105);
        d.edtContaCorrenteEnter(d.edtContaCorrente);
        d.edtContaCorrenteExit(d.edtContaCorrente);
        EXPECT_EQ(Texto(b, "SEQUENCIAL_CONTA_CORRENTE"), "9105");
        EXPECT_EQ(Texto(b, "ID_PRODUTO_FINANCEIRO"), "4");
        // A new number without touching the bank is resolved too: key and name follow it, the
        // product of the old account goes and the new account's default comes.
        d.PesquisarConta = false;
        b.FieldByName("NUMERO_CONTA").SetAsInteger(55555);
        d.edtContaCorrenteExit(d.edtContaCorrente);
        EXPECT_EQ(Texto(b, "SEQUENCIAL_CONTA_CORRENTE"), "9105");
        EXPECT_EQ(Texto(b, "NOME_CONTA"), "Agênca:789 Conta desconto Itaú");
        EXPECT_EQ(Texto(b, "ID_PRODUTO_FINANCEIRO"), "4");  // the default of account 9105
        EXPECT_TRUE(Mensagens().empty());
        // None for the bank and company: the error, the fields and the product cleared.
        b.FieldByName("CODIGO_BANCO").SetAsInteger(237);
        b.FieldByName("NUMERO_CONTA").SetAsInteger(77777);  // company 2's
        d.edtContaCorrenteExit(d.edtContaCorrente);
        ASSERT_EQ(Mensagens(),
                  std::vector<std::string>{"Conta não encontrada ou não pertence a esta empresa! Por favor, verifique!"});
        EXPECT_EQ(messages.Shown()[0].Type, ui::TMsgDlgType::mtError);
        for (const char* c : {"SEQUENCIAL_CONTA_CORRENTE", "NUMERO_CONTA", "NOME_CONTA", "ID_PRODUTO_FINANCEIRO", "TAC"})
            EXPECT_EQ(Texto(b, c), "nulo") << c;
        EXPECT_EQ(d.edtContaCorrente->Text(), "");
    });
}

TEST_F(RegistroTest, ContaRepetidaAbreAPesquisaRestrita) {
    std::string sql;
    std::string numero;
    int linhas = 0;
    Novo([&](TF_Bordero_Detalhe& d, db::TDataSet& b) {
        d.RadioButton2->SetChecked(true);
        b.FieldByName("DATA").SetAsDateTime(EncodeDate(2025, 3, 18));
        b.FieldByName("CODIGO_BANCO").SetAsInteger(237);
        b.FieldByName("NUMERO_CONTA").SetAsInteger(12345);
        runner.Then([&](ui::TForm&) {
            TF_PesquisaGlobal5& p = *F_PesquisaGlobal5;
            sql = p.Query().SQL().Text();
            numero = p.Query().ParamByName("NUMERO").AsString();
            linhas = p.Query().RecordCount();
            for (int r = 1; r <= linhas; ++r) {
                p.Query().SetRecNo(r);
                if (p.Query().FieldByName("ID").AsInteger() == 9102) break;
            }
            Clica(p.B_OK);
        });
        d.edtContaCorrenteExit(d.edtContaCorrente);
        EXPECT_TRUE(d.v_conta_duplicada);
        EXPECT_EQ(Texto(b, "SEQUENCIAL_CONTA_CORRENTE"), "9102");
        EXPECT_EQ(Texto(b, "NOME_CONTA"), "Agência: 456 Conta cobrança");
        EXPECT_FALSE(d.PesquisarConta);
    });
    EXPECT_EQ(linhas, 2);
    EXPECT_EQ(numero, "12345");
    EXPECT_NE(sql.find("c.NUMERO_CONTA = :NUMERO"), std::string::npos) << sql;
    EXPECT_EQ(sql.find("12345"), std::string::npos) << sql;  // bound, never in the text
}

TEST_F(RegistroTest, ContaSemBancoEContaDeLiberacao) {
    Novo([&](TF_Bordero_Detalhe& d, db::TDataSet& b) {
        d.RadioButton2->SetChecked(true);
        b.FieldByName("NUMERO_CONTA").SetAsInteger(12345);
        EXPECT_THROW(d.edtContaCorrenteExit(d.edtContaCorrente), EAbort);
        EXPECT_EQ(Mensagens(), std::vector<std::string>{"É Necessário Informar o Banco!"});
        // The release account: no product touched, its own key and name.
        b.FieldByName("ID_PRODUTO_FINANCEIRO").SetAsInteger(1);
        b.FieldByName("CODIGO_BANCO_MOVIMENTO").SetAsInteger(341);
        d.edtContaMovimentoEnter(d.edtContaMovimento);
        b.FieldByName("NUMERO_CONTA_MOVIMENTO").SetAsInteger(55555);
        d.vMensagem = false;  // a search for the default product would set it
        Aberturas aberturas(d, *Lista().Q_Titulo_Receber);
        d.edtContaMovimentoExit(d.edtContaMovimento);
        EXPECT_EQ(Texto(b, "CONTA_CORRENTE_MOVIMENTO"), "9105");
        EXPECT_EQ(Texto(b, "NOME_CONTA_MOVIMENTO"), "Agênca:789 Conta desconto Itaú");
        EXPECT_EQ(d.vOldContaMovimento, 55555);
        EXPECT_EQ(Texto(b, "ID_PRODUTO_FINANCEIRO"), "1");
        // Neither the default product nor the totals.
        EXPECT_FALSE(d.vMensagem);
        EXPECT_TRUE(aberturas.Vistas.empty());
    });
}

TEST_F(RegistroTest, ConsultaDeContaQueFalhaEngolidaComOsCamposLimpos) {
    Novo([&](TF_Bordero_Detalhe& d, db::TDataSet& b) {
        d.RadioButton2->SetChecked(true);
        ContaDoBanco(b);
        b.FieldByName("NUMERO_CONTA").SetAsInteger(55555);
        Sql("alter table korva_fin.agencia rename to agencia_fora");
        d.edtContaCorrenteExit(d.edtContaCorrente);
        Sql("alter table korva_fin.agencia_fora rename to agencia");
        for (const char* c : {"SEQUENCIAL_CONTA_CORRENTE", "NUMERO_CONTA", "NOME_CONTA"}) EXPECT_EQ(Texto(b, c), "nulo") << c;
        EXPECT_TRUE(Mensagens().empty());
    });
    EXPECT_TRUE(runner.Ran().size() == 1);  // only the record screen: no error form
}

// ---- product --------------------------------------------------------------------------------------

TEST_F(RegistroTest, ProdutoPadraoEDigitado) {
    Novo([&](TF_Bordero_Detalhe& d, db::TDataSet& b) {
        d.RadioButton2->SetChecked(true);
        ContaDoBanco(b);
        // The newest product starting no later than the date, whatever its ATIVO (5, inactive).
        b.FieldByName("DATA").SetAsDateTime(EncodeDate(2025, 3, 5));
        d.CarregaProdutoPadrao();
        EXPECT_EQ(Texto(b, "ID_PRODUTO_FINANCEIRO"), "5");
        EXPECT_TRUE(d.vMensagem);
        // Typed: not found for the bank, account and date.
        b.FieldByName("ID_PRODUTO_FINANCEIRO").SetAsInteger(3);
        d.NumEditProdutoFinanceiroExit(d.NumEditProdutoFinanceiro);
        ASSERT_EQ(Mensagens(), std::vector<std::string>{"Produto Financeiro não encontrado para esse Banco, Conta "
                                                        "Corrente e Data Validade. Por favor Verifique!"});
        EXPECT_EQ(Texto(b, "ID_PRODUTO_FINANCEIRO"), "nulo");
        EXPECT_EQ(d.ActiveControl(), d.NumEditProdutoFinanceiro);
        // Found, with a routine: the fees and the rate columns, the bordereau's TAXA included.
        b.FieldByName("DATA").SetAsDateTime(EncodeDate(2025, 3, 18));
        b.FieldByName("ID_PRODUTO_FINANCEIRO").SetAsInteger(1);
        b.FieldByName("TAXA").SetAsFloat(0);
        Aberturas aberturas(d, *Lista().Q_Titulo_Receber);
        d.NumEditProdutoFinanceiroExit(d.NumEditProdutoFinanceiro);
        EXPECT_EQ(Texto(b, "TAC"), "10");
        EXPECT_EQ(Texto(b, "OUTRAS_TAXAS_PRODUTO"), "5");
        EXPECT_EQ(Texto(b, "TARIFA_TITULO"), "2,5");
        EXPECT_EQ(Texto(b, "TAXA"), "5");
        EXPECT_EQ(Texto(b, "PERCENTUAL_CDI"), "120");
        EXPECT_EQ(d.LabelProdutoFinanceiro->Caption(), "Desconto 237 CDI");
        // The product read, then the totals computed with it.
        EXPECT_EQ(aberturas.Vistas, (std::vector<std::string>{"Q_ProdutoFinanceiro", "Q_Total"}));
    });
}

TEST_F(RegistroTest, PreCondicoesDoProduto) {
    struct Caso {
        std::function<void(db::TDataSet&)> prepara;
        const char* mensagem;
        const char* foco;
    };
    const Caso casos[] = {
        {[](db::TDataSet&) {}, "O Banco não foi informado. Por favor Verifique!", "edtBanco"},
        {[](db::TDataSet& b) { b.FieldByName("CODIGO_BANCO").SetAsInteger(237); },
         "A Conta Corrente não foi informada. Por favor Verifique!", "edtContaCorrente"},
        {[](db::TDataSet& b) {
             b.FieldByName("CODIGO_BANCO").SetAsInteger(237);
             b.FieldByName("SEQUENCIAL_CONTA_CORRENTE").SetAsInteger(9101);
         },
         "A Data de Emissão não foi informada. Por favor Verifique!", "DBDateEdit1"},
    };
    for (const Caso& c : casos) {
        messages.Clear();
        Novo([&](TF_Bordero_Detalhe& d, db::TDataSet& b) {
            d.RadioButton2->SetChecked(true);
            c.prepara(b);
            EXPECT_FALSE(d.PodePesquisarProduto());
            EXPECT_EQ(Mensagens(), std::vector<std::string>{c.mensagem});
            ASSERT_NE(d.ActiveControl(), nullptr);
            EXPECT_EQ(d.ActiveControl()->Name(), c.foco);
        });
    }
}

TEST_F(RegistroTest, PesquisaDeProdutoOfereceSoOsAtivos) {
    std::vector<int64_t> oferecidos;
    std::string sql;
    Novo([&](TF_Bordero_Detalhe& d, db::TDataSet& b) {
        d.RadioButton2->SetChecked(true);
        ContaDoBanco(b);
        runner.Then([&](ui::TForm&) {
            TF_PesquisaGlobal5& p = *F_PesquisaGlobal5;
            sql = p.Query().SQL().Text();
            for (int r = 1; r <= p.Query().RecordCount(); ++r) {
                p.Query().SetRecNo(r);
                oferecidos.push_back(p.Query().Fields(0).AsInteger());
            }
            for (int r = 1; r <= p.Query().RecordCount(); ++r) {
                p.Query().SetRecNo(r);
                if (p.Query().Fields(0).AsInteger() == 7) break;
            }
            Clica(p.B_OK);
        });
        d.BtnBuscaProdutoFinanceiroClick(d.BtnBuscaProdutoFinanceiro);
        EXPECT_EQ(Texto(b, "ID_PRODUTO_FINANCEIRO"), "7");
        EXPECT_EQ(d.LabelProdutoFinanceiro->Caption(), "Desconto 237 março");
    });
    std::sort(oferecidos.begin(), oferecidos.end());
    // 5 is inactive, 6 of another operation, 3 and 4 of other accounts.
    EXPECT_EQ(oferecidos, (std::vector<int64_t>{1, 2, 7}));
    EXPECT_EQ(sql.find("9101"), std::string::npos) << sql;  // the account bound, not written
}

// Bad input: codes that name nothing leave their labels empty and the codes as typed; the save
// refuses what is missing. Without the update right nothing is written.
TEST_F(RegistroTest, CodigosDesconhecidosESemDireitoDeAlterar) {
    Novo([&](TF_Bordero_Detalhe& d, db::TDataSet& b) {
        d.RadioButton2->SetChecked(true);
        b.FieldByName("CODIGO_BANCO").SetAsInteger(999);
        d.edtBancoExit(d.edtBanco);
        EXPECT_EQ(d.Label8->Caption(), "");
        EXPECT_EQ(Texto(b, "CODIGO_BANCO"), "999");
        b.FieldByName("CODIGO_EMPRESA").SetAsInteger(9);
        d.edtEmpresaExit(d.edtEmpresa);
        EXPECT_EQ(d.Label42->Caption(), "");
        EXPECT_EQ(Texto(b, "CODIGO_EMPRESA"), "9");
        Clica(d.B_Grava);
        EXPECT_EQ(d.MainTable->State(), db::dsInsert);
    });
    EXPECT_EQ(Conferido("select count(*) from korva_fin.bordero"), "6");
    ASSERT_FALSE(Mensagens().empty());
    Usuario("CONSULTA");
    messages.Clear();
    Altera(100, [&](TF_Bordero_Detalhe& d, db::TDataSet& b) {
        b.FieldByName("NUMERO_BORDERO_BANCO").SetAsString("SEM DIREITO");
        // The button is locked for this user; the save itself refuses too.
        EXPECT_THROW(d.Grava(), EAbort);
    });
    EXPECT_EQ(Mensagens(), std::vector<std::string>{"Usuário sem permissão para alterar registros nesta tela."});
    EXPECT_EQ(Conferido("select numero_bordero_banco from korva_fin.bordero where sequencial_bordero = 100"),
              "B-2025-001");
}

// The bordereau's TAXA follows the two rules that set it, and nothing else: leaving the product
// takes the product's TAXA when the product has a calculation routine, and the controls' rule
// clears it in bank mode while the bordereau has no titles (TAXA is the factoring fee; the bank
// mode's net amount does not use it). A TAXA typed in factoring mode is left as typed.
TEST_F(RegistroTest, TaxaSegueOProdutoEAsRegrasDosControles) {
    Altera(103, [&](TF_Bordero_Detalhe& d, db::TDataSet& b) {
        // Showing: the controls' rule runs (no titles, bank: cleared), then the product's exit
        // (product 2, with a routine: its TAXA 4).
        EXPECT_EQ(Texto(b, "TAXA"), "4");
        // The save before an add stores it as it stands (the add itself is refused).
        AdicionaTitulos(d, 0, d.edtTitulo, "NF1010-1");
        EXPECT_EQ(Mensagens(), std::vector<std::string>{"Título inexistente ou título já foi baixado !"});
        EXPECT_EQ(Conferido("select taxa from korva_fin.bordero where sequencial_bordero = 103"), "4");
        // Without titles the controls' rule clears it; leaving the product sets it again.
        d.AtualizaControles();
        EXPECT_EQ(Texto(b, "TAXA"), "nulo");
        d.NumEditProdutoFinanceiroExit(d.NumEditProdutoFinanceiro);
        EXPECT_EQ(Texto(b, "TAXA"), "4");
        // With a title the controls' rule leaves it.
        Sql("update korva_fin.titulo_receber set sequencial_bordero = 103 where sequencial_titulo_receber = 1010");
        db::TQuery& titulos = *F_Bordero->Q_Titulo_Receber;
        titulos.Close();
        titulos.Open();
        ASSERT_EQ(titulos.RecordCount(), 1);
        d.AtualizaControles();
        EXPECT_EQ(Texto(b, "TAXA"), "4");
        Sql("update korva_fin.titulo_receber set sequencial_bordero = null where sequencial_titulo_receber = 1010");
        titulos.Close();
        titulos.Open();
        d.Cancela();
    });
    messages.Clear();
    Novo([&](TF_Bordero_Detalhe& d, db::TDataSet& b) {
        d.RadioButton3->SetChecked(true);
        b.FieldByName("DATA").SetAsDateTime(EncodeDate(2025, 3, 18));
        b.FieldByName("CODIGO_FACTORING").SetAsInteger(1);
        b.FieldByName("CODIGO_CARTEIRA").SetAsInteger(2);
        b.FieldByName("TAXA").SetAsFloat(7.5);
        d.AtualizaControles();
        d.NumEditProdutoFinanceiroExit(d.NumEditProdutoFinanceiro);
        EXPECT_EQ(Texto(b, "TAXA"), "7,5");
        const std::string chave = std::to_string(b.FieldByName("SEQUENCIAL_BORDERO").AsInteger());
        Clica(d.B_Grava);
        EXPECT_TRUE(Mensagens().empty()) << Mensagens().front();
        EXPECT_EQ(Conferido("select taxa from korva_fin.bordero where sequencial_bordero = " + chave), "7,5");
    });
}

// ---- pictures ------------------------------------------------------------------------------------

TEST_F(RegistroTest, FotosDoRegistroNosDoisModos) {
    for (const auto& [chave, nome] : {std::pair{100, "registro_banco"}, std::pair{101, "registro_factoring"}}) {
        Altera(chave, [&, nome = nome](TF_Bordero_Detalhe& d, db::TDataSet&) {
            d.Window()->show();
            QApplication::processEvents();
            const QImage foto = d.Window()->grab().toImage();
            testfoto::Guarda(foto, nome);
            EXPECT_TRUE(testfoto::MostraAlgo(foto));
            d.Window()->hide();
        });
    }
}

}  // namespace
