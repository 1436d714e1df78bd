/*
 * Turns the labels, shapes and pictures of a report band into page items, without drawing anything
 * itself. Each Print is const: it takes a box in millimetres from BoxMM, using the print context,
 * and appends its items to the band's output. The text classes differ only in the Paragraphs they
 * supply; TQRCustomLabel::Print measures, wraps, aligns and cuts the lines for them. Only that
 * text path can raise the band's height, so shapes and pictures leave it as it is.
 */
#include "report/QRPrintables.h"

#include <algorithm>

#include "core/DateTime.h"
#include "report/QuickRep.h"
#include "report/ReportLayout_p.h"
#include "report/RowSource.h"
#include "report/TextLayout_p.h"

namespace korva::report {

namespace {

// The result has at least one entry: an empty text gives one empty line, and "a\n" gives "a" and
// an empty line. A carriage return before the break is dropped, so CRLF texts split like LF ones.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(std::move(line));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return out;
}

// Rect holds the start point and the distance to the end point rather than an area, so a
// horizontal line has height 0 and a vertical one width 0.
TPageItem LineItem(const std::string& name, double x1, double y1, double x2, double y2, const TQRPen& pen) {
    TPageItem item;
    item.Kind = TItemKind::Line;
    item.Name = name;
    item.Rect = {x1, y1, x2 - x1, y2 - y1};
    item.Pen = pen;
    return item;
}

TTextAlign ToTextAlign(TAlignment a) {
    switch (a) {
        case TAlignment::taCenter: return TTextAlign::Center;
        case TAlignment::taRightJustify: return TTextAlign::Right;
        case TAlignment::taLeftJustify: break;
    }
    return TTextAlign::Left;
}

}  // namespace

void TQRPrintable::BringToFront() {
    if (parent_) parent_->Reorder(*this, true);
}

void TQRPrintable::SendToBack() {
    if (parent_) parent_->Reorder(*this, false);
}

// AlignToBand replaces only the left edge; the designed top and size stay. For a box 40 wide in a
// band of 190, centring gives Left 75 and right alignment 150. A box wider than the band gets a
// negative Left when centred or right-aligned.
TRectMM TQRPrintable::BoxMM(const TPrintContext& ctx, TAlignment alignment) const {
    TRectMM box{ctx.MM(Left), ctx.MM(Top), ctx.MM(Width), ctx.MM(Height)};
    if (AlignToBand) {
        switch (alignment) {
            case TAlignment::taLeftJustify: box.Left = 0; break;
            case TAlignment::taCenter: box.Left = (ctx.BandWidthMM - box.Width) / 2; break;
            case TAlignment::taRightJustify: box.Left = ctx.BandWidthMM - box.Width; break;
        }
    }
    return box;
}

// The background is appended before the frame, and callers add their content after both. The box
// must already have its final size, as both are built from it.
void TQRPrintable::PrintBackgroundAndFrame(const TRectMM& box, TBandOutput& out) const {
    if (!Transparent) {
        TPageItem bg;
        bg.Kind = TItemKind::Rect;
        bg.Name = Name;
        bg.Rect = box;
        // The cleared pen keeps the fill from adding an outline of its own; edges come only from
        // the frame lines below.
        bg.Pen.Style = TPenStyle::psClear;
        bg.Brush = {Color, TBrushStyle::bsSolid};
        out.Items.push_back(std::move(bg));
    }
    if (!Frame.Any()) return;
    const TQRPen pen{Frame.Color, Frame.Width, Frame.Style};
    if (Frame.DrawTop) out.Items.push_back(LineItem(Name, box.Left, box.Top, box.Right(), box.Top, pen));
    if (Frame.DrawBottom) out.Items.push_back(LineItem(Name, box.Left, box.Bottom(), box.Right(), box.Bottom(), pen));
    if (Frame.DrawLeft) out.Items.push_back(LineItem(Name, box.Left, box.Top, box.Left, box.Bottom(), pen));
    if (Frame.DrawRight) out.Items.push_back(LineItem(Name, box.Right(), box.Top, box.Right(), box.Bottom(), pen));
}

void TQRPrintable::Print(const TPrintContext& ctx, TBandOutput& out) const {
    PrintBackgroundAndFrame(BoxMM(ctx, TAlignment::taLeftJustify), out);
}

// ---- text printables ----

TQRFont& TQRCustomLabel::Font() {
    // Asking for the changeable font detaches the label from the report's font. The report's font
    // is copied first, so changing one attribute keeps the rest of the look; later changes to the
    // report's font no longer reach this label. Without a parent the label keeps its own font.
    if (ParentFont) {
        if (Parent()) font_ = Parent()->Report().Font;
        ParentFont = false;
    }
    return font_;
}

// Resolved at print time without a copy, so a label still on ParentFont follows the report's
// current font.
const TQRFont& TQRCustomLabel::EffectiveFont(const TPrintContext& ctx) const {
    return ParentFont ? ctx.Report.Font : font_;
}

void TQRCustomLabel::Print(const TPrintContext& ctx, TBandOutput& out) const {
    const TQRFont& font = EffectiveFont(ctx);
    const std::vector<std::string> paragraphs = Paragraphs(ctx);
    TRectMM box = BoxMM(ctx, Alignment);
    const double lineHeight = ctx.Measurer.LineHeightMM(font);

    std::vector<TTextMeasurer::TLine> lines;
    // Here a paragraph stays one line whatever WordWrap says, and the measured width replaces the
    // designed one, even when it is smaller. The height can only grow.
    if (AutoSize) {
        double widest = 0;
        for (const auto& p : paragraphs) {
            QString text = QString::fromStdString(p);
            const double width = ctx.Measurer.WidthMM(text, font);
            widest = std::max(widest, width);
            lines.push_back({text, true, ctx.Measurer.Ems(width, font)});
        }
        // Grows away from the anchored edge.
        if (Alignment == TAlignment::taRightJustify) box.Left = box.Right() - widest;
        else if (Alignment == TAlignment::taCenter) box.Left += (box.Width - widest) / 2;
        // Set after Left has moved, because both branches above need the old width. With Left 10,
        // width 40 and a widest line of 60, right alignment gives Left -10 (right edge still 50)
        // and centring gives 0 (middle still 30).
        box.Width = widest;
        box.Height = std::max(box.Height, lineHeight * static_cast<double>(lines.size()));
    } else {
        for (const auto& p : paragraphs) {
            QString text = QString::fromStdString(p);
            if (WordWrap) {
                auto wrapped = ctx.Measurer.Wrap(text, font, box.Width);
                lines.insert(lines.end(), wrapped.begin(), wrapped.end());
            } else {
                lines.push_back({text, true});
            }
        }
    }
    if (AutoStretch) {
        const double needed = lineHeight * static_cast<double>(lines.size());
        if (needed > box.Height) box.Height = needed;
    }

    PrintBackgroundAndFrame(box, out);
    const bool justify = FullJustified();
    for (size_t i = 0; i < lines.size(); ++i) {
        const double top = box.Top + lineHeight * static_cast<double>(i);
        // Lines below the box are cut off, and so is a line that would show less than half of
        // itself at the box's bottom edge (a fragment under the row); the first line always prints.
        if (i > 0 && top + lineHeight / 2 > box.Bottom() + 1e-9) break;
        // An empty line adds no item but still counts in the index, so the lines after it keep
        // their distance.
        if (lines[i].Text.isEmpty()) continue;
        TPageItem item;
        item.Kind = TItemKind::Text;
        item.Name = Name;
        item.Rect = {box.Left, top, box.Width, lineHeight};
        item.Clipped = !AutoSize;
        item.Clip = box;
        item.Text = lines[i].Text.toStdString();
        item.Font = font;
        item.TextWidthEm = lines[i].WidthEm;
        // Unwrapped and auto-sized lines are flagged as last of their paragraph, so only lines
        // from Wrap can be justified. A line without a space has no gap to widen and takes the
        // plain alignment.
        item.Align = justify && !lines[i].LastOfParagraph && lines[i].Text.contains(QLatin1Char(' '))
                         ? TTextAlign::Justify
                         : ToTextAlign(Alignment);
        out.Items.push_back(std::move(item));
    }
    // Taking the maximum lets several stretching texts share one band: the lowest bottom edge
    // wins.
    if (AutoStretch) out.HeightMM = std::max(out.HeightMM, box.Bottom());
}

std::vector<std::string> TQRLabel::Paragraphs(const TPrintContext&) const { return SplitLines(Caption); }

std::vector<std::string> TQRDBText::Paragraphs(const TPrintContext&) const {
    // No data set, or one at its end, yields no lines at all, yet the label's background and frame
    // still print.
    if (!DataSet || DataSet->Eof()) return {};
    return SplitLines(DataSet->FieldText(DataField));
}

std::vector<std::string> TQRMemo::Paragraphs(const TPrintContext&) const { return Lines; }

std::vector<std::string> TQRSysData::Paragraphs(const TPrintContext& ctx) const {
    const TFormatSettings& fs = ctx.Report.FormatSettings;
    std::string value;
    switch (Data) {
        case TQRSysDataType::qrsPageNumber: value = std::to_string(ctx.PageNumber); break;
        case TQRSysDataType::qrsDate: value = FormatDateTime(fs.ShortDateFormat, ctx.Now, fs); break;
        case TQRSysDataType::qrsTime: value = FormatDateTime(fs.LongTimeFormat, ctx.Now, fs); break;
        case TQRSysDataType::qrsDateTime:
            value = FormatDateTime(fs.ShortDateFormat + " " + fs.LongTimeFormat, ctx.Now, fs);
            break;
        case TQRSysDataType::qrsReportTitle: value = ctx.Report.ReportTitle; break;
        case TQRSysDataType::qrsDetailNo: value = std::to_string(ctx.DetailNo); break;
        case TQRSysDataType::qrsDetailCount: value = std::to_string(ctx.DetailCount); break;
    }
    // Text and value are joined before splitting, so a line break in Text works: "Page\n" on page
    // 3 prints "Page" with "3" below it.
    return SplitLines(Text + value);
}

// ---- shapes and images ----

void TQRShape::Print(const TPrintContext& ctx, TBandOutput& out) const {
    const TRectMM box = BoxMM(ctx, TAlignment::taLeftJustify);
    // The middle is used only by the single lines: a horizontal line in a box with top 10 and
    // height 4 runs at 12. Shapes print with their own pen and brush and skip the background and
    // frame.
    const double midY = box.Top + box.Height / 2, midX = box.Left + box.Width / 2;
    switch (Shape) {
        case TShapeType::qrsRectangle:
        case TShapeType::qrsCircle: {
            TPageItem item;
            item.Kind = Shape == TShapeType::qrsCircle ? TItemKind::Ellipse : TItemKind::Rect;
            item.Name = Name;
            item.Rect = box;
            item.Pen = Pen;
            item.Brush = Brush;
            out.Items.push_back(std::move(item));
            break;
        }
        case TShapeType::qrsHorLine: out.Items.push_back(LineItem(Name, box.Left, midY, box.Right(), midY, Pen)); break;
        case TShapeType::qrsVertLine: out.Items.push_back(LineItem(Name, midX, box.Top, midX, box.Bottom(), Pen)); break;
        case TShapeType::qrsTopAndBottom:
            out.Items.push_back(LineItem(Name, box.Left, box.Top, box.Right(), box.Top, Pen));
            out.Items.push_back(LineItem(Name, box.Left, box.Bottom(), box.Right(), box.Bottom(), Pen));
            break;
        case TShapeType::qrsRightAndLeft:
            out.Items.push_back(LineItem(Name, box.Left, box.Top, box.Left, box.Bottom(), Pen));
            out.Items.push_back(LineItem(Name, box.Right(), box.Top, box.Right(), box.Bottom(), Pen));
            break;
    }
}

void TQRImage::Print(const TPrintContext& ctx, TBandOutput& out) const {
    TRectMM box = BoxMM(ctx, TAlignment::taLeftJustify);
    const double naturalW = Picture.isNull() ? 0 : Picture.width() * kMMPerPixel;
    const double naturalH = Picture.isNull() ? 0 : Picture.height() * kMMPerPixel;
    // Without a picture the designed box stays, so the background and frame still print before the
    // early return.
    if (AutoSize && !Picture.isNull()) {
        box.Width = naturalW;
        box.Height = naturalH;
    }
    PrintBackgroundAndFrame(box, out);
    if (Picture.isNull()) return;
    TPageItem item;
    item.Kind = TItemKind::Image;
    item.Name = Name;
    item.Picture = Picture;
    item.Clipped = true;
    item.Clip = box;
    // Stretch wins over Center and fills the box without keeping the picture's proportions.
    // Otherwise the natural size is kept and the clip cuts the excess: a picture 30 wide centred
    // in a box of 20 starts 5 left of it and loses 5 on each side.
    if (Stretch) {
        item.Rect = box;
    } else if (Center) {
        item.Rect = {box.Left + (box.Width - naturalW) / 2, box.Top + (box.Height - naturalH) / 2, naturalW, naturalH};
    } else {
        item.Rect = {box.Left, box.Top, naturalW, naturalH};
    }
    out.Items.push_back(std::move(item));
}

}  // namespace korva::report
