#include "C_Global_Form5.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QToolButton>

#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"
#include "ui/Fonts.h"
#include "ui/Menus.h"

using namespace korva;

namespace {

// The form's window: aligned controls follow every resize, whatever size a descendant gave it,
// and are laid out once more the first time it is shown.
class FormWindowFilter final : public QObject {
public:
    FormWindowFilter(QWidget* window, ui::TForm* form) : QObject(window), window_(window), form_(form) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_) return false;
        if (event->type() == QEvent::Resize || (!shown_ && event->type() == QEvent::Show)) {
            shown_ = shown_ || event->type() == QEvent::Show;
            form_->Realign();
        }
        return false;
    }

private:
    QWidget* window_;
    ui::TForm* form_;
    bool shown_ = false;
};

// The glyph of the close button: a door with an arrow leaving it.
QIcon GlyphSair() {
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x80, 0x50, 0x20), 1.5));
    p.setBrush(QColor(0xC8, 0x8A, 0x3C));
    p.drawRect(QRectF(3, 2, 9, 16));
    p.setBrush(QColor(0x40, 0x20, 0x00));
    p.drawEllipse(QPointF(10, 10), 0.9, 0.9);
    p.setPen(QPen(QColor(0x00, 0x00, 0x80), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(11, 10), QPointF(18, 10));
    QPainterPath head;
    head.moveTo(15, 7);
    head.lineTo(18, 10);
    head.lineTo(15, 13);
    p.setBrush(Qt::NoBrush);
    p.drawPath(head);
    return QIcon(pm);
}

}  // namespace

// ---- TF_Global_Form5 -----------------------------------------------------------------------------

TF_Global_Form5::TF_Global_Form5(ui::TComponent* owner, std::string name) : TForm(owner, std::move(name)) {
    SetCaption("<Inserir um Título>");
    QDialog* w = Window();
    // Single border: the user does not resize the window (code may).
    w->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    w->setSizeGripEnabled(false);
    SetClientSize(398, 210);
    Position = ui::TPosition::poScreenCenter;
    w->installEventFilter(new FormWindowFilter(w, this));

    Panel_ToolBar = new ui::TPanel(this, "Panel_ToolBar");
    Panel_ToolBar->SetParent(this);
    Panel_ToolBar->SetBounds(0, 0, 398, 37);
    Panel_ToolBar->SetAlign(ui::TAlign::alTop);
    Panel_ToolBar->SetColor(ui::clWhite);
    Panel_ToolBar->BevelOuter = false;
    static_cast<QFrame*>(Panel_ToolBar->Widget())->setFrameShape(QFrame::NoFrame);

    Panel_TopToolBar = new ui::TPanel(this, "Panel_TopToolBar");
    Panel_TopToolBar->SetParent(Panel_ToolBar);
    Panel_TopToolBar->SetBounds(0, 0, 398, 5);
    Panel_TopToolBar->SetAlign(ui::TAlign::alTop);
    Panel_TopToolBar->SetColor(ui::clWhite);
    Panel_TopToolBar->BevelOuter = false;

    ToolBar1 = new ui::TToolBar(this, "ToolBar1");
    ToolBar1->SetParent(Panel_ToolBar);
    ToolBar1->SetBounds(0, 5, 398, 30);
    ToolBar1->SetAlign(ui::TAlign::alTop);
    ToolBar1->SetColor(ui::clWhite);
    ToolBar1->ButtonWidth = 70;
    ToolBar1->ButtonHeight = 26;

    Bevel_Panel = new ui::TBevel(this, "Bevel_Panel");
    Bevel_Panel->SetParent(Panel_ToolBar);
    Bevel_Panel->SetBounds(0, 34, 398, 3);
    Bevel_Panel->SetAlign(ui::TAlign::alBottom);

    Panel_Separator_1 = new ui::TPanel(this, "Panel_Separator_1");
    Panel_Separator_1->SetParent(ToolBar1);
    Panel_Separator_1->SetBounds(0, 0, 1, 26);
    Panel_Separator_1->SetColor(ui::clWhite);
    Panel_Separator_1->BevelOuter = false;
}

ui::TSpeedButton* TF_Global_Form5::AddToolButton(const std::string& name, const std::string& caption,
                                                 const std::string& hint, const QIcon& glyph) {
    auto* b = new ui::TSpeedButton(this, name);
    b->SetParent(ToolBar1);
    b->SetCaption(caption);
    b->SetHint(hint);
    b->Flat = true;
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
    b->SetBounds(0, 0, ToolBar1->ButtonWidth, ToolBar1->ButtonHeight);
    ArrumaToolBar();
    return b;
}

void TF_Global_Form5::ArrumaToolBar() {
    if (ToolBar1) ToolBar1->Arrange();
}

// ---- TF_Single_Form5 -----------------------------------------------------------------------------

TF_Single_Form5::TF_Single_Form5(ui::TComponent* owner, std::string name) : TF_Global_Form5(owner, std::move(name)) {
    QDialog* w = Window();
    // Sizeable border with the system menu and the minimize button.
    w->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    w->setSizeGripEnabled(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::Text, Qt::black);
    w->setPalette(pal);
    KeyPreview = true;

    B_Sair = AddToolButton("B_Sair", "&Sair", "Fechar a tela", GlyphSair());

    PopupMenu3 = new ui::TPopupMenu(this, "PopupMenu3");
    Sair1 = PopupMenu3->Add("Sair1", "&Sair", "Esc");
    SetPopupMenu(PopupMenu3);

    OnCreate = [this](ui::TComponent* s) { FormCreate(s); };
    OnKeyPress = [this](ui::TComponent* s, char& key) { FormKeyPress(s, key); };
    OnShow = [this](ui::TComponent* s) { FormShow(s); };
    OnDestroy = [this](ui::TComponent* s) { FormDestroy(s); };
    B_Sair->OnClick = [this](ui::TComponent* s) { B_SairClick(s); };
    Sair1->OnClick = [this](ui::TComponent* s) { Sair1Click(s); };
}

void TF_Single_Form5::FormCreate(ui::TComponent*) {
    if (ui::TApplication* app = ui::Application()) app->ProcessMessages();
}

void TF_Single_Form5::FormKeyPress(ui::TComponent*, char& key) {
    if (key != 13) return;
    ui::TControl* focused = ActiveControl();
    if (auto* grid = dynamic_cast<ui::TDBGrid*>(focused)) {
        // The next column, from the last back to the first; the grid still gets the key.
        const int last = static_cast<int>(grid->ShownColumns().size()) - 1;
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
