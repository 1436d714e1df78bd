/*
 * Drives forms through show, modal run, close, key preview and deferred release under one
 * application per test. Modal shows normally go to a scripted runner that the fixture owns, so a
 * queued step plays the user and ShowModal returns without a person at the screen. One test also
 * swaps in Qt's own runner to check that nothing waits there. Handlers record what happened in
 * locals captured by reference, and the assertions read those afterwards.
 */
#include "ui/Forms.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "core/SysUtils.h"
#include "ui/Application.h"

using namespace korva::ui;

namespace {

// The modal runner is global state that points into this fixture, so TearDown clears it before the
// member goes away.
class FormsTest : public ::testing::Test {
protected:
    void SetUp() override {
        CreateApplication();
        SetModalRunner(&runner);
    }
    void TearDown() override {
        SetModalRunner(nullptr);
        DestroyApplication();
    }
    TScriptedModalRunner runner;
};

TEST_F(FormsTest, ModalShowRunsTheScriptOnTheLiveForm) {
    TForm* form = nullptr;
    Application()->CreateForm(form);
    std::vector<std::string> events;
    form->OnShow = [&](TComponent*) { events.push_back("show"); };
    form->OnActivate = [&](TComponent*) { events.push_back("activate"); };
    // The step runs inside ShowModal, once the show and activate handlers are done. Setting a
    // result there ends the modal run, which hides the form again.
    runner.Then([&](TForm& f) {
        events.push_back(f.Visible() ? "visible" : "hidden");
        f.SetModalResult(mrOk);
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_EQ(events, (std::vector<std::string>{"show", "activate", "visible"}));
    EXPECT_FALSE(form->Visible());
    EXPECT_FALSE(form->Modal());
}

TEST_F(FormsTest, AShowHandlerThatFailsTheShowRaisesToTheCodeThatShowedTheForm) {
    TForm* form = nullptr;
    Application()->CreateForm(form);
    form->OnShow = [form](TComponent*) { form->FailShow(std::make_exception_ptr(korva::Exception("sem direitos"))); };
    bool activated = false;
    form->OnActivate = [&](TComponent*) { activated = true; };
    // A null runner selects Qt's runner, so the same failure is checked on both paths.
    for (IModalRunner* r : {static_cast<IModalRunner*>(&runner), static_cast<IModalRunner*>(nullptr)}) {
        SCOPED_TRACE(r ? "scripted runner" : "Qt's runner");
        SetModalRunner(r);
        // Qt's runner must not wait either: a guard ends a loop that did.
        bool waited = false;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            waited = true;
            form->Window()->hide();
        });
        guard.start(3000);
        EXPECT_THROW(form->ShowModal(), korva::Exception);
        EXPECT_FALSE(waited);
        EXPECT_FALSE(form->Visible());
        EXPECT_THROW(form->Show(), korva::Exception);
        EXPECT_FALSE(form->Visible());
    }
    // Deliver whatever the failed shows left queued, so that a late activation would be caught
    // too.
    QApplication::processEvents();
    EXPECT_FALSE(activated);
    EXPECT_TRUE(runner.Ran().empty());
}

TEST_F(FormsTest, CloseAsksCloseQueryAndEndsAModalShowWithCancel) {
    TForm* form = nullptr;
    Application()->CreateForm(form);
    bool allow = false;
    form->OnCloseQuery = [&](TComponent*, bool& can) { can = allow; };
    // Both closes happen in one modal run: the handler reads allow by reference, so the first
    // leaves the result at mrNone and the second ends the run with mrCancel.
    runner.Then([&](TForm& f) {
        f.Close();
        EXPECT_EQ(f.ModalResult(), mrNone);  // refused
        allow = true;
        f.Close();
    });
    EXPECT_EQ(form->ShowModal(), mrCancel);
}

TEST_F(FormsTest, KeyPreviewSeesKeysBeforeTheFocusedControl) {
    TForm* form = nullptr;
    Application()->CreateForm(form);
    auto* edit = new QLineEdit(form->Window());
    form->KeyPreview = true;
    form->OnKeyPress = [](TComponent*, char& key) {
        if (key == 13) key = 0;  // swallowed
    };
    form->Show();
    // The events are sent to the edit itself, yet the form's handler gets the character first.
    // Zeroing 13 stops Enter, while "a" goes on unchanged.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(edit, &enter);
    QApplication::sendEvent(edit, &letter);
    EXPECT_EQ(edit->text().toStdString(), "a");
    form->Hide();
}

TEST_F(FormsTest, ReleaseFreesOnceEventsAreHandledAndOwnerFreeingFirstIsSafe) {
    TForm* form = nullptr;
    Application()->CreateForm(form);
    bool destroyed = false;
    form->OnDestroy = [&](TComponent*) { destroyed = true; };
    form->Release();
    EXPECT_FALSE(destroyed);
    // Release only queues the freeing, so a handler can release its own form; the form goes when
    // events are next processed.
    QApplication::processEvents();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(Application()->ComponentCount(), 0);

    TForm* other = nullptr;
    Application()->CreateForm(other);
    other->Release();
    DestroyApplication();  // frees the form before its pending release
    QApplication::processEvents();
    // TearDown destroys an application again, so give it one.
    CreateApplication();
}

}  // namespace
