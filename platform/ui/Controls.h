#pragma once
// Controls under the names the screens use, each over one Qt widget. A control has an owner (a
// component, usually its form) and a parent (the container it sits in). Positions are pixels of
// the parent's client area; `Align` docks a control to a side of its parent.
//
// Rules the screens rely on:
// - `Click()` runs the click handler even when the control is disabled; a user's click on a
//   disabled control does nothing.
// - Enter and exit handlers fire for focus moves between controls of one form (`TForm::FocusControl`
//   or the user); an exit handler that raises keeps the focus where it was.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Event.h"
#include "ui/Component.h"

class QColor;
class QPixmap;
class QWidget;

namespace korva::ui {

class TWinControl;
class TForm;

/// A colour of the screens, as they write it: the number 0x00BBGGRR (blue in the high byte, red
/// in the low one). A type of its own, made from a number only on purpose, so that neither a plain
/// number nor a report colour (0xRRGGBB, report::TColor) passes for it.
class TColor {
public:
    constexpr TColor() = default;
    constexpr explicit TColor(uint32_t bgr) : bgr_(bgr & 0x00FFFFFFu) {}
    static constexpr TColor FromRgb(int red, int green, int blue) {
        return TColor(static_cast<uint32_t>(blue & 0xFF) << 16 | static_cast<uint32_t>(green & 0xFF) << 8 |
                      static_cast<uint32_t>(red & 0xFF));
    }
    constexpr uint32_t Value() const { return bgr_; }
    constexpr int Red() const { return static_cast<int>(bgr_ & 0xFF); }
    constexpr int Green() const { return static_cast<int>((bgr_ >> 8) & 0xFF); }
    constexpr int Blue() const { return static_cast<int>((bgr_ >> 16) & 0xFF); }
    friend constexpr bool operator==(TColor, TColor) = default;

private:
    uint32_t bgr_ = 0;
};
constexpr TColor clWhite{0x00FFFFFF};
constexpr TColor clBlack{0x00000000};
constexpr TColor clNavy{0x00800000};
constexpr TColor clRed{0x000000FF};
constexpr TColor clMenu{0x00F0F0F0};  // the system menu colour of the classic scheme
constexpr TColor clBtnFace{0x00F0F0F0};
constexpr TColor clWindow{0x00FFFFFF};

/// The colour for Qt's painting.
QColor ToQColor(TColor color);

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

/// A font as the screens give it: the family as they name it (drawn by the installed family
/// that stands for it, see Fonts.h), the size in points and the styles.
struct TFont {
    std::string Name = "Tahoma";
    int Size = 8;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    friend bool operator==(const TFont&, const TFont&) = default;
};

/// Events keep the name of the handler bound to them (`korva::TEvent`).
using TNotifyEvent = korva::TEvent<void(TComponent* sender)>;
using TKeyPressEvent = korva::TEvent<void(TComponent* sender, char& key)>;
using TKeyEvent = korva::TEvent<void(TComponent* sender, int& key, unsigned shift)>;

enum : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
enum : int { VK_RETURN = 13, VK_ESCAPE = 27, VK_DELETE = 46, VK_INSERT = 45, VK_F3 = 114 };

class TControl : public TComponent {
public:
    TControl(TComponent* owner, std::string name, QWidget* widget);
    ~TControl() override;
    std::string ClassName() const override { return "TControl"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }

    /// The control's widget; owned by the control (null once Qt freed it with its window).
    QWidget* Widget() const;

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent);
    /// The form the control sits on (through its parents), or null.
    TForm* ParentForm() const;

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetBounds(int left, int top, int width, int height);
    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool enabled);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop);
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }
    TColor Color() const { return color_; }
    virtual void SetColor(TColor color);
    std::string Hint() const { return hint_; }
    void SetHint(const std::string& hint);
    /// The control's own font; none: its parent's.
    const std::optional<TFont>& Font() const { return font_; }
    void SetFont(const TFont& font);
    /// The colour of the control's text; none: the style's.
    const std::optional<TColor>& FontColor() const { return fontColor_; }
    void SetFontColor(TColor color);
    /// The mouse cursor over the control (crDefault: the widget's own).
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);
    int Tag = 0;

    /// The text the control shows: caption of buttons and labels, contents of edits.
    virtual std::string Caption() const { return caption_; }
    virtual void SetCaption(const std::string& caption);
    std::string Text() const { return Caption(); }
    void SetText(const std::string& text) { SetCaption(text); }

    /// Enabled, visible and on an enabled, visible parent chain.
    bool CanFocus() const;
    bool Focused() const;
    /// Moves the focus here (through the form, so exit and enter handlers run).
    void SetFocus();

    /// Runs the click handler, whatever the enabled state.
    virtual void Click();
    /// Runs when the focus leaves the control, before its exit handler (data-aware controls
    /// write their text into the field here); raising keeps the focus.
    virtual void BeforeExit() {}
    /// Run after the focus moved here, or away from here (data-aware edits switch between
    /// their display and their edit text).
    virtual void FocusEntered() {}
    virtual void FocusLeft() {}
    /// A key the control takes for itself while it has the focus: neither the form's key
    /// preview nor its shortcuts see it (a data-aware edit's Escape while its text differs from
    /// its field). None by default.
    virtual bool KeepsKey(int key, unsigned shift) const {
        (void)key;
        (void)shift;
        return false;
    }
    /// Runs for a key the control keeps (see `KeepsKey`).
    virtual void KeyKept(int key, unsigned shift) {
        (void)key;
        (void)shift;
    }
    TNotifyEvent OnClick, OnDblClick, OnEnter, OnExit;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyDown;

    /// The control behind a widget (null when none).
    static TControl* FromWidget(const QWidget* widget);

protected:
    /// The user clicked: runs the handler through the handler wrapper.
    void UserClick();

private:
    friend class TWinControl;
    QWidget* widget_;
    TWinControl* parent_ = nullptr;
    TAlign align_ = TAlign::alNone;
    bool visible_ = true;
    bool enabled_ = true;
    bool tabStop_ = false;
    int tabOrder_ = 0;
    TColor color_ = clBtnFace;
    std::string hint_;
    std::string caption_;
    TCursor cursor_ = crDefault;
    std::optional<TFont> font_;
    std::optional<TColor> fontColor_;
};

/// Brings a control into view in its form: the page of every page control that holds it, inner
/// ones too, becomes the active one (the outermost first, each page control's change handler
/// running as for the user's choice). A page whose tab is hidden is left as it is.
void BringIntoView(TControl& control);

/// A control that holds other controls.
class TWinControl : public TControl {
public:
    using TControl::TControl;
    std::string ClassName() const override { return "TWinControl"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int index) const { return controls_.at(static_cast<size_t>(index)); }
    /// Lays the aligned children out again (also done on every resize).
    void Realign();
    /// The focusable controls inside, in tab order (depth first).
    std::vector<TControl*> TabList() const;

private:
    friend class TControl;
    std::vector<TControl*> controls_;
};

class TPanel : public TWinControl {
public:
    TPanel(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TPanel"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    bool BevelOuter = true;
};

class TGroupBox : public TWinControl {
public:
    TGroupBox(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TGroupBox"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    void SetCaption(const std::string& caption) override;
    /// A group without a caption headed by one of its controls (a check box at its top left):
    /// the control stands in the frame's top line, where a caption would (borrowed; null: none).
    void SetHeading(TControl* heading);
    TControl* Heading() const { return heading_; }

private:
    TControl* heading_ = nullptr;
};

class TBevel : public TControl {
public:
    TBevel(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TBevel"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
};

/// The text a caption shows: an accelerator mark ("E&mpresa") left out, "&&" shown as one '&'.
std::string ShownCaption(std::string_view caption);

/// A text; an '&' marks the accelerator and is not shown ("&&" shows one '&').
class TLabel : public TControl {
public:
    TLabel(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TLabel"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    void SetCaption(const std::string& caption) override;
};

/// Controls whose contents can be locked against typing (edits, data-aware combo boxes).
class IReadOnlyControl {
public:
    virtual ~IReadOnlyControl() = default;
    virtual bool ReadOnly() const = 0;
    virtual void SetReadOnly(bool readOnly) = 0;
};

/// Editors of the grid and editor pack keep their read-only flag in their properties and their
/// colour in their style.
struct TcxEditProperties {
    bool ReadOnly = false;
};
struct TcxEditStyle {
    TColor Color = clWindow;
};
class IcxEditControl {
public:
    virtual ~IcxEditControl() = default;
    virtual TcxEditProperties& Properties() = 0;
    virtual TcxEditStyle& Style() = 0;
    /// Puts the properties and the style into effect.
    virtual void ApplyProperties() = 0;
};

/// Base of the single- and multi-line edits.
class TCustomEdit : public TWinControl, public IReadOnlyControl {
public:
    using TWinControl::TWinControl;
    std::string ClassName() const override { return "TCustomEdit"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    bool ReadOnly() const override { return readOnly_; }
    void SetReadOnly(bool readOnly) override;
    void SetColor(TColor color) override;
    TNotifyEvent OnChange;

protected:
    bool readOnly_ = false;
};

class TEdit : public TCustomEdit {
public:
    TEdit(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TEdit"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    std::string Caption() const override;
    void SetCaption(const std::string& text) override;
    void SetReadOnly(bool readOnly) override;
    int MaxLength = 0;
    /// Characters typed are turned to upper case when set.
    bool CharCaseUpper = false;
};

class TCustomMemo : public TCustomEdit {
public:
    using TCustomEdit::TCustomEdit;
    std::string ClassName() const override { return "TCustomMemo"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
};

/// The border of a control's box: none, or the platform's single line (the default).
enum class TBorderStyle { bsNone, bsSingle };

class TMemo : public TCustomMemo {
public:
    TMemo(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TMemo"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    std::string Caption() const override;
    void SetCaption(const std::string& text) override;
    void SetReadOnly(bool readOnly) override;
    std::vector<std::string> Lines() const;
    void AddLine(const std::string& line);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);

private:
    TBorderStyle borderStyle_ = TBorderStyle::bsSingle;
};

class TButton : public TWinControl {
public:
    TButton(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TButton"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    void SetCaption(const std::string& caption) override;
    int ModalResult = 0;
    void Click() override;
};

class TBitBtn : public TButton {
public:
    using TButton::TButton;
    std::string ClassName() const override { return "TBitBtn"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
};

/// A flat button of tool bars and panels. With a glyph, the glyph stands above the caption and
/// both are placed so that the caption's whole height (descenders included) shows: a 26-pixel
/// button holds a 12-pixel glyph and an 11-pixel caption.
class TSpeedButton : public TControl {
public:
    TSpeedButton(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TSpeedButton"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    void SetCaption(const std::string& caption) override;
    /// Flat (the default): drawn raised only under the mouse. Not flat: always raised, showing its
    /// caption only, as a push button.
    bool Flat() const { return flat_; }
    void SetFlat(bool flat);
    /// In a tool bar, the button keeps its own width instead of the bar's button width (a
    /// caption longer than the others').
    bool KeepWidth = false;
    /// The picture drawn above the caption, at its own size, and the name of the file of the
    /// form resources it came from (empty: none).
    const std::string& Glyph() const { return glyph_; }
    void SetGlyph(const std::string& name, const QPixmap& picture);

private:
    bool flat_ = true;
    std::string glyph_;
};

class TCheckBox : public TWinControl {
public:
    TCheckBox(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TCheckBox"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    void SetCaption(const std::string& caption) override;
    bool Checked() const;
    void SetChecked(bool checked);
};

/// A radio button; the buttons with the same parent exclude one another.
class TRadioButton : public TWinControl {
public:
    TRadioButton(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TRadioButton"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    void SetCaption(const std::string& caption) override;
    bool Checked() const;
    /// Checking a button unchecks its siblings; a button that becomes checked runs its click
    /// handler (also when set by code).
    void SetChecked(bool checked);
};

class TCustomRadioGroup : public TWinControl {
public:
    using TWinControl::TWinControl;
    std::string ClassName() const override { return "TCustomRadioGroup"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
};

class TRadioGroup : public TCustomRadioGroup {
public:
    TRadioGroup(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TRadioGroup"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    void SetCaption(const std::string& caption) override;
    void SetItems(const std::vector<std::string>& items);
    const std::vector<std::string>& Items() const { return items_; }
    int ItemIndex() const;
    void SetItemIndex(int index);
    /// The items in that many columns (at least 1), filled column by column: with n items each
    /// column holds ceil(n / columns) of them, top to bottom.
    int Columns() const { return columns_; }
    void SetColumns(int columns);

private:
    void Arrange();
    std::vector<std::string> items_;
    int columns_ = 1;
};

class TComboBox : public TWinControl {
public:
    TComboBox(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TComboBox"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    void SetItems(const std::vector<std::string>& items);
    std::vector<std::string> Items() const;
    int ItemIndex() const;
    void SetItemIndex(int index);
    std::string Caption() const override;
    TNotifyEvent OnChange;
};

class TListBox : public TWinControl {
public:
    TListBox(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TListBox"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    bool Sorted = false;
    void Clear();
    /// Adds an item (in sorted place when `Sorted`).
    void Add(const std::string& item);
    void Delete(int index);
    int IndexOf(const std::string& item) const;
    int Count() const;
    std::string Item(int index) const;
    std::vector<std::string> Items() const;
    int ItemIndex() const;
    void SetItemIndex(int index);
};

class TTabSheet;
class TPageControl : public TWinControl {
public:
    TPageControl(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TPageControl"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    TTabSheet* Pages(int index) const { return pages_.at(static_cast<size_t>(index)); }
    TTabSheet* ActivePage() const;
    void SetActivePage(TTabSheet* page);
    int ActivePageIndex() const;
    /// Leaves the control focused on the page shown, if one is, the page control taking the focus
    /// (as a click on its tabs gives it): false when that control refuses to be left. The user's
    /// turning of the pages (a click on another tab, the wheel on the tabs, Ctrl+Tab,
    /// Ctrl+PgUp/PgDn) does it first, and a refusal keeps the page.
    bool LeaveActivePage();
    TNotifyEvent OnChange;

private:
    friend class TTabSheet;
    std::vector<TTabSheet*> pages_;
};

class TTabSheet : public TWinControl {
public:
    TTabSheet(TComponent* owner, std::string name, TPageControl* pageControl);
    ~TTabSheet() override;
    std::string ClassName() const override { return "TTabSheet"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    void SetCaption(const std::string& caption) override;
    TPageControl* PageControl() const { return pageControl_; }
    bool TabVisible() const { return tabVisible_; }
    void SetTabVisible(bool visible);

private:
    TPageControl* pageControl_;
    bool tabVisible_ = true;
};

/// A tool bar: its controls stand left to right in their order, buttons (speed buttons and
/// buttons) at the bar's button size, centred in its height, other controls at their own width.
/// A divider (`TToolButton`) shows only between two shown buttons, so hiding a button never
/// leaves a divider dangling at an end or doubled. The layout runs by itself when the bar is
/// shown or resized and when a control joins it, leaves it, is shown or hidden.
class TToolBar : public TWinControl {
public:
    TToolBar(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TToolBar"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    int ButtonWidth = 70;
    int ButtonHeight = 26;
    /// Lays the controls out now.
    void Arrange();
};

/// A divider of a tool bar: a vertical line in an 8-pixel slot.
class TToolButton : public TControl {
public:
    TToolButton(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TToolButton"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    /// Shown by the layout (a divider between two shown buttons).
    bool Shown() const;
};

class TImage : public TControl {
public:
    TImage(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TImage"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    /// The picture shown at its own size from the top left corner, and the name of the file of
    /// the form resources it came from (empty: none).
    const std::string& Picture() const { return picture_; }
    void SetPicture(const std::string& name, const QPixmap& picture);

private:
    std::string picture_;
};

}  // namespace korva::ui
