/*
 * Turns a report's bands and printables into pages of positioned items, then hands those pages to
 * a preview, a printer, a PDF file or an image. Prepare reads the clock once and runs a fresh
 * TLayout, which walks the row source, asks the BeforePrint handlers of enabled bands, lays each
 * band out relative to its own corner and shifts the result onto the current page. The pages are
 * kept in prepared_, where the output methods find them. Shared hooks serve reports with no
 * preview or print handler of their own.
 */
#include "report/QuickRep.h"

#include <algorithm>

#include <QGuiApplication>

#include "report/ReportLayout_p.h"
#include "report/ReportPainter.h"
#include "report/ReportPreview.h"
#include "report/TextLayout_p.h"

namespace korva::report {

// ---- bands ----

TQRBand::TQRBand(TQuickRep& report, std::string name, TQRBandType type)
    : TQRComponent(std::move(name)), BandType(type), report_(&report) {}

void TQRBand::Adopt(std::unique_ptr<TQRPrintable> printable) {
    // The back pointer is set first, because the move on the next line empties `printable`.
    printable->parent_ = this;
    printables_.push_back(std::move(printable));
}

void TQRBand::Remove(TQRPrintable& printable) {
    auto it = std::find_if(printables_.begin(), printables_.end(),
                           [&](const auto& p) { return p.get() == &printable; });
    if (it != printables_.end()) printables_.erase(it);
}

// The new printable must not be in the list yet, or its own default width would count. With one
// printable at Left 1 and Width 65 the next goes to 66 + 10 = 76.
double TQRBand::NextPrintableLeft() const {
    if (printables_.empty()) return 1;
    double right = 0;
    for (const auto& p : printables_) right = std::max(right, p->Left + p->Width);
    return right + 10;
}

void TQRBand::Reorder(TQRPrintable& printable, bool toFront) {
    auto it = std::find_if(printables_.begin(), printables_.end(),
                           [&](const auto& p) { return p.get() == &printable; });
    if (it == printables_.end()) return;
    // Rotating moves one entry and keeps the order of the rest: with A, B, C, bringing A to the
    // front gives B, C, A, and sending C to the back gives C, A, B.
    if (toFront) std::rotate(it, it + 1, printables_.end());
    else std::rotate(printables_.begin(), it, it + 1);
}

double TQRBand::Width() const {
    const TQRPage& page = report_->Page;
    // A4 portrait with the default margins gives 210 - 10 - 10 = 190 mm, which is then converted
    // to the report's units.
    return FromMillimetres(page.WidthMM() - page.LeftMargin - page.RightMargin, report_->Units);
}

// ---- page ----

namespace {
struct TPaper {
    double W, H;
};
TPaper PaperOf(TQRPaperSize size) {
    switch (size) {
        case TQRPaperSize::Letter: return {215.9, 279.4};
        case TQRPaperSize::Legal: return {215.9, 355.6};
        // A4 shares the return below the switch, which also gives a value outside the enum a
        // usable size.
        case TQRPaperSize::A4: break;
    }
    return {210.0, 297.0};
}
}  // namespace

double TQRPage::WidthMM() const {
    const TPaper p = PaperOf(PaperSize);
    // Landscape swaps the sides: Letter becomes 279.4 wide, and HeightMM returns 215.9.
    return Orientation == TPrinterOrientation::poPortrait ? p.W : p.H;
}

double TQRPage::HeightMM() const {
    const TPaper p = PaperOf(PaperSize);
    return Orientation == TPrinterOrientation::poPortrait ? p.H : p.W;
}

// ---- preview hook ----

namespace {
TPreviewHook& PreviewHookStorage() {
    // A function-local static is built on first use, so a hook can be set or read during static
    // initialisation of another source file.
    static TPreviewHook hook = [](TQuickRep& report, const TPageModel& pages) {
        ShowPreviewDialog(pages, report.ReportTitle);
    };
    return hook;
}
}  // namespace

TPreviewHook SetDefaultPreviewHook(TPreviewHook hook) {
    TPreviewHook previous = std::move(PreviewHookStorage());
    // The move above leaves the stored hook in an unspecified state, so it has to be assigned
    // here. An empty `hook` is accepted: Preview tests for it and then shows nothing.
    PreviewHookStorage() = std::move(hook);
    return previous;
}

const TPreviewHook& DefaultPreviewHook() { return PreviewHookStorage(); }

namespace {
TPrintHook& PrintHookStorage() {
    static TPrintHook hook = [](TQuickRep& report, const TPageModel& pages) {
        PrintPages(pages, report.PrinterSettings);
    };
    return hook;
}
}  // namespace

TPrintHook SetDefaultPrintHook(TPrintHook hook) {
    TPrintHook previous = std::move(PrintHookStorage());
    PrintHookStorage() = std::move(hook);
    return previous;
}

const TPrintHook& DefaultPrintHook() { return PrintHookStorage(); }

// ---- layout ----

namespace {

// Holds the state of a single preparation. Nothing resets the page model or the counters, so each
// Prepare builds a new one.
class TLayout {
public:
    TLayout(TQuickRep& report, TDateTime now) : rep_(report), now_(now) {}

    TPageModel Run() {
        model_.Title = rep_.ReportTitle;
        bool printReport = true;
        // The handler runs before the data set, bands and page setup are read, so changes it makes
        // to them count in this run. Refusing leaves a model with a title and no pages.
        if (rep_.BeforePrint) rep_.BeforePrint(rep_, printReport);
        if (!printReport) return std::move(model_);

        TRowSource* data = rep_.DataSet;
        bool empty = false;
        if (data) {
            data->First();
            empty = data->Eof();
            detailCount_ = data->RecordCount();
        } else {
            detailCount_ = 1;
        }
        // With PrintIfEmpty set, an empty data set goes on: the detail loop below makes no pass,
        // but headers, title, summary and footers still print.
        if (data && empty && !rep_.PrintIfEmpty) return std::move(model_);

        for (int i = 0; i < rep_.BandCount(); ++i) {
            const TQRBand& band = rep_.Band(i);
            // The reserve is needed before the first page starts, as the title may already have to
            // break. It counts each enabled footer before its handler is asked, so a footer that
            // is later skipped still leaves its room free of body bands.
            if (band.BandType == TQRBandType::rbPageFooter && band.Enabled)
                footerReserve_ += ToMillimetres(band.Height, rep_.Units);
        }

        StartPage(true);
        if (data) {
            while (!data->Eof()) {
                ++detailNo_;
                PrintDetailLevel();
                data->Next();
            }
        } else {
            detailNo_ = 1;
            PrintDetailLevel();
        }
        for (TQRBand* band : BandsOf(TQRBandType::rbSummary)) PrintBody(*band);
        EndPage(true);
        return std::move(model_);
    }

private:
    std::vector<TQRBand*> BandsOf(TQRBandType type) const {
        std::vector<TQRBand*> out;
        for (int i = 0; i < rep_.BandCount(); ++i)
            if (rep_.Band(i).BandType == type) out.push_back(&rep_.Band(i));
        return out;
    }

    void PrintDetailLevel() {
        for (int i = 0; i < rep_.BandCount(); ++i) {
            TQRBand& band = rep_.Band(i);
            // Detail and sub-detail bands print in the order they were added. The cast below
            // relies on rbSubDetail belonging only to TQRSubDetail objects, so BandType must not
            // be changed to it on a plain band.
            if (band.BandType == TQRBandType::rbDetail) PrintBody(band);
            else if (band.BandType == TQRBandType::rbSubDetail) PrintSubDetail(static_cast<TQRSubDetail&>(band));
        }
    }

    void PrintSubDetail(TQRSubDetail& band) {
        if (!band.Enabled) return;
        TRowSource* rows = band.DataSet;
        // Rewinds for every master row, since the previous one left the source after its last row.
        if (rows) rows->First();
        if (!rows || rows->Eof()) {
            if (band.PrintIfEmpty) PrintBody(band);
            return;
        }
        while (!rows->Eof()) {
            PrintBody(band);
            rows->Next();
        }
    }

    TPrintContext Context() {
        TPrintContext ctx{rep_, measurer_};
        ctx.BandWidthMM = rep_.Page.WidthMM() - rep_.Page.LeftMargin - rep_.Page.RightMargin;
        // The current page is already in the model, so the page count is its number. EndPage must
        // therefore run before StartPage adds the next page.
        ctx.PageNumber = model_.PageCount();
        ctx.DetailNo = detailNo_;
        ctx.DetailCount = detailCount_;
        ctx.Now = now_;
        ctx.Units = rep_.Units;
        return ctx;
    }

    TBandOutput LayoutBand(const TQRBand& band) {
        const TPrintContext ctx = Context();
        TBandOutput out;
        out.HeightMM = ctx.MM(band.Height);
        for (int i = 0; i < band.PrintableCount(); ++i) {
            // Index order is draw order, so later printables cover earlier ones. Print may also
            // raise `out.HeightMM`, which is why the band's box is taken only after this loop.
            const TQRPrintable& p = band.Printable(i);
            if (p.Enabled && p.Visible) p.Print(ctx, out);
        }
        const TRectMM box{0, 0, ctx.BandWidthMM, out.HeightMM};
        if (band.Color != clWhite) {
            TPageItem bg;
            bg.Kind = TItemKind::Rect;
            bg.Name = band.Name;
            bg.Rect = box;
            bg.Pen.Style = TPenStyle::psClear;
            bg.Brush = {band.Color, TBrushStyle::bsSolid};
            // Goes in front of the printables' items so that it is drawn beneath them; the frame
            // lines are appended and end up on top.
            out.Items.insert(out.Items.begin(), std::move(bg));
        }
        if (band.Frame.Any()) {
            const TQRPen pen{band.Frame.Color, band.Frame.Width, band.Frame.Style};
            auto line = [&](double x1, double y1, double x2, double y2) {
                TPageItem item;
                item.Kind = TItemKind::Line;
                item.Name = band.Name;
                // A line is stored as a start point and an extent, so a horizontal one has height
                // 0 and a vertical one width 0.
                item.Rect = {x1, y1, x2 - x1, y2 - y1};
                item.Pen = pen;
                out.Items.push_back(std::move(item));
            };
            if (band.Frame.DrawTop) line(0, 0, box.Width, 0);
            if (band.Frame.DrawBottom) line(0, box.Height, box.Width, box.Height);
            if (band.Frame.DrawLeft) line(0, 0, 0, box.Height);
            if (band.Frame.DrawRight) line(box.Width, 0, box.Width, box.Height);
        }
        return out;
    }

    static bool WantsPrint(TQRBand& band) {
        if (!band.Enabled) return false;
        bool print = true;
        if (band.BeforePrint) band.BeforePrint(band, print);
        return print;
    }

    void Place(TBandOutput& out, double top) {
        const double left = rep_.Page.LeftMargin;
        for (TPageItem& item : out.Items) {
            item.Rect.Left += left;
            item.Rect.Top += top;
            // The clip is relative to the band like the rectangle, so both must shift by the same
            // amount. The items are moved out, so `out` can be placed only once.
            item.Clip.Left += left;
            item.Clip.Top += top;
            page().Items.push_back(std::move(item));
        }
    }

    TReportPage& page() { return model_.Pages.back(); }
    // On A4 portrait with a 10 mm bottom margin and 15 mm of footers, body bands must end by 297 -
    // 10 - 15 = 272 mm.
    double BottomLimit() const { return rep_.Page.HeightMM() - rep_.Page.BottomMargin - footerReserve_; }

    /// Title, detail, sub-detail and summary bands: they flow and break pages.
    void PrintBody(TQRBand& band) {
        if (!band.Enabled) return;
        if (band.ForceNewPage && pageHasBody_) NewPage();
        if (!WantsPrint(band)) return;
        TBandOutput out = LayoutBand(band);
        // The tolerance absorbs rounding in the summed heights, so a band ending exactly at the
        // limit stays. On a page without a body band the test is skipped, because a new page would
        // give an over-tall band no more room.
        if (pageHasBody_ && cursor_ + out.HeightMM > BottomLimit() + 1e-6) {
            NewPage();
            // Only the layout is repeated; BeforePrint is not asked again, so a handler that
            // counts or sums runs once per printed band.
            out = LayoutBand(band);  // page-dependent data is laid out on its own page
        }
        const double height = out.HeightMM;
        Place(out, cursor_);
        cursor_ += height;
        pageHasBody_ = true;
    }

    /// Page and column headers: printed where the cursor is, never breaking.
    void PrintFrame(TQRBand& band) {
        if (!WantsPrint(band)) return;
        TBandOutput out = LayoutBand(band);
        const double height = out.HeightMM;
        Place(out, cursor_);
        cursor_ += height;
    }

    void StartPage(bool first) {
        TReportPage p;
        // Pages of a listing hold about as many items as the one before; a first page about one
        // for each printable of the report, with its frame.
        if (!model_.Pages.empty()) {
            p.Items.reserve(model_.Pages.back().Items.size() + 16);
        } else {
            size_t printables = 0;
            for (int i = 0; i < rep_.BandCount(); ++i) printables += static_cast<size_t>(rep_.Band(i).PrintableCount()) + 4;
            // For 10 printables in 3 bands this reserves 22 + 5 = 27 items.
            p.Items.reserve(printables + printables / 4);
        }
        p.Number = model_.PageCount() + 1;
        p.WidthMM = rep_.Page.WidthMM();
        p.HeightMM = rep_.Page.HeightMM();
        model_.Pages.push_back(std::move(p));
        cursor_ = rep_.Page.TopMargin;
        // Headers leave this false, so a ForceNewPage band directly after them does not leave a
        // page with headers alone. A printed title sets it.
        pageHasBody_ = false;
        if (!first || rep_.FirstPageHeader)
            for (TQRBand* band : BandsOf(TQRBandType::rbPageHeader)) PrintFrame(*band);
        if (first)
            for (TQRBand* band : BandsOf(TQRBandType::rbTitle)) PrintBody(*band);
        for (TQRBand* band : BandsOf(TQRBandType::rbColumnHeader)) PrintFrame(*band);
    }

    void EndPage(bool last) {
        if (last && !rep_.LastPageFooter) return;
        std::vector<TBandOutput> footers;
        double total = 0;
        for (TQRBand* band : BandsOf(TQRBandType::rbPageFooter)) {
            if (!WantsPrint(*band)) continue;
            // All footers are laid out before any is placed, because the first one's position
            // depends on their total height. Heights of 10 and 5 on A4 portrait with a 10 mm
            // margin start at 272 and 282.
            footers.push_back(LayoutBand(*band));
            total += footers.back().HeightMM;
        }
        double top = rep_.Page.HeightMM() - rep_.Page.BottomMargin - total;
        for (TBandOutput& out : footers) {
            const double height = out.HeightMM;
            Place(out, top);
            top += height;
        }
    }

    void NewPage() {
        EndPage(false);
        StartPage(false);
    }

    TQuickRep& rep_;
    TDateTime now_;
    TTextMeasurer measurer_;
    TPageModel model_;
    // Distance in millimetres from the top edge of the page to where the next flowing band goes.
    double cursor_ = 0;
    double footerReserve_ = 0;
    bool pageHasBody_ = false;
    int detailNo_ = 0;
    int detailCount_ = 0;
};

}  // namespace

// ---- report ----

TQuickRep::TQuickRep(std::string name) : TQRComponent(std::move(name)) {}

TQuickRep::~TQuickRep() = default;

TQRBand& TQuickRep::AddBand(std::string name, TQRBandType type) {
    // Keeps the rule that a sub-detail band is a TQRSubDetail, which the layout's cast depends on.
    if (type == TQRBandType::rbSubDetail) return AddSubDetail(std::move(name));
    bands_.push_back(std::make_unique<TQRBand>(*this, std::move(name), type));
    return *bands_.back();
}

TQRSubDetail& TQuickRep::AddSubDetail(std::string name) {
    auto band = std::make_unique<TQRSubDetail>(*this, std::move(name));
    TQRSubDetail& ref = *band;
    bands_.push_back(std::move(band));
    return ref;
}

TQRComponent* TQuickRep::FindComponent(std::string_view name) const {
    // Printables may be added without a name, so an empty search must not match one of them.
    if (name.empty()) return nullptr;
    if (SameTextAscii(Name, name)) return const_cast<TQuickRep*>(this);
    for (const auto& band : bands_) {
        // A band is tested before its own printables and bands go in order of addition, so the
        // first of several equal names wins.
        if (SameTextAscii(band->Name, name)) return band.get();
        for (int i = 0; i < band->PrintableCount(); ++i)
            if (SameTextAscii(band->Printable(i).Name, name)) return &band->Printable(i);
    }
    return nullptr;
}

int TQuickRep::BindBeforePrint(std::string_view handlerName, std::function<void(TQRBand&, bool&)> bandHandler) {
    int bound = 0;
    for (const auto& band : bands_)
        if (!band->BeforePrintName.empty() && SameTextAscii(band->BeforePrintName, handlerName)) {
            // Each band gets its own copy of the handler, so state captured by value is not shared
            // between bands.
            band->BeforePrint = bandHandler;
            ++bound;
        }
    return bound;
}

int TQuickRep::BindReportBeforePrint(std::string_view handlerName, std::function<void(TQuickRep&, bool&)> handler) {
    if (BeforePrintName.empty() || !SameTextAscii(BeforePrintName, handlerName)) return 0;
    BeforePrint = std::move(handler);
    return 1;
}

const TPageModel& TQuickRep::Prepare() {
    if (!QGuiApplication::instance())
        throw EReportError("The report engine needs a running QGuiApplication to measure text");
    static const TSystemClock systemClock;
    const TClock& clock = clock_ ? *clock_ : systemClock;
    // The old pages are replaced only when the run succeeds; if a handler or row source throws,
    // the previous ones remain. The returned reference shows the new pages after the next Prepare.
    prepared_ = TLayout(*this, clock.Now()).Run();
    return prepared_;
}

void TQuickRep::Preview() {
    // Always prepares afresh, so handlers run and row sources are walked again even if pages
    // already exist.
    const TPageModel& pages = Prepare();
    if (OnPreview) OnPreview(*this, pages);
    else if (DefaultPreviewHook()) DefaultPreviewHook()(*this, pages);
}

void TQuickRep::Print() {
    const TPageModel& pages = Prepare();
    if (OnPrint) OnPrint(*this, pages);
    else if (DefaultPrintHook()) DefaultPrintHook()(*this, pages);
}

void TQuickRep::ExportToPdf(const std::string& fileName) {
    const TPageModel& pages = Prepare();
    WritePdf(pages, fileName);
}

QImage TQuickRep::RenderPage(int pageIndex, double dpi, bool monochrome) {
    // A report that gave no pages is prepared again on each call, and then even index 0 raises the
    // error, worded with the 1-based number as "Page 1".
    if (prepared_.Pages.empty()) Prepare();
    if (pageIndex < 0 || pageIndex >= prepared_.PageCount())
        throw EReportError("Page " + std::to_string(pageIndex + 1) + " does not exist");
    return RenderPageImage(prepared_.Pages[static_cast<size_t>(pageIndex)], dpi, monochrome);
}

}  // namespace korva::report
