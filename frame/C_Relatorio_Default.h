#pragma once
// The report base for plain data grids: every page gets the company logo and the report title
// at the top and the product line, the emission date and time and the page number at the
// bottom. Nothing prints when the report's dataset has no rows. The layout is the form
// resource F_Relatorio_Default (C_Relatorio_Default_rpt.inc).

#include <memory>
#include <string>

#include "RelatorioComum.h"
#include "ui/Component.h"

namespace korva::report {
class TQuickRep;
class TQRBand;
class TQRImage;
class TQRLabel;
class TQRShape;
class TQRSysData;
}  // namespace korva::report

class TF_Relatorio_Default : public korva::ui::TComponent {
public:
    explicit TF_Relatorio_Default(korva::ui::TComponent* owner, std::string name = "F_Relatorio_Default");
    ~TF_Relatorio_Default() override;
    std::string ClassName() const override { return "TF_Relatorio_Default"; }

    /// The report itself (owned by the form).
    korva::report::TQuickRep& QuickRep() const { return *report_; }
    /// Lays the report out and shows the preview (the engine's preview hook); returns when the
    /// preview is closed.
    void Preview();

    // Components of the form resource; borrowed from the report, which owns them.
    korva::report::TQRBand* QRBand2 = nullptr;       ///< page header
    korva::report::TQRImage* QRImage1 = nullptr;     ///< company logo, stretched
    korva::report::TQRLabel* QRLabel1 = nullptr;     ///< report title
    korva::report::TQRShape* QRShape1 = nullptr;     ///< header rule
    korva::report::TQRBand* QRBand4 = nullptr;       ///< page footer
    korva::report::TQRShape* QRShape2 = nullptr;     ///< footer rule
    korva::report::TQRLabel* QRLabel4 = nullptr;
    korva::report::TQRLabel* QRLabel5 = nullptr;
    korva::report::TQRSysData* QRSysData1 = nullptr; ///< date and time of printing
    korva::report::TQRLabel* QRLabel6 = nullptr;
    korva::report::TQRSysData* QRSysData2 = nullptr; ///< page number

    /// Before-print handler of the report: loads the logo.
    void F_Relatorio_DefaultBeforePrint(korva::report::TQuickRep& sender, bool& printReport);

private:
    std::unique_ptr<korva::report::TQuickRep> report_;
};
