/*
 * Checks ownership between components: an owner frees what it owns, a component freed early leaves
 * its owner's list, and names are unique within an owner. Probes write their destruction steps to
 * a shared log, so the order can be compared as plain text.
 */
#include "ui/Component.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SysUtils.h"

using namespace korva;
using namespace korva::ui;

namespace {

// The log is held by reference and written in the destructor, so it must be declared before the
// probes and outlive them.
struct Probe final : TComponent {
    Probe(TComponent* owner, std::string name, std::vector<std::string>& log)
        : TComponent(owner, std::move(name)), log_(log) {}
    ~Probe() override { log_.push_back("free " + Name()); }
    void BeforeDestruction() override { log_.push_back("before " + Name()); }
    std::vector<std::string>& log_;
};

TEST(Component, OwnerFreesWhatItOwnsLastFirst) {
    std::vector<std::string> log;
    auto* root = new Probe(nullptr, "root", log);
    new Probe(root, "a", log);
    new Probe(root, "b", log);
    Free(root);
    // The owner's own destructor body runs first; what it owns goes while it is being freed.
    EXPECT_EQ(log, (std::vector<std::string>{"before root", "free root", "before b", "free b",
                                             "before a", "free a"}));
}

TEST(Component, FreedChildLeavesItsOwner) {
    std::vector<std::string> log;
    Probe root(nullptr, "root", log);
    auto* a = new Probe(&root, "a", log);
    EXPECT_EQ(root.FindComponent("A"), a);
    Free(a);
    EXPECT_EQ(root.ComponentCount(), 0);
    EXPECT_EQ(root.FindComponent("a"), nullptr);
}

TEST(Component, NamesAreUniquePerOwner) {
    TComponent root;
    new TComponent(&root, "Edit1");
    // Names are compared without regard to case, so EDIT1 collides with Edit1. The count of 1
    // afterwards shows that the refused component was not left in the list.
    EXPECT_THROW(new TComponent(&root, "EDIT1"), Exception);
    EXPECT_EQ(root.ComponentCount(), 1);
}

TEST(Component, FreeAndNilClearsTheReferenceFirst) {
    TComponent* ref = nullptr;
    struct Watch final : TComponent {
        explicit Watch(TComponent*& r) : r_(r) {}
        void BeforeDestruction() override { seen = r_; }
        TComponent*& r_;
        TComponent* seen = reinterpret_cast<TComponent*>(1);
    };
    static TComponent* seenAtFree = nullptr;
    // `ref` is still null here. Watch binds to the variable itself, so it sees the value of the
    // moment of destruction.
    auto* w = new Watch(ref);
    ref = w;
    w->FreeNotification([&](TComponent*) { seenAtFree = ref; });
    FreeAndNil(ref);
    EXPECT_EQ(ref, nullptr);
    EXPECT_EQ(seenAtFree, nullptr);
}

}  // namespace
