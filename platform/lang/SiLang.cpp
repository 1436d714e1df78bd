/*
 * Spreads a change of interface language from one dispatcher to the translation components linked
 * to it, and looks up their texts. SetActiveLanguage on the dispatcher passes the number to each
 * linked TsiLang, which stores it and fires OnChangeLanguage; a handler can then call Apply to put
 * the texts into the form. Dispatcher and translations hold plain pointers to each other, so each
 * destructor clears the other side's pointer. The property tables at the top let form resources
 * fill both classes and write them out again.
 */
#include "SiLang.h"

#include <algorithm>

#include "core/SysUtils.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/Menus.h"
#include "ui/Published.h"

namespace korva::lang {

namespace {

// ActiveLanguage has no reading function, just one that writes the current number.
constexpr ui::TPropertyInfo kDispatcherProperties[] = {
    ui::Property<TsiLangDispatcher, &TsiLangDispatcher::LangNames, &TsiLangDispatcher::SetLangNames, ui::TextsCodec>(
        "LangNames"),
    {"ActiveLanguage", nullptr,
     [](const ui::TComponent& self) { return std::to_string(ui::As<TsiLangDispatcher>(self).ActiveLanguage()); }},
};

// A form's translated texts: its languages, then one statement a text, the component and the
// property it belongs to and the text in each language in their order:
//   Text = "B_Sair", "Caption", "&Sair", "&Salir", "&Exit"
constexpr ui::TPropertyInfo kTranslationProperties[] = {
    ui::Property<TsiLang, &TsiLang::LangNames, &TsiLang::SetLangNames, ui::TextsCodec>("LangNames"),
    {"Text",
     [](ui::TComponent& self, const korva::TResourceValues& v, ui::TFormReader&) {
         // The least is a component, a property and one text; everything from the third value on
         // is a text, in language order.
         if (v.Count() < 3) v.Fail("expected: \"component\", \"property\", \"text\"[, \"text\" ...]");
         const std::vector<std::string> all = v.Texts();
         ui::As<TsiLang>(self).AddText(all[0], all[1], std::vector<std::string>(all.begin() + 2, all.end()));
     },
     [](const ui::TComponent& self) {
         std::string out;
         // Each pair becomes one braced group and the groups are joined by commas; with no texts
         // the result is empty.
         for (const TsiLang::TTexts& t : ui::As<TsiLang>(self).AllTexts()) {
             std::string one = ui::TextsCodec::Write({t.Component, t.Property});
             for (const std::string& text : t.Texts) one += ", " + korva::QuoteResourceText(text);
             out += (out.empty() ? "{" : ", {") + one + "}";
         }
         return out;
     }},
};

}  // namespace

// The dispatcher is a component of a data module's resource, a form's translations one of the
// form's.
const ui::TComponentClass TsiLangDispatcher::Class{"TsiLangDispatcher", &ui::TComponent::Class,
                                                   &ui::CreateNonVisual<TsiLangDispatcher>, kDispatcherProperties};
const ui::TComponentClass TsiLang::Class{"TsiLang", &ui::TComponent::Class, &ui::CreateNonVisual<TsiLang>,
                                         kTranslationProperties};

void RegisterComponentClasses() {
    korva::RegisterClass(TsiLangDispatcher::Class);
    korva::RegisterClass(TsiLang::Class);
}
void UnregisterComponentClasses() {
    korva::UnRegisterClass(TsiLang::Class);
    korva::UnRegisterClass(TsiLangDispatcher::Class);
}

TsiLangDispatcher::TsiLangDispatcher(ui::TComponent* owner, std::string name,
                                     std::vector<std::string> languages)
    : TComponent(owner, std::move(name)), languages_(std::move(languages)) {}

TsiLangDispatcher::~TsiLangDispatcher() {
    // The pointer is cleared directly, because SetDispatcher(nullptr) would call Unlink and change
    // linked_ during this loop. Without it, a translation freed later would call Unlink on a dead
    // dispatcher.
    for (TsiLang* t : linked_) t->dispatcher_ = nullptr;
}

void TsiLangDispatcher::SetActiveLanguage(int language) {
    // Setting the language that is already active is not skipped: the linked translations are told
    // again.
    if (language < 1 || language > static_cast<int>(languages_.size())) return;
    active_ = language;
    // The message boxes of the library speak the interface language too.
    ui::SetDialogLanguage(language);
    // Loops over a copy, since a change handler may link or unlink translations, which would
    // invalidate iterators into linked_.
    const auto linked = linked_;
    for (TsiLang* t : linked) t->SetActiveLanguage(language);
}

void TsiLangDispatcher::Link(TsiLang* translation) {
    // A translation is held once, so linking it again does not notify it twice.
    if (std::find(linked_.begin(), linked_.end(), translation) == linked_.end())
        linked_.push_back(translation);
}

void TsiLangDispatcher::Unlink(TsiLang* translation) {
    linked_.erase(std::remove(linked_.begin(), linked_.end(), translation), linked_.end());
}

TsiLang::TsiLang(ui::TComponent* owner, std::string name, std::vector<std::string> languages)
    : TComponent(owner, std::move(name)), languages_(std::move(languages)) {}

TsiLang::~TsiLang() {
    if (dispatcher_) dispatcher_->Unlink(this);
}

void TsiLang::SetDispatcher(TsiLangDispatcher* dispatcher) {
    // Leaves the old dispatcher first, so a translation is never in two lists. A null dispatcher
    // just detaches it and keeps its active language.
    if (dispatcher_) dispatcher_->Unlink(this);
    dispatcher_ = dispatcher;
    if (dispatcher_) {
        dispatcher_->Link(this);
        SetActiveLanguage(dispatcher_->ActiveLanguage());
    }
}

void TsiLang::SetActiveLanguage(int language) {
    // The range is this component's own list: with two languages, a dispatcher switching to 3
    // leaves it as it was and fires no event. With no languages every number is ignored, so
    // LangNames must be set before linking.
    if (language < 1 || language > static_cast<int>(languages_.size())) return;
    active_ = language;
    if (OnChangeLanguage) OnChangeLanguage(*this);
}

void TsiLang::AddText(const std::string& component, const std::string& property,
                      std::vector<std::string> texts) {
    // Keys are upper-cased, so lookups ignore ASCII case, while order_ keeps the spelling first
    // given. Adding a pair again replaces its texts but keeps its place.
    auto& slot = texts_[{AsciiUpper(component), AsciiUpper(property)}];
    if (slot.empty()) order_.emplace_back(component, property);
    slot = std::move(texts);
}

std::vector<TsiLang::TTexts> TsiLang::AllTexts() const {
    std::vector<TTexts> out;
    for (const auto& [component, property] : order_)
        out.push_back({component, property, texts_.at({AsciiUpper(component), AsciiUpper(property)})});
    return out;
}

void TsiLang::AddTexts(std::span<const TEntry> table) {
    // No text in the table may be a null pointer, as each becomes a std::string; an empty one
    // falls back to language 1 in Text.
    for (const TEntry& e : table) AddText(e.Component, e.Property, {e.Texts[0], e.Texts[1], e.Texts[2]});
}

void TsiLang::Apply(ui::TComponent& form) const {
    for (const auto& [component, property] : order_) {
        const std::string text = Text(component, property);
        ui::TComponent* c = form.FindComponent(component);
        const std::string p = AsciiUpper(property);
        // For a component that was not found c is null, both casts give null and the entry is
        // skipped.
        if (auto* item = dynamic_cast<ui::TMenuItem*>(c)) {
            if (p == "CAPTION") item->SetCaption(text);
        } else if (auto* control = dynamic_cast<ui::TControl*>(c)) {
            if (p == "HINT") control->SetHint(text);
            else if (p == "CAPTION") control->SetCaption(text);
        }
    }
}

std::string TsiLang::Text(const std::string& component, const std::string& property) const {
    auto it = texts_.find({AsciiUpper(component), AsciiUpper(property)});
    if (it == texts_.end() || it->second.empty()) return {};
    // Languages count from 1 and the vector from 0: language 3 reads index 2, and if only two
    // texts exist the first is returned.
    const auto index = static_cast<size_t>(active_ - 1);
    if (index < it->second.size() && !it->second[index].empty()) return it->second[index];
    return it->second.front();
}

}  // namespace korva::lang
