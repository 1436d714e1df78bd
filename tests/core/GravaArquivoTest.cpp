// The one file writer: a temporary file in the target's folder, synced, renamed over the target;
// a link or a folder at the target refused; nothing left behind whatever fails.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "GravacaoSegura.h"
#include "core/GravaArquivo.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

class GravaArquivoTest : public ::testing::Test {
protected:
    void SetUp() override {
        pasta_ = fs::path(::testing::TempDir()) / ("grava-arquivo-" + std::to_string(::getpid()));
        fs::remove_all(pasta_);
        fs::create_directories(pasta_);
    }
    void TearDown() override { fs::remove_all(pasta_); }
    static std::string Bytes(const fs::path& arquivo) {
        std::ifstream in(arquivo, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    int Nomes() const {
        int n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(pasta_)) ++n;
        return n;
    }
    fs::path pasta_;
};

TEST_F(GravaArquivoTest, BytesEPartesSincronizadosERenomeados) {
    const fs::path bytes = pasta_ / "bytes.txt";
    testes::VerificaGravacaoSegura(bytes, [&] { GravaArquivo(bytes.string(), "novo\r\n", TAcessoArquivo::Comum); });
    testes::VerificaGravacaoSegura(pasta_ / "partes.txt", [&] {
        GravaArquivoEmPartes(
            (pasta_ / "partes.txt").string(),
            [](const TEscreveBytes& escreve) {
                escreve("um ");
                escreve("");
                escreve("dois");
            },
            TAcessoArquivo::SoDoUsuario);
    });
    GravaArquivoEmPartes(
        (pasta_ / "partes.txt").string(),
        [](const TEscreveBytes& escreve) {
            escreve("um ");
            escreve("dois");
        },
        TAcessoArquivo::Comum);
    EXPECT_EQ(Bytes(pasta_ / "partes.txt"), "um dois");
}

TEST_F(GravaArquivoTest, OEscritorRecebeUmArquivoNovoNaPastaDoAlvo) {
    const std::string alvo = (pasta_ / "planilha.xls").string();
    std::string recebido;
    GravaPorSubstituicao(alvo, [&](const std::string& temporario) {
        recebido = temporario;
        EXPECT_EQ(fs::path(temporario).parent_path(), pasta_);
        EXPECT_EQ(fs::file_size(temporario), 0u);
        std::ofstream(temporario, std::ios::binary) << "conteúdo";
    });
    EXPECT_EQ(Bytes(alvo), "conteúdo");
    EXPECT_FALSE(fs::exists(recebido));
    EXPECT_EQ(Nomes(), 1);
}

TEST_F(GravaArquivoTest, FalhaDoEscritorDeixaOArquivoAntigo) {
    const std::string alvo = (pasta_ / "relatorio.pdf").string();
    GravaArquivo(alvo, "antigo", TAcessoArquivo::Comum);
    EXPECT_THROW(GravaPorSubstituicao(alvo,
                                      [](const std::string& temporario) {
                                          std::ofstream(temporario) << "metade";
                                          throw Exception("o desenho falhou");
                                      }),
                 Exception);
    EXPECT_EQ(Bytes(alvo), "antigo");
    EXPECT_EQ(Nomes(), 1);
}

TEST_F(GravaArquivoTest, FalhasNomeiamOArquivoEOMotivo) {
    struct Caso {
        fs::path alvo;
        int erro;
        const char* motivo;
    };
    fs::create_directory(pasta_ / "pasta");
    const Caso casos[] = {
        {pasta_ / "nao-existe" / "a.txt", ENOENT, "o arquivo ou a pasta não existe"},
        {pasta_ / "pasta", EISDIR, "o caminho é uma pasta"},
    };
    for (const Caso& c : casos) {
        try {
            GravaArquivo(c.alvo.string(), "x", TAcessoArquivo::Comum);
            ADD_FAILURE() << c.alvo;
        } catch (const EGravacaoArquivo& e) {
            EXPECT_EQ(e.Path(), c.alvo.string());
            EXPECT_EQ(e.ErrorCode(), c.erro);
            EXPECT_EQ(e.Motivo(), c.motivo);
            EXPECT_EQ(e.Message(), "Não foi possível gravar o arquivo '" + c.alvo.string() + "': " + c.motivo);
        }
    }
    EXPECT_TRUE(fs::is_directory(pasta_ / "pasta"));
    EXPECT_EQ(Nomes(), 1);
    EXPECT_THROW(GravaArquivo("", "x", TAcessoArquivo::Comum), Exception);
    // A sync the disk refuses: its reason, nothing written.
    const testes::TSincronizacaoObservada cheio(ENOSPC);
    try {
        GravaArquivo((pasta_ / "b.txt").string(), "x", TAcessoArquivo::Comum);
        ADD_FAILURE();
    } catch (const EGravacaoArquivo& e) {
        EXPECT_EQ(e.Motivo(), "não há espaço no disco");
    }
    EXPECT_EQ(Nomes(), 1);
}

TEST_F(GravaArquivoTest, AcessoDoArquivoNovo) {
    const mode_t mascara = ::umask(022);
    GravaArquivo((pasta_ / "comum.txt").string(), "x", TAcessoArquivo::Comum);
    GravaArquivo((pasta_ / "privado.txt").string(), "x", TAcessoArquivo::SoDoUsuario);
    ::umask(mascara);
    EXPECT_EQ(fs::status(pasta_ / "comum.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(fs::status(pasta_ / "privado.txt").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(GravaArquivoTest, ASincronizacaoVoltaAoSistemaQuandoOObservadorSai) {
    {
        const testes::TSincronizacaoObservada falha(EIO);
        EXPECT_THROW(GravaArquivo((pasta_ / "a.txt").string(), "x", TAcessoArquivo::Comum), EGravacaoArquivo);
    }
    EXPECT_NO_THROW(GravaArquivo((pasta_ / "a.txt").string(), "x", TAcessoArquivo::Comum));
    EXPECT_EQ(Bytes(pasta_ / "a.txt"), "x");
}

}  // namespace
}  // namespace korva
