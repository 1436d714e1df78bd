// The class metadata of the platform's components: how a form resource makes each of them and
// which of their properties and events it sets by name. A property without a setter here is one
// the screens only read (the dump of a form shows it); a class without a creator is a base that
// no resource makes by itself.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QString>

#include "db/DataSet.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/DBComponents.h"
#include "ui/DBCtrlGrid.h"
#include "ui/DBCtrls.h"
#include "ui/DBEditors.h"
#include "ui/FormResource.h"
#include "ui/Forms.h"
#include "ui/Menus.h"
#include "ui/Pack.h"
#include "ui/Published.h"
#include "ui/WorkbookComponent.h"

namespace korva::ui {

using korva::TResourceValues;

// ---- codecs ------------------------------------------------------------------------------------

std::vector<std::string> TextsCodec::Parse(const TResourceValues& v) {
    // A lone quoted empty text is how a resource writes an empty list: `Items = ""` gives no
    // items, where the general path would give one item with no text. Two values, `"", ""`, do not
    // match the test and stay two empty texts.
    if (v.Count() == 1 && v[0].Quoted && v[0].Text.empty()) return {};
    return v.Texts();
}

std::string TextsCodec::Write(const std::vector<std::string>& texts) {
    // The separator goes in only once something has been written, so the list has no leading
    // comma: the texts A and B become `"A", "B"`. An empty list gives an empty string.
    std::string out;
    for (const std::string& t : texts) out += (out.empty() ? "" : ", ") + korva::QuoteResourceText(t);
    return out;
}

namespace {

// One row of the colour table, used in both directions: Parse looks up the name, Write looks up
// the value. The values keep red in the lowest byte, as clRed (0x0000FF) and clBlue (0xFF0000)
// show, so a web-style RGB number has to be turned round before it is added.
struct TNamedColor {
    const char* Name;
    TColor Color;
};
// The names a colour is written with; where two names share a value the first one is written.
constexpr TNamedColor kColors[] = {
    {"clBlack", TColor(0x000000)},   {"clMaroon", TColor(0x000080)}, {"clGreen", TColor(0x008000)},
    {"clOlive", TColor(0x008080)},   {"clNavy", TColor(0x800000)},   {"clPurple", TColor(0x800080)},
    {"clTeal", TColor(0x808000)},    {"clGray", TColor(0x808080)},   {"clSilver", TColor(0xC0C0C0)},
    {"clRed", TColor(0x0000FF)},     {"clLime", TColor(0x00FF00)},   {"clYellow", TColor(0x00FFFF)},
    {"clBlue", TColor(0xFF0000)},    {"clFuchsia", TColor(0xFF00FF)}, {"clAqua", TColor(0xFFFF00)},
    {"clWhite", TColor(0xFFFFFF)},   {"clBtnFace", clBtnFace},       {"clHighlight", clHighlight},
    {"clInfoBk", TColor(0xE1FFFF)},  {"clWindow", clWindow},         {"clMenu", clMenu},
};

}  // namespace

TColor ColorCodec::Parse(const TResourceValues& v) {
    // Names are tried before the numeric form, and the comparison is exact: `clred` matches no row
    // and, not being a number either, ends in the failure at the bottom.
    const std::string text = v.Name();
    for (const TNamedColor& c : kColors)
        if (text == c.Name) return c.Color;
    // The numeric form is a dollar sign and exactly eight hexadecimal digits, the form Write
    // produces. A shorter number such as `$FF` is refused instead of being padded. Eight digits of
    // four bits fill the 32-bit value exactly, so the shifts below cannot push a digit out.
    if (text.size() == 9 && text[0] == '$') {
        uint32_t value = 0;
        for (size_t i = 1; i < text.size(); ++i) {
            const char h = text[i];
            // Maps a digit of either case to 0..15 and anything else to -1, which is refused
            // before it can be shifted into the value.
            const int d = h >= '0' && h <= '9' ? h - '0' : h >= 'A' && h <= 'F' ? h - 'A' + 10 : h >= 'a' && h <= 'f' ? h - 'a' + 10 : -1;
            if (d < 0) v.Fail("'" + text + "' is not a colour");
            // Each digit moves the earlier ones up by four bits. For `$000000FF` the value stays 0
            // through six zeros, then becomes 0xF and 0xFF, which is the value of clRed.
            value = value << 4 | static_cast<uint32_t>(d);
        }
        return TColor(value);
    }
    // Reached by a text that is neither a known name nor nine characters starting with a dollar
    // sign. The function has no value to return here, so it depends on Fail leaving by an
    // exception.
    v.Fail("'" + text + "' is not a colour");
}

std::string ColorCodec::Write(TColor c) {
    // A colour with a name is written by that name, even if the resource gave it as a number:
    // `$000000FF` reads back as clRed. Adding a row above an existing one with the same value
    // therefore changes what is written for that colour.
    for (const TNamedColor& n : kColors)
        if (n.Color == c) return n.Name;
    // The text is a dollar sign, eight digits and the terminating zero, ten bytes in all, so it
    // fits the buffer. A colour of 0x123456 becomes `$00123456`, which Parse accepts again.
    char hex[16];
    std::snprintf(hex, sizeof hex, "$%08X", static_cast<unsigned>(c.Value()));
    return hex;
}

namespace {

// The tables from here on pair each enum value with its spelling in a resource, and a codec is
// built over each one for both directions. A value that is added to one of the enums needs a row
// here too before a resource can name it.
constexpr TEnumName<TAlign> kAligns[] = {{"alNone", TAlign::alNone},     {"alTop", TAlign::alTop},
                                         {"alBottom", TAlign::alBottom}, {"alLeft", TAlign::alLeft},
                                         {"alRight", TAlign::alRight},   {"alClient", TAlign::alClient}};
using AlignCodec = EnumCodec<TAlign, kAligns>;

constexpr TEnumName<TCursor> kCursors[] = {{"crDefault", crDefault},     {"crArrow", crArrow}, {"crIBeam", crIBeam},
                                           {"crHourGlass", crHourGlass}, {"crSQLWait", crSQLWait}, {"crNo", crNo}};
using CursorCodec = EnumCodec<TCursor, kCursors>;

constexpr TEnumName<TAlignment> kAlignments[] = {{"taLeftJustify", TAlignment::taLeftJustify},
                                                 {"taRightJustify", TAlignment::taRightJustify},
                                                 {"taCenter", TAlignment::taCenter}};
using AlignmentCodec = EnumCodec<TAlignment, kAlignments>;

// Positions a form resource can ask for. The table is the whole vocabulary of the `Position`
// statement, whatever else the enum may hold.
constexpr TEnumName<TPosition> kPositions[] = {{"poDefault", TPosition::poDefault},
                                               {"poScreenCenter", TPosition::poScreenCenter}};
using PositionCodec = EnumCodec<TPosition, kPositions>;

constexpr TEnumName<TFormBorderStyle> kBorders[] = {{"bsDialog", TFormBorderStyle::bsDialog},
                                                    {"bsSingle", TFormBorderStyle::bsSingle},
                                                    {"bsSizeable", TFormBorderStyle::bsSizeable},
                                                    {"bsNone", TFormBorderStyle::bsNone}};
using BorderCodec = EnumCodec<TFormBorderStyle, kBorders>;

// Kept apart from the form borders above although both spell `bsNone` and `bsSingle`: the names
// belong to two different enums, and each codec has to yield the type its setter takes.
constexpr TEnumName<TBorderStyle> kControlBorders[] = {{"bsNone", TBorderStyle::bsNone},
                                                       {"bsSingle", TBorderStyle::bsSingle}};
using ControlBorderCodec = EnumCodec<TBorderStyle, kControlBorders>;

constexpr TEnumName<TcxDataSortOrder> kSortOrders[] = {{"soNone", TcxDataSortOrder::soNone},
                                                       {"soAscending", TcxDataSortOrder::soAscending},
                                                       {"soDescending", TcxDataSortOrder::soDescending}};
using SortOrderCodec = EnumCodec<TcxDataSortOrder, kSortOrders>;

// Names of single navigator buttons. The `VisibleButtons` property below takes a list of them and
// runs this codec once for each entry.
constexpr TEnumName<TNavigateBtn> kNavigateButtons[] = {
    {"nbFirst", TNavigateBtn::nbFirst},   {"nbPrior", TNavigateBtn::nbPrior},   {"nbNext", TNavigateBtn::nbNext},
    {"nbLast", TNavigateBtn::nbLast},     {"nbInsert", TNavigateBtn::nbInsert}, {"nbDelete", TNavigateBtn::nbDelete},
    {"nbEdit", TNavigateBtn::nbEdit},     {"nbPost", TNavigateBtn::nbPost},     {"nbCancel", TNavigateBtn::nbCancel},
    {"nbRefresh", TNavigateBtn::nbRefresh}};
using NavigateButtonCodec = EnumCodec<TNavigateBtn, kNavigateButtons>;

// A statement with exactly `n` values.
void Expect(const TResourceValues& v, size_t n, const char* form) {
    // Guards the indexed reads that follow it: callers take v[0], v[1] and so on without looking
    // at the count again. Too many values fail just as too few do, and `form` is the shape shown
    // to whoever wrote the resource.
    if (v.Count() != n) v.Fail(std::string("expected: ") + form);
}

// ---- properties that name components -------------------------------------------------------------

template <class C, class T, auto Get, auto Set>
constexpr TPropertyInfo ReferenceProperty(std::string_view name) {
    // Builds a property whose value is the name of another component. The setter does not look the
    // name up; it hands the reader a callback that receives the component once the reader has it.
    // T's class name goes along as the kind of component expected.
    return {name,
            [](TComponent& self, const TResourceValues& v, TFormReader& r) {
                // The callback captures this pointer by value, so it keeps no reference to the
                // locals or parameters of the setter and does not depend on when the reader calls
                // it.
                C* c = &As<C>(self);
                r.Reference<T>(v, [c](T* t) { (c->*Set)(t); }, T::Class.ClassName());
            },
            [](const TComponent& self) {
                // The pointer is turned back into a name as seen from the root that `self` belongs
                // to. It is passed on even when it is null, so an unset reference is left to
                // ResourceComponentName.
                const T* t = (As<C>(self).*Get)();
                return ResourceComponentName(ResourceRoot(self), t);
            }};
}

// The data source and the field of a data-aware control.
template <class C>
constexpr TPropertyInfo DataSourceProperty() {
    // Works for any class that has DataSource() and SetDataSource(); the controls that use it need
    // no common data-aware base. The source is a component named in the resource, so it is
    // resolved through the reader like the other references.
    return {"DataSource",
            [](TComponent& self, const TResourceValues& v, TFormReader& r) {
                C* c = &As<C>(self);
                r.Reference<TDataSource>(v, [c](TDataSource* s) { c->SetDataSource(s); }, "TDataSource");
            },
            [](const TComponent& self) {
                return ResourceComponentName(ResourceRoot(self), As<C>(self).DataSource());
            }};
}
template <class C>
constexpr TPropertyInfo DataFieldProperty() {
    // The field is plain text and is not looked up here, so a resource can name it whether or not
    // the dataset is open. Writing goes through SetDataField while reading takes the public
    // member, so a change to one must keep the other in step.
    return {"DataField", [](TComponent& self, const TResourceValues& v, TFormReader&) { As<C>(self).SetDataField(v.Text()); },
            [](const TComponent& self) { return korva::QuoteResourceText(As<C>(self).DataField); }};
}

// ---- TControl ----------------------------------------------------------------------------------

std::string FontText(const std::optional<TFont>& f) {
    // A control with no font of its own gives an empty text, which differs from a font with
    // default settings. Otherwise the family and size come first and the styles follow in a fixed
    // order: Arial 10 in bold and underline gives `"Arial", 10, Bold, Underline`.
    if (!f) return {};
    std::string out = korva::QuoteResourceText(f->Name) + ", " + std::to_string(f->Size);
    if (f->Bold) out += ", Bold";
    if (f->Italic) out += ", Italic";
    if (f->Underline) out += ", Underline";
    return out;
}

void WriteFont(TComponent& self, const TResourceValues& v, TFormReader&) {
    // Family and size are both required; the styles are optional, so there is a lower limit on the
    // count but no upper one.
    if (v.Count() < 2) v.Fail("expected: \"family\", size[, Bold][, Italic][, Underline]");
    // Starts from a fresh font and not from the control's current one. A `Font` statement
    // therefore replaces everything: a style set by an earlier statement and not repeated here is
    // gone.
    TFont f;
    f.Name = v.Text(v[0]);
    f.Size = v.Integer(v[1]);
    // Styles start at the third value and may come in any order, and naming one twice changes
    // nothing. An unknown style fails before SetFont is reached, so the control keeps the font it
    // had.
    for (size_t i = 2; i < v.Count(); ++i) {
        const std::string s = v.Name(v[i]);
        if (s == "Bold") f.Bold = true;
        else if (s == "Italic") f.Italic = true;
        else if (s == "Underline") f.Underline = true;
        else v.Fail("'" + s + "' is not a font style");
    }
    As<TControl>(self).SetFont(f);
}

// The pop-up menu attached to a control's widget, and how ("PopupMenu1", "PopupMenu1,
// WhileFocused", "PopupMenu1, Window"): the menus of the control's form are looked through.
std::string ReadPopupMenu(const TComponent& self) {
    const auto& control = As<TControl>(self);
    const TComponent* owner = self.Owner();
    // Without an owner there are no menus to search, and without a widget nothing can be attached;
    // both count as having no menu.
    if (!owner || !control.Widget()) return {};
    // The link is kept by the menu and not by the control, so it is found by asking each menu of
    // the owner. The first one attached to this widget is reported, in component order.
    for (int i = 0; i < owner->ComponentCount(); ++i) {
        auto* menu = dynamic_cast<TPopupMenu*>(owner->Components(i));
        if (!menu) continue;
        if (const auto mode = menu->AttachedTo(control.Widget())) {
            std::string out = menu->Name();
            // The mode is added only when it is not the plain one, matching WritePopupMenu, where
            // a menu name alone means pmControl. What is read here can be written back as it
            // stands.
            if (*mode == TPopupMode::pmWhileFocused) out += ", WhileFocused";
            if (*mode == TPopupMode::pmWindow) out += ", Window";
            return out;
        }
    }
    return {};
}

void WritePopupMenu(TComponent& self, const TResourceValues& v, TFormReader& r) {
    // The mode for a statement with the menu's name alone. With a second value the mode must be
    // one of the two names below; a count of zero or of three or more is refused.
    TPopupMode mode = TPopupMode::pmControl;
    if (v.Count() == 2) {
        const std::string m = v.Name(v[1]);
        if (m == "WhileFocused") mode = TPopupMode::pmWhileFocused;
        else if (m == "Window") mode = TPopupMode::pmWindow;
        else v.Fail("'" + m + "' is not a way to attach a menu (WhileFocused or Window)");
    } else if (v.Count() != 1) {
        v.Fail("expected: <menu>[, WhileFocused | Window]");
    }
    TControl* control = &As<TControl>(self);
    // The reader resolves a statement that holds one name, and this one may hold a mode too, so
    // the menu's name is put into a statement of its own. Source and line are carried over so that
    // a message about the name still points to the original place.
    const std::vector<korva::TResourceValue> menuName{v[0]};
    const TResourceValues first(r.Source(), r.Line(), menuName);
    // Both the control and the mode are captured by value. The widget is asked for inside the
    // callback, so the menu is attached to the widget the control has at that moment and not to
    // one remembered from earlier.
    r.Reference<TPopupMenu>(first, [control, mode](TPopupMenu* menu) {
        switch (mode) {
            case TPopupMode::pmControl: menu->AttachToControl(control->Widget()); break;
            case TPopupMode::pmWhileFocused: menu->AttachWhileFocused(control->Widget()); break;
            case TPopupMode::pmWindow: menu->AttachTo(control->Widget()); break;
        }
    }, "TPopupMenu");
}

// Attached to TControl::Class, the ancestor of the control classes defined at the end, so the
// tables of those classes list just what each one adds. A property that belongs to one kind of
// control should go in that class's table and not here.
constexpr TPropertyInfo kControlProperties[] = {
    {"Bounds",
     [](TComponent& self, const TResourceValues& v, TFormReader&) {
         // The four numbers are checked as a group and handed over in one call, so the control
         // never takes a new position with its old size. `Bounds = 8, 16, 120, 24` puts it at left
         // 8, top 16, with width 120 and height 24.
         Expect(v, 4, "left, top, width, height");
         As<TControl>(self).SetBounds(v.Integer(v[0]), v.Integer(v[1]), v.Integer(v[2]), v.Integer(v[3]));
     },
     [](const TComponent& self) {
         // Gives the numbers in the order the setter takes them; changing one side alone would
         // swap coordinates when a dump is used as a resource.
         const auto& c = As<TControl>(self);
         return std::to_string(c.Left()) + ", " + std::to_string(c.Top()) + ", " + std::to_string(c.Width()) + ", " +
                std::to_string(c.Height());
     }},
    Property<TControl, &TControl::Align, &TControl::SetAlign, AlignCodec>("Align"),
    {"Caption", [](TComponent& self, const TResourceValues& v, TFormReader&) { As<TControl>(self).SetCaption(v.Text()); },
     [](const TComponent& self) { return korva::QuoteResourceText(As<TControl>(self).Caption()); }},
    {"Hint", [](TComponent& self, const TResourceValues& v, TFormReader&) { As<TControl>(self).SetHint(v.Text()); },
     [](const TComponent& self) { return korva::QuoteResourceText(As<TControl>(self).Hint()); }},
    Property<TControl, &TControl::Visible, &TControl::SetVisible, BoolCodec>("Visible"),
    Property<TControl, &TControl::Enabled, &TControl::SetEnabled, BoolCodec>("Enabled"),
    Property<TControl, &TControl::TabStop, &TControl::SetTabStop, BoolCodec>("TabStop"),
    Property<TControl, &TControl::TabOrder, &TControl::SetTabOrder, IntCodec>("TabOrder"),
    Property<TControl, &TControl::Color, &TControl::SetColor, ColorCodec>("Color"),
    Member<TControl, &TControl::Tag, IntCodec>("Tag"),
    Property<TControl, &TControl::Cursor, &TControl::SetCursor, CursorCodec>("Cursor"),
    {"Font", &WriteFont, [](const TComponent& self) { return FontText(As<TControl>(self).Font()); }},
    {"FontColor", [](TComponent& self, const TResourceValues& v, TFormReader&) { As<TControl>(self).SetFontColor(ColorCodec::Parse(v)); },
     [](const TComponent& self) {
         // The colour is optional: an empty text means the control has none of its own, while a
         // colour that was set is written even when it is black.
         const auto& c = As<TControl>(self).FontColor();
         return c ? ColorCodec::Write(*c) : std::string();
     }},
    {"PopupMenu", &WritePopupMenu, &ReadPopupMenu},
    Event<TControl, &TControl::OnClick>("OnClick"),
    Event<TControl, &TControl::OnDblClick>("OnDblClick"),
    Event<TControl, &TControl::OnEnter>("OnEnter"),
    Event<TControl, &TControl::OnExit>("OnExit"),
    Event<TControl, &TControl::OnKeyPress>("OnKeyPress"),
    Event<TControl, &TControl::OnKeyDown>("OnKeyDown"),
};

// ---- creators ----------------------------------------------------------------------------------

TComponent* CreateTabSheet(TComponent* owner, const std::string& name, TComponent* parent) {
    // A page exists only inside a page control, since its constructor takes one. Under another
    // parent, or with none, the result is null and nothing has been created.
    auto* pages = dynamic_cast<TPageControl*>(parent);
    if (!pages) return nullptr;
    return new TTabSheet(owner, name, pages);
}

TComponent* CreateMenuItem(TComponent* owner, const std::string& name, TComponent* parent) {
    // An item can come about in two ways. With no parent it is created on its own with an empty
    // caption; under a pop-up menu the menu makes it. A parent of another kind gives null, because
    // an item has no place in it.
    auto* menu = dynamic_cast<TPopupMenu*>(parent);
    if (!menu) {
        if (parent) return nullptr;
        return new TMenuItem(owner, name, "");
    }
    // Add takes no owner, so an item made by the menu cannot be given a different one. The owners
    // are compared first, and a menu belonging to someone else is refused instead of leaving the
    // new item with an unexpected owner.
    if (menu->Owner() != owner) return nullptr;
    return menu->Add(name, "");
}

// ---- the properties of each class ----------------------------------------------------------------

constexpr TPropertyInfo kPanelProperties[] = {Member<TPanel, &TPanel::BevelOuter, BoolCodec>("BevelOuter")};

// The heading is a reference to a TControl, so a label, a check box or another control can serve,
// and it is named in the resource like other components.
constexpr TPropertyInfo kGroupBoxProperties[] = {
    ReferenceProperty<TGroupBox, TControl, &TGroupBox::Heading, &TGroupBox::SetHeading>("Heading")};

// The alignment of a label's or an edit's text in its box (vertically centred).
template <class W>
TAlignment WidgetAlignment(const TComponent& self) {
    // The cast is unchecked, so W has to be the real widget type of the class whose table uses it:
    // QLabel for labels, QLineEdit for edits. The mask drops the vertical part of Qt's flags
    // before the horizontal one is tested.
    const Qt::Alignment a = static_cast<const W*>(As<TControl>(self).Widget())->alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignRight) return TAlignment::taRightJustify;
    if (a & Qt::AlignHCenter) return TAlignment::taCenter;
    // Whatever is neither right nor centred counts as left, so Qt's justified or absent horizontal
    // flags also read back as taLeftJustify.
    return TAlignment::taLeftJustify;
}
template <class W>
void SetWidgetAlignment(TComponent& self, TAlignment alignment) {
    // Qt takes both directions in one value, and setting it replaces the old one entirely. The
    // vertical centring has to be added each time, or changing the horizontal side would drop it.
    const Qt::Alignment h = alignment == TAlignment::taRightJustify ? Qt::AlignRight
                            : alignment == TAlignment::taCenter     ? Qt::AlignHCenter
                                                                    : Qt::AlignLeft;
    static_cast<W*>(As<TControl>(self).Widget())->setAlignment(h | Qt::AlignVCenter);
}
template <class W>
constexpr TPropertyInfo AlignmentProperty() {
    // No copy of the alignment is kept in the component: both directions go straight to the
    // widget, so the value read is the one in effect, including changes made from code.
    return {"Alignment",
            [](TComponent& self, const TResourceValues& v, TFormReader&) { SetWidgetAlignment<W>(self, AlignmentCodec::Parse(v)); },
            [](const TComponent& self) { return AlignmentCodec::Write(WidgetAlignment<W>(self)); }};
}

constexpr TPropertyInfo kLabelProperties[] = {AlignmentProperty<QLabel>()};

constexpr TPropertyInfo kCustomEditProperties[] = {
    Property<TCustomEdit, &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly, BoolCodec>("ReadOnly"),
    Event<TCustomEdit, &TCustomEdit::OnChange>("OnChange"),
};

constexpr TPropertyInfo kEditProperties[] = {
    Member<TEdit, &TEdit::MaxLength, IntCodec>("MaxLength"),
    {"CharCase", [](TComponent& self, const TResourceValues& v, TFormReader&) {
         // The edit keeps a single flag, so the property has just two states: ecUpperCase sets it
         // and ecNormal clears it.
         As<TEdit>(self).CharCaseUpper = v.Choice<bool>({{"ecNormal", false}, {"ecUpperCase", true}}, "");
     },
     [](const TComponent& self) { return std::string(As<TEdit>(self).CharCaseUpper ? "ecUpperCase" : "ecNormal"); }},
    AlignmentProperty<QLineEdit>(),
    // A secret typed in the edit: a character masks what is typed (drawn as the style masks it),
    // "" shows the text; read back as "*" or "".
    {"PasswordChar",
     [](TComponent& self, const TResourceValues& v, TFormReader&) {
         // Only whether the text is empty matters; the character itself is not kept. The size is
         // counted in bytes, so a character that takes two bytes in UTF-8, such as an accented
         // letter, is refused like a text of two letters.
         const std::string c = TextCodec::Parse(v);
         if (c.size() > 1) v.Fail("expected one character");
         MascaraTexto(As<TEdit>(self), !c.empty());
     },
     [](const TComponent& self) {
         // Read from the line edit's echo mode and not from a stored character. A resource that
         // gave `"#"` therefore reads back as `"*"`, and masking switched on from code shows up as
         // well.
         const bool mascarado =
             static_cast<const QLineEdit*>(As<TEdit>(self).Widget())->echoMode() == QLineEdit::Password;
         return TextCodec::Write(mascarado ? "*" : "");
     }},
};

constexpr TPropertyInfo kButtonProperties[] = {Member<TButton, &TButton::ModalResult, IntCodec>("ModalResult")};

// A picture of the form resources (`Glyph = "sair.png"`, beside the resource texts), through the
// component's setter of the picture and its name, read back as that name.
template <class C, auto Get, auto Set>
constexpr TPropertyInfo PictureProperty(std::string_view name) {
    return {name,
            [](TComponent& self, const TResourceValues& v, TFormReader&) {
                // The file name is joined to the resource folder, and an image that is missing or
                // cannot be decoded gives a null pixmap. That is refused before the setter runs,
                // so the component never holds a name without its picture.
                const std::string file = v.Text();
                const QPixmap picture(QString::fromUtf8(kFormResourceFolder) + "/" + QString::fromStdString(file));
                if (picture.isNull()) v.Fail("unknown picture '" + file + "'");
                (As<C>(self).*Set)(file, picture);
            },
            [](const TComponent& self) {
                // A pixmap does not know which file it came from, which is why the setter receives
                // the name beside it. With no name there is nothing to write, and the property
                // gives an empty text.
                const std::string& file = (As<C>(self).*Get)();
                return file.empty() ? std::string() : korva::QuoteResourceText(file);
            }};
}

constexpr TPropertyInfo kSpeedButtonProperties[] = {
    Property<TSpeedButton, &TSpeedButton::Flat, &TSpeedButton::SetFlat, BoolCodec>("Flat"),
    Member<TSpeedButton, &TSpeedButton::KeepWidth, BoolCodec>("KeepWidth"),
    PictureProperty<TSpeedButton, &TSpeedButton::Glyph, &TSpeedButton::SetGlyph>("Glyph"),
};

constexpr TPropertyInfo kImageProperties[] = {PictureProperty<TImage, &TImage::Picture, &TImage::SetPicture>("Picture")};

constexpr TPropertyInfo kMemoProperties[] = {
    Property<TMemo, &TMemo::BorderStyle, &TMemo::SetBorderStyle, ControlBorderCodec>("BorderStyle")};

constexpr TPropertyInfo kCheckBoxProperties[] = {
    Property<TCheckBox, &TCheckBox::Checked, &TCheckBox::SetChecked, BoolCodec>("Checked")};
constexpr TPropertyInfo kRadioButtonProperties[] = {
    Property<TRadioButton, &TRadioButton::Checked, &TRadioButton::SetChecked, BoolCodec>("Checked")};

constexpr TPropertyInfo kRadioGroupProperties[] = {
    Property<TRadioGroup, &TRadioGroup::Items, &TRadioGroup::SetItems, TextsCodec>("Items"),
    Property<TRadioGroup, &TRadioGroup::ItemIndex, &TRadioGroup::SetItemIndex, IntCodec>("ItemIndex"),
    Property<TRadioGroup, &TRadioGroup::Columns, &TRadioGroup::SetColumns, IntCodec>("Columns"),
};

constexpr TPropertyInfo kComboBoxProperties[] = {
    Property<TComboBox, &TComboBox::Items, &TComboBox::SetItems, TextsCodec>("Items"),
    Property<TComboBox, &TComboBox::ItemIndex, &TComboBox::SetItemIndex, IntCodec>("ItemIndex"),
    Event<TComboBox, &TComboBox::OnChange>("OnChange"),
};

constexpr TPropertyInfo kListBoxProperties[] = {
    Member<TListBox, &TListBox::Sorted, BoolCodec>("Sorted"),
    {"Items",
     [](TComponent& self, const TResourceValues& v, TFormReader&) {
         auto& l = As<TListBox>(self);
         // The statement replaces the list: without this a second `Items` would be added to the
         // first. As the codec turns a lone `""` into no items, `Items = ""` leaves the box empty.
         l.Clear();
         for (const std::string& item : TextsCodec::Parse(v)) l.Add(item);
     },
     [](const TComponent& self) { return TextsCodec::Write(As<TListBox>(self).Items()); }},
    Property<TListBox, &TListBox::ItemIndex, &TListBox::SetItemIndex, IntCodec>("ItemIndex"),
};

// The active page is named on the page control, yet a page can be made only once its page control
// exists, so the name refers to a component still to come. That is why it is a reference handled
// by the reader and not a lookup on the spot.
constexpr TPropertyInfo kPageControlProperties[] = {
    ReferenceProperty<TPageControl, TTabSheet, &TPageControl::ActivePage, &TPageControl::SetActivePage>("ActivePage"),
    Event<TPageControl, &TPageControl::OnChange>("OnChange"),
};

constexpr TPropertyInfo kTabSheetProperties[] = {
    Property<TTabSheet, &TTabSheet::TabVisible, &TTabSheet::SetTabVisible, BoolCodec>("TabVisible")};

constexpr TPropertyInfo kToolBarProperties[] = {
    Member<TToolBar, &TToolBar::ButtonWidth, IntCodec>("ButtonWidth"),
    Member<TToolBar, &TToolBar::ButtonHeight, IntCodec>("ButtonHeight"),
};

// ---- data sources and data-aware controls ----------------------------------------------------

constexpr TPropertyInfo kDataSourceProperties[] = {
    {"DataSet",
     [](TComponent& self, const TResourceValues& v, TFormReader& r) {
         // A dataset is not a component by its own type, so there is no class object to take the
         // expected name from as ReferenceProperty does; the word used in messages is given
         // directly.
         TDataSource* s = &As<TDataSource>(self);
         r.Reference<db::TDataSet>(v, [s](db::TDataSet* d) { s->SetDataSet(d); }, "dataset");
     },
     [](const TComponent& self) -> std::string {
         // A source with no dataset gives an empty text. Otherwise the cast below asks whether the
         // object behind the dataset pointer is a component as well, as TQueryComponent is; this
         // works across the two bases because it is checked at run time.
         db::TDataSet* d = As<TDataSource>(self).DataSet();
         if (!d) return {};
         // A dataset of the form's (a component) by its name as a resource gives it; one the code
         // holds by its own name.
         if (auto* c = dynamic_cast<const TComponent*>(d)) return ResourceComponentName(ResourceRoot(self), c);
         return d->Name;
     }},
    Member<TDataSource, &TDataSource::AutoEdit, BoolCodec>("AutoEdit"),
    Event<TDataSource, &TDataSource::OnDataChange>("OnDataChange"),
    Event<TDataSource, &TDataSource::OnStateChange>("OnStateChange"),
};

// The tables for data-aware controls add the link to the data and little else. Text length,
// alignment, read-only and the rest come from the plain control each class descends from, as the
// parents named at the end of the code show.
constexpr TPropertyInfo kDBEditProperties[] = {DataSourceProperty<TDBEdit>(), DataFieldProperty<TDBEdit>()};
constexpr TPropertyInfo kDBMemoProperties[] = {DataSourceProperty<TDBMemo>(), DataFieldProperty<TDBMemo>()};
constexpr TPropertyInfo kDBTextProperties[] = {DataSourceProperty<TDBText>(), DataFieldProperty<TDBText>()};
// The two texts are the field values that stand for a ticked and an unticked box, so they must
// match what the field holds. They are plain members: setting them runs no code in the control.
constexpr TPropertyInfo kDBCheckBoxProperties[] = {
    DataSourceProperty<TDBCheckBox>(), DataFieldProperty<TDBCheckBox>(),
    Member<TDBCheckBox, &TDBCheckBox::ValueChecked, TextCodec>("ValueChecked"),
    Member<TDBCheckBox, &TDBCheckBox::ValueUnchecked, TextCodec>("ValueUnchecked"),
};
constexpr TPropertyInfo kDBComboBoxProperties[] = {
    DataSourceProperty<TDBComboBox>(), DataFieldProperty<TDBComboBox>(),
    Property<TDBComboBox, &TDBComboBox::ReadOnly, &TDBComboBox::SetReadOnly, BoolCodec>("ReadOnly"),
};
// Two separate references to data sources: the usual pair of source and field, and ListSource with
// its key and list fields. Each is resolved by itself, so a resource can name them in either
// order.
constexpr TPropertyInfo kDBLookupComboBoxProperties[] = {
    DataSourceProperty<TDBLookupComboBox>(),
    DataFieldProperty<TDBLookupComboBox>(),
    {"ListSource",
     [](TComponent& self, const TResourceValues& v, TFormReader& r) {
         // ListSource is a public member with no setter, so the callback assigns it directly.
         auto* c = &As<TDBLookupComboBox>(self);
         r.Reference<TDataSource>(v, [c](TDataSource* s) { c->ListSource = s; }, "TDataSource");
     },
     [](const TComponent& self) {
         return ResourceComponentName(ResourceRoot(self), As<TDBLookupComboBox>(self).ListSource);
     }},
    Member<TDBLookupComboBox, &TDBLookupComboBox::KeyField, TextCodec>("KeyField"),
    Member<TDBLookupComboBox, &TDBLookupComboBox::ListField, TextCodec>("ListField"),
    Property<TDBLookupComboBox, &TDBLookupComboBox::ReadOnly, &TDBLookupComboBox::SetReadOnly, BoolCodec>("ReadOnly"),
};
// The values are read with the same codec as the captions in `Items`, so `Values = ""` means no
// values and not one empty value.
constexpr TPropertyInfo kDBRadioGroupProperties[] = {
    DataSourceProperty<TDBRadioGroup>(), DataFieldProperty<TDBRadioGroup>(),
    Member<TDBRadioGroup, &TDBRadioGroup::Values, TextsCodec>("Values"),
    Property<TDBRadioGroup, &TDBRadioGroup::ReadOnly, &TDBRadioGroup::SetReadOnly, BoolCodec>("ReadOnly"),
};
constexpr TPropertyInfo kDBSpinEditProperties[] = {
    Member<TDBSpinEdit, &TDBSpinEdit::MinValue, IntCodec>("MinValue"),
    Member<TDBSpinEdit, &TDBSpinEdit::MaxValue, IntCodec>("MaxValue"),
};

// The pack's editors: read-only through their properties, colour through their style.
template <class C>
constexpr TPropertyInfo CxReadOnlyProperty() {
    // The flag is stored in the editor's settings first, and ApplyProperties then passes the
    // settings on to the editor; a change here that leaves out the second step would alter the
    // stored value alone. Reading casts away const because Properties() is not a const method, but
    // it changes nothing.
    return {"Properties.ReadOnly",
            [](TComponent& self, const TResourceValues& v, TFormReader&) {
                As<C>(self).Properties().ReadOnly = v.Bool();
                As<C>(self).ApplyProperties();
            },
            [](const TComponent& self) { return BoolCodec::Write(const_cast<C&>(As<C>(self)).Properties().ReadOnly); }};
}
template <class C>
constexpr TPropertyInfo CxColorProperty() {
    // Follows the same two steps as the read-only flag: store the colour in the style, then apply.
    // Both properties can be set one after the other, since each changes its own setting and
    // applies again.
    return {"Style.Color",
            [](TComponent& self, const TResourceValues& v, TFormReader&) {
                As<C>(self).Style().Color = ColorCodec::Parse(v);
                As<C>(self).ApplyProperties();
            },
            [](const TComponent& self) { return ColorCodec::Write(const_cast<C&>(As<C>(self)).Style().Color); }};
}
// The date, calculator and memo editors list no data source or field because they descend from
// data-aware classes that already have them in their tables.
constexpr TPropertyInfo kCxDBDateEditProperties[] = {CxReadOnlyProperty<TcxDBDateEdit>(), CxColorProperty<TcxDBDateEdit>()};
constexpr TPropertyInfo kCxDBCalcEditProperties[] = {CxReadOnlyProperty<TcxDBCalcEdit>(), CxColorProperty<TcxDBCalcEdit>()};
constexpr TPropertyInfo kCxDBMemoProperties[] = {CxReadOnlyProperty<TcxDBMemo>(), CxColorProperty<TcxDBMemo>()};
// The editor without a data link descends from the plain TEdit, so it has these two properties and
// no `DataSource` or `DataField`.
constexpr TPropertyInfo kCxDateEditProperties[] = {CxReadOnlyProperty<TcxDateEdit>(), CxColorProperty<TcxDateEdit>()};
// Unlike the editors above, this one descends from the plain TCheckBox and not from TDBCheckBox,
// so the data source and the field have to be listed here or the resource could not set them.
constexpr TPropertyInfo kCxDBCheckBoxProperties[] = {DataSourceProperty<TcxDBCheckBox>(), DataFieldProperty<TcxDBCheckBox>(),
                                                     CxReadOnlyProperty<TcxDBCheckBox>(), CxColorProperty<TcxDBCheckBox>()};

// ---- grids -------------------------------------------------------------------------------------

std::string CheckBoxText(const TCheckBoxColumn& c) {
    // A column without an active check box adds nothing to its description, even when its values
    // have been set. An active one gives a piece that starts with a space, ready to be appended: `
    // CheckBox("S", "N", Editable)`.
    if (!c.Active) return {};
    return " CheckBox(" + korva::QuoteResourceText(c.ValueChecked) + ", " + korva::QuoteResourceText(c.ValueUnchecked) +
           (c.Editable ? ", Editable" : "") + ")";
}

std::string ColumnText(const TColumn& c) {
    // Describes one column for the dump, writing just what differs from a plain column. A field
    // NOME with title Nome, width 120 and nothing else set gives `{"NOME" Title "Nome" Width
    // 120}`. A width of 0 means none was given and is left out.
    std::string out = "{" + korva::QuoteResourceText(c.FieldName);
    if (!c.Title.empty()) out += " Title " + korva::QuoteResourceText(c.Title);
    if (c.Width) out += " Width " + std::to_string(c.Width);
    if (!c.Visible) out += " Hidden";
    // The alignment is optional and is written whenever it was set, even to the left. The title's
    // alignment has no unset state, so left is its default and is not written; a centred title
    // appears as ` TitletaCenter`, the prefix keeping the two apart.
    if (c.Alignment) out += " " + AlignmentCodec::Write(*c.Alignment);
    if (c.TitleAlignment != TAlignment::taLeftJustify) out += " Title" + AlignmentCodec::Write(c.TitleAlignment);
    return out + CheckBoxText(c.CheckBox) + "}";
}

template <class Grid, class Column>
Column& LastColumn(Grid& grid, const TResourceValues& v) {
    // A `Column.` statement names no column: it applies to the one added last, so the order of
    // statements in the resource matters. With no column yet it must stop here, as back() on an
    // empty vector is undefined. The reference returned is good only until another column is
    // added.
    if (grid.Columns.empty()) v.Fail("no column yet: 'Column = ...' first");
    return grid.Columns.back();
}

// The check-box settings of a column: `Column.CheckBox = True`, `Column.ValueChecked = "S"`, ...
bool CheckBoxProperty(TCheckBoxColumn& c, std::string_view key, const TResourceValues& v) {
    // Each key changes one setting. Giving the values does not turn the check box on:
    // `Column.CheckBox = True` is needed as well, in any order. An unknown key changes nothing and
    // returns false; the tables below pass the four keys handled here.
    if (key == "CheckBox") c.Active = v.Bool();
    else if (key == "ValueChecked") c.ValueChecked = v.Text();
    else if (key == "ValueUnchecked") c.ValueUnchecked = v.Text();
    else if (key == "Editable") c.Editable = v.Bool();
    else return false;
    return true;
}

// Builds the setter of a `Column.` property for either kind of grid. Set is a template argument,
// so the lambdas given for it cannot capture anything. There is no getter because the `Column`
// property already writes the whole column, and each setting would otherwise appear twice.
template <class Grid, class Column, void (*Set)(Column&, const TResourceValues&)>
constexpr TPropertyInfo ColumnProperty(std::string_view name) {
    return {name, [](TComponent& self, const TResourceValues& v, TFormReader&) { Set(LastColumn<Grid, Column>(As<Grid>(self), v), v); },
            nullptr};
}

constexpr TPropertyInfo kDBGridProperties[] = {
    {"DataSource",
     [](TComponent& self, const TResourceValues& v, TFormReader& r) {
         auto* g = &As<TDBGrid>(self);
         r.Reference<TDataSource>(v, [g](TDataSource* s) { g->SetDataSource(s); }, "TDataSource");
     },
     [](const TComponent& self) { return ResourceComponentName(ResourceRoot(self), As<TDBGrid>(self).DataSource()); }},
    Member<TDBGrid, &TDBGrid::ReadOnly, BoolCodec>("ReadOnly"),
    Member<TDBGrid, &TDBGrid::Editing, BoolCodec>("Editing"),
    Property<TDBGrid, &TDBGrid::TitleBold, &TDBGrid::SetTitleBold, BoolCodec>("TitleBold"),
    {"Column",
     [](TComponent& self, const TResourceValues& v, TFormReader&) {
         // Each statement appends a column that holds just its field; the other settings keep
         // their defaults until the `Column.` statements that follow change them. Columns appear
         // in the order in which they are written.
         TColumn c;
         c.FieldName = v.Text();
         As<TDBGrid>(self).Columns.push_back(c);
     },
     [](const TComponent& self) {
         // Gives all the columns at once, separated by commas. This is a description to read, with
         // words such as Width and Hidden, and not the form that the setter takes.
         std::string out;
         for (const TColumn& c : As<TDBGrid>(self).Columns) out += (out.empty() ? "" : ", ") + ColumnText(c);
         return out;
     }},
    ColumnProperty<TDBGrid, TColumn, [](TColumn& c, const TResourceValues& v) { c.Title = v.Text(); }>("Column.Title"),
    ColumnProperty<TDBGrid, TColumn, [](TColumn& c, const TResourceValues& v) { c.Width = v.Integer(); }>("Column.Width"),
    ColumnProperty<TDBGrid, TColumn, [](TColumn& c, const TResourceValues& v) { c.Visible = v.Bool(); }>("Column.Visible"),
    ColumnProperty<TDBGrid, TColumn, [](TColumn& c, const TResourceValues& v) { c.Alignment = AlignmentCodec::Parse(v); }>(
        "Column.Alignment"),
    ColumnProperty<TDBGrid, TColumn, [](TColumn& c, const TResourceValues& v) { c.TitleAlignment = AlignmentCodec::Parse(v); }>(
        "Column.TitleAlignment"),
    ColumnProperty<TDBGrid, TColumn, [](TColumn& c, const TResourceValues& v) { CheckBoxProperty(c.CheckBox, "CheckBox", v); }>(
        "Column.CheckBox"),
    ColumnProperty<TDBGrid, TColumn, [](TColumn& c, const TResourceValues& v) { CheckBoxProperty(c.CheckBox, "ValueChecked", v); }>(
        "Column.ValueChecked"),
    ColumnProperty<TDBGrid, TColumn, [](TColumn& c, const TResourceValues& v) { CheckBoxProperty(c.CheckBox, "ValueUnchecked", v); }>(
        "Column.ValueUnchecked"),
    ColumnProperty<TDBGrid, TColumn, [](TColumn& c, const TResourceValues& v) { CheckBoxProperty(c.CheckBox, "Editable", v); }>(
        "Column.Editable"),
    Event<TDBGrid, &TDBGrid::OnTitleClick>("OnTitleClick"),
    Event<TDBGrid, &TDBGrid::OnDrawColumnCell>("OnDrawColumnCell"),
};

// The counterpart of ColumnText for the view's columns. The caption comes first and is always
// written, then the field, then what differs from the defaults: `{"Nome", "NOME" Width 80 Band 1
// soAscending}` is a sorted column in band 1.
std::string ViewColumnText(const TcxGridDBColumn& c) {
    std::string out = "{" + korva::QuoteResourceText(c.Caption) + ", " + korva::QuoteResourceText(c.FieldName);
    if (c.Width) out += " Width " + std::to_string(c.Width);
    if (!c.Visible) out += " Hidden";
    // Band 0 is the default and is left out, so a column with no band in its text belongs to index
    // 0.
    if (c.BandIndex) out += " Band " + std::to_string(c.BandIndex);
    // The prefix tells the header's alignment from that of the cells on the next line, which is
    // written with the bare name.
    if (c.HeaderAlignment != TAlignment::taLeftJustify) out += " Header" + AlignmentCodec::Write(c.HeaderAlignment);
    if (c.Alignment) out += " " + AlignmentCodec::Write(*c.Alignment);
    if (c.SortOrder != TcxDataSortOrder::soNone) out += " " + SortOrderCodec::Write(c.SortOrder);
    return out + CheckBoxText(c.CheckBox) + "}";
}

using TView = TcxGridDBTableView;
using TViewColumn = TcxGridDBColumn;

// A view is not a control: its class descends from TComponent, so none of the common control
// properties apply and it has no bounds or caption. What it shares with controls in name, such as
// OnDblClick, is an event of its own and has to be listed here.
constexpr TPropertyInfo kTableViewProperties[] = {
    {"DataSource",
     [](TComponent& self, const TResourceValues& v, TFormReader& r) {
         auto* g = &As<TView>(self);
         r.Reference<TDataSource>(v, [g](TDataSource* s) { g->SetDataSource(s); }, "TDataSource");
     },
     [](const TComponent& self) { return ResourceComponentName(ResourceRoot(self), As<TView>(self).DataSource()); }},
    {"Column",
     [](TComponent& self, const TResourceValues& v, TFormReader&) {
         // Caption and field are both required here, caption first, unlike the other grid, where
         // the statement gives the field alone and the title follows separately.
         Expect(v, 2, "\"caption\", \"field\"");
         TViewColumn c;
         c.Caption = v.Text(v[0]);
         c.FieldName = v.Text(v[1]);
         // The column is added only after both values have been read, so a statement that fails
         // leaves no half-filled column for later `Column.` statements to change.
         As<TView>(self).Columns.push_back(c);
     },
     [](const TComponent& self) {
         std::string out;
         for (const TViewColumn& c : As<TView>(self).Columns) out += (out.empty() ? "" : ", ") + ViewColumnText(c);
         return out;
     }},
    ColumnProperty<TView, TViewColumn, [](TViewColumn& c, const TResourceValues& v) { c.Width = v.Integer(); }>("Column.Width"),
    ColumnProperty<TView, TViewColumn, [](TViewColumn& c, const TResourceValues& v) { c.Visible = v.Bool(); }>("Column.Visible"),
    ColumnProperty<TView, TViewColumn, [](TViewColumn& c, const TResourceValues& v) { c.BandIndex = v.Integer(); }>(
        "Column.BandIndex"),
    ColumnProperty<TView, TViewColumn, [](TViewColumn& c, const TResourceValues& v) { c.HeaderAlignment = AlignmentCodec::Parse(v); }>(
        "Column.HeaderAlignment"),
    ColumnProperty<TView, TViewColumn, [](TViewColumn& c, const TResourceValues& v) { c.Alignment = AlignmentCodec::Parse(v); }>(
        "Column.Alignment"),
    ColumnProperty<TView, TViewColumn, [](TViewColumn& c, const TResourceValues& v) { c.SortOrder = SortOrderCodec::Parse(v); }>(
        "Column.SortOrder"),
    ColumnProperty<TView, TViewColumn, [](TViewColumn& c, const TResourceValues& v) { CheckBoxProperty(c.CheckBox, "CheckBox", v); }>(
        "Column.CheckBox"),
    ColumnProperty<TView, TViewColumn, [](TViewColumn& c, const TResourceValues& v) { CheckBoxProperty(c.CheckBox, "ValueChecked", v); }>(
        "Column.ValueChecked"),
    ColumnProperty<TView, TViewColumn, [](TViewColumn& c, const TResourceValues& v) { CheckBoxProperty(c.CheckBox, "ValueUnchecked", v); }>(
        "Column.ValueUnchecked"),
    ColumnProperty<TView, TViewColumn, [](TViewColumn& c, const TResourceValues& v) { CheckBoxProperty(c.CheckBox, "Editable", v); }>(
        "Column.Editable"),
    {"OptionsView.ColumnAutoWidth",
     [](TComponent& self, const TResourceValues& v, TFormReader&) { As<TView>(self).OptionsView.ColumnAutoWidth = v.Bool(); },
     [](const TComponent& self) { return BoolCodec::Write(As<TView>(self).OptionsView.ColumnAutoWidth); }},
    {"OptionsView.NoDataToDisplayInfoText",
     [](TComponent& self, const TResourceValues& v, TFormReader&) { As<TView>(self).OptionsView.NoDataToDisplayInfoText = v.Text(); },
     [](const TComponent& self) { return korva::QuoteResourceText(As<TView>(self).OptionsView.NoDataToDisplayInfoText); }},
    {"OptionsData.Editing",
     [](TComponent& self, const TResourceValues& v, TFormReader&) { As<TView>(self).OptionsData.Editing = v.Bool(); },
     [](const TComponent& self) { return BoolCodec::Write(As<TView>(self).OptionsData.Editing); }},
    Event<TView, &TView::OnDblClick>("OnDblClick"),
    Event<TView, &TView::OnCustomDrawCell>("OnCustomDrawCell"),
    Event<TView, &TView::OnColumnHeaderClick>("OnColumnHeaderClick"),
};

// Adds the bands to what the table view already offers, since the banded view's class descends
// from it. Bands follow the rule of the columns: `Band` appends one, and `Band.Width` and
// `Band.Visible` change the one added last.
constexpr TPropertyInfo kBandedViewProperties[] = {
    {"Band",
     [](TComponent& self, const TResourceValues& v, TFormReader&) {
         TcxGridBand b;
         b.Caption = v.Text();
         As<TcxGridDBBandedTableView>(self).Bands.push_back(b);
     },
     [](const TComponent& self) {
         // Unlike a column's, a band's width is always written, even when it is 0. A hidden band
         // reads `{"Dados" Width 100 Hidden}`.
         std::string out;
         for (const TcxGridBand& b : As<TcxGridDBBandedTableView>(self).Bands)
             out += (out.empty() ? "" : ", ") + std::string("{") + korva::QuoteResourceText(b.Caption) + " Width " +
                    std::to_string(b.Width) + (b.Visible ? "" : " Hidden") + "}";
         return out;
     }},
    {"Band.Width",
     [](TComponent& self, const TResourceValues& v, TFormReader&) {
         auto& bands = As<TcxGridDBBandedTableView>(self).Bands;
         // Same precondition as LastColumn, which cannot be used here because it works on Columns:
         // without a band, back() would be undefined.
         if (bands.empty()) v.Fail("no band yet: 'Band = ...' first");
         bands.back().Width = v.Integer();
     },
     nullptr},
    {"Band.Visible",
     [](TComponent& self, const TResourceValues& v, TFormReader&) {
         auto& bands = As<TcxGridDBBandedTableView>(self).Bands;
         if (bands.empty()) v.Fail("no band yet: 'Band = ...' first");
         bands.back().Visible = v.Bool();
     },
     nullptr},
};

// The view is a separate component that the grid refers to by name. A banded view fits as well,
// because its class descends from the one expected here.
constexpr TPropertyInfo kCxGridProperties[] = {
    ReferenceProperty<TcxGrid, TcxGridDBTableView, &TcxGrid::View, &TcxGrid::SetView>("View")};

constexpr TPropertyInfo kNavigatorProperties[] = {
    {"DataSource",
     [](TComponent& self, const TResourceValues& v, TFormReader& r) {
         auto* n = &As<TDBNavigator>(self);
         r.Reference<TDataSource>(v, [n](TDataSource* s) { n->SetDataSource(s); }, "TDataSource");
     },
     [](const TComponent& self) { return ResourceComponentName(ResourceRoot(self), As<TDBNavigator>(self).DataSource()); }},
    {"VisibleButtons",
     [](TComponent& self, const TResourceValues& v, TFormReader& r) {
         // The buttons are gathered first and handed over in one call, so an unknown name stops
         // the statement before the navigator has changed.
         std::vector<TNavigateBtn> buttons;
         for (const korva::TResourceValue& b : v.All()) {
             // The codec reads a statement with a single value, so each entry is wrapped as one.
             // Source and line are those of the original statement, which keeps messages pointing
             // to the right place.
             const std::vector<korva::TResourceValue> one{b};
             buttons.push_back(NavigateButtonCodec::Parse(TResourceValues(r.Source(), r.Line(), one)));
         }
         As<TDBNavigator>(self).SetVisibleButtons(buttons);
     },
     [](const TComponent& self) {
         std::string out;
         // Writes the buttons in the order the navigator returns them, with the names the setter
         // accepts, so the text can be used as a statement again.
         for (TNavigateBtn b : As<TDBNavigator>(self).VisibleButtons()) out += (out.empty() ? "" : ", ") + NavigateButtonCodec::Write(b);
         return out;
     }},
    Member<TDBNavigator, &TDBNavigator::ConfirmDelete, BoolCodec>("ConfirmDelete"),
};

constexpr TPropertyInfo kCtrlGridProperties[] = {
    {"DataSource",
     [](TComponent& self, const TResourceValues& v, TFormReader& r) {
         auto* g = &As<TDBCtrlGrid>(self);
         r.Reference<TDataSource>(v, [g](TDataSource* s) { g->SetDataSource(s); }, "TDataSource");
     },
     [](const TComponent& self) { return ResourceComponentName(ResourceRoot(self), As<TDBCtrlGrid>(self).DataSource()); }},
    Property<TDBCtrlGrid, &TDBCtrlGrid::RowCount, &TDBCtrlGrid::SetRowCount, IntCodec>("RowCount"),
};

// ---- menus and forms -----------------------------------------------------------------------------

constexpr TPropertyInfo kMenuItemProperties[] = {
    {"Caption", [](TComponent& self, const TResourceValues& v, TFormReader&) { As<TMenuItem>(self).SetCaption(v.Text()); },
     [](const TComponent& self) { return korva::QuoteResourceText(As<TMenuItem>(self).Caption()); }},
    {"ShortCut", [](TComponent& self, const TResourceValues& v, TFormReader&) { As<TMenuItem>(self).SetShortCut(v.Text()); },
     [](const TComponent& self) { return korva::QuoteResourceText(As<TMenuItem>(self).ShortCut()); }},
    Property<TMenuItem, &TMenuItem::Enabled, &TMenuItem::SetEnabled, BoolCodec>("Enabled"),
    Property<TMenuItem, &TMenuItem::Visible, &TMenuItem::SetVisible, BoolCodec>("Visible"),
    Event<TMenuItem, &TMenuItem::OnClick>("OnClick"),
};

// Events such as OnShow and OnClose exist on forms alone and are listed here. `PopupMenu` appears
// again because a form has accessors of its own for its menu, in place of the search among the
// owner's menus that controls use, and takes no mode.
constexpr TPropertyInfo kFormProperties[] = {
    {"ClientSize",
     [](TComponent& self, const TResourceValues& v, TFormReader&) {
         // Sets the area inside the frame, so the size available to the controls does not depend
         // on how thick the window's border and title bar are. `Bounds`, by contrast, is shared by
         // all controls.
         Expect(v, 2, "width, height");
         As<TForm>(self).SetClientSize(v.Integer(v[0]), v.Integer(v[1]));
     },
     [](const TComponent& self) {
         const auto& f = As<TForm>(self);
         return std::to_string(f.ClientWidth()) + ", " + std::to_string(f.ClientHeight());
     }},
    Member<TForm, &TForm::Position, PositionCodec>("Position"),
    Property<TForm, &TForm::BorderStyle, &TForm::SetBorderStyle, BorderCodec>("BorderStyle"),
    // The title bar's buttons: `BorderIcons = biSystemMenu, biMinimize`.
    {"BorderIcons",
     [](TComponent& self, const TResourceValues& v, TFormReader&) {
         // Each name is a bit and the bits are joined, so the order does not matter and a repeated
         // name changes nothing. Starting from 0, a button that is not named is off; earlier
         // settings are not carried over.
         unsigned icons = 0;
         for (const korva::TResourceValue& one : v.All())
             icons |= v.Choice<unsigned>(
                 v.Name(one), {{"biSystemMenu", biSystemMenu}, {"biMinimize", biMinimize}, {"biMaximize", biMaximize}},
                 "");
         As<TForm>(self).SetBorderIcons(icons);
     },
     [](const TComponent& self) -> std::string {
         const std::optional<unsigned>& icons = As<TForm>(self).BorderIcons();
         // A form that never stated its buttons gives an empty text here. This keeps it apart,
         // inside the form, from one whose set of buttons was given.
         if (!icons) return {};
         std::string out;
         // Tests the bits in this fixed order, so `biMinimize, biSystemMenu` reads back as
         // `biSystemMenu, biMinimize`.
         for (const auto& [name, icon] : {std::pair{"biSystemMenu", biSystemMenu}, std::pair{"biMinimize", biMinimize},
                                          std::pair{"biMaximize", biMaximize}})
             if (*icons & icon) out += (out.empty() ? "" : ", ") + std::string(name);
         return out;
     }},
    Member<TForm, &TForm::KeyPreview, BoolCodec>("KeyPreview"),
    ReferenceProperty<TForm, TPopupMenu, &TForm::PopupMenu, &TForm::SetPopupMenu>("PopupMenu"),
    Event<TForm, &TForm::OnCreate>("OnCreate"),
    Event<TForm, &TForm::OnShow>("OnShow"),
    Event<TForm, &TForm::OnActivate>("OnActivate"),
    Event<TForm, &TForm::OnHide>("OnHide"),
    Event<TForm, &TForm::OnDestroy>("OnDestroy"),
    Event<TForm, &TForm::OnClose>("OnClose"),
    Event<TForm, &TForm::OnCloseQuery>("OnCloseQuery"),
    Event<TForm, &TForm::OnKeyPress>("OnKeyPress"),
};

// What a localizer loaded (at run time, from its file).
constexpr TPropertyInfo kLocalizerProperties[] = {
    {"FileName", nullptr, [](const TComponent& self) { return korva::QuoteResourceText(As<TcxLocalizer>(self).FileName()); }},
    {"LanguageIndex", nullptr, [](const TComponent& self) { return std::to_string(As<TcxLocalizer>(self).LanguageIndex()); }},
    {"Active", nullptr, [](const TComponent& self) { return BoolCodec::Write(As<TcxLocalizer>(self).Active()); }},
};

// A data module is not a control, so it has just the events of its creation and destruction and
// none of the form's.
constexpr TPropertyInfo kDataModuleProperties[] = {
    Event<TDataModule, &TDataModule::OnCreate>("OnCreate"),
    Event<TDataModule, &TDataModule::OnDestroy>("OnDestroy"),
};

// ---- the database objects ----------------------------------------------------------------------

// Lines added one statement at a time: `SQL = "SELECT ..."` once per line.
template <class C, auto Lines>
constexpr TPropertyInfo LinesProperty(std::string_view name) {
    // Every statement adds a line and none clears the list, so lines already there stay in front
    // of the new ones. Two statements `SQL = "SELECT *"` and `SQL = "FROM T"` read back together
    // as `"SELECT *", "FROM T"`. The cast is needed because the accessor is not const; reading
    // changes nothing.
    return {name, [](TComponent& self, const TResourceValues& v, TFormReader&) { (As<C>(self).*Lines)().Add(v.Text()); },
            [](const TComponent& self) { return TextsCodec::Write((const_cast<C&>(As<C>(self)).*Lines)().Lines()); }};
}

// A field type by its name (`ftFloat`).
db::TFieldType FieldTypeValue(const TResourceValues& v, const TResourceValue& value) {
    // Finds the type by asking the database layer for the name of every type in turn, which saves
    // a second table here. The loop needs the enum to run without gaps from ftUnknown to ftBytes;
    // a type added after ftBytes would not be found until the limit is moved.
    const std::string type = v.Name(value);
    for (int t = db::ftUnknown; t <= db::ftBytes; ++t)
        if (type == db::FieldTypeName(static_cast<db::TFieldType>(t))) return static_cast<db::TFieldType>(t);
    v.Fail("'" + type + "' is not a field type");
}

constexpr TPropertyInfo kQueryProperties[] = {
    {"DatabaseName",
     [](TComponent& self, const TResourceValues& v, TFormReader&) { As<TQueryComponent>(self).SetDatabaseName(v.Text()); },
     [](const TComponent& self) { return korva::QuoteResourceText(As<TQueryComponent>(self).DatabaseName()); }},
    LinesProperty<TQueryComponent, &TQueryComponent::SQL>("SQL"),
    {"CachedUpdates",
     [](TComponent& self, const TResourceValues& v, TFormReader&) { As<TQueryComponent>(self).SetCachedUpdates(v.Bool()); },
     [](const TComponent& self) { return BoolCodec::Write(As<TQueryComponent>(self).CachedUpdates()); }},
    {"UpdateObject",
     [](TComponent& self, const TResourceValues& v, TFormReader& r) {
         // The update object is kept as its database type, not as a component, so the kind
         // expected is given as text and the setter receives the database pointer.
         auto* q = &As<TQueryComponent>(self);
         r.Reference<db::TUpdateSQL>(v, [q](db::TUpdateSQL* u) { q->SetUpdateObject(u); }, "TUpdateSQL");
     },
     [](const TComponent& self) {
         // The query knows its update object only by the database type, which carries no component
         // name. The owner's components are searched for one that is this same object, and the
         // comparison converts the component to its database base first, so equal means identical.
         const db::TUpdateSQL* u = As<TQueryComponent>(self).UpdateObject();
         const TComponent* owner = self.Owner();
         if (!u || !owner) return std::string();
         for (int i = 0; i < owner->ComponentCount(); ++i)
             if (auto* c = dynamic_cast<const TUpdateSQLComponent*>(owner->Components(i)); c && c == u) return c->Name();
         // An update object that is set but is not among the owner's components was supplied by
         // code; the marker shows that one exists although no name can be given.
         return std::string("(code)");
     }},
    Member<TQueryComponent, &TQueryComponent::FetchAllOnOpen, BoolCodec>("FetchAllOnOpen"),
    // The type of a parameter of the statement written so far: `Param = "CODIGO_EMPRESA", ftFloat`.
    {"Param",
     [](TComponent& self, const TResourceValues& v, TFormReader&) {
         // The parameter must already exist, because the query takes its parameters from the
         // statement. `Param` therefore has to follow the `SQL` lines that mention it; placed
         // before them it finds nothing and fails. This sets the type and leaves the value alone.
         Expect(v, 2, "\"parameter\", type");
         const std::string name = v.Text(v[0]);
         db::TParam* p = As<TQueryComponent>(self).Params().FindParam(name);
         if (!p) v.Fail("the statement has no parameter '" + name + "'");
         p->SetDataType(FieldTypeValue(v, v[1]));
     },
     nullptr},
    Event<TQueryComponent, &db::TDataSet::BeforeOpen>("BeforeOpen"),
    Event<TQueryComponent, &db::TDataSet::AfterOpen>("AfterOpen"),
    Event<TQueryComponent, &db::TDataSet::BeforeClose>("BeforeClose"),
    Event<TQueryComponent, &db::TDataSet::AfterClose>("AfterClose"),
    Event<TQueryComponent, &db::TDataSet::BeforeInsert>("BeforeInsert"),
    Event<TQueryComponent, &db::TDataSet::AfterInsert>("AfterInsert"),
    Event<TQueryComponent, &db::TDataSet::BeforeEdit>("BeforeEdit"),
    Event<TQueryComponent, &db::TDataSet::AfterEdit>("AfterEdit"),
    Event<TQueryComponent, &db::TDataSet::BeforePost>("BeforePost"),
    Event<TQueryComponent, &db::TDataSet::AfterPost>("AfterPost"),
    Event<TQueryComponent, &db::TDataSet::BeforeCancel>("BeforeCancel"),
    Event<TQueryComponent, &db::TDataSet::AfterCancel>("AfterCancel"),
    Event<TQueryComponent, &db::TDataSet::BeforeDelete>("BeforeDelete"),
    Event<TQueryComponent, &db::TDataSet::AfterDelete>("AfterDelete"),
    Event<TQueryComponent, &db::TDataSet::BeforeScroll>("BeforeScroll"),
    Event<TQueryComponent, &db::TDataSet::AfterScroll>("AfterScroll"),
    Event<TQueryComponent, &db::TDataSet::OnNewRecord>("OnNewRecord"),
};

// The statements for insert, change and delete are three separate lists, each built one line at a
// time like the query's `SQL`.
constexpr TPropertyInfo kUpdateSQLProperties[] = {
    LinesProperty<TUpdateSQLComponent, &TUpdateSQLComponent::InsertSQL>("InsertSQL"),
    LinesProperty<TUpdateSQLComponent, &TUpdateSQLComponent::ModifySQL>("ModifySQL"),
    LinesProperty<TUpdateSQLComponent, &TUpdateSQLComponent::DeleteSQL>("DeleteSQL"),
};

// A procedure has no statement text from which its parameters could be taken. Here `Param` creates
// a parameter where the query's looks one up, so repeating a statement asks for another parameter
// instead of changing the first.
constexpr TPropertyInfo kStoredProcProperties[] = {
    Member<TStoredProcComponent, &TStoredProcComponent::DatabaseName, TextCodec>("DatabaseName"),
    Member<TStoredProcComponent, &TStoredProcComponent::StoredProcName, TextCodec>("StoredProcName"),
    // A parameter of the procedure, in the order of the procedure's call: name, type and, other
    // than an input, its direction (`Param = "P_SEQ", ftFloat, ptOutput`).
    {"Param",
     [](TComponent& self, const TResourceValues& v, TFormReader&) {
         // The direction may be left out, so both lengths are valid. With two values, as in
         // `"P_COD", ftFloat`, the parameter is an input; a third value is looked up below, where
         // the names are listed without the `pt` that is passed beside them.
         if (v.Count() != 2 && v.Count() != 3) v.Fail("expected: \"parameter\", type[, direction]");
         const db::TParamType direction =
             v.Count() == 3 ? v.Choice<db::TParamType>(v.Name(v[2]),
                                                       {{"Input", db::ptInput},
                                                        {"Output", db::ptOutput},
                                                        {"InputOutput", db::ptInputOutput},
                                                        {"Result", db::ptResult}},
                                                       "pt")
                            : db::ptInput;
         // CreateParam takes the type before the name, the reverse of the statement, which is why
         // the two indexes look swapped.
         As<TStoredProcComponent>(self).Params().CreateParam(FieldTypeValue(v, v[1]), v.Text(v[0]), direction);
     },
     nullptr},
};

// Describes the connection and its events. The table has no statement that opens it, so connecting
// is left to code.
constexpr TPropertyInfo kDatabaseProperties[] = {
    {"DatabaseName",
     [](TComponent& self, const TResourceValues& v, TFormReader&) { As<TDatabaseComponent>(self).SetDatabaseName(v.Text()); },
     [](const TComponent& self) { return korva::QuoteResourceText(As<TDatabaseComponent>(self).DatabaseName()); }},
    Member<TDatabaseComponent, &TDatabaseComponent::DriverName, TextCodec>("DriverName"),
    Member<TDatabaseComponent, &TDatabaseComponent::LoginPrompt, BoolCodec>("LoginPrompt"),
    Member<TDatabaseComponent, &TDatabaseComponent::SessionName, TextCodec>("SessionName"),
    Event<TDatabaseComponent, &db::TDatabase::BeforeConnect>("BeforeConnect"),
    Event<TDatabaseComponent, &db::TDatabase::AfterConnect>("AfterConnect"),
    Event<TDatabaseComponent, &db::TDatabase::BeforeDisconnect>("BeforeDisconnect"),
    Event<TDatabaseComponent, &db::TDatabase::AfterDisconnect>("AfterDisconnect"),
};

}  // namespace

// ---- the classes -------------------------------------------------------------------------------

const TComponentClass TControl::Class{"TControl", &TComponent::Class, nullptr, kControlProperties};
// A link in the chain that adds no table and has no creator. Each definition here gives the name a
// resource uses, the parent class, the creator and the properties; the parent is passed by
// address.
const TComponentClass TWinControl::Class{"TWinControl", &TControl::Class, nullptr};
const TComponentClass TPanel::Class{"TPanel", &TWinControl::Class, &CreateControl<TPanel>, kPanelProperties};
const TComponentClass TGroupBox::Class{"TGroupBox", &TWinControl::Class, &CreateControl<TGroupBox>, kGroupBoxProperties};
const TComponentClass TBevel::Class{"TBevel", &TControl::Class, &CreateControl<TBevel>};
const TComponentClass TLabel::Class{"TLabel", &TControl::Class, &CreateControl<TLabel>, kLabelProperties};
// Cannot be created from a resource, but its table matters: `ReadOnly` and `OnChange` are defined
// once here for both the edits and the memos that descend from it.
const TComponentClass TCustomEdit::Class{"TCustomEdit", &TWinControl::Class, nullptr, kCustomEditProperties};
const TComponentClass TEdit::Class{"TEdit", &TCustomEdit::Class, &CreateControl<TEdit>, kEditProperties};
const TComponentClass TCustomMemo::Class{"TCustomMemo", &TCustomEdit::Class, nullptr};
const TComponentClass TMemo::Class{"TMemo", &TCustomMemo::Class, &CreateControl<TMemo>, kMemoProperties};
const TComponentClass TButton::Class{"TButton", &TWinControl::Class, &CreateControl<TButton>, kButtonProperties};
// Without a table of its own, it has what TButton offers, `ModalResult` included.
const TComponentClass TBitBtn::Class{"TBitBtn", &TButton::Class, &CreateControl<TBitBtn>};
// Descends from TControl and not from TButton, so `ModalResult` is not among its properties.
const TComponentClass TSpeedButton::Class{"TSpeedButton", &TControl::Class, &CreateControl<TSpeedButton>,
                                          kSpeedButtonProperties};
const TComponentClass TCheckBox::Class{"TCheckBox", &TWinControl::Class, &CreateControl<TCheckBox>, kCheckBoxProperties};
const TComponentClass TRadioButton::Class{"TRadioButton", &TWinControl::Class, &CreateControl<TRadioButton>,
                                          kRadioButtonProperties};
const TComponentClass TCustomRadioGroup::Class{"TCustomRadioGroup", &TWinControl::Class, nullptr};
const TComponentClass TRadioGroup::Class{"TRadioGroup", &TCustomRadioGroup::Class, &CreateControl<TRadioGroup>,
                                         kRadioGroupProperties};
const TComponentClass TComboBox::Class{"TComboBox", &TWinControl::Class, &CreateControl<TComboBox>, kComboBoxProperties};
const TComponentClass TListBox::Class{"TListBox", &TWinControl::Class, &CreateControl<TListBox>, kListBoxProperties};
const TComponentClass TPageControl::Class{"TPageControl", &TWinControl::Class, &CreateControl<TPageControl>,
                                          kPageControlProperties};
// Uses its own creator because a page needs a page control as parent, which the general one for
// controls does not provide for.
const TComponentClass TTabSheet::Class{"TTabSheet", &TWinControl::Class, &CreateTabSheet, kTabSheetProperties};
const TComponentClass TToolBar::Class{"TToolBar", &TWinControl::Class, &CreateControl<TToolBar>, kToolBarProperties};
const TComponentClass TToolButton::Class{"TToolButton", &TControl::Class, &CreateControl<TToolButton>};
const TComponentClass TImage::Class{"TImage", &TControl::Class, &CreateControl<TImage>, kImageProperties};

const TComponentClass TDataSource::Class{"TDataSource", &TComponent::Class, &CreateNonVisual<TDataSource>,
                                         kDataSourceProperties};
const TComponentClass TDBEdit::Class{"TDBEdit", &TEdit::Class, &CreateControl<TDBEdit>, kDBEditProperties};
const TComponentClass TDBMemo::Class{"TDBMemo", &TMemo::Class, &CreateControl<TDBMemo>, kDBMemoProperties};
const TComponentClass TDBCheckBox::Class{"TDBCheckBox", &TCheckBox::Class, &CreateControl<TDBCheckBox>,
                                         kDBCheckBoxProperties};
const TComponentClass TDBText::Class{"TDBText", &TLabel::Class, &CreateControl<TDBText>, kDBTextProperties};
const TComponentClass TDBComboBox::Class{"TDBComboBox", &TComboBox::Class, &CreateControl<TDBComboBox>,
                                         kDBComboBoxProperties};
// Its parent is TComboBox, not TDBComboBox, which is why its table repeats the data source, the
// field and `ReadOnly`.
const TComponentClass TDBLookupComboBox::Class{"TDBLookupComboBox", &TComboBox::Class, &CreateControl<TDBLookupComboBox>,
                                               kDBLookupComboBoxProperties};
// No table is needed: the data source and the field come from TDBEdit.
const TComponentClass TDBDateEdit::Class{"TDBDateEdit", &TDBEdit::Class, &CreateControl<TDBDateEdit>};
const TComponentClass TcxDBDateEdit::Class{"TcxDBDateEdit", &TDBDateEdit::Class, &CreateControl<TcxDBDateEdit>,
                                           kCxDBDateEditProperties};
const TComponentClass TcxDBCalcEdit::Class{"TcxDBCalcEdit", &TDBEdit::Class, &CreateControl<TcxDBCalcEdit>,
                                           kCxDBCalcEditProperties};
const TComponentClass TcxDBMemo::Class{"TcxDBMemo", &TDBMemo::Class, &CreateControl<TcxDBMemo>, kCxDBMemoProperties};
const TComponentClass TcxDateEdit::Class{"TcxDateEdit", &TEdit::Class, &CreateControl<TcxDateEdit>, kCxDateEditProperties};
const TComponentClass TcxRadioGroup::Class{"TcxRadioGroup", &TRadioGroup::Class, &CreateControl<TcxRadioGroup>};
const TComponentClass TDBGrid::Class{"TDBGrid", &TWinControl::Class, &CreateControl<TDBGrid>, kDBGridProperties};
// Made by the creator for components without a widget; it appears on screen through the grid whose
// `View` refers to it.
const TComponentClass TcxGridDBTableView::Class{"TcxGridDBTableView", &TComponent::Class,
                                                &CreateNonVisual<TcxGridDBTableView>, kTableViewProperties};
const TComponentClass TcxGridDBBandedTableView::Class{"TcxGridDBBandedTableView", &TcxGridDBTableView::Class,
                                                      &CreateNonVisual<TcxGridDBBandedTableView>, kBandedViewProperties};
const TComponentClass TcxGrid::Class{"TcxGrid", &TWinControl::Class, &CreateControl<TcxGrid>, kCxGridProperties};
const TComponentClass TDBRadioGroup::Class{"TDBRadioGroup", &TRadioGroup::Class, &CreateControl<TDBRadioGroup>,
                                           kDBRadioGroupProperties};
const TComponentClass TDBSpinEdit::Class{"TDBSpinEdit", &TDBEdit::Class, &CreateControl<TDBSpinEdit>, kDBSpinEditProperties};
const TComponentClass TcxDBCheckBox::Class{"TcxDBCheckBox", &TCheckBox::Class, &CreateControl<TcxDBCheckBox>,
                                           kCxDBCheckBoxProperties};
const TComponentClass TDBNavigator::Class{"TDBNavigator", &TWinControl::Class, &CreateControl<TDBNavigator>,
                                          kNavigatorProperties};
const TComponentClass TDBCtrlGrid::Class{"TDBCtrlGrid", &TWinControl::Class, &CreateControl<TDBCtrlGrid>,
                                         kCtrlGridProperties};

const TComponentClass TPopupMenu::Class{"TPopupMenu", &TComponent::Class, &CreateNonVisual<TPopupMenu>};
const TComponentClass TMenuItem::Class{"TMenuItem", &TComponent::Class, &CreateMenuItem, kMenuItemProperties};
// Forms and data modules have no creator, so they cannot be nested in a resource as components;
// their tables serve objects that code has already made.
const TComponentClass TForm::Class{"TForm", &TWinControl::Class, nullptr, kFormProperties};
const TComponentClass TDataModule::Class{"TDataModule", &TComponent::Class, nullptr, kDataModuleProperties};
const TComponentClass TApplication::Class{"TApplication", &TComponent::Class, nullptr};
// A resource can create one, but every property in its table lacks a setter, so its state can be
// shown and not assigned.
const TComponentClass TcxLocalizer::Class{"TcxLocalizer", &TComponent::Class, &CreateNonVisual<TcxLocalizer>,
                                          kLocalizerProperties};

// The name differs from the C++ type here and in the definitions that follow: a resource says
// `TQuery`, and the object made is a TQueryComponent. Renaming the C++ type leaves resources
// valid; changing the text does not.
const TComponentClass TQueryComponent::Class{"TQuery", &TComponent::Class, &CreateNonVisual<TQueryComponent>,
                                             kQueryProperties};
const TComponentClass TUpdateSQLComponent::Class{"TUpdateSQL", &TComponent::Class, &CreateNonVisual<TUpdateSQLComponent>,
                                                 kUpdateSQLProperties};
const TComponentClass TStoredProcComponent::Class{"TStoredProc", &TComponent::Class,
                                                  &CreateNonVisual<TStoredProcComponent>, kStoredProcProperties};
const TComponentClass TDatabaseComponent::Class{"TDatabase", &TComponent::Class, &CreateNonVisual<TDatabaseComponent>,
                                                kDatabaseProperties};
// No table: a resource can create and name the component, and its settings come from code.
const TComponentClass TWorkbookComponent::Class{"TXLSReadWriteII5", &TComponent::Class, &CreateNonVisual<TWorkbookComponent>};

namespace {

// The classes a form resource can name, in registration order.
const TComponentClass* const kRegistered[] = {
    &TPanel::Class,        &TGroupBox::Class,         &TBevel::Class,         &TLabel::Class,
    &TEdit::Class,         &TMemo::Class,             &TButton::Class,        &TBitBtn::Class,
    &TSpeedButton::Class,  &TCheckBox::Class,         &TRadioButton::Class,   &TRadioGroup::Class,
    &TComboBox::Class,     &TListBox::Class,          &TPageControl::Class,   &TTabSheet::Class,
    &TToolBar::Class,      &TToolButton::Class,       &TImage::Class,         &TDataSource::Class,
    &TDBEdit::Class,       &TDBMemo::Class,           &TDBCheckBox::Class,    &TDBText::Class,
    &TDBComboBox::Class,   &TDBLookupComboBox::Class, &TDBDateEdit::Class,    &TcxDBDateEdit::Class,
    &TcxDBCalcEdit::Class, &TcxDBMemo::Class,         &TcxDateEdit::Class,    &TcxRadioGroup::Class,
    &TDBGrid::Class,       &TcxGridDBTableView::Class, &TcxGridDBBandedTableView::Class, &TcxGrid::Class,
    &TDBRadioGroup::Class, &TDBSpinEdit::Class,       &TcxDBCheckBox::Class,  &TDBNavigator::Class,
    &TDBCtrlGrid::Class,   &TPopupMenu::Class,        &TMenuItem::Class,      &TcxLocalizer::Class,
    &TQueryComponent::Class, &TUpdateSQLComponent::Class, &TStoredProcComponent::Class, &TDatabaseComponent::Class,
    &TWorkbookComponent::Class,
};

}  // namespace

// Makes the classes known by name, which has to happen before a resource that names them is read.
// A new component needs both its class object and a row in the list above. Bases such as TControl
// and TCustomEdit are left out, as they have no creator.
void RegisterComponentClasses() {
    for (const TComponentClass* c : kRegistered) korva::RegisterClass(*c);
}

void UnregisterComponentClasses() {
    // Goes through the same list backwards, so the last class registered is the first removed and
    // both calls cover the same classes. The iterator yields a pointer, hence the double
    // dereference.
    for (auto it = std::rbegin(kRegistered); it != std::rend(kRegistered); ++it) korva::UnRegisterClass(**it);
}

}  // namespace korva::ui
