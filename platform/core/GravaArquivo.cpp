#include "core/GravaArquivo.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korva {

namespace {

TSincronizaArquivo& Sincronizacao() {
    static TSincronizaArquivo sincroniza;
    return sincroniza;
}

[[noreturn]] void Falha(const std::string& arquivo, int error) {
    throw EGravacaoArquivo(arquivo, MotivoErroSistema(error), error);
}

// Closes the descriptor on every path.
class TDescritor {
public:
    explicit TDescritor(int fd) : fd_(fd) {}
    ~TDescritor() {
        if (fd_ >= 0) ::close(fd_);
    }
    TDescritor(const TDescritor&) = delete;
    TDescritor& operator=(const TDescritor&) = delete;
    int Fd() const { return fd_; }
    /// Closes now; false (errno set) when the close reports an error.
    bool Fecha() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Writes all of `bytes` to the open file `fd`.
void EscreveTudo(int fd, std::string_view bytes, const std::string& arquivo) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            Falha(arquivo, errno);
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
}

int SincronizaDescritor(int fd, const std::string& caminho) {
    const TSincronizaArquivo& sincroniza = Sincronizacao();
    return sincroniza ? sincroniza(fd, caminho) : ::fsync(fd);
}

// Opens the written temporary file (never through a link) and puts it on disk.
void Sincroniza(const std::string& arquivo, const std::string& temporario) {
    TDescritor fd(::open(temporario.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.Fd() < 0) Falha(arquivo, errno);
    if (SincronizaDescritor(fd.Fd(), temporario) != 0) Falha(arquivo, errno);
    if (!fd.Fecha()) Falha(arquivo, errno);
}

// After the rename, puts the folder's entries on disk: the new name is then there after a
// power cut too. A folder this user may not read cannot be opened to be synced, and some file
// systems cannot sync a folder at all (EINVAL): the name then stays as the system keeps it.
void SincronizaPasta(const std::string& arquivo, const std::string& pasta) {
    TDescritor fd(::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Fd() < 0) {
        if (errno == EACCES) return;
        Falha(arquivo, errno);
    }
    if (SincronizaDescritor(fd.Fd(), pasta) != 0 && errno != EINVAL) Falha(arquivo, errno);
}

// A new file in the folder of `modelo` (which ends in "XXXXXX", replaced by the name's own
// letters), created with `modo` less the process's file mask, as every new file is: the mask
// is never read, so no other thread ever sees it changed. O_EXCL: never an existing name, never
// a link. -1 with errno set when none can be made.
int CriaTemporario(std::string& modelo, mode_t modo) {
    static constexpr char kLetras[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const size_t inicio = modelo.size() - 6;
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        unsigned char sorteio[6];
        if (::getrandom(sorteio, sizeof sorteio, 0) != static_cast<ssize_t>(sizeof sorteio)) {
            if (errno == EINTR) continue;
            return -1;
        }
        for (size_t i = 0; i < sizeof sorteio; ++i) modelo[inicio + i] = kLetras[sorteio[i] % (sizeof kLetras - 1)];
        const int fd = ::open(modelo.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modo);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// A name that holds something other than a regular file (a link, a folder) is left as it is.
void RecusaNomeQueNaoEArquivo(const std::string& arquivo) {
    struct stat st {};
    if (::lstat(arquivo.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return;
    const int error = S_ISLNK(st.st_mode) ? ELOOP : S_ISDIR(st.st_mode) ? EISDIR : EEXIST;
    throw EGravacaoArquivo(arquivo, error == EEXIST ? "o nome não é de um arquivo comum" : MotivoErroSistema(error),
                           error);
}

}  // namespace

std::string MotivoErroSistema(int error) {
    switch (error) {
    case ENOENT: return "o arquivo ou a pasta não existe";
    case EACCES:
    case EPERM: return "acesso negado";
    case ENOSPC: return "não há espaço no disco";
    case EDQUOT: return "a cota de disco do usuário se esgotou";
    case EISDIR: return "o caminho é uma pasta";
    case ENOTDIR: return "uma parte do caminho não é uma pasta";
    case EROFS: return "o disco é somente leitura";
    case ENAMETOOLONG: return "o nome é longo demais";
    case EIO: return "erro de leitura ou gravação no disco";
    case ELOOP: return "o nome é de um link, que não é seguido";
    default: return "erro " + std::to_string(error) + " (" + std::strerror(error) + ")";
    }
}

TSincronizaArquivo TrocaSincronizacao(TSincronizaArquivo sincroniza) {
    TSincronizaArquivo anterior = std::move(Sincronizacao());
    Sincronizacao() = std::move(sincroniza);
    return anterior;
}

void GravaPorSubstituicao(const std::string& arquivo, const std::function<void(const std::string& temporario)>& grava,
                          TAcessoArquivo acesso) {
    if (arquivo.empty()) throw Exception("O nome do arquivo não foi informado");
    RecusaNomeQueNaoEArquivo(arquivo);
    const std::string::size_type barra = arquivo.rfind('/');
    const std::string pasta = barra == std::string::npos ? std::string(".") : arquivo.substr(0, barra == 0 ? 1 : barra);
    std::string modelo = pasta + "/." + arquivo.substr(barra == std::string::npos ? 0 : barra + 1) + ".XXXXXX";
    TDescritor fd(CriaTemporario(modelo, acesso == TAcessoArquivo::Comum ? 0666 : 0600));
    if (fd.Fd() < 0) Falha(arquivo, errno);
    const std::string temporario = modelo;
    try {
        if (!fd.Fecha()) Falha(arquivo, errno);
        grava(temporario);
        Sincroniza(arquivo, temporario);
        RecusaNomeQueNaoEArquivo(arquivo);  // again: it may have come while the file was written
        if (::rename(temporario.c_str(), arquivo.c_str()) != 0) Falha(arquivo, errno);
    } catch (...) {
        ::unlink(temporario.c_str());
        throw;
    }
    SincronizaPasta(arquivo, pasta);
}

void GravaArquivoEmPartes(const std::string& arquivo, const std::function<void(const TEscreveBytes& escreve)>& grava,
                          TAcessoArquivo acesso) {
    GravaPorSubstituicao(
        arquivo,
        [&](const std::string& temporario) {
            TDescritor fd(::open(temporario.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC));
            if (fd.Fd() < 0) Falha(arquivo, errno);
            grava([&](std::string_view bytes) { EscreveTudo(fd.Fd(), bytes, arquivo); });
            if (!fd.Fecha()) Falha(arquivo, errno);
        },
        acesso);
}

void GravaArquivo(const std::string& arquivo, std::string_view conteudo, TAcessoArquivo acesso) {
    GravaArquivoEmPartes(arquivo, [&](const TEscreveBytes& escreve) { escreve(conteudo); }, acesso);
}

}  // namespace korva
