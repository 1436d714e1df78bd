#include "report/TextLayout_p.h"

#include <algorithm>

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

const QFontMetricsF& TTextMeasurer::Metrics(const TQRFont& font) {
    for (auto& entry : cache_)
        if (entry.Font == font) return *entry.Metrics;
    cache_.push_back({font, std::make_unique<QFontMetricsF>(MakeQFont(font), &device_)});
    return *cache_.back().Metrics;
}

double TTextMeasurer::WidthMM(const QString& text, const TQRFont& font) {
    return Metrics(font).horizontalAdvance(text) * kMMPerMeasurePixel;
}

double TTextMeasurer::LineHeightMM(const TQRFont& font) {
    return Metrics(font).height() * kMMPerMeasurePixel;
}

std::vector<TTextMeasurer::TLine> TTextMeasurer::Wrap(const QString& paragraph, const TQRFont& font,
                                                       double widthMM) {
    std::vector<TLine> lines;
    const QFontMetricsF& fm = Metrics(font);
    const double limit = widthMM / kMMPerMeasurePixel + 1e-6;
    if (fm.horizontalAdvance(paragraph) <= limit) {
        lines.push_back({paragraph, true});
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
        if (fm.horizontalAdvance(candidate) <= limit) {
            line = candidate + blanks;
        } else if (!line.isEmpty() && !line.trimmed().isEmpty()) {
            pushLine(line);
            line.clear();
            continue;  // the word starts the next line
        } else {
            // A word wider than the line: break it between characters.
            QString piece = line;
            for (QChar c : word) {
                if (!piece.isEmpty() && fm.horizontalAdvance(piece + c) > limit) {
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
