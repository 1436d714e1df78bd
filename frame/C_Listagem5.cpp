/*
 * Builds a printable listing from a data grid or from one of two kinds of grid view. Each way
 * wraps the dataset in a row source, turns the columns into TColuna records and passes them to
 * AdicionaColunas with the bands found by the constructor. The two view overloads share
 * CriaColunasDaView and differ only in whether hidden columns are listed. The report points to the
 * row source without owning it, so dados_ keeps it alive.
 */
#include "C_Listagem5.h"

#include "C_Listagem_p.h"
#include "db/DataSet.h"
#include "report/DataSetRowSource.h"
#include "report/QuickRep.h"
#include "report/ReportResource.h"
#include "ui/DBCtrls.h"

using namespace korva;

namespace {
constexpr const char* kLayoutListagem5 =
#include "C_Listagem5_rpt.inc"
    ;

/// The views right-justify text and date-time columns as well as numbers.
report::TAlignment AlinhamentoDaView(db::TFieldType tipo) {
    // Text and date-time are settled here; the remaining types follow the same rule as the plain
    // grid.
    if (tipo == db::ftString || tipo == db::ftDateTime) return report::TAlignment::taRightJustify;
    return frame::listagem::AlinhamentoNumerico(tipo);
}

// Falls back from the column's own title to the field's display label and then to the field name.
// The field may be null when the dataset has no such column.
std::string TituloDaColuna(const std::string& titulo, const db::TField* field, const std::string& campo) {
    if (!titulo.empty()) return titulo;
    return field && !field->DisplayLabel.empty() ? field->DisplayLabel : campo;
}
}  // namespace

TF_Listagem5::TF_Listagem5(ui::TComponent* owner, std::string name) : TF_Relatorio_Default5(owner, std::move(name)) {
    report::LoadReportResourceText(QuickRep(), kLayoutListagem5, "C_Listagem5_rpt.inc", "");
    ColumnHeaderBand1 = &QuickRep().Get<report::TQRBand>("ColumnHeaderBand1");
    DetailBand1 = &QuickRep().Get<report::TQRBand>("DetailBand1");
    // The listing prints without the frame's rules.
    QRShape2->Enabled = false;
    ShapeRodape->Enabled = false;
}

TF_Listagem5::~TF_Listagem5() = default;

// Title and data share one alignment taken from the field's type; an alignment set on the grid
// column is not consulted.
void TF_Listagem5::CriaRelatorio(ui::TDBGrid* Grid) {
    db::TDataSet* dataSet = Grid ? Grid->DataSet() : nullptr;
    if (!dataSet) return;
    dados_ = std::make_unique<report::TDataSetRowSource>(*dataSet);
    QuickRep().DataSet = dados_.get();

    // Every column, hidden ones too; a grid without columns of its own shows one per field.
    const std::vector<ui::TColumn> columns = Grid->AllColumns();
    std::vector<frame::listagem::TColuna> colunas;
    for (const ui::TColumn& c : columns) {
        const db::TField* field = dataSet->FindField(c.FieldName);
        frame::listagem::TColuna coluna;
        coluna.Campo = c.FieldName;
        coluna.Titulo = TituloDaColuna(c.Title, field, c.FieldName);
        coluna.Largura = c.Width;
        coluna.AlinhamentoTitulo = coluna.AlinhamentoCampo =
            field ? frame::listagem::AlinhamentoNumerico(field->DataType()) : report::TAlignment::taLeftJustify;
        colunas.push_back(std::move(coluna));
    }
    frame::listagem::AdicionaColunas(QuickRep(), *ColumnHeaderBand1, *DetailBand1, dados_.get(), colunas,
                                     {QRLabel5, QRSysData1, QRLabel6, QRSysData2});
}

void TF_Listagem5::CriaRelatorio(ui::TcxGridDBTableView* cxGridTV) {
    // False asks for all the view's columns, hidden ones included. A null view leaves the report
    // untouched.
    if (cxGridTV) CriaColunasDaView(*cxGridTV, false);
}

void TF_Listagem5::CriaRelatorio(ui::TcxGridDBBandedTableView* cxGridBDTV) {
    // True limits the listing to visible columns, the one difference from the plain view.
    if (cxGridBDTV) CriaColunasDaView(*cxGridBDTV, true);
}

// Takes the plain view type, to which a banded view also converts. A view without a dataset
// returns before anything in the report changes.
void TF_Listagem5::CriaColunasDaView(ui::TcxGridDBTableView& view, bool somenteVisiveis) {
    db::TDataSet* dataSet = view.DataSet();
    if (!dataSet) return;
    dados_ = std::make_unique<report::TDataSetRowSource>(*dataSet);
    QuickRep().DataSet = dados_.get();

    std::vector<frame::listagem::TColuna> colunas;
    for (const ui::TcxGridDBColumn& c : somenteVisiveis ? view.VisibleColumns() : view.AllColumns()) {
        const db::TField* field = dataSet->FindField(c.FieldName);
        frame::listagem::TColuna coluna;
        coluna.Campo = c.FieldName;
        coluna.Titulo = TituloDaColuna(c.Caption, field, c.FieldName);
        coluna.Largura = c.Width;
        // One value serves both title and data: a text field gives right for both, and a column
        // whose field is not found gives left.
        coluna.AlinhamentoTitulo = coluna.AlinhamentoCampo =
            field ? AlinhamentoDaView(field->DataType()) : report::TAlignment::taLeftJustify;
        colunas.push_back(std::move(coluna));
    }
    frame::listagem::AdicionaColunas(QuickRep(), *ColumnHeaderBand1, *DetailBand1, dados_.get(), colunas,
                                     {QRLabel5, QRSysData1, QRLabel6, QRSysData2});
}
