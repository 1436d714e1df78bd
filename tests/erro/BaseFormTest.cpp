// The plain base forms: the tool-bar strip, the close button and Escape, and Enter
// as the move to the next control, also from column to column in a data grid.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include "C_Global_Form5.h"
#include "ErroTestUtil.h"
#include "db/Query.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"
#include "ui/Menus.h"

using namespace korva;
using namespace korva::erro_test;

namespace {

// Counts the Enter keys that reach a widget (after the form's key preview).
class EnterCounter final : public QObject {
public:
    // Counts presses and not releases, so one typed Enter adds 1 even though the widget gets two
    // events. Nothing resets it: a test compares it with all the Enters since the filter was
    // installed.
    int Count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) ++Count;
        }
        // False lets the event go on to the widget, so counting leaves the behaviour under test as
        // it is. True would swallow every key.
        return false;
    }
};

// A screen built on TF_Single_Form5 that records the inherited handlers it passes through.
class TF_Teste : public TF_Single_Form5 {
public:
    explicit TF_Teste(ui::TComponent* owner) : TF_Single_Form5(owner, "F_Teste") { SetCaption("Teste"); }
    std::string ClassName() const override { return "TF_Teste"; }
    void FormCreate(ui::TComponent* s) override {
        // The inherited handler runs before the entry is written, so "FormCreate" in the list
        // means the base creation got through without raising.
        TF_Single_Form5::FormCreate(s);
        calls.push_back("FormCreate");
    }
    void Sair1Click(ui::TComponent* s) override {
        // Written before the inherited call, unlike in FormCreate. The inherited Sair1Click goes
        // on to B_SairClick, so the list reads in calling order; with the entry after the call the
        // two names would be swapped.
        calls.push_back("Sair1Click");
        TF_Single_Form5::Sair1Click(s);
    }
    void B_SairClick(ui::TComponent* s) override {
        calls.push_back("B_SairClick");
        TF_Single_Form5::B_SairClick(s);
    }
    // The handlers in the order they were entered. It starts with "FormCreate" from SetUp, so a
    // test that wants only its own events clears it first.
    std::vector<std::string> calls;
};

class BaseFormTest : public LibraryFixture {
protected:
    template <typename T>
    T* Add(ui::TWinControl* parent, const std::string& name, int top) {
        // The form is the owner whatever the parent is; the parent only decides where the control
        // sits. A test therefore frees nothing that it adds here.
        auto* c = new T(form, name);
        c->SetParent(parent);
        // Left 10, 150 by 22 suits a one-line edit. Panels, grids and memos get a second SetBounds
        // from the test.
        c->SetBounds(10, top, 150, 22);
        return c;
    }
    void SetUp() override {
        // The library has to be loaded and attached before the form is created, and the form is
        // freed before the library goes down in TearDown.
        LibraryFixture::SetUp();
        ui::Application()->CreateForm(form);
    }
    void TearDown() override {
        ui::Free(form);
        LibraryFixture::TearDown();
    }
    // Enter typed on the focused control's widget, as the user types it. Each key event gets a
    // time of its own: the form's window takes an event seen again with the same address and time
    // for one travelling up to the parents (QTest's key events all have time 0).
    void Enter() {
        // A fatal assertion in a helper leaves only the helper. The test itself goes on, and its
        // next check of the active control shows the failure.
        ASSERT_NE(form->ActiveControl(), nullptr);
        // Static, so the time keeps growing over calls and tests: the first call uses 1001 and
        // 1002, the second 1003 and 1004. The events are locals and may well get the same address
        // on each call, so the time is what tells them apart.
        static quint64 time = 1000;
        // Taken once, before the press. The press may move the focus, and the release still has to
        // go to the widget where the key went down.
        QWidget* w = form->ActiveControl()->Widget();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        press.setTimestamp(++time);
        // sendEvent returns after the event has been handled, so the caller can check the focus at
        // once without processing events.
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
        release.setTimestamp(++time);
        QApplication::sendEvent(w, &release);
    }
    TF_Teste* form = nullptr;
};

TEST_F(BaseFormTest, GlobalFormHasTheToolBarStrip) {
    // A second form beside the fixture's own. TearDown knows only the fixture's, so this test
    // frees this one itself.
    TF_Global_Form5* global = nullptr;
    ui::Application()->CreateForm(global);
    global->Show();
    EXPECT_EQ(global->ClassName(), "TF_Global_Form5");
    EXPECT_EQ(global->Caption(), "<Inserir um Título>");
    EXPECT_EQ(global->Window()->width(), 398);
    EXPECT_EQ(global->Window()->height(), 210);
    EXPECT_TRUE(global->Window()->windowFlags() & Qt::MSWindowsFixedSizeDialogHint);  // single border

    EXPECT_EQ(global->Panel_ToolBar->Align(), ui::TAlign::alTop);
    EXPECT_EQ(global->Panel_ToolBar->Height(), 37);
    EXPECT_EQ(global->Panel_ToolBar->Width(), 398);
    EXPECT_EQ(global->Panel_ToolBar->Color(), ui::clWhite);
    EXPECT_FALSE(global->Panel_ToolBar->BevelOuter);
    // From top to bottom: the 5-pixel strip, the 30-pixel tool bar and the bottom line.
    ASSERT_EQ(global->Panel_ToolBar->ControlCount(), 3);
    EXPECT_EQ(global->Panel_ToolBar->Controls(0), global->Panel_TopToolBar);
    EXPECT_EQ(global->Panel_ToolBar->Controls(1), global->ToolBar1);
    EXPECT_EQ(global->Panel_ToolBar->Controls(2), global->Bevel_Panel);
    EXPECT_EQ(global->Panel_TopToolBar->Top(), 0);
    EXPECT_EQ(global->Panel_TopToolBar->Height(), 5);
    EXPECT_EQ(global->ToolBar1->Top(), 5);
    EXPECT_EQ(global->ToolBar1->Height(), 30);
    EXPECT_EQ(global->ToolBar1->ButtonHeight, 26);
    EXPECT_EQ(global->ToolBar1->ButtonWidth, 70);
    EXPECT_EQ(global->ToolBar1->Color(), ui::clWhite);
    EXPECT_EQ(global->Bevel_Panel->Align(), ui::TAlign::alBottom);
    EXPECT_EQ(global->Bevel_Panel->Height(), 3);
    // 34 is the strip's 37 less the line's own 3. The tool bar ends at 5 + 30 = 35, so the two
    // share one pixel row.
    EXPECT_EQ(global->Bevel_Panel->Top(), 34);
    ASSERT_EQ(global->ToolBar1->ControlCount(), 1);
    EXPECT_EQ(global->ToolBar1->Controls(0), global->Panel_Separator_1);
    EXPECT_EQ(global->Panel_Separator_1->Width(), 1);
    EXPECT_EQ(global->Panel_Separator_1->Color(), ui::clWhite);
    // Centred on the screen.
    const QRect screen = global->Window()->screen()->availableGeometry();
    // QRect gives its centre in whole pixels, so an even width or height rounds it; hence the
    // tolerance of 1.
    EXPECT_NEAR(global->Window()->frameGeometry().center().x(), screen.center().x(), 1);
    EXPECT_NEAR(global->Window()->frameGeometry().center().y(), screen.center().y(), 1);
    ui::Free(global);
}

TEST_F(BaseFormTest, SingleFormAddsTheCloseButtonEscapeAndKeyPreview) {
    EXPECT_EQ(form->calls, std::vector<std::string>{"FormCreate"});  // the inherited creation ran
    EXPECT_TRUE(form->KeyPreview);
    EXPECT_FALSE(form->Window()->windowFlags() & Qt::MSWindowsFixedSizeDialogHint);  // sizeable
    EXPECT_TRUE(form->Window()->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form->Window()->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form->B_Sair->Parent(), form->ToolBar1);
    EXPECT_EQ(form->B_Sair->Caption(), "&Sair");
    EXPECT_EQ(form->B_Sair->Hint(), "Fechar a tela");
    EXPECT_TRUE(form->B_Sair->Flat());
    auto* button = static_cast<QToolButton*>(form->B_Sair->Widget());
    EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_TRUE(button->font().bold());
    EXPECT_EQ(button->palette().color(QPalette::ButtonText), QColor(0, 0, 0x80));
    EXPECT_FALSE(button->icon().isNull());
    EXPECT_EQ(form->PopupMenu(), form->PopupMenu3);
    ASSERT_EQ(form->PopupMenu3->Items().size(), 1u);
    EXPECT_EQ(form->PopupMenu3->Items()[0], form->Sair1);
    EXPECT_EQ(form->Sair1->Caption(), "&Sair");
    EXPECT_EQ(form->Sair1->ShortCut(), "Esc");
    EXPECT_EQ(form->Sair1->Action()->shortcut(), QKeySequence(Qt::Key_Escape));
    // The button follows the 1-pixel separator in the tool bar, at the tool bar's button size.
    form->Show();
    // Lets the events posted by showing the form run before the button's position and size are
    // read.
    QApplication::processEvents();
    // 1 is the width of the separator in front of it; 70 and 26 are the tool bar's ButtonWidth and
    // ButtonHeight.
    EXPECT_EQ(form->B_Sair->Left(), 1);
    EXPECT_EQ(form->B_Sair->Width(), 70);
    EXPECT_EQ(form->B_Sair->Height(), 26);
    form->Hide();
}

TEST_F(BaseFormTest, EscapeAndTheCloseButtonCloseTheFormTheSameWay) {
    auto* edit = Add<ui::TEdit>(form, "Edit1", 60);
    // ShowModal returns only once the form is closed, so the key has to be sent from a step
    // scripted beforehand that runs during the modal show. Each ShowModal here has its own step.
    runner.Then([&](ui::TForm& f) {
        // Escape works through the shortcut of the menu item Sair1, and a shortcut needs an active
        // window.
        Activate(f);
        edit->SetFocus();
        QTest::keyClick(edit->Widget(), Qt::Key_Escape);
    });
    EXPECT_EQ(form->ShowModal(), ui::mrCancel);
    // Escape enters at the menu item, whose handler passes on to the button's. Both ways thus end
    // in B_SairClick, which closes the form.
    EXPECT_EQ(form->calls, (std::vector<std::string>{"FormCreate", "Sair1Click", "B_SairClick"}));

    // The same form is shown again, not created again, so after this the list holds the button's
    // path alone: no FormCreate and no Sair1Click.
    form->calls.clear();
    runner.Then([&](ui::TForm&) { form->B_Sair->Click(); });
    EXPECT_EQ(form->ShowModal(), ui::mrCancel);
    EXPECT_EQ(form->calls, std::vector<std::string>{"B_SairClick"});

    form->Show();  // modeless: the button hides it
    EXPECT_TRUE(form->Visible());
    QTest::mouseClick(form->B_Sair->Widget(), Qt::LeftButton);
    EXPECT_FALSE(form->Visible());
}

TEST_F(BaseFormTest, EnterMovesToTheNextControlAndTheEditNeverSeesIt) {
    auto* panel = Add<ui::TPanel>(form, "Panel1", 40);
    // Replaces the bounds given by Add. The lowest edit ends at 80 + 22 = 102, inside the panel's
    // 150.
    panel->SetBounds(0, 40, 300, 150);
    auto* e1 = Add<ui::TEdit>(panel, "Edit1", 5);
    auto* e2 = Add<ui::TEdit>(panel, "Edit2", 30);
    auto* disabled = Add<ui::TEdit>(panel, "Edit3", 55);
    disabled->SetEnabled(false);
    auto* e4 = Add<ui::TEdit>(panel, "Edit4", 80);
    std::vector<std::string> exits;
    // The handler gets the sender as a TComponent. The cast holds because it is set on these edits
    // only; the disabled one is left out as it should never have the focus.
    for (ui::TEdit* e : {e1, e2, e4}) e->OnExit = [&exits](ui::TComponent* s) { exits.push_back(static_cast<ui::TEdit*>(s)->Name()); };
    EnterCounter counter;
    // The filter sits on the first edit alone. The counter is a local that dies before the form
    // does; Qt drops a destroyed filter object by itself.
    e1->Widget()->installEventFilter(&counter);
    bool returnPressed = false;
    QObject::connect(static_cast<QLineEdit*>(e1->Widget()), &QLineEdit::returnPressed, [&] { returnPressed = true; });
    form->Show();
    e1->SetText("abc");
    e1->SetFocus();

    // A chain: each step starts where the one before it ended, and the last wraps from the final
    // edit to the first.
    struct Step {
        const char* from;
        const char* to;
    } steps[] = {{"Edit1", "Edit2"}, {"Edit2", "Edit4"} /* the disabled edit is skipped */, {"Edit4", "Edit1"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.from);
        // Fatal, because the steps after a wrong start would only repeat the same failure.
        ASSERT_EQ(form->ActiveControl()->Name(), s.from);
        Enter();
        EXPECT_EQ(form->ActiveControl()->Name(), s.to);
    }
    EXPECT_EQ(exits, (std::vector<std::string>{"Edit1", "Edit2", "Edit4"}));  // the exit handlers ran
    EXPECT_EQ(counter.Count, 0);  // swallowed by the form
    EXPECT_FALSE(returnPressed);
    EXPECT_EQ(e1->Text(), "abc");
    // Other keys reach the edit.
    QTest::keyClick(e1->Widget(), Qt::Key_D);
    EXPECT_EQ(e1->Text(), "abcd");
    form->Hide();
}

TEST_F(BaseFormTest, EnterInADataGridMovesTheSelectedColumnAndWraps) {
    // The query is a local, while the data source and the grid belong to the form and live until
    // TearDown. That is why the test detaches it at the end.
    db::TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("select codigo_empresa, razao_social, nome_fantasia from korva_fis.empresa order by 1");
    q.Open();
    auto* source = new ui::TDataSource(form, "DS");
    source->SetDataSet(&q);
    auto* before = Add<ui::TEdit>(form, "Edit1", 45);
    auto* grid = Add<ui::TDBGrid>(form, "DBGrid1", 70);
    grid->SetBounds(10, 70, 360, 120);
    grid->SetDataSource(source);
    EnterCounter counter;
    grid->Widget()->installEventFilter(&counter);
    form->Show();
    // Starting in the edit makes the first Enter an ordinary move into the grid. That key goes to
    // the edit's widget, so the grid's counter is still 0 when the loop starts and its four Enters
    // give 4.
    before->SetFocus();
    Enter();
    ASSERT_EQ(form->ActiveControl(), grid);
    // The wrap below depends on this number: with three columns the index after 2 is 0.
    ASSERT_EQ(grid->ShownColumns().size(), 3u);

    // Column 0 -> 1 -> 2 -> back to 0; the focus stays in the grid and the record does not move.
    for (int expected : {1, 2, 0, 1}) {
        SCOPED_TRACE(expected);
        Enter();
        EXPECT_EQ(form->ActiveControl(), grid);
        EXPECT_EQ(grid->SelectedIndex(), expected);
        // The wrap to column 0 stays on the same row; a step down would make this 2.
        EXPECT_EQ(q.RecNo(), 1);
    }
    EXPECT_EQ(counter.Count, 4);  // not swallowed: the grid still gets every Enter
    // Detached while the query still exists, so that the source and the grid don't keep a pointer
    // to a destroyed local.
    source->SetDataSet(nullptr);
    q.Close();
    form->Hide();
}

TEST_F(BaseFormTest, EnterInAMemoStartsANewLineAndKeepsTheFocus) {
    // Gives the focus another place to go. If the memo were alone, keeping the focus would prove
    // nothing.
    auto* edit = Add<ui::TEdit>(form, "Edit1", 45);
    auto* memo = Add<ui::TMemo>(form, "Memo1", 70);
    memo->SetBounds(10, 70, 300, 80);
    (void)edit;
    form->Show();
    memo->SetFocus();
    auto* text = static_cast<QPlainTextEdit*>(memo->Widget());
    QTest::keyClicks(text, "linha 1");
    Enter();
    QTest::keyClicks(text, "linha 2");
    EXPECT_EQ(form->ActiveControl(), memo);
    // Two entries mean that the Enter between the two typed texts reached the memo as a line
    // break.
    EXPECT_EQ(memo->Lines(), (std::vector<std::string>{"linha 1", "linha 2"}));
    form->Hide();
}

}  // namespace
