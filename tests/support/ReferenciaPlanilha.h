#pragma once
// The reference table of the interest workbook's formulas (tests/xls/referencia-planilha.tsv):
// each case as a spreadsheet program that is not ours computed it (scripts/planilha-referencia.sh
// computes it again).

#include <string>
#include <utility>
#include <vector>

namespace korva::testes {

struct TCasoReferencia {
    std::string Nome;
    bool Tela = false;  // the bordereau screen runs it too
    std::vector<std::pair<std::string, double>> Variaveis;
    std::string Formula;
    std::string Valor;    // a number in its shortest exact form ("1.01"), TRUE or FALSE, an error code
    double Juros = 0;     // the screen's cases: the interest in cents
    double Liquido = 0;   // and the net
};

/// Every case of the table, in order; fails the calling test (and gives none) when the file is
/// missing or a line is not of the table's form.
std::vector<TCasoReferencia> LeReferenciaPlanilha();

/// The text of a number as the table writes it, read exactly; nothing for another value.
bool NumeroDaReferencia(const std::string& texto, double& numero);

}  // namespace korva::testes
