#include "report/ReportResource.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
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

struct TValue {
    std::string Text;
    bool Quoted = false;
    std::optional<double> Number;  // the value read as a number, when it is one
};

}  // namespace

// One statement of a resource, read: a header's words, or a property's name and values.
struct TReportResource::TStatement {
    int Line = 0;
    bool Header = false;
    std::vector<std::string> Words;
    std::string Key;
    std::vector<TValue> Values;
};

namespace {

// Reads the lines of a resource into statements.
class TParser {
public:
    explicit TParser(const std::string& source) : source_(source) {}

    std::vector<TReportResource::TStatement> Read(std::string_view text) {
        std::vector<TReportResource::TStatement> out;
        size_t start = 0;
        while (start <= text.size()) {
            size_t nl = text.find('\n', start);
            std::string_view raw = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
            ++line_;
            const std::string s = Trim(raw);
            if (!s.empty() && s[0] != '#') {
                TReportResource::TStatement st;
                st.Line = line_;
                const size_t eq = FindEquals(s);
                if (eq == std::string::npos) {
                    st.Header = true;
                    st.Words = Words(s);
                } else {
                    st.Key = Trim(s.substr(0, eq));
                    st.Values = Values(Trim(s.substr(eq + 1)));
                }
                out.push_back(std::move(st));
            }
            if (nl == std::string_view::npos) break;
            start = nl + 1;
        }
        return out;
    }

private:
    [[noreturn]] void Fail(const std::string& message) const { throw EReportResourceError(source_, line_, message); }

    static size_t FindEquals(const std::string& s) {
        bool quoted = false;
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '"') quoted = !quoted;
            else if (s[i] == '\\' && quoted) ++i;
            else if (s[i] == '=' && !quoted) return i;
        }
        return std::string::npos;
    }

    static std::vector<std::string> Words(const std::string& s) {
        std::vector<std::string> out;
        size_t i = 0;
        while (i < s.size()) {
            while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
            size_t j = i;
            while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
            if (j > i) out.push_back(s.substr(i, j - i));
            i = j;
        }
        return out;
    }

    std::vector<TValue> Values(const std::string& s) const {
        std::vector<TValue> out;
        size_t i = 0;
        TFormatSettings fs;
        fs.DecimalSeparator = '.';
        while (true) {
            while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
            TValue v;
            if (i < s.size() && s[i] == '"') {
                v.Quoted = true;
                ++i;
                bool closed = false;
                while (i < s.size()) {
                    char c = s[i++];
                    if (c == '"') {
                        closed = true;
                        break;
                    }
                    if (c == '\\' && i < s.size()) {
                        char e = s[i++];
                        v.Text += e == 'n' ? '\n' : e == 't' ? '\t' : e;
                    } else {
                        v.Text += c;
                    }
                }
                if (!closed) Fail("unterminated text");
                while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
            } else {
                size_t j = s.find(',', i);
                v.Text = Trim(s.substr(i, j == std::string::npos ? std::string::npos : j - i));
                i = j == std::string::npos ? s.size() : j;
                if (auto d = TryStrToFloat(v.Text, fs); d && std::isfinite(*d)) v.Number = *d;
            }
            out.push_back(std::move(v));
            if (i >= s.size()) break;
            if (s[i] != ',') Fail("expected ',' between values");
            ++i;
        }
        return out;
    }

    const std::string& source_;
    int line_ = 0;
};

template <typename E>
using TNames = std::initializer_list<std::pair<const char*, E>>;

class TReader {
public:
    TReader(TQuickRep& report, std::string source, std::string pictures)
        : rep_(report), source_(std::move(source)), pictures_(std::move(pictures)) {
        for (int b = 0; b < rep_.BandCount(); ++b) {
            const TQRBand& band = rep_.Band(b);
            names_.insert(AsciiUpper(band.Name));
            for (int p = 0; p < band.PrintableCount(); ++p) names_.insert(AsciiUpper(band.Printable(p).Name));
        }
    }

    void Apply(const std::vector<TReportResource::TStatement>& statements) {
        for (const TReportResource::TStatement& st : statements) {
            line_ = st.Line;
            if (st.Header) Header(st.Words);
            else Property(st.Key, st.Values);
        }
    }

private:
    [[noreturn]] void Fail(const std::string& message) const { throw EReportResourceError(source_, line_, message); }

    void Header(const std::vector<std::string>& w) {
        const std::string& kind = w[0];
        if (SameTextAscii(kind, "report")) {
            if (w.size() != 2) Fail("expected: report <name>");
            rep_.Name = w[1];
            target_ = Target::Report;
            return;
        }
        if (SameTextAscii(kind, "band")) {
            if (w.size() != 3) Fail("expected: band <name> <kind>");
            NewName(w[1]);
            const TQRBandType type = Enum<TQRBandType>(
                w[2], {{"Title", TQRBandType::rbTitle}, {"PageHeader", TQRBandType::rbPageHeader},
                       {"ColumnHeader", TQRBandType::rbColumnHeader}, {"Detail", TQRBandType::rbDetail},
                       {"SubDetail", TQRBandType::rbSubDetail}, {"Summary", TQRBandType::rbSummary},
                       {"PageFooter", TQRBandType::rbPageFooter}},
                "rb");
            band_ = &rep_.AddBand(w[1], type);
            target_ = Target::Band;
            return;
        }
        if (w.size() != 2) Fail("expected: report, band or a component class with a name");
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
        if (SameTextAscii(rep_.Name, name) || !names_.insert(AsciiUpper(name)).second)
            Fail("duplicate name '" + name + "'");
    }

    // ---- value conversions ----

    const TValue& One(const std::vector<TValue>& v) const {
        if (v.size() != 1) Fail("expected one value");
        return v[0];
    }
    double Number(const TValue& v) const {
        if (v.Quoted) Fail("expected a number, not a text");
        if (!v.Number) Fail("'" + v.Text + "' is not a number");
        return *v.Number;
    }
    double Number(const std::vector<TValue>& v) const { return Number(One(v)); }
    // A whole number that an int holds.
    int Integer(const std::vector<TValue>& v) const {
        const double d = Number(v);
        if (d != std::trunc(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
            Fail("'" + One(v).Text + "' is not a whole number in range");
        return static_cast<int>(d);
    }
    bool Bool(const std::vector<TValue>& v) const {
        const TValue& one = One(v);
        if (!one.Quoted && SameTextAscii(one.Text, "True")) return true;
        if (!one.Quoted && SameTextAscii(one.Text, "False")) return false;
        Fail("expected True or False");
    }
    std::string Text(const std::vector<TValue>& v) const {
        const TValue& one = One(v);
        if (!one.Quoted) Fail("expected a text in double quotes");
        return one.Text;
    }
    std::string Ident(const std::vector<TValue>& v) const {
        const TValue& one = One(v);
        if (one.Quoted || one.Text.empty()) Fail("expected a name");
        return one.Text;
    }
    TColor Color(const std::vector<TValue>& v) const {
        TColor c;
        if (!ParseColor(One(v).Text, c)) Fail("'" + One(v).Text + "' is not a colour");
        return c;
    }
    template <typename E>
    E Enum(const std::string& text, TNames<E> names, const char* prefix) const {
        for (const auto& [name, value] : names)
            if (SameTextAscii(text, name) || SameTextAscii(text, std::string(prefix) + name)) return value;
        Fail("'" + text + "' is not a valid value");
    }
    template <typename E>
    E Enum(const std::vector<TValue>& v, TNames<E> names, const char* prefix) const {
        return Enum<E>(Ident(v), names, prefix);
    }

    TQRFont Font(const std::vector<TValue>& v, TColor color) const {
        if (v.size() < 2 || !v[0].Quoted) Fail("expected: \"family\", size[, styles]");
        TQRFont f;
        f.Name = v[0].Text;
        f.Size = Number(v[1]);
        f.Color = color;
        for (size_t i = 2; i < v.size(); ++i) {
            const std::string& s = v[i].Text;
            if (SameTextAscii(s, "Bold") || SameTextAscii(s, "fsBold")) f.Style.Bold = true;
            else if (SameTextAscii(s, "Italic") || SameTextAscii(s, "fsItalic")) f.Style.Italic = true;
            else if (SameTextAscii(s, "Underline") || SameTextAscii(s, "fsUnderline")) f.Style.Underline = true;
            else if (SameTextAscii(s, "StrikeOut") || SameTextAscii(s, "fsStrikeOut")) f.Style.StrikeOut = true;
            else Fail("'" + s + "' is not a font style");
        }
        return f;
    }

    TPenStyle PenStyle(const std::vector<TValue>& v) const {
        return Enum<TPenStyle>(v, {{"Solid", TPenStyle::psSolid}, {"Dash", TPenStyle::psDash},
                                   {"Dot", TPenStyle::psDot}, {"DashDot", TPenStyle::psDashDot},
                                   {"Clear", TPenStyle::psClear}}, "ps");
    }

    bool FrameProperty(TQRFrame& frame, const std::string& key, const std::vector<TValue>& v) const {
        if (key == "Frame") {
            frame.DrawTop = frame.DrawBottom = frame.DrawLeft = frame.DrawRight = false;
            for (const TValue& side : v) {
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
            frame.Width = Number(v);
        } else if (key == "FrameStyle") {
            frame.Style = PenStyle(v);
        } else {
            return false;
        }
        return true;
    }

    // ---- properties ----

    void Property(const std::string& key, const std::vector<TValue>& v) {
        bool known = false;
        switch (target_) {
            case Target::None: Fail("property before 'report' or 'band'");
            case Target::Report: known = ReportProperty(key, v); break;
            case Target::Band: known = BandProperty(key, v); break;
            case Target::Printable: known = PrintableProperty(key, v); break;
        }
        if (!known) Fail("unknown property '" + key + "'");
    }

    bool ReportProperty(const std::string& key, const std::vector<TValue>& v) {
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
        else if (key == "LeftMargin") page.LeftMargin = Number(v);
        else if (key == "RightMargin") page.RightMargin = Number(v);
        else if (key == "TopMargin") page.TopMargin = Number(v);
        else if (key == "BottomMargin") page.BottomMargin = Number(v);
        else if (key == "Font") rep_.Font = Font(v, rep_.Font.Color);
        else if (key == "PrintIfEmpty") rep_.PrintIfEmpty = Bool(v);
        else if (key == "FirstPageHeader") rep_.FirstPageHeader = Bool(v);
        else if (key == "LastPageFooter") rep_.LastPageFooter = Bool(v);
        else if (key == "ReportTitle") rep_.ReportTitle = Text(v);
        else if (key == "BeforePrint") rep_.BeforePrintName = Ident(v);
        else return false;
        return true;
    }

    bool BandProperty(const std::string& key, const std::vector<TValue>& v) {
        TQRBand& b = *band_;
        if (key == "Height") b.Height = Number(v);
        else if (key == "Enabled") b.Enabled = Bool(v);
        else if (key == "Color") b.Color = Color(v);
        else if (key == "ForceNewPage") b.ForceNewPage = Bool(v);
        else if (key == "BeforePrint") b.BeforePrintName = Ident(v);
        else if (key == "PrintIfEmpty") {
            auto* sub = dynamic_cast<TQRSubDetail*>(&b);
            if (!sub) Fail("PrintIfEmpty belongs to sub-detail bands");
            sub->PrintIfEmpty = Bool(v);
        } else return FrameProperty(b.Frame, key, v);
        return true;
    }

    bool PrintableProperty(const std::string& key, const std::vector<TValue>& v) {
        TQRPrintable& p = *printable_;
        if (key == "Bounds") {
            if (v.size() != 4) Fail("expected: left, top, width, height");
            p.SetBounds(Number(v[0]), Number(v[1]), Number(v[2]), Number(v[3]));
        } else if (key == "Left") p.Left = Number(v);
        else if (key == "Top") p.Top = Number(v);
        else if (key == "Width") p.Width = Number(v);
        else if (key == "Height") p.Height = Number(v);
        else if (key == "Enabled") p.Enabled = Bool(v);
        else if (key == "Visible") p.Visible = Bool(v);
        else if (key == "Tag") p.Tag = Integer(v);
        else if (key == "Color") p.Color = Color(v);
        else if (key == "Transparent") p.Transparent = Bool(v);
        else if (key == "AlignToBand") p.AlignToBand = Bool(v);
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

    bool LabelProperty(TQRCustomLabel& l, const std::string& key, const std::vector<TValue>& v) {
        if (key == "Font") l.Font() = Font(v, l.Font().Color);
        else if (key == "FontColor") l.Font().Color = Color(v);
        else if (key == "Alignment")
            l.Alignment = Enum<TAlignment>(v, {{"Left", TAlignment::taLeftJustify}, {"LeftJustify", TAlignment::taLeftJustify},
                                               {"Center", TAlignment::taCenter}, {"Right", TAlignment::taRightJustify},
                                               {"RightJustify", TAlignment::taRightJustify}}, "ta");
        else if (key == "AutoSize") l.AutoSize = Bool(v);
        else if (key == "AutoStretch") l.AutoStretch = Bool(v);
        else if (key == "WordWrap") l.WordWrap = Bool(v);
        else if (auto* label = dynamic_cast<TQRLabel*>(&l); label && key == "Caption") label->Caption = Text(v);
        else if (auto* db = dynamic_cast<TQRDBText*>(&l); db && key == "DataField") db->DataField = Text(v);
        else if (auto* memo = dynamic_cast<TQRMemo*>(&l); memo && key == "Line") memo->Lines.push_back(Text(v));
        else if (memo && key == "FullJustify") memo->FullJustify = Bool(v);
        else if (auto* sys = dynamic_cast<TQRSysData*>(&l); sys && key == "Data")
            sys->Data = Enum<TQRSysDataType>(
                v, {{"PageNumber", TQRSysDataType::qrsPageNumber}, {"Date", TQRSysDataType::qrsDate},
                    {"Time", TQRSysDataType::qrsTime}, {"DateTime", TQRSysDataType::qrsDateTime},
                    {"ReportTitle", TQRSysDataType::qrsReportTitle}, {"DetailNo", TQRSysDataType::qrsDetailNo},
                    {"DetailCount", TQRSysDataType::qrsDetailCount}}, "qrs");
        else if (sys && key == "Text") sys->Text = Text(v);
        else return false;
        return true;
    }

    bool ShapeProperty(TQRShape& s, const std::string& key, const std::vector<TValue>& v) {
        if (key == "Shape")
            s.Shape = Enum<TShapeType>(v, {{"Rectangle", TShapeType::qrsRectangle}, {"Circle", TShapeType::qrsCircle},
                                           {"HorLine", TShapeType::qrsHorLine}, {"VertLine", TShapeType::qrsVertLine},
                                           {"TopAndBottom", TShapeType::qrsTopAndBottom},
                                           {"RightAndLeft", TShapeType::qrsRightAndLeft}}, "qrs");
        else if (key == "PenColor") s.Pen.Color = Color(v);
        else if (key == "PenWidth") s.Pen.Width = Number(v);
        else if (key == "PenStyle") s.Pen.Style = PenStyle(v);
        else if (key == "BrushColor") s.Brush.Color = Color(v);
        else if (key == "BrushStyle")
            s.Brush.Style = Enum<TBrushStyle>(v, {{"Solid", TBrushStyle::bsSolid}, {"Clear", TBrushStyle::bsClear}}, "bs");
        else return false;
        return true;
    }

    bool ImageProperty(TQRImage& img, const std::string& key, const std::vector<TValue>& v) {
        if (key == "Picture") {
            const std::string file = Text(v);
            const QString path = QString::fromStdString(pictures_.empty() ? file : pictures_ + "/" + file);
            QImage picture;
            if (!picture.load(path)) Fail("cannot read picture '" + file + "'");
            img.Picture = picture;
        } else if (key == "Stretch") img.Stretch = Bool(v);
        else if (key == "Center") img.Center = Bool(v);
        else if (key == "AutoSize") img.AutoSize = Bool(v);
        else return false;
        return true;
    }

    enum class Target { None, Report, Band, Printable };

    TQuickRep& rep_;
    std::string source_, pictures_;
    int line_ = 0;
    Target target_ = Target::None;
    TQRBand* band_ = nullptr;
    TQRPrintable* printable_ = nullptr;
    std::unordered_set<std::string> names_;  // of the bands and printables, upper-cased
};

}  // namespace

TReportResource::TReportResource(std::string_view text, std::string sourceName, std::string pictureFolder)
    : source_(std::move(sourceName)), pictures_(std::move(pictureFolder)) {
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    statements_ = TParser(source_).Read(text);
}

TReportResource::~TReportResource() = default;

void TReportResource::LoadInto(TQuickRep& report) const { TReader(report, source_, pictures_).Apply(statements_); }

void LoadReportResourceText(TQuickRep& report, std::string_view text, const std::string& sourceName,
                            const std::string& pictureFolder) {
    TReportResource(text, sourceName, pictureFolder).LoadInto(report);
}

void LoadReportResource(TQuickRep& report, const std::string& fileName) {
    QFile file(QString::fromStdString(fileName));
    if (!file.open(QIODevice::ReadOnly)) throw EReportError("Cannot open report resource '" + fileName + "'");
    const QByteArray bytes = file.readAll();
    LoadReportResourceText(report, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), fileName,
                           QFileInfo(file).absolutePath().toStdString());
}

}  // namespace korva::report
