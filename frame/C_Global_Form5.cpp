/*
 * Provides two base forms that are built in layers from form resources: a form with a tool bar,
 * and on top of it one that can be closed and walked through with Enter. Construction runs from
 * base to descendant, so the tool bar's resource is read before the one with the close button. An
 * event filter on the window realigns the controls whenever the size changes. Buttons added in
 * code go through AddToolButton, which styles them and then has the bar arranged.
 */
#include "C_Global_Form5.h"

#include <QDialog>
#include <QEvent>
#include <QIcon>
#include <QPalette>
#include <QToolButton>

#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"
#include "ui/FormResource.h"
#include "ui/Fonts.h"
#include "ui/Menus.h"
#include "ui/Published.h"

using namespace korva;

namespace {

// The form's window: aligned controls follow every resize, whatever size a descendant gave it,
// and are laid out once more the first time it is shown.
class FormWindowFilter final : public QObject {
public:
    // The window becomes the filter's parent, so Qt deletes the filter with it and nobody else has
    // to. The form is only borrowed.
    FormWindowFilter(QWidget* window, ui::TForm* form) : QObject(window), window_(window), form_(form) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_) return false;
        // Every resize realigns, but only the first show does. For the sequence resize, show,
        // show, the form is laid out twice and the last event changes nothing.
        if (event->type() == QEvent::Resize || (!shown_ && event->type() == QEvent::Show)) {
            shown_ = shown_ || event->type() == QEvent::Show;
            form_->Realign();
        }
        // Returning false lets the event go on to the window, which still has to handle it.
        return false;
    }

private:
    QWidget* window_;
    ui::TForm* form_;
    bool shown_ = false;
};

constexpr ui::TFieldInfo kGlobalFields[] = {
    ui::Field<&TF_Global_Form5::Panel_ToolBar>("Panel_ToolBar"),
    ui::Field<&TF_Global_Form5::Panel_TopToolBar>("Panel_TopToolBar"),
    ui::Field<&TF_Global_Form5::ToolBar1>("ToolBar1"),
    ui::Field<&TF_Global_Form5::Panel_Separator_1>("Panel_Separator_1"),
    ui::Field<&TF_Global_Form5::Bevel_Panel>("Bevel_Panel"),
};

// These are pointers to virtual members, so a call through them reaches a descendant's override.
constexpr korva::TMethodInfo kSingleHandlers[] = {
    korva::Publish<&TF_Single_Form5::FormCreate>("FormCreate"),
    korva::Publish<&TF_Single_Form5::FormKeyPress>("FormKeyPress"),
    korva::Publish<&TF_Single_Form5::B_SairClick>("B_SairClick"),
    korva::Publish<&TF_Single_Form5::Sair1Click>("Sair1Click"),
    korva::Publish<&TF_Single_Form5::FormShow>("FormShow"),
    korva::Publish<&TF_Single_Form5::FormDestroy>("FormDestroy"),
};
constexpr ui::TFieldInfo kSingleFields[] = {
    ui::Field<&TF_Single_Form5::B_Sair>("B_Sair"),
    ui::Field<&TF_Single_Form5::PopupMenu3>("PopupMenu3"),
    ui::Field<&TF_Single_Form5::Sair1>("Sair1"),
};

}  // namespace

const ui::TComponentClass TF_Global_Form5::Class{"TF_Global_Form5", &ui::TForm::Class, nullptr, {}, {}, kGlobalFields};
// Names the tool-bar form's class as its parent, matching the C++ inheritance.
const ui::TComponentClass TF_Single_Form5::Class{"TF_Single_Form5", &TF_Global_Form5::Class, nullptr, {},
                                                 kSingleHandlers, kSingleFields};

// ---- TF_Global_Form5 -----------------------------------------------------------------------------

TF_Global_Form5::TF_Global_Form5(ui::TComponent* owner, std::string name) : TForm(owner, std::move(name)) {
    ui::ReadFormResource(*this, Class, "F_Global_Form5");
    // Installed after the resource is read, so size changes made during the reading do not pass
    // through the filter.
    Window()->installEventFilter(new FormWindowFilter(Window(), this));
}

// Needs ToolBar1 to be bound already, since the button takes both its parent and its size from it.
// The form is the owner; the caller gets a pointer it must not delete.
ui::TSpeedButton* TF_Global_Form5::AddToolButton(const std::string& name, const std::string& caption,
                                                 const std::string& hint, const QIcon& glyph) {
    auto* b = new ui::TSpeedButton(this, name);
    b->SetParent(ToolBar1);
    b->SetCaption(caption);
    b->SetHint(hint);
    b->Flat = true;
    // The cast is unchecked and relies on a speed button's widget being a QToolButton.
    auto* tb = static_cast<QToolButton*>(b->Widget());
    tb->setAutoRaise(true);
    tb->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tb->setIcon(glyph);
    // Glyph and caption share the 26-pixel button: a small glyph, no padding.
    tb->setIconSize(QSize(12, 12));
    tb->setFont(ui::ScreenFont("Tahoma", 8, true));
    QPalette pal = tb->palette();
    pal.setColor(QPalette::ButtonText, ui::ToQColor(ui::clNavy));
    pal.setColor(QPalette::WindowText, ui::ToQColor(ui::clNavy));
    tb->setPalette(pal);
    // Only the size matters here; the position 0, 0 is provisional until the bar is arranged on
    // the next line.
    b->SetBounds(0, 0, ToolBar1->ButtonWidth, ToolBar1->ButtonHeight);
    ArrumaToolBar();
    return b;
}

void TF_Global_Form5::ArrumaToolBar() {
    if (ToolBar1) ToolBar1->Arrange();
}

// ---- TF_Single_Form5 -----------------------------------------------------------------------------

TF_Single_Form5::TF_Single_Form5(ui::TComponent* owner, std::string name) : TF_Global_Form5(owner, std::move(name)) {
    ui::ReadFormResource(*this, Class, "F_Single_Form5");
}

void TF_Single_Form5::FormCreate(ui::TComponent*) {
    if (ui::TApplication* app = ui::Application()) app->ProcessMessages();
}

// The order of the cases matters: grid and memo return before the key is cleared, so they still
// receive Enter, while for other controls it is consumed and the focus moves on.
void TF_Single_Form5::FormKeyPress(ui::TComponent*, char& key) {
    if (key != 13) return;
    ui::TControl* focused = ActiveControl();
    if (auto* grid = dynamic_cast<ui::TDBGrid*>(focused)) {
        // The next column, from the last back to the first; the grid still gets the key.
        const int last = static_cast<int>(grid->ShownColumns().size()) - 1;
        // With three shown columns last is 2, so the index goes 0, 1, 2 and back to 0. With no
        // columns last is -1 and the index is set to 0.
        grid->SetSelectedIndex(grid->SelectedIndex() < last ? grid->SelectedIndex() + 1 : 0);
        return;
    }
    if (dynamic_cast<ui::TCustomMemo*>(focused)) return;  // a new line in the memo
    key = 0;
    SelectNext(focused, true);
}

void TF_Single_Form5::B_SairClick(ui::TComponent*) { Close(); }

void TF_Single_Form5::Sair1Click(ui::TComponent*) { B_Sair->Click(); }

void TF_Single_Form5::FormShow(ui::TComponent*) {}

void TF_Single_Form5::FormDestroy(ui::TComponent*) {}
