/*
 * Builds the second report frame in the same steps: load the compiled-in layout, look up its
 * parts, bind the handlers. Two handlers are bound here, one for the whole report and one for the
 * page header band, and both fill the same image, QRImage1.
 */
#include "C_Relatorio_Default5.h"

#include "RelatorioComum.h"
#include "db/Value.h"
#include "report/QuickRep.h"
#include "report/ReportResource.h"

using namespace korva;

namespace {
// The included text becomes the initializer itself, so the .inc file must hold string literals and
// no semicolon.
constexpr const char* kLayoutRelatorio5 =
#include "C_Relatorio_Default5_rpt.inc"
    ;
}  // namespace

TF_Relatorio_Default5::TF_Relatorio_Default5(ui::TComponent* owner, std::string name)
    : TComponent(owner, NomeUnicoRelatorio(owner, name)), report_(std::make_unique<report::TQuickRep>()) {
    report::TQuickRep& r = *report_;
    report::LoadReportResourceText(r, kLayoutRelatorio5, "C_Relatorio_Default5_rpt.inc", "");
    r.FormatSettings = db::FormatSettings();
    QRBand2 = &r.Get<report::TQRBand>("QRBand2");
    QRImage1 = &r.Get<report::TQRImage>("QRImage1");
    QRLabel1 = &r.Get<report::TQRLabel>("QRLabel1");
    QRShape2 = &r.Get<report::TQRShape>("QRShape2");
    QRBand4 = &r.Get<report::TQRBand>("QRBand4");
    ShapeRodape = &r.Get<report::TQRShape>("ShapeRodape");
    QRLabel4 = &r.Get<report::TQRLabel>("QRLabel4");
    QRLabel5 = &r.Get<report::TQRLabel>("QRLabel5");
    QRSysData1 = &r.Get<report::TQRSysData>("QRSysData1");
    QRLabel6 = &r.Get<report::TQRLabel>("QRLabel6");
    QRSysData2 = &r.Get<report::TQRSysData>("QRSysData2");
    // The handler names given to the two Bind calls are plain strings that the compiler cannot
    // check against the layout.
    r.BindReportBeforePrint("QuickRepBeforePrint",
                            [this](report::TQuickRep& sender, bool& print) { QuickRepBeforePrint(sender, print); });
    r.BindBeforePrint("QRBand2BeforePrint",
                      [this](report::TQRBand& sender, bool& print) { QRBand2BeforePrint(sender, print); });
}

TF_Relatorio_Default5::~TF_Relatorio_Default5() = default;

// A title set beforehand is kept. Otherwise the caption is copied into ReportTitle, so QRLabel1
// must have its text before the first preview; a later one finds the title already filled.
void TF_Relatorio_Default5::Preview() {
    // The preview window is titled with the report's title line when the report has no title.
    if (report_->ReportTitle.empty() && QRLabel1) report_->ReportTitle = QRLabel1->Caption;
    report_->Preview();
}

// The print flag is left untouched, so this handler does not stop the report.
void TF_Relatorio_Default5::QuickRepBeforePrint(report::TQuickRep&, bool&) { CarregaLogotipoRelatorio(*QRImage1); }

void TF_Relatorio_Default5::QRBand2BeforePrint(report::TQRBand&, bool&) { CarregaLogotipoRelatorio(*QRImage1); }
