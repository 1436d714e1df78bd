#include "lang/SiLang.h"

#include <gtest/gtest.h>

using namespace korva;
using namespace korva::lang;

namespace {

const std::vector<std::string> kLanguages{"Portuguese", "Spanish", "English"};

TEST(SiLang, FormsFollowTheDispatcherAndLateFormsStartInItsLanguage) {
    ui::TComponent module;
    auto* dispatcher = new TsiLangDispatcher(&module, "siLangDispatcher_Main", kLanguages);
    ui::TComponent form;
    auto* lang = new TsiLang(&form, "siLang_Form", kLanguages);
    lang->AddText("B_Sair", "Caption", {"&Sair", "&Salir", "&Exit"});
    std::vector<int> applied;
    lang->OnChangeLanguage = [&](TsiLang& l) { applied.push_back(l.ActiveLanguage()); };
    lang->SetDispatcher(dispatcher);
    dispatcher->SetActiveLanguage(3);
    EXPECT_EQ(lang->Text("b_sair", "caption"), "&Exit");
    dispatcher->SetActiveLanguage(7);  // unknown: ignored
    EXPECT_EQ(dispatcher->ActiveLanguage(), 3);
    EXPECT_EQ(applied, (std::vector<int>{1, 3}));

    ui::TComponent later;
    auto* lateLang = new TsiLang(&later, "siLang_Later", kLanguages);
    lateLang->AddText("Form", "Caption", {"Mensagem", "", "Message"});
    lateLang->SetDispatcher(dispatcher);
    EXPECT_EQ(lateLang->Text("Form", "Caption"), "Message");
    dispatcher->SetActiveLanguage(2);
    EXPECT_EQ(lateLang->Text("Form", "Caption"), "Mensagem");  // no Spanish text: language 1
}

TEST(SiLang, EitherSideMayBeFreedFirst) {
    auto* dispatcher = new TsiLangDispatcher(nullptr, "d", kLanguages);
    auto* a = new TsiLang(nullptr, "a", kLanguages);
    auto* b = new TsiLang(nullptr, "b", kLanguages);
    a->SetDispatcher(dispatcher);
    b->SetDispatcher(dispatcher);
    ui::Free(a);
    dispatcher->SetActiveLanguage(2);
    EXPECT_EQ(b->ActiveLanguage(), 2);
    ui::Free(dispatcher);
    EXPECT_EQ(b->Dispatcher(), nullptr);
    ui::Free(b);
}

}  // namespace
