/*
 * Checks how translated texts reach a form. A dispatcher holds the active language number and
 * passes each change to the TsiLang objects attached to it; each of those keeps its form's texts
 * and calls its change handler, which may write them into the components with Apply. Attaching to
 * a dispatcher also takes over its current language, so forms created late need no extra step. The
 * last test fills the same tables from a form resource and reads them back as text.
 */
#include "lang/SiLang.h"

#include <gtest/gtest.h>

#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/FormResource.h"
#include "ui/Forms.h"
#include "ui/Menus.h"

using namespace korva;
using namespace korva::lang;

namespace {

// The order gives the language numbers, which count from 1: 1 is Portuguese, 2 Spanish, 3 English.
// The texts of each entry stand in this order.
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
    // Component and property names are matched without regard to case.
    EXPECT_EQ(lang->Text("b_sair", "caption"), "&Exit");
    dispatcher->SetActiveLanguage(7);  // unknown: ignored
    EXPECT_EQ(dispatcher->ActiveLanguage(), 3);
    // The 1 comes from SetDispatcher, which applies the current language at once, and the 3 from
    // the switch. The ignored 7 calls no handler.
    EXPECT_EQ(applied, (std::vector<int>{1, 3}));

    ui::TComponent later;
    auto* lateLang = new TsiLang(&later, "siLang_Later", kLanguages);
    lateLang->AddText("Form", "Caption", {"Mensagem", "", "Message"});
    // The dispatcher already stands at 3, so attaching is enough to get the English text.
    lateLang->SetDispatcher(dispatcher);
    EXPECT_EQ(lateLang->Text("Form", "Caption"), "Message");
    dispatcher->SetActiveLanguage(2);
    EXPECT_EQ(lateLang->Text("Form", "Caption"), "Mensagem");  // no Spanish text: language 1
}

// These objects have no owner, so the test frees them by hand. A freed TsiLang must leave the
// dispatcher's list, or the next switch would call into it; a freed dispatcher must clear the
// pointer its remaining TsiLang objects hold.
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

TEST(SiLang, ATableOfTextsPutsTheActiveLanguageIntoTheFormsComponents) {
    ui::CreateApplication();
    ui::TForm* form = nullptr;
    ui::Application()->CreateForm(form);
    auto* botao = new ui::TSpeedButton(form, "B_Sair");
    botao->SetParent(form);
    auto* rotulo = new ui::TLabel(form, "Label1");
    rotulo->SetParent(form);
    auto* menu = new ui::TPopupMenu(form, "PopupMenu1");
    ui::TMenuItem* item = menu->Add("Sair1", "&Sair");
    // Each entry is a component name, a property name and one text per language. Apply finds menu
    // items by name just like controls, and passes over entries such as SemComponente that match
    // no component.
    const TsiLang::TEntry tabela[] = {
        {"B_Sair", "Caption", {"&Sair", "&Salir", "&Exit"}},
        {"B_Sair", "Hint", {"Fechar a tela", "Cerrar la pantalla", "Closes the screen"}},
        {"Sair1", "Caption", {"&Sair", "&Salir", "&Exit"}},
        {"Label1", "Caption", {"Empresa", "", "Company"}},
        {"IDS_0", "String", {"Deseja excluir registro?", "Desea borrar el registro?", "Do you delete record?"}},
        {"SemComponente", "Caption", {"a", "b", "c"}},
    };
    auto* lang = new TsiLang(form, "siLang_Form", kLanguages);
    lang->AddTexts(tabela);
    // Set the texts and this handler before attaching, because SetDispatcher already calls the
    // handler with the current language.
    lang->OnChangeLanguage = [form](TsiLang& l) { l.Apply(*form); };
    auto* dispatcher = new TsiLangDispatcher(form, "siLangDispatcher_Main", kLanguages);
    lang->SetDispatcher(dispatcher);

    dispatcher->SetActiveLanguage(3);
    EXPECT_EQ(botao->Caption(), "&Exit");
    EXPECT_EQ(botao->Hint(), "Closes the screen");
    EXPECT_EQ(item->Caption(), "&Exit");
    EXPECT_EQ(rotulo->Caption(), "Company");
    EXPECT_EQ(lang->Text("IDS_0", "String"), "Do you delete record?");  // a message: the form reads it
    dispatcher->SetActiveLanguage(2);
    EXPECT_EQ(botao->Caption(), "&Salir");
    EXPECT_EQ(botao->Hint(), "Cerrar la pantalla");
    EXPECT_EQ(rotulo->Caption(), "Empresa");  // no Spanish text: language 1
    ui::DestroyApplication();
}

TEST(SiLang, AFormResourceGivesTheTranslationsTheirLanguagesAndTextsAndReadsThemBack) {
    // The resource reader creates components from class names, so both sets of classes must be
    // registered before it runs. They are unregistered in reverse order at the end, after the
    // forms in the inner block are gone.
    ui::RegisterComponentClasses();
    lang::RegisterComponentClasses();
    ui::CreateApplication();
    {
        ui::TForm form(nullptr, "F_Traduzida");
        // LangNames is read as one list, while each Text line adds an entry: component, property,
        // then the texts in language order.
        ui::ReadFormResourceText(form, ui::TForm::Class, R"(form F_Traduzida TForm
  TButton B_Sair
    Caption = "&Sair"
  end
  TsiLang siLang_F_Traduzida
    LangNames = "Portuguese", "Spanish", "English"
    Text = "B_Sair", "Caption", "&Sair", "&Salir", "&Exit"
    Text = "IDS_0", "String", "Deseja excluir registro?", "", "Do you delete record?"
  end
end
)", "F_Traduzida.frm");
        auto* lang = form.Find<TsiLang>("siLang_F_Traduzida");
        ASSERT_NE(lang, nullptr);
        EXPECT_EQ(lang->LangNames(), kLanguages);
        auto* sair = form.Find<ui::TButton>("B_Sair");
        ASSERT_NE(sair, nullptr);
        lang->SetActiveLanguage(3);
        lang->Apply(form);
        EXPECT_EQ(sair->Caption(), "&Exit");
        lang->SetActiveLanguage(2);
        EXPECT_EQ(lang->Text("IDS_0", "String"), "Deseja excluir registro?");  // no Spanish text
        EXPECT_EQ(TsiLang::Class.FindProperty("LangNames")->Read(*lang), R"("Portuguese", "Spanish", "English")");
        // Reading back gives each entry in braces, joined by commas. The empty Spanish text stays
        // empty here; the fallback to language 1 happens only on lookup.
        EXPECT_EQ(TsiLang::Class.FindProperty("Text")->Read(*lang),
                  R"({"B_Sair", "Caption", "&Sair", "&Salir", "&Exit"}, )"
                  R"({"IDS_0", "String", "Deseja excluir registro?", "", "Do you delete record?"})");

        ui::TForm other(nullptr, "F_Curta");
        try {
            ui::ReadFormResourceText(other, ui::TForm::Class,
                                     "form F_Curta TForm\n  TsiLang siLang_F_Curta\n    Text = \"B_Sair\", \"Caption\"\n"
                                     "  end\nend\n",
                                     "F_Curta.frm");
            // This failure does not leave the test, so the clean-up below still runs.
            ADD_FAILURE() << "a text without its translations was read";
        } catch (const ui::EFormResourceError& e) {
            EXPECT_STREQ(e.what(), R"(F_Curta.frm(3): expected: "component", "property", "text"[, "text" ...])");
        }
    }
    ui::DestroyApplication();
    lang::UnregisterComponentClasses();
    ui::UnregisterComponentClasses();
}

}  // namespace
