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

// Gives each test an empty folder named after the process id, so test processes running side by
// side do not share one. It is cleared before the test as well as after, in case an interrupted
// run with the same id left files there.
class GravaArquivoTest : public ::testing::Test {
protected:
    void SetUp() override {
        pasta_ = fs::path(::testing::TempDir()) / ("grava-arquivo-" + std::to_string(::getpid()));
        fs::remove_all(pasta_);
        fs::create_directories(pasta_);
    }
    void TearDown() override { fs::remove_all(pasta_); }
    // Reads in binary mode so line ends such as \r\n are compared unchanged. A file that cannot be
    // opened gives an empty string, the same as an empty file.
    static std::string Bytes(const fs::path& arquivo) {
        std::ifstream in(arquivo, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // Counts the entries directly inside the folder, files and subfolders alike. The tests use it
    // to notice a temporary file left beside the target.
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
                // The empty piece in the middle must neither end the file nor add anything to it.
                escreve("um ");
                escreve("");
                escreve("dois");
            },
            TAcessoArquivo::SoDoUsuario);
    });
    // Writes to the path the previous call already filled, so the exact comparison below also
    // shows that the old content is replaced, not appended to.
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
        // The temporary file has to be in the target's own folder because a rename cannot move a
        // file from one file system to another.
        EXPECT_EQ(fs::path(temporario).parent_path(), pasta_);
        EXPECT_EQ(fs::file_size(temporario), 0u);
        // The unnamed stream is destroyed at the end of this statement, so the bytes are in the
        // file before the callback returns and the file takes its final name.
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
                                          // This stream also closes before the throw, so a
                                          // half-written temporary file really exists when the
                                          // failure comes. The count of 1 below shows that it was
                                          // removed.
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
    // This subfolder is the one entry the later counts of 1 refer to. It also serves as the target
    // that is already a folder.
    fs::create_directory(pasta_ / "pasta");
    const Caso casos[] = {
        {pasta_ / "nao-existe" / "a.txt", ENOENT, "o arquivo ou a pasta não existe"},
        {pasta_ / "pasta", EISDIR, "o caminho é uma pasta"},
    };
    for (const Caso& c : casos) {
        try {
            GravaArquivo(c.alvo.string(), "x", TAcessoArquivo::Comum);
            // ADD_FAILURE records the missing exception and lets the loop go on to the next case,
            // where FAIL would leave the test.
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
    // For an empty path only the general exception type is required; no error code or reason is
    // checked.
    EXPECT_THROW(GravaArquivo("", "x", TAcessoArquivo::Comum), Exception);
    // A sync the disk refuses: its reason, nothing written.
    const testes::TSincronizacaoObservada cheio(ENOSPC);
    try {
        GravaArquivo((pasta_ / "b.txt").string(), "x", TAcessoArquivo::Comum);
        ADD_FAILURE();
    } catch (const EGravacaoArquivo& e) {
        EXPECT_EQ(e.Motivo(), "não há espaço no disco");
    }
    // Still only the subfolder: neither b.txt nor its temporary file remains after the failed
    // sync.
    EXPECT_EQ(Nomes(), 1);
}

TEST_F(GravaArquivoTest, AcessoDoArquivoNovo) {
    using fs::perms;
    // The expected access is 0666 without the mask's bits for a common file and 0600 without them
    // for a private one. Mask 027 gives 0640 and 0600.
    const struct {
        mode_t mascara;
        perms comum, privado;
    } casos[] = {
        {022, perms::owner_read | perms::owner_write | perms::group_read | perms::others_read,
         perms::owner_read | perms::owner_write},
        {027, perms::owner_read | perms::owner_write | perms::group_read, perms::owner_read | perms::owner_write},
        {077, perms::owner_read | perms::owner_write, perms::owner_read | perms::owner_write},
        {0, perms::owner_read | perms::owner_write | perms::group_read | perms::group_write | perms::others_read |
                perms::others_write,
         perms::owner_read | perms::owner_write},
    };
    // umask can only be read by setting it, so this call is made for the value it returns, which
    // is put back after the loop. The mask belongs to the whole process and would otherwise carry
    // over into later tests.
    const mode_t anterior = ::umask(022);
    for (const auto& c : casos) {
        // The trace prints the mask in decimal: 022 appears as 18.
        SCOPED_TRACE(c.mascara);
        ::umask(c.mascara);
        // The mask is what the files are created with: nobody sets it while they are written.
        const int mudancas = testes::MudancasDaMascara();
        // From the second case on, both files already exist with the access of the case before.
        // They must take the new access, as when comum.txt goes from 0644 to 0640, which writing
        // into the old file would not do.
        GravaArquivo((pasta_ / "comum.txt").string(), "x", TAcessoArquivo::Comum);
        GravaArquivo((pasta_ / "privado.txt").string(), "x", TAcessoArquivo::SoDoUsuario);
        EXPECT_EQ(testes::MudancasDaMascara(), mudancas);
        EXPECT_EQ(testes::MascaraDoProcesso(), c.mascara);
        EXPECT_EQ(fs::status(pasta_ / "comum.txt").permissions(), c.comum);
        EXPECT_EQ(fs::status(pasta_ / "privado.txt").permissions(), c.privado);
    }
    ::umask(anterior);
}

TEST_F(GravaArquivoTest, AsMudancasDaMascaraSaoContadas) {
    // The count the writer's checks rely on sees every setting of the mask in the program.
    const int antes = testes::MudancasDaMascara();
    ::umask(::umask(027));
    // The inner call sets 027 and returns the old mask, and the outer call sets that again: two
    // changes, with the mask back where it was.
    EXPECT_EQ(testes::MudancasDaMascara(), antes + 2);
}

TEST_F(GravaArquivoTest, APastaESincronizadaDepoisDaTrocaDeNome) {
    const fs::path alvo = pasta_ / "remessa.txt";
    GravaArquivo(alvo.string(), "antigo", TAcessoArquivo::Comum);
    {
        // A folder the disk cannot put away: the writer says so; the new file has its name.
        const testes::TSincronizacaoObservada falha(0, EIO);
        try {
            GravaArquivo(alvo.string(), "novo", TAcessoArquivo::Comum);
            ADD_FAILURE() << "the folder's failure was not raised";
        } catch (const EGravacaoArquivo& e) {
            EXPECT_EQ(e.Path(), alvo.string());
            EXPECT_EQ(e.ErrorCode(), EIO);
        }
        // The file is synced first and the folder second. The assertion stops the test here if a
        // record is missing, since the next lines index both.
        ASSERT_EQ(falha.Feitas().size(), 2u);
        EXPECT_FALSE(falha.Feitas()[0].Pasta);
        EXPECT_TRUE(falha.Feitas()[1].Pasta);
        // The exception does not mean the old content survived: the rename came before the
        // folder's sync, so the new bytes are already in place.
        EXPECT_EQ(Bytes(alvo), "novo");
        EXPECT_EQ(Nomes(), 1);
    }
    {
        // A file system that syncs no folder (EINVAL): the file is written as there.
        const testes::TSincronizacaoObservada semPasta(0, EINVAL);
        EXPECT_NO_THROW(GravaArquivo(alvo.string(), "outro", TAcessoArquivo::Comum));
        // The folder's sync was still attempted; only its EINVAL is tolerated, unlike the EIO
        // above.
        EXPECT_EQ(semPasta.Feitas().size(), 2u);
        EXPECT_EQ(Bytes(alvo), "outro");
    }
    // A name without a folder is written in the current one, and that is what is synced.
    const fs::path antes = fs::current_path();
    fs::current_path(pasta_);
    {
        const testes::TSincronizacaoObservada sincronizacao;
        GravaArquivo("solto.txt", "x", TAcessoArquivo::Comum);
        ASSERT_EQ(sincronizacao.Feitas().size(), 2u);
        // A bare file name has an empty parent path, so the folder has to be given as "." to be
        // opened.
        EXPECT_EQ(sincronizacao.Feitas()[1].Caminho, ".");
        // The final name is already among the folder's names when the folder is synced, so the
        // rename came first.
        EXPECT_EQ(sincronizacao.Feitas()[1].Nomes.count("solto.txt"), 1u);
    }
    // Leaves the test folder before TearDown removes it, so later tests do not run in a deleted
    // working directory.
    fs::current_path(antes);
    EXPECT_EQ(Bytes(pasta_ / "solto.txt"), "x");
}

TEST_F(GravaArquivoTest, ASincronizacaoVoltaAoSistemaQuandoOObservadorSai) {
    {
        // The simulated failure lasts only as long as this object. The same write is repeated
        // after the block, where it has to succeed.
        const testes::TSincronizacaoObservada falha(EIO);
        EXPECT_THROW(GravaArquivo((pasta_ / "a.txt").string(), "x", TAcessoArquivo::Comum), EGravacaoArquivo);
    }
    EXPECT_NO_THROW(GravaArquivo((pasta_ / "a.txt").string(), "x", TAcessoArquivo::Comum));
    EXPECT_EQ(Bytes(pasta_ / "a.txt"), "x");
}

}  // namespace
}  // namespace korva
