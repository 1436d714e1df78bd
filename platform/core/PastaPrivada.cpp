/*
 * Finds the path of a user's folder and makes sure that a directory of that user stands there.
 * PastaPrivada creates it if needed, opens it once and does the owner and mode checks on that
 * descriptor, so they concern the same directory even if the name changes meanwhile. The
 * descriptor is closed on each way out and only the path is returned.
 */
#include "core/PastaPrivada.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/SysUtils.h"

namespace korva {

namespace {

std::string ErroSistema(const std::string& acao, const std::string& caminho, int erro) {
    return acao + " '" + caminho + "': " + std::strerror(erro);
}

}  // namespace

std::string CaminhoPastaPrivada(std::string_view nome) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/') return std::string(runtime) + "/" + std::string(nome);
    const char* tmp = std::getenv("TMPDIR");
    const std::string base = tmp && tmp[0] == '/' ? tmp : "/tmp";
    // The temporary folder is shared between users, so the uid keeps their names apart: "x"
    // becomes "/tmp/x-1000".
    return base + "/" + std::string(nome) + "-" + std::to_string(::geteuid());
}

std::string PastaPrivada(std::string_view nome, std::string_view descricao) {
    const std::string pasta = CaminhoPastaPrivada(nome);
    const std::string qual = "a pasta " + std::string(descricao);
    // mkdir never follows a link in the last component: a link there gives EEXIST.
    if (::mkdir(pasta.c_str(), 0700) != 0 && errno != EEXIST)
        throw Exception(ErroSistema("Não foi possível criar " + qual, pasta, errno));
    const int fd = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // What O_NOFOLLOW and O_DIRECTORY report for a link or a file at the name.
        if (errno == ELOOP || errno == ENOTDIR)
            throw Exception("A pasta " + std::string(descricao) + " '" + pasta + "' não é uma pasta deste usuário");
        throw Exception(ErroSistema("Não foi possível ler " + qual, pasta, errno));
    }
    struct stat st {};
    const bool lida = ::fstat(fd, &st) == 0;
    // Saved before close, which may change errno.
    const int erro = errno;
    if (!lida || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        if (!lida) throw Exception(ErroSistema("Não foi possível ler " + qual, pasta, erro));
        throw Exception("A pasta " + std::string(descricao) + " '" + pasta + "' não é uma pasta deste usuário");
    }
    // Any group or other bit counts: 0755 leaves 055 and is tightened, 0500 stays.
    if ((st.st_mode & 077) != 0 && ::fchmod(fd, 0700) != 0) {
        const int e = errno;
        ::close(fd);
        throw Exception(ErroSistema("Não foi possível proteger " + qual, pasta, e));
    }
    ::close(fd);
    return pasta;
}

}  // namespace korva
