// The code page of the collection files and the way they are written to disk.

#include <filesystem>

#include "CnabTeste.h"
#include "GravacaoSegura.h"
#include "bankslip/qvCobCodePage.h"
#include "core/Windows1252.h"

namespace korva::bankslip::teste {
namespace {

TEST(CodePage, Utf8EWindows1252NosDoisSentidos) {
    // É is 0xC9, ç 0xE7, € 0x80 and the en dash 0x96 in Windows-1252.
    EXPECT_EQ(Utf8ParaWindows1252("JOSÉ ç € –"), "JOS\xC9 \xE7 \x80 \x96");
    EXPECT_EQ(Windows1252ParaUtf8("JOS\xC9 \xE7 \x80 \x96"), "JOSÉ ç € –");
    EXPECT_EQ(Utf8ParaWindows1252("ABC 123"), "ABC 123");
    // The bytes the code page leaves undefined come back as the control characters of the same value.
    EXPECT_EQ(Windows1252ParaUtf8("A\x81" "B\x9D"), "A\xC2\x81" "B\xC2\x9D");
}

TEST(CodePage, CaractereForaDaPaginaDeCodigoEhRecusadoPeloCodigo) {
    PastaTemporaria pasta;
    const std::string nome = (pasta / "recusado.txt").string();
    try {
        SalvarArquivoTexto(nome, {"ok", "seta → aqui"});
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "O arquivo " + nome +
                                   " não pôde ser gravado: linha 2: O caractere U+2192 (posição 6 do texto) não existe "
                                   "na página de código Windows-1252");
    }
    EXPECT_FALSE(std::filesystem::exists(nome));
}

// What a bank sends is written back byte for byte: every byte but the line ends, the five that
// the code page leaves undefined among them, in the lines of a return file.
TEST(CodePage, ArquivoLidoDoBancoEhGravadoDeVoltaComOsMesmosBytes) {
    PastaTemporaria pasta;
    std::string todos;
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n') todos += static_cast<char>(b);
    const std::string banco = LerBytes(Fixture("retorno_341.ret")) + todos + "\r\n\x81\x8D\x8F\x90\x9D\r\n";
    GravarBytes(pasta / "do_banco.ret", banco);
    const TStringList linhas = CarregarArquivoTexto((pasta / "do_banco.ret").string());
    EXPECT_EQ(linhas.back(), "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D");
    SalvarArquivoTexto((pasta / "de_volta.ret").string(), linhas);
    EXPECT_EQ(LerBytes(pasta / "de_volta.ret"), banco);
}

TEST(CodePage, ArquivoDeCobrancaPassaPeloGravadorDeArquivos) {
    PastaTemporaria pasta;
    const std::filesystem::path alvo = pasta / "cobranca" / "CB010100.REM";
    testes::VerificaGravacaoSegura(alvo, [&] { SalvarArquivoTexto(alvo.string(), {"01REMESSA", "SEGUNDA ÇÃO"}); });
    // A text the code page cannot hold fails the write too, before anything replaces the old file.
    GravarBytes(alvo, "antigo\r\n");
    EXPECT_THROW(SalvarArquivoTexto(alvo.string(), {"中"}), Exception);
    EXPECT_EQ(LerBytes(alvo), "antigo\r\n");
}

TEST(CodePage, ArquivoGravadoTemCrLfEmCadaLinhaEEhLidoDeVolta) {
    PastaTemporaria pasta;
    const std::string nome = (pasta / "linhas.txt").string();
    SalvarArquivoTexto(nome, {"PRIMEIRA", "SEGUNDA ÇÃO", ""});
    EXPECT_EQ(LerBytes(nome), "PRIMEIRA\r\nSEGUNDA \xC7\xC3O\r\n\r\n");
    EXPECT_EQ(CarregarArquivoTexto(nome), (TStringList{"PRIMEIRA", "SEGUNDA ÇÃO", ""}));
}

TEST(CodePage, FinsDeLinhaAceitosNaLeitura) {
    PastaTemporaria pasta;
    const std::string nome = (pasta / "fins.txt").string();
    GravarBytes(nome, "A\r\nB\nC\rD");
    EXPECT_EQ(CarregarArquivoTexto(nome), (TStringList{"A", "B", "C", "D"}));
    GravarBytes(nome, "");
    EXPECT_TRUE(CarregarArquivoTexto(nome).empty());
}

TEST(CodePage, FalhaNaGravacaoPreservaOArquivoExistente) {
    PastaTemporaria pasta;
    const std::string nome = (pasta / "existente.txt").string();
    GravarBytes(nome, "antigo\r\n");
    EXPECT_THROW(SalvarArquivoTexto(nome, {"ok", "seta →"}), Exception);
    EXPECT_EQ(LerBytes(nome), "antigo\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta.Caminho()), {}), 1);
    // A folder that does not exist: a clear error, nothing created.
    EXPECT_THROW(SalvarArquivoTexto((pasta / "sem" / "pasta.txt").string(), {"x"}), Exception);
}

}  // namespace
}  // namespace korva::bankslip::teste
