#pragma once
// The printables a band holds: labels, data texts, memos, system data, shapes and images.
// Positions and sizes are in the report's units, relative to the band's top-left corner.
// A printable prints only when both `Enabled` and `Visible` are true.

#include <string>
#include <vector>

#include <QImage>

#include "report/PageModel.h"
#include "report/ReportTypes.h"

namespace korva::report {

class TQRBand;
class TRowSource;
struct TPrintContext;
struct TBandOutput;

/// A named part of a report (band or printable). Names are compared without regard to ASCII
/// case when the report looks one up.
class TQRComponent {
public:
    explicit TQRComponent(std::string name) : Name(std::move(name)) {}
    virtual ~TQRComponent() = default;
    TQRComponent(const TQRComponent&) = delete;
    TQRComponent& operator=(const TQRComponent&) = delete;
    virtual const char* ClassName() const = 0;

    std::string Name;
    int Tag = 0;
};

class TQRPrintable : public TQRComponent {
public:
    using TQRComponent::TQRComponent;

    double Left = 0, Top = 0, Width = 65, Height = 17;
    bool Enabled = true;
    bool Visible = true;
    /// Background; drawn unless `Transparent`.
    TColor Color = clWhite;
    bool Transparent = false;
    TQRFrame Frame;
    /// Moves the box to the band's left edge, centre or right edge by `Alignment`.
    bool AlignToBand = false;

    /// Borrowed: the band that owns this printable (set when it is added).
    TQRBand* Parent() const { return parent_; }
    /// Draw order within the band: last drawn is on top.
    void BringToFront();
    void SendToBack();
    void SetBounds(double left, double top, double width, double height) {
        Left = left, Top = top, Width = width, Height = height;
    }

    /// Lays the printable out into `out` (items relative to the band, in millimetres).
    virtual void Print(const TPrintContext& ctx, TBandOutput& out) const;

protected:
    /// The box in millimetres relative to the band after `AlignToBand`.
    TRectMM BoxMM(const TPrintContext& ctx, TAlignment alignment) const;
    void PrintBackgroundAndFrame(const TRectMM& box, TBandOutput& out) const;

private:
    friend class TQRBand;
    TQRBand* parent_ = nullptr;
};

/// Text printables. The font is the report's until the printable's own is touched through
/// `Font()` (or `ParentFont` is cleared).
class TQRCustomLabel : public TQRPrintable {
public:
    using TQRPrintable::TQRPrintable;

    TAlignment Alignment = TAlignment::taLeftJustify;
    /// Width follows the text: each paragraph one line, never wrapped.
    bool AutoSize = false;
    /// The band grows when the wrapped text needs more height than the box.
    bool AutoStretch = false;
    /// Breaks lines at blanks to the box width; lines below the box are cut off, and so is a line
    /// of which less than half would show at the box's bottom edge.
    bool WordWrap = true;
    bool ParentFont = true;

    /// The printable's own font; the first call copies the report's font and clears
    /// `ParentFont`, as changing a control's font does.
    TQRFont& Font();
    const TQRFont& EffectiveFont(const TPrintContext& ctx) const;
    /// Texts as printed now, one per paragraph.
    virtual std::vector<std::string> Paragraphs(const TPrintContext& ctx) const = 0;

    void Print(const TPrintContext& ctx, TBandOutput& out) const override;

protected:
    virtual bool FullJustified() const { return false; }

private:
    TQRFont font_;
};

class TQRLabel : public TQRCustomLabel {
public:
    using TQRCustomLabel::TQRCustomLabel;
    const char* ClassName() const override { return "TQRLabel"; }
    std::vector<std::string> Paragraphs(const TPrintContext& ctx) const override;
    /// UTF-8; a line break starts a new paragraph.
    std::string Caption;
};

/// The current row's value of `DataField` in `DataSet`.
class TQRDBText : public TQRCustomLabel {
public:
    using TQRCustomLabel::TQRCustomLabel;
    const char* ClassName() const override { return "TQRDBText"; }
    std::vector<std::string> Paragraphs(const TPrintContext& ctx) const override;
    /// Borrowed: the row source outlives the report's preparation. Null prints nothing.
    TRowSource* DataSet = nullptr;
    std::string DataField;
};

class TQRMemo : public TQRCustomLabel {
public:
    using TQRCustomLabel::TQRCustomLabel;
    const char* ClassName() const override { return "TQRMemo"; }
    std::vector<std::string> Paragraphs(const TPrintContext& ctx) const override;
    std::vector<std::string> Lines;
    /// Spreads every wrapped line but the last of each paragraph over the full width.
    bool FullJustify = false;

protected:
    bool FullJustified() const override { return FullJustify; }
};

enum class TQRSysDataType {
    qrsPageNumber, qrsDate, qrsTime, qrsDateTime, qrsReportTitle, qrsDetailNo, qrsDetailCount
};

/// Data the report knows at print time, after the prefix `Text`. Dates and times come from the
/// report's clock and format settings, read once per preparation.
class TQRSysData : public TQRCustomLabel {
public:
    using TQRCustomLabel::TQRCustomLabel;
    const char* ClassName() const override { return "TQRSysData"; }
    std::vector<std::string> Paragraphs(const TPrintContext& ctx) const override;
    TQRSysDataType Data = TQRSysDataType::qrsPageNumber;
    std::string Text;
};

enum class TShapeType { qrsRectangle, qrsCircle, qrsHorLine, qrsVertLine, qrsTopAndBottom, qrsRightAndLeft };

class TQRShape : public TQRPrintable {
public:
    using TQRPrintable::TQRPrintable;
    const char* ClassName() const override { return "TQRShape"; }
    void Print(const TPrintContext& ctx, TBandOutput& out) const override;
    TShapeType Shape = TShapeType::qrsRectangle;
    TQRPen Pen;
    TQRBrush Brush;
};

/// A picture; without one only its background (unless transparent) and frame print, which
/// is how forms draw ruled grids. Natural size is taken at 96 pixels per inch.
class TQRImage : public TQRPrintable {
public:
    explicit TQRImage(std::string name) : TQRPrintable(std::move(name)) { Transparent = true; }
    const char* ClassName() const override { return "TQRImage"; }
    void Print(const TPrintContext& ctx, TBandOutput& out) const override;
    QImage Picture;
    /// Fills the box whatever the picture's own size.
    bool Stretch = false;
    /// Natural size, centred in the box (when not stretched).
    bool Center = false;
    /// The box takes the picture's natural size.
    bool AutoSize = false;
};

}  // namespace korva::report
