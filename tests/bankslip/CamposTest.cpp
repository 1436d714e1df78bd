// The field routines and check digits, one table per routine; each row says why its expected
// value is right.

#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "bankslip/qvCobranca.h"
#include "bankslip/qvCobrancaCampos.h"
#include "core/DateTime.h"

namespace korva::bankslip {
namespace {

struct TPreencher {
    const char* Caso;
    std::string Valor;
    int Largura;
    bool Direita;
    char Fill;
    std::string Esperado;
};

const TPreencher kPreencher[] = {
    // Upper-cased, trimmed, accents replaced, then padded.
    {"acao_esquerda", "  ação  ", 6, false, '0', "00ACAO"},
    {"acao_direita", "  ação  ", 6, true, ' ', "ACAO  "},
    // Longer than the field: the left end goes when padding on the left, the right end otherwise.
    {"corta_esquerda", "123456", 4, false, '0', "3456"},
    {"corta_direita", "123456", 4, true, '0', "1234"},
    // A fill outside 0-9, A-Z, a-z becomes a blank; a lower-case fill letter comes out upper-case.
    {"fill_hifen", "1", 3, false, '-', "  1"},
    {"fill_x", "1", 3, false, 'x', "XX1"},
    {"largura_zero", "abc", 0, false, '0', ""},
    {"largura_negativa", "abc", -2, true, '0', ""},
    // '?' is outside the 94 allowed characters: a blank, not trimmed again.
    {"interrogacao", "AÇÃO?", 5, false, '0', "ACAO "},
    {"todas_acentuadas", "àáâãä çèéêë ìíîï ñòóôõö ùúûü", 28, true, ' ', "AAAAA CEEEE IIII NOOOOO UUUU"},
    // Å Æ Ð × Ø Ý Þ ß º ª ÿ and characters above U+00FF have no plain letter: blanks.
    {"sem_letra_simples", "ÅÆÐ×ØÝÞßºªÿ€ı", 13, true, '0', "             "},
    // Control characters are trimmed at the ends and become blanks inside.
    {"controles", "\tA\x01" "B\n", 3, true, '0', "A B"},
    // A non-breaking space is no blank for the trim: it becomes a blank in place.
    {"nbsp", "\xC2\xA0" "AB", 3, false, '0', " AB"},
    // Width counts characters, not bytes.
    {"largura_em_caracteres", "ÉÉ", 3, false, '0', "0EE"},
    {"pontuacao_permitida", "`~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>", 31, true, ' ', "`~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>"},
    {"vazio", "", 3, false, '0', "000"},
    // A byte that starts no UTF-8 character counts as one unknown character: a blank.
    {"utf8_invalido", "A\xFF" "B", 3, false, '0', "A B"},
};

TEST(PreencherCampo, Tabela) {
    for (const TPreencher& c : kPreencher)
        EXPECT_EQ(PreencherCampo(c.Valor, c.Largura, c.Direita, c.Fill), c.Esperado) << c.Caso;
}

TEST(EscreverCampo, OMesmoCampoNoLugarDado) {
    for (const TPreencher& c : kPreencher) {
        std::string lugar(40, '#');
        char* fim = EscreverCampo(lugar.data() + 2, c.Valor, c.Largura, c.Direita, c.Fill);
        ASSERT_EQ(fim - lugar.data(), static_cast<std::ptrdiff_t>(2 + c.Esperado.size())) << c.Caso;
        EXPECT_EQ(lugar.substr(2, c.Esperado.size()), c.Esperado) << c.Caso;
        // Nothing is written around the field.
        EXPECT_EQ(lugar.substr(0, 2), "##") << c.Caso;
        EXPECT_EQ(lugar.substr(2 + c.Esperado.size()), std::string(38 - c.Esperado.size(), '#')) << c.Caso;
    }
    // Digits of every length up to past sixteen, on both sides and cut: as PreencherCampo fills them.
    const std::string digitos = "12345678901234567890";
    for (size_t n = 0; n <= digitos.size(); ++n)
        for (int largura : {1, 3, 8, 10, 17, 25})
            for (bool direita : {false, true}) {
                const std::string valor = " " + digitos.substr(0, n) + " ";
                std::string lugar(static_cast<size_t>(largura), '#');
                EscreverCampo(lugar.data(), valor, largura, direita, '0');
                EXPECT_EQ(lugar, PreencherCampo(valor, largura, direita, '0')) << n << " " << largura << direita;
            }
}

struct TMascara {
    const char* Caso;
    const char* Mascara;
    const char* Valor;
    const char* Esperado;
};

const TMascara kMascaras[] = {
    {"cpf", "!000\\.000\\.000\\-00;0; ", "12345678901", "123.456.789-01"},
    {"cnpj", "!00\\.000\\.000\\/0000\\-00;0; ", "12345678000195", "12.345.678/0001-95"},
    {"cep", "00000-000;0; ", "12345678", "12345-678"},
    {"cnpj_do_relatorio", "!##\\.###\\.###\\/####\\-##;0; ", "12345678000195", "12.345.678/0001-95"},
    // Filling from the right: the literals are counted from the value's end, the missing
    // leading positions become blanks while the literals stay.
    {"cpf_do_relatorio_curto", "!###\\.###\\.###\\.###\\-##;0; ", "12345678901", "   .123.456.789-01"},
    {"direita_curto", "!00\\-00;0; ", "1", "  - 1"},
    // From the left, missing trailing positions become blanks.
    {"cep_curto", "00000-000;0; ", "123", "123  -   "},
    // Characters beyond the mask's positions are kept.
    {"valor_longo", "00-0;0; ", "12345", "12-345"},
    {"valor_vazio", "00000-000;0; ", "", "     -   "},
};

TEST(AplicarMascara, Tabela) {
    for (const TMascara& c : kMascaras) EXPECT_EQ(AplicarMascara(c.Mascara, c.Valor), c.Esperado) << c.Caso;
}

TEST(SemZerosAEsquerda, Tabela) {
    EXPECT_EQ(SemZerosAEsquerda("000120"), "120");
    EXPECT_EQ(SemZerosAEsquerda("0000"), "");
    EXPECT_EQ(SemZerosAEsquerda(""), "");
    EXPECT_EQ(SemZerosAEsquerda("00-5"), "-5");
    EXPECT_EQ(SemZerosAEsquerda(" 0 12"), "12");    // blanks before the first significant digit go
    EXPECT_EQ(SemZerosAEsquerda("ab3c0"), "3c0");   // letters too; after it everything stays
}

struct TFator {
    int Ano, Mes, Dia;
    const char* Esperado;
};

const TFator kFatores[] = {
    {1997, 10, 8, "0001"},   // the first day after the base date
    {2000, 7, 3, "1000"},    // 1000 days
    {2025, 2, 21, "9999"},   // the last day of the first cycle
    {2025, 2, 22, "1000"},   // 10000 days: the factor starts again at 1000
    {2025, 2, 23, "1001"},
    {2049, 10, 13, "9999"},   // 2025-02-22 + 8999 days: the end of the second cycle
    {2049, 10, 14, "1000"},  // + 9000 days
    {2026, 4, 30, "1432"},
};

TEST(CalcularFatorVencimento, Tabela) {
    for (const TFator& f : kFatores)
        EXPECT_EQ(CalcularFatorVencimento(EncodeDate(f.Ano, f.Mes, f.Dia)), f.Esperado)
            << f.Ano << "-" << f.Mes << "-" << f.Dia;
    // The time of day does not count: the difference is truncated.
    EXPECT_EQ(CalcularFatorVencimento(EncodeDate(1997, 10, 8) + 0.75), "0001");
}

TEST(FatorVencimento, ONumeroDoFator) {
    for (const TFator& f : kFatores)
        EXPECT_EQ(FatorVencimento(EncodeDate(f.Ano, f.Mes, f.Dia)), std::stoi(f.Esperado))
            << f.Ano << "-" << f.Mes << "-" << f.Dia;
    EXPECT_THROW(FatorVencimento(TDateTime()), Exception);
    EXPECT_THROW(FatorVencimento(EncodeDate(1997, 10, 7)), Exception);
}

TEST(CalcularFatorVencimento, SemDataOuAntesDaBaseEhErro) {
    EXPECT_THROW(CalcularFatorVencimento(TDateTime()), Exception);
    try {
        CalcularFatorVencimento(EncodeDate(1997, 10, 7));
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Data de vencimento 07/10/1997 anterior a 08/10/1997: o fator de vencimento não pode ser calculado");
    }
    try {
        CalcularFatorVencimento(TDateTime());
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Título sem data de vencimento: o fator de vencimento não pode ser calculado");
    }
    EXPECT_THROW(CalcularFatorVencimento(EncodeDate(1990, 1, 1)), Exception);
}

struct TDigito {
    const char* Caso;
    std::string (*Rotina)(std::string_view);
    const char* Entrada;
    const char* Esperado;
};

std::string M11(std::string_view s) { return Modulo11(s, 9, false); }
std::string M11Resto(std::string_view s) { return Modulo11(s, 9, true); }
std::string M11Alt(std::string_view s) { return Modulo11Alternativo(s, 9, false); }
std::string M11AltResto(std::string_view s) { return Modulo11Alternativo(s, 9, true); }
std::string M11Peso7Resto(std::string_view s) { return Modulo11(s, 7, true); }

const TDigito kDigitos[] = {
    {"m10_12345", &Modulo10, "12345", "5"},  // 5*2=10 (1+0), 4, 3*2=6, 2, 1*2=2: 15 -> 10 - 5
    {"m10_0", &Modulo10, "0", "0"},
    {"m10_341", &Modulo10, "341", "8"},      // 2 + 4 + 6 = 12 -> 10 - 2
    {"m10_vazio", &Modulo10, "", "0"},
    {"m10_itau", &Modulo10, "00571234511012345678", "8"},  // the bank's published example
    {"m11_237", &M11, "237", "2"},
    {"m11_001", &M11, "001", "9"},
    {"m11_341", &M11, "341", "7"},
    {"m11_104", &M11, "104", "0"},
    {"m11_12345", &M11, "12345", "5"},
    {"m11_12345_resto", &M11Resto, "12345", "6"},  // 5*2+4*3+3*4+2*5+1*6 = 50, 50 mod 11 = 6
    {"m11_resto0", &M11, "0014", "0"},              // 4*2 + 1*3 = 11: remainder 0, 11 - 0 = 11 -> 0
    {"m11_resto1", &M11, "0006", "0"},              // 12 mod 11 = 1: 11 - 1 = 10 -> 0
    {"m11_peso7_resto", &M11Peso7Resto, "0012345678901", "3"},
    {"m11_base9", &Modulo11Base9, "12345", "5"},
    {"m11alt_12345678", &M11Alt, "12345678", "9"},
    {"m11alt_resto0", &M11Alt, "0014", "1"},       // remainder 0 gives 1
    {"m11alt_resto1", &M11Alt, "0006", "0"},       // remainder 1 gives 0
    {"m11alt_resto", &M11AltResto, "12345", "6"},
    {"m10pond", &Modulo10Ponderado, "012301123456781234567", "7"},
    {"m10pond_zero", &Modulo10Ponderado, "123456789012345678901", "0"},
    {"asbace_1", &PrimeiroDigitoAsbace, "12345678", "2"},
    {"asbace", &DigitosAsbace, "12345678", "25"},
    // 00000016: d1 = 6, but the remainder of 000000166 (weights 2..7) is 1, so d1 becomes 7
    // and 000000167 leaves 3: d2 = 8.
    {"asbace_sobe", &DigitosAsbace, "00000016", "78"},
    // d1 = 9 raised wraps to 0.
    {"asbace_9_para_0", &DigitosAsbace, "00000265", "06"},
};

TEST(DigitosVerificadores, Tabela) {
    for (const TDigito& d : kDigitos) EXPECT_EQ(d.Rotina(d.Entrada), d.Esperado) << d.Caso;
}

// The sums of Modulo10 and of Modulo11 with weights up to 9 take eight digits at a time from the
// right; texts of every length from 0 to past the longest summed that way (224 digits) give what
// the weights give one digit at a time.
TEST(DigitosVerificadores, PorBlocosComoDigitoADigito) {
    std::string texto;
    unsigned semente = 12345;
    for (size_t n = 0; n <= 240; ++n) {
        unsigned soma10 = 0, soma11 = 0;
        for (size_t k = 0; k < n; ++k) {  // k-th digit from the right
            const unsigned d = static_cast<unsigned>(texto[n - 1 - k] - '0');
            soma10 += k % 2 == 0 ? (2 * d > 9 ? 2 * d - 9 : 2 * d) : d;
            soma11 += d * static_cast<unsigned>(2 + k % 8);
        }
        EXPECT_EQ(Modulo10(texto), std::to_string(soma10 % 10 == 0 ? 0 : 10 - soma10 % 10)) << texto;
        EXPECT_EQ(Modulo11(texto, 9, true), std::to_string(soma11 % 11)) << texto;
        semente = semente * 1103515245 + 12345;
        texto.insert(texto.begin(), static_cast<char>('0' + (semente >> 16) % 10));
    }
}

// A non-digit anywhere in a text of several blocks is met, whatever its block and its place in
// it; of two, the message names the one nearer the end, as a check from the right meets it.
TEST(DigitosVerificadores, NaoDigitoEmQualquerLugar) {
    const std::string digitos = "1234567890123456789012345678901234567890123";  // 43, as a code without its digit
    for (size_t i = 0; i < digitos.size(); ++i)
        for (const char* nao : {"/", ":", "A", " ", "\xC3\xA9"}) {
            std::string texto = digitos;
            texto.replace(i, 1, nao);
            const std::string fim = "' contém '" + std::string(nao) + "', que não é um dígito";
            try {
                Modulo10(texto);
                ADD_FAILURE() << i << nao;
            } catch (const EConvertError& e) {
                EXPECT_EQ(e.Message(), "Modulo10: o texto '" + texto + fim) << i;
            }
            try {
                Modulo11(texto, 9, false);
                ADD_FAILURE() << i << nao;
            } catch (const EConvertError& e) {
                EXPECT_EQ(e.Message(), "Modulo11: o texto '" + texto + fim) << i;
            }
        }
    std::string dois = digitos;
    dois[3] = 'A';
    dois[30] = 'B';
    EXPECT_THROW(Modulo11(dois, 9, false), EConvertError);
    try {
        Modulo10(dois);
        ADD_FAILURE();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "Modulo10: o texto '" + dois + "' contém 'B', que não é um dígito");
    }
}

TEST(DigitosVerificadores, SegundoDigitoAsbaceDevolveOPrimeiroCorrigido) {
    std::string d1 = "6";
    EXPECT_EQ(SegundoDigitoAsbace("00000016", d1), "8");
    EXPECT_EQ(d1, "7");
}

TEST(DigitosVerificadores, Sicoob) {
    EXPECT_EQ(CalcularDigitoSicoob("0001", "0000123456", "0000001"), "8");
    // The three parts are padded on the left: the same digit for the short forms.
    EXPECT_EQ(CalcularDigitoSicoob("1", "123456", "1"), "8");
}

TEST(DigitosVerificadores, NaoDigitoNomeiaARotinaEOTexto) {
    struct {
        std::string (*Rotina)(std::string_view);
        const char* Nome;
    } const rotinas[] = {{&Modulo10, "Modulo10"}, {&M11, "Modulo11"}, {&M11Alt, "Modulo11Alternativo"},
                         {&PrimeiroDigitoAsbace, "PrimeiroDigitoAsbace"}};
    for (const auto& r : rotinas) {
        try {
            r.Rotina("12A4");
            ADD_FAILURE() << r.Nome;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), std::string(r.Nome) + ": o texto '12A4' contém 'A', que não é um dígito");
        }
    }
    try {
        Modulo10("1 2");
        ADD_FAILURE();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "Modulo10: o texto '1 2' contém ' ', que não é um dígito");
    }
    try {
        Modulo11("9é", 9, false);
        ADD_FAILURE();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "Modulo11: o texto '9é' contém 'é', que não é um dígito");
    }
    EXPECT_THROW(CalcularDigitoSicoob("00A1", "1", "1"), EConvertError);
}

TEST(DigitosVerificadores, Modulo10PonderadoExige21Digitos) {
    try {
        Modulo10Ponderado("12345678901234567890");
        ADD_FAILURE();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "Modulo10Ponderado: o texto '12345678901234567890' tem 20 dígitos; são exigidos 21");
    }
    EXPECT_THROW(Modulo10Ponderado("0123456789012345678901"), EConvertError);
    EXPECT_THROW(Modulo10Ponderado(""), EConvertError);
}

TEST(VerificarNossoNumeroBoleto, SoDigitos) {
    EXPECT_NO_THROW(VerificarNossoNumeroBoleto("00012"));
    EXPECT_NO_THROW(VerificarNossoNumeroBoleto(" 12 "));
    // Longer than any machine integer: still a valid nosso número, never converted.
    EXPECT_NO_THROW(VerificarNossoNumeroBoleto("123456789012345678901234567890"));
    for (const char* vazio : {"", "0", "0000", "   "}) {
        try {
            VerificarNossoNumeroBoleto(vazio);
            ADD_FAILURE() << vazio;
        } catch (const EConvertError&) {
            ADD_FAILURE() << "conversion error for " << vazio;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), std::string("Nosso Número em branco ou Inválido (") + vazio + ")!");
        }
    }
    EXPECT_THROW(VerificarNossoNumeroBoleto("12A"), EConvertError);
    EXPECT_THROW(VerificarNossoNumeroBoleto("-5"), EConvertError);
}

}  // namespace
}  // namespace korva::bankslip
