// CNAB 240 remittance of bank 104.

#include <filesystem>

#include "CnabTeste.h"
#include "bankslip/qvCob104.h"

namespace korva::bankslip::teste {
namespace {

// The complete title of bank 104 plus the two dates segment P needs: interest from the day after
// the due date of 30/04/2026, and protest 20 days after it. Handed out by pointer, so a test can
// alter its own title before adding it to the collection.
std::unique_ptr<TqvTitulo> Titulo240() {
    auto tp = TituloCompleto("104");
    TqvTitulo& t = *tp;
    t.DataMoraJuros = EncodeDate(2026, 5, 1);
    t.DataProtesto = t.DataVencimento + 20;
    return tp;
}

// The expected segment P of an unaltered Titulo240, where only the record number varies. Each pair
// is a column, counted from 1, and the text that starts there. Amounts are in cents over 15
// digits, so 1.234,56 is "000000000123456"; dates are day, month and four-digit year. The agency
// 1234 is filled to five digits and the account to twelve.
std::string SegmentoP(const char* sequencia) {
    return Colunas(240, {{1, "104"}, {4, "0001"}, {8, "3"}, {9, sequencia}, {14, "P"}, {16, "01"}, {18, "01234"},
                         {23, "5"}, {24, "000000012345"}, {36, "6"}, {37, "1"}, {47, "00000001234"}, {58, "111"},
                         {61, "22"}, {63, "000SEU-0001"}, {78, "30042026"}, {86, "000000000123456"},
                         {101, "00000"}, {107, "02"}, {109, "A"}, {110, "15032026"}, {118, "1"},
                         {119, "01052026"}, {127, "000000000000041"}, {142, "1"}, {143, "20042026"},
                         {151, "000000000001000"}, {166, "000000000000000"}, {181, "000000000000000"},
                         {196, "SEU-0001"}, {221, "1"}, {222, "20"}, {224, "2"}, {225, "000"}, {228, "09"}});
}

// The payer's record, which follows its title's segment P and takes the next number. Names and
// address go out in capitals without accents, "José da Silva" as "JOSE DA SILVA", and the
// eleven-digit CPF is zero-filled to 15.
std::string SegmentoQ(const char* sequencia) {
    return Colunas(240, {{1, "104"}, {4, "0001"}, {8, "3"}, {9, sequencia}, {14, "Q"}, {16, "01"}, {18, "1"},
                         {19, "000012345678909"}, {34, "JOSE DA SILVA"}, {74, "RUA DAS FLORES 100 APTO 2"},
                         {114, "CENTRO"}, {129, "01310100"}, {137, "SAO PAULO"}, {152, "SP"}, {154, "0"},
                         {155, "000000000000000"}});
}

class Remessa240 : public Cnab {
protected:
    Remessa240() { cobranca_.LayoutArquivo = TLayoutArquivo::laCNAB240; }
};

// One title gives file header, batch header, segments P and Q, batch trailer and file trailer.
// Column 8 tells them apart: 0, 1, 3, 3, 5 and 9. Whole records are compared, so a field shifted
// by one column fails even if its content is right.
TEST_F(Remessa240, UmTituloDaSeisRegistrosExatos) {
    cobranca_.Titulos.Add(*Titulo240());
    const auto linhas = Remessa();
    ASSERT_EQ(linhas.size(), 6u);
    // Account check digit: modulo 11 of 01234 + 000000012345 is 1.
    EXPECT_EQ(linhas[0], Colunas(240, {{1, "104"}, {4, "0000"}, {8, "0"}, {18, "2"}, {19, "12345678000195"},
                                       {33, "0000000000123456"}, {53, "01234"}, {58, "5"}, {59, "000000012345"},
                                       {71, "6"}, {72, "1"}, {73, "EMPRESA EXEMPLO LTDA"},
                                       {103, "CAIXA ECONOMICA FEDERAL"}, {143, "1"}, {144, "15032026"},
                                       {152, "103000"}, {158, "000042"}, {164, "030"}, {167, "00000"}}));
    EXPECT_EQ(linhas[1], Colunas(240, {{1, "104"}, {4, "0001"}, {8, "1"}, {9, "R"}, {10, "01"}, {12, "00"},
                                       {14, "020"}, {18, "2"}, {19, "012345678000195"}, {34, "0000000000123456"},
                                       {54, "01234"}, {59, "5"}, {60, "000000012345"}, {72, "6"}, {73, "1"},
                                       {74, "EMPRESA EXEMPLO LTDA"}, {184, "00000042"}, {192, "15032026"}}));
    EXPECT_EQ(linhas[2], SegmentoP("00001"));
    EXPECT_EQ(linhas[3], SegmentoQ("00002"));
    // The batch trailer counts its own record and the batch header besides the segments: 1 + 2 + 1
    // = 4.
    EXPECT_EQ(linhas[4], Colunas(240, {{1, "104"}, {4, "0001"}, {8, "5"}, {18, "000004"}, {24, "000000"},
                                       {30, std::string(17, '0')}, {70, "000000"}, {76, std::string(17, '0')}}));
    // The file trailer counts the records of the whole file, both file-level ones included: 4 + 2
    // = 6.
    EXPECT_EQ(linhas[5], Colunas(240, {{1, "104"}, {4, "9999"}, {8, "9"}, {18, "000001"}, {24, "000006"}}));
}

// Each further title adds two records. The numbering runs on across titles, so the second one gets
// 3 and 4; the batch trailer counts 2 + 2 × 2 = 6 and the file trailer 8.
TEST_F(Remessa240, DoisTitulosContamOitoRegistros) {
    cobranca_.Titulos.Add(*Titulo240());
    cobranca_.Titulos.Add(*Titulo240());
    const auto linhas = Remessa();
    ASSERT_EQ(linhas.size(), 8u);
    EXPECT_EQ(linhas[4], SegmentoP("00003"));
    EXPECT_EQ(linhas[5], SegmentoQ("00004"));
    EXPECT_EQ(linhas[6].substr(17, 6), "000006");
    EXPECT_EQ(linhas[7].substr(23, 6), "000008");
}

TEST_F(Remessa240, RemessaDeTesteMarcaOCabecalho) {
    cobranca_.TipoMovimento = TTipoMovimento::tmRemessaTeste;
    cobranca_.Titulos.Add(*Titulo240());
    // Offset 191 is column 192 of the file header; the mark is filled with blanks to 20
    // characters.
    EXPECT_EQ(Remessa()[0].substr(191, 20), "REMESSA-TESTE       ");
}

// Interest and discount react differently to a missing half. Without its date the interest keeps
// code 1 and its amount, with eight zeros for the date. Without its amount the discount is dropped
// whole: code 0, and zeros even for the date the title still has.
TEST_F(Remessa240, JurosSemDataEContaLonga) {
    auto tp = Titulo240();
    TqvTitulo& t = *tp;
    t.DataMoraJuros = TDateTime();
    t.ValorDesconto = Currency();
    t.Cedente.ContaBancaria.NumeroConta = "9876543210123";  // 13 digits: the rightmost 12 stay
    cobranca_.Titulos.Add(t);
    const auto p = Remessa()[2];
    // Column 118 onwards: the code "1", eight digits of date and fifteen of amount, 24 characters
    // in all.
    EXPECT_EQ(p.substr(117, 24), "100000000000000000000041");
    EXPECT_EQ(p.substr(141, 24), "0" + std::string(23, '0'));
    EXPECT_EQ(p.substr(23, 12), "876543210123");
}

struct TCasoPrazo {
    const char* Caso;
    double Protesto;  // days after the due date, or -1 for no date
    double Baixa;
    const char* Colunas221a227;  // "" when the remittance is refused
};

// Inherits the CNAB 240 layout set by Remessa240, on which the checked columns depend.
class PrazosDoSegmentoP : public Remessa240, public ::testing::WithParamInterface<TCasoPrazo> {};

// The seven columns are a protest code with two digits of days, then a write-off code with three.
// "1202000" reads as protest after 20 days and no write-off; "3001030" as no protest and write-off
// after 30 days.
TEST_P(PrazosDoSegmentoP, DiasDeProtestoEBaixa) {
    auto tp = Titulo240();
    TqvTitulo& t = *tp;
    const TCasoPrazo& c = GetParam();
    t.DataProtesto = c.Protesto < 0 ? TDateTime() : t.DataVencimento + c.Protesto;
    t.DataBaixa = c.Baixa < 0 ? TDateTime() : t.DataVencimento + c.Baixa;
    cobranca_.Titulos.Add(t);
    // An empty expectation marks a term that does not fit. The remittance must then fail with a
    // message and leave no file under the collection's name.
    if (*c.Colunas221a227) {
        EXPECT_EQ(Remessa()[2].substr(220, 7), c.Colunas221a227);
    } else {
        EXPECT_NE(Erro([&] { cobranca_.GerarRemessa(); }), "");
        EXPECT_FALSE(std::filesystem::exists(cobranca_.NomeArquivo));
    }
}

// The rows cover both sides of each limit: 99 and 120 days for protest, 999 and 1000 for
// write-off. Half a day after the due date counts as zero whole days and gives the same columns as
// no protest at all.
INSTANTIATE_TEST_SUITE_P(
    Cnab240, PrazosDoSegmentoP,
    ::testing::Values(TCasoPrazo{"ProtestoEm20Dias", 20, -1, "1202000"},
                      TCasoPrazo{"SemProtesto", -1, -1, "3002000"},
                      TCasoPrazo{"ProtestoAntesDoVencimento", -3, -1, "3002000"},
                      TCasoPrazo{"ProtestoNoMesmoDiaComHora", 0.5, -1, "3002000"},
                      TCasoPrazo{"ProtestoEm99Dias", 99, -1, "1992000"},
                      TCasoPrazo{"BaixaEm30Dias", -1, 30, "3001030"},
                      TCasoPrazo{"BaixaEm999Dias", -1, 999, "3001999"},
                      // The fields hold two and three digits: a longer term is refused, not cut.
                      TCasoPrazo{"ProtestoEm120DiasNaoCabe", 120, -1, ""},
                      TCasoPrazo{"BaixaEm1000DiasNaoCabe", -1, 1000, ""}),
    [](const auto& caso) { return std::string(caso.param.Caso); });

TEST_F(Remessa240, MensagensDosPrazosLongos) {
    auto tp = Titulo240();
    TqvTitulo& t = *tp;
    t.DataProtesto = t.DataVencimento + 120;
    cobranca_.Titulos.Add(t);
    // The message gives the title's position counted from 1, both of its numbers, the days asked
    // for and the limit, so the user can find the title.
    EXPECT_EQ(Erro([&] { cobranca_.GerarRemessa(); }),
              "Remessa: o título 1 (Nosso número: 1234 / Seu número: SEU-0001) pede protesto 120 dias após o "
              "vencimento; o máximo é 99");
}

// Calls the bank class directly with its own list, which makes the records produced before the
// exception visible. The valid first title goes in so that the stop is seen to fall before the
// second title's segment P.
TEST_F(Remessa240, OcorrenciaSemCodigoParaAntesDoSegmentoP) {
    cobranca_.Titulos.Add(*Titulo240());
    auto tp = Titulo240();
    TqvTitulo& t = *tp;
    t.TipoOcorrencia = TTipoOcorrencia::toRemessaAlterarNumeroControle;
    cobranca_.Titulos.Add(t);
    TStringList linhas;
    EXPECT_EQ(Erro([&] { TqvBanco104().GerarRemessa(cobranca_, linhas); }),
              "Ocorrência inválida em remessa - Nosso número: 1234 / Seu número: SEU-0001");
    EXPECT_EQ(linhas.size(), 4u);  // headers and the first title's P and Q only
}

// Going straight to TqvBanco104 fixes the bank at 104 whatever the title says, so the mismatch
// with 341 is met by the bank's own check.
TEST_F(Remessa240, TituloDeOutroBanco) {
    auto tp = Titulo240();
    TqvTitulo& t = *tp;
    t.Cedente.ContaBancaria.Banco.SetCodigo("341");
    cobranca_.Titulos.Add(t);
    TStringList linhas;
    EXPECT_EQ(Erro([&] { TqvBanco104().GerarRemessa(cobranca_, linhas); }),
              "O título (Nosso Número: 1234) não pertence ao banco 104 (Caixa Econ. Federal)");
}

TEST_F(Remessa240, MaisTitulosDoQueONumeroDoRegistroComportaNaoGravaArquivo) {
    // Five positions number the records of the batch: 49,999 titles fit; the segment Q of one
    // more would be record 100000.
    auto tp = Titulo240();
    // One title is enough, since the list takes a copy at each Add. With two records per title,
    // number 50,000 has segment P at 99,999 and segment Q at 100,000, the first number with six
    // digits.
    const TqvTitulo& t = *tp;
    for (int i = 0; i < 50'000; ++i) cobranca_.Titulos.Add(t);
    EXPECT_EQ(Erro([&] { cobranca_.GerarRemessa(); }),
              "Remessa: o número 100000 (número do registro no lote, título 50000 (Nosso número: 1234 / Seu "
              "número: SEU-0001)) não cabe nas 5 posições do campo");
    EXPECT_FALSE(std::filesystem::exists(cobranca_.NomeArquivo));
}

}  // namespace
}  // namespace korva::bankslip::teste
