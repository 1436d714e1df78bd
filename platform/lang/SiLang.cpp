#include "SiLang.h"

#include <algorithm>

#include "core/SysUtils.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/Menus.h"
#include "ui/Published.h"

namespace korva::lang {

namespace {

constexpr ui::TPropertyInfo kDispatcherProperties[] = {
    ui::Property<TsiLangDispatcher, &TsiLangDispatcher::LangNames, &TsiLangDispatcher::SetLangNames, ui::TextsCodec>(
        "LangNames"),
    {"ActiveLanguage", nullptr,
     [](const ui::TComponent& self) { return std::to_string(ui::As<TsiLangDispatcher>(self).ActiveLanguage()); }},
};

}  // namespace

// The dispatcher is a component of a data module's resource; the translations of a form are made
// in code by the form that carries them.
const ui::TComponentClass TsiLangDispatcher::Class{"TsiLangDispatcher", &ui::TComponent::Class,
                                                   &ui::CreateNonVisual<TsiLangDispatcher>, kDispatcherProperties};
const ui::TComponentClass TsiLang::Class{"TsiLang", &ui::TComponent::Class, nullptr};

void RegisterComponentClasses() { korva::RegisterClass(TsiLangDispatcher::Class); }
void UnregisterComponentClasses() { korva::UnRegisterClass(TsiLangDispatcher::Class); }

TsiLangDispatcher::TsiLangDispatcher(ui::TComponent* owner, std::string name,
                                     std::vector<std::string> languages)
    : TComponent(owner, std::move(name)), languages_(std::move(languages)) {}

TsiLangDispatcher::~TsiLangDispatcher() {
    for (TsiLang* t : linked_) t->dispatcher_ = nullptr;
}

void TsiLangDispatcher::SetActiveLanguage(int language) {
    if (language < 1 || language > static_cast<int>(languages_.size())) return;
    active_ = language;
    // The message boxes of the library speak the interface language too.
    ui::SetDialogLanguage(language);
    const auto linked = linked_;
    for (TsiLang* t : linked) t->SetActiveLanguage(language);
}

void TsiLangDispatcher::Link(TsiLang* translation) {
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
    if (dispatcher_) dispatcher_->Unlink(this);
    dispatcher_ = dispatcher;
    if (dispatcher_) {
        dispatcher_->Link(this);
        SetActiveLanguage(dispatcher_->ActiveLanguage());
    }
}

void TsiLang::SetActiveLanguage(int language) {
    if (language < 1 || language > static_cast<int>(languages_.size())) return;
    active_ = language;
    if (OnChangeLanguage) OnChangeLanguage(*this);
}

void TsiLang::AddText(const std::string& component, const std::string& property,
                      std::vector<std::string> texts) {
    auto& slot = texts_[{AsciiUpper(component), AsciiUpper(property)}];
    if (slot.empty()) order_.emplace_back(component, property);
    slot = std::move(texts);
}

void TsiLang::AddTexts(std::span<const TEntry> table) {
    for (const TEntry& e : table) AddText(e.Component, e.Property, {e.Texts[0], e.Texts[1], e.Texts[2]});
}

void TsiLang::Apply(ui::TComponent& form) const {
    for (const auto& [component, property] : order_) {
        const std::string text = Text(component, property);
        ui::TComponent* c = form.FindComponent(component);
        const std::string p = AsciiUpper(property);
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
    const auto index = static_cast<size_t>(active_ - 1);
    if (index < it->second.size() && !it->second[index].empty()) return it->second[index];
    return it->second.front();
}

}  // namespace korva::lang
