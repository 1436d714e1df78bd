#include "ui/Application.h"

#include <gtest/gtest.h>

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
        SetMessageService(nullptr);
        DestroyApplication();
    }
    TScriptedMessageService messages;
};

TEST_F(ApplicationTest, HandlerWrapperRoutesErrorsAndSwallowsTheSilentAbort) {
    std::vector<std::string> seen;
    Application()->OnException = [&](TComponent*, const std::exception& e) { seen.push_back(e.what()); };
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
    Screen().ClearHistory();
    try {
        THourGlass wait;
        throw Exception("x");
    } catch (const Exception&) {
    }
    EXPECT_EQ(Screen().Cursor(), crDefault);
    EXPECT_EQ(Screen().History(), (std::vector<TCursor>{crHourGlass, crDefault}));
}

TEST_F(ApplicationTest, MessageBoxFlagsMapToKindsAndAnswers) {
    messages.Answer(mrNo);
    EXPECT_EQ(MessageBox("Continuar?", "Atenção", MB_YESNO | MB_ICONQUESTION), IDNO);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].Caption, "Atenção");
    EXPECT_EQ(messages.Shown()[0].Type, TMsgDlgType::mtConfirmation);
    EXPECT_EQ(messages.Shown()[0].Buttons, mbYes | mbNo);
}

}  // namespace
