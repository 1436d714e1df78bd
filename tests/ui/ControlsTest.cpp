#include "ui/Controls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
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
    b->SetEnabled(false);
    form->FocusControl(a);
    form->SelectNext(a);
    EXPECT_EQ(form->ActiveControl(), c);
    form->SelectNext(c);
    EXPECT_EQ(form->ActiveControl(), a);
}

TEST_F(ControlsTest, AlignDocksChildrenToTheSidesOfTheirParent) {
    auto* top = Add<TPanel>("Panel_ToolBar");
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
        if (key == 13) key = 0;
    };
    form->Show();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(edit->Widget(), &enter);
    EXPECT_EQ(seen, std::vector<int>{13});
    form->Hide();
}

}  // namespace
