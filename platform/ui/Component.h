#pragma once
// Components with an owner and a name, as the forms and data modules are built from them, and
// the class metadata the form resources create them through: each component class is a class of
// the class registry (`rtti/Rtti.h`) that knows how to make a component of its kind and which of
// its properties a resource sets by name.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rtti/Rtti.h"

namespace korva {
class TResourceValues;
}

namespace korva::ui {

class TComponent;
class TFormReader;

/// A published property of a component class: what a form resource sets by name
/// (`Caption = "Borderô"`), and what the property holds, written as a resource writes it.
struct TPropertyInfo {
    std::string_view Name;
    /// Sets the property from a statement's values; a value that does not fit raises
    /// korva::EResourceError through the values. `reader` resolves names of components and
    /// handlers of the form being read.
    void (*Write)(TComponent& self, const korva::TResourceValues& values, TFormReader& reader) = nullptr;
    /// The property's value as a resource writes it ("8, 44, 45, 13", "\"Borderô\"", "True");
    /// empty when it holds nothing (no text, no component, no handler).
    std::string (*Read)(const TComponent& self) = nullptr;
};

/// A published field of a form class: a member that holds the component of its name once the
/// form's resource is read.
struct TFieldInfo {
    std::string_view Name;
    /// Stores `component` in the field; false when the component is not of the field's type.
    bool (*Fill)(korva::TObject& form, TComponent* component) = nullptr;
};

/// The class metadata of a component class: besides name, parent and published handlers
/// (`korva::TClass`), how a resource makes a component of the class, its published properties
/// and, for form classes, the fields a resource fills. Constant data, one per class.
class TComponentClass : public korva::TClass {
public:
    /// Makes a component owned by `owner`, named `name`, in `parent` (the component whose block
    /// it is declared in; null: none given). Returns null when `parent` cannot hold one.
    using Creator = TComponent* (*)(TComponent* owner, const std::string& name, TComponent* parent);

    constexpr TComponentClass(std::string_view name, const korva::TClass* parent, Creator creator,
                              std::span<const TPropertyInfo> properties = {},
                              std::span<const korva::TMethodInfo> methods = {}, std::span<const TFieldInfo> fields = {})
        : TClass(name, parent, nullptr, methods), creator_(creator), properties_(properties), fields_(fields) {}

    /// A resource can make components of this class.
    bool Creatable() const { return creator_ != nullptr; }
    TComponent* CreateComponent(TComponent* owner, const std::string& name, TComponent* parent) const {
        return creator_(owner, name, parent);
    }
    /// The published property of that name (exact), in this class and then its parents.
    const TPropertyInfo* FindProperty(std::string_view name) const;
    /// Every published property, those of the root class first.
    std::vector<const TPropertyInfo*> AllProperties() const;
    /// This class's own properties and fields.
    std::span<const TPropertyInfo> Properties() const { return properties_; }
    std::span<const TFieldInfo> Fields() const { return fields_; }
    /// The component class this one derives from (null for TComponent).
    const TComponentClass* ComponentParent() const;

private:
    Creator creator_;
    std::span<const TPropertyInfo> properties_;
    std::span<const TFieldInfo> fields_;
};

/// The component class metadata of `cls`, when it is one (null otherwise).
const TComponentClass* AsComponentClass(const korva::TClass* cls);

/// Mouse cursors, with the numbers the screens give them.
enum TCursor : int { crDefault = 0, crArrow = -2, crIBeam = -4, crHourGlass = -11, crSQLWait = -17, crNo = -18 };

/// A named object that may own others. An owner frees what it owns when it is freed (last
/// created first); a component freed on its own leaves its owner's list. Names are unique among
/// the components of one owner and compared without regard to ASCII case.
class TComponent : public korva::TPersistent {
public:
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override;

    explicit TComponent(TComponent* owner = nullptr, std::string name = {});
    virtual ~TComponent();
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name);
    /// Borrowed: the owner outlives the component unless the component is freed first.
    TComponent* Owner() const { return owner_; }
    /// Class name as the system reports it (exact class, descendants report their own).
    virtual std::string ClassName() const { return "TComponent"; }

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const { return components_.at(static_cast<size_t>(index)); }
    TComponent* FindComponent(std::string_view name) const;
    template <typename T>
    T* Find(std::string_view name) const { return dynamic_cast<T*>(FindComponent(name)); }

    /// Frees every owned component now (last created first), each through `Free`.
    void DestroyComponents();

    /// Runs right after the creator has stored the new object (forms fire `OnCreate` here).
    virtual void AfterConstruction() {}
    /// Runs before the object is freed through `Free` or by its owner, while every member and
    /// owned component still exists (forms fire `OnDestroy` here). Runs once.
    virtual void BeforeDestruction() {}

    /// Called on every component that asked for it when this one is freed.
    void FreeNotification(std::function<void(TComponent*)> onFree);

    /// The form resources read into this component (a form or data module), base first.
    const std::vector<std::string>& Resources() const { return resources_; }
    void AddResource(std::string name) { resources_.push_back(std::move(name)); }

private:
    void InsertComponent(TComponent* child);
    void RemoveComponent(TComponent* child);

    TComponent* owner_ = nullptr;
    std::string name_;
    std::vector<TComponent*> components_;
    std::vector<std::function<void(TComponent*)>> freeNotifications_;
    std::vector<std::string> resources_;
};

/// Frees a component: `BeforeDestruction`, then delete. Null is ignored.
void Free(TComponent* component);

/// Clears a global reference and then frees what it held, as the system's shutdown does.
template <typename T>
void FreeAndNil(T*& reference) {
    T* held = reference;
    reference = nullptr;
    Free(held);
}

/// Makes a form or data module (`new T(args...)`, its owner among them): `reference` holds the
/// new object as soon as it exists, then its creation step runs (`AfterConstruction`: a form's
/// creation handler). An object whose creation fails is not made: it is freed, `reference`
/// cleared and the failure raised on to the caller, so no reference is left to a form made by
/// halves.
template <typename T, typename... Args>
T* CreateForm(T*& reference, Args&&... args) {
    reference = new T(std::forward<Args>(args)...);
    try {
        reference->AfterConstruction();
    } catch (...) {
        FreeAndNil(reference);
        throw;
    }
    return reference;
}

}  // namespace korva::ui
