#pragma once
// What the file writer (core/GravaArquivo.h) promises, checked for one kind of file that the
// system writes through it: custody and collection files, slip PDFs, listings, the interest
// workbook.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace korva::testes {

/// The writer's sync replaced through its seam while this lives: each sync first records what it
/// puts on disk (a file's bytes; a folder's names) and the process's file mask at that moment,
/// then puts it on disk, or, with an error number, fails with it as a full or broken disk would:
/// `erroDoArquivo` for the temporary file, `erroDaPasta` for the folder synced after the rename.
class TSincronizacaoObservada {
public:
    struct TSincronia {
        std::string Caminho;
        bool Pasta = false;
        std::string Conteudo;         // a file's bytes
        std::set<std::string> Nomes;  // a folder's names
        mode_t Mascara = 0;
    };
    explicit TSincronizacaoObservada(int erroDoArquivo = 0, int erroDaPasta = 0);
    ~TSincronizacaoObservada();
    TSincronizacaoObservada(const TSincronizacaoObservada&) = delete;
    TSincronizacaoObservada& operator=(const TSincronizacaoObservada&) = delete;
    const std::vector<TSincronia>& Feitas() const { return feitas_; }

private:
    std::vector<TSincronia> feitas_;
    std::function<int(int, const std::string&)> anterior_;
};

/// The process's file mask, as the system reports it (/proc/self/status), without changing it.
mode_t MascaraDoProcesso();
/// How many times the file mask of this process was set (umask) since it started, by anyone:
/// the test program's own umask, which the C library's gives way to, counts each call.
int MudancasDaMascara();

/// Checks, for `grava` writing its kind of file at `alvo` (a name in a folder of the test's own,
/// which is created when missing; whatever stands at `alvo` is replaced):
///  - the new bytes are synced in a temporary file of the target's folder before they take its
///    name, then the folder is synced once the target holds its new name; no temporary file
///    stays; the process's file mask is never set, and is the same all along;
///  - a write that fails (the disk refuses the sync) leaves the old file byte for byte;
///  - a link at the target is refused: the link and the file it points at stay as they were,
///    and nothing is written.
/// `avisa`: the kind raises its failures (false: it swallows them, as the interest workbook's
/// trace does).
void VerificaGravacaoSegura(const std::filesystem::path& alvo, const std::function<void()>& grava, bool avisa = true);

}  // namespace korva::testes
