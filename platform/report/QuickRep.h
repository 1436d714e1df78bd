#pragma once
// A band report: page setup, bands holding printables, and the preparation that lays them out
// into a page model. Output (preview, printer, PDF, images) draws that model; see the
// `ReportPainter` functions.
//
// Preparation order: report `BeforePrint`; on every page the page header (not on the first
// page unless `FirstPageHeader`), then on the first page the title bands, then the column
// headers; the detail bands once per row of `DataSet`, each followed by the sub-detail bands;
// the summary bands; the page footer at the bottom of every page (not on the last page unless
// `LastPageFooter`). A band that does not fit above the footer starts a new page. Without a
// `DataSet` the report makes one pass (details and sub-details print once). With an empty
// `DataSet` and `PrintIfEmpty` false nothing prints (no page); with `PrintIfEmpty` the frame
// bands print without details. A disabled band, or one whose `BeforePrint` says not to
// print, takes no room.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/DateTime.h"
#include "core/SysUtils.h"
#include "report/PageModel.h"
#include "report/QRPrintables.h"
#include "report/ReportTypes.h"
#include "report/RowSource.h"

namespace korva::report {

class TQuickRep;

enum class TQRBandType {
    rbTitle, rbPageHeader, rbColumnHeader, rbDetail, rbSubDetail, rbSummary, rbPageFooter
};

class TQRBand : public TQRComponent {
public:
    TQRBand(TQuickRep& report, std::string name, TQRBandType type);
    const char* ClassName() const override { return "TQRBand"; }

    TQRBandType BandType;
    /// In the report's units; the band grows when a stretching printable needs more.
    double Height = 40;
    bool Enabled = true;
    TColor Color = clWhite;
    TQRFrame Frame;
    /// Starts a new page before this band unless the page has no band yet.
    bool ForceNewPage = false;
    /// Runs each time before the band prints; setting `printBand` false skips it (no room).
    std::function<void(TQRBand& sender, bool& printBand)> BeforePrint;
    /// Name of the handler bound by `TQuickRep::BindBeforePrint` (from a form resource).
    std::string BeforePrintName;

    TQuickRep& Report() const { return *report_; }

    /// A new printable of class T at (0, 0), owned by the band, drawn on top of the others.
    template <typename T>
    T& Add(std::string name) {
        auto owned = std::make_unique<T>(std::move(name));
        T& ref = *owned;
        Adopt(std::move(owned));
        return ref;
    }
    /// A new printable placed 10 units right of the rightmost printable (the first at 1).
    template <typename T>
    T& AddPrintable(std::string name = {}) {
        const double left = NextPrintableLeft();
        T& ref = Add<T>(std::move(name));
        ref.Left = left;
        return ref;
    }
    /// Frees a printable of this band (references to it become invalid).
    void Remove(TQRPrintable& printable);

    int PrintableCount() const { return static_cast<int>(printables_.size()); }
    TQRPrintable& Printable(int index) const { return *printables_.at(static_cast<size_t>(index)); }
    /// Band width in the report's units: the page width between the margins.
    double Width() const;

private:
    friend class TQRPrintable;
    void Adopt(std::unique_ptr<TQRPrintable> printable);
    double NextPrintableLeft() const;
    void Reorder(TQRPrintable& printable, bool toFront);

    TQuickRep* report_;
    std::vector<std::unique_ptr<TQRPrintable>> printables_;
};

/// A band printed after each master row (the report's current row), once per row of its own
/// `DataSet`; without rows it prints once when `PrintIfEmpty`, else not at all.
class TQRSubDetail : public TQRBand {
public:
    TQRSubDetail(TQuickRep& report, std::string name) : TQRBand(report, std::move(name), TQRBandType::rbSubDetail) {}
    const char* ClassName() const override { return "TQRSubDetail"; }
    /// Borrowed; null means no rows.
    TRowSource* DataSet = nullptr;
    bool PrintIfEmpty = true;
};

enum class TPrinterOrientation { poPortrait, poLandscape };
enum class TQRPaperSize { A4, Letter, Legal };

/// Paper and margins, always in millimetres.
struct TQRPage {
    TQRPaperSize PaperSize = TQRPaperSize::A4;
    TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;
    double LeftMargin = 10, RightMargin = 10, TopMargin = 10, BottomMargin = 10;
    /// Paper size after the orientation.
    double WidthMM() const;
    double HeightMM() const;
};

/// Where `Print` sends the pages: an `OutputFileName` prints to that PDF file instead of a
/// device; else `PrinterName`; else the printer at `PrinterIndex` in `SystemPrinterNames()`;
/// else (index -1) the default printer.
struct TQRPrinterSettings {
    std::string PrinterName;
    int PrinterIndex = -1;
    std::string OutputFileName;
    int Copies = 1;
    bool Duplex = false;
};

/// Shows the prepared pages and returns when the preview is closed.
using TPreviewHook = std::function<void(TQuickRep& report, const TPageModel& pages)>;

/// The preview used by reports that set no `OnPreview` of their own (one per library).
/// Initially the modal dialog `ShowPreviewDialog`. Returns the previous hook.
TPreviewHook SetDefaultPreviewHook(TPreviewHook hook);
const TPreviewHook& DefaultPreviewHook();

/// Sends the prepared pages to the report's printer.
using TPrintHook = std::function<void(TQuickRep& report, const TPageModel& pages)>;

/// The printing used by reports that set no `OnPrint` of their own (one per library).
/// Initially `PrintPages` with the report's `PrinterSettings`. Returns the previous hook.
TPrintHook SetDefaultPrintHook(TPrintHook hook);
const TPrintHook& DefaultPrintHook();

class TQuickRep : public TQRComponent {
public:
    explicit TQuickRep(std::string name = "QuickRep1");
    ~TQuickRep() override;
    const char* ClassName() const override { return "TQuickRep"; }

    TQRPage Page;
    /// Units of band heights and printable geometry.
    TQRUnit Units = TQRUnit::MM;
    TQRFont Font;
    std::string ReportTitle;
    /// Borrowed; null makes one pass.
    TRowSource* DataSet = nullptr;
    bool PrintIfEmpty = true;
    bool FirstPageHeader = true;
    bool LastPageFooter = true;
    TQRPrinterSettings PrinterSettings;
    TFormatSettings FormatSettings;
    /// Runs once before preparation; setting `printReport` false gives no pages.
    std::function<void(TQuickRep& sender, bool& printReport)> BeforePrint;
    std::string BeforePrintName;
    /// This report's preview; unset, `DefaultPreviewHook` is used.
    TPreviewHook OnPreview;
    /// This report's printing; unset, `DefaultPrintHook` is used.
    TPrintHook OnPrint;

    /// Borrowed clock for the date and time system data (the wall clock when unset).
    void SetClock(const TClock* clock) { clock_ = clock; }

    /// A new band owned by the report, after the existing ones.
    TQRBand& AddBand(std::string name, TQRBandType type);
    TQRSubDetail& AddSubDetail(std::string name);
    int BandCount() const { return static_cast<int>(bands_.size()); }
    TQRBand& Band(int index) const { return *bands_.at(static_cast<size_t>(index)); }

    /// A band or printable by name (ASCII case ignored), or null.
    TQRComponent* FindComponent(std::string_view name) const;
    template <typename T>
    T* Find(std::string_view name) const { return dynamic_cast<T*>(FindComponent(name)); }
    /// As `Find`, raising EReportError when there is no such component of class T.
    template <typename T>
    T& Get(std::string_view name) const {
        if (T* found = Find<T>(name)) return *found;
        throw EReportError("Component '" + std::string(name) + "' not found");
    }

    /// Binds a handler to the report and every band whose `BeforePrintName` is `handlerName`;
    /// returns how many were bound.
    int BindBeforePrint(std::string_view handlerName, std::function<void(TQRBand&, bool&)> bandHandler);
    int BindReportBeforePrint(std::string_view handlerName, std::function<void(TQuickRep&, bool&)> handler);

    /// Lays the report out. Needs a QGuiApplication (text is measured with the real fonts).
    /// Row sources are walked from `First` and left after their last row. Errors of row
    /// sources and handlers propagate. A band taller than a page's body is placed at the top
    /// of a page and runs past the footer.
    const TPageModel& Prepare();
    /// The pages of the last `Prepare` (empty before).
    const TPageModel& PreparedPages() const { return prepared_; }

    /// Prepares and hands the pages to `OnPreview` or the default hook.
    void Preview();
    /// Prepares and prints without a dialog through `OnPrint` or the default hook, which
    /// prints to `PrinterSettings` and raises EReportError when there is no printer and no
    /// output file.
    void Print();
    /// Prepares and writes a PDF file; raises EReportError when it cannot be written.
    void ExportToPdf(const std::string& fileName);
    /// Prepares when nothing is prepared yet, then draws page `pageIndex` (0-based) at `dpi`.
    QImage RenderPage(int pageIndex, double dpi = 96.0, bool monochrome = false);

private:
    std::vector<std::unique_ptr<TQRBand>> bands_;
    const TClock* clock_ = nullptr;
    TPageModel prepared_;
};

}  // namespace korva::report
