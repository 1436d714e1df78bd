// The slip texts of every bank: agency and beneficiary code, nosso número, carteira, espécie and
// the "uso do banco" box. The filler's defaults go in; what a bank does not set comes back as
// it went in. "{dv}" in an expected text stands for the title's nosso-número digit.

#include "CnabTeste.h"

namespace korva::bankslip::teste {
namespace {

// One row of the table below: a bank, a change to the default title and the five texts expected
// from it. CASO fills the fields by position and the last five share one type, so swapping two of
// them here would still compile and compare the wrong texts.
struct TCasoTextos {
    const char* Caso;
    const char* Banco;
    // Adjusts the default title for the row. Being a plain function pointer, it accepts only
    // lambdas without captures, so a row can work on nothing but the title handed to it.
    void (*Preparar)(TqvTitulo&);
    const char* Agencia;
    // The one column that passes through ComDigito; a "{dv}" written in another column would be
    // compared literally.
    const char* NossoNumero;
    const char* Carteira;
    const char* Especie;
    const char* UsoBanco;
};

class TextosDoBoleto : public Cnab, public ::testing::WithParamInterface<TCasoTextos> {};

// Replaces the first "{dv}" with the digit; 4 is the length of that mark. A text without the mark
// comes back unchanged, which serves rows that spell the digit out, such as "1/00000012343/4" for
// bank 409, and rows that expect none. An empty digit just removes the mark.
std::string ComDigito(std::string texto, const std::string& dv) {
    if (auto p = texto.find("{dv}"); p != std::string::npos) texto.replace(p, 4, dv);
    return texto;
}

// Sets up a common title, lets the row change it, has the five texts filled in and compares them.
// The EXPECT lines let the test go on, so one run shows all the texts that differ; the ASSERT
// stops it, because there is nothing to compare when the call fails.
TEST_P(TextosDoBoleto, SaoOsDoBanco) {
    const TCasoTextos& c = GetParam();
    TqvTitulo t;
    TqvContaBancaria& conta = t.Cedente.ContaBancaria;
    conta.Banco.SetCodigo(c.Banco);
    conta.CodigoAgencia = "1234";
    conta.DigitoAgencia = "5";
    // The leading zeros show how a bank treats the account: 275 prints "0012345-6" whole, 399
    // prints "12345-06", and 399 with correspondent 637 prints "012345-6".
    conta.NumeroConta = "0012345";
    conta.DigitoConta = "6";
    // Blanks on both sides reveal whether a bank trims this text: 001 gives "USO1", while 224
    // gives "  USO1  " untouched.
    conta.UsoBanco = "  USO1  ";
    t.Carteira = "17";
    t.NossoNumero = "1234";
    // Must come after the defaults, which it overrides: B409 turns agency "1234" into "12", and
    // B399SemRegistro switches CobrancaRegistrada to 0. Called earlier, changes to the fields set
    // above would be lost.
    c.Preparar(t);
    // Starting words instead of empty strings, to tell a text the bank left alone from one it
    // cleared: B745EspecieMantida keeps "ESPECIE", while B399 turns it into "".
    std::string agencia = "AGENCIA", nosso = "NOSSO", carteira = "CART", especie = "ESPECIE", uso = "USO";
    ASSERT_TRUE(ChamarFormatarBoleto(t, agencia, nosso, carteira, especie, uso));
    // Computed from the title itself, after the row's changes, so the "{dv}" rows check where the
    // digit is placed and not its value. An unregistered title is not asked for a digit; its row
    // has no mark to replace.
    const std::string dv = t.CobrancaRegistrada == 1 ? t.CalcularDigitoNossoNumero() : "";
    // Agency and beneficiary code differ in width and separators. Bank 212 pads 1234 to "01234"
    // and joins code and digit as "123456789"; 004 writes "1234-5/1234567-8". In B094UsoEmBranco
    // the code has no digit and its dash still prints: "1234567-".
    EXPECT_EQ(agencia, c.Agencia);
    // Padding is part of the result: bank 237 in B237Outros fills 12345678 to eleven digits,
    // "00012345678". Bank 212 builds "12345/112/0000001234" from the agency with its digit, the
    // carteira and the number in ten digits.
    EXPECT_EQ(nosso, ComDigito(c.NossoNumero, dv));
    // Blanks and zeros count here: a carteira of "1" is expected as "1 " from 104, "1  " from 409,
    // "001" from 653 and "1" from 756.
    EXPECT_EQ(carteira, c.Carteira);
    // An empty string is a real expectation: bank 104 gives "RC" for the default espécie but
    // nothing for edAluguel.
    EXPECT_EQ(especie, c.Especie);
    // Some banks put zeros before the trimmed text: 094 gives "000USO1" and 453 "000000USO1". With
    // a blank UsoBanco, 094 leaves the starting "USO" in place, whereas 237 with correspondent 422
    // and an empty text writes "CIP130".
    EXPECT_EQ(uso, c.UsoBanco);
}

// Builds a row whose preparation is a single expression. Several assignments are joined by the
// comma operator and need the outer parentheses, or the preprocessor would split them into
// separate macro arguments; they run from left to right. A row with nothing to change passes
// (void)u, which keeps the parameter used. The variadic part carries the five expected texts in
// field order.
#define CASO(nome, banco, preparo, ...) \
    TCasoTextos { nome, banco, [](TqvTitulo & u) { preparo; }, __VA_ARGS__ }

// A bank has several rows where its texts depend on more than the bank code: 237 is tried with
// NossoNumeroRegraPadrao, with correspondent 422 and with neither. The last argument names each
// test after Caso, so a new row needs a unique name made of letters, digits or underscores, as
// GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Bancos, TextosDoBoleto,
    ::testing::Values(
        CASO("B001Convenio7", "001",
             (u.Cedente.CodigoCedente = "12345678", u.Cedente.DigitoCodigoCedente = "9",
              u.Cedente.CodigoConvenio = "1234567", u.NossoNumero = "1234567",
              u.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1),
             "1234-5/12345678-9", "00000000001234567-{dv}", "17", "DM", "USO1"),
        CASO("B001Convenio6SemDigito", "001",
             (u.Cedente.CodigoCedente = "12345678", u.Cedente.DigitoCodigoCedente = "9",
              u.Cedente.CodigoConvenio = "123456", u.NossoNumero = "1234567"),
             "1234-5/12345678-9", "00001234567", "17", "DM", "USO1"),
        CASO("B004", "004", (u.Cedente.CodigoCedente = "1234567", u.Cedente.DigitoCodigoCedente = "8",
                             u.NossoNumero = "1234567"),
             "1234-5/1234567-8", "1234567-{dv}", "17", "DM", "USO1"),
        CASO("B021", "021", (u.Cedente.CodigoCedente = "12345678901", u.Cedente.DigitoCodigoCedente = "2",
                             u.NossoNumero = "12345678"),
             "1234/12345678901-2", "12345678-{dv}", "17", "DM", "USO1"),
        CASO("B033Curto", "033", (u.Cedente.CodigoCedente = "1234567", u.NossoNumero = "1234567", u.Carteira = "101"),
             "1234/1234567", "1234567-{dv}", "101", "DM", "USO1"),
        CASO("B033Longo", "033",
             (u.Cedente.CodigoCedente = "123456789", u.NossoNumero = "123456789012", u.Carteira = "101"),
             "1234/123456789", "123456789012-{dv}", "101", "DM", "USO1"),
        CASO("B094", "094", (u.Cedente.CodigoCedente = "1234567", u.Cedente.DigitoCodigoCedente = "8",
                             u.NossoNumero = "1234567890", u.Carteira = "21"),
             "1234-5/1234567-8", "1234567890-{dv}", "21", "DM", "000USO1"),
        CASO("B094UsoEmBranco", "094", (u.Cedente.CodigoCedente = "1234567", u.Cedente.ContaBancaria.UsoBanco = "  "),
             "1234-5/1234567-", "0000001234-{dv}", "17", "DM", "USO"),
        CASO("B104", "104", (u.Cedente.CodigoCedente = "123456", u.Cedente.DigitoCodigoCedente = "7", u.Carteira = "1"),
             "1234/123456-7", "00000000000001234-{dv}", "1 ", "RC", "USO1"),
        CASO("B104Cedente7EspecieSemSigla", "104",
             (u.Cedente.CodigoCedente = "1234567", u.Cedente.DigitoCodigoCedente = "7", u.Cedente.Cedente7posicoes = true,
              u.EspecieDocumento = TEspecieDocumento::edAluguel),
             "1234/1234567-7", "00000000000001234-{dv}", "17", "", "USO1"),
        CASO("B212", "212", (u.Cedente.CodigoCedente = "12345678", u.Cedente.DigitoCodigoCedente = "9", u.Carteira = "112"),
             "01234/123456789", "12345/112/0000001234-{dv}", "112", "DM", "USO1"),
        CASO("B246", "246", (u.Cedente.CodigoCedente = "12345678", u.Cedente.DigitoCodigoCedente = "9", u.Carteira = "112"),
             "01234/123456789", "12345/112/0000001234-{dv}", "112", "DM", "USO1"),
        CASO("B224", "224", (u.Cedente.CodigoCedente = "123456789", u.Cedente.DigitoCodigoCedente = "0", u.Carteira = "112"),
             "1234/1234567890", "1234/112/0000001234-{dv}", "112", "DM", "  USO1  "),
        CASO("B237RegraPadrao", "237",
             (u.Cedente.CodigoCedente = "1234567", u.Cedente.DigitoCodigoCedente = "8",
              u.Cedente.ContaBancaria.NossoNumeroRegraPadrao = 1, u.NossoNumero = "20260001234", u.Carteira = "09"),
             "1234-5/1234567-8", "009/2026/0001234-{dv}", "009", "DM", "000USO1"),
        // Correspondent 422: the year of today (2026) and the alternative modulo 11 of 12345678 (9).
        CASO("B237Correspondente422", "237",
             (u.Cedente.CodigoCedente = "1234567", u.Cedente.DigitoCodigoCedente = "8",
              u.Cedente.ContaBancaria.BancoCorrespondente = "422", u.Cedente.ContaBancaria.UsoBanco = "",
              u.NossoNumero = "12345678", u.Carteira = "09"),
             "1234-5/1234567-8", "09/26123456789-{dv}", "09", "DM", "CIP130"),
        CASO("B237Outros", "237",
             (u.Cedente.CodigoCedente = "1234567", u.Cedente.DigitoCodigoCedente = "8", u.NossoNumero = "12345678",
              u.Carteira = "09"),
             "1234-5/1234567-8", "09/00012345678-{dv}", "09", "DM", "  USO1  "),
        CASO("B275", "275", (u.Carteira = "3"), "1234/0012345-6", "000000000001234-{dv}", "3", "", "USO1"),
        CASO("B329", "329", (u.Cedente.CodigoCedente = "1234567", u.Cedente.DigitoCodigoCedente = "8",
                             u.NossoNumero = "12345678901", u.Carteira = "1"),
             "1234/1234567-8", "12345678901-{dv}", "001", "DM", "000USO1"),
        CASO("B341", "341", (u.Cedente.CodigoCedente = "12345", u.Cedente.DigitoCodigoCedente = "6", u.Carteira = "109"),
             "1234/12345-6", "109/00001234-{dv}", "109", "DM", "USO1"),
        // Modulo 10 of 0000000001234 1234 1234567 is 6.
        CASO("B347", "347", (u.Cedente.CodigoCedente = "1234567", u.Carteira = "1"), "1234.1234567.6",
             "0000000001234", "1 ", "05", "USO1"),
        // Modulo 10 of 0001234 1234 0012345 is 7.
        CASO("B356", "356", (void)u, "1234/0012345-7", "0001234", "17", "DM", "USO1"),
        CASO("B399", "399", (void)u, "1234/12345-06", "0000001234-{dv}", "CART", "", "USO1"),
        CASO("B399Correspondente637", "399", (u.Cedente.ContaBancaria.BancoCorrespondente = "637"), "1234/012345-6",
             "0000001234-{dv}", "CART", "", "USO1"),
        CASO("B399SemRegistro", "399", (u.CobrancaRegistrada = 0), "AGENCIA", "NOSSO", "CART", "", "USO"),
        // Digit of 0000001234 is 3; modulo 11 of 1 0000001234 3 is 4.
        CASO("B409", "409", (u.Cedente.ContaBancaria.CodigoAgencia = "12", u.Cedente.CodigoCedente = "123456",
                             u.Cedente.DigitoCodigoCedente = "7", u.Carteira = "1"),
             "  12-5/123456-7", "1/00000012343/4", "1  ", "DM", "USO1"),
        CASO("B422", "422", (u.Cedente.CodigoCedente = "12345678", u.Cedente.DigitoCodigoCedente = "9",
                             u.NossoNumero = "12345678"),
             "01234/12345678-9", "12345678-{dv}", "17", "DM", "USO1"),
        CASO("B453", "453", (u.Cedente.ContaBancaria.TipoConta = "1"), "1234 01.0012345-6", "0001234-{dv}", "CV", "DM",
             "000000USO1"),
        CASO("B457", "457", (u.Cedente.CodigoCedente = "1234567", u.Cedente.DigitoCodigoCedente = "8",
                             u.NossoNumero = "12345678901", u.Carteira = "2"),
             "1234-5/1234567-8", "02/12345678901-{dv}", "02", "DM", "  USO1  "),
        CASO("B479", "479", (u.Cedente.CodigoCedente = "ABC", u.Carteira = "1"), "1234/ABC", "          1234-{dv}",
             "1  ", "DM", "USO1"),
        CASO("B604", "604", (u.Cedente.CodigoCedente = "12345678", u.Cedente.DigitoCodigoCedente = "9", u.Carteira = "112"),
             "12345/123456789", "12345/112/0000001234-{dv}", "112", "DM", "USO1"),
        CASO("B643SemTracoAntesDoDigito", "643", (u.Cedente.CodigoCedente = "1234567", u.Carteira = "112"),
             "1234/1234567", "1234/112/0000001234{dv}", "112", "DM", "  USO1  "),
        CASO("B653", "653", (u.Cedente.CodigoCedente = "123456789", u.Cedente.DigitoCodigoCedente = "0", u.Carteira = "1"),
             "1234/123456789-0", "00001234", "001", "DM", "USO1"),
        CASO("B707", "707", (u.Cedente.CodigoCedente = "1234567", u.Cedente.DigitoCodigoCedente = "8", u.Carteira = "112"),
             "1234-5/1234567-8", "12345/112/0000001234-{dv}", "112", "DM", "  USO1  "),
        CASO("B745EspecieMantida", "745", (u.Cedente.CodigoConvenio = " 123456 "), "1234/000123456", "0000001234-{dv}",
             "CART", "ESPECIE", "USO1"),
        CASO("B745Indicacao", "745",
             (u.Cedente.CodigoConvenio = "123456", u.EspecieDocumento = TEspecieDocumento::edDuplicataMercantialIndicacao),
             "1234/000123456", "0000001234-{dv}", "CART", "DMI", "USO1"),
        CASO("B748", "748", (u.Cedente.ContaBancaria.PostoAgencia = "07", u.Cedente.CodigoCedente = "12345",
                             u.NossoNumero = "26123456", u.Carteira = "1"),
             "1234.07.12345", "26/123456-{dv}", "001", "DM", "000USO1"),
        CASO("B756", "756", (u.Cedente.CodigoCedente = "0001234", u.Cedente.DigitoCodigoCedente = "5",
                             u.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1, u.Carteira = "1"),
             "1234/0012345", "0001234-{dv}", "1", "DM", "USO1")),
    [](const auto& caso) { return std::string(caso.param.Caso); });

#undef CASO

// The number and carteira are those of the B237Outros row, so the same "09/00012345678-" is
// expected although the bank code is 229. This title is built by hand, without the table's
// defaults.
TEST_F(Cnab, TituloDoBanco229UsaOsTextosDo237) {
    TqvTitulo t;
    t.Cedente.ContaBancaria.Banco.SetCodigo("229");
    t.Cedente.ContaBancaria.CodigoAgencia = "1234";
    t.Cedente.ContaBancaria.DigitoAgencia = "5";
    t.Cedente.CodigoCedente = "1234567";
    t.NossoNumero = "12345678";
    t.Carteira = "09";
    std::string agencia, nosso, carteira, especie, uso;
    ASSERT_TRUE(ChamarFormatarBoleto(t, agencia, nosso, carteira, especie, uso));
    // DigitoCodigoCedente was never set, so the text ends in the dash with nothing after it.
    EXPECT_EQ(agencia, "1234-5/1234567-");
    EXPECT_EQ(nosso, "09/00012345678-" + t.CalcularDigitoNossoNumero());
}

}  // namespace
}  // namespace korva::bankslip::teste
