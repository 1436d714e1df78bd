/*
 * Keeps the ownership tree of components and walks the chain of their class metadata. An owner
 * holds plain pointers to its children and each child points back, so InsertComponent and
 * RemoveComponent change both links together. Freeing goes through Free, which calls
 * BeforeDestruction while the object is still whole; the destructor then tells the listeners,
 * frees the children and leaves the owner's list.
 */
#include "Component.h"

#include <algorithm>

#include "core/SysUtils.h"

namespace korva::ui {

const TComponentClass TComponent::Class{"TComponent", &korva::TPersistent::Class, nullptr};

const korva::TClass& TComponent::ClassType() const { return Class; }

const TComponentClass* AsComponentClass(const korva::TClass* cls) {
    // Every class that derives from TComponent's is a component class (the class chain only
    // links component classes below it).
    return cls && cls->InheritsFrom(TComponent::Class) ? static_cast<const TComponentClass*>(cls) : nullptr;
}

const TComponentClass* TComponentClass::ComponentParent() const {
    return this == &TComponent::Class ? nullptr : AsComponentClass(ClassParent());
}

const TPropertyInfo* TComponentClass::FindProperty(std::string_view name) const {
    for (const TComponentClass* c = this; c; c = c->ComponentParent())
        for (const TPropertyInfo& p : c->properties_)
            if (p.Name == name) return &p;
    return nullptr;
}

std::vector<const TPropertyInfo*> TComponentClass::AllProperties() const {
    std::vector<const TComponentClass*> chain;
    for (const TComponentClass* c = this; c; c = c->ComponentParent()) chain.push_back(c);
    std::vector<const TPropertyInfo*> out;
    // The chain was gathered from this class upwards, so reading it backwards puts TComponent's
    // properties first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const TPropertyInfo& p : (*it)->properties_) out.push_back(&p);
    return out;
}

TComponent::TComponent(TComponent* owner, std::string name) {
    if (!name.empty()) SetName(std::move(name));  // no owner yet: nothing to clash with
    if (owner) {
        // Checked before insertion: a constructor that throws does not run its own destructor, so
        // the owner must not hold the pointer yet.
        if (!name_.empty() && owner->FindComponent(name_))
            throw Exception("A component named " + name_ + " already exists");
        owner->InsertComponent(this);
    }
}

TComponent::~TComponent() {
    // Moved out first, so a callback that calls FreeNotification appends to the member and not to
    // the list being walked.
    auto notifications = std::move(freeNotifications_);
    for (auto& n : notifications) n(this);
    DestroyComponents();
    if (owner_) owner_->RemoveComponent(this);
}

void TComponent::SetName(std::string name) {
    if (owner_ && !name.empty()) {
        TComponent* other = owner_->FindComponent(name);
        // Finding itself is no clash, so a component may change the case of its own name, from
        // "Edit1" to "EDIT1".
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
    // Taking the last entry afresh each time stays valid while destructors shrink the vector.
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
