#include "ui/Application.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>

#include "CursoresObservados.h"
#include "core/SysUtils.h"
#include "ui/Dialogs.h"

using namespace korva;
using namespace korva::ui;

namespace {

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        CreateApplication();
        SetMessageService(&messages);
    }
    void TearDown() override {
        // The service set in SetUp is a member of this fixture, so the shared pointer is cleared
        // before that member is destroyed.
        SetMessageService(nullptr);
        DestroyApplication();
    }
    TScriptedMessageService messages;
};

TEST_F(ApplicationTest, HandlerWrapperRoutesErrorsAndSwallowsTheSilentAbort) {
    std::vector<std::string> seen;
    Application()->OnException = [&](TComponent*, const std::exception& e) { seen.push_back(e.what()); };
    // Three runs leave one entry: the abort is dropped, "falhou" is recorded, and a handler that
    // returns normally reports nothing.
    RunHandler(nullptr, [] { Abort(); });
    RunHandler(nullptr, [] { throw Exception("falhou"); });
    RunHandler(nullptr, [] {});
    EXPECT_EQ(seen, std::vector<std::string>{"falhou"});
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ApplicationTest, WithoutHandlerTheErrorIsShownInABox) {
    RunHandler(nullptr, [] { throw Exception("sem tratador"); });
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].Text, "sem tratador");
    EXPECT_EQ(messages.Shown()[0].Type, TMsgDlgType::mtError);
}

TEST_F(ApplicationTest, AFailingHandlerShowsItsOwnErrorAndNothingEscapes) {
    // The box carries the second error instead of the original, and there is one box, not two.
    Application()->OnException = [](TComponent*, const std::exception&) {
        throw Exception("o tratador falhou");
    };
    EXPECT_NO_THROW(RunHandler(nullptr, [] { throw Exception("original"); }));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].Text, "o tratador falhou");
}

TEST_F(ApplicationTest, CreateFormSetsTheReferenceBeforeTheCreationHandler) {
    struct Module final : TComponent {
        explicit Module(TComponent* owner) : TComponent(owner, "Module") {}
        // A virtual call from the base constructor could not reach this override, so `created`
        // shows that the call came once the module was complete.
        void AfterConstruction() override { created = true; }
        bool created = false;
    };
    Module* ref = nullptr;
    Application()->CreateForm(ref);
    ASSERT_NE(ref, nullptr);
    EXPECT_TRUE(ref->created);
    EXPECT_EQ(ref->Owner(), Application());
    EXPECT_EQ(Application()->FindComponent("Module"), ref);
}

TEST_F(ApplicationTest, HourGlassRestoresTheDefaultCursorOnEveryExit) {
    // Made before the hourglass so that it sees both changes, the setting and the restoring.
    testes::TCursoresObservados cursores;
    try {
        // Unwinding destroys `wait` before the catch block is entered, and its destructor puts the
        // default cursor back.
        THourGlass wait;
        throw Exception("x");
    } catch (const Exception&) {
    }
    EXPECT_EQ(Screen().Cursor(), crDefault);
    EXPECT_EQ(cursores.Mudancas(), (std::vector<TCursor>{crHourGlass, crDefault}));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the service watched took the changes";
}

TEST_F(ApplicationTest, TheCursorOnScreenIsTheApplicationsOverrideCursor) {
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        THourGlass wait;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // A change inside the hourglass must replace the override cursor. Were it stacked on top,
        // one would remain after the block.
        Screen().SetCursor(crArrow);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
        Screen().SetCursor(crSQLWait);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "each change restored the one before";
    // A service set and taken away again: the screen's own is back.
    {
        testes::TCursoresObservados cursores;
        Screen().SetCursor(crHourGlass);
        Screen().SetCursor(crDefault);
        EXPECT_EQ(cursores.Mudancas().size(), 2u);
    }
    Screen().SetCursor(crHourGlass);
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    Screen().SetCursor(crDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ApplicationTest, MessageBoxFlagsMapToKindsAndAnswers) {
    // The answer is queued first because the scripted service replies at once; mrNo then comes
    // back as IDNO.
    messages.Answer(mrNo);
    EXPECT_EQ(MessageBox("Continuar?", "Atenção", MB_YESNO | MB_ICONQUESTION), IDNO);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].Caption, "Atenção");
    EXPECT_EQ(messages.Shown()[0].Type, TMsgDlgType::mtConfirmation);
    EXPECT_EQ(messages.Shown()[0].Buttons, mbYes | mbNo);
}

}  // namespace
