#pragma once
// The Windows-1252 code page of the text files exchanged with the banks (custody and collection
// files); inside the system every text is UTF-8. What is read is written back byte for byte: the
// five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as the control
// characters of the same value, and those characters are written as those bytes.

#include <string>
#include <string_view>

#include "core/SysUtils.h"

namespace korva {

/// A character that the code page has no byte for, or text that is not UTF-8.
class ECaractereSemCodigo : public Exception {
public:
    ECaractereSemCodigo(const std::string& message, char32_t caractere, size_t posicao)
        : Exception(message), caractere_(caractere), posicao_(posicao) {}
    /// The character refused (0 for bytes that are not UTF-8).
    char32_t Caractere() const { return caractere_; }
    /// Its place in the text, counted in characters from 1.
    size_t Posicao() const { return posicao_; }

private:
    char32_t caractere_;
    size_t posicao_;
};

/// "U+4E2D": a character by its code, as messages name it (never as a glyph, which may not show).
std::string NomeDoCaractere(char32_t caractere);

/// UTF-8 to Windows-1252. Raises ECaractereSemCodigo "O caractere U+4E2D (posição 3 do texto)
/// não existe na página de código Windows-1252", or, for bytes that are not UTF-8, "Texto com
/// bytes que não formam UTF-8 válido na posição 3".
std::string Utf8ParaWindows1252(std::string_view texto);
/// The same, appended to `out` (which keeps what was appended before a character it refuses).
void AcrescentarWindows1252(std::string& out, std::string_view texto);
/// Windows-1252 to UTF-8; every byte has its character.
std::string Windows1252ParaUtf8(std::string_view texto);

}  // namespace korva
