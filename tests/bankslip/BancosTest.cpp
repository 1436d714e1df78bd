// The 28 bank rule classes: names, nosso-número digits, free fields and the bar codes and
// typeable lines they make, plus what each bank does with the operations that come later.

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "DecodificadorBoleto.h"
#include "TituloTeste.h"
#include "bankslip/qvCobranca.h"
#include "bankslip/qvCobrancaBancos.h"
#include "bankslip/qvCob341.h"
#include "bankslip/qvCob399.h"
#include "bankslip/qvCobrancaCampos.h"

namespace korva::bankslip::teste {
namespace {

/// The message of what `f` raises ("" when it raises nothing).
template <class F>
std::string Erro(F&& f) {
    // Only Exception and its descendants are turned into text; an error of another type leaves the
    // helper and fails the calling test. An Exception with an empty message would look the same as
    // no error, so callers compare with a full, non-empty text.
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return "";
}

// Each row is derived from its bank's rule; CampoLivre shows the pieces of the free field in
// the rule's order (X[n] pieces zero-padded to their widths, DV the row's Digito, other digits
// computed by the rule's own routine over the pieces). Due 2026-04-30 gives factor 1432; the
// value field is 0000123456. The 237/422 row carries YY(today) = 26.
const TCasoBanco kCasos[] = {
    {.Banco = "001", .Caso = "conv7", .Convenio = "1234567", .NossoNumero = "1234567000000123", .Carteira = "18", .Digito = "9", .CampoLivre = "000000+01234567000000123+18", .Codigo = "00199143200001234560000000123456700000012318", .Linha = "00190.00009 00123.456709 00000.123182 9 14320000123456"},
    {.Banco = "001", .Caso = "conv6", .Convenio = "123456", .Cedente = "87654321", .NossoNumero = "12345678901", .Carteira = "17", .Digito = "0", .CampoLivre = "12345678901+1234+87654321+17", .Codigo = "00191143200001234561234567890112348765432117", .Linha = "00191.23454 67890.112344 87654.321170 1 14320000123456"},
    {.Banco = "004", .Caso = "basic", .NossoNumero = "1234567", .Carteira = "21", .Digito = "9", .CampoLivre = "1234+0012345+6+1234567+9+21+000", .Codigo = "00497143200001234561234001234561234567921000", .Linha = "00491.23409 01234.561239 45679.210000 7 14320000123456"},
    {.Banco = "021", .Caso = "basic", .Conta = "123456789", .DigitoConta = "0", .NossoNumero = "12345678", .Digito = "90", .CampoLivre = "12345678012345678904021+10", .Codigo = "02199143200001234561234567801234567890402110", .Linha = "02191.23452 67801.234567 78904.021108 9 14320000123456"},
    {.Banco = "021", .Caso = "short", .Conta = "55", .DigitoConta = "3", .NossoNumero = "77", .Digito = "90", .CampoLivre = "00000077000000005534021+98", .Codigo = "02199143200001234560000007700000000553402198", .Linha = "02190.00007 07700.000008 05534.021984 9 14320000123456"},
    {.Banco = "033", .Caso = "nn7", .Cedente = "1234567", .NossoNumero = "1234567", .Carteira = "101", .Digito = "9", .CampoLivre = "9+1234567+00000+1234567+9+0+101", .Codigo = "03391143200001234569123456700000123456790101", .Linha = "03399.12347 56700.000120 34567.901011 1 14320000123456"},
    {.Banco = "033", .Caso = "nn8", .Cedente = "1234567", .NossoNumero = "12345678", .Carteira = "102", .Digito = "9", .CampoLivre = "9+1234567+000012345678+9+0+102", .Codigo = "03391143200001234569123456700001234567890102", .Linha = "03399.12347 56700.001235 45678.901021 1 14320000123456"},
    {.Banco = "094", .Caso = "basic", .Cedente = "123456789012", .NossoNumero = "1234567890", .Carteira = "9", .Digito = "4", .CampoLivre = "123456789012+1234567890+09+3", .Codigo = "09499143200001234561234567890121234567890093", .Linha = "09491.23459 67890.121238 45678.900932 9 14320000123456"},
    {.Banco = "104", .Caso = "c6", .Cedente = "123456", .DigitoCedente = "7", .NossoNumero = "14000000000012345", .Digito = "0", .CampoLivre = "123456700010004000012345+0", .Codigo = "10492143200001234561234567000100040000123450", .Linha = "10491.23456 67000.100049 00001.234509 2 14320000123456"},
    {.Banco = "104", .Caso = "c7", .Cedente = "1234567", .Cedente7 = true, .NossoNumero = "24000000000054321", .Digito = "0", .CampoLivre = "123456700020004000054321+6", .Codigo = "10496143200001234561234567000200040000543216", .Linha = "10491.23456 67000.200047 00005.432166 6 14320000123456"},
    {.Banco = "212", .Caso = "basic", .Convenio = "1234567", .NossoNumero = "1234567890", .Carteira = "110", .Digito = "6", .CampoLivre = "1234+110+1234567+1234567890+6", .Codigo = "21294143200001234561234110123456712345678906", .Linha = "21291.23416 10123.456716 23456.789066 4 14320000123456"},
    {.Banco = "224", .Caso = "basic", .Convenio = "7654321", .NossoNumero = "55", .Carteira = "121", .Digito = "4", .CampoLivre = "1234+121+7654321+0000000055+4", .Codigo = "22492143200001234561234121765432100000000554", .Linha = "22491.23411 21765.432105 00000.005546 2 14320000123456"},
    {.Banco = "237", .Caso = "none", .NossoNumero = "12345678901", .Carteira = "09", .Digito = "0", .CampoLivre = "123409+12345678901+0012345+0", .Codigo = "23795143200001234561234091234567890100123450", .Linha = "23791.23405 91234.567898 01001.234507 5 14320000123456"},
    {.Banco = "237", .Caso = "p", .NossoNumero = "00000000001", .Carteira = "19", .Digito = "P", .CampoLivre = "123419+00000000001+0012345+0", .Codigo = "23799143200001234561234190000000000100123450", .Linha = "23791.23413 90000.000001 01001.234507 9 14320000123456"},
    {.Banco = "237", .Caso = "320", .Correspondente = "320", .AgenciaCorrespondente = "45", .NossoNumero = "123456789", .Carteira = "09", .Digito = "0", .CampoLivre = "123409+00123456789+0012345+0", .Codigo = "23792143200001234561234090012345678900123450", .Linha = "23791.23405 90012.345675 89001.234502 2 14320000123456"},
    {.Banco = "237", .Caso = "422", .Correspondente = "422", .NossoNumero = "12345678", .Carteira = "09", .Digito = "7", .CampoLivre = "123409+26+12345678+9+0012345+0", .Codigo = "23799143200001234561234092612345678900123450", .Linha = "23791.23405 92612.345675 89001.234502 9 14320000123456"},
    {.Banco = "237", .Caso = "707", .Correspondente = "707", .Cedente = "7654321", .NossoNumero = "123", .Carteira = "09", .Digito = "9", .CampoLivre = "123409+00000000123+7654321+0", .Codigo = "23792143200001234561234090000000012376543210", .Linha = "23791.23405 90000.000019 23765.432101 2 14320000123456"},
    {.Banco = "246", .Caso = "basic", .Convenio = "1111111", .NossoNumero = "2222222222", .Carteira = "333", .Digito = "1", .CampoLivre = "1234+333+1111111+2222222222+1", .Codigo = "24693143200001234561234333111111122222222221", .Linha = "24691.23430 33111.111127 22222.222212 3 14320000123456"},
    {.Banco = "275", .Caso = "basic", .DigitoConta = "4", .NossoNumero = "1234567890123", .Digito = "6", .CampoLivre = "1234+0012345+4+1234567890123", .Codigo = "27591143200001234561234001234541234567890123", .Linha = "27591.23405 01234.541231 45678.901237 1 14320000123456"},
    {.Banco = "329", .Caso = "basic", .NossoNumero = "12345678901", .Carteira = "1", .Digito = "1", .CampoLivre = "1234+01+12345678901+0012345+0", .Codigo = "32997143200001234561234011234567890100123450", .Linha = "32991.23400 11234.567896 01001.234507 7 14320000123456"},
    {.Banco = "341", .Caso = "itau", .Agencia = "0057", .Conta = "12345", .NossoNumero = "12345678", .Carteira = "110", .Digito = "8", .CampoLivre = "110+12345678+8+005712345+7+000", .Codigo = "34198143200001234561101234567880057123457000", .Linha = "34191.10121 34567.880058 71234.570001 8 14320000123456"},
    {.Banco = "341", .Caso = "basic", .Conta = "54321", .NossoNumero = "87654321", .Carteira = "109", .Digito = "8", .CampoLivre = "109+87654321+8+123454321+1+000", .Codigo = "34191143200001234561098765432181234543211000", .Linha = "34191.09875 65432.181231 45432.110000 1 14320000123456"},
    {.Banco = "347", .Caso = "basic", .Cedente = "7654321", .NossoNumero = "123456", .Carteira = "20", .Digito = "4", .CampoLivre = "12347654321+9+0000000123456", .Codigo = "34799143200001234561234765432190000000123456", .Linha = "34791.23477 65432.190000 00001.234566 9 14320000123456"},
    {.Banco = "356", .Caso = "basic", .NossoNumero = "1234567890123", .Digito = "6", .CampoLivre = "12340012345+6+1234567890123", .Codigo = "35697143200001234561234001234561234567890123", .Linha = "35691.23403 01234.561239 45678.901237 7 14320000123456"},
    {.Banco = "399", .Caso = "reg", .Conta = "12345", .DigitoConta = "67", .NossoNumero = "1234567890", .Digito = "3", .CampoLivre = "1234567890+3+1234+1234567+001", .Codigo = "39999143200001234561234567890312341234567001", .Linha = "39991.23452 67890.312340 12345.670017 9 14320000123456"},
    {.Banco = "399", .Caso = "637", .Conta = "123456", .DigitoConta = "7", .Correspondente = "637", .NossoNumero = "1234567890", .Digito = "3", .CampoLivre = "1234567890+3+1234+1234567+001", .Codigo = "39999143200001234561234567890312341234567001", .Linha = "39991.23452 67890.312340 12345.670017 9 14320000123456"},
    {.Banco = "399", .Caso = "unreg", .Cedente = "1234567", .NossoNumero = "1234567890123456", .Registrada = 0, .DataJuliana = "0535", .Digito = "5", .CampoLivre = "1234567+1234567890123+0535+2", .Codigo = "39991143200001234561234567123456789012305352", .Linha = "39991.23452 67123.456781 90123.053523 1 14320000123456"},
    {.Banco = "409", .Caso = "basic", .DigitoAgencia = "3", .NossoNumero = "1234567890", .Digito = "0", .CampoLivre = "04+260430+1234+3+1234567890+0+7", .Codigo = "40999143200001234560426043012343123456789007", .Linha = "40990.42600 43012.343125 34567.890073 9 14320000123456"},
    {.Banco = "422", .Caso = "basic", .Agencia = "12345", .Conta = "12345678", .DigitoCedente = "9", .NossoNumero = "12345678", .Digito = "9", .CampoLivre = "7+12345+12345678+9+12345678+9+2", .Codigo = "42294143200001234567123451234567891234567892", .Linha = "42297.12346 51234.567892 12345.678929 4 14320000123456"},
    {.Banco = "453", .Caso = "basic", .Agencia = "123", .TipoContrato = "01", .NumeroContrato = "1234567", .DigitoContrato = "8", .NossoNumero = "1234567", .Digito = "3", .CampoLivre = "0+123+01+1234567+8+1234567+3+000", .Codigo = "45391143200001234560123011234567812345673000", .Linha = "45390.12304 11234.567813 23456.730003 1 14320000123456"},
    {.Banco = "457", .Caso = "basic", .NossoNumero = "98765432109", .Carteira = "12", .Digito = "9", .CampoLivre = "1234+12+98765432109+0012345+0", .Codigo = "45796143200001234561234129876543210900123450", .Linha = "45791.23417 29876.543215 09001.234500 6 14320000123456"},
    {.Banco = "479", .Caso = "basic", .Cedente = "123456789", .NossoNumero = "12345678", .Digito = "9", .CampoLivre = "123456789+00000012345678+9+8", .Codigo = "47991143200001234561234567890000001234567898", .Linha = "47991.23452 67890.000002 12345.678986 1 14320000123456"},
    {.Banco = "604", .Caso = "basic", .Convenio = "1234567", .NossoNumero = "1234567890", .Carteira = "100", .Digito = "7", .CampoLivre = "1234+100+1234567+1234567890+7", .Codigo = "60491143200001234561234100123456712345678907", .Linha = "60491.23414 00123.456717 23456.789074 1 14320000123456"},
    {.Banco = "643", .Caso = "basic", .Convenio = "1234567", .NossoNumero = "1", .Carteira = "200", .Digito = "0", .CampoLivre = "1234+200+1234567+0000000001+0", .Codigo = "64396143200001234561234200123456700000000010", .Linha = "64391.23420 00123.456709 00000.000109 6 14320000123456"},
    {.Banco = "653", .Caso = "basic", .EmpresaBanco = "87654321", .NossoNumero = "12345678", .Digito = "2", .CampoLivre = "30000+12345678+87654321+0000", .Codigo = "65393143200001234563000012345678876543210000", .Linha = "65393.00001 12345.678879 65432.100009 3 14320000123456"},
    {.Banco = "707", .Caso = "basic", .Convenio = "7070707", .NossoNumero = "1234567890", .Carteira = "101", .Digito = "5", .CampoLivre = "1234+101+7070707+1234567890+5", .Codigo = "70796143200001234561234101707070712345678905", .Linha = "70791.23415 01707.070718 23456.789058 6 14320000123456"},
    {.Banco = "745", .Caso = "basic", .Convenio = " 123456789 ", .NossoNumero = "12345678901", .Carteira = "112", .Digito = "0", .CampoLivre = "3+112+123456789+12345678901+0", .Codigo = "74591143200001234563112123456789123456789010", .Linha = "74593.11218 23456.789124 34567.890107 1 14320000123456"},
    {.Banco = "748", .Caso = "reg", .Cedente = "12345", .NossoNumero = "26123456", .Carteira = "1", .Digito = "3", .CampoLivre = "112612345631234071234510+0", .Codigo = "74891143200001234561126123456312340712345100", .Linha = "74891.12610 23456.312349 07123.451002 1 14320000123456"},
    {.Banco = "748", .Caso = "unreg_conta", .Conta = "54321", .NossoNumero = "26000001", .Carteira = "3", .Registrada = 0, .Digito = "3", .CampoLivre = "332600000131234075432110+5", .Codigo = "74891143200001234563326000001312340754321105", .Linha = "74893.32606 00001.312347 07543.211051 1 14320000123456"},
    {.Banco = "756", .Caso = "p1", .Agencia = "3069", .Cedente = "0000123456", .NossoNumero = "1234567", .Carteira = "1", .Parcela = "1", .Digito = "0", .CampoLivre = "1+3069+01+123456+0+1234567+0+100", .Codigo = "75694143200001234561306901123456012345670100", .Linha = "75691.30698 01123.456012 23456.701004 4 14320000123456"},
    {.Banco = "756", .Caso = "p001", .Agencia = "3069", .Cedente = "123456", .DigitoCedente = "7", .NossoNumero = "1", .Carteira = "1", .Parcela = "001", .Digito = "1", .CampoLivre = "1+3069+01+123456+7+0000001+1+001", .Codigo = "75694143200001234561306901123456700000011001", .Linha = "75691.30698 01123.456707 00000.110015 4 14320000123456"},
};

// Joins the fixture of the TEST_F cases with a table row as parameter, so each row of kCasos runs
// both TEST_P bodies below as separate tests.
class RegraDoBanco : public BancosRegistrados, public ::testing::WithParamInterface<TCasoBanco> {};

// Checks one row from its smallest piece to its largest: the digit, the free field, the 44-digit
// code and the typeable line. When a rule breaks, the first failing expectation therefore points
// at the step where the value went wrong.
TEST_P(RegraDoBanco, DigitoCampoLivreCodigoELinha) {
    const TCasoBanco& c = GetParam();
    auto t = NovoTitulo(c);
    // The digit is asked for twice, once from the calculation and once through the title's own
    // accessor, because both have to give the same text, including letters such as the P of bank
    // 237.
    EXPECT_EQ(t->CalcularDigitoNossoNumero(), c.Digito);
    EXPECT_EQ(t->DigitoNossoNumero(), c.Digito);
    // The plus signs in the table only separate the pieces for the reader, so they are removed
    // before comparing. The row's original text is printed on failure, which shows which piece
    // differs.
    EXPECT_EQ(ObterCampoLivreCodigoBarra(*t), SemMais(c.CampoLivre)) << c.CampoLivre;
    const TqvCobCodBar cb = t->CodigoBarra();
    EXPECT_EQ(cb.Codigo, c.Codigo);
    // Traced for b001_conv7, whose free field is 00000 0012345670 0000012318: the line takes 001,
    // 9 and the first five digits, then the two groups of ten, each of the three fields closed by
    // its own digit (9, 9 and 2). The general digit 9 follows, and last the factor 1432 with the
    // value 0000123456.
    EXPECT_EQ(cb.LinhaDigitavel(), c.Linha);
}

// Takes the finished code apart by position and reads the line and the bars back with separate
// decoders. The first test compares with stored text; this one would also notice a row whose
// stored text is wrong in the same way as the code.
TEST_P(RegraDoBanco, UmLeitorIndependenteConcorda) {
    const TCasoBanco& c = GetParam();
    auto t = NovoTitulo(c);
    const TqvCobCodBar cb = t->CodigoBarra();
    // Must stop the test on failure: the substr calls below use fixed offsets, and substr(19)
    // throws on a text shorter than 19 characters.
    ASSERT_EQ(cb.Codigo.size(), 44u);
    EXPECT_EQ(cb.Codigo.substr(0, 3), c.Banco);
    // The currency position. Index 4, right after it, holds the general check digit; it is skipped
    // in these position checks and left to the reader's GeralOk.
    EXPECT_EQ(cb.Codigo.substr(3, 1), "9");
    // The factor is 1000 on 2025-02-22 and grows by one a day: 2026-04-30 is 432 days later, hence
    // 1432.
    EXPECT_EQ(cb.Codigo.substr(5, 4), "1432");
    // The value 1234.56 is written in cents, padded with zeros to ten positions.
    EXPECT_EQ(cb.Codigo.substr(9, 10), "0000123456");
    EXPECT_EQ(cb.Codigo.substr(19), SemMais(c.CampoLivre));
    const auto lida = LerLinha(cb.LinhaDigitavel());
    // Ends the test when the line could not be read, because the lines below dereference the
    // optional.
    ASSERT_TRUE(lida.has_value()) << cb.LinhaDigitavel();
    EXPECT_TRUE(lida->CamposOk) << cb.LinhaDigitavel();
    EXPECT_TRUE(lida->GeralOk) << cb.Codigo;
    EXPECT_EQ(lida->Codigo, cb.Codigo);
    // Interleaved 2 of 5 codes digits in pairs, and 44 is even, so the decoded text must equal the
    // code without a padding digit.
    EXPECT_EQ(DecodificarI25(cb.PadraoBarras()), cb.Codigo);
}

INSTANTIATE_TEST_SUITE_P(Bancos, RegraDoBanco, ::testing::ValuesIn(kCasos),
                         [](const auto& p) {
                             // Gives names such as b237_p or b341_itau. GoogleTest accepts only
                             // letters, digits and underscores here and refuses duplicates, so a
                             // new row needs a Caso that its bank does not use yet.
                             return std::string("b") + p.param.Banco + "_" + p.param.Caso;
                         });

// Guards the table against a newly added bank class: without a row of its own, such a class would
// pass through the parameterized tests unseen.
TEST_F(BancosRegistrados, TodoBancoTemUmCasoNaTabela) {
    std::map<std::string, int> casos;
    for (const TCasoBanco& c : kCasos) ++casos[c.Banco];
    // Cutting the eight characters of "TqvBanco" leaves the code, so TqvBanco341 becomes 341. The
    // map's operator[] creates a zero for a bank that has no row, which makes the comparison fail
    // with the class name instead of throwing.
    for (const TClass* cls : BankRuleClasses())
        EXPECT_GT(casos[std::string(cls->ClassName().substr(8))], 0) << cls->ClassName();
}

// A bank code with the exact display name expected for it; blanks, capitals and accents count in
// the comparison.
struct TNome {
    const char* Codigo;
    const char* Nome;
};

// The display names exactly as the banks' classes return them (212 with its leading blank).
const TNome kNomes[] = {
    {"001", "Banco do Brasil SA"}, {"004", "BANCO DO NORDESTE"}, {"021", "BANESTES"},
    {"033", "Santander"}, {"094", "Banco FINAXIS"}, {"104", "Caixa Econ. Federal"},
    {"212", " Banco Original S/A"}, {"224", "BANCO FIBRA"}, {"237", "BRADESCO S.A."},
    {"246", "ABC do Brasil"}, {"275", "Banco Real S.A."}, {"329", "QI SCD"},
    {"341", "Banco Itaú S.A."}, {"347", "SUDAMERIS"}, {"356", "Banco Real ABN AMRO"},
    {"399", "HSBC"}, {"409", "UNIBANCO"}, {"422", "Banco Safra"}, {"453", "BANCO RURAL"},
    {"457", "UY3"}, {"479", "Bank Boston"}, {"604", "BANCO INDUSTRIAL DO BRASIL"},
    {"643", "Banco Pine S/A"}, {"653", "Banco Indusval S. A. - Voiter"}, {"707", "DAYCOVAL"},
    {"745", "CITIBANK"}, {"748", "SICREDI"}, {"756", "SICOOB"},
};

// Reads each name by two routes, through a TqvBanco given only its code and through the free
// function, and expects the same text from both.
TEST_F(BancosRegistrados, NomeDeCadaBanco) {
    // Pins the length of the table itself, so that a row lost in an edit is noticed and not simply
    // left untested.
    ASSERT_EQ(std::size(kNomes), 28u);
    for (const TNome& n : kNomes) {
        TqvBanco b;
        b.SetCodigo(n.Codigo);
        EXPECT_EQ(b.Nome(), n.Nome) << n.Codigo;
        EXPECT_EQ(ObterNomeBanco(n.Codigo), n.Nome);
    }
}

// Pins both the names and the positions of the published methods: the six common operations must
// take the first six places in this order, and a method of one bank's own may only follow them.
TEST_F(BancosRegistrados, CadaClassePublicaAsSeisOperacoes) {
    static const char* kOperacoes[] = {"GetNomeBanco", "GetCampoLivreCodigoBarra", "CalcularDigitoNossoNumero",
                                       "FormatarBoleto", "LerRetorno", "GerarRemessa"};
    for (const TClass* cls : BankRuleClasses()) {
        // Looking a class up by its name has to return the very same object as the list, not just
        // an equal one, hence the pointer comparison.
        ASSERT_EQ(GetClass(cls->ClassName()), cls);
        // Ends the test before the loop could index past a shorter method list. More than six is
        // allowed, since bank 399 publishes a further method.
        ASSERT_GE(cls->Methods().size(), 6u);
        for (size_t i = 0; i < 6; ++i) EXPECT_EQ(cls->Methods()[i].Name, kOperacoes[i]) << cls->ClassName();
        EXPECT_NE(cls->MethodAddress("FormatarBoleto"), nullptr);
    }
    EXPECT_NE(TqvBanco399::Class.MethodAddress("DataJuliano"), nullptr);
    // A name that the class does not publish gives a null address. This is the counterpart of the
    // line above: DataJuliano belongs to bank 399 and must not be found through bank 341.
    EXPECT_EQ(TqvBanco341::Class.MethodAddress("DataJuliano"), nullptr);
}

// The expected order is not numeric: it starts with 707 and ends with 094. It is checked first in
// the class list and then in the registry after a full unload and reload, so sorting the list
// would break this test.
TEST_F(BancosRegistrados, OrdemDeRegistro) {
    const char* kOrdem[] = {"707", "237", "001", "004", "275", "356", "033", "341", "453", "422",
                            "399", "479", "409", "347", "653", "745", "748", "756", "104", "246",
                            "212", "643", "224", "021", "604", "329", "457", "094"};
    // Needed before indexing: the loop reads positions 0 to 27 without a further check.
    ASSERT_EQ(BankRuleClasses().size(), 28u);
    for (size_t i = 0; i < 28; ++i)
        EXPECT_EQ(BankRuleClasses()[i]->ClassName(), std::string("TqvBanco") + kOrdem[i]);

    // Unload and load again: the registry sees the classes leave and come back in that order.
    UnregisterBankRuleClasses();
    // Walks the class list and asks the registry for each name, so this shows that the registry
    // entries are gone while the class objects themselves can still be named.
    for (const TClass* cls : BankRuleClasses()) EXPECT_EQ(GetClass(cls->ClassName()), nullptr);
    // Also puts the registry back for the tests that run later in the same process; between the
    // two calls no bank class can be found by name.
    RegisterBankRuleClasses();
    std::vector<std::string> nomes;
    // The registry may hold classes of other kinds, so only the names with the bank prefix are
    // kept, in the order in which the registry gives them.
    for (const std::string& n : RegisteredClassNames())
        if (n.starts_with("TqvBanco")) nomes.push_back(n);
    // Exactly 28 are expected, so a class left registered twice, or another one whose name starts
    // with the same prefix, would fail here before the order is compared.
    ASSERT_EQ(nomes.size(), 28u);
    for (size_t i = 0; i < 28; ++i) EXPECT_EQ(nomes[i], std::string("TqvBanco") + kOrdem[i]);
}

// ---- Cases the rules single out -------------------------------------------------------------

TEST_F(BancosRegistrados, Banco001Convenio7NaoEntraNoCampoLivre) {
    // The convenio 7654321 deliberately differs from the number's first digits, 1234567. If the
    // rule inserted it, the digits 7654321 would show up in the free field.
    auto t = NovoTitulo({.Banco = "001", .Convenio = "7654321", .NossoNumero = "1234567890123456", .Carteira = "18"});
    // Six zeros, the 16-digit number padded to 17 and the carteira make 25 positions; the literals
    // are split at those borders.
    EXPECT_EQ(ObterCampoLivreCodigoBarra(*t), "000000" "01234567890123456" "18");
}

// Two inputs that meet the special remainders of the same modulo 11 sum, where the plain "11 minus
// remainder" would give 10 and 11, neither of which fits in one character.
TEST_F(BancosRegistrados, Banco237RestoUmDaPEZeroDaZero) {
    // Carteira 19 + 00000000001: remainder 1 of the weight-7 sum (letter rule).
    auto p = NovoTitulo({.Banco = "237", .NossoNumero = "1", .Carteira = "19"});
    // The number "1" is padded to eleven digits first. With weights 2 to 7 from the right,
    // 1900000000001 gives 1x2 + 9x7 + 1x2 = 67, and 67 = 6x11 + 1.
    EXPECT_EQ(p->CalcularDigitoNossoNumero(), "P");
    // Carteira 09 + 12345678901: remainder 0.
    auto z = NovoTitulo({.Banco = "237", .NossoNumero = "12345678901", .Carteira = "09"});
    // With the same weights 0912345678901 sums to 275 = 25x11, so the remainder is 0 and the digit
    // is 0, not 11.
    EXPECT_EQ(z->CalcularDigitoNossoNumero(), "0");
}

// Uses one title under two clocks. Since the title is not rebuilt, a changed free field proves
// that the year is read at each call and not stored when the title is made.
TEST_F(BancosRegistrados, Banco237Correspondente422UsaOAnoDeHoje) {
    auto t = NovoTitulo({.Banco = "237", .Correspondente = "422", .NossoNumero = "12345678", .Carteira = "09"});
    const std::string em2026 = ObterCampoLivreCodigoBarra(*t);
    // The two year digits follow the agency 1234 and the carteira 09, hence offset 6. The expected
    // 26 depends on the date that the test setup supplies.
    EXPECT_EQ(em2026.substr(6, 2), "26");
    TFixedClock outroAno(EncodeDate(2027, 1, 2));
    // The clock is declared before the scope that installs it, so it is destroyed after it and
    // stays alive for as long as it is in use.
    TRelogioTemporario escopo(outroAno);
    const std::string em2027 = ObterCampoLivreCodigoBarra(*t);
    EXPECT_EQ(em2027.substr(6, 2), "27");
    EXPECT_NE(em2026, em2027);
    // The digit's input carries the year too: 09 + 27 + 12345678 + Modulo11Alternativo(12345678)
    // = 0927123456789 gives 2 in 2027 (and 7 in 2026, the table's row).
    EXPECT_EQ(t->CalcularDigitoNossoNumero(), "2");
}

// Seven digits are written as five zeros plus the number, eight digits as the number padded to
// twelve. Both forms fill the same twelve positions, so the parts behind them do not move.
TEST_F(BancosRegistrados, Banco033TrocaDeLarguraNoOitavoCaractere) {
    auto sete = NovoTitulo({.Banco = "033", .Cedente = "1", .NossoNumero = "1234567", .Carteira = "101"});
    auto oito = NovoTitulo({.Banco = "033", .Cedente = "1", .NossoNumero = "12345678", .Carteira = "101"});
    // Offset 8 is the fixed 9 plus the beneficiary code padded to seven positions.
    EXPECT_EQ(ObterCampoLivreCodigoBarra(*sete).substr(8, 5), "00000");
    EXPECT_EQ(ObterCampoLivreCodigoBarra(*oito).substr(8, 12), "000012345678");
}

// The free field and the digit read different parts of the same number: the bar code drops the
// last three digits, 456, while the digit is computed over all sixteen.
TEST_F(BancosRegistrados, Banco399NaoRegistradoUsaOs13PrimeirosDe16) {
    auto t = NovoTitulo({.Banco = "399", .Cedente = "1", .NossoNumero = "1234567890123456", .Registrada = 0,
                         .DataJuliana = "1234"});
    // Code 0000001, thirteen digits of the number, the Julian date 1234 and the closing 2 make 7 +
    // 13 + 4 + 1 = 25 positions.
    EXPECT_EQ(ObterCampoLivreCodigoBarra(*t), "0000001" "1234567890123" "1234" "2");
    // The unregistered digit reads the nosso número as stored, with weight 9.
    EXPECT_EQ(t->CalcularDigitoNossoNumero(), Modulo11("1234567890123456", 9));
}

// The account and its digit share seven positions, which can be filled as 6 + 1 or as 5 + 2. With
// correspondent 637 the length of the digit decides which form is used.
TEST_F(BancosRegistrados, Banco399Correspondente637ComDigitoDeUmCaractere) {
    auto seis = NovoTitulo({.Banco = "399", .Conta = "654321", .DigitoConta = "7", .Correspondente = "637",
                            .NossoNumero = "1"});
    // Offset 15 skips ten digits of the number, its check digit and the four of the agency.
    EXPECT_EQ(ObterCampoLivreCodigoBarra(*seis).substr(15, 7), "6543217");
    // A two-character digit keeps the five-digit account form.
    auto cinco = NovoTitulo({.Banco = "399", .Conta = "54321", .DigitoConta = "78", .Correspondente = "637",
                             .NossoNumero = "1"});
    EXPECT_EQ(ObterCampoLivreCodigoBarra(*cinco).substr(15, 7), "5432178");
}

// The parcel is handled as text and ends the free field in three positions: "1" is filled up with
// zeros on the right and gives 100, while "001" already has three characters and stays as it is.
// The two spellings therefore make different bar codes.
TEST_F(BancosRegistrados, Banco756Parcela) {
    auto um = NovoTitulo({.Banco = "756", .Cedente = "123456", .NossoNumero = "1", .Carteira = "1", .Parcela = "1"});
    auto zeroZeroUm = NovoTitulo({.Banco = "756", .Cedente = "123456", .NossoNumero = "1", .Carteira = "1",
                                  .Parcela = "001"});
    EXPECT_TRUE(ObterCampoLivreCodigoBarra(*um).ends_with("100"));
    EXPECT_TRUE(ObterCampoLivreCodigoBarra(*zeroZeroUm).ends_with("001"));
}

// Follows the key from the free field to the title: the last two of its 25 positions are check
// digits over the first 23, and the same 25 characters must end up in ChaveASBACE.
TEST_F(BancosRegistrados, Banco021ChaveAsbaceEOCampoLivre) {
    auto t = NovoTitulo({.Banco = "021", .Conta = "123456789", .DigitoConta = "0", .NossoNumero = "12345678"});
    const std::string livre = ObterCampoLivreCodigoBarra(*t);
    // For these inputs the first 23 characters are 12345678012345678904021 and the two digits are
    // 10, as in the table's basic row.
    EXPECT_EQ(livre.substr(23), DigitosAsbace(livre.substr(0, 23)));
    // Called for its effect, not its result: the next line reads the key that this call stores in
    // the title.
    t->CodigoBarra();
    EXPECT_EQ(t->ChaveASBACE, livre);
    // This bank's nosso número digit has two characters (90 for this number), so code that prints
    // or stores it must not assume a single one.
    EXPECT_EQ(t->CalcularDigitoNossoNumero().size(), 2u);
}

TEST_F(BancosRegistrados, Banco453DigitoEhOComplementoDoPonderado) {
    // 0123 01 1234567 8 1234567: Modulo10Ponderado gives 7, the digit is 10 - 7.
    auto t = NovoTitulo({.Banco = "453", .Agencia = "123", .TipoContrato = "01", .NumeroContrato = "1234567",
                         .DigitoContrato = "8", .NossoNumero = "1234567"});
    // The input is the agency padded to four (0123), contract type 01, contract 1234567 with its
    // digit 8, and the number 1234567, 21 digits in all. The free field shows only 123 for the
    // agency.
    EXPECT_EQ(Modulo10Ponderado("012301123456781234567"), "7");
    EXPECT_EQ(t->CalcularDigitoNossoNumero(), "3");
}

// Both titles carry the same account; only the beneficiary code differs. A code made of zeros
// counts as not filled in, and the account takes its place.
TEST_F(BancosRegistrados, Banco748UsaAContaQuandoOCodigoEhZeros) {
    auto comCodigo = NovoTitulo({.Banco = "748", .Conta = "54321", .Cedente = "12345", .NossoNumero = "26000001",
                                 .Carteira = "3"});
    auto semCodigo = NovoTitulo({.Banco = "748", .Conta = "54321", .Cedente = "00000", .NossoNumero = "26000001",
                                 .Carteira = "3"});
    // Offset 17 is the sum of the pieces in front: registration flag 1, carteira 1, number 8, its
    // digit 1, agency 4 and the two-digit unit 2.
    EXPECT_EQ(ObterCampoLivreCodigoBarra(*comCodigo).substr(17, 5), "12345");
    EXPECT_EQ(ObterCampoLivreCodigoBarra(*semCodigo).substr(17, 5), "54321");
    EXPECT_EQ(ObterCampoLivreCodigoBarra(*comCodigo).substr(0, 1), "1");  // registered
    // The same title is changed and asked again: the first position goes from 1 to 3, which shows
    // that the free field is built anew at each call.
    comCodigo->CobrancaRegistrada = 0;
    EXPECT_EQ(ObterCampoLivreCodigoBarra(*comCodigo).substr(0, 1), "3");
}

// The first seven positions hold either a six-digit code with its digit (123456 and 7) or a
// seven-digit code without one (7654321). The Cedente7 flag of the test case selects the second
// form.
TEST_F(BancosRegistrados, Banco104SeteOuSeisPosicoes) {
    auto seis = NovoTitulo({.Banco = "104", .Cedente = "123456", .DigitoCedente = "7", .NossoNumero = "1"});
    auto sete = NovoTitulo({.Banco = "104", .Cedente = "7654321", .Cedente7 = true, .NossoNumero = "1"});
    EXPECT_EQ(ObterCampoLivreCodigoBarra(*seis).substr(0, 7), "1234567");
    EXPECT_EQ(ObterCampoLivreCodigoBarra(*sete).substr(0, 7), "7654321");
    // N = 00000000000000001: N3..5 N1 N6..8 N2 N9..17 keeps the 1 last; then Modulo11 of the 24.
    const std::string livre = ObterCampoLivreCodigoBarra(*seis);
    // This number is zero in its first two places, so their move does not show here. It shows in
    // the table's c6 row, where 14000000000012345 becomes 000 1 000 4 000012345.
    EXPECT_EQ(livre.substr(7, 17), "00000000000000001");
    // The last position is computed over the finished 24 digits, so it has to be worked out after
    // the number has been rearranged.
    EXPECT_EQ(livre.substr(24), Modulo11(livre.substr(0, 24), 9));
}

// The result is the day of the year times ten plus the last digit of the year: 22 February is day
// 31 + 22 = 53, giving 53x10 + 5 = 535. Being a number it has no leading zero, while the free
// field uses the four-character form 0535.
TEST_F(BancosRegistrados, Banco399DataJuliano) {
    TqvBanco399 b;
    EXPECT_EQ(b.DataJuliano(EncodeDate(2025, 2, 22)), 535);  // day 053 of a year ending in 5
    EXPECT_EQ(b.DataJuliano(EncodeDate(2026, 12, 31)), 3656);
    EXPECT_EQ(b.DataJuliano(TDateTime(1e12)), 0);  // outside the calendar: the split's error is swallowed
    // Reached by name like the six operations.
    auto inst = TqvBanco399::Class.Create();
    // The address carries no type, so the caller has to name the signature; TDataJuliano must
    // match the method that was published. The address is dereferenced without a check, so an
    // unpublished name would end the test here.
    EXPECT_EQ(Invoke<TDataJuliano>(*inst, *TqvBanco399::Class.MethodAddress("DataJuliano"),
                                   EncodeDate(2025, 2, 22)),
              535);
}

// ---- Fields that do not fit the free field: refused, never cut -----------------------------
// A value cut to fit the bar code would make a valid-looking code of another title.

struct TLongo {
    // The title to build. Apart from the field under test its values fit, so a refusal can have
    // one cause only.
    TCasoBanco Caso;
    // The field as the error message names it, which can be a combination such as "NumeroConta +
    // DigitoConta".
    const char* Campo;
};

// Each row exceeds its field by exactly one position: nine digits where bank 341 holds eight, or
// eleven digits plus a one-digit check in the eleven positions of bank 021. A limit that is off by
// one would let its row through.
const TLongo kLongos[] = {
    {{.Banco = "341", .NossoNumero = "123456789", .Carteira = "109"}, "NossoNumero"},
    {{.Banco = "341", .Agencia = "12345", .NossoNumero = "1", .Carteira = "109"}, "CodigoAgencia"},
    {{.Banco = "341", .Conta = "123456", .NossoNumero = "1", .Carteira = "109"}, "NumeroConta"},
    {{.Banco = "001", .Cedente = "123456789", .NossoNumero = "1"}, "CodigoCedente"},
    {{.Banco = "347", .NossoNumero = "12345678901234", .Carteira = "20"}, "NossoNumero"},
    {{.Banco = "021", .Conta = "12345678901", .DigitoConta = "2", .NossoNumero = "1"}, "NumeroConta + DigitoConta"},
    {{.Banco = "756", .Cedente = "1234567", .NossoNumero = "1", .Carteira = "1"}, "CodigoCedente"},
    // Bank 453's free field holds three digits of the agency; its digit reads four.
    {{.Banco = "453", .Agencia = "1234", .NossoNumero = "1"}, "CodigoAgencia"},
};

// Expects each over-long title to be refused by an error that names both the field and the bank.
// The rows run in one loop, so a failing row is reported and the following ones are still checked.
TEST_F(BancosRegistrados, CampoComDigitosDemaisParaOCampoLivreEhRecusado) {
    for (const TLongo& l : kLongos) {
        auto t = NovoTitulo(l.Caso);
        try {
            // Reaching the line after this call means that a code was made from a shortened value.
            t->CodigoBarra();
            ADD_FAILURE() << l.Caso.Banco << " " << l.Campo << " was cut silently";
        } catch (const Exception& e) {
            // The " (" after the name makes the match exact: a message about "NumeroConta +
            // DigitoConta" does not satisfy the row that expects "NumeroConta".
            EXPECT_NE(e.Message().find(std::string("O campo ") + l.Campo + " ("), std::string::npos) << e.Message();
            EXPECT_NE(e.Message().find(std::string("o banco ") + l.Caso.Banco), std::string::npos) << e.Message();
        }
    }
}

// ---- Narrower widths of the digit and the slip texts: they read their part -----------------
// Each row fills the free field's width of the nosso número. The bank's digit or slip text reads
// fewer of its digits (the rightmost ones, or the first ones where the rule says so) and must
// not refuse the title; one digit more than the free field holds is refused by the bar code.
// Expected values are worked out from each bank's rule by hand (factor 1432, value 1234.56).

struct TLargura {
    // Supplies the inputs and also the expected digit, free field, code and line. Its number fills
    // the free field's width completely.
    TCasoBanco Caso;
    int RegraPadrao = 0;             // NossoNumeroRegraPadrao of the account
    const char* AgenciaCodigo = "";  // the slip's agency / beneficiary code text
    // The number as the slip prints it, which may be shortened or carry the carteira and digit:
    // bank 745 shows 5597971147-4 for 65597971147.
    const char* NossoNumeroBoleto = "";
    // The row's own number with a 1 in front. A zero would not do, since leading zeros do not
    // count towards the width.
    const char* NossoNumeroLongo = "";
    // The most significant digits that the free field takes; the refusal message is expected to
    // state this number, and one more as the length found.
    int LarguraCampoLivre = 0;
};

// The two rows of bank 237 use the same number and carteira and so share one bar code, but their
// digits are 9 and 1: that digit is not part of the free field. With correspondent 320 the sum
// over 09, 45 and 601815908 is 277, remainder 2, digit 9; without it 09 and all eleven digits give
// 274, remainder 10, digit 1.
const TLargura kLarguras[] = {
    // Digit: Modulo11(20 + 937865) = 5, six of the thirteen digits.
    {.Caso = {.Banco = "347", .Caso = "digito6de13", .Cedente = "7654321", .NossoNumero = "9190937865797",
              .Carteira = "20", .Digito = "5", .CampoLivre = "1234+7654321+1+9190937865797",
              .Codigo = "34792143200001234561234765432119190937865797",
              .Linha = "34791.23477 65432.119199 09378.657978 2 14320000123456"},
     .AgenciaCodigo = "1234.7654321.1", .NossoNumeroBoleto = "9190937865797", .NossoNumeroLongo = "19190937865797",
     .LarguraCampoLivre = 13},
    // Digit: Modulo11(94875749) = 3, eight of the fourteen digits.
    {.Caso = {.Banco = "479", .Caso = "digito8de14", .Cedente = "123456789", .NossoNumero = "64323194875749",
              .Digito = "3", .CampoLivre = "123456789+64323194875749+3+8",
              .Codigo = "47999143200001234561234567896432319487574938",
              .Linha = "47991.23452 67896.432316 94875.749387 9 14320000123456"},
     .AgenciaCodigo = "1234/123456789", .NossoNumeroBoleto = "64323194875749-3",
     .NossoNumeroLongo = "164323194875749", .LarguraCampoLivre = 14},
    // Slip: nosso número 2760189, seven of the thirteen digits, and its own Modulo10 over
    // 2760189 + 1234 + 0012345 = 1 after the account (the free field's Modulo10 is 3).
    {.Caso = {.Banco = "356", .Caso = "boleto7de13", .NossoNumero = "2186252760189", .Digito = "3",
              .CampoLivre = "1234+0012345+3+2186252760189", .Codigo = "35697143200001234561234001234532186252760189",
              .Linha = "35691.23403 01234.532180 62527.601892 7 14320000123456"},
     .AgenciaCodigo = "1234/0012345-1", .NossoNumeroBoleto = "2760189", .NossoNumeroLongo = "12186252760189",
     .LarguraCampoLivre = 13},
    // Slip: ten of the eleven digits, then the digit of all eleven.
    {.Caso = {.Banco = "745", .Caso = "boleto10de11", .Convenio = "123456789", .NossoNumero = "65597971147",
              .Carteira = "112", .Digito = "4", .CampoLivre = "3+112+123456789+65597971147+4",
              .Codigo = "74591143200001234563112123456789655979711474",
              .Linha = "74593.11218 23456.789652 59797.114747 1 14320000123456"},
     .AgenciaCodigo = "1234/123456789", .NossoNumeroBoleto = "5597971147-4", .NossoNumeroLongo = "165597971147",
     .LarguraCampoLivre = 11},
    // Correspondent 320: the digit reads 09 + 45 + nine of the eleven digits (letter rule: 9).
    {.Caso = {.Banco = "237", .Caso = "correspondente320digito9de11", .Correspondente = "320",
              .AgenciaCorrespondente = "45", .NossoNumero = "62601815908", .Carteira = "09", .Digito = "9",
              .CampoLivre = "1234+09+62601815908+0012345+0", .Codigo = "23794143200001234561234096260181590800123450",
              .Linha = "23791.23405 96260.181597 08001.234502 4 14320000123456"},
     .AgenciaCodigo = "1234-5/0000000-", .NossoNumeroBoleto = "09/62601815908-9",
     .NossoNumeroLongo = "162601815908", .LarguraCampoLivre = 11},
    // The standard display: carteira / the first four characters / the last seven.
    {.Caso = {.Banco = "237", .Caso = "regraPadraoBoleto7de11", .NossoNumero = "62601815908", .Carteira = "09",
              .Digito = "1", .CampoLivre = "1234+09+62601815908+0012345+0",
              .Codigo = "23794143200001234561234096260181590800123450",
              .Linha = "23791.23405 96260.181597 08001.234502 4 14320000123456"},
     .RegraPadrao = 1, .AgenciaCodigo = "1234-5/0000000-", .NossoNumeroBoleto = "009/6260/1815908-1",
     .NossoNumeroLongo = "162601815908", .LarguraCampoLivre = 11},
};

// Lets the two tests below build the same title from a row, differing only in the number that they
// pass in.
class LarguraDoBanco : public BancosRegistrados, public ::testing::WithParamInterface<TLargura> {
protected:
    std::unique_ptr<TqvTitulo> Titulo(const char* nossoNumero) const {
        // Works on a copy, because the parameter is shared by the tests and is read-only.
        TCasoBanco c = GetParam().Caso;
        c.NossoNumero = nossoNumero;
        auto t = NovoTitulo(c);
        // Set after the title is built, since the display rule is kept in TLargura and not in the
        // case handed to NovoTitulo.
        t->Cedente.ContaBancaria.NossoNumeroRegraPadrao = GetParam().RegraPadrao;
        return t;
    }
};

// With the width fully used, the digit and the slip text must each pick out their own part while
// the bar code keeps the whole number; none of the three may refuse the title.
TEST_P(LarguraDoBanco, OCampoLivreCheioDaCodigoDigitoEBoleto) {
    const TLargura& l = GetParam();
    auto t = Titulo(l.Caso.NossoNumero);
    EXPECT_EQ(t->CalcularDigitoNossoNumero(), l.Caso.Digito);
    EXPECT_EQ(ObterCampoLivreCodigoBarra(*t), SemMais(l.Caso.CampoLivre));
    const TqvCobCodBar cb = t->CodigoBarra();
    EXPECT_EQ(cb.Codigo, l.Caso.Codigo);
    EXPECT_EQ(cb.LinhaDigitavel(), l.Caso.Linha);
    std::string agencia, nossoNumero, carteira, especie, uso;
    // Stops the test when no bank class handled the call, because the texts would then not have
    // been written. Of the five only the agency and the number are compared.
    ASSERT_TRUE(ChamarFormatarBoleto(*t, agencia, nossoNumero, carteira, especie, uso));
    EXPECT_EQ(agencia, l.AgenciaCodigo);
    EXPECT_EQ(nossoNumero, l.NossoNumeroBoleto);
}

// The other side of the limit: the same title with one digit more has to fail, and with the
// complete message rather than just some error.
TEST_P(LarguraDoBanco, UmDigitoAMaisQueOCampoLivreEhRecusado) {
    const TLargura& l = GetParam();
    auto t = Titulo(l.NossoNumeroLongo);
    try {
        t->CodigoBarra();
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        // For the first row this reads: O campo NossoNumero ("19190937865797") tem 14 caracteres
        // significativos; o banco 347 aceita no máximo 13. The value is quoted in full, so the
        // user can see which number was refused.
        EXPECT_EQ(e.Message(), std::string("O campo NossoNumero (\"") + l.NossoNumeroLongo + "\") tem " +
                                   std::to_string(l.LarguraCampoLivre + 1) +
                                   " caracteres significativos; o banco " + l.Caso.Banco + " aceita no máximo " +
                                   std::to_string(l.LarguraCampoLivre));
    }
}

// The prefix Bancos is used for both suites; the suite name keeps them apart, and a row appears
// for instance as b347_digito6de13.
INSTANTIATE_TEST_SUITE_P(Bancos, LarguraDoBanco, ::testing::ValuesIn(kLarguras),
                         [](const auto& p) { return std::string("b") + p.param.Caso.Banco + "_" + p.param.Caso.Caso; });

TEST_F(BancosRegistrados, ZerosAEsquerdaNaoContam) {
    // 0000012345678 has 8 significant digits: it fits bank 341's 8 positions.
    auto t = NovoTitulo({.Banco = "341", .NossoNumero = "0000012345678", .Carteira = "109"});
    // Offset 3 skips the carteira 109. The text has thirteen characters, so a check on its plain
    // length would refuse it.
    EXPECT_EQ(ObterCampoLivreCodigoBarra(*t).substr(3, 8), "12345678");
}

// A letter is reported as a conversion error by the digit calculation, before a code is made. The
// handler names EConvertError, so an error outside that type is not accepted here.
TEST_F(BancosRegistrados, NaoDigitoNoNossoNumeroEhErroDeConversao) {
    auto t = NovoTitulo({.Banco = "341", .NossoNumero = "12A45678", .Carteira = "109"});
    try {
        t->CodigoBarra();
        ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
        // The quoted text is the whole input of the calculation: agency 1234, account 12345,
        // carteira 109 and then the number. The agency and account come from the defaults of the
        // test title.
        EXPECT_EQ(e.Message(), "Modulo10: o texto '12341234510912A45678' contém 'A', que não é um dígito");
    }
    // The failed call must leave the title without a key, so that no half-made value can be taken
    // for a result later.
    EXPECT_TRUE(t->ChaveASBACE.empty());
}

// ---- Operations that come with the slip texts and the collection files -------------------------

TEST_F(BancosRegistrados, FormatarBoletoSemClasseMantemOsTextos) {
    // A bank with a class writes its texts; the table of the slip texts is tested with the files.
    auto t = NovoTitulo({.Banco = "341", .NossoNumero = "1", .Carteira = "109"});
    // One distinct letter for each text: joined they read "anceu", so a single comparison shows
    // whether something was written.
    std::string a = "a", n = "n", c = "c", e = "e", u = "u";
    EXPECT_TRUE(ChamarFormatarBoleto(*t, a, n, c, e, u));
    EXPECT_NE(a + n + c + e + u, "anceu");
    // A bank without a class is skipped, the texts keep the filler's defaults.
    a = "a", n = "n", c = "c", e = "e", u = "u";
    // The texts are reset just above because the first call has overwritten them; otherwise the
    // comparison below would see bank 341's output.
    auto semClasse = NovoTitulo({.Banco = "999"});
    // A return of false tells the caller that no class handled the bank, and all five texts must
    // then be exactly as they were passed in.
    EXPECT_FALSE(ChamarFormatarBoleto(*semClasse, a, n, c, e, u));
    EXPECT_EQ(a + n + c + e + u, "anceu");
}

// Sorts the banks into three groups by how they treat collection files: 17 refuse with an error, 8
// return false and do nothing, and 3 have layouts of their own. Together they must cover the 28
// registered classes.
TEST_F(BancosRegistrados, ArquivosDosBancos) {
    static const char* kRecusam[] = {"001", "004", "021", "033", "212", "246", "275", "347", "356",
                                     "399", "409", "422", "453", "479", "604", "643", "745"};
    static const char* kNadaFazem[] = {"094", "224", "237", "329", "457", "707", "748", "756"};
    static const char* kEscrevem[] = {"104", "341", "653"};
    std::map<std::string, int> vistos;
    TqvCobranca cobranca;
    TStringList linhas;
    for (const char* b : kRecusam) {
        ++vistos[b];
        // The name comes from the lookup function, so the message is checked against the same text
        // that the rest of the program shows, blanks included.
        const std::string nome = ObterNomeBanco(b);
        try {
            ChamarGerarRemessa(b, cobranca, linhas);
            ADD_FAILURE() << b;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), std::string("Geração de arquivo remessa não está disponível para o banco ") + b +
                                       " - " + nome);
        }
        try {
            ChamarLerRetorno(b, cobranca, linhas);
            ADD_FAILURE() << b;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), std::string("Processamento de arquivo retorno não está disponível para o banco ") +
                                       b + " - " + nome);
        }
    }
    for (const char* b : kNadaFazem) {
        ++vistos[b];
        // False is the quiet answer: no error and no lines, which sets these banks apart from the
        // refusing group above.
        EXPECT_FALSE(ChamarGerarRemessa(b, cobranca, linhas)) << b;
        EXPECT_FALSE(ChamarLerRetorno(b, cobranca, linhas)) << b;
    }
    // Checked after both groups have run on the same list, so it covers the refusals as well: an
    // error must not leave lines behind.
    EXPECT_TRUE(linhas.empty());
    // The three banks with files answer an empty collection and an empty return with their
    // layouts' own refusals (the layouts themselves are tested with the collection files).
    for (const char* b : kEscrevem) {
        ++vistos[b];
        // A layout has to be chosen first, because bank 104 does nothing without one and would not
        // reach the refusal that is expected here.
        cobranca.LayoutArquivo = TLayoutArquivo::laCNAB240;
        // The collection holds no titles, so this is the refusal of an empty shipment, a different
        // text from the "não está disponível" of the first group.
        EXPECT_EQ(Erro([&] { ChamarGerarRemessa(b, cobranca, linhas); }), "Não há títulos para gerar remessa") << b;
        EXPECT_EQ(Erro([&] { ChamarLerRetorno(b, cobranca, {}); }),
                  "O retorno está vazio. Não há dados para processar")
            << b;
    }
    cobranca.LayoutArquivo = TLayoutArquivo::laOutro;  // bank 104 without a layout writes nothing
    EXPECT_FALSE(ChamarGerarRemessa("104", cobranca, linhas));
    // Every registered bank is in one of the three lists, once.
    for (const TClass* cls : BankRuleClasses())
        EXPECT_EQ(vistos[std::string(cls->ClassName().substr(8))], 1) << cls->ClassName();
    // The loop above finds banks that are missing or listed twice. The size finds the opposite
    // case, a listed code with no registered class, which would leave the map larger than the
    // class list.
    EXPECT_EQ(vistos.size(), BankRuleClasses().size());
}

// Spells the message out in full, where the loop above builds it from the looked-up name; a change
// to that name would alter both sides there and go unnoticed.
TEST_F(BancosRegistrados, Banco212RecusaComONomeComBrancoInicial) {
    TqvCobranca cobranca;
    TStringList linhas;
    try {
        ChamarGerarRemessa("212", cobranca, linhas);
        ADD_FAILURE();
    } catch (const Exception& e) {
        // Two blanks follow the dash: one from the separator and one that belongs to the name
        // itself.
        EXPECT_EQ(e.Message(), "Geração de arquivo remessa não está disponível para o banco 212 -  Banco Original S/A");
    }
}

// The return passed in is empty, yet the bank answers that the operation is not available and not
// that the file is empty: the refusal does not depend on the content.
TEST_F(BancosRegistrados, Banco347RecusaORetorno) {
    TqvCobranca cobranca;
    try {
        ChamarLerRetorno("347", cobranca, {});
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Processamento de arquivo retorno não está disponível para o banco 347 - SUDAMERIS");
    }
}

}  // namespace
}  // namespace korva::bankslip::teste
