// Message boxes and modal forms where no one can answer: they are answered at once, written to
// standard error and counted, and neither they nor the scripted service ever wait.
#include "ui/Dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "ui/Application.h"
#include "ui/Forms.h"

using namespace korva::ui;

namespace {

// Runs `call` and says whether it waited in an event loop of its own (a modal box or form on
// screen does): a zero-time timer fires only inside such a loop while the call runs.
template <typename F>
bool Waited(F&& call) {
    bool waited = false;
    QTimer probe;
    probe.setSingleShot(true);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        waited = true;
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    probe.start(0);
    call();
    probe.stop();
    return waited;
}

TEST(HeadlessDialogs, TheProbeSeesABoxThatWaits) {
    // A box on screen waits in its own loop: the probe notices (and closes it).
    TQtMessageService onScreen;
    EXPECT_TRUE(Waited([&] { onScreen.Show({"Espera", {}, TMsgDlgType::mtInformation, mbOK}); }));
}

TEST(HeadlessDialogs, DefaultButtons) {
    struct Case {
        TMsgDlgButtons buttons;
        TModalResult answer;
    } cases[] = {
        {mbOK, mrOk},
        {mbOK | mbCancel, mrOk},
        {mbYes | mbNo, mrYes},
        {mbYes | mbNo | mbCancel, mrYes},
        {mbRetry | mbCancel, mrCancel},
        {mbNo | mbCancel, mrNo},
        {mbAbort | mbIgnore, mrAbort},
        {mbIgnore | mbAll, mrIgnore},
        {0, mrOk},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buttons);
        EXPECT_EQ(DefaultButton(c.buttons), c.answer);
    }
}

TEST(HeadlessDialogs, BoxesAndFormsAreAnsweredAtOnceAndCounted) {
    EXPECT_FALSE(Headless());  // until the host says so
    SetHeadless(true);
    EXPECT_TRUE(Headless());
    SetMessageService(nullptr);
    SetModalRunner(nullptr);
    const int before = HeadlessAnswers();
    TModalResult answer = mrNone;
    std::string typed = "x";
    EXPECT_FALSE(Waited([&] { answer = MessageDlg("Deseja excluir registro?", TMsgDlgType::mtConfirmation, mbYes | mbNo); }));
    EXPECT_EQ(answer, mrYes);
    EXPECT_FALSE(Waited([&] { typed = InputBox("Valor igual a", "", "padrão"); }));
    EXPECT_EQ(typed, "padrão");  // cancelled: the default
    CreateApplication();
    TForm* form = nullptr;
    Application()->CreateForm(form);
    EXPECT_FALSE(Waited([&] { answer = form->ShowModal(); }));
    EXPECT_EQ(answer, mrCancel);
    EXPECT_FALSE(form->Visible());
    DestroyApplication();
    EXPECT_EQ(HeadlessAnswers(), before + 3);
    SetHeadless(false);
}

TEST(HeadlessDialogs, TheScriptedServiceNeverWaitsEither) {
    TScriptedMessageService scripted;
    SetMessageService(&scripted);
    TModalResult answer = mrNone;
    EXPECT_FALSE(Waited([&] { answer = MessageDlg("Sem roteiro", TMsgDlgType::mtWarning, mbOK); }));
    EXPECT_EQ(answer, mrOk);
    scripted.Answer(mrNo);
    EXPECT_FALSE(Waited([&] { answer = MessageDlg("Com roteiro", TMsgDlgType::mtConfirmation, mbYes | mbNo); }));
    EXPECT_EQ(answer, mrNo);
    EXPECT_EQ(scripted.Shown().size(), 2u);
    SetMessageService(nullptr);
}

}  // namespace
