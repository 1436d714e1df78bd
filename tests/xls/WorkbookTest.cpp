// The workbook's formula evaluator over named cells, one table of formulas, and the worksheet's
// cells, names and file.
#include "xls/Workbook.h"

#include "LeitorXlsx.h"
#include "Localidade.h"
#include "xls/XlsxWorkbookWriter.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

using namespace korva::xls;

namespace {

struct Caso {
    const char* nome;
    std::string formula;
    const char* esperado;  // the value as text ("#DIV/0!" for an error value)
};
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

// Variables: VALOR 1000, DIAS 30 (the name in other case in the formulas), TAXA 1.5, VAZIO empty.
class AvaliadorTest : public ::testing::TestWithParam<Caso> {
protected:
    TWorkbook wb;
    void SetUp() override {
        int linha = 1;
        for (const char* n : {"VALOR", "DIAS", "TAXA", "VAZIO", "DATA_BORDERO"}) wb.AddName(n, "Sheet1!$B$" + std::to_string(++linha));
        wb.SetNameNumber("VALOR", 1000);
        wb.SetNameNumber("dias", 30);
        wb.SetNameNumber("TAXA", 1.5);
        wb.SetNameNumber("DATA_BORDERO", 45736);  // 18/03/2025 as its day number
    }
};

TEST_P(AvaliadorTest, Avalia) {
    const Caso& c = GetParam();
    EXPECT_EQ(ValueText(wb.Evaluate(c.formula)), c.esperado) << c.formula;
}

INSTANTIATE_TEST_SUITE_P(
    Formulas, AvaliadorTest,
    ::testing::Values(
        // Precedence: * before +, ^ before *, parentheses, left-associative power.
        Caso{"ProdutoAntesDaSoma", "1+2*3", "7"}, Caso{"Parenteses", "(1+2)*3", "9"},
        Caso{"PotenciaAntesDoProduto", "2*3^2", "18"}, Caso{"PotenciaAEsquerda", "2^3^2", "64"},
        // Unary minus binds tighter than power; a minus after power applies to the exponent.
        Caso{"MenosUnarioComPotencia", "-2^2", "4"}, Caso{"MenosNoExpoente", "2^-1", "0.5"},
        Caso{"SubtracaoDePotencia", "0-2^2", "-4"},
        Caso{"Porcento", "50%*VALOR", "500"}, Caso{"PorcentoAntesDaPotencia", "10%^2", "0.01"},
        Caso{"Comparacao", "VALOR>999", "TRUE"}, Caso{"ComparacaoIgual", "DIAS=30", "TRUE"},
        Caso{"ComparacaoDiferente", "DIAS<>30", "FALSE"}, Caso{"ComparacaoDepoisDaSoma", "1+1=2", "TRUE"},
        Caso{"TextosSemCaixa", "\"abc\"=\"ABC\"", "TRUE"},
        Caso{"Concatena", "\"Dias: \"&DIAS&\" x \"&TAXA", "Dias: 30 x 1.5"},
        Caso{"ConcatenaDepoisDaSoma", "1+2&3", "33"},
        // Each function.
        Caso{"SeVerdadeiro", "IF(DIAS>10, 1, 2)", "1"}, Caso{"SeFalsoSemSenao", "IF(DIAS>100, 1)", "FALSE"},
        Caso{"E", "AND(1, DIAS>1)", "TRUE"}, Caso{"Ou", "OR(0, DIAS<1)", "FALSE"}, Caso{"Nao", "NOT(0)", "TRUE"},
        Caso{"Arredonda", "ROUND(2.675, 2)", "2.68"}, Caso{"ArredondaMetadeNegativa", "ROUND(-2.5, 0)", "-3"},
        Caso{"ArredondaMetade", "ROUND(0.125, 2)", "0.13"}, Caso{"ArredondaDezenas", "ROUND(1234.5, -1)", "1230"},
        Caso{"ArredondaParaCima", "ROUNDUP(-1.01, 1)", "-1.1"}, Caso{"ArredondaParaBaixo", "ROUNDDOWN(1.99, 1)", "1.9"},
        Caso{"TruncaNegativo", "TRUNC(-1.99)", "-1"}, Caso{"InteiroNegativo", "INT(-1.5)", "-2"},
        Caso{"Absoluto", "ABS(-3)", "3"}, Caso{"Minimo", "MIN(3, 1, 2)", "1"}, Caso{"Maximo", "MAX(3, 1, 2)", "3"},
        Caso{"Soma", "SUM(1; 2; 3)", "6"}, Caso{"Potencia", "POWER(2, 10)", "1024"}, Caso{"Raiz", "SQRT(16)", "4"},
        Caso{"Exponencial", "ROUND(EXP(1), 6)", "2.718282"}, Caso{"LogaritmoNatural", "LN(1)", "0"},
        Caso{"LogaritmoDecimal", "LOG(1000)", "3"}, Caso{"LogaritmoNaBase", "LOG(8, 2)", "3"},
        Caso{"RestoComSinalDoDivisor", "MOD(-3, 2)", "1"}, Caso{"Resto", "MOD(7, -3)", "-2"},
        // Names in any case, an empty variable as 0, a date as its day number.
        Caso{"NomesEmQualquerCaixa", "valor*Taxa", "1500"}, Caso{"VariavelVazia", "VAZIO+1", "1"},
        Caso{"VariavelVaziaComoTexto", "\"[\"&VAZIO&\"]\"", "[]"}, Caso{"Data", "DATA_BORDERO+1", "45737"},
        // A formula of the kind the routines hold.
        Caso{"JurosSimples", "=ROUND(VALOR*(TAXA/100/30)*DIAS, 2)", "15"},
        // Errors while calculating give error values that pass on.
        Caso{"DivisaoPorZero", "VALOR/0", "#DIV/0!"}, Caso{"ErroPassaAdiante", "1+VALOR/VAZIO", "#DIV/0!"},
        Caso{"RaizNegativa", "SQRT(-1)", "#NUM!"}, Caso{"TextoNaConta", "\"a\"*2", "#VALUE!"},
        Caso{"RestoPorZero", "MOD(1, 0)", "#DIV/0!"}),
    [](const auto& tpi) { return std::string(tpi.param.nome); });

struct Invalida {
    const char* nome;
    std::string formula;
    const char* mensagem;  // the start of the error's text
};
void PrintTo(const Invalida& c, std::ostream* os) { *os << c.nome; }

class FormulaInvalidaTest : public ::testing::TestWithParam<Invalida> {};

TEST_P(FormulaInvalidaTest, Recusa) {
    TWorkbook wb;
    wb.AddName("VALOR", "Sheet1!$B$2");
    wb.AddName("RESULTADO_FORMULA", "Sheet1!$B$1");
    const Invalida& c = GetParam();
    try {
        wb.SetNameFormula("RESULTADO_FORMULA", c.formula);
        FAIL() << "aceita: " << c.formula;
    } catch (const EFormula& e) {
        EXPECT_EQ(std::string(e.what()).rfind(c.mensagem, 0), 0u) << e.what();
    }
    EXPECT_EQ(wb.Sheet(0).Cell('B', 1), nullptr);  // nothing set
}

std::string Aninhada(int niveis) { return std::string(static_cast<size_t>(niveis), '(') + "1" + std::string(static_cast<size_t>(niveis), ')'); }

INSTANTIATE_TEST_SUITE_P(
    Formulas, FormulaInvalidaTest,
    ::testing::Values(Invalida{"SintaxeSemOperando", "1+", "Fórmula inválida: fim inesperado na posição 3"},
                      Invalida{"ParentesesSemFim", "(1+2", "Fórmula inválida: falta ')'"},
                      Invalida{"SinalSobrando", "1 2", "Fórmula inválida: sinal inesperado '2'"},
                      Invalida{"TextoSemFim", "\"abc", "Fórmula inválida: texto sem"},
                      Invalida{"NomeDesconhecido", "VALOR*TAXA_X", "Nome desconhecido: TAXA_X"},
                      Invalida{"FuncaoDesconhecida", "NOW()+1", "Função desconhecida: NOW"},
                      Invalida{"FuncaoComEfeito", "INDIRECT(\"A1\")", "Função desconhecida: INDIRECT"},
                      Invalida{"LongaDemais", "1" + std::string(8192, '+') , "Fórmula longa demais (8193 caracteres; máximo 8192)"},
                      Invalida{"FundaDemais", Aninhada(70), "Fórmula aninhada demais (máximo 64 níveis)"}),
    [](const auto& tpi) { return std::string(tpi.param.nome); });

TEST(WorkbookTest, NomesCelulasERotulosAzuis) {
    TWorkbook wb;
    TWorksheet& s = wb.Sheet(0);
    s.SetText('A', 1, "RESULTADO_FORMULA:", kBlue);
    wb.AddName("RESULTADO_FORMULA", s.Name() + "!$B$1");
    s.SetText('A', 2, "VALOR:", kBlue);
    wb.AddName("VALOR", s.Name() + "!$B$2");
    wb.SetNameNumber("VALOR", 250);
    wb.SetNameFormula("RESULTADO_FORMULA", "valor * 2");
    EXPECT_EQ(wb.NameAsNumber("RESULTADO_FORMULA"), 0);  // not yet calculated
    wb.Recalculate();
    EXPECT_EQ(wb.NameAsNumber("resultado_formula"), 500);
    EXPECT_EQ(wb.NameDefinition("VALOR"), "Sheet1!$B$2");
    ASSERT_NE(s.Cell('A', 2), nullptr);
    EXPECT_EQ(*s.Cell('A', 2)->Text, "VALOR:");
    EXPECT_EQ(s.Cell('A', 2)->Font, kBlue);
    EXPECT_EQ(*s.Cell('B', 2)->Number, 250);
    // A result that is an error value reads as 0 and says which.
    wb.SetNameNumber("VALOR", 0);
    wb.SetNameFormula("RESULTADO_FORMULA", "1/VALOR");
    wb.Recalculate();
    EXPECT_EQ(wb.NameAsNumber("RESULTADO_FORMULA"), 0);
    EXPECT_EQ(wb.NameError("RESULTADO_FORMULA"), "#DIV/0!");
    // A formula that names its own cell is a circular reference.
    wb.SetNameFormula("RESULTADO_FORMULA", "RESULTADO_FORMULA+1");
    wb.Recalculate();
    EXPECT_EQ(wb.NameError("RESULTADO_FORMULA"), "#REF!");
    s.Clear();
    EXPECT_TRUE(s.Cells().empty());
    EXPECT_EQ(wb.NameAsNumber("VALOR"), 0);  // the names stay, their cells are empty
    EXPECT_THROW(wb.AddName("X", "Outra!$B$1"), EFormula);
    EXPECT_THROW(wb.AddName("X", "Sheet1!B1"), EFormula);
}

TEST(WorkbookTest, GravaNoNossoFormatoDeTexto) {
    TWorkbook wb;
    wb.Sheet(0).SetText('A', 1, "RESULTADO_FORMULA:", kBlue);
    wb.AddName("RESULTADO_FORMULA", "Sheet1!$B$1");
    wb.AddName("VALOR", "Sheet1!$B$2");
    wb.SetNameNumber("VALOR", 12.5);
    wb.SetNameFormula("RESULTADO_FORMULA", "VALOR*2");
    wb.Recalculate();
    const auto arquivo = std::filesystem::temp_directory_path() / ("korva-xls-" + std::to_string(::getpid()) + ".xls");
    TTextWorkbookWriter listagem;
    wb.SaveToFile(arquivo.string(), &listagem);
    std::ifstream in(arquivo);
    std::stringstream texto;
    texto << in.rdbuf();
    EXPECT_EQ(texto.str(),
              "Sheet1!A1\t\"RESULTADO_FORMULA:\"\nSheet1!B1\t=VALOR*2 -> 25\nSheet1!B2\t12.5\n"
              "RESULTADO_FORMULA\t=Sheet1!$B$1\nVALOR\t=Sheet1!$B$2\n");
    std::filesystem::remove(arquivo);
    EXPECT_THROW(wb.SaveToFile("/nao/existe/planilha.xls", &listagem), korva::Exception);
}

// ---- nesting: one level per parenthesis or function call, 64 at most ------------------------------------

std::string Repete(const std::string& s, int vezes) {
    std::string r;
    for (int i = 0; i < vezes; ++i) r += s;
    return r;
}
std::string SesAninhados(int niveis) { return Repete("IF(1,", niveis) + "1" + Repete(",0)", niveis); }
std::string AbsAninhados(int niveis) { return Repete("ABS(", niveis) + "-1" + Repete(")", niveis); }

// Seven tiers of rate by the days, rounded to cents: eight levels (ROUND and seven IFs).
const char* const kFaixas =
    "=ROUND(VALOR*IF(DIAS<=5;0.01;IF(DIAS<=10;0.02;IF(DIAS<=15;0.03;IF(DIAS<=20;0.04;IF(DIAS<=25;0.05;"
    "IF(DIAS<=30;0.061;IF(DIAS<=45;0.07;0.08)))))));2)";

INSTANTIATE_TEST_SUITE_P(
    Aninhamento, AvaliadorTest,
    ::testing::Values(Caso{"OitoParenteses", Aninhada(8), "1"}, Caso{"OitoSes", SesAninhados(8), "1"},
                      Caso{"OitoAbs", AbsAninhados(8), "1"}, Caso{"SessentaEQuatroParenteses", Aninhada(64), "1"},
                      Caso{"SessentaEQuatroSes", SesAninhados(64), "1"},
                      Caso{"SessentaEQuatroAbs", AbsAninhados(64), "1"},
                      // Parentheses and calls count alike: 32 of each.
                      Caso{"MeioParentesesMeioChamadas", Repete("ABS((", 32) + "-1" + Repete("))", 32), "1"},
                      // Operators and signs add no level.
                      Caso{"SinaisEOperadoresNaoContam", Repete("-", 200) + "2^2*3+1&\"\"", "13"},
                      Caso{"FaixasDeTaxa", kFaixas, "61"}),
    [](const auto& tpi) { return std::string(tpi.param.nome); });

INSTANTIATE_TEST_SUITE_P(
    Aninhamento, FormulaInvalidaTest,
    ::testing::Values(Invalida{"SessentaECincoParenteses", Aninhada(65), "Fórmula aninhada demais (máximo 64 níveis)"},
                      Invalida{"SessentaECincoSes", SesAninhados(65), "Fórmula aninhada demais (máximo 64 níveis)"},
                      Invalida{"SessentaECincoAbs", AbsAninhados(65), "Fórmula aninhada demais (máximo 64 níveis)"},
                      Invalida{"SessentaECincoMisturados", "ROUND(" + Aninhada(64) + ";2)",
                               "Fórmula aninhada demais (máximo 64 níveis)"}),
    [](const auto& tpi) { return std::string(tpi.param.nome); });

// ---- rounding with any count of digits ------------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(
    CasasDecimais, AvaliadorTest,
    ::testing::Values(
        // Digits past the number's precision leave it as it is.
        Caso{"MuitasCasas", "ROUND(1.5;400)", "1.5"}, Caso{"MuitasCasasNegativo", "ROUND(-1.5;400)", "-1.5"},
        Caso{"ParaCimaComBilhoesDeCasas", "=ROUNDUP(1;5161030032)", "1"},
        Caso{"ParaBaixoComDezBilhoesDeCasas", "=ROUNDDOWN(2.5;1e10)", "2.5"},
        Caso{"CasasAlemDaPrecisao", "ROUND(123.456;15)", "123.456"}, Caso{"ZeroComMuitasCasas", "ROUND(0;400)", "0"},
        Caso{"PequenoComMuitasCasas", "ROUND(1.25E-300;301)", "1.3e-300"},
        // A large negative count leaves nothing of the number.
        Caso{"MuitasCasasNegativas", "ROUND(1.5;-400)", "0"},
        Caso{"TruncaComDezBilhoesNegativas", "=TRUNC(2.5;-1e10)", "0"},
        Caso{"ParaBaixoComMuitasNegativas", "ROUNDDOWN(-7;-400)", "0"},
        // Rounding up away from zero past the largest number does not fit.
        Caso{"ParaCimaComMuitasNegativas", "ROUNDUP(1.5;-400)", "#NUM!"},
        Caso{"ZeroParaCimaComMuitasNegativas", "ROUNDUP(0;-400)", "0"},
        Caso{"PequenoParaCimaNasCentenasDeMilhar", "ROUNDUP(1E-300;-5)", "100000"},
        Caso{"NegativoParaCimaNosMilhares", "ROUNDUP(-0.5;-3)", "-1000"},
        Caso{"PequenoParaCimaNoMaior", "ROUNDUP(1E-300;-308)", "1e+308"},
        // Within the range nothing changes.
        Caso{"ParaCimaNasCentenasDeMilhar", "ROUNDUP(1;-5)", "100000"}, Caso{"GrandeNasCentenas", "ROUND(1E300;-299)", "1e+300"},
        Caso{"CasasFracionariasTruncadas", "ROUND(2.675;2.9)", "2.68"}),
    [](const auto& tpi) { return std::string(tpi.param.nome); });

// ROUNDUP, ROUNDDOWN and TRUNC with a count of digits round the number as ROUND does, taken at
// its 15 digits, whatever its size: the same as TRUNC of it alone at 0 digits, a rounding up
// never below the number, a truncation never above it. (The spreadsheet program of the reference
// table takes a number that is not whole at 12 significant digits first when the count is below
// 12, and gives the values in the comments; they are not followed.)
TEST(ArredondamentoComCasasTest, ParaCimaEParaBaixoNoNumeroInteiro) {
    const struct {
        const char* formula;
        double esperado;
    } casos[] = {
        {"TRUNC(999999999999999.5;0)", 999999999999999},       // 1000000000000000
        {"ROUNDUP(123456789012345.67;0)", 123456789012346},    // 123456789012000
        {"ROUNDDOWN(123456789012345.67;1)", 123456789012345.6},  // 123456789012000
        {"TRUNC(13.57999999999;2)", 13.57},                    // 13.58
        {"ROUNDUP(13.580000000004;2)", 13.59},                 // 13.58
        {"ROUNDUP(1E-300;0)", 1},                              // #NUM!
    };
    TWorkbook wb;
    for (const auto& c : casos) {
        const TValor v = wb.Evaluate(c.formula);
        ASSERT_TRUE(std::holds_alternative<double>(v)) << c.formula << ": " << ValueText(v);
        EXPECT_EQ(std::get<double>(v), c.esperado) << c.formula;
    }
}

// ---- argument counts, refused when the formula is read ---------------------------------------------------

INSTANTIATE_TEST_SUITE_P(
    Argumentos, FormulaInvalidaTest,
    ::testing::Values(
        Invalida{"NotComDois", "NOT(1,2)", "Fórmula inválida: a função NOT recebe 1 argumento (recebeu 2) na posição 1"},
        Invalida{"RoundComTres", "ROUND(1,2,3)", "Fórmula inválida: a função ROUND recebe 2 argumentos (recebeu 3) na posição 1"},
        Invalida{"RoundComUm", "ROUND(1)", "Fórmula inválida: a função ROUND recebe 2 argumentos (recebeu 1) na posição 1"},
        Invalida{"IfComUm", "IF(1)", "Fórmula inválida: a função IF recebe 2 ou 3 argumentos (recebeu 1) na posição 1"},
        Invalida{"IfComQuatro", "IF(1,2,3,4)", "Fórmula inválida: a função IF recebe 2 ou 3 argumentos (recebeu 4) na posição 1"},
        Invalida{"AbsSemArgumento", "ABS()", "Fórmula inválida: a função ABS recebe 1 argumento (recebeu 0) na posição 1"},
        Invalida{"MaxSemArgumento", "MAX()", "Fórmula inválida: a função MAX recebe de 1 a 255 argumentos (recebeu 0) na posição 1"},
        Invalida{"AndSemArgumento", "AND()", "Fórmula inválida: a função AND recebe de 1 a 255 argumentos (recebeu 0) na posição 1"},
        Invalida{"SumSemArgumento", "SUM()", "Fórmula inválida: a função SUM recebe de 1 a 255 arg"},
        Invalida{"TruncComTres", "TRUNC(1;2;3)", "Fórmula inválida: a função TRUNC recebe 1 ou 2 argumentos (recebeu 3)"},
        Invalida{"LogComTres", "LOG(1;2;3)", "Fórmula inválida: a função LOG recebe 1 ou 2 argumentos (recebeu 3)"},
        Invalida{"ModComUm", "MOD(1)", "Fórmula inválida: a função MOD recebe 2 argumentos (recebeu 1)"},
        Invalida{"PowerComTres", "POWER(1;2;3)", "Fórmula inválida: a função POWER recebe 2 argumentos (recebeu 3)"},
        Invalida{"SqrtComDois", "SQRT(1;2)", "Fórmula inválida: a função SQRT recebe 1 argumento (recebeu 2)"},
        // The position is the function's own, also inside another formula; the name as known.
        Invalida{"DentroDeOutra", "VALOR + round(VALOR)", "Fórmula inválida: a função ROUND recebe 2 argumentos (recebeu 1) na posição 9"},
        Invalida{"NumeroGrandeDemais", "VALOR+1e400*0", "Fórmula inválida: número grande demais na posição 7"},
        Invalida{"SomaComMaisDe255", "SUM(" + Repete("1,", 255) + "1)",
                 "Fórmula inválida: a função SUM recebe de 1 a 255 argumentos (recebeu 256)"}),
    [](const auto& tpi) { return std::string(tpi.param.nome); });

// ---- texts as numbers, empty cells ----------------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(
    TextosComoNumeros, AvaliadorTest,
    ::testing::Values(
        // Only a decimal number in a text is read as a number.
        Caso{"NanNaoENumero", "\"nan\"*1", "#VALUE!"}, Caso{"InfNaoENumero", "\"inf\"+0", "#VALUE!"},
        Caso{"InfinityNaoENumero", "-\"infinity\"", "#VALUE!"}, Caso{"ForaDaFaixaNaoENumero", "\"1e400\"+0", "#VALUE!"},
        Caso{"HexadecimalNaoENumero", "\"0x1A\"+0", "#VALUE!"}, Caso{"HexadecimalComP", "\"0x1p3\"+0", "#VALUE!"},
        Caso{"NanComoCasas", "ROUND(1;\"nan\")", "#VALUE!"}, Caso{"InfNoSe", "IF(\"inf\";1;2)", "#VALUE!"},
        Caso{"TextoDecimal", "\"12.5\"*2", "25"}, Caso{"TextoComExpoente", "\"1e5\"+0", "100000"},
        Caso{"TextoComSinal", "\"-3\"+1", "-2"}, Caso{"TextoSoPonto", "\".\"+1", "#VALUE!"},
        Caso{"TextoVazio", "\"\"+1", "#VALUE!"},
        // An empty cell equals "" as a text and 0 as a number.
        Caso{"VazioIgualTextoVazio", "VAZIO=\"\"", "TRUE"}, Caso{"VazioDiferenteTextoVazio", "VAZIO<>\"\"", "FALSE"},
        Caso{"TextoVazioIgualVazio", "\"\"=VAZIO", "TRUE"}, Caso{"VazioIgualZero", "VAZIO=0", "TRUE"},
        Caso{"VazioMenorQueTexto", "VAZIO<\"a\"", "TRUE"}, Caso{"VazioIgualVazio", "VAZIO=VAZIO", "TRUE"},
        Caso{"VariavelNaoEVazia", "VALOR=\"\"", "FALSE"},
        // MIN and MAX skip an empty named cell; an expression over it is a number.
        Caso{"MinimoSemOVazio", "MIN(VAZIO;5)", "5"}, Caso{"MaximoSemOVazio", "MAX(VAZIO;-5)", "-5"},
        Caso{"MaximoComVariavel", "MAX(TAXA;VAZIO)", "1.5"}, Caso{"MinimoSoDoVazio", "MIN(VAZIO)", "0"},
        Caso{"MinimoDeContaComVazio", "MIN(VAZIO+0;5)", "0"}),
    [](const auto& tpi) { return std::string(tpi.param.nome); });

// The formulas' numbers are written with "." whatever the process's locale says (a program with
// the Brazilian locale reads and writes numbers with ",").
TEST(WorkbookTest, NumerosComPontoEmQualquerLocalidade) {
    const std::string antiga = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "pt_BR.UTF-8"), nullptr) << "locale pt_BR.UTF-8 (scripts/install-deps.sh)";
    TWorkbook wb;
    wb.AddName("VALOR", "Sheet1!$B$1");
    wb.SetNameNumber("VALOR", 1.5);
    const std::string produto = ValueText(wb.Evaluate("2.675*2"));
    const std::string arredondado = ValueText(wb.Evaluate("ROUND(2.675;2)&\"|\"&VALOR&\"|\"&(\"1.25\"+0)"));
    wb.AddName("RESULTADO_FORMULA", "Sheet1!$B$2");
    wb.SetNameFormula("RESULTADO_FORMULA", "VALOR*0.5");
    wb.Recalculate();
    const auto arquivo = std::filesystem::temp_directory_path() / ("korva-xlsx-local-" + std::to_string(::getpid()) + ".xls");
    wb.SaveToFile(arquivo.string());
    std::setlocale(LC_NUMERIC, antiga.c_str());
    const korva::testes::TPlanilhaXlsx p = korva::testes::LeXlsx(arquivo.string());
    std::filesystem::remove(arquivo);
    EXPECT_EQ(p.Celulas.at("B1").Valor, "1.5");
    EXPECT_EQ(p.Celulas.at("B2").Valor, "0.75");
    EXPECT_EQ(produto, "5.35");
    EXPECT_EQ(arredondado, "2.68|1.5|1.25");
}

// The interest workbook as the bordereau screen lays it out (the routine's result, then one named
// cell per variable), written under the C locale and under a Brazilian desktop's: every part of
// the file byte for byte the same but the moment of writing in its properties.
TEST(WorkbookTest, TheSameFileUnderTheCLocaleAndABrazilianDesktops) {
    const auto escreve = [] {
        TWorkbook wb;
        TWorksheet& s = wb.Sheet(0);
        int linha = 0;
        for (const char* nome : {"RESULTADO_FORMULA", "VALOR", "PERCENTUAL_CDI", "SPREAD", "ANTECIPACAO_DIAS_UTEIS"}) {
            s.SetText('A', ++linha, std::string(nome) + ":", kBlue);
            wb.AddName(nome, "Sheet1!$B$" + std::to_string(linha));
        }
        wb.SetNameNumber("VALOR", 1500.75);
        wb.SetNameNumber("PERCENTUAL_CDI", 0.0123);
        wb.SetNameNumber("SPREAD", 1.5e-4);
        wb.SetNameNumber("ANTECIPACAO_DIAS_UTEIS", 12);
        wb.SetNameFormula("RESULTADO_FORMULA", "ROUND(VALOR*(PERCENTUAL_CDI+SPREAD)*ANTECIPACAO_DIAS_UTEIS/30;2)+0.5");
        wb.Recalculate();
        const auto arquivo =
            std::filesystem::temp_directory_path() / ("korva-xlsx-juros-" + std::to_string(::getpid()) + ".xls");
        wb.SaveToFile(arquivo.string());
        std::map<std::string, std::string> partes = korva::testes::LeZip(arquivo.string());
        std::filesystem::remove(arquivo);
        for (auto& [nome, conteudo] : partes)
            conteudo = std::regex_replace(conteudo, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)"), "-");
        return partes;
    };
    const auto [c, brasil] = korva::testlocale::NoCENoBrasil(escreve);
    ASSERT_TRUE(c.count("xl/worksheets/sheet1.xml"));
    EXPECT_NE(c.at("xl/worksheets/sheet1.xml").find("<v>7.97"), std::string::npos) << c.at("xl/worksheets/sheet1.xml");
    EXPECT_NE(c.at("xl/worksheets/sheet1.xml").find("<v>1500.75</v>"), std::string::npos);
    EXPECT_EQ(brasil, c);
}

// ---- the workbook as a spreadsheet file ---------------------------------------------------------------

TEST(WorkbookTest, GravaUmaPlanilhaComFormulasValoresNomesECores) {
    TWorkbook wb;
    TWorksheet& s = wb.Sheet(0);
    int linha = 0;
    for (const char* nome : {"RESULTADO_FORMULA", "VALOR", "TAXA", "VAZIO", "TEXTO", "ERRO", "CONDICAO"}) {
        s.SetText('A', ++linha, std::string(nome) + ":", kBlue);
        wb.AddName(nome, "Sheet1!$B$" + std::to_string(linha));
    }
    wb.SetNameNumber("VALOR", 1250);
    wb.SetNameNumber("TAXA", 1.5);
    wb.SetNameFormula("RESULTADO_FORMULA", "=ROUND(VALOR * TAXA / 100; 2)");
    wb.SetNameFormula("TEXTO", "\"a;\"\"b\"&VALOR");
    wb.SetNameFormula("ERRO", "VALOR/VAZIO");
    wb.SetNameFormula("CONDICAO", "VAZIO=\"\"");
    s.SetText('C', 1, "sem cor");
    wb.Recalculate();
    const auto arquivo = std::filesystem::temp_directory_path() / ("korva-xlsx-" + std::to_string(::getpid()) + ".xls");
    wb.SaveToFile(arquivo.string());
    const korva::testes::TPlanilhaXlsx p = korva::testes::LeXlsx(arquivo.string());
    std::filesystem::remove(arquivo);

    EXPECT_EQ(p.Abas, std::vector<std::string>{"Sheet1"});
    const auto celula = [&](const char* ref) {
        const auto it = p.Celulas.find(ref);
        return it == p.Celulas.end() ? korva::testes::TCelulaXlsx{"<nenhuma>", "", "", ""} : it->second;
    };
    // The labels in blue, a text without colour in the default font.
    EXPECT_EQ(celula("A1").Valor, "RESULTADO_FORMULA:");
    EXPECT_EQ(celula("A1").CorDaFonte, "FF0000FF");
    EXPECT_EQ(celula("A7").Valor, "CONDICAO:");
    EXPECT_EQ(celula("A7").CorDaFonte, "FF0000FF");
    EXPECT_EQ(celula("C1").Valor, "sem cor");
    EXPECT_EQ(celula("C1").CorDaFonte, "");
    // Each formula in the file's notation with the value computed here.
    EXPECT_EQ(celula("B1").Formula, "ROUND(VALOR * TAXA / 100, 2)");
    EXPECT_EQ(korva::testlocale::Numero(celula("B1").Valor), 18.75);
    EXPECT_EQ(celula("B2").Formula, "");
    EXPECT_EQ(korva::testlocale::Numero(celula("B2").Valor), 1250);
    EXPECT_EQ(korva::testlocale::Numero(celula("B3").Valor), 1.5);
    EXPECT_EQ(p.Celulas.count("B4"), 0u) << "an empty variable stays empty";
    EXPECT_EQ(celula("B5").Formula, "\"a;\"\"b\"&VALOR") << "a \";\" inside a text stays";
    EXPECT_EQ(celula("B5").Valor, "a;\"b1250");
    EXPECT_EQ(celula("B5").Tipo, "str");
    EXPECT_EQ(celula("B6").Formula, "VALOR/VAZIO");
    EXPECT_EQ(celula("B6").Valor, "#DIV/0!");
    EXPECT_EQ(celula("B7").Valor, "TRUE");
    // Every name on its cell.
    const std::map<std::string, std::string> nomes{{"CONDICAO", "Sheet1!$B$7"}, {"ERRO", "Sheet1!$B$6"},
                                                   {"RESULTADO_FORMULA", "Sheet1!$B$1"}, {"TAXA", "Sheet1!$B$3"},
                                                   {"TEXTO", "Sheet1!$B$5"}, {"VALOR", "Sheet1!$B$2"},
                                                   {"VAZIO", "Sheet1!$B$4"}};
    EXPECT_EQ(p.Nomes, nomes);
    EXPECT_THROW(wb.SaveToFile("/nao/existe/planilha.xls"), korva::Exception);
}

TEST(WorkbookTest, FormulaNaNotacaoDoArquivo) {
    EXPECT_EQ(FormulaDoArquivo("=IF(A;1;2)"), "IF(A,1,2)");
    EXPECT_EQ(FormulaDoArquivo("  =SUM(1, 2)"), "SUM(1, 2)");
    EXPECT_EQ(FormulaDoArquivo("\"x;y\"&\";\"\";\""), "\"x;y\"&\";\"\";\"");
}

}  // namespace
