// The collection-file driver: what it checks before a bank sees the file, and the banks that
// exchange no files.

#include <filesystem>

#include "CnabTeste.h"
#include "bankslip/qvCobCodePage.h"

namespace korva::bankslip::teste {
namespace {

// Runs LerRetorno and GerarRemessa of the shared cobranca_ up to the point where a file or a bank
// is turned down, and compares the whole message, the return value and the state left behind.
// Arquivo writes the lines to cobranca_.NomeArquivo, the same path that LerRetorno reads and
// GerarRemessa would write, so a test must write its file before it reads. Stale titles are put in
// first where a test has to show that reading empties the list.
class Driver : public Cnab {
protected:
    void Arquivo(const TStringList& linhas) { SalvarArquivoTexto(cobranca_.NomeArquivo, linhas); }
    static std::string Retorno400(const char* banco) {
        // The literal fills columns 1 to 19 and the bank code starts at column 77; the rest stays
        // blank, so only the opening text, the code and the length of 400 identify the record.
        return Colunas(400, {{1, "02RETORNO01COBRANCA"}, {77, banco}});
    }
    void ComTitulosAntigos() { cobranca_.Titulos.Add(*TituloCompleto("341")); }
};

TEST_F(Driver, ArquivoDeDuasLinhasNaoEhLido) {
    ComTitulosAntigos();
    // Both values differ from what this CNAB 400 return header would give, so finding them
    // unchanged shows that the header was not applied. The titles are emptied all the same, and
    // the result is false, not an exception.
    cobranca_.LayoutArquivo = TLayoutArquivo::laOutro;
    cobranca_.TipoMovimento = TTipoMovimento::tmRemessa;
    Arquivo({Retorno400("341"), Colunas(400, {{1, "9"}})});
    EXPECT_FALSE(cobranca_.LerRetorno());
    EXPECT_EQ(cobranca_.LayoutArquivo, TLayoutArquivo::laOutro);
    EXPECT_EQ(cobranca_.TipoMovimento, TTipoMovimento::tmRemessa);
    EXPECT_EQ(cobranca_.Titulos.Count(), 0);
}

TEST_F(Driver, PrimeiraLinhaDeOutroTamanho) {
    // One short of 240, one over 400, and an empty line. The two blank lines bring the file to
    // three, past the two-line case that merely returns false.
    for (size_t tamanho : {239u, 401u, 0u}) {
        // Added again in each round, because the read of the round before has emptied the list.
        ComTitulosAntigos();
        Arquivo({std::string(tamanho, '0'), "", ""});
        EXPECT_EQ(Erro([&] { cobranca_.LerRetorno(); }),
                  cobranca_.NomeArquivo + " não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400");
        EXPECT_EQ(cobranca_.LayoutArquivo, TLayoutArquivo::laOutro);
        EXPECT_EQ(cobranca_.Titulos.Count(), 0);
    }
}

TEST_F(Driver, RemessaCnab240NaoEhRetorno) {
    // Column 143 tells the direction in a CNAB 240 file header: 1 is a remittance, 2 a return.
    Arquivo({Colunas(240, {{1, "104"}, {143, "1"}}), "", ""});
    EXPECT_EQ(Erro([&] { cobranca_.LerRetorno(); }),
              cobranca_.NomeArquivo + " não é um arquivo de retorno de cobrança com layout CNAB240");
    // The length of 240 settles the layout before the direction is refused, so the layout stays
    // set after the exception.
    EXPECT_EQ(cobranca_.LayoutArquivo, TLayoutArquivo::laCNAB240);
}

TEST_F(Driver, RemessaCnab400NaoEhRetorno) {
    Arquivo({Colunas(400, {{1, "01REMESSA01COBRANCA"}, {77, "341"}}), "", ""});
    EXPECT_EQ(Erro([&] { cobranca_.LerRetorno(); }),
              cobranca_.NomeArquivo + " não é um arquivo de retorno de cobrança com layout CNAB400");
}

TEST_F(Driver, ArquivoInexistente) {
    cobranca_.NomeArquivo = (pasta_ / "nao-existe.ret").string();
    EXPECT_EQ(Erro([&] { cobranca_.LerRetorno(); }), "O arquivo " + cobranca_.NomeArquivo + " não foi localizado");
    cobranca_.NomeArquivo = pasta_.Caminho().string();  // a folder is no file either
    EXPECT_EQ(Erro([&] { cobranca_.LerRetorno(); }), "O arquivo " + cobranca_.NomeArquivo + " não foi localizado");
}

TEST_F(Driver, BancoSemClasse) {
    Arquivo({Retorno400("999"), "", ""});
    EXPECT_EQ(Erro([&] { cobranca_.LerRetorno(); }),
              "Processamento de arquivos remessa / retorno para o banco 999 não está disponível");
    // Given as "41", the code is expected in the message padded to three digits, "041".
    auto tp = TituloCompleto("41");
    TqvTitulo& t = *tp;
    cobranca_.Titulos.Add(t);
    EXPECT_EQ(Erro([&] { cobranca_.GerarRemessa(); }),
              "Processamento de arquivos remessa / retorno para o banco 041 não está disponível");
}

TEST_F(Driver, RemessaSemTitulos) {
    EXPECT_EQ(Erro([&] { cobranca_.GerarRemessa(); }),
              "Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia");
}

// Codigo goes into the title and the return header; Nome is the bank's name exactly as the refusal
// message prints it.
struct TBancoSemArquivos {
    const char* Codigo;
    const char* Nome;
};

class BancoSemArquivos : public Driver, public ::testing::WithParamInterface<TBancoSemArquivos> {};

TEST_P(BancoSemArquivos, RemessaNaoGravaNadaERetornoEhRecusado) {
    const std::string antigo = "arquivo anterior\r\n";
    GravarBytes(cobranca_.NomeArquivo, antigo);
    cobranca_.Titulos.Add(*TituloCompleto(GetParam().Codigo));
    // These banks report a remittance they cannot make by returning false, without raising, and
    // the earlier file must keep its bytes.
    EXPECT_FALSE(cobranca_.GerarRemessa());
    EXPECT_EQ(LerBytes(cobranca_.NomeArquivo), antigo);

    // Header, detail and trailer, enough lines to reach the bank's own refusal. The title added
    // above must be gone afterwards, although the read fails.
    Arquivo({Retorno400(GetParam().Codigo), Colunas(400, {{1, "1"}}), Colunas(400, {{1, "9"}})});
    EXPECT_EQ(Erro([&] { cobranca_.LerRetorno(); }),
              std::string("Processamento de arquivo retorno não está disponível para o banco ") + GetParam().Codigo +
                  " - " + GetParam().Nome);
    EXPECT_EQ(cobranca_.Titulos.Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Bancos, BancoSemArquivos,
                         ::testing::Values(TBancoSemArquivos{"094", "Banco FINAXIS"},
                                           TBancoSemArquivos{"224", "BANCO FIBRA"},
                                           TBancoSemArquivos{"237", "BRADESCO S.A."},
                                           TBancoSemArquivos{"329", "QI SCD"}, TBancoSemArquivos{"457", "UY3"},
                                           TBancoSemArquivos{"707", "DAYCOVAL"},
                                           TBancoSemArquivos{"748", "SICREDI"},
                                           TBancoSemArquivos{"756", "SICOOB"}),
                         [](const auto& caso) { return std::string("Banco") + caso.param.Codigo; });

TEST_F(Driver, BancosQueRecusamArquivos) {
    Arquivo({Retorno400("347"), "", ""});
    EXPECT_EQ(Erro([&] { cobranca_.LerRetorno(); }),
              "Processamento de arquivo retorno não está disponível para o banco 347 - SUDAMERIS");
    // Added after the read, which may empty the list. Unlike the banks of the table, this one
    // raises on a remittance; the two blanks before its name belong to the expected text.
    cobranca_.Titulos.Add(*TituloCompleto("212"));
    EXPECT_EQ(Erro([&] { cobranca_.GerarRemessa(); }),
              "Geração de arquivo remessa não está disponível para o banco 212 -  Banco Original S/A");
}

}  // namespace
}  // namespace korva::bankslip::teste
