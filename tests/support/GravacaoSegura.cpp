#include "GravacaoSegura.h"

#include <cerrno>
#include <fstream>
#include <set>
#include <sstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "core/GravaArquivo.h"

namespace korva::testes {

namespace fs = std::filesystem;

namespace {

std::string Bytes(const fs::path& arquivo) {
    std::ifstream in(arquivo, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void Grava(const fs::path& arquivo, const std::string& bytes) {
    std::ofstream(arquivo, std::ios::binary | std::ios::trunc) << bytes;
}

std::set<std::string> Nomes(const fs::path& pasta) {
    std::set<std::string> nomes;
    for (const fs::directory_entry& e : fs::directory_iterator(pasta)) nomes.insert(e.path().filename().string());
    return nomes;
}

// Runs the write; it fails with an exception exactly when the kind reports its failures.
void GravaEsperando(const std::function<void()>& grava, bool falha) {
    if (falha) EXPECT_ANY_THROW(grava());
    else EXPECT_NO_THROW(grava());
}

}  // namespace

TSincronizacaoObservada::TSincronizacaoObservada(int erro) {
    anterior_ = TrocaSincronizacao([this, erro](int fd, const std::string& temporario) {
        feitas_.push_back({temporario, Bytes(temporario)});
        if (erro != 0) {
            errno = erro;
            return -1;
        }
        return ::fsync(fd);
    });
}

TSincronizacaoObservada::~TSincronizacaoObservada() { TrocaSincronizacao(std::move(anterior_)); }

void VerificaGravacaoSegura(const fs::path& alvo, const std::function<void()>& grava, bool avisa) {
    const fs::path pasta = alvo.parent_path();
    fs::create_directories(pasta);
    fs::remove(alvo);
    const std::string antigo = "conteúdo anterior\r\n";
    Grava(alvo, antigo);
    const std::set<std::string> nomes = Nomes(pasta);
    {
        SCOPED_TRACE("the new bytes are synced, then renamed");
        TSincronizacaoObservada sincronizacao;
        grava();
        ASSERT_FALSE(sincronizacao.Feitas().empty()) << "no sync";
        const TSincronizacaoObservada::TSincronia& ultima = sincronizacao.Feitas().back();
        EXPECT_EQ(fs::path(ultima.Temporario).parent_path(), pasta) << ultima.Temporario;
        EXPECT_NE(fs::path(ultima.Temporario), alvo);
        EXPECT_FALSE(fs::exists(ultima.Temporario));
        EXPECT_NE(ultima.Conteudo, antigo);
        EXPECT_EQ(Bytes(alvo), ultima.Conteudo) << "the target holds what was synced";
        EXPECT_EQ(Nomes(pasta), nomes) << "no temporary file stays";
    }
    {
        SCOPED_TRACE("a failing write leaves the old file");
        Grava(alvo, antigo);
        TSincronizacaoObservada sincronizacao(EIO);
        GravaEsperando(grava, avisa);
        EXPECT_FALSE(sincronizacao.Feitas().empty()) << "the write did not reach the sync";
        EXPECT_EQ(Bytes(alvo), antigo);
        EXPECT_EQ(Nomes(pasta), nomes) << "no temporary file stays";
    }
    {
        SCOPED_TRACE("a link at the target is refused");
        const fs::path apontado = pasta / (alvo.filename().string() + ".apontado");
        Grava(apontado, "intacto");
        fs::remove(alvo);
        fs::create_symlink(apontado, alvo);
        const std::set<std::string> comLink = Nomes(pasta);
        TSincronizacaoObservada sincronizacao;
        GravaEsperando(grava, avisa);
        EXPECT_TRUE(fs::is_symlink(alvo));
        EXPECT_EQ(fs::read_symlink(alvo), apontado);
        EXPECT_EQ(Bytes(apontado), "intacto");
        EXPECT_TRUE(sincronizacao.Feitas().empty()) << "nothing is written";
        EXPECT_EQ(Nomes(pasta), comLink) << "no temporary file stays";
        fs::remove(alvo);
        fs::remove(apontado);
    }
}

}  // namespace korva::testes
