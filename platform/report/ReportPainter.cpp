/*
 * Turns laid-out pages into drawing calls on a QPainter, and builds the bitmap, PDF and printer
 * outputs on top of that. Each output works out its own pixels per millimetre and hands every page
 * to a TPagePainter, through PaintPage or, for bitmaps, directly. The PDF path finishes the whole
 * document in memory before a file is touched; the printer path sets up a QPrinter with the first
 * page's layout and then starts the painter. PrintTo wraps printing that ends in a file. Printer
 * names come from one shared, replaceable source.
 */
#include "report/ReportPainter.h"

#include <cmath>
#include <deque>
#include <memory>

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRawFont>

#include "core/GravaArquivo.h"
#include "report/PdfWriter.h"
#include "report/QuickRep.h"
#include "report/RowSource.h"
#include "report/TextLayout_p.h"

namespace korva::report {

namespace {

QColor ToQColor(TColor c) { return QColor(c.Red(), c.Green(), c.Blue()); }

// Solid leaves the switch by `break`, so the final return also covers a value that matches no
// case.
Qt::PenStyle ToQtPenStyle(TPenStyle s) {
    switch (s) {
        case TPenStyle::psDash: return Qt::DashLine;
        case TPenStyle::psDot: return Qt::DotLine;
        case TPenStyle::psDashDot: return Qt::DashDotLine;
        case TPenStyle::psClear: return Qt::NoPen;
        case TPenStyle::psSolid: break;
    }
    return Qt::SolidLine;
}

// Draws one page at a fixed scale and origin. It borrows an active painter and leaves its pen,
// brush and font changed, so a caller that goes on drawing has to save and restore around it, as
// PaintPage does. The font cache lives as long as this object, that is, for one page.
class TPagePainter {
public:
    TPagePainter(QPainter& p, double pxPerMM, double ox, double oy, bool hinted = false)
        : p_(p), k_(pxPerMM), ox_(ox), oy_(oy), hinted_(hinted), pdf_(dynamic_cast<TPdfWriter*>(p.device())) {
        const int dpi = p.device() ? p.device()->logicalDpiY() : 96;
        // Qt turns points into pixels with the device's logical dpi, so font sizes are multiplied
        // by the wanted scale over that dpi. On a 96 dpi screen at double zoom, 7.559 px/mm * 25.4
        // / 96 = 2, and a 10 point font is set at 20.
        fontScale_ = pxPerMM * 25.4 / (dpi > 0 ? dpi : 96);
    }

    // Items are painted in list order, so a later one covers an earlier one.
    void Draw(const TReportPage& page) {
        for (const TPageItem& item : page.Items) {
            switch (item.Kind) {
                case TItemKind::Text: Text(item); break;
                case TItemKind::Rect:
                case TItemKind::Ellipse: Shape(item); break;
                case TItemKind::Line: Line(item); break;
                case TItemKind::Image: Image(item); break;
            }
        }
    }

private:
    double X(double mm) const { return ox_ + mm * k_; }
    double Y(double mm) const { return oy_ + mm * k_; }
    QRectF R(const TRectMM& r) const { return QRectF(X(r.Left), Y(r.Top), r.Width * k_, r.Height * k_); }

    QPen Pen(const TQRPen& pen) const {
        if (pen.Style == TPenStyle::psClear) return QPen(Qt::NoPen);
        QPen q(ToQColor(pen.Color));
        // The width becomes millimetres and then device pixels, but never less than one pixel, so
        // thin lines still show at small scales.
        q.setWidthF(std::max(pen.Width * kMMPerPixel * k_, 1.0));
        q.setStyle(ToQtPenStyle(pen.Style));
        // Qt's default square cap would lengthen each line by half the pen's width at both ends; a
        // flat cap stops exactly at the item's edge.
        q.setCapStyle(Qt::FlatCap);
        return q;
    }

    void Shape(const TPageItem& item) {
        p_.setPen(Pen(item.Pen));
        p_.setBrush(item.Brush.Style == TBrushStyle::bsClear ? QBrush(Qt::NoBrush) : QBrush(ToQColor(item.Brush.Color)));
        // A rectangle without a pen is filled directly and has no outline step; if its brush is
        // clear too, nothing appears.
        if (item.Kind == TItemKind::Ellipse) p_.drawEllipse(R(item.Rect));
        else if (item.Pen.Style == TPenStyle::psClear) p_.fillRect(R(item.Rect), p_.brush());
        else p_.drawRect(R(item.Rect));
    }

    void Line(const TPageItem& item) {
        p_.setPen(Pen(item.Pen));
        p_.drawLine(QPointF(X(item.Rect.Left), Y(item.Rect.Top)), QPointF(X(item.Rect.Right()), Y(item.Rect.Bottom())));
    }

    void Image(const TPageItem& item) {
        const bool clip = item.Clipped;
        if (clip) {
            p_.save();
            // Intersecting keeps a clip the caller has already set; the matching restore below
            // removes only this one.
            p_.setClipRect(R(item.Clip), Qt::IntersectClip);
        }
        // Pictures (company logos among them) go to PDF files lossless: a compressed small logo
        // loses its colours.
        const bool lossless = p_.testRenderHint(QPainter::LosslessImageRendering);
        p_.setRenderHint(QPainter::LosslessImageRendering, true);
        p_.drawImage(R(item.Rect), item.Picture);
        // The hint is put back by hand because an unclipped picture has no save and restore around
        // it.
        p_.setRenderHint(QPainter::LosslessImageRendering, lossless);
        if (clip) p_.restore();
    }

    // The font of a page's texts, sized for the device, with its metrics: made once per font.
    struct TDeviceFont {
        // The page model's font, which is the key DeviceFont searches by.
        TQRFont Design;
        QFont Font;
        std::unique_ptr<QFontMetricsF> Metrics;
        // Device pixels per em. When it is not positive, Text measures the string instead of
        // scaling the layout's em width.
        double PixelSize = 0;
    };

    // Searches the fonts made so far and builds one on a miss. The returned reference stays usable
    // while further fonts are added.
    const TDeviceFont& DeviceFont(const TQRFont& design) {
        for (const TDeviceFont& f : fonts_)
            if (f.Design == design) return f;
        QFont font = MakeQFont(design);
        // Sizes below 1 point are raised to 1 before scaling, since Qt rejects a point size of
        // zero or less.
        font.setPointSizeF(std::max(design.Size, 1.0) * fontScale_);
        if (hinted_) font.setHintingPreference(QFont::PreferFullHinting);
        auto metrics = std::make_unique<QFontMetricsF>(font, p_.device());
        // The font is tied to the painter's device first, so the pixel size is the one for that
        // device's resolution and not the screen's.
        const double pixelSize = QRawFont::fromFont(QFont(font, p_.device())).pixelSize();
        fonts_.push_back({design, font, std::move(metrics), pixelSize});
        return fonts_.back();
    }

    void Text(const TPageItem& item) {
        const TDeviceFont& deviceFont = DeviceFont(item.Font);
        const QFont& font = deviceFont.Font;
        p_.setFont(font);
        p_.setPen(ToQColor(item.Font.Color));
        const QString text = QString::fromStdString(item.Text);
        const QRectF rect = R(item.Rect);
        const QFontMetricsF& fm = *deviceFont.Metrics;
        // Unhinted, a text's width is its width in ems times the font's pixel size: the layout's
        // measure stands.
        const double width = !hinted_ && item.TextWidthEm >= 0 && deviceFont.PixelSize > 0
                                 ? item.TextWidthEm * deviceFont.PixelSize
                                 : fm.horizontalAdvance(text);
        const QRectF clipRect = R(item.Clip);
        // The clip is set only when the text sticks out of its box or its clip area. The half
        // pixel keeps rounding in the millimetre conversion from switching it on for text that
        // fits.
        const bool clip = item.Clipped && (width > rect.width() + 0.5 || rect.bottom() > clipRect.bottom() + 0.5 ||
                                          rect.top() < clipRect.top() - 0.5);
        if (clip) {
            p_.save();
            p_.setClipRect(clipRect, Qt::IntersectClip);
        }
        // Qt places text by its baseline, so the ascent is added to the top of the box.
        const double baseline = rect.top() + fm.ascent();
        if (item.Align == TTextAlign::Justify) {
            const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            double wordsWidth = 0;
            for (const QString& w : words) wordsWidth += fm.horizontalAdvance(w);
            // The space left over is shared between the words: in a 200 pixel box, three words of
            // 170 pixels together get gaps of (200 - 170) / 2 = 15. A single word has no gap and
            // stays at the left. Runs of spaces were dropped by the split.
            const double gap = words.size() > 1 ? (rect.width() - wordsWidth) / (words.size() - 1) : 0;
            double x = rect.left();
            for (const QString& w : words) {
                DrawText(QPointF(x, baseline), w);
                x += fm.horizontalAdvance(w) + gap;
            }
        } else {
            double x = rect.left();
            // Text wider than its box grows away from the aligned edge: 80 pixels in a 60 pixel
            // box start 20 pixels left of it.
            if (item.Align == TTextAlign::Right) x = rect.right() - width;
            else if (item.Align == TTextAlign::Center) x = rect.left() + (rect.width() - width) / 2;
            DrawText(QPointF(x, baseline), text);
        }
        if (clip) p_.restore();
    }

    // A PDF file takes a plain text as it is, without the painter's text layout.
    void DrawText(const QPointF& at, const QString& text) {
        // When the PDF writer answers false, the text still goes through the painter, as it does
        // on other devices.
        if (!pdf_ || !pdf_->DrawPlainText(at, text)) p_.drawText(at, text);
    }

    QPainter& p_;
    double k_, ox_, oy_;
    bool hinted_;
    // Not owned; null unless the painter's device is a TPdfWriter.
    TPdfWriter* pdf_;
    double fontScale_ = 1;
    std::deque<TDeviceFont> fonts_;  // a deque: references to its fonts stay valid
};

// QPageSize gets the portrait size and the orientation turns it: a 297 x 210 page becomes 210 x
// 297 with Landscape. A square page counts as portrait. The margins are zero because items are
// placed from the page's corner.
QPageLayout LayoutOf(const TReportPage& page) {
    const bool landscape = page.WidthMM > page.HeightMM;
    const QSizeF portrait = landscape ? QSizeF(page.HeightMM, page.WidthMM) : QSizeF(page.WidthMM, page.HeightMM);
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

/// Draws every page on a paged device (PDF writer or printer) already begun by `painter`.
void PaintPages(QPainter& painter, QPagedPaintDevice& device, const TPageModel& pages, double dpi) {
    for (size_t i = 0; i < pages.Pages.size(); ++i) {
        if (i > 0) {
            // A new layout applies from the next page, so it has to be set before newPage. The
            // first page's layout is the caller's task, before the painter begins.
            device.setPageLayout(LayoutOf(pages.Pages[i]));
            device.newPage();
        }
        PaintPage(painter, pages.Pages[i], dpi / 25.4);
    }
}

}  // namespace

void PaintPage(QPainter& painter, const TReportPage& page, double pxPerMM, double originX, double originY) {
    // Keeps the page's pen, brush, font and clip changes away from the caller's later drawing.
    painter.save();
    TPagePainter(painter, pxPerMM, originX, originY).Draw(page);
    painter.restore();
}

QImage RenderPageImage(const TReportPage& page, double dpi, bool monochrome) {
    const int w = static_cast<int>(std::lround(page.WidthMM * dpi / 25.4));
    const int h = static_cast<int>(std::lround(page.HeightMM * dpi / 25.4));
    QImage image(w, h, QImage::Format_RGB32);
    // Set before the painter exists, so that the image's logical dpi agrees with the drawing
    // scale. 96 dpi gives 3780 dots per metre.
    const int dpm = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    image.fill(Qt::white);
    {
        // The inner scope ends the painter before the image is converted or returned.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing, !monochrome);
        // Aliased glyphs keep their thin stems only when hinted to the pixel grid.
        TPagePainter(painter, dpi / 25.4, 0, 0, monochrome).Draw(page);
    }
    if (monochrome)
        return image.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither | Qt::AvoidDither);
    return image;
}

namespace {

// Every file of a report goes through the file writer; its failures are the report's.
void WriteReportFile(const std::string& fileName, const std::function<void(const std::string& temporary)>& write) {
    // Only the file writer's own exception is translated here; an error of another type that
    // reaches this point passes through unchanged.
    try {
        GravaPorSubstituicao(fileName, write, TAcessoArquivo::Comum);
    } catch (const EGravacaoArquivo& e) {
        throw EReportError("Cannot write the PDF file '" + fileName + "': " + e.Motivo());
    }
}

}  // namespace

std::string PdfDocument(const TPageModel& pages) {
    if (pages.Pages.empty()) throw EReportError("The report has no page to write");
    constexpr int kDpi = 1200;
    TPdfWriter writer(kDpi);
    writer.SetTitle(QString::fromStdString(pages.Title));
    writer.SetCreator(QStringLiteral("KORVA"));
    QPainter painter;
    for (size_t i = 0; i < pages.Pages.size(); ++i) {
        const TReportPage& page = pages.Pages[i];
        // The size is set before `begin` for the first page and before NewPage for the others, so
        // each page starts with its own size.
        writer.SetPageSizeMM(page.WidthMM, page.HeightMM);
        if (i == 0) {
            if (!painter.begin(&writer)) throw EReportError("Cannot draw the PDF file");
        } else {
            writer.NewPage();
        }
        PaintPage(painter, page, kDpi / 25.4);
    }
    // The painter has to finish with the writer before the bytes are taken.
    painter.end();
    return writer.Bytes();
}

void WritePdf(const TPageModel& pages, const std::string& fileName) {
    // Built outside the `try`, so an empty model or a drawing error is raised before the target
    // file is touched.
    const std::string file = PdfDocument(pages);
    try {
        GravaArquivo(fileName, file, TAcessoArquivo::Comum);
    } catch (const EGravacaoArquivo& e) {
        throw EReportError("Cannot write the PDF file '" + fileName + "': " + e.Motivo());
    }
}

// An empty output file name means a real printer, and `print` runs directly. Otherwise the printer
// is pointed at the temporary name while `print` runs, and the caller's name is put back on
// success and on failure. `print` must end its painter before it returns, because the temporary
// file is taken as complete after that.
void PrintTo(QPrinter& printer, const std::function<void()>& print) {
    const std::string fileName = printer.outputFileName().toStdString();
    if (fileName.empty()) return print();
    WriteReportFile(fileName, [&](const std::string& temporary) {
        printer.setOutputFileName(QString::fromStdString(temporary));
        try {
            print();
        } catch (...) {
            printer.setOutputFileName(QString::fromStdString(fileName));
            throw;
        }
        printer.setOutputFileName(QString::fromStdString(fileName));
    });
}

// A file name wins over any printer. Otherwise a printer name wins over an index, and with neither
// (empty name, negative index) QPrinter's default stays. With two printers installed, index 1 is
// the last valid one and 2 raises an error.
void PrintPages(const TPageModel& pages, const TQRPrinterSettings& settings) {
    if (pages.Pages.empty()) return;
    if (!settings.OutputFileName.empty()) return WritePdf(pages, settings.OutputFileName);
    QPrinter printer(QPrinter::HighResolution);
    const std::vector<std::string> installed = SystemPrinterNames();
    if (installed.empty()) throw EReportError("No printer is installed");
    std::string name = settings.PrinterName;
    if (name.empty() && settings.PrinterIndex >= 0) {
        if (settings.PrinterIndex >= static_cast<int>(installed.size()))
            throw EReportError("Printer index " + std::to_string(settings.PrinterIndex) + " is out of range");
        name = installed[static_cast<size_t>(settings.PrinterIndex)];
    }
    if (!name.empty()) printer.setPrinterName(QString::fromStdString(name));
    if (!printer.isValid()) throw EReportError("Printer '" + name + "' is not available");
    // Puts the painter's origin at the paper's corner instead of the printable area's, which
    // matches the page model's coordinates.
    printer.setFullPage(true);
    printer.setCopyCount(std::max(settings.Copies, 1));
    printer.setDuplex(settings.Duplex ? QPrinter::DuplexAuto : QPrinter::DuplexNone);
    printer.setDocName(QString::fromStdString(pages.Title));
    // Has to come before the painter begins; PaintPages sets layouts only from the second page on.
    printer.setPageLayout(LayoutOf(pages.Pages.front()));
    PrintTo(printer, [&] {
        QPainter painter;
        if (!painter.begin(&printer)) throw EReportError("Cannot start printing");
        PaintPages(painter, printer, pages, printer.resolution());
        // Ends the job inside the callback, so that a file output is finished before PrintTo hands
        // it over.
        painter.end();
    });
}

namespace {
// One source for the whole process, created on first use. While it is empty, SystemPrinterNames
// asks the system.
std::function<std::vector<std::string>()>& PrinterNamesSource() {
    static std::function<std::vector<std::string>()> source;
    return source;
}
}  // namespace

std::function<std::vector<std::string>()> SetSystemPrinterNamesSource(std::function<std::vector<std::string>()> source) {
    // Moving leaves the shared slot unspecified, so the next line must fill it at once. Passing
    // the returned value back in undoes the change.
    auto previous = std::move(PrinterNamesSource());
    PrinterNamesSource() = std::move(source);
    return previous;
}

std::vector<std::string> SystemPrinterNames() {
    // A replacement source has the last word: an empty list from it is returned as it is, and
    // PrintPages then reports that no printer is installed.
    if (PrinterNamesSource()) return PrinterNamesSource()();
    std::vector<std::string> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(name.toStdString());
    return names;
}

}  // namespace korva::report
