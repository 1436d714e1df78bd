#pragma once
// The laid-out report: pages of positioned items, in millimetres from the page's top-left
// corner. Tests assert on it; `ReportPainter` draws it for preview, printer, PDF and images.

#include <string>
#include <vector>

#include <QImage>

#include "report/ReportTypes.h"

namespace korva::report {

struct TRectMM {
    double Left = 0, Top = 0, Width = 0, Height = 0;
    double Right() const { return Left + Width; }
    double Bottom() const { return Top + Height; }
};

enum class TItemKind {
    Text,     ///< one line of text in `Rect`, aligned by `Align`
    Rect,     ///< filled and/or outlined rectangle
    Ellipse,  ///< filled and/or outlined ellipse in `Rect`
    Line,     ///< from (Rect.Left, Rect.Top) to (Rect.Right(), Rect.Bottom())
    Image,    ///< `Picture` drawn into `Rect` (stretched to it)
};

enum class TTextAlign { Left, Center, Right, Justify };

struct TPageItem {
    TItemKind Kind = TItemKind::Text;
    /// Name of the printable (or band, for a band's background and frame) that made the item.
    std::string Name;
    TRectMM Rect;
    /// Drawing is clipped to this rectangle when `Clipped`.
    bool Clipped = false;
    TRectMM Clip;

    // Text
    std::string Text;  ///< UTF-8, one line
    TQRFont Font;
    /// The text's width as the layout measured it, in ems of its font (-1 when it did not):
    /// unhinted, the text is this times the font's pixel size wide wherever it is drawn.
    double TextWidthEm = -1;
    TTextAlign Align = TTextAlign::Left;

    // Shapes and lines: `Pen.Style == psClear` draws no outline, `Brush.Style == bsClear` no fill.
    TQRPen Pen;
    TQRBrush Brush;

    // Image
    QImage Picture;
};

struct TReportPage {
    int Number = 0;  ///< 1-based
    double WidthMM = 210.0, HeightMM = 297.0;
    std::vector<TPageItem> Items;
};

struct TPageModel {
    std::string Title;
    std::vector<TReportPage> Pages;
    int PageCount() const { return static_cast<int>(Pages.size()); }
};

}  // namespace korva::report
