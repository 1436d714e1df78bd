#pragma once
// The one way the system writes a file: by replacement. The new content goes to a temporary file
// in the target's folder, is put on disk (fsync) and then takes the target's name by rename, so a
// reader sees the old file or the new one, never half of one, and a failure leaves the old file
// as it was; the folder is then put on disk too, so once the writer returns the new file is there
// under its name after a power cut as well. A link (or anything that is not a regular file) at
// the target's name is refused and left as it is.

#include <functional>
#include <string>
#include <string_view>

#include "core/SysUtils.h"

namespace korva {

/// A file that could not be written: the path and the system's reason.
class EGravacaoArquivo : public Exception {
public:
    EGravacaoArquivo(std::string path, std::string motivo, int error)
        : Exception("Não foi possível gravar o arquivo '" + path + "': " + motivo),
          path_(std::move(path)), motivo_(std::move(motivo)), error_(error) {}
    const std::string& Path() const { return path_; }
    /// The reason alone, in the system's words ("não há espaço no disco").
    const std::string& Motivo() const { return motivo_; }
    /// The system's error number (errno); ELOOP or EISDIR for a name that is no regular file.
    int ErrorCode() const { return error_; }

private:
    std::string path_;
    std::string motivo_;
    int error_;
};

/// Who may read the new file.
enum class TAcessoArquivo {
    SoDoUsuario,  ///< mode 0600 (the user's private files: slip PDFs, the interest workbook)
    Comum,        ///< what a newly created file gets: 0666 less the umask (files for the bank, listings);
                  ///< the file is created so, and the process's mask is never changed
};

/// Writes `arquivo` by replacement: `grava` writes the new content to the file whose path it
/// gets (a new empty file in the same folder, already created with the access asked), which is
/// then synced to disk and renamed to `arquivo`, after which the folder is synced. Raises
/// EGravacaoArquivo when the temporary file cannot be made or synced, when `arquivo` names
/// something other than a regular file, when the rename fails (the old file stays), or when the
/// folder cannot be synced after it (the new file then stands under its name, perhaps not yet
/// on disk); what `grava` raises goes on as it is. The temporary file never stays behind. A
/// folder the user may not read, or one the file system cannot sync, is left unsynced.
void GravaPorSubstituicao(const std::string& arquivo, const std::function<void(const std::string& temporario)>& grava,
                          TAcessoArquivo acesso = TAcessoArquivo::SoDoUsuario);

/// Writes the file `arquivo` by replacement, as above, from its bytes: `grava` hands them to the
/// function it gets, piece after piece, in file order.
using TEscreveBytes = std::function<void(std::string_view bytes)>;
void GravaArquivoEmPartes(const std::string& arquivo, const std::function<void(const TEscreveBytes& escreve)>& grava,
                          TAcessoArquivo acesso);
/// Writes the bytes `conteudo` as the file `arquivo`, by replacement as above.
void GravaArquivo(const std::string& arquivo, std::string_view conteudo, TAcessoArquivo acesso);

/// The reason of a system error (errno) in the system's words.
std::string MotivoErroSistema(int error);

/// What puts a written file on disk: `fsync(fd)` unless replaced. It gets the temporary file
/// before its rename, then the target's folder after it, each open as `fd` with its path.
/// Returns 0, or -1 with errno set.
using TSincronizaArquivo = std::function<int(int fd, const std::string& caminho)>;
/// Replaces it (an empty function restores fsync) and returns the one it replaced: the seam a
/// test observes the sync through, or makes it fail.
TSincronizaArquivo TrocaSincronizacao(TSincronizaArquivo sincroniza);

}  // namespace korva
