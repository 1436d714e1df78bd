#include "core/GravaArquivo.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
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

// Opens the written temporary file (never through a link) and puts it on disk.
void Sincroniza(const std::string& arquivo, const std::string& temporario) {
    TDescritor fd(::open(temporario.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.Fd() < 0) Falha(arquivo, errno);
    const TSincronizaArquivo& sincroniza = Sincronizacao();
    if ((sincroniza ? sincroniza(fd.Fd(), temporario) : ::fsync(fd.Fd())) != 0) Falha(arquivo, errno);
    if (!fd.Fecha()) Falha(arquivo, errno);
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
    // mkstemp creates a new file (O_EXCL, mode 0600): never an existing name, never a link.
    TDescritor fd(::mkstemp(modelo.data()));
    if (fd.Fd() < 0) Falha(arquivo, errno);
    const std::string temporario = modelo;
    try {
        if (acesso == TAcessoArquivo::Comum) {
            const mode_t mascara = ::umask(0);
            ::umask(mascara);
            if (::fchmod(fd.Fd(), 0666 & ~mascara) != 0) Falha(arquivo, errno);
        }
        if (!fd.Fecha()) Falha(arquivo, errno);
        grava(temporario);
        Sincroniza(arquivo, temporario);
        RecusaNomeQueNaoEArquivo(arquivo);  // again: it may have come while the file was written
        if (::rename(temporario.c_str(), arquivo.c_str()) != 0) Falha(arquivo, errno);
    } catch (...) {
        ::unlink(temporario.c_str());
        throw;
    }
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
