// The title's bar code, its typeable line and its interleaved 2 of 5 pattern; a picture drawn
// from the pattern is read back by an outside decoder (zbarimg).

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "ApoioTeste.h"
#include "DecodificadorBoleto.h"
#include "TituloTeste.h"
#include "bankslip/qvCobranca.h"
#include "bankslip/qvCobrancaBancos.h"

namespace korva::bankslip::teste {
namespace {

// The bank's published example of bank 341: agency 0057, account 12345, carteira 110, nosso
// número 12345678 (its digit is 8).
TCasoBanco Itau() {
    return {.Banco = "341", .Agencia = "0057", .Conta = "12345", .NossoNumero = "12345678", .Carteira = "110"};
}

class CodigoBarra : public BancosRegistrados {};

TEST_F(CodigoBarra, CampoDeValorEmCentavos) {
    auto t = NovoTitulo(Itau());
    t->ValorDocumento = Currency::Parse("1234.56");
    EXPECT_EQ(t->CodigoBarra().Codigo.substr(9, 10), "0000123456");
    t->ValorDocumento = Currency::Parse("1234.5650");  // a half cent goes up
    EXPECT_EQ(t->CodigoBarra().Codigo.substr(9, 10), "0000123457");
    t->ValorDocumento = Currency::Parse("1234.5649");
    EXPECT_EQ(t->CodigoBarra().Codigo.substr(9, 10), "0000123456");
    t->ValorDocumento = Currency::Parse("99999999.99");
    EXPECT_EQ(t->CodigoBarra().Codigo.substr(9, 10), "9999999999");
    t->ValorDocumento = Currency();
    EXPECT_EQ(t->CodigoBarra().Codigo.substr(9, 10), "0000000000");
}

TEST_F(CodigoBarra, ValorForaDoCampoEhRecusado) {
    auto t = NovoTitulo(Itau());
    for (const char* v : {"100000000.00", "99999999.995", "-0.01", "-0.0001"}) {
        t->ValorDocumento = Currency::Parse(v);
        EXPECT_THROW(t->CodigoBarra(), Exception) << v;
    }
    t->ValorDocumento = Currency::Parse("-5");
    try {
        t->CodigoBarra();
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "O valor do documento (-5,00) é negativo: o código de barras não pode ser gerado");
    }
    t->ValorDocumento = Currency::Parse("100000000");
    try {
        t->CodigoBarra();
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "O valor do documento (100000000,00) não cabe no código de barras: o máximo é 99999999,99");
    }
}

TEST_F(CodigoBarra, VencimentoZeroOuAntigoEhRecusadoAntesDeTudo) {
    auto t = NovoTitulo({.Banco = "021", .NossoNumero = "1"});
    t->ChaveASBACE = "antes";
    t->DataVencimento = TDateTime();
    EXPECT_THROW(t->CodigoBarra(), Exception);
    t->DataVencimento = EncodeDate(1997, 10, 7);
    EXPECT_THROW(t->CodigoBarra(), Exception);
    EXPECT_EQ(t->ChaveASBACE, "antes");
}

TEST_F(CodigoBarra, DigitoGeralZeroViraUm) {
    auto t = NovoTitulo(Itau());
    // 1.08: the weight-9 sum of the 43 digits leaves remainder 0 (11 - 0 = 11): written 1.
    t->ValorDocumento = Currency::Parse("1.08");
    EXPECT_EQ(t->CodigoBarra().Codigo, "34191143200000001081101234567880057123457000");
    // 1.01: remainder 1 (11 - 1 = 10): written 1 as well.
    t->ValorDocumento = Currency::Parse("1.01");
    EXPECT_EQ(t->CodigoBarra().Codigo, "34191143200000001011101234567880057123457000");
    // The second, separately written check agrees on both.
    for (const char* v : {"1.08", "1.01"}) {
        t->ValorDocumento = Currency::Parse(v);
        EXPECT_EQ(DvGeral(t->CodigoBarra().Codigo), 1);
    }
}

TEST_F(CodigoBarra, ChaveAsbaceSoParaOBanco021) {
    auto b021 = NovoTitulo({.Banco = "021", .Conta = "123456789", .DigitoConta = "0", .NossoNumero = "12345678"});
    const TqvCobCodBar cb = b021->CodigoBarra();
    EXPECT_EQ(b021->ChaveASBACE, "1234567801234567890402110");
    EXPECT_EQ(b021->ChaveASBACE, cb.Codigo.substr(19));
    auto outro = NovoTitulo(Itau());
    outro->ChaveASBACE = "velha";
    outro->CodigoBarra();
    EXPECT_EQ(outro->ChaveASBACE, "");
}

TEST_F(CodigoBarra, CadaLeituraEhUmObjetoNovo) {
    auto t = NovoTitulo(Itau());
    TqvCobCodBar a = t->CodigoBarra();
    a.Codigo = "mudado";
    EXPECT_EQ(t->CodigoBarra().Codigo, "34198143200001234561101234567880057123457000");
}

TEST(LinhaDigitavel, FormatoDe54Caracteres) {
    const TqvCobCodBar cb("34198143200001234561101234567880057123457000");
    const std::string l = cb.LinhaDigitavel();
    EXPECT_EQ(l, "34191.10121 34567.880058 71234.570001 8 14320000123456");
    ASSERT_EQ(l.size(), 54u);
    // 11, blank, 12, blank, 12, blank, 1, blank, 14.
    for (size_t p : {11u, 24u, 37u, 39u}) EXPECT_EQ(l[p], ' ') << p;
    for (size_t p : {5u, 17u, 30u}) EXPECT_EQ(l[p], '.') << p;
}

TEST(LinhaDigitavel, CodigoCurtoDaCamposCurtos) {
    EXPECT_EQ(TqvCobCodBar("").LinhaDigitavel(), "0. 0. 0.  ");
    EXPECT_EQ(TqvCobCodBar("3419").LinhaDigitavel(), "34199. 0. 0.  ");  // Modulo10(3419) = 9
}

TEST(LinhaDigitavel, NaoDigitoNumCampoVerificadoEhErro) {
    EXPECT_THROW(TqvCobCodBar("3419814320000123456110123456788005712345700X").LinhaDigitavel(), EConvertError);
    // Positions 5 to 19 are not checked by a field digit: no error.
    EXPECT_NO_THROW(TqvCobCodBar("3419X143200001234561101234567880057123457000").LinhaDigitavel());
}

// The message names the digits of the field that holds the non-digit (the first field is C1..4
// with C20..24); with non-digits in two fields, the first of them in the line's order.
TEST(LinhaDigitavel, ONaoDigitoNomeiaOSeuCampo) {
    const auto mensagem = [](const std::string& codigo) {
        try {
            TqvCobCodBar(codigo).LinhaDigitavel();
        } catch (const EConvertError& e) {
            return e.Message();
        }
        return std::string();
    };
    const std::string codigo = "34198143200001234561101234567880057123457000";
    std::string c = codigo;
    c[21] = 'X';  // C22, in the first field
    EXPECT_EQ(mensagem(c), "Modulo10: o texto '341911X12' contém 'X', que não é um dígito");
    c = codigo;
    c[30] = 'X';  // C31, in the second field
    EXPECT_EQ(mensagem(c), "Modulo10: o texto '345678X005' contém 'X', que não é um dígito");
    c[2] = 'Y';  // and C3, in the first
    EXPECT_EQ(mensagem(c), "Modulo10: o texto '34Y911012' contém 'Y', que não é um dígito");
    c = codigo;
    c[40] = 'X';  // C41, in the third field
    c[26] = 'Z';  // and C27, in the second
    EXPECT_EQ(mensagem(c), "Modulo10: o texto '34Z6788005' contém 'Z', que não é um dígito");
}

TEST(PadraoBarras, ElementosEIntercalacao) {
    // 1 = 10001 (bars), 2 = 01001 (spaces): 1 0 0 1 0 0 0 0 1 1.
    EXPECT_EQ(TqvCobCodBar("12").PadraoBarras(), "0000" "1001000011" "100");
    // Odd length: a leading zero digit; 0 = 00110 (bars) with 5 = 10100 (spaces).
    EXPECT_EQ(TqvCobCodBar("5").PadraoBarras(), "0000" "0100111000" "100");
    EXPECT_EQ(TqvCobCodBar("").PadraoBarras(), "0000100");
    // Start and stop only: 0000 (4 narrow) + 1 (wide, 3) + 00 (2 narrow) = 9 pixels by the
    // drawing rule of 1 pixel per narrow and 3 per wide element.
    EXPECT_EQ(TqvCobCodBar("").LarguraImagem(), 9);
    EXPECT_EQ(TqvCobCodBar("12a4").PadraoBarras(), "Erro");
    EXPECT_EQ(TqvCobCodBar("12a4").LarguraImagem(), 0);
    // Each digit has two wide and three narrow elements: 44 digits are 44 * (2*3 + 3) = 396
    // pixels, plus 4 for the start and 5 for the stop.
    const TqvCobCodBar cb("34198143200001234561101234567880057123457000");
    EXPECT_EQ(cb.LarguraImagem(), 405);
    EXPECT_EQ(cb.PadraoBarras().size(), 4u + 44 * 5 + 3);
    EXPECT_EQ(DecodificarI25(cb.PadraoBarras()), cb.Codigo);
    const TqvCobCodBar impar("3419814320000123456110123456788005712345700");
    EXPECT_EQ(DecodificarI25(impar.PadraoBarras()), "0" + impar.Codigo);
}

// Draws the pattern as the slip will (1 px narrow, 3 px wide, bars black) into a PGM picture
// with quiet zones, scaled by `escala`.
void GravarPgm(const std::string& padrao, const std::filesystem::path& arquivo, int escala) {
    std::string linha;
    const int margem = 20 * escala;
    linha.append(static_cast<size_t>(margem), '\xFF');
    for (size_t i = 0; i < padrao.size(); ++i) {
        const int largura = (padrao[i] == '1' ? 3 : 1) * escala;
        linha.append(static_cast<size_t>(largura), i % 2 == 0 ? '\x00' : '\xFF');
    }
    linha.append(static_cast<size_t>(margem), '\xFF');
    std::ofstream f(arquivo, std::ios::binary);
    const int altura = TqvCobCodBar::kAlturaImagem;
    f << "P5\n" << linha.size() << " " << altura << "\n255\n";
    for (int y = 0; y < altura; ++y) f.write(linha.data(), static_cast<std::streamsize>(linha.size()));
}

TEST_F(CodigoBarra, ZbarimgLeOCodigoDesenhado) {
    ASSERT_TRUE(FerramentaInstalada("zbarimg", "zbar-tools"));
    const PastaTemporaria pasta;
    for (const char* banco : {"341", "237", "021", "104"}) {
        auto t = NovoTitulo({.Banco = banco, .Conta = "1234", .DigitoConta = "5", .Cedente = "123456",
                             .DigitoCedente = "7", .NossoNumero = "123", .Carteira = "09"});
        const TqvCobCodBar cb = t->CodigoBarra();
        const auto arquivo = pasta / (std::string(banco) + ".pgm");
        GravarPgm(cb.PadraoBarras(), arquivo, 2);
        EXPECT_EQ(LerCodigoDeBarras(arquivo), cb.Codigo) << banco;
    }
}

}  // namespace
}  // namespace korva::bankslip::teste
