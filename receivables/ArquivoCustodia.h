#pragma once
// The text files exchanged with the bank's cheque-custody service: Windows-1252 lines ending with
// CR LF on disk (core/Windows1252.h converts them), UTF-8 inside the system.

#include <string>
#include <string_view>
#include <vector>

#include "core/SysUtils.h"

namespace korva::receivables {

/// A file that could not be read or written: the path and the system's reason, in the message.
class EArquivoCustodia : public korva::Exception {
public:
    EArquivoCustodia(const std::string& message, std::string path, int error)
        : Exception(message), path_(std::move(path)), error_(error) {}
    const char* ClassName() const noexcept override { return "EInOutError"; }
    const std::string& Path() const { return path_; }
    /// The system's error number (errno).
    int ErrorCode() const { return error_; }

private:
    std::string path_;
    int error_;
};

/// Writes the lines (already in Windows-1252), each followed by CR LF, through the file writer
/// (core/GravaArquivo.h): a failure leaves no partial file and an existing target as it was, and
/// a link at the target is refused. Raises EArquivoCustodia on failure.
void GravaArquivoCustodia(const std::string& caminho, const std::vector<std::string>& linhas);

/// Reads a text file as its lines, bytes as stored (no conversion). CR LF, LF or a lone CR end
/// a line; a final line end adds no empty line; a Ctrl+Z followed by nothing but line ends
/// ends the text (one anywhere else stays in its line). Raises EArquivoCustodia when the file
/// cannot be opened or read.
std::vector<std::string> LeArquivoCustodia(const std::string& caminho);

/// Number of characters of a UTF-8 text.
size_t TamanhoUtf8(std::string_view texto);
/// At most `count` characters of a UTF-8 text from the character `start` (0-based) on.
std::string CopiaUtf8(std::string_view texto, size_t start, size_t count);

}  // namespace korva::receivables
