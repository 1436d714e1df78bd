/*
 * Checks the visual controls against the Qt widgets beneath them: clicks, focus moves, docking,
 * menus, sorted lists, key preview and radio groups. Each test builds its controls on one form of
 * 300 by 200, acts through the control or directly on its widget, and compares the state of both
 * sides. Controls are owned by the form whatever their parent, and the form goes with the
 * application, so tests free nothing themselves. Layout results need the form realigned, or shown
 * with its events processed, before they are read.
 */
#include "ui/Controls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QToolButton>

#include "core/SysUtils.h"
#include "ui/Application.h"
#include "ui/Forms.h"
#include "ui/Menus.h"

using namespace korva;
using namespace korva::ui;

namespace {

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        CreateApplication();
        Application()->CreateForm(form);
        form->SetClientSize(300, 200);
    }
    void TearDown() override { DestroyApplication(); }
    template <typename T>
    T* Add(const std::string& name, TWinControl* parent = nullptr) {
        // The form is the owner even when another control is the parent, so names must be unique
        // over the whole form, not just within a panel.
        auto* c = new T(form, name);
        c->SetParent(parent ? parent : form);
        return c;
    }
    TForm* form = nullptr;
};

TEST_F(ControlsTest, ProgrammaticClickRunsEvenWhenDisabledButAUserClickDoesNot) {
    auto* button = Add<TSpeedButton>("B_Novo");
    int clicks = 0;
    button->OnClick = [&](TComponent*) { ++clicks; };
    button->SetEnabled(false);
    // Click() called from code runs the handler although the button is disabled. The widget's own
    // click() obeys the disabled state, so the count stays at 1 until the button is enabled.
    button->Click();
    EXPECT_EQ(clicks, 1);
    static_cast<QToolButton*>(button->Widget())->click();  // what a user's click does
    EXPECT_EQ(clicks, 1);
    button->SetEnabled(true);
    static_cast<QToolButton*>(button->Widget())->click();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, ExitHandlerThatRaisesKeepsTheFocus) {
    auto* code = Add<TEdit>("E_Codigo");
    auto* name = Add<TEdit>("E_Nome");
    std::vector<std::string> events;
    code->OnExit = [&](TComponent*) {
        events.push_back("exit code");
        // The abort vetoes the focus change: FocusControl returns false, the active control stays
        // `code`, and the enter handler of `name` has not run. With the text "1" the second
        // attempt passes, which gives two exits and one enter.
        if (code->Text().empty()) throw EAbort();
    };
    name->OnEnter = [&](TComponent*) { events.push_back("enter name"); };
    ASSERT_TRUE(form->FocusControl(code));
    EXPECT_FALSE(form->FocusControl(name));
    EXPECT_EQ(form->ActiveControl(), code);
    code->SetText("1");
    EXPECT_TRUE(form->FocusControl(name));
    EXPECT_EQ(form->ActiveControl(), name);
    EXPECT_EQ(events, (std::vector<std::string>{"exit code", "exit code", "enter name"}));
}

TEST_F(ControlsTest, SelectNextFollowsTabOrderSkipsDisabledAndWraps) {
    auto* panel = Add<TPanel>("Panel1");
    auto* a = Add<TEdit>("A", panel);
    auto* b = Add<TEdit>("B", panel);
    auto* c = Add<TEdit>("C");
    // With B disabled, the step from A leaves the panel and lands on C. The next step wraps round
    // to A, inside the panel again.
    b->SetEnabled(false);
    form->FocusControl(a);
    form->SelectNext(a);
    EXPECT_EQ(form->ActiveControl(), c);
    form->SelectNext(c);
    EXPECT_EQ(form->ActiveControl(), a);
}

TEST_F(ControlsTest, AlignDocksChildrenToTheSidesOfTheirParent) {
    auto* top = Add<TPanel>("Panel_ToolBar");
    // The width of 10 is overridden by docking to the top, which stretches the panel to 300. Its
    // height of 37 is kept, leaving 200 - 37 = 163 for the client panel.
    top->SetBounds(0, 0, 10, 37);
    top->SetAlign(TAlign::alTop);
    auto* client = Add<TPanel>("Panel_Client");
    client->SetAlign(TAlign::alClient);
    form->Realign();
    EXPECT_EQ(top->Width(), 300);
    EXPECT_EQ(top->Height(), 37);
    EXPECT_EQ(client->Top(), 37);
    EXPECT_EQ(client->Height(), 163);
}

TEST_F(ControlsTest, MenuShortcutClicksOnlyWhenEnabled) {
    auto* menu = new TPopupMenu(form, "PopupMenu1");
    auto* item = menu->Add("Grava1", "&Grava", "Ctrl+S");
    form->SetPopupMenu(menu);
    int clicks = 0;
    item->OnClick = [&](TComponent*) { ++clicks; };
    // The first trigger counts 1, the trigger on the disabled item adds nothing, and Click() from
    // code still runs, making 2.
    item->Action()->trigger();
    item->SetEnabled(false);
    item->Action()->trigger();
    item->Click();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(item->Action()->shortcut(), QKeySequence("Ctrl+S"));
}

TEST_F(ControlsTest, ListBoxSortedInsertAndLookup) {
    auto* list = Add<TListBox>("ListFieldWhere");
    list->Sorted = true;
    // The order ignores case: by byte values "codigo" would come after "VALOR". Lookup ignores
    // case too, so "nome" finds NOME at index 1.
    for (const char* n : {"VALOR", "codigo", "NOME"}) list->Add(n);
    EXPECT_EQ(list->Items(), (std::vector<std::string>{"codigo", "NOME", "VALOR"}));
    EXPECT_EQ(list->IndexOf("nome"), 1);
    list->Delete(0);
    EXPECT_EQ(list->Count(), 2);
}

TEST_F(ControlsTest, KeyPreviewEnterSwallowedBeforeTheEdit) {
    auto* edit = Add<TEdit>("Edit1");
    form->KeyPreview = true;
    std::vector<int> seen;
    form->OnKeyPress = [&](TComponent*, char& key) {
        seen.push_back(key);
        // Setting the key to zero swallows it. The handler takes the key by reference for this
        // purpose, and it sees 13 because the event's text is a carriage return.
        if (key == 13) key = 0;
    };
    form->Show();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(edit->Widget(), &enter);
    EXPECT_EQ(seen, std::vector<int>{13});
    form->Hide();
}


// A radio group lays its items out in its columns, filled column by column; each item keeps the
// room it needs, enabled or not (a three-item group one line high showed none of them).
TEST_F(ControlsTest, RadioGroupItemsInColumnsShownEnabledOrNot) {
    struct TCaso {
        int itens, colunas, altura;
        std::vector<std::pair<int, int>> lugares;  // (column, row) of each item
    };
    // With 5 items in 2 columns the first column takes 3 and the second takes the remaining 2, so
    // item 3 starts again at row 0.
    const std::vector<TCaso> casos = {
        {3, 3, 44, {{0, 0}, {1, 0}, {2, 0}}},
        {3, 1, 90, {{0, 0}, {0, 1}, {0, 2}}},
        {5, 2, 90, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}}},
    };
    for (const TCaso& c : casos)
        for (bool habilitado : {true, false}) {
            SCOPED_TRACE(std::to_string(c.itens) + " items in " + std::to_string(c.colunas) + " columns" +
                         (habilitado ? "" : ", disabled"));
            // All six groups live on the same form until the test ends, so the name joins the
            // column count and the enabled flag, as in "rgp31" and "rgp30".
            auto* g = Add<TRadioGroup>("rgp" + std::to_string(c.colunas) + std::to_string(habilitado));
            std::vector<std::string> itens;
            for (int i = 0; i < c.itens; ++i) itens.push_back("Item " + std::to_string(i));
            g->SetItems(itens);
            g->SetColumns(c.colunas);
            g->SetCaption("Opção");
            g->SetBounds(4, 2, 260, c.altura);
            g->SetItemIndex(0);
            g->SetEnabled(habilitado);
            form->Show();
            // Positions are settled by the layout while events run; reading them earlier could
            // give places not yet computed.
            QApplication::processEvents();
            const QList<QRadioButton*> botoes = g->Widget()->findChildren<QRadioButton*>();
            // Stops the test on a wrong count, since the loops below index the positions by item
            // number.
            ASSERT_EQ(botoes.size(), c.itens);
            std::vector<int> xs, ys;
            for (QRadioButton* b : botoes) {
                EXPECT_TRUE(b->isVisible());
                EXPECT_GE(b->height(), b->minimumSizeHint().height()) << b->text().toStdString();
                EXPECT_TRUE(g->Widget()->rect().contains(b->geometry())) << b->text().toStdString();
                EXPECT_EQ(b->isEnabled(), habilitado);
                xs.push_back(b->x());
                ys.push_back(b->y());
            }
            // Places are compared in pairs rather than with fixed pixels, which depend on style
            // and font. In the group of five, items 0 and 3 share row 0, so their y must be equal
            // and the x of item 0 smaller.
            for (int i = 0; i < c.itens; ++i)
                for (int j = 0; j < c.itens; ++j) {
                    const auto [ci, ri] = c.lugares[static_cast<size_t>(i)];
                    const auto [cj, rj] = c.lugares[static_cast<size_t>(j)];
                    if (ci == cj) { EXPECT_EQ(xs[static_cast<size_t>(i)], xs[static_cast<size_t>(j)]); }
                    if (ci < cj) { EXPECT_LT(xs[static_cast<size_t>(i)], xs[static_cast<size_t>(j)]); }
                    if (ri == rj) { EXPECT_EQ(ys[static_cast<size_t>(i)], ys[static_cast<size_t>(j)]); }
                    if (ri < rj) { EXPECT_LT(ys[static_cast<size_t>(i)], ys[static_cast<size_t>(j)]); }
                }
            EXPECT_EQ(g->ItemIndex(), 0);
            form->Hide();
        }
}

}  // namespace
