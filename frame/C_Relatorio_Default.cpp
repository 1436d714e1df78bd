/*
 * Builds a printable report from a layout text compiled into the program, and keeps direct
 * pointers to its parts. The constructor loads the layout, looks the parts up by name and binds
 * the before-print handler. Preview then hands over to the engine, and the bound handler puts the
 * logo into QRImage1.
 */
#include "C_Relatorio_Default.h"

#include "db/Value.h"
#include "report/QuickRep.h"
#include "report/ReportResource.h"

using namespace korva;

namespace {
constexpr const char* kLayoutRelatorio =
#include "C_Relatorio_Default_rpt.inc"
    ;
}  // namespace

TF_Relatorio_Default::TF_Relatorio_Default(ui::TComponent* owner, std::string name)
    : TComponent(owner, NomeUnicoRelatorio(owner, name)), report_(std::make_unique<report::TQuickRep>()) {
    report::TQuickRep& r = *report_;
    // The Get calls below find parts by the names in this layout, so it is loaded first; a part
    // renamed there must be renamed here too.
    report::LoadReportResourceText(r, kLayoutRelatorio, "C_Relatorio_Default_rpt.inc", "");
    r.FormatSettings = db::FormatSettings();
    QRBand2 = &r.Get<report::TQRBand>("QRBand2");
    QRImage1 = &r.Get<report::TQRImage>("QRImage1");
    QRLabel1 = &r.Get<report::TQRLabel>("QRLabel1");
    QRShape1 = &r.Get<report::TQRShape>("QRShape1");
    QRBand4 = &r.Get<report::TQRBand>("QRBand4");
    QRShape2 = &r.Get<report::TQRShape>("QRShape2");
    QRLabel4 = &r.Get<report::TQRLabel>("QRLabel4");
    QRLabel5 = &r.Get<report::TQRLabel>("QRLabel5");
    QRSysData1 = &r.Get<report::TQRSysData>("QRSysData1");
    QRLabel6 = &r.Get<report::TQRLabel>("QRLabel6");
    QRSysData2 = &r.Get<report::TQRSysData>("QRSysData2");
    // The lambda keeps a bare pointer to the form, which owns the report the handler is bound to.
    r.BindReportBeforePrint("F_Relatorio_DefaultBeforePrint",
                            [this](report::TQuickRep& sender, bool& print) { F_Relatorio_DefaultBeforePrint(sender, print); });
}

// Defined here because the header only forward-declares TQuickRep, and unique_ptr needs the
// complete type to delete it.
TF_Relatorio_Default::~TF_Relatorio_Default() = default;

void TF_Relatorio_Default::Preview() {
    // The preview window is titled with the report's title line when the report has no title.
    if (report_->ReportTitle.empty() && QRLabel1) report_->ReportTitle = QRLabel1->Caption;
    report_->Preview();
}

void TF_Relatorio_Default::F_Relatorio_DefaultBeforePrint(report::TQuickRep&, bool&) {
    CarregaLogotipoRelatorio(*QRImage1);
}
