#pragma once
// Text measuring and line breaking shared by the layout and the painter.

#include <memory>
#include <vector>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QString>

#include "report/ReportTypes.h"

namespace korva::report {

/// A QFont for a designed font: family mapped to an installed one, size in points as given
/// (for a device whose logical resolution is the one it is drawn at), no hinting.
QFont MakeQFont(const TQRFont& font);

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

    struct TLine {
        QString Text;
        bool LastOfParagraph = false;
    };
    /// Breaks at blanks so that every line fits `widthMM` (a word wider than that is broken
    /// between characters); blanks inside a line are kept, blanks at a break are dropped.
    std::vector<TLine> Wrap(const QString& paragraph, const TQRFont& font, double widthMM);

private:
    const QFontMetricsF& Metrics(const TQRFont& font);

    QImage device_;
    struct TEntry {
        TQRFont Font;
        std::unique_ptr<QFontMetricsF> Metrics;
    };
    std::vector<TEntry> cache_;
};

}  // namespace korva::report
