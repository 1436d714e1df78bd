#pragma once
// What the file writer (core/GravaArquivo.h) promises, checked for one kind of file that the
// system writes through it: custody and collection files, slip PDFs, listings, the interest
// workbook.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace korva::testes {

/// The writer's sync replaced through its seam while this lives: each sync first reads the bytes
/// of the temporary file (what is about to take the target's name), then puts them on disk, or,
/// with `erro`, fails with that error number as a full or broken disk would.
class TSincronizacaoObservada {
public:
    struct TSincronia {
        std::string Temporario;
        std::string Conteudo;
    };
    explicit TSincronizacaoObservada(int erro = 0);
    ~TSincronizacaoObservada();
    TSincronizacaoObservada(const TSincronizacaoObservada&) = delete;
    TSincronizacaoObservada& operator=(const TSincronizacaoObservada&) = delete;
    const std::vector<TSincronia>& Feitas() const { return feitas_; }

private:
    std::vector<TSincronia> feitas_;
    std::function<int(int, const std::string&)> anterior_;
};

/// Checks, for `grava` writing its kind of file at `alvo` (a name in a folder of the test's own,
/// which is created when missing; whatever stands at `alvo` is replaced):
///  - the new bytes are synced in a temporary file of the target's folder before they take its
///    name, and no temporary file stays;
///  - a write that fails (the disk refuses the sync) leaves the old file byte for byte;
///  - a link at the target is refused: the link and the file it points at stay as they were,
///    and nothing is written.
/// `avisa`: the kind raises its failures (false: it swallows them, as the interest workbook's
/// trace does).
void VerificaGravacaoSegura(const std::filesystem::path& alvo, const std::function<void()>& grava, bool avisa = true);

}  // namespace korva::testes
