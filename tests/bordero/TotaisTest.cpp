// The bordereau's totals and interest (`Atualiza_Total`) on the demo rows: gross and fees, each
// open title's interest by the chosen product's formula, the cached interest, the warnings, the
// net in both modes, exact cents.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "BorderoTeste.h"
#include "GravacaoSegura.h"
#include "LeitorXlsx.h"
#include "ReferenciaPlanilha.h"
#include "Localidade.h"
#include "core/DateTime.h"
#include "ui/DBComponents.h"
#include "ui/DBCtrls.h"

using namespace korva;
using namespace korva::bordero;

namespace {

class TotaisTest : public BorderoTeste {
protected:
    using TScript = std::function<void(TF_Bordero_Detalhe&, db::TDataSet&, db::TDataSet&)>;
    void Altera(int chave, TScript s) {
        TF_Bordero& f = F_Bordero ? *F_Bordero : AbreLista();
        VaiPara(chave);
        runner.Then([s, &f](ui::TForm& form) {
            auto& d = dynamic_cast<TF_Bordero_Detalhe&>(form);
            s(d, *d.MainTable, *f.Q_Titulo_Receber);
        });
        f.B_Altera->Click();
    }
};

double Num(db::TDataSet& d, const char* campo) { return d.FieldByName(campo).AsFloat(); }

// The product's formula of the demo routine 1, written out: the title's own values.
double JurosEsperados(db::TDataSet& t, double cdi) {
    const double j = Num(t, "VALOR") * ((cdi / 100) * (120.0 / 100) + 1.5 / 100) * Num(t, "ANTECIPACAO_DIAS_UTEIS") / 30;
    return std::round(j * 100) / 100;
}

TEST_F(TotaisTest, BrutoTarifasEJurosDeCadaTituloAberto) {
    Altera(100, [&](TF_Bordero_Detalhe& d, db::TDataSet& b, db::TDataSet& t) {
        EXPECT_EQ(Num(b, "VALOR_BRUTO"), 3300);
        EXPECT_EQ(Num(b, "VALOR_TARIFA"), 22.5);  // 3 titles × 2,50 + TAC 10 + the product's 5
        EXPECT_EQ(d.DBText1->Caption(), "3.300,00");
        double soma = 0;
        int abertos = 0;
        for (t.First(); !t.Eof(); t.Next()) {
            if (!t.FieldByName("DATA_BAIXA").IsNull()) {
                EXPECT_EQ(Num(t, "VALOR_JUROS"), 0) << "settled titles are skipped";
                continue;
            }
            ++abertos;
            const double esperado = JurosEsperados(t, 0.0415);
            EXPECT_GT(esperado, 0);
            EXPECT_DOUBLE_EQ(Num(t, "VALOR_JUROS"), esperado) << t.FieldByName("NUMERO_TITULO").AsString();
            EXPECT_DOUBLE_EQ(Num(t, "JUROS"), esperado);
            soma += esperado;
        }
        EXPECT_EQ(abertos, 2);
        EXPECT_NEAR(Num(b, "VALOR_JUROS"), soma, 1e-9);
        EXPECT_NEAR(Num(b, "VALOR_LIQUIDO"), 3300 - soma - 22.5, 1e-9);
        EXPECT_FALSE(t.UpdatesPending());  // the interest is never stored
        // The cached interest stays until the date or the product changes.
        t.First();
        const double primeiro = JurosEsperados(t, 0.0415);
        t.Edit();
        t.FieldByName("VALOR_JUROS").SetAsFloat(99);
        t.Post();
        t.CommitUpdates();
        d.Atualiza_Total();
        EXPECT_NEAR(Num(b, "VALOR_JUROS"), 99 + soma - primeiro, 1e-9);
        b.FieldByName("DATA").SetAsDateTime(EncodeDate(2025, 3, 12));  // CDI 0,0416 on that day
        d.Atualiza_Total();
        t.First();
        EXPECT_NE(Num(t, "VALOR_JUROS"), 99);
    });
}

TEST_F(TotaisTest, TarifaDigitadaFicaEOLiquidoSemTitulos) {
    TF_Bordero& f = AbreLista();
    runner.Then([](ui::TForm& form) {
        auto& d = dynamic_cast<TF_Bordero_Detalhe&>(form);
        db::TDataSet& b = *d.MainTable;
        d.RadioButton2->SetChecked(true);
        b.FieldByName("VALOR_TARIFA").SetAsFloat(7);
        b.FieldByName("VALOR_JUROS").SetAsFloat(3);
        b.FieldByName("RECOMPRA").SetAsFloat(1.1);
        b.FieldByName("OUTRAS_TAXAS").SetAsFloat(2.2);
        d.Q_ProdutoFinanceiro->Close();  // no product: no title is visited, the typed interest stays
        d.Atualiza_Total();
        EXPECT_EQ(Num(b, "VALOR_BRUTO"), 0);
        EXPECT_EQ(d.DBText1->Caption(), "0,00");  // the titles tab's total of no titles
        EXPECT_EQ(Num(b, "VALOR_TARIFA"), 7);  // a computed 0 keeps the typed fee
        EXPECT_EQ(Num(b, "VALOR_JUROS"), 3);
        EXPECT_EQ(b.FieldByName("VALOR_LIQUIDO").AsFloat(), -13.3);  // exact cents
    });
    f.B_Novo->Click();
}

TEST_F(TotaisTest, LiquidoNoModoFactoring) {
    Altera(101, [&](TF_Bordero_Detalhe& d, db::TDataSet& b, db::TDataSet&) {
        EXPECT_EQ(Num(b, "VALOR_BRUTO"), 700);
        EXPECT_EQ(Num(b, "VALOR_LIQUIDO"), 650);  // 700 − 20 − 30
        Sql("update korva_fin.titulo_receber set sequencial_bordero = null where sequencial_bordero = 101");
        d.Atualiza_Total();
        EXPECT_EQ(Num(b, "VALOR_LIQUIDO"), 0);  // no gross, no net
        Sql("update korva_fin.titulo_receber set sequencial_bordero = 101 where sequencial_titulo_receber = 1005");
    });
}

TEST_F(TotaisTest, CentavosExatosOndeODoubleDesvia) {
    Sql("update korva_fin.titulo_receber set valor = 0.1 where sequencial_titulo_receber = 1001");
    Sql("update korva_fin.titulo_receber set valor = 0.2 where sequencial_titulo_receber = 1002");
    Sql("update korva_fin.titulo_receber set valor = 0.7 where sequencial_titulo_receber = 1003");
    bool gravou = false;
    Altera(100, [&](TF_Bordero_Detalhe& d, db::TDataSet& b, db::TDataSet&) {
        EXPECT_EQ(Num(b, "VALOR_BRUTO"), 1.0);  // 0,1 + 0,2 + 0,7, which sums to 0,9999... in double
        b.FieldByName("VALOR_JUROS").SetAsFloat(0.1);
        d.Q_ProdutoFinanceiro->Close();
        b.FieldByName("VALOR_TARIFA").SetAsFloat(0.2);
        b.FieldByName("TAC").Clear();
        b.FieldByName("TARIFA_TITULO").Clear();
        b.FieldByName("OUTRAS_TAXAS_PRODUTO").Clear();
        d.Atualiza_Total();
        EXPECT_EQ(Num(b, "VALOR_LIQUIDO"), 0.7);
        d.Grava();
        gravou = true;
    });
    ASSERT_TRUE(gravou);
    EXPECT_EQ(Conferido("select valor_bruto || '|' || valor_liquido from korva_fin.bordero where sequencial_bordero = 100"),
              "1|0.7");
}

TEST_F(TotaisTest, IndiceQueFaltaAvisaUmaVezPorCiclo) {
    Altera(100, [&](TF_Bordero_Detalhe& d, db::TDataSet& b, db::TDataSet& t) {
        messages.Clear();
        b.FieldByName("DATA").SetAsDateTime(EncodeDate(2025, 3, 11));  // no CDI on that day
        d.DBDateEdit1Exit(d.DBDateEdit1);
        EXPECT_EQ(Mensagens(), std::vector<std::string>{"É Necessário informar a movimentação do indice na data (11/03/2025)"});
        for (t.First(); !t.Eof(); t.Next()) EXPECT_EQ(Num(t, "VALOR_JUROS"), 0);
        d.Atualiza_Total();
        EXPECT_EQ(Mensagens().size(), 1u);  // once until a date is left again
        d.DBDateEdit1Exit(d.DBDateEdit1);
        EXPECT_EQ(Mensagens().size(), 2u);
    });
}

TEST_F(TotaisTest, RotinaInvalidaParaDepoisDoBrutoEDasTarifas) {
    Sql("update korva_fin.produto_financeiro set sequencial_conta_corrente = 9101 where id_produto_financeiro = 3");
    Altera(100, [&](TF_Bordero_Detalhe& d, db::TDataSet& b, db::TDataSet&) {
        messages.Clear();
        b.FieldByName("ID_PRODUTO_FINANCEIRO").SetAsInteger(3);
        b.FieldByName("VALOR_BRUTO").SetAsFloat(1);
        EXPECT_THROW(d.NumEditProdutoFinanceiroExit(d.NumEditProdutoFinanceiro), EAbort);
        EXPECT_EQ(Mensagens(), std::vector<std::string>{"Fórmula 2 - Fórmula com erro está com erros. Por favor, acessar "
                                                        "o cadastro de fórmulas e corrigir o problema"});
        EXPECT_EQ(Num(b, "VALOR_BRUTO"), 3300);  // set before the formula's turn
        EXPECT_EQ(Num(b, "VALOR_TARIFA"), 9);    // 3 × 3,00 + 0 + 0 + 0
    });
}

TEST_F(TotaisTest, FormulaVaziaDaJurosZeroEFormulaRecusadaAvisa) {
    Sql("update korva_fin.produto_financeiro set sequencial_conta_corrente = 9101, codigo_banco = 237 "
        "where id_produto_financeiro = 4");
    Sql("update korva_fin.rotina_calculo set formula = 'VALOR * (1 +', formula_valida = 'S' where id_rotina_calculo = 1");
    Altera(100, [&](TF_Bordero_Detalhe& d, db::TDataSet& b, db::TDataSet& t) {
        // The routine's formula that the engine refuses: the message once, then interest 0.
        EXPECT_EQ(Mensagens(), std::vector<std::string>{
                                   "Falha ao Calcular os Juros -> Fórmula inválida: fim inesperado na posição 13"});
        EXPECT_EQ(messages.Shown()[0].Type, ui::TMsgDlgType::mtError);
        b.FieldByName("VALOR_JUROS").SetAsFloat(4);
        b.FieldByName("ID_PRODUTO_FINANCEIRO").SetAsInteger(4);  // its routine has no formula
        d.NumEditProdutoFinanceiroExit(d.NumEditProdutoFinanceiro);
        for (t.First(); !t.Eof(); t.Next()) EXPECT_EQ(Num(t, "VALOR_JUROS"), 0);
        EXPECT_EQ(Num(b, "VALOR_JUROS"), 4);  // unchanged
    });
}

// The bordereau's interest is the sum of what the formula computed for its titles, rounded to
// cents once, when stored; each title's own interest shows in cents in its row. Each row of the
// table runs the totals of bordereau 100 with its three titles at 1.000,00 each, no fees.
struct SomaDeJuros {
    const char* nome;
    const char* formula;  // the same interest for each title
    double porTitulo;     // what each title's row shows
    double juros;         // the bordereau's VALOR_JUROS
    double liquido;       // and its VALOR_LIQUIDO: 3000 − juros
};

TEST_F(TotaisTest, JurosDoBorderoSomaOsValoresCalculados) {
    const SomaDeJuros casos[] = {
        // 3 × 0.125 = 0.375 → 0.38 (cents of each title first gave 3 × 0.13 = 0.39).
        {"TresDeUmOitavo", "0.125", 0.13, 0.38, 2999.62},
        // 3 × 0.005 = 0.015 → 0.02 (not 3 × 0.01).
        {"MeiosCentavos", "0.005", 0.01, 0.02, 2999.98},
        // 3 × 0.004 = 0.012 → 0.01, although each title shows 0.00.
        {"AbaixoDeMeioCentavo", "0.004", 0, 0.01, 2999.99},
        // 3 × 4/3 = 4 → 4.00 (not 3 × 1.33 = 3.99).
        {"Tercos", "4/3", 1.33, 4, 2996},
        // Whole cents add as they are.
        {"CentavosInteiros", "0.25", 0.25, 0.75, 2999.25},
    };
    Sql("update korva_fin.titulo_receber set valor = 1000, data_baixa = null where sequencial_bordero = 100");
    Sql("update korva_fin.produto_financeiro set tac = 0, tarifa = 0, taxa = 0, outras_tarifas = 0 "
        "where id_produto_financeiro = 1");
    Sql("update korva_fin.bordero set tarifa_titulo = 0, tac = 0, outras_taxas_produto = 0, valor_tarifa = 0 "
        "where sequencial_bordero = 100");
    for (const SomaDeJuros& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql(std::string("update korva_fin.rotina_calculo set formula = '") + c.formula + "' where id_rotina_calculo = 1");
        bool gravou = false;
        Altera(100, [&](TF_Bordero_Detalhe& d, db::TDataSet& b, db::TDataSet& t) {
            EXPECT_TRUE(Mensagens().empty()) << Mensagens().front();
            EXPECT_EQ(Num(b, "VALOR_TARIFA"), 0);
            int titulos = 0;
            for (t.First(); !t.Eof(); t.Next(), ++titulos) {
                EXPECT_EQ(Num(t, "VALOR_JUROS"), c.porTitulo);
                EXPECT_EQ(Num(t, "JUROS"), c.porTitulo);
            }
            EXPECT_EQ(titulos, 3);
            EXPECT_EQ(Num(b, "VALOR_JUROS"), c.juros);
            EXPECT_EQ(Num(b, "VALOR_LIQUIDO"), c.liquido);
            // Again, now from each title's interest kept since: the same sum.
            d.Atualiza_Total();
            EXPECT_EQ(Num(b, "VALOR_JUROS"), c.juros);
            EXPECT_EQ(Num(b, "VALOR_LIQUIDO"), c.liquido);
            d.Grava();
            gravou = true;
        });
        ASSERT_TRUE(gravou);
        std::ostringstream esperado;
        esperado << c.juros << "|" << c.liquido;
        EXPECT_EQ(Conferido("select valor_juros || '|' || valor_liquido from korva_fin.bordero where sequencial_bordero = 100"),
                  esperado.str());
        ui::FreeAndNil(F_Bordero);  // the next row on a list that reads the routine again
    }
}

// The reference table's screen cases through the record screen: each formula as the routine of
// bordereau 100 with one open title and no fees, no interest stored before; the case's VALOR is
// the title's value, a VALOR_LIQUIDO its value less its discount, a VALOR_PENDENTE_TITULO its
// value less what was settled of it. The title's interest, the bordereau's interest and its net,
// stored, are what the spreadsheet program computed (a tier bound met exactly, such as
// ROUND(1005/1000; 2) <= 1.01, takes its branch; a title of 10.30 paid 10.00 with a discount of
// 0.30 has nothing left to charge for: 0.00).
TEST_F(TotaisTest, CasosDaReferenciaComoAPlanilhaCalcula) {
    Sql("update korva_fin.titulo_receber set sequencial_bordero = null "
        "where sequencial_bordero = 100 and sequencial_titulo_receber <> 1001");
    Sql("update korva_fin.produto_financeiro set tac = 0, tarifa = 0, taxa = 0, outras_tarifas = 0 "
        "where id_produto_financeiro = 1");
    Sql("insert into korva_fin.variavel_calculo_custo (id_variavel_calculo_custo, operacao, nome, descricao, ordem) "
        "values (16, 'DD', 'VALOR_LIQUIDO', 'Valor líquido', 15)");
    const auto texto = [](double v) {
        char t[32];
        return std::string(t, std::to_chars(t, t + sizeof t, v).ptr);
    };
    int casos = 0;
    for (const testes::TCasoReferencia& c : testes::LeReferenciaPlanilha()) {
        if (!c.Tela) continue;
        ++casos;
        SCOPED_TRACE(c.Nome + ": " + c.Formula);
        ASSERT_FALSE(c.Variaveis.empty());
        ASSERT_EQ(c.Variaveis[0].first, "VALOR");
        Sql("update korva_fin.bordero set tarifa_titulo = 0, tac = 0, outras_taxas_produto = 0, valor_tarifa = 0, "
            "recompra = 0, outras_taxas = 0, valor_juros = 0 where sequencial_bordero = 100");
        Sql("delete from korva_fin.baixa_titulo_receber where sequencial_titulo_receber = 1001");
        Sql("update korva_fin.titulo_receber set valor = " + texto(c.Variaveis[0].second) +
            ", desconto = 0, juros = 0, data_baixa = null where sequencial_titulo_receber = 1001");
        for (size_t i = 1; i < c.Variaveis.size(); ++i) {
            const auto& [nome, valor] = c.Variaveis[i];
            if (nome == "VALOR_LIQUIDO")
                Sql("update korva_fin.titulo_receber set desconto = valor - " + texto(valor) +
                    " where sequencial_titulo_receber = 1001");
            else if (nome == "VALOR_PENDENTE_TITULO")
                Sql("insert into korva_fin.baixa_titulo_receber (sequencial_baixa, sequencial_titulo_receber, data_baixa, valor) "
                    "select 9001, 1001, '2025-03-01', valor - " + texto(valor) +
                    " from korva_fin.titulo_receber where sequencial_titulo_receber = 1001");
            else
                FAIL() << "no title value for the variable " << nome;
        }
        Sql("update korva_fin.rotina_calculo set formula = '" + c.Formula + "' where id_rotina_calculo = 1");
        bool gravou = false;
        Altera(100, [&](TF_Bordero_Detalhe& d, db::TDataSet& b, db::TDataSet& t) {
            EXPECT_TRUE(Mensagens().empty()) << Mensagens().front();
            ASSERT_EQ(t.RecordCount(), 1);
            EXPECT_EQ(Num(t, "VALOR_JUROS"), c.Juros);
            EXPECT_EQ(Num(b, "VALOR_JUROS"), c.Juros);
            EXPECT_EQ(Num(b, "VALOR_LIQUIDO"), c.Liquido);
            d.Grava();
            gravou = true;
        });
        ASSERT_TRUE(gravou);
        EXPECT_EQ(testlocale::Numero(Conferido("select valor_juros::text from korva_fin.bordero where sequencial_bordero = 100")),
                  c.Juros);
        EXPECT_EQ(testlocale::Numero(Conferido("select valor_liquido::text from korva_fin.bordero where sequencial_bordero = 100")),
                  c.Liquido);
        ui::FreeAndNil(F_Bordero);
    }
    EXPECT_GE(casos, 10);
}

// A tiered rate by the days in advance, seven IFs inside a ROUND (eight levels), on every open
// title of the bordereau.
TEST_F(TotaisTest, TaxaEmFaixasComSeteSesDentroDeUmRound) {
    Sql("update korva_fin.rotina_calculo set formula = "
        "'ROUND(VALOR*IF(ANTECIPACAO_DIAS_UTEIS<=5;0.01;IF(ANTECIPACAO_DIAS_UTEIS<=10;0.02;"
        "IF(ANTECIPACAO_DIAS_UTEIS<=15;0.03;IF(ANTECIPACAO_DIAS_UTEIS<=20;0.04;IF(ANTECIPACAO_DIAS_UTEIS<=25;0.05;"
        "IF(ANTECIPACAO_DIAS_UTEIS<=30;0.06;IF(ANTECIPACAO_DIAS_UTEIS<=45;0.07;0.08)))))));2)' "
        "where id_rotina_calculo = 1");
    Altera(100, [&](TF_Bordero_Detalhe&, db::TDataSet& b, db::TDataSet& t) {
        EXPECT_TRUE(Mensagens().empty()) << Mensagens().front();
        double soma = 0;
        int abertos = 0;
        for (t.First(); !t.Eof(); t.Next()) {
            if (!t.FieldByName("DATA_BAIXA").IsNull()) continue;
            ++abertos;
            const double dias = Num(t, "ANTECIPACAO_DIAS_UTEIS");
            const double faixas[][2] = {{5, 0.01}, {10, 0.02}, {15, 0.03}, {20, 0.04}, {25, 0.05}, {30, 0.06}, {45, 0.07}};
            double taxa = 0.08;
            for (const auto& f : faixas)
                if (dias <= f[0]) {
                    taxa = f[1];
                    break;
                }
            const double esperado = std::round(Num(t, "VALOR") * taxa * 100) / 100;
            EXPECT_GT(esperado, 0);
            EXPECT_DOUBLE_EQ(Num(t, "VALOR_JUROS"), esperado) << dias << " dias";
            soma += esperado;
        }
        EXPECT_EQ(abertos, 2);
        EXPECT_NEAR(Num(b, "VALOR_JUROS"), soma, 1e-9);
    });
}

// The interest workbook's file goes to the user's private folder; each case runs the totals of
// bordereau 100 once with what it plants first.
class PlanilhaTest : public TotaisTest {
protected:
    void SetUp() override {
        TotaisTest::SetUp();
        raiz_ = std::filesystem::path(::testing::TempDir()) / ("planilha-" + std::to_string(::getpid()));
        std::filesystem::remove_all(raiz_);
        std::filesystem::create_directories(raiz_);
        const char* antigo = std::getenv("XDG_RUNTIME_DIR");
        if (antigo) runtimeAntigo_ = antigo;
        ::setenv("XDG_RUNTIME_DIR", raiz_.c_str(), 1);
    }
    void TearDown() override {
        ::setenv("KORVA_PLANILHA_JUROS", "0", 1);
        if (runtimeAntigo_) ::setenv("XDG_RUNTIME_DIR", runtimeAntigo_->c_str(), 1);
        else ::unsetenv("XDG_RUNTIME_DIR");
        std::filesystem::remove_all(raiz_);
        TotaisTest::TearDown();
    }
    // Runs the totals with the file on (or off); returns the file named at show time.
    std::string Calcula(bool ligado) {
        if (ligado) ::unsetenv("KORVA_PLANILHA_JUROS");
        std::string arquivo;
        double juros = 0;
        Altera(100, [&](TF_Bordero_Detalhe& d, db::TDataSet& b, db::TDataSet&) {
            arquivo = d.ArquivoPlanilha;
            juros = Num(b, "VALOR_JUROS");
        });
        ::setenv("KORVA_PLANILHA_JUROS", "0", 1);
        EXPECT_GT(juros, 0) << "the interest is computed whatever happens to the file";
        EXPECT_TRUE(Mensagens().empty());
        return arquivo;
    }
    static std::string Conteudo(const std::filesystem::path& arquivo) {
        std::ifstream in(arquivo);
        std::stringstream texto;
        texto << in.rdbuf();
        return texto.str();
    }
    std::filesystem::path Pasta() const { return raiz_ / "korva-juros"; }
    std::filesystem::path raiz_;
    std::optional<std::string> runtimeAntigo_;
};

TEST_F(PlanilhaTest, GravadaNaPastaPrivadaComOsNomesEAsVariaveis) {
    const std::string arquivo = Calcula(true);
    EXPECT_EQ(std::filesystem::path(arquivo), Pasta() / "calculos_juros_dd.xls");
    // A spreadsheet file: the labels in blue, the names, the formula with its value.
    const testes::TPlanilhaXlsx p = testes::LeXlsx(arquivo);
    EXPECT_EQ(p.Abas, std::vector<std::string>{"Sheet1"});
    ASSERT_EQ(p.Celulas.count("A1"), 1u);
    EXPECT_EQ(p.Celulas.at("A1").Valor, "RESULTADO_FORMULA:");
    EXPECT_EQ(p.Celulas.at("A1").CorDaFonte, "FF0000FF");
    EXPECT_EQ(p.Nomes.at("RESULTADO_FORMULA"), "Sheet1!$B$1");
    EXPECT_EQ(p.Nomes.at("VALOR_CDI"), "Sheet1!$B$12");
    EXPECT_EQ(p.Celulas.at("A12").Valor, "VALOR_CDI:");
    EXPECT_EQ(p.Celulas.at("B1").Formula.rfind("VALOR * ((VALOR_CDI / 100)", 0), 0u) << p.Celulas.at("B1").Formula;
    EXPECT_GT(testlocale::Numero(p.Celulas.at("B1").Valor), 0);
    struct stat st {};
    ASSERT_EQ(::lstat(Pasta().c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::lstat(arquivo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Replaced by rename: no temporary file stays beside it.
    int nomes = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(Pasta())) ++nomes;
    EXPECT_EQ(nomes, 1);
    // An old file of that name is replaced whole.
    { std::ofstream(arquivo) << std::string(100000, 'x'); }
    Calcula(true);
    EXPECT_EQ(Conteudo(arquivo).find(std::string(100, 'x')), std::string::npos);
    EXPECT_NO_THROW(testes::LeXlsx(arquivo));
}

// Renames of the workbook's file into the private folder, as they happened. The renames away
// from the temporary names are watched too: the kernel merges identical events that follow each
// other, so two renames onto the same name alone would read as one.
class Renomeacoes {
public:
    explicit Renomeacoes(const std::filesystem::path& pasta) : fd_(::inotify_init1(IN_NONBLOCK)) {
        EXPECT_GE(fd_, 0);
        EXPECT_GE(::inotify_add_watch(fd_, pasta.c_str(), IN_MOVED_FROM | IN_MOVED_TO), 0);
    }
    ~Renomeacoes() { ::close(fd_); }
    /// How many renames onto the workbook's name since the last call.
    int Lidas() {
        int n = 0;
        alignas(inotify_event) char buf[4096];
        for (;;) {
            const ssize_t lidos = ::read(fd_, buf, sizeof buf);
            if (lidos <= 0) return n;
            for (char* p = buf; p < buf + lidos;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                if ((e->mask & IN_MOVED_TO) && e->len && std::string(e->name) == "calculos_juros_dd.xls") ++n;
                p += sizeof(inotify_event) + e->len;
            }
        }
    }

private:
    int fd_;
};

TEST_F(PlanilhaTest, GravadaUmaVezPorCalculoComOUltimoTitulo) {
    std::filesystem::create_directory(Pasta());
    std::filesystem::permissions(Pasta(), std::filesystem::perms::owner_all);
    Renomeacoes renomeacoes(Pasta());
    ::unsetenv("KORVA_PLANILHA_JUROS");
    Altera(100, [&](TF_Bordero_Detalhe& d, db::TDataSet&, db::TDataSet& t) {
        EXPECT_GE(renomeacoes.Lidas(), 1);  // showing computed the titles
        // Every open title computed anew in one call: one file, as the last of them left the workbook.
        t.Close();
        t.Open();
        d.Atualiza_Total();
        EXPECT_EQ(renomeacoes.Lidas(), 1);
        const testes::TPlanilhaXlsx p = testes::LeXlsx(d.ArquivoPlanilha);
        double ultimoValor = 0, ultimoJuros = 0;
        for (t.First(); !t.Eof(); t.Next())
            if (t.FieldByName("DATA_BAIXA").IsNull()) {
                ultimoValor = Num(t, "VALOR");
                ultimoJuros = Num(t, "VALOR_JUROS");
            }
        EXPECT_EQ(p.Nomes.at("VALOR"), "Sheet1!$B$2");
        EXPECT_EQ(testlocale::Numero(p.Celulas.at("B2").Valor), ultimoValor);
        EXPECT_NEAR(testlocale::Numero(p.Celulas.at("B1").Valor), ultimoJuros, 0.005);
        // Nothing computed (every interest kept): nothing written.
        d.Atualiza_Total();
        EXPECT_EQ(renomeacoes.Lidas(), 0);
        // A computation that stops on a failure writes what it had: here the first title's
        // interest is too large for money.
        t.First();
        t.Edit();
        t.FieldByName("VALOR").SetAsFloat(1e300);
        t.FieldByName("VALOR_JUROS").SetAsFloat(0);
        t.Post();
        EXPECT_THROW(d.Atualiza_Total(), EConvertError);
        t.Cancel();
        EXPECT_EQ(renomeacoes.Lidas(), 1);
        EXPECT_EQ(testlocale::Numero(testes::LeXlsx(d.ArquivoPlanilha).Celulas.at("B2").Valor), 1e300);
    });
    ::setenv("KORVA_PLANILHA_JUROS", "0", 1);
}

TEST_F(PlanilhaTest, UmLinkNoNomeDoArquivoFicaComoEsta) {
    std::filesystem::create_directory(Pasta(), raiz_);
    std::filesystem::permissions(Pasta(), std::filesystem::perms::owner_all);
    const std::filesystem::path alvo = raiz_ / "alvo.txt";
    { std::ofstream(alvo) << "intacto"; }
    const std::filesystem::path link = Pasta() / "calculos_juros_dd.xls";
    std::filesystem::create_symlink(alvo, link);
    EXPECT_EQ(std::filesystem::path(Calcula(true)), link);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::read_symlink(link), alvo);
    EXPECT_EQ(Conteudo(alvo), "intacto");
    int nomes = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(Pasta())) ++nomes;
    EXPECT_EQ(nomes, 1) << "no temporary file left behind";
}

TEST_F(PlanilhaTest, PassaPeloGravadorDeArquivos) {
    // A failure to write is only ignored: the trace is no part of the computation.
    testes::VerificaGravacaoSegura(Pasta() / "calculos_juros_dd.xls", [&] { Calcula(true); }, false);
}

TEST_F(PlanilhaTest, PastaQueEUmLinkERecusada) {
    const std::filesystem::path outra = raiz_ / "outra";
    std::filesystem::create_directory(outra);
    std::filesystem::create_directory_symlink(outra, Pasta());
    Calcula(true);
    EXPECT_TRUE(std::filesystem::is_empty(outra)) << "nothing written through the link";
    EXPECT_TRUE(std::filesystem::is_symlink(Pasta()));
}

TEST_F(PlanilhaTest, NenhumArquivoComAGravacaoDesligada) {
    const std::string arquivo = Calcula(false);
    EXPECT_FALSE(arquivo.empty());
    EXPECT_FALSE(std::filesystem::exists(Pasta()));
}

}  // namespace
