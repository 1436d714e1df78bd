#pragma once
// Interface languages: one dispatcher per library holds the active language; each translated
// form has a translation component linked to it that follows the active language.

#include <functional>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/Event.h"
#include "ui/Component.h"

namespace korva::lang {

class TsiLang;

/// Holds the languages (numbered from 1) and the active one; tells its linked translation
/// components when the active language changes.
class TsiLangDispatcher final : public ui::TComponent {
public:
    TsiLangDispatcher(ui::TComponent* owner, std::string name, std::vector<std::string> languages = {});
    ~TsiLangDispatcher() override;
    std::string ClassName() const override { return "TsiLangDispatcher"; }
    static const korva::ui::TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }

    const std::vector<std::string>& LangNames() const { return languages_; }
    /// The languages, numbered from 1 in this order (a form resource sets them).
    void SetLangNames(std::vector<std::string> languages) { languages_ = std::move(languages); }
    int ActiveLanguage() const { return active_; }
    /// A number outside 1..count is ignored. The library's message boxes follow it
    /// (`ui::SetDialogLanguage`).
    void SetActiveLanguage(int language);

    void Link(TsiLang* translation);
    void Unlink(TsiLang* translation);

private:
    std::vector<std::string> languages_;
    std::vector<TsiLang*> linked_;
    int active_ = 1;
};

/// The translated texts of one form: for each (component, property) one text per language.
class TsiLang final : public ui::TComponent {
public:
    TsiLang(ui::TComponent* owner, std::string name, std::vector<std::string> languages = {});
    ~TsiLang() override;
    std::string ClassName() const override { return "TsiLang"; }
    static const korva::ui::TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }

    /// Links to the dispatcher (borrowed; the link is dropped when either side is freed) and
    /// takes over its active language at once.
    void SetDispatcher(TsiLangDispatcher* dispatcher);
    TsiLangDispatcher* Dispatcher() const { return dispatcher_; }

    const std::vector<std::string>& LangNames() const { return languages_; }
    /// The languages, numbered from 1 in this order (a form resource sets them).
    void SetLangNames(std::vector<std::string> languages) { languages_ = std::move(languages); }
    int ActiveLanguage() const { return active_; }
    void SetActiveLanguage(int language);

    /// One line of a form's table of texts: the component, its property and the text in the
    /// three interface languages (Portuguese, Spanish, English).
    struct TEntry {
        const char* Component;
        const char* Property;
        const char* Texts[3];
    };

    /// Texts in language order (1 first). A missing text falls back to language 1.
    void AddText(const std::string& component, const std::string& property,
                 std::vector<std::string> texts);
    /// Every line of a table, in order.
    void AddTexts(std::span<const TEntry> table);
    std::string Text(const std::string& component, const std::string& property) const;
    /// One (component, property) of the texts and its text in each language.
    struct TTexts {
        std::string Component;
        std::string Property;
        std::vector<std::string> Texts;
    };
    /// Every (component, property), in the order added.
    std::vector<TTexts> AllTexts() const;

    /// Puts the texts of the active language into the form's components, in the order they were
    /// added: a menu item takes its caption, a control its caption or hint. Texts of other
    /// properties ("String": a message) are the form's to read; a component the form does not
    /// have is passed over.
    void Apply(ui::TComponent& form) const;

    /// Called after every change of the active language (and when linking), so the form puts
    /// the texts into its controls.
    korva::TEvent<void(TsiLang&)> OnChangeLanguage;

private:
    friend class TsiLangDispatcher;
    std::vector<std::string> languages_;
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> texts_;
    /// The (component, property) pairs as they were added, in order.
    std::vector<std::pair<std::string, std::string>> order_;
    TsiLangDispatcher* dispatcher_ = nullptr;
    int active_ = 1;
};

/// Registers the translation classes that form resources make with the class registry (the
/// library's load step, beside the platform's component classes), and removes them again.
void RegisterComponentClasses();
void UnregisterComponentClasses();

}  // namespace korva::lang
