// CNAB 400 remittances: banks 341 and 653 (one layout) and bank 104.

#include <filesystem>

#include "CnabTeste.h"
#include "bankslip/qvCobCodePage.h"

namespace korva::bankslip::teste {
namespace {

// The closing record has just its type in column 1 and its own number in the last six columns, 395
// to 400.
std::string Trailer400(const char* sequencia) { return Colunas(400, {{1, "9"}, {395, sequencia}}); }

// The detail of TituloCompleto("341") as the layout places it, with its sequence number.
std::string Detalhe341(const char* sequencia) {
    // Columns count from 1, so column 63 is offset 62 in the substr checks below. Amounts are
    // cents in 13 digits and dates use a two-digit year, unlike the 240 layout: 30/04/2026 is
    // "300426". The CPF is zero-filled to 14 digits.
    return Colunas(400, {{1, "1"}, {2, "02"}, {4, "12345678000195"}, {18, "1234"}, {22, "00"}, {24, "12345"},
                         {29, "6"}, {38, "SEU-0001"}, {63, "00001234"}, {71, "0000000000000"}, {84, "109"},
                         {108, "I"}, {109, "01"}, {111, "NF-1"}, {121, "300426"}, {127, "0000000123456"},
                         {140, "341"}, {143, "00000"}, {148, "01"}, {150, "A"}, {151, "150326"},
                         {161, "0000000000041"}, {174, "200426"}, {180, "0000000001000"},
                         {193, "0000000000000"}, {206, "0000000000000"}, {219, "01"}, {221, "00012345678909"},
                         {235, "JOSE DA SILVA"}, {275, "RUA DAS FLORES 100 APTO 2"}, {315, "CENTRO"},
                         {327, "01310100"}, {335, "SAO PAULO"}, {350, "SP"}, {395, sequencia}});
}

// Compares the three records in full. The header is record 1, so a single title is record 2 and
// the trailer record 3.
TEST_F(Cnab, Remessa341DeUmTituloTemCabecalhoDetalheETrailerExatos) {
    cobranca_.Titulos.Add(*TituloCompleto("341"));
    const auto linhas = Remessa();
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[0], Colunas(400, {{1, "01REMESSA01"}, {12, "COBRANCA"}, {27, "1234"}, {31, "00"}, {33, "12345"},
                                       {38, "6"}, {47, "EMPRESA EXEMPLO LTDA"}, {77, "341"}, {80, "BANCO ITAU S.A."},
                                       {95, "150326"}, {395, "000001"}}));
    EXPECT_EQ(linhas[1], Detalhe341("000002"));
    EXPECT_EQ(linhas[2], Trailer400("000003"));
    for (const auto& l : linhas) EXPECT_EQ(l.size(), 400u);
    EXPECT_EQ(cobranca_.TipoMovimento, TTipoMovimento::tmRemessa);  // a return kind became a remittance
}

// One title object is altered between the calls to Add. The list keeps copies, which is why the
// first detail must still equal the untouched Detalhe341 after the later changes.
TEST_F(Cnab, Remessa341DeVariosTitulosNumeraOsRegistrosEmOrdem) {
    auto tp = TituloCompleto("341");
    TqvTitulo& t = *tp;
    cobranca_.Titulos.Add(t);
    t.NossoNumero = "99887766";
    t.TipoOcorrencia = TTipoOcorrencia::toRemessaBaixar;
    t.DataDesconto = TDateTime();  // no discount date: six zeros, the amount is still written
    t.Sacado.Endereco.CEP = "12345";  // five digits: zero-filled on the right
    cobranca_.Titulos.Add(t);
    // Gives code 47 in columns 109 and 110, where the write-off before it gives 02 and a
    // registration 01.
    t.TipoOcorrencia = TTipoOcorrencia::toRemessaDispensarJuros;
    cobranca_.Titulos.Add(t);
    const auto linhas = Remessa();
    ASSERT_EQ(linhas.size(), 5u);
    EXPECT_EQ(linhas[1], Detalhe341("000002"));
    EXPECT_EQ(linhas[2].substr(62, 8), "99887766");
    EXPECT_EQ(linhas[2].substr(108, 2), "02");
    EXPECT_EQ(linhas[2].substr(173, 6), "000000");
    EXPECT_EQ(linhas[2].substr(179, 13), "0000000001000");
    EXPECT_EQ(linhas[2].substr(326, 8), "12345000");
    EXPECT_EQ(linhas[2].substr(394, 6), "000003");
    EXPECT_EQ(linhas[3].substr(108, 2), "47");
    EXPECT_EQ(linhas[3].substr(394, 6), "000004");
    // Header, three details and trailer: the trailer carries the number of the last record, which
    // is also the record count.
    EXPECT_EQ(linhas[4], Trailer400("000005"));
}

// The driver writes the file record by record, a block of about a megabyte at a time: the file
// holds the very bytes of the bank's list of records written as a text file, past a block's end
// too.
TEST_F(Cnab, RemessaGravadaPorRegistroEhALista) {
    for (const char* banco : {"341", "653"}) {
        cobranca_.Titulos.Clear();
        auto tp = TituloCompleto(banco);
        // With header and trailer, 3000 titles make 3002 records of 400 characters, 1,200,800
        // bytes before line ends. That is more than the 1,048,576 of one block, so the file must
        // cross a block's end.
        for (int i = 0; i < 3000; ++i) {
            // A different number and name in each title make a lost, repeated or swapped record at
            // the block's edge show up in the comparison.
            tp->NossoNumero = std::to_string(10000000 + i);
            tp->Sacado.Nome = "Sacado " + std::to_string(i);
            cobranca_.Titulos.Add(*tp);
        }
        ASSERT_TRUE(cobranca_.GerarRemessa()) << banco;
        const std::string gravado = LerBytes(cobranca_.NomeArquivo);
        // Guards the purpose of the test: if the file shrank below a block, the comparison would
        // pass without crossing the boundary.
        ASSERT_GT(gravado.size(), 1u << 20);
        TStringList linhas;
        // Asks the bank for the same records as a list. It is saved under another name in the same
        // folder, so the file under test stays as the driver wrote it.
        ASSERT_TRUE(ChamarGerarRemessa(banco, cobranca_, linhas)) << banco;
        const std::string lista = (pasta_ / "lista.txt").string();
        SalvarArquivoTexto(lista, linhas);
        EXPECT_EQ(gravado, LerBytes(lista)) << banco;
    }
}

TEST_F(Cnab, Remessa653UsaOMesmoLayoutComCodigoENomeProprios) {
    cobranca_.Titulos.Add(*TituloCompleto("653"));
    cobranca_.TipoMovimento = TTipoMovimento::tmRemessaTeste;  // written exactly like a plain one
    const auto linhas = Remessa();
    ASSERT_EQ(linhas.size(), 3u);
    // Three digits of code and a name field of 15, so "BANCO INDUSVAL" ends in one blank.
    EXPECT_EQ(linhas[0].substr(76, 18), "653BANCO INDUSVAL ");
    std::string esperado = Detalhe341("000002");
    // Offset 139 is column 140, the bank code. It is the one place where the detail may differ
    // from bank 341's.
    esperado.replace(139, 3, "653");
    EXPECT_EQ(linhas[1], esperado);
    EXPECT_EQ(cobranca_.TipoMovimento, TTipoMovimento::tmRemessaTeste);
}

// The direction of the cut depends on the field: the account keeps its right end, texts keep their
// left.
TEST_F(Cnab, CamposLongosSaoCortadosComoOLayoutManda) {
    auto tp = TituloCompleto("341");
    TqvTitulo& t = *tp;
    t.Cedente.ContaBancaria.NumeroConta = "9912345";           // rightmost 5
    t.SeuNumero = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";             // first 25
    t.Sacado.Endereco.Rua = "Avenida Presidente Juscelino Kubitschek de Oliveira";
    // Street, number and complement share one field; emptying the complement leaves the long
    // street to fill the 40 characters alone. The cut falls after the blank that follows
    // "KUBITSCHEK".
    t.Sacado.Endereco.Complemento = "";
    cobranca_.Titulos.Add(t);
    const auto linhas = Remessa();
    EXPECT_EQ(linhas[1].substr(23, 5), "12345");
    EXPECT_EQ(linhas[1].substr(37, 25), "ABCDEFGHIJKLMNOPQRSTUVWXY");
    EXPECT_EQ(linhas[1].substr(274, 40), "AVENIDA PRESIDENTE JUSCELINO KUBITSCHEK ");
}

// A way to spoil a good title and the complete message it must cause. Alterar is a plain function
// pointer, so the lambdas cannot capture.
struct TCasoRecusa {
    const char* Caso;
    void (*Alterar)(TqvTitulo&);
    const char* Mensagem;
};

class RemessaRecusada : public Cnab, public ::testing::WithParamInterface<TCasoRecusa> {};

// A refused remittance must leave the folder as it was. An older file is put under the target name
// first, so the test would notice one truncated, replaced or deleted.
TEST_P(RemessaRecusada, NaoGravaArquivoENaoTocaNoExistente) {
    const std::string antigo = "conteúdo anterior\r\n";
    GravarBytes(cobranca_.NomeArquivo, antigo);
    // The good title goes first, so the failure comes at the second and the messages that give a
    // position say "título 2".
    cobranca_.Titulos.Add(*TituloCompleto("341"));
    auto tp = TituloCompleto("341");
    TqvTitulo& t = *tp;
    GetParam().Alterar(t);
    cobranca_.Titulos.Add(t);
    EXPECT_EQ(Erro([&] { cobranca_.GerarRemessa(); }), GetParam().Mensagem);
    EXPECT_EQ(LerBytes(cobranca_.NomeArquivo), antigo);
    // The empty braces make the end iterator, so this counts the folder's entries. One is the
    // older file; a second would be a temporary left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta_.Caminho()), {}), 1);  // no stray file
}

// The amount that is too large is the smallest that fails: 10,000,000,000,000 cents has 14 digits
// and the field 13. The postal code in CepComLetra has the letter O in place of a zero, which is
// easy to miss when reading the row.
INSTANTIATE_TEST_SUITE_P(
    Cnab400, RemessaRecusada,
    ::testing::Values(
        TCasoRecusa{"OutroBanco", [](TqvTitulo& x) { x.Cedente.ContaBancaria.Banco.SetCodigo("237"); },
                    "Titulo não pertence ao banco 341 - Banco Itaú S.A."},
        TCasoRecusa{"OcorrenciaSemCodigo",
                    [](TqvTitulo& x) { x.TipoOcorrencia = TTipoOcorrencia::toRemessaConcederDesconto; },
                    "Ocorrência inválida em remessa - Nosso número: 1234 / Seu número: SEU-0001"},
        TCasoRecusa{"ValorNegativo", [](TqvTitulo& x) { x.ValorIOF = Currency::FromCents(-1); },
                    "Remessa: o valor ValorIOF do título 2 (Nosso número: 1234 / Seu número: SEU-0001) é "
                    "negativo (-0,01)"},
        TCasoRecusa{"ValorGrandeDemais",
                    [](TqvTitulo& x) { x.ValorDocumento = Currency::FromCents(10'000'000'000'000); },
                    "Remessa: o valor ValorDocumento do título 2 (Nosso número: 1234 / Seu número: SEU-0001) "
                    "(100000000000,00) não cabe nas 13 posições do campo"},
        TCasoRecusa{"AgenciaComLetra", [](TqvTitulo& x) { x.Cedente.ContaBancaria.CodigoAgencia = "12A4"; },
                    "Remessa: o campo CodigoAgencia do título 2 (Nosso número: 1234 / Seu número: SEU-0001) "
                    "deve ter só dígitos, mas contém \"12A4\""},
        TCasoRecusa{"CepComLetra", [](TqvTitulo& x) { x.Sacado.Endereco.CEP = "0131O100"; },
                    "Remessa: o campo Sacado.Endereco.CEP do título 2 (Nosso número: 1234 / Seu número: "
                    "SEU-0001) deve ter só dígitos, mas contém \"0131O100\""}),
    [](const auto& caso) { return std::string(caso.param.Caso); });

// ---- Bank 104, CNAB 400 -------------------------------------------------------------------------

std::unique_ptr<TqvTitulo> Titulo104() {
    // The three instructions together are longer than the 30-column text field, so the exact test
    // also covers the cut.
    auto tp = TituloCompleto("104");
    TqvTitulo& t = *tp;
    t.Carteira = "1";
    t.Instrucoes = {"Não receber após o vencimento", "Multa de 2%", "Juros de 1% ao mês"};
    return tp;
}

// Although the title carries interest and a discount, as its 240 segment shows, columns 161 to 218
// are expected as 58 zeros. The first instruction has 29 characters, so of the two joining blanks
// one fits in the 30 columns and the other instructions fall away.
TEST_F(Cnab, Remessa104Cnab400DeUmTituloEhExata) {
    cobranca_.LayoutArquivo = TLayoutArquivo::laCNAB400;
    cobranca_.Titulos.Add(*Titulo104());
    const auto linhas = Remessa();
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[0], Colunas(400, {{1, "01REMESSA01"}, {12, "COBRANCA"}, {27, "1234"}, {31, "00000012345"},
                                       {42, "6"}, {47, "EMPRESA EXEMPLO LTDA"}, {77, "104"}, {80, "C ECON FEDERAL"},
                                       {95, "150326"}, {390, "00042"}, {395, "000001"}}));
    // Nosso número 1234 in 17 digits has the check digit 3; instructions joined by two blanks.
    EXPECT_EQ(linhas[1],
              Colunas(400, {{1, "1"}, {2, "02"}, {4, "12345678000195"}, {18, "1234"}, {22, "00000012345"},
                            {33, "6"}, {36, "00"}, {38, "SEU-0001"}, {63, "0000001234"}, {73, "3"},
                            {77, "NAO RECEBER APOS O VENCIMENTO "}, {107, "01"}, {109, "01"}, {111, "SEU-0001"},
                            {121, "300426"}, {127, "0000000123456"}, {140, "104"}, {143, "00000"}, {148, "09"},
                            {150, "N"}, {151, "150326"}, {161, std::string(58, '0')}, {219, "01"},
                            {221, "00012345678909"}, {235, "JOSE DA SILVA"}, {275, "RUA DAS FLORES 100 APTO 2"},
                            {315, "CENTRO"}, {327, "01310100"}, {335, "SAO PAULO"}, {350, "SP"},
                            {352, std::string(16, '0')}, {390, "00001"}, {395, "000002"}}));
    EXPECT_EQ(linhas[2], Trailer400("000003"));
}

// Short words let the joined text fit: 5 + 2 + 2 + 2 + 7 makes 18 characters, followed by 12
// blanks up to the field's 30.
TEST_F(Cnab, Remessa104Cnab400JuntaAsInstrucoesComDoisBrancos) {
    cobranca_.LayoutArquivo = TLayoutArquivo::laCNAB400;
    auto tp = Titulo104();
    TqvTitulo& t = *tp;
    t.Instrucoes = {"Pagar", "na", "agência"};
    cobranca_.Titulos.Add(t);
    EXPECT_EQ(Remessa()[1].substr(76, 30), "PAGAR  NA  AGENCIA            ");
}

TEST_F(Cnab, Remessa104Cnab400RecusaTituloQueNaoEhRegistro) {
    // The layout can only register: a write-off would go out as a new registration.
    cobranca_.LayoutArquivo = TLayoutArquivo::laCNAB400;
    auto tp = Titulo104();
    TqvTitulo& t = *tp;
    t.TipoOcorrencia = TTipoOcorrencia::toRemessaBaixar;
    cobranca_.Titulos.Add(t);
    EXPECT_EQ(Erro([&] { cobranca_.GerarRemessa(); }),
              "Ocorrência inválida em remessa - Nosso número: 1234 / Seu número: SEU-0001");
    EXPECT_FALSE(std::filesystem::exists(cobranca_.NomeArquivo));
}

// With a layout the bank does not write, GerarRemessa answers false instead of throwing. Callers
// have to check the result, since no exception tells them that no file was made.
TEST_F(Cnab, Remessa104SemLayoutNaoGravaNada) {
    cobranca_.LayoutArquivo = TLayoutArquivo::laOutro;
    cobranca_.Titulos.Add(*Titulo104());
    EXPECT_FALSE(cobranca_.GerarRemessa());
    EXPECT_FALSE(std::filesystem::exists(cobranca_.NomeArquivo));
}

}  // namespace
}  // namespace korva::bankslip::teste
