#include "Component.h"

#include <algorithm>

#include "core/SysUtils.h"

namespace korva::ui {

TComponent::TComponent(TComponent* owner, std::string name) {
    if (!name.empty()) SetName(std::move(name));  // no owner yet: nothing to clash with
    if (owner) {
        if (!name_.empty() && owner->FindComponent(name_))
            throw Exception("A component named " + name_ + " already exists");
        owner->InsertComponent(this);
    }
}

TComponent::~TComponent() {
    auto notifications = std::move(freeNotifications_);
    for (auto& n : notifications) n(this);
    DestroyComponents();
    if (owner_) owner_->RemoveComponent(this);
}

void TComponent::SetName(std::string name) {
    if (owner_ && !name.empty()) {
        TComponent* other = owner_->FindComponent(name);
        if (other && other != this) throw Exception("A component named " + name + " already exists");
    }
    name_ = std::move(name);
}

TComponent* TComponent::FindComponent(std::string_view name) const {
    if (name.empty()) return nullptr;
    for (TComponent* c : components_)
        if (SameTextAscii(c->name_, name)) return c;
    return nullptr;
}

void TComponent::DestroyComponents() {
    while (!components_.empty()) {
        Free(components_.back());  // its destructor removes it from the list
    }
}

void Free(TComponent* component) {
    if (!component) return;
    component->BeforeDestruction();
    delete component;
}

void TComponent::FreeNotification(std::function<void(TComponent*)> onFree) {
    freeNotifications_.push_back(std::move(onFree));
}

void TComponent::InsertComponent(TComponent* child) {
    child->owner_ = this;
    components_.push_back(child);
}

void TComponent::RemoveComponent(TComponent* child) {
    auto it = std::find(components_.begin(), components_.end(), child);
    if (it != components_.end()) components_.erase(it);
    child->owner_ = nullptr;
}

}  // namespace korva::ui
