#pragma once
// What the two listings share: turning a list of grid columns into printed columns.

#include <initializer_list>
#include <string>
#include <vector>

#include "db/Value.h"
#include "report/ReportTypes.h"

namespace korva::report {
class TQuickRep;
class TQRBand;
class TQRPrintable;
class TRowSource;
}  // namespace korva::report

namespace korva::frame::listagem {

/// One grid column as the listing prints it. Width in form pixels.
struct TColuna {
    std::string Titulo;
    std::string Campo;
    int Largura = 64;
    report::TAlignment AlinhamentoTitulo = report::TAlignment::taLeftJustify;
    report::TAlignment AlinhamentoCampo = report::TAlignment::taLeftJustify;
};

/// Adds each column, in order: a bold transparent title in `cabecalho` (placed 10 units right of
/// the rightmost printable there, the first at 1) and a data field of `dados` in `detalhe` under
/// it. A field that ends beyond the detail band turns a portrait page to landscape once (and
/// moves `rodape` 328 units right, what the band gained); a column that still does not fit is
/// left out, and later columns are placed as if it had never been there.
void AdicionaColunas(report::TQuickRep& relatorio, report::TQRBand& cabecalho, report::TQRBand& detalhe,
                     report::TRowSource* dados, const std::vector<TColuna>& colunas,
                     std::initializer_list<report::TQRPrintable*> rodape);

/// Right-justified for the number types (small integer, integer, large integer, float,
/// currency, BCD), as a numeric field aligns itself; left otherwise.
report::TAlignment AlinhamentoNumerico(db::TFieldType tipo);

}  // namespace korva::frame::listagem
