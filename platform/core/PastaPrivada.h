#pragma once
// Folders private to the user, for files the system writes for him alone (slip PDFs, the
// interest workbook's trace), and writing a file there by replacement.

#include <functional>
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

/// Writes the file `arquivo` by replacement: `grava` writes a new temporary file in the same
/// folder (created empty with mode 0600, its name passed to `grava`), which then takes the
/// name `arquivo` by rename, so a reader never sees half a file. When the name holds something
/// other than a regular file (a link, a folder) it is left as it is and Exception is raised;
/// the temporary file never stays behind, whatever fails.
void GravaPorSubstituicao(const std::string& arquivo, const std::function<void(const std::string& temporario)>& grava);

}  // namespace korva
