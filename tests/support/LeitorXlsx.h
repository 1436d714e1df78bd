#pragma once
// A small reader of spreadsheet files (.xlsx: a zip of XML parts) for the tests: the first
// worksheet's cells with their formulas, cached values and font colours, and the workbook's
// defined names. Only what the workbook writer puts in a file is read.

#include <map>
#include <string>
#include <vector>

namespace korva::testes {

struct TCelulaXlsx {
    std::string Formula;     // as in the file, without "="; empty for a plain value
    std::string Valor;       // the cached value; a shared string resolved to its text
    std::string Tipo;        // the cell's "t": "s" shared string, "str" formula text, "" number
    std::string CorDaFonte;  // the font's ARGB colour ("FF0000FF"), empty for the default font
};

struct TPlanilhaXlsx {
    std::vector<std::string> Abas;                // sheet names, in order
    std::map<std::string, TCelulaXlsx> Celulas;   // first sheet, by reference ("B1")
    std::map<std::string, std::string> Nomes;     // defined name -> reference ("Sheet1!$B$1")
};

/// The zip's entries, by name, inflated. Raises std::runtime_error for a file that is no zip.
std::map<std::string, std::string> LeZip(const std::string& arquivo);

/// Reads the spreadsheet file; raises std::runtime_error when it is not one.
TPlanilhaXlsx LeXlsx(const std::string& arquivo);

}  // namespace korva::testes
