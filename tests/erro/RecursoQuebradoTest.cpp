// A screen whose form resource does not fit is refused when a handler opens it: the error form
// shows the resource's name and line, and no part of the screen is left in the library.
#include <gtest/gtest.h>

#include <QApplication>

#include "ErroTestUtil.h"
#include "U_Erro.h"
#include "ui/Controls.h"
#include "ui/FormResource.h"
#include "ui/Published.h"

using namespace korva;
using namespace korva::erro_test;

namespace {

class TF_Quebrado final : public ui::TForm {
public:
    static const ui::TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    explicit TF_Quebrado(ui::TComponent* owner) : TForm(owner, "F_Quebrado") {
        ui::ReadFormResourceText(*this, Class,
                                 "form F_Quebrado TF_Quebrado\n"
                                 "  Caption = \"Quebrado\"\n"
                                 "  TPanel Panel1\n"
                                 "    Boundz = 0, 0, 100, 40\n"
                                 "  end\n"
                                 "end\n",
                                 "F_Quebrado.frm");
    }
    ui::TPanel* Panel1 = nullptr;
};

constexpr ui::TFieldInfo kQuebradoFields[] = {ui::Field<&TF_Quebrado::Panel1>("Panel1")};
const ui::TComponentClass TF_Quebrado::Class{"TF_Quebrado", &ui::TForm::Class, nullptr, {}, {}, kQuebradoFields};

using RecursoQuebradoTest = LibraryFixture;

TEST_F(RecursoQuebradoTest, TheErrorFormShowsTheResourcesNameAndLineAndTheScreenIsNotLeft) {
    std::string memo, technical;
    runner.Then([&](ui::TForm& f) {
        auto* erro = dynamic_cast<TF_Erro*>(&f);
        ASSERT_NE(erro, nullptr);
        memo = erro->Memo1->Caption();
        technical = erro->sMensagemTecnica;
        erro->SpeedButton1->Click();
    });
    ui::TApplication& app = *ui::Application();
    const int components = app.ComponentCount();
    TF_Quebrado* screen = nullptr;
    EXPECT_FALSE(ui::RunHandler(nullptr, [&] { app.CreateForm(screen); }));
    EXPECT_EQ(runner.Ran(), std::vector<std::string>{"TF_Erro"});
    EXPECT_NE(memo.find("F_Quebrado.frm(4): unknown property 'Boundz'"), std::string::npos) << memo;
    EXPECT_EQ(technical, "F_Quebrado.frm(4): unknown property 'Boundz'");
    EXPECT_EQ(app.ComponentCount(), components);
    EXPECT_EQ(app.FindComponent("F_Quebrado"), nullptr);
}

}  // namespace
