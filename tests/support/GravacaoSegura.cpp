/*
 * Checks a file-writing callback from outside: it runs the callback three times against a prepared
 * target and looks at what is left on disk. A sync hook swapped in for each run records every sync
 * as it happens, and can refuse it with a chosen errno. Two witnesses watch the file mask: a
 * counter in the program's own umask and the value the kernel reports. Each run builds its own
 * starting state, so the hook must go in after that and come out before the next.
 */
#include "GravacaoSegura.h"

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "core/GravaArquivo.h"

namespace {
// Only ever grows, so a check takes a reading before and one after and compares them; atomic
// because umask may be called from any thread.
std::atomic<int> g_mudancasMascara{0};
}  // namespace

// The process's file mask is set only through here: this program's definition stands in front of
// the C library's for every caller linked into the program, and does what it does.
extern "C" mode_t umask(mode_t mascara) noexcept {
    g_mudancasMascara.fetch_add(1);
    // Goes straight to the kernel: calling umask here would come back into this same function
    // without end.
    return static_cast<mode_t>(::syscall(SYS_umask, mascara));
}

namespace korva::testes {

namespace fs = std::filesystem;

namespace {

std::string Bytes(const fs::path& arquivo) {
    std::ifstream in(arquivo, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The unnamed stream is closed at the end of the statement, so the bytes are in the file before
// the next step looks at it.
void Grava(const fs::path& arquivo, const std::string& bytes) {
    std::ofstream(arquivo, std::ios::binary | std::ios::trunc) << bytes;
}

// A sorted set, so two listings of one folder compare equal whatever order the system gives the
// entries in.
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

// Read from /proc because umask() can tell the mask only by setting it, which would also move the
// counter. The value is octal: for "Umask:", a tab and "0022", stoul skips the tab and gives 18,
// that is 022.
mode_t MascaraDoProcesso() {
    std::ifstream status("/proc/self/status");
    std::string linha;
    while (std::getline(status, linha))
        if (linha.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::stoul(linha.substr(6), nullptr, 8));
    ADD_FAILURE() << "/proc/self/status gives no Umask";
    return 0;
}

int MudancasDaMascara() { return g_mudancasMascara.load(); }

TSincronizacaoObservada::TSincronizacaoObservada(int erroDoArquivo, int erroDaPasta) {
    // The hook holds `this`, so the object must stay at its address while installed; copying is
    // deleted for that.
    anterior_ = TrocaSincronizacao([this, erroDoArquivo, erroDaPasta](int fd, const std::string& caminho) {
        struct stat st {};
        TSincronia feita;
        feita.Caminho = caminho;
        // The descriptor, not the path, decides between file and folder; if fstat fails the entry
        // counts as a file.
        feita.Pasta = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
        if (feita.Pasta) feita.Nomes = Nomes(caminho);
        else feita.Conteudo = Bytes(caminho);
        feita.Mascara = MascaraDoProcesso();
        // Recorded before any error is returned, so a refused sync still shows in Feitas().
        feitas_.push_back(std::move(feita));
        if (const int erro = feitas_.back().Pasta ? erroDaPasta : erroDoArquivo; erro != 0) {
            errno = erro;
            return -1;
        }
        return ::fsync(fd);
    });
}

// The former hook goes back before feitas_ is destroyed, so no sync can reach a dead list. Nested
// observers must end in reverse order.
TSincronizacaoObservada::~TSincronizacaoObservada() { TrocaSincronizacao(std::move(anterior_)); }

void VerificaGravacaoSegura(const fs::path& alvo, const std::function<void()>& grava, bool avisa) {
    const fs::path pasta = alvo.parent_path();
    fs::create_directories(pasta);
    fs::remove(alvo);
    const std::string antigo = "conteúdo anterior\r\n";
    Grava(alvo, antigo);
    const std::set<std::string> nomes = Nomes(pasta);
    {
        SCOPED_TRACE("the new bytes are synced, renamed, then their folder is synced");
        const mode_t mascara = MascaraDoProcesso();
        // A mask set and then put back would pass a comparison of values; the count gives it away.
        const int mudancas = MudancasDaMascara();
        TSincronizacaoObservada sincronizacao;
        grava();
        const auto& feitas = sincronizacao.Feitas();
        ASSERT_GE(feitas.size(), 2u) << "the file, then its folder";
        // The last two syncs are the ones judged, so a writer may sync other things earlier; the
        // size check above keeps the index from wrapping.
        const TSincronizacaoObservada::TSincronia& arquivo = feitas[feitas.size() - 2];
        const TSincronizacaoObservada::TSincronia& doPasta = feitas.back();
        EXPECT_FALSE(arquivo.Pasta) << arquivo.Caminho;
        EXPECT_EQ(fs::path(arquivo.Caminho).parent_path(), pasta) << arquivo.Caminho;
        EXPECT_NE(fs::path(arquivo.Caminho), alvo);
        EXPECT_FALSE(fs::exists(arquivo.Caminho));
        EXPECT_NE(arquivo.Conteudo, antigo);
        EXPECT_EQ(Bytes(alvo), arquivo.Conteudo) << "the target holds what was synced";
        ASSERT_TRUE(doPasta.Pasta) << doPasta.Caminho;
        EXPECT_TRUE(fs::equivalent(doPasta.Caminho, pasta)) << doPasta.Caminho;
        EXPECT_EQ(doPasta.Nomes.count(alvo.filename().string()), 1u) << "synced after the rename";
        EXPECT_EQ(doPasta.Nomes.count(fs::path(arquivo.Caminho).filename().string()), 0u);
        EXPECT_EQ(Nomes(pasta), nomes) << "no temporary file stays";
        EXPECT_EQ(MudancasDaMascara(), mudancas) << "the file mask was set while the file was written";
        for (const auto& feita : feitas) EXPECT_EQ(feita.Mascara, mascara) << feita.Caminho;
        EXPECT_EQ(MascaraDoProcesso(), mascara);
    }
    {
        SCOPED_TRACE("a failing write leaves the old file");
        Grava(alvo, antigo);
        // Only file syncs fail here, with EIO, which stops the write before the rename; folder
        // syncs would still succeed.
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
        // Listed after the link and its destination are made, since both belong to the expected
        // state.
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
