#pragma once
// The collection files. The banks exchange them as Windows-1252 text whose lines end with CR LF
// (core/Windows1252.h converts it); inside the component every text is UTF-8. These routines
// move whole files between disk and a list of lines.

#include <string>

#include "qvCobranca.h"

namespace korva::bankslip {

/// Reads a Windows-1252 text file as lines (CR LF, LF or a lone CR end a line; a final line
/// end adds no empty line). Every byte reads as a character, so the lines written back with
/// SalvarArquivoTexto give the same bytes. Raises Exception "O arquivo %s não foi localizado"
/// when there is no such file, and Exception naming the file when it cannot be read.
TStringList CarregarArquivoTexto(const std::string& nomeArquivo);
/// Writes the lines as a Windows-1252 text file, each line followed by CR LF, through the file
/// writer (core/GravaArquivo.h): a failure leaves an existing file as it was, and a link at the
/// name is refused. Raises Exception "O arquivo %s não pôde ser gravado: <motivo>" on failure; a
/// character the code page has no byte for is named by its code and its line ("linha 3: O
/// caractere U+2192 ...").
void SalvarArquivoTexto(const std::string& nomeArquivo, const TStringList& linhas);

}  // namespace korva::bankslip
