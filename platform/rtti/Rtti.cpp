#include "Rtti.h"

#include <algorithm>

namespace korva {

const TClass TObject::Class{"TObject", nullptr, nullptr};
const TClass TPersistent::Class{"TPersistent", &TObject::Class, &CreateInstance<TPersistent>};

bool TClass::InheritsFrom(const TClass& other) const {
    for (const TClass* c = this; c != nullptr; c = c->parent_)
        if (c == &other) return true;
    return false;
}

std::unique_ptr<TObject> TClass::Create() const {
    if (factory_ == nullptr)
        throw Exception("Cannot create an instance of the abstract class " + std::string(name_));
    return factory_();
}

const TMethodInfo* TClass::MethodAddress(std::string_view name) const {
    for (const TClass* c = this; c != nullptr; c = c->parent_)
        for (const TMethodInfo& m : c->methods_)
            if (m.Name == name) return &m;
    return nullptr;
}

namespace {

// The registry of this library. Both vectors start empty by constant initialization, so no
// static-initialization order matters; only the explicit registration calls fill them.
// `gByName` is kept sorted (see Antes) for the lookups; `gInOrder` keeps registration order.
constinit std::vector<const TClass*> gByName;
constinit std::vector<const TClass*> gInOrder;

// The order of `gByName`: by length, then by the characters from the last one backwards. Any
// strict order serves the lookups; this one decides on the first compared character for names
// that share a prefix and differ at their end ("TqvBanco001" ... "TqvBanco756").
bool Antes(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return a.size() < b.size();
    for (size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
    return false;
}

auto LowerBound(std::string_view name) {
    return std::lower_bound(gByName.begin(), gByName.end(), name,
                            [](const TClass* c, std::string_view n) { return Antes(c->ClassName(), n); });
}

}  // namespace

void RegisterClass(const TClass& cls) {
    auto it = LowerBound(cls.ClassName());
    if (it != gByName.end() && (*it)->ClassName() == cls.ClassName()) {
        if (*it == &cls) return;
        throw EFilerError("A class named " + std::string(cls.ClassName()) + " already exists");
    }
    gByName.insert(it, &cls);
    gInOrder.push_back(&cls);
}

void UnRegisterClass(const TClass& cls) {
    auto it = LowerBound(cls.ClassName());
    if (it == gByName.end() || *it != &cls) return;
    gByName.erase(it);
    gInOrder.erase(std::find(gInOrder.begin(), gInOrder.end(), &cls));
}

const TClass* GetClass(std::string_view name) {
    auto it = LowerBound(name);
    if (it != gByName.end() && (*it)->ClassName() == name) return *it;
    return nullptr;
}

const TClass& FindClass(std::string_view name) {
    if (const TClass* c = GetClass(name)) return *c;
    throw EClassNotFound("Class " + std::string(name) + " not found");
}

std::vector<std::string> RegisteredClassNames() {
    std::vector<std::string> out;
    out.reserve(gInOrder.size());
    for (const TClass* c : gInOrder) out.emplace_back(c->ClassName());
    return out;
}

}  // namespace korva
