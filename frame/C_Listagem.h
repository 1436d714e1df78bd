#pragma once
// The listing of a plain data grid: one title and one data field per visible grid column, on
// the frame of TF_Relatorio_Default (nothing prints without rows). The caller creates it, calls
// `CriaRelatorio` with the screen's grid, sets the title `QRLabel1`, shows the preview and
// frees it. The bands are the form resource F_Listagem (C_Listagem_rpt.inc).

#include <memory>
#include <string>

#include "C_Relatorio_Default.h"

namespace korva::report {
class TDataSetRowSource;
}
namespace korva::ui {
class TDBGrid;
}

class TF_Listagem : public TF_Relatorio_Default {
public:
    explicit TF_Listagem(korva::ui::TComponent* owner, std::string name = "F_Listagem");
    ~TF_Listagem() override;
    std::string ClassName() const override { return "TF_Listagem"; }

    korva::report::TQRBand* ColumnHeaderBand1 = nullptr;  ///< column titles, silver
    korva::report::TQRBand* DetailBand1 = nullptr;        ///< one row per record

    /// Builds the columns from the grid's visible columns, in order: the title takes the
    /// column's title alignment, the field the column's alignment. The report runs over the
    /// grid's dataset (borrowed: it must stay open until the listing is freed). A grid without
    /// a dataset leaves the listing as it is.
    void CriaRelatorio(korva::ui::TDBGrid* Grid);

private:
    std::unique_ptr<korva::report::TDataSetRowSource> dados_;
};
