#include "report/TextLayout_p.h"

#include <algorithm>

#include <QRawFont>

#include "ui/Fonts.h"

namespace korva::report {

namespace {
// Metrics are taken at 720 dpi: fine enough that rounding of glyph advances is negligible.
constexpr double kMeasureDpi = 720.0;
constexpr double kMMPerMeasurePixel = 25.4 / kMeasureDpi;
}  // namespace

QFont MakeQFont(const TQRFont& font) {
    QFont f(ui::FontFamily(font.Name));
    f.setPointSizeF(font.Size > 0 ? font.Size : 1.0);
    f.setBold(font.Style.Bold);
    f.setItalic(font.Style.Italic);
    f.setUnderline(font.Style.Underline);
    f.setStrikeOut(font.Style.StrikeOut);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

TTextMeasurer::TTextMeasurer() : device_(1, 1, QImage::Format_RGB32) {
    const int dpm = static_cast<int>(kMeasureDpi / 0.0254 + 0.5);
    device_.setDotsPerMeterX(dpm);
    device_.setDotsPerMeterY(dpm);
}

TTextMeasurer::~TTextMeasurer() = default;

bool PlainLatinText(const QString& text) {
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Below U+0250 (Latin-1 and the Latin Extended blocks) but for the C0 and C1 controls
        // and the soft hyphen; the General Punctuation, super- and subscripts, currency signs and
        // letterlike symbols (U+2010-U+214F) but for the invisible formatting characters.
        if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u == 0xAD) return false;
        if (u >= 0x0250 && (u < 0x2010 || u > 0x214F || (u >= 0x20D0 && u < 0x2100) || (u >= 0x2028 && u <= 0x202F) ||
                            (u >= 0x2060 && u <= 0x206F)))
            return false;
    }
    return true;
}

bool DrawsPlainTextGlyphByGlyph(const QByteArray& gsub) {
    if (gsub.isEmpty()) return true;
    const auto u16 = [&](qsizetype at) {
        return at + 2 <= gsub.size() ? static_cast<int>(static_cast<uint8_t>(gsub[at]) << 8 | static_cast<uint8_t>(gsub[at + 1])) : -1;
    };
    const int features = u16(6);
    const int count = features < 0 ? -1 : u16(features);
    if (count < 0) return false;
    for (int i = 0; i < count; ++i) {
        const qsizetype at = features + 2 + 6 * i;
        if (at + 4 > gsub.size()) return false;
        const QByteArray tag = gsub.mid(at, 4);
        // The features a text layout applies to Latin text unless told otherwise.
        if (tag == "liga" || tag == "clig" || tag == "calt" || tag == "rlig" || tag == "locl" || tag == "rclt") return false;
    }
    return true;
}

const TTextMeasurer::TEntry& TTextMeasurer::Entry(const TQRFont& font) {
    for (auto& entry : cache_)
        if (entry.Font == font) return entry;
    const QFont drawn(MakeQFont(font), &device_);
    TEntry entry{font, std::make_unique<QFontMetricsF>(drawn, &device_), QRawFont::fromFont(drawn)};
    entry.PixelSize = entry.Raw.pixelSize();
    entry.Plain = entry.Raw.isValid() && DrawsPlainTextGlyphByGlyph(entry.Raw.fontTable("GSUB"));
    cache_.push_back(std::move(entry));
    return cache_.back();
}

double TTextMeasurer::Advance(const TEntry& entry, const QString& text) {
    // A plain text is as wide as its glyphs' advances (unhinted and unkerned, the text layout
    // adds nothing): summed without laying the text out.
    if (entry.Plain && PlainLatinText(text)) {
        const QList<quint32> glyphs = entry.Raw.glyphIndexesForString(text);
        if (std::find(glyphs.begin(), glyphs.end(), 0u) == glyphs.end()) {
            double width = 0;
            for (const QPointF& a : entry.Raw.advancesForGlyphIndexes(glyphs)) width += a.x();
            return width;
        }
    }
    return entry.Metrics->horizontalAdvance(text);
}

const QFontMetricsF& TTextMeasurer::Metrics(const TQRFont& font) { return *Entry(font).Metrics; }

double TTextMeasurer::Ems(double widthMM, const TQRFont& font) {
    const double pixelSize = Entry(font).PixelSize;
    return pixelSize > 0 ? widthMM / kMMPerMeasurePixel / pixelSize : -1;
}

double TTextMeasurer::WidthMM(const QString& text, const TQRFont& font) {
    return Advance(Entry(font), text) * kMMPerMeasurePixel;
}

double TTextMeasurer::LineHeightMM(const TQRFont& font) {
    return Metrics(font).height() * kMMPerMeasurePixel;
}

std::vector<TTextMeasurer::TLine> TTextMeasurer::Wrap(const QString& paragraph, const TQRFont& font,
                                                       double widthMM) {
    std::vector<TLine> lines;
    const TEntry& entry = Entry(font);
    const auto advance = [&](const QString& text) { return Advance(entry, text); };
    const double limit = widthMM / kMMPerMeasurePixel + 1e-6;
    if (const double width = advance(paragraph); width <= limit) {
        lines.push_back({paragraph, true, Ems(width * kMMPerMeasurePixel, font)});
        return lines;
    }
    // Words with the blanks that follow them.
    QString line;
    int pos = 0;
    const int n = static_cast<int>(paragraph.size());
    auto pushLine = [&](const QString& text) {
        QString t = text;
        while (!t.isEmpty() && t.back() == QLatin1Char(' ')) t.chop(1);
        lines.push_back({t, false});
    };
    while (pos < n) {
        int wordEnd = pos;
        while (wordEnd < n && paragraph[wordEnd] != QLatin1Char(' ')) ++wordEnd;
        int blanksEnd = wordEnd;
        while (blanksEnd < n && paragraph[blanksEnd] == QLatin1Char(' ')) ++blanksEnd;
        const QString word = paragraph.mid(pos, wordEnd - pos);
        const QString blanks = paragraph.mid(wordEnd, blanksEnd - wordEnd);
        QString candidate = line + word;
        if (advance(candidate) <= limit) {
            line = candidate + blanks;
        } else if (!line.isEmpty() && !line.trimmed().isEmpty()) {
            pushLine(line);
            line.clear();
            continue;  // the word starts the next line
        } else {
            // A word wider than the line: break it between characters.
            QString piece = line;
            for (QChar c : word) {
                if (!piece.isEmpty() && advance(piece + c) > limit) {
                    pushLine(piece);
                    piece.clear();
                }
                piece += c;
            }
            line = piece + blanks;
        }
        pos = blanksEnd;
    }
    if (!line.isEmpty() || lines.empty()) pushLine(line);
    lines.back().LastOfParagraph = true;
    return lines;
}

}  // namespace korva::report
