/*
 * Takes the drawing calls of a QPainter and builds a PDF file from them in memory. Each call
 * appends operators to the description of the current page, which is compressed when the page
 * ends; fonts and pictures are gathered for the whole document and referred to by index. When the
 * painter ends, everything is numbered as objects and joined into the finished bytes. The engine
 * remembers which clip, colours and line settings the page description already holds, and writes
 * them again only on a change. A page's size has to be set before that page starts, and title and
 * creator before the painter ends.
 */
#include "report/PdfWriter.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <new>
#include <set>
#include <vector>

#include <zlib.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRawFont>

#include "report/PdfSyntax_p.h"
#include "report/PdfFont_p.h"
#include "report/TextLayout_p.h"

namespace korva::report {

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kMMPerInch = 25.4;

// Each number is followed by a space, so an operator can be appended directly after the call.
void Nums(std::string& out, std::initializer_list<double> values, int decimals = 2) {
    for (double v : values) {
        AppendPdfNumber(out, v, decimals);
        out += ' ';
    }
}

// Deflates the streams of the file. One compressor serves every stream of the thread: setting
// one up costs more than compressing a page's few kilobytes.
class TDeflater {
public:
    TDeflater() {
        if (deflateInit(&z_, Z_BEST_SPEED) != Z_OK) throw std::bad_alloc();
    }
    ~TDeflater() { deflateEnd(&z_); }
    // A copy would share zlib's internal state, and `deflateEnd` would then release it twice.
    TDeflater(const TDeflater&) = delete;
    TDeflater& operator=(const TDeflater&) = delete;

    std::string Compress(const char* data, size_t size) {
        // Starts a fresh stream in the memory already set up. It also clears the totals, so
        // `total_out` below counts this stream alone.
        deflateReset(&z_);
        // With room for the worst case the whole input goes through in one call, and any result
        // but the end of the stream counts as a failure. The string is then cut to the bytes
        // written.
        std::string out(deflateBound(&z_, static_cast<uLong>(size)), '\0');
        z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        z_.avail_in = static_cast<uInt>(size);
        z_.next_out = reinterpret_cast<Bytef*>(out.data());
        z_.avail_out = static_cast<uInt>(out.size());
        if (deflate(&z_, Z_FINISH) != Z_STREAM_END) throw std::bad_alloc();
        out.resize(z_.total_out);
        return out;
    }

private:
    z_stream z_{};
};

std::string Compressed(const char* data, size_t size) {
    // One for each thread, so no lock is needed around its state.
    thread_local TDeflater deflater;
    return deflater.Compress(data, size);
}

}  // namespace

std::string PdfCompressed(std::string_view bytes) { return Compressed(bytes.data(), bytes.size()); }

// Rounds to a whole number of the smallest decimal unit and places the point by hand. 12.5 with
// two decimals becomes 1250; its last zero is dropped and "12.5" is written.
void AppendPdfNumber(std::string& out, double v, int decimals) {
    static constexpr double kScale[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    decimals = std::clamp(decimals, 0, 6);
    const double scaled = std::round(v * kScale[decimals]);
    // Infinite and undefined values end here as well. The limit keeps the value within the range
    // of the integer type and its digits within the buffer.
    if (!std::isfinite(scaled) || std::abs(scaled) >= 9e15) {
        out += '0';
        return;
    }
    auto n = static_cast<long long>(scaled);  // a negative that rounds to zero is plain zero
    if (n < 0) {
        out += '-';
        n = -n;
    }
    char digits[24];
    int len = 0;
    // The digits come out lowest first. Going on until there is one more than `decimals` supplies
    // the zeros of small values: 0.05 is 5 in hundredths and yields 5, 0, 0, written as "0.05".
    do {
        digits[len++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0 || len <= decimals);
    int first = 0;  // the fraction's trailing zeros are left out
    while (first < decimals && digits[first] == '0') ++first;
    for (int i = len - 1; i >= decimals; --i) out += digits[i];
    if (first < decimals) {
        out += '.';
        for (int i = decimals - 1; i >= first; --i) out += digits[i];
    }
}

void AppendPdfHex4(std::string& out, uint32_t v) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // From the highest digit down, with leading zeros: 0x1F gives "001F".
    for (int shift = 12; shift >= 0; shift -= 4) out += kDigits[(v >> shift) & 0xF];
}

namespace {

// The length counts the compressed bytes alone; the line break before "endstream" is not part of
// the data.
std::string Stream(const std::string& dictionary, const std::string& compressed) {
    return "<< " + dictionary + (dictionary.empty() ? "" : " ") + "/Filter /FlateDecode /Length " +
           std::to_string(compressed.size()) + " >>\nstream\n" + compressed + "\nendstream";
}

// A text string of the document's information: plain when it is printable ASCII, else UTF-16.
std::string TextString(const QString& text) {
    bool plain = true;
    for (QChar c : text) plain = plain && c.unicode() >= 0x20 && c.unicode() < 0x7F;
    std::string out;
    if (plain) {
        out += '(';
        for (QChar c : text) {
            // Unescaped, these would end or nest the string, or start an escape.
            if (c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char('\\')) out += '\\';
            out += static_cast<char>(c.unicode());
        }
        return out + ')';
    }
    // The leading FEFF marks the string as big-endian UTF-16. Each unit is written as it stands,
    // surrogates included: "é" becomes <FEFF00E9>.
    out = "<FEFF";
    for (QChar c : text) AppendPdfHex4(out, c.unicode());
    return out + '>';
}

// The moment with its offset from UTC, "+00'00'" included: a file is as long in every time zone.
std::string DateString(const QDateTime& moment) {
    // In minutes. The sign is taken from here and the parts from the absolute value, so an offset
    // of -210 gives -03'30'.
    const int offset = moment.offsetFromUtc() / 60;
    const QString zone = QStringLiteral("%1%2'%3'")
                             .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                             .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
                             .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0'));
    return "(D:" + moment.toString(QStringLiteral("yyyyMMddHHmmss")).toStdString() + zone.toStdString() + ")";
}

// Six capitals that tell one subset of a font from another.
std::string SubsetTag(const TPdfFont& font) {
    // Mixes the glyphs and characters used into one number, wrapping on overflow. The same glyphs
    // with the same characters, in their ascending order, always lead to the same tag.
    uint64_t h = 1469598103934665603ull;
    for (const auto& [glyph, character] : font.Used()) {
        h = (h ^ glyph) * 1099511628211ull;
        h = (h ^ character) * 1099511628211ull;
    }
    std::string tag;
    // Reads the number's lowest six base-26 digits as letters: a remainder of 0 is 'A', of 25 'Z'.
    for (int i = 0; i < 6; ++i, h /= 26) tag += static_cast<char>('A' + h % 26);
    return tag;
}

// How a picture goes into the file: its image dictionary and its samples (and a soft mask of
// its transparency, when it has any).
struct TPdfImage {
    // The cache key of the QImage, by which a picture drawn again is found.
    qint64 Key = 0;
    std::string Dictionary;
    std::string Samples;      // compressed
    std::string MaskSamples;  // compressed; empty for an opaque picture
    int Width = 0, Height = 0;
};

// Picks the smallest form that loses nothing: one bit a pixel for pure black and white, one byte
// for grey pictures, and otherwise three bytes with a separate mask for transparency.
TPdfImage MakeImage(const QImage& source) {
    TPdfImage out;
    out.Key = source.cacheKey();
    out.Width = source.width();
    out.Height = source.height();
    const std::string size = "/Width " + std::to_string(out.Width) + " /Height " + std::to_string(out.Height);
    std::string samples;

    // Two colours, black and white: one bit a pixel, as the picture has it.
    const QList<QRgb> table = source.colorTable();
    // Opaque, and either full black or full white. The two table entries must also differ, or a
    // bit would not tell the colours apart.
    const auto pure = [](QRgb c) { return qAlpha(c) == 255 && qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && (qRed(c) == 0 || qRed(c) == 255); };
    if ((source.format() == QImage::Format_Mono || source.format() == QImage::Format_MonoLSB) && table.size() == 2 &&
        pure(table[0]) && pure(table[1]) && qRed(table[0]) != qRed(table[1])) {
        // Brings both bit orders to the one the file uses, with the leftmost pixel in the highest
        // bit.
        const QImage mono = source.convertToFormat(QImage::Format_Mono);
        // Rows begin on whole bytes: a width of 10 takes 2. Copying row by row leaves out the
        // padding QImage puts at the end of its scan lines.
        const auto rowBytes = static_cast<size_t>((out.Width + 7) / 8);
        samples.reserve(rowBytes * static_cast<size_t>(out.Height));
        for (int y = 0; y < out.Height; ++y) samples.append(reinterpret_cast<const char*>(mono.constScanLine(y)), rowBytes);
        // A set bit is the second colour of the table; in the file a set bit is white.
        const bool whiteIsSet = qRed(table[1]) == 255;
        out.Dictionary = "/Type /XObject /Subtype /Image " + size + " /ColorSpace /DeviceGray /BitsPerComponent 1" +
                         (whiteIsSet ? "" : " /Decode [1 0]");
        out.Samples = Compressed(samples.data(), samples.size());
        return out;
    }
    if (source.format() == QImage::Format_Grayscale8) {
        samples.reserve(static_cast<size_t>(out.Width) * static_cast<size_t>(out.Height));
        for (int y = 0; y < out.Height; ++y) samples.append(reinterpret_cast<const char*>(source.constScanLine(y)), static_cast<size_t>(out.Width));
        out.Dictionary = "/Type /XObject /Subtype /Image " + size + " /ColorSpace /DeviceGray /BitsPerComponent 8";
        out.Samples = Compressed(samples.data(), samples.size());
        return out;
    }
    // This format keeps the colours unmultiplied by their alpha, as the file needs them when the
    // mask is stored apart.
    const QImage argb = source.convertToFormat(QImage::Format_ARGB32);
    const auto pixels = static_cast<size_t>(out.Width) * static_cast<size_t>(out.Height);
    samples.resize(3 * pixels);
    std::string alpha(pixels, '\0');
    bool opaque = true;
    char* rgb = samples.data();
    char* a = alpha.data();
    for (int y = 0; y < out.Height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < out.Width; ++x) {
            const QRgb c = line[x];
            *rgb++ = static_cast<char>(qRed(c));
            *rgb++ = static_cast<char>(qGreen(c));
            *rgb++ = static_cast<char>(qBlue(c));
            *a++ = static_cast<char>(qAlpha(c));
            opaque = opaque && qAlpha(c) == 255;
        }
    }
    out.Dictionary = "/Type /XObject /Subtype /Image " + size + " /ColorSpace /DeviceRGB /BitsPerComponent 8";
    out.Samples = Compressed(samples.data(), samples.size());
    // `MaskSamples` stays empty for an opaque picture, and `Assemble` then writes no mask object.
    if (!opaque) out.MaskSamples = Compressed(alpha.data(), alpha.size());
    return out;
}

}  // namespace

// Coordinates are mapped by the painter's transform before they are written, so the page
// description stays in device pixels throughout, under the single matrix that `StartPage` puts
// first. `gs_` and `applied_` mirror what has been written to `c_`; code that appends a state
// operator has to keep them in step.
class TPdfEngine final : public QPaintEngine {
public:
    // Declaring all features makes QPainter hand its calls over as they are, with transforms
    // arriving through `updateState`.
    explicit TPdfEngine(int dpi) : QPaintEngine(QPaintEngine::AllFeatures), dpi_(dpi) {}

    QString Title, Creator;
    // `StartPage` reads these, so a change while a page is being drawn leaves that page's box as
    // it is.
    double PageWidthMM = 210.0, PageHeightMM = 297.0;  // of the page drawn next
    // Empty from `begin` until `end` has put the document together.
    std::string File;

    int Dpi() const { return dpi_; }
    double Points(double mm) const { return mm / kMMPerInch * kPointsPerInch; }
    // A width of 210 mm at 1200 dpi is 9921.26 pixels and gives 9921.
    int DevicePixels(double mm) const { return static_cast<int>(std::lround(mm / kMMPerInch * dpi_)); }

    // Drops what an earlier document left, so one writer can produce several in turn.
    // `recentFonts_` has to go together with `fonts_`, because it points into it.
    bool begin(QPaintDevice*) override {
        File.clear();
        pages_.clear();
        fonts_.clear();
        images_.clear();
        recentFonts_.clear();
        StartPage();
        return true;
    }

    bool end() override {
        EndPage();
        File = Assemble();
        return true;
    }

    void NewPage() {
        // Does nothing outside a painter's run, when there is no page to close.
        if (!isActive()) return;
        EndPage();
        StartPage();
    }

    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override {
        const DirtyFlags flags = state.state();
        // The transform comes first, since `UpdateClip` maps the new clip by it.
        if (flags & DirtyTransform) transform_ = state.transform();
        if (flags & DirtyPen) pen_ = state.pen();
        if (flags & DirtyBrush) brush_ = state.brush();
        if (flags & DirtyClipRegion) {
            QPainterPath path;
            path.addRegion(state.clipRegion());
            UpdateClip(path, state.clipOperation());
        } else if (flags & DirtyClipPath) {
            UpdateClip(state.clipPath(), state.clipOperation());
        }
        // Read after the clip itself: `UpdateClip` sets the flag too, and the painter's own word
        // has to win.
        if (flags & DirtyClipEnabled) clipOn_ = state.isClipEnabled();
    }

    void drawRects(const QRectF* rects, int count) override {
        if (!Stroking() && !Filling()) return;
        // Moving and scaling keep a rectangle upright, so the short rectangle operator will do.
        // Turned or sheared ones go through `drawPath`.
        const bool straight = transform_.type() <= QTransform::TxScale;
        for (int i = 0; i < count; ++i) {
            if (!straight) {
                QPainterPath path;
                path.addRect(rects[i]);
                drawPath(path);
                continue;
            }
            const QRectF r = transform_.mapRect(rects[i]);
            Prepare(true);
            Nums(c_, {r.x(), r.y(), r.width(), r.height()});
            c_ += "re ";
            Paint(true, Qt::WindingFill);
        }
    }
    void drawRects(const QRect* rects, int count) override {
        for (int i = 0; i < count; ++i) {
            const QRectF r(rects[i]);
            drawRects(&r, 1);
        }
    }

    void drawLines(const QLineF* lines, int count) override {
        if (!Stroking() || count <= 0) return;
        // Has to come before the first coordinate: a path in the file may not be interrupted by
        // clip, colour or line operators.
        Prepare(false);
        for (int i = 0; i < count; ++i) {
            const QPointF a = transform_.map(lines[i].p1()), b = transform_.map(lines[i].p2());
            Nums(c_, {a.x(), a.y()});
            c_ += "m ";
            Nums(c_, {b.x(), b.y()});
            c_ += "l ";
        }
        // One stroke operator paints all the lines of the call.
        c_ += "S\n";
    }
    void drawLines(const QLine* lines, int count) override {
        for (int i = 0; i < count; ++i) {
            const QLineF l(lines[i]);
            drawLines(&l, 1);
        }
    }

    void drawEllipse(const QRectF& r) override {
        QPainterPath path;
        path.addEllipse(r);
        drawPath(path);
    }
    void drawEllipse(const QRect& r) override { drawEllipse(QRectF(r)); }

    void drawPath(const QPainterPath& path) override {
        if ((!Stroking() && !Filling()) || path.isEmpty()) return;
        Prepare(true);
        AppendPath(transform_.map(path));
        Paint(true, path.fillRule());
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        if (count < 2) return;
        // An open line is neither closed nor filled, whatever the brush.
        const bool closed = mode != PolylineMode;
        if (!Stroking() && !(closed && Filling())) return;
        Prepare(closed);
        for (int i = 0; i < count; ++i) {
            const QPointF p = transform_.map(points[i]);
            Nums(c_, {p.x(), p.y()});
            c_ += i == 0 ? "m " : "l ";
        }
        if (closed) c_ += "h ";
        Paint(closed, mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override {
        // A negative count makes an empty vector here, and the call below returns on any count
        // under two.
        std::vector<QPointF> f(points, points + std::max(count, 0));
        drawPolygon(f.data(), count, mode);
    }

    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override { drawImage(r, pm.toImage(), sr, Qt::AutoColor); }

    void drawImage(const QRectF& r, const QImage& image, const QRectF& sr, Qt::ImageConversionFlags) override {
        if (image.isNull() || r.isEmpty()) return;
        const QRect whole = image.rect();
        // When the whole picture is wanted the original is passed on and not a copy, so its cache
        // key still matches and repeated drawings share one stored picture.
        const QImage part = sr.toAlignedRect() == whole || sr.isEmpty() ? image : image.copy(sr.toAlignedRect());
        const int index = Image(part);
        // Done outside the save and restore below; otherwise the restore would take back a clip
        // that `applied_` lists as set.
        ApplyClip();
        // The picture's unit square, top row first, onto the target rectangle.
        const QTransform m = QTransform(r.width(), 0, 0, -r.height(), r.x(), r.y() + r.height()) * transform_;
        // The save and restore confine the matrix to this picture. In it, for a 50 by 40 target at
        // (100, 200), the unit square's (0, 1) goes to (100, 200) and (0, 0) to (100, 240), before
        // the painter's transform.
        c_ += "q ";
        Nums(c_, {m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy()}, 4);
        c_ += "cm /Im" + std::to_string(index) + " Do Q\n";
        // Makes the page list the picture among its resources; without that the name would mean
        // nothing there.
        pages_.back().Images.insert(index);
    }

    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        const QString text = item.text();
        if (text.isEmpty()) return;
        const QFont font = item.font();
        // `Font` leaves the font's number and size in `lastIndex_` and `lastSize_`, and `Glyphs`
        // fills `glyphs_`. `Text` takes all three from there, so no other font may be looked up in
        // between.
        TPdfFont* pdfFont = Font(font);
        if (!pdfFont || !pdfFont->Glyphs(text, glyphs_)) {
            QPaintEngine::drawTextItem(p, item);  // as outlines, from the glyphs Qt chose
            return;
        }
        ApplyClip();
        Text(*pdfFont, font, p, transform_, pen_.color());
    }

    // A text drawn straight from its characters, with the painter's state as it stands (see
    // TPdfWriter::DrawPlainText).
    bool PlainText(const QPointF& origin, const QString& text) {
        // Each test that can refuse the text comes before the first write to the page, so after
        // false the caller can draw the same text another way without doubling it.
        QPainter* p = painter();
        if (!p || !isActive() || text.isEmpty()) return false;
        const QFont& font = p->font();
        // `Text` writes the glyphs as one run with their plain advances and draws no decoration,
        // so spacing, lines and changed capitals are left to the painter.
        if (font.underline() || font.strikeOut() || font.overline() || font.letterSpacing() != 0 ||
            font.wordSpacing() != 0 || font.capitalization() != QFont::MixedCase || p->pen().style() == Qt::NoPen)
            return false;
        // Anything to shape (other scripts, combining marks, a face's ligatures) goes through the
        // painter's text layout.
        if (!PlainLatinText(text)) return false;
        TPdfFont* pdfFont = Font(font);
        if (!pdfFont || !pdfFont->DrawsPlainText() || !pdfFont->Glyphs(text, glyphs_)) return false;
        // Transform, clip and pen are taken from the painter itself. It reports changes to the
        // engine only when it next draws, so the members kept by `updateState` may be out of date
        // here.
        const QTransform transform = p->deviceTransform();
        std::vector<QPainterPath> clip;
        if (p->hasClipping()) clip.push_back(transform.map(p->clipPath()));
        // Recorded in `applied_` like any other clip, so the next ordinary shape compares against
        // it and restores its own if they differ.
        ApplyClip(clip);
        Text(*pdfFont, font, origin, transform, p->pen().color());
        return true;
    }

private:
    struct TPage {
        double WidthPt = 0, HeightPt = 0;
        std::string Content;  // compressed once the page ends
        // Indexes into `fonts_` and `images_`. A set, so that each resource is listed once however
        // often the page uses it.
        std::set<int> Fonts, Images;
    };
    // What the page description has set of the graphics state since the last clip.
    struct TGraphicsState {
        // The starting values match nothing that can be written, so first use always writes: no
        // cap or join has the code -1, and a dash text begins with a bracket. The colours have
        // flags of their own.
        QRgb Fill = 0, Stroke = 0;
        bool FillSet = false, StrokeSet = false;
        double Width = -1;
        std::string Dash = "-";
        int Cap = -1, Join = -1;
    };

    void StartPage() {
        TPage page;
        // Whole points, as paper sizes are usually given (A4: 595 x 842).
        page.WidthPt = std::round(Points(PageWidthMM));
        page.HeightPt = std::round(Points(PageHeightMM));
        pages_.push_back(std::move(page));
        c_.clear();
        // Device pixels from the top-left corner onto the page's points from the bottom-left.
        const double k = kPointsPerInch / dpi_;
        // At 1200 dpi the factor is 0.06. On A4 pixel row 0 lands at 842 points and row 10000 at
        // 842 - 600 = 242.
        Nums(c_, {k, 0, 0, -k, 0, pages_.back().HeightPt}, 6);
        // The state saved here holds the matrix and no clip. `ApplyClip` returns to it, and
        // `EndPage` closes it.
        c_ += "cm\nq\n";
        // A new page starts with none of the last one's settings, so both mirrors are emptied and
        // the next shape writes its clip and colours again.
        gs_ = {};
        applied_.clear();
    }

    void EndPage() {
        if (pages_.empty()) return;
        c_ += "Q\n";
        pages_.back().Content = Compressed(c_.data(), c_.size());
        c_.clear();
    }

    void UpdateClip(const QPainterPath& path, Qt::ClipOperation op) {
        // Mapped now, by the transform in force when the clip is set; later changes of the
        // transform must not move it.
        const QPainterPath mapped = transform_.map(path);
        switch (op) {
            case Qt::NoClip:
                clips_.clear();
                clipOn_ = false;
                break;
            case Qt::ReplaceClip:
                clips_.assign(1, mapped);
                clipOn_ = true;
                break;
            case Qt::IntersectClip:
                // The paths are not intersected here. They are kept in order, and the file narrows
                // the clip by one after the other.
                clips_.push_back(mapped);
                clipOn_ = true;
                break;
        }
    }

    static const std::vector<QPainterPath>& NoClips() {
        static const std::vector<QPainterPath> none;
        return none;
    }

    // The painter's clip, when it has one on.
    void ApplyClip() { ApplyClip(clipOn_ ? clips_ : NoClips()); }

    // Puts the clip `wanted` into the page description when it is not there yet: back to the
    // page's own state, then every clip path in turn (each narrows the last).
    void ApplyClip(const std::vector<QPainterPath>& wanted) {
        // Shapes drawn under an unchanged clip add nothing to the page.
        if (wanted == applied_) return;
        if (!applied_.empty()) {
            // A clip in the file can only be narrowed, so a different one means going back to the
            // saved state. That also discards colours and line settings, hence the reset of `gs_`.
            c_ += "Q q\n";
            gs_ = {};
        }
        for (const QPainterPath& clip : wanted) {
            AppendPath(clip);
            // The closing "n" ends the path without painting it.
            c_ += clip.fillRule() == Qt::OddEvenFill ? "W* n\n" : "W n\n";
        }
        applied_ = wanted;
    }

    // The glyphs in `glyphs_` of `pdfFont` (as `font` draws them on this device), the baseline
    // starting at `origin` under `transform`, filled with `colour`.
    void Text(TPdfFont& pdfFont, const QFont& font, const QPointF& origin, const QTransform& transform, const QColor& colour) {
        // Both were left by the last call of `Font`, which must have been for this font.
        const int index = lastIndex_;
        const double size = lastSize_;
        SetFill(colour);
        const bool bold = pdfFont.DrawsBold(font.bold());
        // Glyph space has y upwards, the device y downwards.
        QTransform m = QTransform(1, 0, 0, -1, origin.x(), origin.y()) * transform;
        // Slants the glyphs before they are placed: a point 10 units above the baseline moves 2 to
        // the right.
        if (pdfFont.DrawsItalic(font.italic())) m = QTransform(1, 0, 0.2, 1, 0, 0) * m;
        c_ += "BT /F" + std::to_string(index) + ' ';
        AppendPdfNumber(c_, size);
        c_ += " Tf ";
        if (bold) {
            // Without a bold face the glyphs are filled and outlined in the same colour. The
            // outline is a thirtieth of the size: 4 pixels at 120.
            SetStrokeColour(colour);
            c_ += "2 Tr ";
            AppendPdfNumber(c_, size / 30);
            c_ += " w ";
            // The width was written past `SetStroke`. Forgetting it makes the next stroked shape
            // write its own.
            gs_.Width = -1;
        }
        Nums(c_, {m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy()}, 4);
        c_ += "Tm <";
        // The codes are glyph numbers of the whole face; the font's glyph map leads them to the
        // subset.
        for (uint16_t g : glyphs_) AppendPdfHex4(c_, g);
        c_ += "> Tj ";
        // The drawing mode outlasts the text object, so it is put back for the texts that follow.
        if (bold) c_ += "0 Tr ";
        c_ += "ET\n";
        pages_.back().Fonts.insert(index);
    }

    // A fully transparent pen counts as none; `Filling` treats the brush likewise.
    bool Stroking() const { return pen_.style() != Qt::NoPen && pen_.color().alpha() > 0; }
    bool Filling() const { return brush_.style() != Qt::NoBrush && brush_.color().alpha() > 0; }

    // The clip, the colours and the line for a shape about to be drawn.
    void Prepare(bool closed) {
        // Must precede the colours and the line: a change of clip restores the saved state and
        // would throw them away.
        ApplyClip();
        if (closed && Filling()) SetFill(brush_.color());
        if (Stroking()) SetStroke();
    }

    void SetFill(const QColor& colour) { SetColour(colour, gs_.Fill, gs_.FillSet, "rg\n"); }
    void SetStrokeColour(const QColor& colour) { SetColour(colour, gs_.Stroke, gs_.StrokeSet, "RG\n"); }

    // Sets the fill or the stroke colour (`op`) unless the page description has it set already.
    void SetColour(const QColor& colour, QRgb& current, bool& set, const char* op) {
        // Channels are written from 0 to 1, so 51 becomes 0.2. `current` and `set` refer to the
        // fill or the stroke half of `gs_`.
        const QRgb rgb = colour.rgb();
        if (set && current == rgb) return;
        Nums(c_, {qRed(rgb) / 255.0, qGreen(rgb) / 255.0, qBlue(rgb) / 255.0}, 3);
        c_ += op;
        current = rgb;
        set = true;
    }

    void SetStroke() {
        SetStrokeColour(pen_.color());
        double width = pen_.widthF();
        // A cosmetic pen keeps its width in pixels. Others grow with the square root of the area
        // scale: stretched by 2 across and 8 down, a width of 1 becomes 4.
        if (!pen_.isCosmetic()) width *= std::sqrt(std::abs(transform_.determinant()));
        if (width != gs_.Width) {
            AppendPdfNumber(c_, width);
            c_ += " w\n";
            gs_.Width = width;
        }
        // The file's codes are 0 for flat ends, 1 for round and 2 for square; the joins below are
        // 0 mitred, 1 round and 2 bevelled.
        const int cap = pen_.capStyle() == Qt::RoundCap ? 1 : pen_.capStyle() == Qt::SquareCap ? 2 : 0;
        if (cap != gs_.Cap) {
            c_ += std::to_string(cap) + " J\n";
            gs_.Cap = cap;
        }
        const int join = pen_.joinStyle() == Qt::RoundJoin ? 1 : pen_.joinStyle() == Qt::BevelJoin ? 2 : 0;
        if (join != gs_.Join) {
            c_ += std::to_string(join) + " j\n";
            gs_.Join = join;
        }
        std::string dash = "[";
        if (pen_.style() != Qt::SolidLine) {
            // Qt gives dashes in multiples of the pen width. A width of 4 with the pattern 4 2 is
            // written as "[16 8 ] 0". Pens thinner than a pixel count as one, so their dashes do
            // not shrink away.
            const double unit = std::max(width, 1.0);
            for (qreal d : pen_.dashPattern()) {
                AppendPdfNumber(dash, d * unit);
                dash += ' ';
            }
            dash += "] ";
            AppendPdfNumber(dash, pen_.dashOffset() * unit);
        } else {
            dash += "] 0";
        }
        if (dash != gs_.Dash) {
            c_ += dash + " d\n";
            gs_.Dash = dash;
        }
    }

    void Paint(bool closed, Qt::FillRule rule) {
        // One operator always ends the path. With nothing to paint it is "n", so the path does not
        // run on into the next shape.
        const bool fill = closed && Filling(), stroke = Stroking();
        const char* even = rule == Qt::OddEvenFill ? "*" : "";
        if (fill && stroke) c_ += std::string("B") + even + "\n";
        else if (fill) c_ += std::string("f") + even + "\n";
        else if (stroke) c_ += "S\n";
        else c_ += "n\n";
    }

    void AppendPath(const QPainterPath& path) {
        // Expects a path already in device pixels. A curve takes three elements, its first control
        // point and two that follow: one at index 1 also uses 2 and 3, and the loop is moved past
        // them.
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element& e = path.elementAt(i);
            switch (e.type) {
                case QPainterPath::MoveToElement:
                    Nums(c_, {e.x, e.y});
                    c_ += "m ";
                    break;
                case QPainterPath::LineToElement:
                    Nums(c_, {e.x, e.y});
                    c_ += "l ";
                    break;
                case QPainterPath::CurveToElement: {
                    const QPainterPath::Element& c2 = path.elementAt(i + 1);
                    const QPainterPath::Element& end = path.elementAt(i + 2);
                    Nums(c_, {e.x, e.y, c2.x, c2.y, end.x, end.y});
                    c_ += "c ";
                    i += 2;
                    break;
                }
                case QPainterPath::CurveToDataElement: break;
            }
        }
    }

    // The embedded font that draws `font` on this device (`lastIndex_` its number, `lastSize_`
    // its size in device pixels); null when the font has no TrueType outlines to embed. One
    // embedded font serves every size of a face.
    TPdfFont* Font(const QFont& font) {
        // Asked for on every text, so the last fonts are remembered with their outcome. A null
        // entry counts as well: a font that cannot be embedded is not looked into again while it
        // is listed.
        for (const TFontUse& use : recentFonts_)
            if (use.Font == font) {
                lastIndex_ = use.Index;
                lastSize_ = use.Size;
                return use.Pdf;
            }
        const QRawFont raw = QRawFont::fromFont(font);
        const TPdfFaceKey face(raw);
        // The position in `fonts_` is the number the pages use for the font, so entries may not be
        // moved or removed while a document is open. A face that cannot be embedded takes a number
        // too.
        size_t i = 0;
        while (i < fonts_.size() && !(fonts_[i]->Raw() == raw || fonts_[i]->Face() == face)) ++i;
        if (i == fonts_.size()) fonts_.push_back(std::make_unique<TPdfFont>(raw));
        lastIndex_ = static_cast<int>(i);
        // Taken from the font asked for, since the entry found in `fonts_` may have been made at
        // another size.
        lastSize_ = raw.pixelSize();
        TPdfFont* pdf = fonts_[i]->Embeddable() ? fonts_[i].get() : nullptr;
        // The list is kept to eight by dropping the entry added first.
        if (recentFonts_.size() >= 8) recentFonts_.erase(recentFonts_.begin());
        recentFonts_.push_back({font, lastIndex_, lastSize_, pdf});
        return pdf;
    }

    int Image(const QImage& image) {
        for (size_t i = 0; i < images_.size(); ++i)
            if (images_[i].Key == image.cacheKey()) return static_cast<int>(i);
        images_.push_back(MakeImage(image));
        return static_cast<int>(images_.size()) - 1;
    }

    std::string Assemble() {
        // These three numbers are set aside first because the pages name their parent as object 2;
        // the bodies are filled in once the pages are known.
        std::vector<std::string> objects(3);  // 1 catalog, 2 page tree, 3 information
        auto add = [&](std::string body) {
            objects.push_back(std::move(body));
            // Objects are numbered from 1, so the new size of the list is the number of the one
            // just added: the first call returns 4.
            return static_cast<int>(objects.size());
        };
        const auto ref = [](int object) { return std::to_string(object) + " 0 R"; };

        std::vector<int> imageObjects(images_.size());
        for (size_t i = 0; i < images_.size(); ++i) {
            TPdfImage& im = images_[i];
            std::string dictionary = im.Dictionary;
            if (!im.MaskSamples.empty()) {
                // The mask goes in ahead of its picture, whose dictionary has to name the mask's
                // number.
                const int mask = add(Stream("/Type /XObject /Subtype /Image /Width " + std::to_string(im.Width) + " /Height " +
                                                std::to_string(im.Height) + " /ColorSpace /DeviceGray /BitsPerComponent 8",
                                            im.MaskSamples));
                dictionary += " /SMask " + ref(mask);
            }
            imageObjects[i] = add(Stream(dictionary, im.Samples));
        }
        std::vector<int> fontObjects(fonts_.size(), 0);
        for (size_t i = 0; i < fonts_.size(); ++i) {
            const TPdfFont& font = *fonts_[i];
            // Leaves 0 as the object number. No page refers to it, because a page lists a font
            // only when its glyphs have been drawn.
            if (!font.AnyUsed()) continue;
            const std::shared_ptr<const TPdfFont::TProgram> program = font.Program();
            const int programObject = add(Stream("/Length1 " + std::to_string(program->Length), program->Compressed));
            const int glyphMapObject = add(Stream("", program->GlyphMap));
            // Worked out after the program and the map have been added, and followed at once by
            // the four bodies. If those two are objects 7 and 8, the font takes 9 to 12.
            const int first = static_cast<int>(objects.size()) + 1;
            for (std::string& body : font.Objects(first, programObject, glyphMapObject, SubsetTag(font))) add(std::move(body));
            fontObjects[i] = first;
        }
        std::string kids;
        for (TPage& page : pages_) {
            const int content = add(Stream("", page.Content));
            std::string resources = "<< ";
            if (!page.Fonts.empty()) {
                resources += "/Font << ";
                for (int f : page.Fonts) resources += "/F" + std::to_string(f) + ' ' + ref(fontObjects[static_cast<size_t>(f)]) + ' ';
                resources += ">> ";
            }
            if (!page.Images.empty()) {
                resources += "/XObject << ";
                for (int im : page.Images) resources += "/Im" + std::to_string(im) + ' ' + ref(imageObjects[static_cast<size_t>(im)]) + ' ';
                resources += ">> ";
            }
            resources += ">>";
            std::string box = "[0 0 ";
            Nums(box, {page.WidthPt});
            AppendPdfNumber(box, page.HeightPt);
            box += ']';
            const int pageObject = add("<< /Type /Page /Parent 2 0 R /MediaBox " + box + " /Resources " + resources +
                                       " /Contents " + ref(content) + " >>");
            if (!kids.empty()) kids += ' ';
            // The page tree lists the pages in the order they were drawn.
            kids += ref(pageObject);
        }
        objects[0] = "<< /Type /Catalog /Pages 2 0 R >>";
        objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages_.size()) + " >>";
        objects[2] = "<< /Title " + TextString(Title) + " /Creator " + TextString(Creator) + " /Producer " + TextString(Creator) +
                     " /CreationDate " + DateString(QDateTime::currentDateTime()) + " >>";

        // The second line's four bytes above 127 tell programs that handle the file that its
        // content is binary.
        std::string file = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
        std::vector<size_t> offsets;
        offsets.reserve(objects.size());
        for (size_t i = 0; i < objects.size(); ++i) {
            // The cross-reference table needs the exact byte at which each object starts, so
            // nothing may be inserted before this point later on.
            offsets.push_back(file.size());
            file += std::to_string(i + 1) + " 0 obj\n";
            file += objects[i];
            file += "\nendobj\n";
        }
        const size_t xref = file.size();
        file += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
        char entry[24];
        for (size_t offset : offsets) {
            // Each entry must be exactly 20 bytes long, since readers compute its position: ten
            // digits, five digits, the letter, the separating spaces and the line end.
            std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
            file += entry;
        }
        // Hashes the bytes written so far without copying them. They include the creation date, so
        // the same report made at another second gets another identifier.
        const QByteArray id = QCryptographicHash::hash(QByteArray::fromRawData(file.data(), static_cast<qsizetype>(file.size())),
                                                       QCryptographicHash::Md5)
                                  .toHex()
                                  .toUpper();
        file += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R /Info 3 0 R /ID [<" + id.toStdString() +
                "> <" + id.toStdString() + ">] >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
        return file;
    }

    int dpi_;
    std::vector<TPage> pages_;
    // Held by pointer so that a font keeps its address when the vector grows; `recentFonts_`
    // stores those addresses.
    std::vector<std::unique_ptr<TPdfFont>> fonts_;
    std::vector<TPdfImage> images_;
    std::string c_;  // the page being drawn
    TGraphicsState gs_;
    QPen pen_;
    QBrush brush_;
    QTransform transform_;
    // `clips_` is what the painter has asked for and `applied_` what the page description holds,
    // both in device pixels.
    std::vector<QPainterPath> clips_, applied_;
    bool clipOn_ = false;
    // The fonts last drawn with, and what draws them.
    struct TFontUse {
        QFont Font;
        int Index;
        double Size;
        // Borrowed from `fonts_`; null when the font has to be drawn as outlines.
        TPdfFont* Pdf;
    };
    std::vector<TFontUse> recentFonts_;
    int lastIndex_ = 0;
    double lastSize_ = 0;
    std::vector<uint16_t> glyphs_;
};

// A resolution of zero or less falls back to 1200, which keeps the divisions by it valid.
TPdfWriter::TPdfWriter(int dpi) : engine_(std::make_unique<TPdfEngine>(dpi > 0 ? dpi : 1200)) {}

TPdfWriter::~TPdfWriter() = default;

void TPdfWriter::SetTitle(const QString& title) { engine_->Title = title; }
void TPdfWriter::SetCreator(const QString& creator) { engine_->Creator = creator; }

// Counts for the next page to start, while `metric` reports the new size at once.
void TPdfWriter::SetPageSizeMM(double widthMM, double heightMM) {
    engine_->PageWidthMM = widthMM;
    engine_->PageHeightMM = heightMM;
}

void TPdfWriter::NewPage() { engine_->NewPage(); }

bool TPdfWriter::DrawPlainText(const QPointF& origin, const QString& text) { return engine_->PlainText(origin, text); }

// The reference stays with the writer, and its content is cleared when a painter begins on it
// again.
const std::string& TPdfWriter::Bytes() const { return engine_->File; }

QPaintEngine* TPdfWriter::paintEngine() const { return engine_.get(); }

int TPdfWriter::metric(PaintDeviceMetric metric) const {
    const TPdfEngine& e = *engine_;
    switch (metric) {
        // Answers for the size set last, in the same device pixels the page description uses.
        case PdmWidth: return e.DevicePixels(e.PageWidthMM);
        case PdmHeight: return e.DevicePixels(e.PageHeightMM);
        case PdmWidthMM: return static_cast<int>(std::lround(e.PageWidthMM));
        case PdmHeightMM: return static_cast<int>(std::lround(e.PageHeightMM));
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        // Logical and physical resolution are the same, so font sizes in points and lengths in
        // millimetres scale alike.
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return e.Dpi();
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
}

}  // namespace korva::report
