#pragma once
// Components with an owner and a name, as the forms and data modules are built from them.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korva::ui {

/// Mouse cursors, with the numbers the screens give them.
enum TCursor : int { crDefault = 0, crArrow = -2, crIBeam = -4, crHourGlass = -11, crSQLWait = -17, crNo = -18 };

/// A named object that may own others. An owner frees what it owns when it is freed (last
/// created first); a component freed on its own leaves its owner's list. Names are unique among
/// the components of one owner and compared without regard to ASCII case.
class TComponent {
public:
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

private:
    void InsertComponent(TComponent* child);
    void RemoveComponent(TComponent* child);

    TComponent* owner_ = nullptr;
    std::string name_;
    std::vector<TComponent*> components_;
    std::vector<std::function<void(TComponent*)>> freeNotifications_;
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

}  // namespace korva::ui
