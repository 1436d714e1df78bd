#pragma once
// Text measuring and line breaking shared by the layout and the painter.

#include <memory>
#include <vector>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QRawFont>
#include <QString>

#include "report/ReportTypes.h"

namespace korva::report {

/// A QFont for a designed font: family mapped to an installed one, size in points as given
/// (for a device whose logical resolution is the one it is drawn at), no hinting.
QFont MakeQFont(const TQRFont& font);

/// True when `text` holds only characters that are drawn one glyph each, side by side, with
/// nothing to shape: Latin letters (without combining marks), digits, signs, the common
/// punctuation, currency signs and letterlike symbols; no control characters.
bool PlainLatinText(const QString& text);

/// True when the face's glyph substitution table (`gsub`, its "GSUB" table, empty when it has
/// none) changes no glyph of a plain text by default: no ligatures, contextual alternates or
/// local forms. A plain text in such a face is as wide as its glyphs' advances.
bool DrawsPlainTextGlyphByGlyph(const QByteArray& gsub);

/// Measures in millimetres with the real fonts at a fixed high resolution, so the layout does
/// not depend on the screen. Needs a QGuiApplication.
class TTextMeasurer {
public:
    TTextMeasurer();
    ~TTextMeasurer();
    TTextMeasurer(const TTextMeasurer&) = delete;
    TTextMeasurer& operator=(const TTextMeasurer&) = delete;

    double WidthMM(const QString& text, const TQRFont& font);
    double LineHeightMM(const TQRFont& font);
    /// A width measured in `font`, in ems of the font as drawn: what the text measures unhinted
    /// in that font at any size and resolution is this times the font's pixel size there.
    double Ems(double widthMM, const TQRFont& font);

    struct TLine {
        QString Text;
        bool LastOfParagraph = false;
        double WidthEm = -1;  ///< the line's width in ems of its font when it was measured, else -1
    };
    /// Breaks at blanks so that every line fits `widthMM` (a word wider than that is broken
    /// between characters); blanks inside a line are kept, blanks at a break are dropped.
    std::vector<TLine> Wrap(const QString& paragraph, const TQRFont& font, double widthMM);

private:
    const QFontMetricsF& Metrics(const TQRFont& font);

    struct TEntry {
        TQRFont Font;
        std::unique_ptr<QFontMetricsF> Metrics;
        QRawFont Raw;          // the font drawn at the measuring resolution
        double PixelSize = 0;  // its size
        bool Plain = false;    // it draws plain texts glyph by glyph
    };
    const TEntry& Entry(const TQRFont& font);
    double Advance(const TEntry& entry, const QString& text);  // in measuring pixels

    QImage device_;
    std::vector<TEntry> cache_;
};

}  // namespace korva::report
