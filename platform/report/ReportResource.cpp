/*
 * Builds a TQuickRep from a text resource. TReportResource parses the text into statements once,
 * in its constructor, and LoadInto replays them on a report through a TReader. The reader works
 * strictly in order: a header names the report or creates a band or component, and the properties
 * after it go to that target until the next header. Syntax errors come from the constructor and
 * errors of meaning from LoadInto, both as EReportResourceError with the source and line.
 */
#include "report/ReportResource.h"

#include <unordered_set>
#include <utility>
#include <vector>

#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "core/SysUtils.h"
#include "report/QuickRep.h"

namespace korva::report {

namespace {

template <typename E>
using TNames = TResourceNames<E>;

// Applies one list of statements to one report, with the current target as its main state. Changes
// are made as the statements are read, so after a failure the report keeps what came before the
// failing line.
class TReader {
public:
    TReader(TQuickRep& report, std::string source, std::string pictures)
        : rep_(report), source_(std::move(source)), pictures_(std::move(pictures)) {
        // Starts with the names the report already has, so that a resource loaded into a filled
        // report cannot repeat them either. Names are kept upper-cased to ignore ASCII case.
        for (int b = 0; b < rep_.BandCount(); ++b) {
            const TQRBand& band = rep_.Band(b);
            names_.insert(AsciiUpper(band.Name));
            for (int p = 0; p < band.PrintableCount(); ++p) names_.insert(AsciiUpper(band.Printable(p).Name));
        }
    }

    void Apply(const std::vector<TResourceStatement>& statements) {
        for (const TResourceStatement& st : statements) {
            // Set before anything else, because Fail and the value conversions take the line for
            // their messages from here.
            line_ = st.Line;
            if (st.Header) Header(st.Words);
            else Property(st.Key, TResourceValues(source_, line_, st.Values));
        }
    }

private:
    // Being `noreturn`, it can end a branch without a return value after it.
    [[noreturn]] void Fail(const std::string& message) const { throw EResourceError(source_, line_, message); }

    void Header(const std::vector<std::string>& w) {
        // Relies on the parser giving each header at least one word. The keywords `report` and
        // `band` ignore case, but the component classes below must be written exactly.
        const std::string& kind = w[0];
        if (SameTextAscii(kind, "report")) {
            if (w.size() != 2) Fail("expected: report <name>");
            rep_.Name = w[1];
            target_ = Target::Report;
            return;
        }
        if (SameTextAscii(kind, "band")) {
            if (w.size() != 3) Fail("expected: band <name> <kind>");
            // The name is claimed before the band is created, so a duplicate is refused without
            // adding a band.
            NewName(w[1]);
            const TQRBandType type = Enum<TQRBandType>(
                w[2], {{"Title", TQRBandType::rbTitle}, {"PageHeader", TQRBandType::rbPageHeader},
                       {"ColumnHeader", TQRBandType::rbColumnHeader}, {"Detail", TQRBandType::rbDetail},
                       {"SubDetail", TQRBandType::rbSubDetail}, {"Summary", TQRBandType::rbSummary},
                       {"PageFooter", TQRBandType::rbPageFooter}},
                "rb");
            // The address is kept for the properties and components that follow, so the band must
            // not move until the next band header. An older `printable_` may remain set, but it is
            // not used while the target is the band.
            band_ = &rep_.AddBand(w[1], type);
            target_ = Target::Band;
            return;
        }
        if (w.size() != 2) Fail("expected: report, band or a component class with a name");
        // A component joins the band opened last, whichever component or property came in between.
        if (!band_) Fail("component '" + w[1] + "' outside a band");
        NewName(w[1]);
        if (kind == "TQRLabel") printable_ = &band_->Add<TQRLabel>(w[1]);
        else if (kind == "TQRDBText") printable_ = &band_->Add<TQRDBText>(w[1]);
        else if (kind == "TQRMemo") printable_ = &band_->Add<TQRMemo>(w[1]);
        else if (kind == "TQRSysData") printable_ = &band_->Add<TQRSysData>(w[1]);
        else if (kind == "TQRShape") printable_ = &band_->Add<TQRShape>(w[1]);
        else if (kind == "TQRImage") printable_ = &band_->Add<TQRImage>(w[1]);
        else Fail("unknown statement or class '" + kind + "'");
        target_ = Target::Printable;
    }

    // A band's or component's name, which no other part of the report may have (ASCII case
    // ignored, as the report looks names up).
    void NewName(const std::string& name) {
        // The insertion both tests and registers the name: "Total" after "TOTAL" fails. The
        // report's name is compared separately because it is not in the set.
        if (SameTextAscii(rep_.Name, name) || !names_.insert(AsciiUpper(name)).second)
            Fail("duplicate name '" + name + "'");
    }

    // ---- value conversions ----

    TColor Color(const TResourceValues& v) const {
        TColor c;
        // ParseColor tells failure by its result, which becomes an error that quotes the rejected
        // text.
        if (!ParseColor(v.One().Text, c)) Fail("'" + v.One().Text + "' is not a colour");
        return c;
    }
    // For a word from a header, which has no value list. The empty list only carries the source
    // and line, so a wrong band kind is reported like a wrong property value.
    template <typename E>
    E Enum(const std::string& text, TNames<E> names, const char* prefix) const {
        return TResourceValues(source_, line_, {}).Choice<E>(text, names, prefix);
    }
    template <typename E>
    E Enum(const TResourceValues& v, TNames<E> names, const char* prefix) const {
        return v.Choice<E>(names, prefix);
    }

    // Reads a quoted family, a size and optional styles. The syntax has no place for a colour, so
    // the caller passes the current one in and a `Font` line does not undo an earlier `FontColor`.
    // The styles do start afresh: a second `Font` line without Bold does not inherit it from the
    // first.
    TQRFont Font(const TResourceValues& v, TColor color) const {
        if (v.Count() < 2 || !v[0].Quoted) Fail("expected: \"family\", size[, styles]");
        TQRFont f;
        f.Name = v[0].Text;
        f.Size = v.Number(v[1]);
        f.Color = color;
        // Styles start at the third value, may come in any order and may be written with or
        // without the `fs` prefix.
        for (size_t i = 2; i < v.Count(); ++i) {
            const std::string& s = v[i].Text;
            if (SameTextAscii(s, "Bold") || SameTextAscii(s, "fsBold")) f.Style.Bold = true;
            else if (SameTextAscii(s, "Italic") || SameTextAscii(s, "fsItalic")) f.Style.Italic = true;
            else if (SameTextAscii(s, "Underline") || SameTextAscii(s, "fsUnderline")) f.Style.Underline = true;
            else if (SameTextAscii(s, "StrikeOut") || SameTextAscii(s, "fsStrikeOut")) f.Style.StrikeOut = true;
            else Fail("'" + s + "' is not a font style");
        }
        return f;
    }

    TPenStyle PenStyle(const TResourceValues& v) const {
        return Enum<TPenStyle>(v, {{"Solid", TPenStyle::psSolid}, {"Dash", TPenStyle::psDash},
                                   {"Dot", TPenStyle::psDot}, {"DashDot", TPenStyle::psDashDot},
                                   {"Clear", TPenStyle::psClear}}, "ps");
    }

    // Shared by bands and components. False means the key is not a frame property and the caller
    // may try others; a known key with a bad value fails at once instead.
    bool FrameProperty(TQRFrame& frame, const std::string& key, const TResourceValues& v) const {
        if (key == "Frame") {
            // The listed sides replace the old set, so `Top` after an earlier `All` leaves only
            // the top. `None` sets nothing, which on its own clears the frame.
            frame.DrawTop = frame.DrawBottom = frame.DrawLeft = frame.DrawRight = false;
            for (const TResourceValue& side : v.All()) {
                const std::string& s = side.Text;
                if (SameTextAscii(s, "Top")) frame.DrawTop = true;
                else if (SameTextAscii(s, "Bottom")) frame.DrawBottom = true;
                else if (SameTextAscii(s, "Left")) frame.DrawLeft = true;
                else if (SameTextAscii(s, "Right")) frame.DrawRight = true;
                else if (SameTextAscii(s, "All")) frame.DrawTop = frame.DrawBottom = frame.DrawLeft = frame.DrawRight = true;
                else if (!SameTextAscii(s, "None")) Fail("'" + s + "' is not a frame side");
            }
        } else if (key == "FrameColor") {
            frame.Color = Color(v);
        } else if (key == "FrameWidth") {
            frame.Width = v.Number();
        } else if (key == "FrameStyle") {
            frame.Style = PenStyle(v);
        } else {
            return false;
        }
        return true;
    }

    // ---- properties ----

    void Property(const std::string& key, const TResourceValues& v) {
        // The handlers return false only for a key they do not know, which becomes the error
        // below. Keys are compared with exact case.
        bool known = false;
        switch (target_) {
            // Needs no `break`, since Fail does not return.
            case Target::None: Fail("property before 'report' or 'band'");
            case Target::Report: known = ReportProperty(key, v); break;
            case Target::Band: known = BandProperty(key, v); break;
            case Target::Printable: known = PrintableProperty(key, v); break;
        }
        if (!known) Fail("unknown property '" + key + "'");
    }

    // Numbers are stored as written and not converted by `Units` here, so the place of the `Units`
    // line among the other properties does not change them. `BeforePrint` stores only a name;
    // nothing is looked up or called at this point.
    bool ReportProperty(const std::string& key, const TResourceValues& v) {
        TQRPage& page = rep_.Page;
        if (key == "Units")
            rep_.Units = Enum<TQRUnit>(v, {{"MM", TQRUnit::MM}, {"Pixels", TQRUnit::Pixels},
                                           {"Inches", TQRUnit::Inches}, {"Points", TQRUnit::Points}}, "");
        else if (key == "PaperSize")
            page.PaperSize = Enum<TQRPaperSize>(v, {{"A4", TQRPaperSize::A4}, {"Letter", TQRPaperSize::Letter},
                                                    {"Legal", TQRPaperSize::Legal}}, "");
        else if (key == "Orientation")
            page.Orientation = Enum<TPrinterOrientation>(
                v, {{"Portrait", TPrinterOrientation::poPortrait}, {"Landscape", TPrinterOrientation::poLandscape}}, "po");
        else if (key == "LeftMargin") page.LeftMargin = v.Number();
        else if (key == "RightMargin") page.RightMargin = v.Number();
        else if (key == "TopMargin") page.TopMargin = v.Number();
        else if (key == "BottomMargin") page.BottomMargin = v.Number();
        else if (key == "Font") rep_.Font = Font(v, rep_.Font.Color);
        else if (key == "PrintIfEmpty") rep_.PrintIfEmpty = v.Bool();
        else if (key == "FirstPageHeader") rep_.FirstPageHeader = v.Bool();
        else if (key == "LastPageFooter") rep_.LastPageFooter = v.Bool();
        else if (key == "ReportTitle") rep_.ReportTitle = v.Text();
        else if (key == "BeforePrint") rep_.BeforePrintName = v.Name();
        else return false;
        return true;
    }

    bool BandProperty(const std::string& key, const TResourceValues& v) {
        // Set whenever the target is a band, since the header assigns both together.
        TQRBand& b = *band_;
        if (key == "Height") b.Height = v.Number();
        else if (key == "Enabled") b.Enabled = v.Bool();
        else if (key == "Color") b.Color = Color(v);
        else if (key == "ForceNewPage") b.ForceNewPage = v.Bool();
        else if (key == "BeforePrint") b.BeforePrintName = v.Name();
        else if (key == "PrintIfEmpty") {
            // Other kinds of band lack this setting, so the cast decides, and its failure gives a
            // more exact message than an unknown property would.
            auto* sub = dynamic_cast<TQRSubDetail*>(&b);
            if (!sub) Fail("PrintIfEmpty belongs to sub-detail bands");
            sub->PrintIfEmpty = v.Bool();
        } else return FrameProperty(b.Frame, key, v);
        return true;
    }

    // Tries the settings common to all components first, then the frame, then those of the
    // component's class. The frame branch is empty because FrameProperty has already done the work
    // in the condition. Class handlers return their own result, so a key they do not know still
    // ends as an error.
    bool PrintableProperty(const std::string& key, const TResourceValues& v) {
        TQRPrintable& p = *printable_;
        if (key == "Bounds") {
            if (v.Count() != 4) Fail("expected: left, top, width, height");
            // The same four values as the single keys below, so a later `Left` or `Width` line
            // overrides its part of the bounds.
            p.SetBounds(v.Number(v[0]), v.Number(v[1]), v.Number(v[2]), v.Number(v[3]));
        } else if (key == "Left") p.Left = v.Number();
        else if (key == "Top") p.Top = v.Number();
        else if (key == "Width") p.Width = v.Number();
        else if (key == "Height") p.Height = v.Number();
        else if (key == "Enabled") p.Enabled = v.Bool();
        else if (key == "Visible") p.Visible = v.Bool();
        else if (key == "Tag") p.Tag = v.Integer();
        else if (key == "Color") p.Color = Color(v);
        else if (key == "Transparent") p.Transparent = v.Bool();
        else if (key == "AlignToBand") p.AlignToBand = v.Bool();
        else if (FrameProperty(p.Frame, key, v)) {
        } else if (auto* label = dynamic_cast<TQRCustomLabel*>(&p)) {
            return LabelProperty(*label, key, v);
        } else if (auto* shape = dynamic_cast<TQRShape*>(&p)) {
            return ShapeProperty(*shape, key, v);
        } else if (auto* image = dynamic_cast<TQRImage*>(&p)) {
            return ImageProperty(*image, key, v);
        } else return false;
        return true;
    }

    // Handles the text components, with casts deciding which keys the actual class accepts:
    // `Caption` on a TQRMemo is an unknown property. The pointers declared in these conditions
    // stay in scope for the rest of the chain, which the `FullJustify` and `Text` branches use, so
    // those must stay after the casts. Each `Line` statement adds one line to a memo, while the
    // other keys overwrite.
    bool LabelProperty(TQRCustomLabel& l, const std::string& key, const TResourceValues& v) {
        if (key == "Font") l.Font() = Font(v, l.Font().Color);
        else if (key == "FontColor") l.Font().Color = Color(v);
        else if (key == "Alignment")
            l.Alignment = Enum<TAlignment>(v, {{"Left", TAlignment::taLeftJustify}, {"LeftJustify", TAlignment::taLeftJustify},
                                               {"Center", TAlignment::taCenter}, {"Right", TAlignment::taRightJustify},
                                               {"RightJustify", TAlignment::taRightJustify}}, "ta");
        else if (key == "AutoSize") l.AutoSize = v.Bool();
        else if (key == "AutoStretch") l.AutoStretch = v.Bool();
        else if (key == "WordWrap") l.WordWrap = v.Bool();
        else if (auto* label = dynamic_cast<TQRLabel*>(&l); label && key == "Caption") label->Caption = v.Text();
        else if (auto* db = dynamic_cast<TQRDBText*>(&l); db && key == "DataField") db->DataField = v.Text();
        else if (auto* memo = dynamic_cast<TQRMemo*>(&l); memo && key == "Line") memo->Lines.push_back(v.Text());
        else if (memo && key == "FullJustify") memo->FullJustify = v.Bool();
        else if (auto* sys = dynamic_cast<TQRSysData*>(&l); sys && key == "Data")
            sys->Data = Enum<TQRSysDataType>(
                v, {{"PageNumber", TQRSysDataType::qrsPageNumber}, {"Date", TQRSysDataType::qrsDate},
                    {"Time", TQRSysDataType::qrsTime}, {"DateTime", TQRSysDataType::qrsDateTime},
                    {"ReportTitle", TQRSysDataType::qrsReportTitle}, {"DetailNo", TQRSysDataType::qrsDetailNo},
                    {"DetailCount", TQRSysDataType::qrsDetailCount}}, "qrs");
        else if (sys && key == "Text") sys->Text = v.Text();
        else return false;
        return true;
    }

    // Pen and brush are set one part at a time, so `PenColor` leaves the width and style as they
    // were.
    bool ShapeProperty(TQRShape& s, const std::string& key, const TResourceValues& v) {
        if (key == "Shape")
            s.Shape = Enum<TShapeType>(v, {{"Rectangle", TShapeType::qrsRectangle}, {"Circle", TShapeType::qrsCircle},
                                           {"HorLine", TShapeType::qrsHorLine}, {"VertLine", TShapeType::qrsVertLine},
                                           {"TopAndBottom", TShapeType::qrsTopAndBottom},
                                           {"RightAndLeft", TShapeType::qrsRightAndLeft}}, "qrs");
        else if (key == "PenColor") s.Pen.Color = Color(v);
        else if (key == "PenWidth") s.Pen.Width = v.Number();
        else if (key == "PenStyle") s.Pen.Style = PenStyle(v);
        else if (key == "BrushColor") s.Brush.Color = Color(v);
        else if (key == "BrushStyle")
            s.Brush.Style = Enum<TBrushStyle>(v, {{"Solid", TBrushStyle::bsSolid}, {"Clear", TBrushStyle::bsClear}}, "bs");
        else return false;
        return true;
    }

    bool ImageProperty(TQRImage& img, const std::string& key, const TResourceValues& v) {
        if (key == "Picture") {
            const std::string file = v.Text();
            // With the folder "forms", the picture "logo.png" is read from "forms/logo.png".
            // Without a folder the name is used as it stands, and Qt resolves a relative one
            // against the working directory.
            const QString path = QString::fromStdString(pictures_.empty() ? file : pictures_ + "/" + file);
            QImage picture;
            // Loaded into a local image first, so a file that cannot be read leaves the
            // component's picture alone. The reading happens on each load of the resource, not
            // when its text is parsed.
            if (!picture.load(path)) Fail("cannot read picture '" + file + "'");
            img.Picture = picture;
        } else if (key == "Stretch") img.Stretch = v.Bool();
        else if (key == "Center") img.Center = v.Bool();
        else if (key == "AutoSize") img.AutoSize = v.Bool();
        else return false;
        return true;
    }

    // Says which of the pointers below a property goes to; `None` lasts until the first header.
    enum class Target { None, Report, Band, Printable };

    TQuickRep& rep_;
    std::string source_, pictures_;
    int line_ = 0;
    Target target_ = Target::None;
    // Points into the report, which owns the band; null until the first band header.
    TQRBand* band_ = nullptr;
    // Owned by its band, and to be used only while the target is `Printable`.
    TQRPrintable* printable_ = nullptr;
    std::unordered_set<std::string> names_;  // of the bands and printables, upper-cased
};

}  // namespace

// Parses at once, so a badly formed text never yields an object. The body may use `source_`
// because members are initialised before it runs. Callers see the report's own error type, with
// source, line and detail carried over.
TReportResource::TReportResource(std::string_view text, std::string sourceName, std::string pictureFolder)
    : source_(std::move(sourceName)), pictures_(std::move(pictureFolder)) {
    try {
        statements_ = ReadResourceText(text, source_);
    } catch (const EResourceError& e) {
        throw EReportResourceError(e.Source, e.Line, e.Detail);
    }
}

TReportResource::~TReportResource() = default;

void TReportResource::LoadInto(TQuickRep& report) const {
    try {
        // A fresh reader for each call leaves no target or name behind, and the statements stay
        // unchanged, so one resource can fill several reports. A report that already has a band or
        // component with one of the names is refused.
        TReader(report, source_, pictures_).Apply(statements_);
    } catch (const EResourceError& e) {
        throw EReportResourceError(e.Source, e.Line, e.Detail);
    }
}

void LoadReportResourceText(TQuickRep& report, std::string_view text, const std::string& sourceName,
                            const std::string& pictureFolder) {
    // The parsed form lives only for this call; keep a TReportResource instead when the same text
    // is loaded repeatedly.
    TReportResource(text, sourceName, pictureFolder).LoadInto(report);
}

// The file's name also serves as the source name in error messages. A file that cannot be opened
// raises a plain EReportError, as there is no line to point to.
void LoadReportResource(TQuickRep& report, const std::string& fileName) {
    QFile file(QString::fromStdString(fileName));
    if (!file.open(QIODevice::ReadOnly)) throw EReportError("Cannot open report resource '" + fileName + "'");
    const QByteArray bytes = file.readAll();
    // The view does not copy the bytes, so `bytes` has to outlive this call. Passing the file's
    // own folder makes relative picture names resolve beside the resource, whatever the working
    // directory is.
    LoadReportResourceText(report, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), fileName,
                           QFileInfo(file).absolutePath().toStdString());
}

}  // namespace korva::report
