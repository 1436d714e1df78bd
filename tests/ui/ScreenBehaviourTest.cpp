// What users meet on every screen: a modal show that its show handler ends, the boxes' buttons
// in the library's language, tool-bar dividers, the memo's Tab, the keypad's Enter, the forms'
// font.
#include <gtest/gtest.h>

#include <QLabel>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "CaptionCheck.h"
#include "lang/SiLang.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/Fonts.h"
#include "ui/Forms.h"
#include "ui/Menus.h"

using namespace korva;
using namespace korva::ui;

namespace {

class ScreenBehaviourTest : public ::testing::Test {
protected:
    void SetUp() override { CreateApplication(); }
    void TearDown() override {
        SetDialogLanguage(1);
        DestroyApplication();
    }
};

TEST_F(ScreenBehaviourTest, ModalShowThatItsShowHandlerEndsReturnsAtOnce) {
    // As a search dialog does when its opening search leaves one row: the result is set while
    // the window is being shown, before any loop runs. The real (Qt) runner must not wait.
    TForm* form = nullptr;
    Application()->CreateForm(form);
    form->OnShow = [](TComponent* s) { static_cast<TForm*>(s)->SetModalResult(mrOk); };
    bool hung = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        hung = true;
        form->Window()->hide();
    });
    guard.start(3000);
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_FALSE(hung);
    EXPECT_FALSE(form->Visible());
    // Nor is the hidden window left registered as modal (it would block every other window).
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // And an ordinary show still waits for its result.
    form->OnShow = nullptr;
    QTimer::singleShot(50, form->Window(), [form] { form->SetModalResult(mrCancel); });
    EXPECT_EQ(form->ShowModal(), mrCancel);
}

TEST_F(ScreenBehaviourTest, BoxButtonsAndCaptionsFollowTheLanguageDispatcher) {
    struct TCaso {
        int Idioma;
        const char *Sim, *Nao, *Cancelar, *Ok, *Confirmacao, *Aviso;
    } casos[] = {
        {1, "&Sim", "&Não", "Cancelar", "OK", "Confirmação", "Aviso"},
        {2, "&Sí", "&No", "Cancelar", "Aceptar", "Confirmación", "Advertencia"},
        {3, "&Yes", "&No", "Cancel", "OK", "Confirm", "Warning"},
    };
    lang::TsiLangDispatcher dispatcher(Application(), "siLangDispatcher_Main", {"Portuguese", "Spanish", "English"});
    for (const TCaso& c : casos) {
        dispatcher.SetActiveLanguage(c.Idioma);
        EXPECT_EQ(DialogLanguage(), c.Idioma);
        EXPECT_EQ(ButtonText(mbYes), c.Sim);
        EXPECT_EQ(ButtonText(mbNo), c.Nao);
        EXPECT_EQ(ButtonText(mbCancel), c.Cancelar);
        EXPECT_EQ(ButtonText(mbOK), c.Ok);
        EXPECT_EQ(DialogCaption(TMsgDlgType::mtConfirmation), c.Confirmacao);
        EXPECT_EQ(DialogCaption(TMsgDlgType::mtWarning), c.Aviso);
    }
    dispatcher.SetActiveLanguage(7);  // no such language: nothing changes
    EXPECT_EQ(DialogLanguage(), 3);
}

TEST_F(ScreenBehaviourTest, ToolBarShowsADividerOnlyBetweenTwoShownButtons) {
    TForm* form = nullptr;
    Application()->CreateForm(form);
    auto* bar = new TToolBar(form, "Bar");
    bar->SetParent(form);
    bar->SetBounds(0, 0, 400, 30);
    auto button = [&](const char* name) {
        auto* b = new TSpeedButton(form, name);
        b->SetParent(bar);
        b->SetCaption(name);
        return b;
    };
    auto divider = [&](const char* name) {
        auto* d = new TToolButton(form, name);
        d->SetParent(bar);
        return d;
    };
    TSpeedButton* ok = button("OK");
    TSpeedButton* cancela = button("Cancela");
    TToolButton* d1 = divider("D1");
    TSpeedButton* localiza = button("Localizar");
    TSpeedButton* tabela = button("Tabela");
    TToolButton* d2 = divider("D2");
    TToolButton* d3 = divider("D3");
    TSpeedButton* sair = button("Sair");
    form->Show();
    bar->Arrange();
    EXPECT_TRUE(d1->Shown());
    EXPECT_TRUE(d2->Shown());
    EXPECT_FALSE(d3->Shown());  // two dividers in a row: one is enough
    EXPECT_EQ(localiza->Left(), cancela->Left() + 70 + 8);
    EXPECT_EQ(ok->Top(), 2);    // centred in the 30-pixel bar
    // A button with a longer caption may keep its own width; the others follow it.
    localiza->KeepWidth = true;
    localiza->SetBounds(0, 0, 120, 26);
    bar->Arrange();
    EXPECT_EQ(localiza->Width(), 120);
    EXPECT_EQ(tabela->Left(), localiza->Left() + 120);
    EXPECT_EQ(tabela->Width(), 70);
    localiza->KeepWidth = false;
    bar->Arrange();
    EXPECT_EQ(localiza->Width(), 70);

    struct TCaso {
        const char* Nome;
        std::vector<TSpeedButton*> Ocultos;
        bool D1, D2;
    } casos[] = {
        {"search button and table hidden", {localiza, tabela}, true, false},
        {"everything after the first divider hidden", {localiza, tabela, sair}, false, false},
        {"first buttons hidden", {ok, cancela}, false, true},
        {"all shown", {}, true, true},
    };
    for (const TCaso& c : casos) {
        for (TSpeedButton* b : {ok, cancela, localiza, tabela, sair}) b->SetVisible(true);
        for (TSpeedButton* b : c.Ocultos) b->SetVisible(false);
        EXPECT_EQ(d1->Shown(), c.D1) << c.Nome;
        EXPECT_EQ(d2->Shown(), c.D2) << c.Nome;
        EXPECT_FALSE(d3->Shown()) << c.Nome;
    }
    // Nothing hidden is left in the row: the shown buttons stand one after the other.
    for (TSpeedButton* b : {ok, cancela, tabela}) b->SetVisible(false);
    EXPECT_EQ(localiza->Left(), 0);
    EXPECT_EQ(sair->Left(), 70 + 8);
}

TEST_F(ScreenBehaviourTest, TabLeavesAMemoAndTheKeypadEnterIsEnter) {
    TForm* form = nullptr;
    Application()->CreateForm(form);
    auto* memo = new TMemo(form, "Memo");
    memo->SetParent(form);
    auto* edit = new TEdit(form, "Edit");
    edit->SetParent(form);
    form->Show();
    form->FocusControl(memo);
    QTest::keyClicks(memo->Widget(), "linha");
    QTest::keyClick(memo->Widget(), Qt::Key_Tab);
    EXPECT_EQ(memo->Text(), "linha");  // no tab character
    EXPECT_TRUE(static_cast<QPlainTextEdit*>(memo->Widget())->tabChangesFocus());

    // A menu item whose shortcut is Enter answers the keypad's Enter as well.
    TPopupMenu* menu = new TPopupMenu(form, "Menu");
    TMenuItem* fechar = menu->Add("Fechar1", "Fechar", "Enter");
    const QList<QKeySequence> keys = fechar->Action()->shortcuts();
    EXPECT_TRUE(keys.contains(QKeySequence(Qt::Key_Return)));
    EXPECT_TRUE(keys.contains(QKeySequence(QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter))));
    TMenuItem* altera = menu->Add("Altera1", "Altera", "Alt+Enter");
    EXPECT_TRUE(altera->Action()->shortcuts().contains(QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key_Enter))));

    // The form sees the keypad's Enter as character 13.
    std::vector<char> keysSeen;
    form->KeyPreview = true;
    form->OnKeyPress = [&](TComponent*, char& k) { keysSeen.push_back(k); };
    QTest::keyClick(edit->Widget(), Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(edit->Widget(), Qt::Key_Return);
    EXPECT_EQ(keysSeen, (std::vector<char>{13, 13}));
}

TEST_F(ScreenBehaviourTest, FormsUseTahomaEightPointsAtElevenPixels) {
    ASSERT_TRUE(MetricCompatibleTahoma())
        << "the metric-compatible Tahoma (package fonts-wine) is missing: run scripts/install-deps.sh";
    TForm* form = nullptr;
    Application()->CreateForm(form);
    const QFontInfo info(form->Window()->font());
    EXPECT_EQ(info.family(), "Tahoma");
    EXPECT_EQ(info.pixelSize(), 11);
    EXPECT_EQ(FontFamily("Verdana"), "DejaVu Sans");
    EXPECT_EQ(FontFamily("Arial"), "Liberation Sans");
}

TEST_F(ScreenBehaviourTest, CaptionCheckFindsACutCaption) {
    TForm* form = nullptr;
    Application()->CreateForm(form);
    form->SetClientSize(300, 100);
    auto* box = new TCheckBox(form, "ckDesc");
    box->SetParent(form);
    box->SetCaption("Decrescente");
    box->SetBounds(10, 10, 50, 17);
    auto* label = new TLabel(form, "Label1");
    label->SetParent(form);
    label->SetCaption("Modo de Pesquisa:");
    label->SetBounds(10, 40, 200, 15);
    form->Show();
    std::vector<std::string> cut = testui::CutCaptions(form->Window());
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].rfind("ckDesc: 'Decrescente' needs ", 0), 0u) << cut[0];
    box->SetBounds(10, 10, 120, 17);
    EXPECT_TRUE(testui::CutCaptions(form->Window()).empty());
    label->SetBounds(10, 40, 40, 15);
    EXPECT_EQ(testui::CutCaptions(form->Window()).size(), 1u);
    EXPECT_EQ(testui::PlainCaption("&Sair && voltar"), "Sair & voltar");
}

TEST_F(ScreenBehaviourTest, LabelHidesItsAcceleratorMark) {
    TForm* form = nullptr;
    Application()->CreateForm(form);
    auto* label = new TLabel(form, "Label1");
    label->SetParent(form);
    for (const auto& [caption, shown] : std::vector<std::pair<std::string, std::string>>{
             {"E&mpresa", "Empresa"}, {"Sair && voltar", "Sair & voltar"}, {"Fim&", "Fim&"}, {"Sem marca", "Sem marca"}}) {
        label->SetCaption(caption);
        EXPECT_EQ(label->Caption(), caption);
        EXPECT_EQ(static_cast<QLabel*>(label->Widget())->text().toStdString(), shown);
    }
}

// Freeing a form with pages runs no page-change handler (it would read a form being freed).
TEST_F(ScreenBehaviourTest, PagesFreedWithTheirFormRunNoChangeHandler) {
    TForm* form = nullptr;
    Application()->CreateForm(form);
    auto* pages = new TPageControl(form, "PageControl1");
    pages->SetParent(form);
    auto* first = new TTabSheet(form, "tbsUm", pages);
    new TTabSheet(form, "tbsDois", pages);
    int changes = 0;
    pages->OnChange = [&](TComponent*) { ++changes; };
    pages->SetActivePage(pages->Pages(1));
    EXPECT_EQ(changes, 1);
    Free(first);  // a page that goes changes nothing the user chose
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(pages->PageCount(), 1);
    pages->SetActivePage(pages->Pages(0));
    Free(form);
    EXPECT_EQ(changes, 1);
}

}  // namespace
