#pragma once
// The code page of the collection files. The banks exchange them as Windows-1252 text whose
// lines end with CR LF; inside the component every text is UTF-8. These routines convert
// between the two and move whole files between disk and a list of lines.

#include <string>
#include <string_view>

#include "qvCobranca.h"

namespace korva::bankslip {

/// UTF-8 to Windows-1252. Raises Exception naming the character when the text holds one that
/// the code page cannot represent, or a byte sequence that is not UTF-8.
std::string Utf8ParaWindows1252(std::string_view texto);
/// Windows-1252 to UTF-8. The five bytes that the code page leaves undefined (0x81, 0x8D, 0x8F,
/// 0x90, 0x9D) become the control characters of the same value, as Windows reads them.
std::string Windows1252ParaUtf8(std::string_view texto);

/// Reads a Windows-1252 text file as lines (CR LF, LF or a lone CR end a line; a final line
/// end adds no empty line). Raises Exception "O arquivo %s não foi localizado" when there is
/// no such file, and Exception naming the file when it cannot be read.
TStringList CarregarArquivoTexto(const std::string& nomeArquivo);
/// Writes the lines as a Windows-1252 text file, each line followed by CR LF. The text goes to
/// a new file beside the target first and replaces the target only when it is complete, so a
/// failure leaves an existing file as it was. Raises Exception naming the file on failure.
void SalvarArquivoTexto(const std::string& nomeArquivo, const TStringList& linhas);

}  // namespace korva::bankslip
