#pragma once
// The report base with the company logo used by the pack's grid views (and by plain data
// grids): the frame of TF_Relatorio_Default, printed also when the dataset has no rows. The
// layout is the form resource F_Relatorio_Default5 (C_Relatorio_Default5_rpt.inc).

#include <memory>
#include <string>

#include "ui/Component.h"

namespace korva::report {
class TQuickRep;
class TQRBand;
class TQRImage;
class TQRLabel;
class TQRShape;
class TQRSysData;
}  // namespace korva::report

class TF_Relatorio_Default5 : public korva::ui::TComponent {
public:
    explicit TF_Relatorio_Default5(korva::ui::TComponent* owner, std::string name = "F_Relatorio_Default5");
    ~TF_Relatorio_Default5() override;
    std::string ClassName() const override { return "TF_Relatorio_Default5"; }

    /// The report itself (owned by the form).
    korva::report::TQuickRep& QuickRep() const { return *report_; }
    /// Lays the report out and shows the preview (the engine's preview hook); returns when the
    /// preview is closed.
    void Preview();

    // Components of the form resource; borrowed from the report, which owns them.
    korva::report::TQRBand* QRBand2 = nullptr;       ///< page header
    korva::report::TQRImage* QRImage1 = nullptr;     ///< company logo, stretched
    korva::report::TQRLabel* QRLabel1 = nullptr;     ///< report title
    korva::report::TQRShape* QRShape2 = nullptr;     ///< header rule
    korva::report::TQRBand* QRBand4 = nullptr;       ///< page footer
    korva::report::TQRShape* ShapeRodape = nullptr;  ///< footer rule
    korva::report::TQRLabel* QRLabel4 = nullptr;
    korva::report::TQRLabel* QRLabel5 = nullptr;
    korva::report::TQRSysData* QRSysData1 = nullptr; ///< date and time of printing
    korva::report::TQRLabel* QRLabel6 = nullptr;
    korva::report::TQRSysData* QRSysData2 = nullptr; ///< page number

    /// Before-print handlers of the report and of the page header: both load the logo (once).
    void QuickRepBeforePrint(korva::report::TQuickRep& sender, bool& printReport);
    void QRBand2BeforePrint(korva::report::TQRBand& sender, bool& printBand);

private:
    std::unique_ptr<korva::report::TQuickRep> report_;
};
