/*
 * Turns a data grid into a printable listing. The constructor loads the band layout and looks up
 * the two bands; CriaRelatorio then describes each shown column as a TColuna and has
 * AdicionaColunas add them to those bands. The row source is kept in dados_ because the report
 * holds only a plain pointer to it.
 */
#include "C_Listagem.h"

#include "C_Listagem_p.h"
#include "db/DataSet.h"
#include "report/DataSetRowSource.h"
#include "report/QuickRep.h"
#include "report/ReportResource.h"
#include "ui/DBCtrls.h"

using namespace korva;

namespace {
// The included file supplies the initializer itself, so it may contain nothing but string
// literals.
constexpr const char* kLayoutListagem =
#include "C_Listagem_rpt.inc"
    ;

// Maps the screen's alignment type to the report's separate one; left is also the result for any
// value not listed.
report::TAlignment ParaRelatorio(ui::TAlignment alinhamento) {
    switch (alinhamento) {
        case ui::TAlignment::taRightJustify: return report::TAlignment::taRightJustify;
        case ui::TAlignment::taCenter: return report::TAlignment::taCenter;
        case ui::TAlignment::taLeftJustify: break;
    }
    return report::TAlignment::taLeftJustify;
}
}  // namespace

TF_Listagem::TF_Listagem(ui::TComponent* owner, std::string name) : TF_Relatorio_Default(owner, std::move(name)) {
    // Must come before the lookups below, which find the bands by name in the loaded layout.
    report::LoadReportResourceText(QuickRep(), kLayoutListagem, "C_Listagem_rpt.inc", "");
    ColumnHeaderBand1 = &QuickRep().Get<report::TQRBand>("ColumnHeaderBand1");
    DetailBand1 = &QuickRep().Get<report::TQRBand>("DetailBand1");
    // The listing prints without the frame's rules.
    QRShape1->Enabled = false;
    QRShape2->Enabled = false;
}

TF_Listagem::~TF_Listagem() = default;

void TF_Listagem::CriaRelatorio(ui::TDBGrid* Grid) {
    db::TDataSet* dataSet = Grid ? Grid->DataSet() : nullptr;
    if (!dataSet) return;
    dados_ = std::make_unique<report::TDataSetRowSource>(*dataSet);
    QuickRep().DataSet = dados_.get();

    std::vector<frame::listagem::TColuna> colunas;
    for (const ui::TColumn& c : Grid->ShownColumns()) {
        const db::TField* field = dataSet->FindField(c.FieldName);
        frame::listagem::TColuna coluna;
        coluna.Campo = c.FieldName;
        // The first text that is not empty wins. A column without a title on field NOME labelled
        // "Nome" prints "Nome"; without a label, or without a matching field, it prints the field
        // name.
        coluna.Titulo = !c.Title.empty()                         ? c.Title
                        : field && !field->DisplayLabel.empty() ? field->DisplayLabel
                                                                : c.FieldName;
        coluna.Largura = c.Width;
        coluna.AlinhamentoTitulo = ParaRelatorio(c.TitleAlignment);
        // An alignment set on the column goes first, then one derived from the field's type, and
        // left when the field is not found.
        coluna.AlinhamentoCampo = c.Alignment ? ParaRelatorio(*c.Alignment)
                                  : field     ? frame::listagem::AlinhamentoNumerico(field->DataType())
                                              : report::TAlignment::taLeftJustify;
        colunas.push_back(std::move(coluna));
    }
    frame::listagem::AdicionaColunas(QuickRep(), *ColumnHeaderBand1, *DetailBand1, dados_.get(), colunas,
                                     {QRLabel5, QRSysData1, QRLabel6, QRSysData2});
}
