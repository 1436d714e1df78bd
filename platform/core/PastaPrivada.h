#pragma once
// Folders private to the user, for files the system writes for him alone (slip PDFs, the
// interest workbook's trace); the files themselves are written through core/GravaArquivo.h.

#include <string>
#include <string_view>

namespace korva {

/// The path of the user's private folder `nome`: "<nome>" under $XDG_RUNTIME_DIR when it is an
/// absolute path, else "<nome>-<uid>" under the temporary folder ($TMPDIR or /tmp). Nothing is
/// created or checked.
std::string CaminhoPastaPrivada(std::string_view nome);

/// The user's private folder `nome` (path as CaminhoPastaPrivada), created with mode 0700 when
/// missing. The folder is opened without following a link; Exception when the name holds
/// something that is not a directory of this user (a link, a file, another owner's folder),
/// the messages naming it "a pasta <descricao>". A looser mode is set to 0700.
std::string PastaPrivada(std::string_view nome, std::string_view descricao);

}  // namespace korva
