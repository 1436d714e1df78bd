#pragma once
// The listing of a list screen's grid view (or plain data grid), on the frame of
// TF_Relatorio_Default5 (the frame prints also without rows). The caller creates it, calls
// `CriaRelatorio` with the screen's grid or view, sets the title `QRLabel1`, shows the preview
// and frees it. The bands are the form resource F_Listagem5 (C_Listagem5_rpt.inc).
//
// Which columns print and how they align:
//   plain data grid     every column (visible or not); numbers right-justified
//   table view          every column; text, numbers and date-times right-justified
//   banded table view   the visible columns; aligned as the table view

#include <memory>
#include <string>

#include "C_Relatorio_Default5.h"

namespace korva::report {
class TDataSetRowSource;
}
namespace korva::ui {
class TDBGrid;
class TcxGridDBTableView;
class TcxGridDBBandedTableView;
}  // namespace korva::ui

class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
    explicit TF_Listagem5(korva::ui::TComponent* owner, std::string name = "F_Listagem5");
    ~TF_Listagem5() override;
    std::string ClassName() const override { return "TF_Listagem5"; }

    korva::report::TQRBand* ColumnHeaderBand1 = nullptr;  ///< column titles, silver
    korva::report::TQRBand* DetailBand1 = nullptr;        ///< one row per record

    /// Builds the columns from the grid or view (see the table above). The report runs over
    /// the dataset it shows (borrowed: it must stay open until the listing is freed); without a
    /// dataset the listing is left as it is.
    void CriaRelatorio(korva::ui::TDBGrid* Grid);
    void CriaRelatorio(korva::ui::TcxGridDBTableView* cxGridTV);
    void CriaRelatorio(korva::ui::TcxGridDBBandedTableView* cxGridBDTV);

private:
    void CriaColunasDaView(korva::ui::TcxGridDBTableView& view, bool somenteVisiveis);

    std::unique_ptr<korva::report::TDataSetRowSource> dados_;
};
