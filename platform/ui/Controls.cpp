/*
 * Wraps Qt widgets in controls that have a parent, an alignment, a tab order and event handlers.
 * Each control stores its own address in a property of its widget, which lets FromWidget lead from
 * a Qt widget back to its control. Setters write the control's fields and pass the value on to the
 * widget; user actions come back as Qt signals and reach OnClick, OnChange or OnDblClick through
 * RunHandler. Layout runs in Realign for aligned children and in Arrange for tool bars and radio
 * groups, started by event filters or by the setters that affect it.
 */
#include "Controls.h"

#include <algorithm>
#include <vector>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QListWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>
#include <QGridLayout>
#include <QVariant>

#include "ui/Application.h"
#include "ui/Fonts.h"
#include "ui/Forms.h"
#include "ui/Texto_p.h"

namespace korva::ui {

QColor ToQColor(TColor c) { return QColor(c.Red(), c.Green(), c.Blue()); }

namespace {

// Name of the widget property that holds the TControl pointer: set in the constructor, cleared in
// the destructor and read by FromWidget.
const char* const kControlProperty = "korvaControl";


// Runs a container's realignment on every resize.
class RealignFilter final : public QObject {
public:
    // Being a QObject child of the widget it watches, the filter is deleted with that widget, so
    // the constructors that install one keep no pointer to it.
    explicit RealignFilter(TWinControl* control) : QObject(control->Widget()), control_(control) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The widget already has its new size when the resize event arrives, so Realign can read
        // it. Returning false lets the widget handle the event as well.
        if (event->type() == QEvent::Resize && watched == control_->Widget()) control_->Realign();
        return false;
    }

private:
    TWinControl* control_;
};

// Sets two roles because Qt's text and list widgets fill their background from Base and plain
// widgets from Window. Working on a copy of the current palette keeps the text colours set by
// SetFontColor, and autoFillBackground makes a plain widget paint its background at all.
void Paint(QWidget* w, TColor color) {
    if (!w) return;
    QPalette p = w->palette();
    p.setColor(QPalette::Base, ToQColor(color));
    p.setColor(QPalette::Window, ToQColor(color));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// A group box as the screens draw it: the caption stands in the frame's top line, at its left,
// the line broken behind it, and the frame's top runs through the caption's middle, so the
// controls placed under the caption sit inside the frame.
class GroupBoxWidget final : public QGroupBox {
public:
    using QGroupBox::QGroupBox;
    /// A control that stands in the frame's top line in place of the caption (a check box that
    /// heads the group); null when none.
    QPointer<QWidget> Heading;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QString caption = title();
        const QFontMetrics fm(font());
        QRect captionRect =
            caption.isEmpty() ? QRect() : QRect(QPoint(8, 0), fm.size(Qt::TextShowMnemonic, caption));
        // Half the caption's height puts the frame's top line through the middle of the text: with
        // a font 16 pixels high, the frame starts at y 8. Without a caption it starts at 0.
        int top = caption.isEmpty() ? 0 : fm.height() / 2;
        // A heading counts only when there is no caption. Its visibility is tested relative to
        // this box, so a heading hidden on its own leaves the top line unbroken.
        if (const QWidget* heading = Heading.data(); caption.isEmpty() && heading && heading->isVisibleTo(this)) {
            captionRect = QRect(heading->pos(), heading->size());
            top = captionRect.center().y();
        }
        // An etched frame: a shadow line with a light line inside it.
        const QRect frame = rect().adjusted(0, top, -1, -1);
        p.save();
        // Cuts the caption's rectangle out of the drawing area, which breaks the frame line there.
        // The restore further down has to come before the caption is drawn, since the text goes
        // into the very rectangle excluded here.
        if (!captionRect.isNull()) p.setClipRegion(QRegion(rect()).subtracted(QRegion(captionRect)));
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(frame.adjusted(0, 0, -1, -1));
        p.setPen(palette().color(QPalette::Light));
        p.drawRect(frame.adjusted(1, 1, 0, 0));
        p.restore();
        if (!captionRect.isNull() && !caption.isEmpty())
            style()->drawItemText(&p, captionRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, palette(),
                                  isEnabled(), caption, QPalette::WindowText);
    }
};

}  // namespace

TControl::TControl(TComponent* owner, std::string name, QWidget* widget)
    : TComponent(owner, std::move(name)), widget_(widget) {
    // The address is stored as a TControl pointer because FromWidget casts it back to exactly that
    // type; a void pointer made from another type of the hierarchy need not have the same value.
    widget_->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(this)));
    if (!Name().empty()) widget_->setObjectName(Q(Name()));
}

TControl::~TControl() {
    // The form is found through the parent chain, so it has to be told before the control is
    // unlinked from its parent below.
    if (TForm* form = ParentForm()) form->ControlFreed(this);
    if (parent_) {
        auto& siblings = parent_->controls_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    if (auto* self = dynamic_cast<TWinControl*>(this)) {
        for (TControl* c : self->controls_) c->parent_ = nullptr;
    }
    QPointer<QWidget> w = widget_;
    if (w) {
        // An invalid QVariant removes the property, so FromWidget cannot hand out this
        // half-destroyed control while Qt takes the widget down.
        w->setProperty(kControlProperty, QVariant());
        delete w.data();
    }
}

QWidget* TControl::Widget() const { return widget_; }

// Moves the control between the child lists of the two parents and reparents its widget to match.
// Ownership is not touched: the owner given at construction still frees the control. A null parent
// detaches it.
void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_) return;
    if (parent_) {
        auto& siblings = parent_->controls_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) {
        // Read before the push, so the first child gets 0 and the fourth gets 3. Siblings are not
        // renumbered when one leaves: with 0, 1 and 2, removing the first and adding another gives
        // a second 2, a tie that TabList settles by child order.
        tabOrder_ = static_cast<int>(parent_->controls_.size());
        parent_->controls_.push_back(this);
        widget_->setParent(parent_->Widget());
        // Qt hides a widget when its parent is set, so the wanted visibility has to be applied
        // again.
        widget_->setVisible(visible_);
        if (align_ != TAlign::alNone) parent_->Realign();
    } else {
        widget_->setParent(nullptr);
    }
}

// The search starts at the control itself, so a form returns itself. A control whose parent chain
// reaches no form gives null, which callers have to expect.
TForm* TControl::ParentForm() const {
    const TControl* c = this;
    while (c) {
        if (auto* f = dynamic_cast<const TForm*>(c)) return const_cast<TForm*>(f);
        c = c->parent_;
    }
    return nullptr;
}

int TControl::Left() const { return widget_->x(); }
int TControl::Top() const { return widget_->y(); }
int TControl::Width() const { return widget_->width(); }
int TControl::Height() const { return widget_->height(); }

void TControl::SetBounds(int left, int top, int width, int height) {
    widget_->setGeometry(left, top, width, height);
    // For an aligned control the given bounds are only partly kept: with alTop the height
    // survives, while Realign sets the position and width anew from the parent.
    if (parent_ && align_ != TAlign::alNone) parent_->Realign();
}

void TControl::SetAlign(TAlign align) {
    align_ = align;
    // Runs for alNone too, because a control that leaves its edge frees room that its aligned
    // siblings take up.
    if (parent_) parent_->Realign();
}

void TControl::SetVisible(bool visible) {
    visible_ = visible;
    // Qt would open a shown widget without a parent as a window of its own. Until there is a
    // parent the wish stays in visible_, and SetParent applies it.
    if (parent_) widget_->setVisible(visible);
    if (parent_ && align_ != TAlign::alNone) parent_->Realign();
    // A tool bar places its controls whatever their alignment, so a hidden button's gap closes
    // only through Arrange. The cast gives null when there is no parent or it is another kind of
    // control.
    if (auto* bar = dynamic_cast<TToolBar*>(parent_)) bar->Arrange();
}

void TControl::SetEnabled(bool enabled) {
    enabled_ = enabled;
    widget_->setEnabled(enabled);
}

void TControl::SetTabStop(bool tabStop) { tabStop_ = tabStop; }

void TControl::SetColor(TColor color) {
    color_ = color;
    Paint(widget_, color);
}

void TControl::SetCursor(TCursor cursor) {
    cursor_ = cursor;
    QWidget* w = Widget();
    if (!w) return;
    switch (cursor) {
        // Unsetting lets the widget show its parent's cursor again, where an explicit arrow would
        // override it.
        case crDefault: w->unsetCursor(); break;
        case crArrow: w->setCursor(Qt::ArrowCursor); break;
        case crIBeam: w->setCursor(Qt::IBeamCursor); break;
        case crHourGlass: w->setCursor(Qt::WaitCursor); break;
        case crSQLWait: w->setCursor(Qt::BusyCursor); break;
        case crNo: w->setCursor(Qt::ForbiddenCursor); break;
    }
}

void TControl::SetHint(const std::string& hint) {
    hint_ = hint;
    widget_->setToolTip(Q(hint));
}

// Only stores the text. Controls that show a caption override this, call it first and then update
// their widget.
void TControl::SetCaption(const std::string& caption) { caption_ = caption; }

void TControl::SetFont(const TFont& font) {
    font_ = font;
    QFont f = ScreenFont(font.Name, font.Size, font.Bold);
    f.setItalic(font.Italic);
    f.setUnderline(font.Underline);
    widget_->setFont(f);
}

void TControl::SetFontColor(TColor color) {
    fontColor_ = color;
    QPalette p = widget_->palette();
    // Widgets draw their text from different roles: labels from WindowText, push buttons from
    // ButtonText, edits from Text. Setting all three makes one method serve every kind of control.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(role, ToQColor(color));
    widget_->setPalette(p);
}

// One disabled or hidden ancestor is enough to refuse the focus. The controls' own flags are read,
// not Qt's state, so the answer does not depend on whether the form is on screen yet.
bool TControl::CanFocus() const {
    for (const TControl* c = this; c; c = c->parent_)
        if (!c->enabled_ || !c->visible_) return false;
    return ParentForm() != nullptr;
}

bool TControl::Focused() const {
    TForm* f = ParentForm();
    return f && f->ActiveControl() == this;
}

void TControl::SetFocus() {
    if (TForm* f = ParentForm()) f->FocusControl(this);
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

// Entry point for clicks that arrive as Qt signals. It runs the virtual Click inside RunHandler,
// so an override such as TButton's takes part. Code that changes a state, as SetChecked does,
// calls Click directly and skips the enabled check.
void TControl::UserClick() {
    if (!enabled_) return;
    RunHandler(this, [this] { Click(); });
}

// Climbs from the given widget to the nearest one that carries a control's address. That is needed
// because Qt widgets have inner children, such as a list's viewport, that belong to no control of
// their own. Null means no widget up to the window belongs to a control.
TControl* TControl::FromWidget(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant v = w->property(kControlProperty);
        if (v.isValid()) return static_cast<TControl*>(v.value<void*>());
    }
    return nullptr;
}

// Docks the visible aligned children, each taking its strip from the rectangle left over by those
// before. In a container of 200 by 100, an alTop child 20 high gets the full width, an alLeft
// child 50 wide then stands at (0, 20) with height 80, and an alClient child gets (50, 20) with
// size 150 by 80. Children of the same alignment stack in child order, but several alClient
// children get the same rectangle.
void TWinControl::Realign() {
    QWidget* w = Widget();
    if (!w) return;
    int left = 0, top = 0, right = w->width(), bottom = w->height();
    // Sets the widget's geometry directly, because SetBounds would call Realign again for an
    // aligned child. Sizes are held at zero or more for when the strips need more room than the
    // container has.
    auto place = [](TControl* c, int x, int y, int cw, int ch) {
        c->Widget()->setGeometry(x, y, std::max(cw, 0), std::max(ch, 0));
    };
    for (TAlign pass : {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient}) {
        for (TControl* c : controls_) {
            if (c->Align() != pass || !c->Visible()) continue;
            const int h = c->Height(), cw = c->Width();
            switch (pass) {
                case TAlign::alTop: place(c, left, top, right - left, h); top += h; break;
                case TAlign::alBottom: place(c, left, bottom - h, right - left, h); bottom -= h; break;
                case TAlign::alLeft: place(c, left, top, cw, bottom - top); left += cw; break;
                case TAlign::alRight: place(c, right - cw, top, cw, bottom - top); right -= cw; break;
                case TAlign::alClient: place(c, left, top, right - left, bottom - top); break;
                case TAlign::alNone: break;
            }
        }
    }
}

// Flattens the tree of controls into the order in which Tab visits them. A container with children
// is replaced by its children's list, even if it is a tab stop itself; when it is hidden or
// disabled, its whole content drops out. Buttons and other childless TWinControls count as plain
// controls and are listed by their TabStop flag alone, so their visibility and enabling are not
// tested here.
std::vector<TControl*> TWinControl::TabList() const {
    std::vector<TControl*> ordered(controls_);
    // The sort must be stable so that controls with equal tab orders keep their child order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
    std::vector<TControl*> out;
    for (TControl* c : ordered) {
        auto* container = dynamic_cast<TWinControl*>(c);
        if (container && !container->controls_.empty()) {
            if (!c->Visible() || !c->Enabled()) continue;
            auto inner = container->TabList();
            out.insert(out.end(), inner.begin(), inner.end());
        } else if (c->TabStop()) {
            out.push_back(c);
        }
    }
    return out;
}

TPanel::TPanel(TComponent* owner, std::string name)
    : TWinControl(owner, std::move(name), new QFrame) {
    Widget()->installEventFilter(new RealignFilter(this));
}

TGroupBox::TGroupBox(TComponent* owner, std::string name)
    : TWinControl(owner, std::move(name), new GroupBoxWidget) {
    Widget()->installEventFilter(new RealignFilter(this));
}

void TGroupBox::SetCaption(const std::string& caption) {
    TControl::SetCaption(caption);
    static_cast<QGroupBox*>(Widget())->setTitle(Q(caption));
}

void TGroupBox::SetHeading(TControl* heading) {
    heading_ = heading;
    auto* w = static_cast<GroupBoxWidget*>(Widget());
    // The widget holds the heading in a QPointer, which turns null when the heading's widget is
    // deleted, so painting does not reach a widget that is gone.
    w->Heading = heading ? heading->Widget() : nullptr;
    w->update();
}

TBevel::TBevel(TComponent* owner, std::string name) : TControl(owner, std::move(name), new QFrame) {
    static_cast<QFrame*>(Widget())->setFrameShape(QFrame::HLine);
}

TLabel::TLabel(TComponent* owner, std::string name) : TControl(owner, std::move(name), new QLabel) {}

// Gives the caption as it reads on screen, without its access key markers: an ampersand is dropped
// and the character after it is taken as it is. "&Salvar" becomes "Salvar" and "A && B" becomes "A
// & B"; an ampersand at the very end has nothing to mark and stays.
std::string ShownCaption(std::string_view caption) {
    std::string shown;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

void TLabel::SetCaption(const std::string& caption) {
    TControl::SetCaption(caption);
    auto* label = static_cast<QLabel*>(Widget());
    // Plain text keeps Qt from reading a caption that looks like markup as rich text. A QLabel
    // without a buddy shows ampersands literally, which is why ShownCaption removes the markers
    // first.
    label->setTextFormat(Qt::PlainText);
    label->setText(Q(ShownCaption(caption)));
}

void TCustomEdit::SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

void TCustomEdit::SetColor(TColor color) { TControl::SetColor(color); }

TEdit::TEdit(TComponent* owner, std::string name)
    : TCustomEdit(owner, std::move(name), new QLineEdit) {
    SetTabStop(true);
    auto* e = static_cast<QLineEdit*>(Widget());
    // textEdited reports only the user's edits, so the setText below does not bring the handler
    // back into itself. For the same reason SetCaption has to call OnChange on its own.
    QObject::connect(e, &QLineEdit::textEdited, e, [this, e](const QString& t) {
        if (CharCaseUpper && t != t.toUpper()) {
            // setText moves the cursor to the end, so its position is saved and put back;
            // otherwise typing in the middle of a text would jump.
            const int pos = e->cursorPosition();
            e->setText(t.toUpper());
            e->setCursorPosition(pos);
        }
        if (OnChange) RunHandler(this, [this] { OnChange(this); });
    });
}

std::string TEdit::Caption() const { return static_cast<QLineEdit*>(Widget())->text().toStdString(); }

void TEdit::SetCaption(const std::string& text) {
    auto* e = static_cast<QLineEdit*>(Widget());
    // Setting the text already shown is no change and does not run OnChange.
    if (e->text() == Q(text)) return;
    e->setText(Q(text));
    if (OnChange) OnChange(this);
}

void TEdit::SetReadOnly(bool readOnly) {
    TCustomEdit::SetReadOnly(readOnly);
    static_cast<QLineEdit*>(Widget())->setReadOnly(readOnly);
}

TMemo::TMemo(TComponent* owner, std::string name)
    : TCustomMemo(owner, std::move(name), new QPlainTextEdit) {
    SetTabStop(true);
    auto* e = static_cast<QPlainTextEdit*>(Widget());
    e->setTabChangesFocus(true);  // Tab moves on, as in every other control
    // Unlike the line edit's signal, textChanged also reports changes made by code, so SetCaption
    // and AddLine do not call OnChange themselves.
    QObject::connect(e, &QPlainTextEdit::textChanged, e, [this] {
        if (OnChange) RunHandler(this, [this] { OnChange(this); });
    });
}

std::string TMemo::Caption() const {
    return static_cast<QPlainTextEdit*>(Widget())->toPlainText().toStdString();
}

void TMemo::SetCaption(const std::string& text) {
    static_cast<QPlainTextEdit*>(Widget())->setPlainText(Q(text));
}

void TMemo::SetReadOnly(bool readOnly) {
    TCustomEdit::SetReadOnly(readOnly);
    static_cast<QPlainTextEdit*>(Widget())->setReadOnly(readOnly);
}

void TMemo::SetBorderStyle(TBorderStyle style) {
    borderStyle_ = style;
    static_cast<QPlainTextEdit*>(Widget())->setFrameShape(style == TBorderStyle::bsNone ? QFrame::NoFrame
                                                                                         : QFrame::StyledPanel);
}

std::vector<std::string> TMemo::Lines() const {
    std::vector<std::string> lines;
    const QString text = static_cast<QPlainTextEdit*>(Widget())->toPlainText();
    // Splitting an empty text would give one empty line, so an empty memo returns no lines here. A
    // line break at the end does count: "a" followed by a break gives "a" and an empty line.
    if (text.isEmpty()) return lines;
    for (const QString& l : text.split('\n')) lines.push_back(l.toStdString());
    return lines;
}

void TMemo::AddLine(const std::string& line) {
    static_cast<QPlainTextEdit*>(Widget())->appendPlainText(Q(line));
}

TButton::TButton(TComponent* owner, std::string name)
    : TWinControl(owner, std::move(name), new QPushButton) {
    SetTabStop(true);
    auto* b = static_cast<QPushButton*>(Widget());
    // In a dialog Qt makes push buttons auto-default, which lets Enter press one of them without
    // the screen asking for it.
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, b, [this] { UserClick(); });
}

void TButton::SetCaption(const std::string& caption) {
    TControl::SetCaption(caption);
    static_cast<QPushButton*>(Widget())->setText(Q(caption));
}

void TButton::Click() {
    // The form is given the result before OnClick runs. Zero stands for a button that sets none.
    if (ModalResult != 0)
        if (TForm* f = ParentForm()) f->SetModalResult(static_cast<TModalResult>(ModalResult));
    TControl::Click();
}

namespace {

// A flat tool button that places its glyph and caption itself, so that the caption's full height
// fits under the glyph in a small button.
class SpeedButtonWidget final : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionToolButton opt;
        initStyleOption(&opt);
        // A flat button shows its panel only while it is enabled and under the mouse, pressed or
        // checked. One that is not flat shows it at all times.
        const bool hot = isEnabled() && (underMouse() || isDown() || isChecked());
        if (hot || !autoRaise()) {
            QStyleOption panel;
            panel.initFrom(this);
            panel.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
            p.drawPrimitive(QStyle::PE_PanelButtonTool, panel);
        }
        const QFontMetrics fm(font());
        const bool glyph = !icon().isNull() && toolButtonStyle() != Qt::ToolButtonTextOnly;
        const int iconH = glyph ? iconSize().height() : 0;
        const int textH = fm.ascent() + fm.descent();
        // Centres glyph and caption as one block: in a button 50 high, a glyph of 24 and text of
        // 15 start at (50 - 24 - 15) / 2 = 5, and the caption follows at 29. When they do not fit,
        // the block starts at 0 and the caption's lower part is cut.
        const int top = std::max(0, (height() - iconH - textH) / 2);
        if (glyph) {
            const QPixmap pm = icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
            p.drawPixmap((width() - iconSize().width()) / 2, top, pm);
        }
        const QRect textRect(0, top + iconH, width(), textH);
        const QPalette::ColorRole role = QPalette::ButtonText;
        // A disabled button's caption is grey, whatever colour the screen gave its text (a
        // style sheet colours every state alike).
        QPalette cores = palette();
        if (!isEnabled())
            cores.setColor(QPalette::Disabled, role, style()->standardPalette().color(QPalette::Disabled, role));
        p.drawItemText(textRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic, cores, isEnabled(), text(),
                       role);
    }
};

}  // namespace

TSpeedButton::TSpeedButton(TComponent* owner, std::string name)
    : TControl(owner, std::move(name), new SpeedButtonWidget) {
    auto* b = static_cast<QToolButton*>(Widget());
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QObject::connect(b, &QToolButton::clicked, b, [this] { UserClick(); });
}

void TSpeedButton::SetCaption(const std::string& caption) {
    TControl::SetCaption(caption);
    static_cast<QToolButton*>(Widget())->setText(Q(caption));
}

void TSpeedButton::SetFlat(bool flat) {
    flat_ = flat;
    auto* b = static_cast<QToolButton*>(Widget());
    b->setAutoRaise(flat);
    // The text-only style also makes paintEvent leave the glyph out, so a button that is not flat
    // shows just its caption even when a picture is set.
    b->setToolButtonStyle(flat ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextOnly);
}

void TSpeedButton::SetGlyph(const std::string& name, const QPixmap& picture) {
    glyph_ = name;
    auto* b = static_cast<QToolButton*>(Widget());
    b->setIcon(QIcon(picture));
    // The icon takes the picture's own size, or Qt would scale a larger one down to the style's
    // default. paintEvent computes its layout from this size too.
    b->setIconSize(picture.size());
}

TCheckBox::TCheckBox(TComponent* owner, std::string name)
    : TWinControl(owner, std::move(name), new QCheckBox) {
    SetTabStop(true);
    auto* b = static_cast<QCheckBox*>(Widget());
    // clicked is not emitted by setChecked, so SetChecked runs Click itself and the handler runs
    // once on either path.
    QObject::connect(b, &QCheckBox::clicked, b, [this] { UserClick(); });
}

void TCheckBox::SetCaption(const std::string& caption) {
    TControl::SetCaption(caption);
    static_cast<QCheckBox*>(Widget())->setText(Q(caption));
}

bool TCheckBox::Checked() const { return static_cast<QCheckBox*>(Widget())->isChecked(); }

void TCheckBox::SetChecked(bool checked) {
    auto* b = static_cast<QCheckBox*>(Widget());
    if (b->isChecked() == checked) return;
    b->setChecked(checked);
    Click();  // changing the state by code runs the click handler too
}

TRadioButton::TRadioButton(TComponent* owner, std::string name)
    : TWinControl(owner, std::move(name), new QRadioButton) {
    SetTabStop(true);
    auto* b = static_cast<QRadioButton*>(Widget());
    QObject::connect(b, &QRadioButton::clicked, b, [this] { UserClick(); });
}

void TRadioButton::SetCaption(const std::string& caption) {
    TControl::SetCaption(caption);
    static_cast<QRadioButton*>(Widget())->setText(Q(caption));
}

bool TRadioButton::Checked() const { return static_cast<QRadioButton*>(Widget())->isChecked(); }

void TRadioButton::SetChecked(bool checked) {
    auto* b = static_cast<QRadioButton*>(Widget());
    if (b->isChecked() == checked) return;
    if (!checked) {
        // Qt refuses to uncheck the checked button of an exclusive set, so exclusivity is lifted
        // for the one call. Clearing a button this way does not run Click, unlike checking it.
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
        return;
    }
    b->setChecked(true);
    Click();
}

TRadioGroup::TRadioGroup(TComponent* owner, std::string name)
    : TCustomRadioGroup(owner, std::move(name), new GroupBoxWidget) {
    SetTabStop(true);
    auto* layout = new QGridLayout(Widget());
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setVerticalSpacing(0);
    auto* group = new QButtonGroup(Widget());
    // The group is kept in no member; the other methods find it by this object name, so the name
    // here and in their findChild calls must stay the same.
    group->setObjectName("buttons");
    QObject::connect(group, &QButtonGroup::idClicked, Widget(), [this](int) { UserClick(); });
}

void TRadioGroup::SetCaption(const std::string& caption) {
    TControl::SetCaption(caption);
    static_cast<QGroupBox*>(Widget())->setTitle(Q(caption));
}

void TRadioGroup::SetItems(const std::vector<std::string>& items) {
    auto* group = Widget()->findChild<QButtonGroup*>("buttons");
    // buttons() returns a list of its own, so removing and deleting buttons inside the loop does
    // not disturb it.
    for (QAbstractButton* b : group->buttons()) {
        group->removeButton(b);
        delete b;
    }
    items_ = items;
    // Button ids count from 0 in item order, which is what makes the checked id equal the item
    // index. The new buttons start unchecked, so ItemIndex is -1 after the items are set.
    int id = 0;
    for (const auto& item : items_) group->addButton(new QRadioButton(Q(item), Widget()), id++);
    Arrange();
}

void TRadioGroup::SetColumns(int columns) {
    // Kept at 1 or more because Arrange divides by it.
    columns_ = std::max(columns, 1);
    Arrange();
}

// Fills the grid column by column. Five buttons in two columns give (5 + 2 - 1) / 2 = 3 rows:
// buttons 0 to 2 stand in the first column, 3 and 4 in the second.
void TRadioGroup::Arrange() {
    auto* layout = static_cast<QGridLayout*>(Widget()->layout());
    const QList<QAbstractButton*> buttons = Widget()->findChild<QButtonGroup*>("buttons")->buttons();
    const int n = static_cast<int>(buttons.size());
    const int rows = std::max((n + columns_ - 1) / columns_, 1);
    for (QAbstractButton* b : buttons) layout->removeWidget(b);
    // A grid layout keeps its columns once they have been used, so old stretches are reset first;
    // otherwise columns left from a wider arrangement would still take up width.
    for (int c = 0; c < layout->columnCount(); ++c) layout->setColumnStretch(c, 0);
    for (int i = 0; i < n; ++i) layout->addWidget(buttons[i], i % rows, i / rows);
    for (int c = 0; c < columns_; ++c) layout->setColumnStretch(c, 1);
}

int TRadioGroup::ItemIndex() const {
    return Widget()->findChild<QButtonGroup*>("buttons")->checkedId();
}

void TRadioGroup::SetItemIndex(int index) {
    auto* group = Widget()->findChild<QButtonGroup*>("buttons");
    // An index that has no button, such as -1, clears the choice without running Click. Choosing
    // the button that is already checked does nothing, and checking another one runs Click. As
    // with a single radio button, exclusivity must be off while the checked one is cleared.
    if (QAbstractButton* b = group->button(index)) {
        if (b->isChecked()) return;
        b->setChecked(true);
        Click();
    } else if (QAbstractButton* checked = group->checkedButton()) {
        group->setExclusive(false);
        checked->setChecked(false);
        group->setExclusive(true);
    }
}

TComboBox::TComboBox(TComponent* owner, std::string name)
    : TWinControl(owner, std::move(name), new QComboBox) {
    SetTabStop(true);
    auto* c = static_cast<QComboBox*>(Widget());
    // activated reports only the user's choice, including the same item picked again. Setting the
    // items or the index by code does not run OnChange.
    QObject::connect(c, QOverload<int>::of(&QComboBox::activated), c, [this](int) {
        if (OnChange) RunHandler(this, [this] { OnChange(this); });
    });
}

void TComboBox::SetItems(const std::vector<std::string>& items) {
    auto* c = static_cast<QComboBox*>(Widget());
    // The selection goes with the old items. Qt then selects the first item added to the empty
    // box, so a filled list starts at index 0 and an empty one at -1.
    c->clear();
    for (const auto& i : items) c->addItem(Q(i));
}

std::vector<std::string> TComboBox::Items() const {
    auto* c = static_cast<QComboBox*>(Widget());
    std::vector<std::string> out;
    for (int i = 0; i < c->count(); ++i) out.push_back(c->itemText(i).toStdString());
    return out;
}

int TComboBox::ItemIndex() const { return static_cast<QComboBox*>(Widget())->currentIndex(); }

void TComboBox::SetItemIndex(int index) { static_cast<QComboBox*>(Widget())->setCurrentIndex(index); }

std::string TComboBox::Caption() const {
    return static_cast<QComboBox*>(Widget())->currentText().toStdString();
}

TListBox::TListBox(TComponent* owner, std::string name)
    : TWinControl(owner, std::move(name), new QListWidget) {
    SetTabStop(true);
    auto* l = static_cast<QListWidget*>(Widget());
    QObject::connect(l, &QListWidget::itemDoubleClicked, l, [this](QListWidgetItem*) {
        if (OnDblClick) RunHandler(this, [this] { OnDblClick(this); });
    });
}

void TListBox::Clear() { static_cast<QListWidget*>(Widget())->clear(); }

void TListBox::Add(const std::string& item) {
    auto* l = static_cast<QListWidget*>(Widget());
    if (!Sorted) {
        l->addItem(Q(item));
        return;
    }
    // Sorted lists compare without regard to case, as the platform's sorted lists do.
    const QString text = Q(item);
    // Relies on the items already being in order. Equal texts are passed over, so a duplicate goes
    // behind the earlier ones: adding "BIA" to "Ana" and "bia" inserts at 2.
    int pos = 0;
    while (pos < l->count() && QString::compare(l->item(pos)->text(), text, Qt::CaseInsensitive) <= 0) ++pos;
    l->insertItem(pos, text);
}

// takeItem hands ownership to the caller, so the item must be deleted here. An index out of range
// gives null, and deleting null does nothing.
void TListBox::Delete(int index) { delete static_cast<QListWidget*>(Widget())->takeItem(index); }

// Returns the first match, compared without regard to case even when the list is not sorted, or -1
// when there is none.
int TListBox::IndexOf(const std::string& item) const {
    auto* l = static_cast<QListWidget*>(Widget());
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->text().compare(Q(item), Qt::CaseInsensitive) == 0) return i;
    return -1;
}

int TListBox::Count() const { return static_cast<QListWidget*>(Widget())->count(); }

std::string TListBox::Item(int index) const {
    auto* l = static_cast<QListWidget*>(Widget());
    QListWidgetItem* it = l->item(index);
    // An index out of range gives an empty string, which cannot be told from an item with no text.
    return it ? it->text().toStdString() : std::string();
}

std::vector<std::string> TListBox::Items() const {
    std::vector<std::string> out;
    for (int i = 0; i < Count(); ++i) out.push_back(Item(i));
    return out;
}

int TListBox::ItemIndex() const { return static_cast<QListWidget*>(Widget())->currentRow(); }

void TListBox::SetItemIndex(int index) { static_cast<QListWidget*>(Widget())->setCurrentRow(index); }

namespace {

// The user's turning of a page control's pages: the control focused on the page shown is left
// first, before the page hides it (which would move the focus under the page change and have a
// refusal said while the pages turn). A refusal keeps the page.
class LeavePageFirst final : public QObject {
public:
    LeavePageFirst(QObject* parent, TPageControl* pages) : QObject(parent), pages_(pages) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        // One filter watches two objects: clicks and the wheel are caught on the tab bar, the
        // page-turning keys on the tab widget. Returning true swallows the event, so a refused
        // leave means Qt does not turn the page.
        if (auto* bar = qobject_cast<QTabBar*>(watched)) {
            if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
                auto* me = static_cast<QMouseEvent*>(event);
                const int tab = bar->tabAt(me->position().toPoint());
                // Only a left click on a tab other than the current one turns the page. tabAt
                // gives -1 beside the tabs, and such clicks pass through without moving the focus.
                if (me->button() == Qt::LeftButton && tab >= 0 && tab != bar->currentIndex()) return !pages_->LeaveActivePage();
            } else if (event->type() == QEvent::Wheel) {
                return !pages_->LeaveActivePage();
            }
        } else if (event->type() == QEvent::KeyPress) {
            auto* ke = static_cast<QKeyEvent*>(event);
            const int k = ke->key();
            if ((ke->modifiers() & Qt::ControlModifier) &&
                (k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_PageUp || k == Qt::Key_PageDown))
                return !pages_->LeaveActivePage();
        }
        return false;
    }

private:
    TPageControl* pages_;
};

}  // namespace

TPageControl::TPageControl(TComponent* owner, std::string name)
    : TWinControl(owner, std::move(name), new QTabWidget) {
    SetTabStop(true);
    auto* t = static_cast<QTabWidget*>(Widget());
    // currentChanged also fires for page changes made by code, so SetActivePage runs OnChange,
    // whereas SetItemIndex of a combo box does not.
    QObject::connect(t, &QTabWidget::currentChanged, t, [this](int) {
        if (OnChange) RunHandler(this, [this] { OnChange(this); });
    });
    auto* leave = new LeavePageFirst(t, this);
    t->installEventFilter(leave);
    t->tabBar()->installEventFilter(leave);
}

// Moves the focus from a control on the active page, at whatever depth, to the page control
// itself, and returns whether the form allowed it. When the focus is elsewhere or there is no
// form, page or active control, nothing has to be left and the answer is true.
bool TPageControl::LeaveActivePage() {
    TForm* form = ParentForm();
    TTabSheet* page = ActivePage();
    TControl* active = form ? form->ActiveControl() : nullptr;
    if (!page || !active || active == this) return true;
    for (TWinControl* p = active->Parent(); p; p = p->Parent())
        if (p == page) return form->FocusControl(this);
    return true;
}

// Finds the page by its widget, since a Qt tab index need not be a position in pages_. Null when
// no page is current.
TTabSheet* TPageControl::ActivePage() const {
    QWidget* current = static_cast<QTabWidget*>(Widget())->currentWidget();
    for (TTabSheet* p : pages_)
        if (p->Widget() == current) return p;
    return nullptr;
}

void TPageControl::SetActivePage(TTabSheet* page) {
    if (page) static_cast<QTabWidget*>(Widget())->setCurrentWidget(page->Widget());
}

int TPageControl::ActivePageIndex() const {
    TTabSheet* active = ActivePage();
    for (size_t i = 0; i < pages_.size(); ++i)
        if (pages_[i] == active) return static_cast<int>(i);
    return -1;
}

// Turns the page controls around a control so that its page shows. Pages are collected from the
// inside out and turned from the outside in, so an outer page is in front before one nested in it
// is turned. Pages already active are skipped, which spares their OnChange, and pages with a
// hidden tab are left as they are.
void BringIntoView(TControl& control) {
    std::vector<TTabSheet*> pages;
    for (TWinControl* p = control.Parent(); p; p = p->Parent())
        if (auto* page = dynamic_cast<TTabSheet*>(p)) pages.push_back(page);
    for (auto it = pages.rbegin(); it != pages.rend(); ++it)
        if ((*it)->TabVisible() && (*it)->PageControl()->ActivePage() != *it) (*it)->PageControl()->SetActivePage(*it);
}

TTabSheet::TTabSheet(TComponent* owner, std::string name, TPageControl* pageControl)
    : TWinControl(owner, std::move(name), new QWidget), pageControl_(pageControl) {
    Widget()->installEventFilter(new RealignFilter(this));
    pageControl_->pages_.push_back(this);
    // The page control is the page's parent for focus and enabling; Qt keeps the page in the
    // tab widget's stack.
    SetParent(pageControl_);
    // Has to come last. Adding the first page emits currentChanged at once, and ActivePage finds
    // the page only when it is already in pages_. SetParent before it would otherwise take the
    // widget out of the stack again. The tab has no text until SetCaption runs.
    static_cast<QTabWidget*>(pageControl_->Widget())->addTab(Widget(), QString());
}

TTabSheet::~TTabSheet() {
    if (pageControl_) {
        auto& pages = pageControl_->pages_;
        pages.erase(std::remove(pages.begin(), pages.end(), this), pages.end());
        // A page that goes is no page change of the user's: the control's change handler, which
        // may read the form being freed, does not run for it.
        auto* t = static_cast<QTabWidget*>(pageControl_->Widget());
        if (t && Widget()) {
            const QSignalBlocker quiet(t);
            // removeTab takes the page out without deleting its widget; the TControl destructor,
            // which runs after this one, does that.
            t->removeTab(t->indexOf(Widget()));
        }
    }
}

void TTabSheet::SetCaption(const std::string& caption) {
    TControl::SetCaption(caption);
    auto* t = static_cast<QTabWidget*>(pageControl_->Widget());
    // The index is looked up on each call because it shifts when an earlier page is removed.
    t->setTabText(t->indexOf(Widget()), Q(caption));
}

// Hides only the tab. The page stays in pages_ and in the tab widget, so its index and its
// controls are kept.
void TTabSheet::SetTabVisible(bool visible) {
    tabVisible_ = visible;
    auto* t = static_cast<QTabWidget*>(pageControl_->Widget());
    t->setTabVisible(t->indexOf(Widget()), visible);
}

namespace {

// Lays a tool bar out again when it is shown or resized or a control joins or leaves it (the
// control's own size is set after it joins, so the layout waits for a posted request).
class ToolBarLayout final : public QObject {
public:
    explicit ToolBarLayout(TToolBar* bar) : QObject(bar->Widget()), bar_(bar) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != bar_->Widget()) return false;
        switch (event->type()) {
            case QEvent::ChildAdded:
            case QEvent::ChildRemoved:
                // Qt takes ownership of the posted event and merges layout requests still waiting
                // for the same widget, so adding ten buttons in a row leads to one layout.
                QCoreApplication::postEvent(bar_->Widget(), new QEvent(QEvent::LayoutRequest));
                break;
            case QEvent::Show:
            case QEvent::Resize:
            case QEvent::LayoutRequest: bar_->Arrange(); break;
            default: break;
        }
        return false;
    }

private:
    TToolBar* bar_;
};

// Width in pixels that a shown divider takes up in the bar.
constexpr int kDivider = 8;

}  // namespace

TToolBar::TToolBar(TComponent* owner, std::string name)
    : TWinControl(owner, std::move(name), new QFrame) {
    Widget()->installEventFilter(new ToolBarLayout(this));
}

// Places the visible controls from left to right and shows a divider only between two buttons.
// With buttons 60 wide, the row button, divider, divider, button, divider puts the first button at
// 0, the first divider at 60 and the second button at 68; the other two dividers are hidden.
void TToolBar::Arrange() {
    if (!Widget()) return;
    // Hiding or showing a child posts the bar a layout request, which runs this again: each
    // divider is set once to what it ends as (setting a widget to the visibility it has posts
    // nothing), so a layout that changes nothing posts nothing and the bar comes to rest.
    const int top = std::max(0, (Height() - ButtonHeight) / 2);
    int left = 0;
    bool buttonBefore = false;   // a shown button since the last shown divider
    TToolButton* pending = nullptr;  // a divider waiting for a button after it
    std::vector<TToolButton*> shown;
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        QWidget* w = c->Widget();
        if (!w) continue;
        if (auto* divider = dynamic_cast<TToolButton*>(c)) {
            if (c->Visible() && buttonBefore && !pending) pending = divider;
            continue;
        }
        if (!c->Visible()) continue;
        // Only buttons are given the bar's common size and top. Other controls keep their own size
        // and top, and a waiting divider is not placed before them but stays pending until the
        // next button.
        const bool button = dynamic_cast<TSpeedButton*>(c) || dynamic_cast<TButton*>(c);
        if (button && pending) {
            pending->Widget()->setGeometry(left, top + 2, kDivider, std::max(ButtonHeight - 4, 0));
            shown.push_back(pending);
            left += kDivider;
            pending = nullptr;
            buttonBefore = false;
        }
        auto* speed = dynamic_cast<TSpeedButton*>(c);
        // A speed button with KeepWidth set keeps its own width but still gets the common height.
        const int width = button && !(speed && speed->KeepWidth) ? ButtonWidth : c->Width();
        w->setGeometry(left, button ? top : c->Top(), width, button ? ButtonHeight : c->Height());
        left += width;
        if (button) buttonBefore = true;
    }
    // Set on the widget and not through SetVisible, which would overwrite the divider's own flag
    // and call Arrange again. The flag says whether a divider is wanted, the widget whether it is
    // shown now.
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* divider = dynamic_cast<TToolButton*>(Controls(i)); divider && divider->Widget())
            divider->Widget()->setVisible(std::find(shown.begin(), shown.end(), divider) != shown.end());
}

TToolButton::TToolButton(TComponent* owner, std::string name)
    : TControl(owner, std::move(name), new QFrame) {
    static_cast<QFrame*>(Widget())->setFrameShape(QFrame::VLine);
    static_cast<QFrame*>(Widget())->setFrameShadow(QFrame::Sunken);
}

// Tells what Arrange decided, which may differ from Visible. Testing against the parent widget
// gives the right answer even while the form itself is hidden.
bool TToolButton::Shown() const { return Widget() && Widget()->isVisibleTo(Widget()->parentWidget()); }

TImage::TImage(TComponent* owner, std::string name) : TControl(owner, std::move(name), new QLabel) {}

void TImage::SetPicture(const std::string& name, const QPixmap& picture) {
    picture_ = name;
    static_cast<QLabel*>(Widget())->setPixmap(picture);
}

}  // namespace korva::ui
