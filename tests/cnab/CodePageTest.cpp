// The code page of the collection files and the way they are written to disk.

#include <filesystem>

#include "CnabTeste.h"
#include "bankslip/qvCobCodePage.h"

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

TEST(CodePage, CaractereForaDaPaginaDeCodigoEhRecusado) {
    try {
        Utf8ParaWindows1252("seta → aqui");
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  "O texto \"seta → aqui\" contém o caractere \"→\", que não existe na página de código Windows-1252");
    }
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
