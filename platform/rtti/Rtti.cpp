#include "Rtti.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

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

// The registry of this library. The vectors start empty by constant initialization, so no
// static-initialization order matters; only the explicit registration calls fill them.
// `gByName` is kept sorted (see Antes) for registering and removing; `gInOrder` keeps
// registration order.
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

// GetClass finds a class through `gPorHash`, the registered classes placed by a hash of their
// names (open addressing, at most half full), rebuilt whenever a class comes or goes: one or two
// comparisons of a name, however many classes there are. It starts empty like the others.
constinit std::vector<const TClass*> gPorHash;
constinit unsigned gBitsPorHash = 0;  // gPorHash holds 2^gBitsPorHash places

// The length and the first and last eight characters of a name (all of a shorter one), mixed by
// products; a place is read from the highest bits, where a product gathers all of its factors'
// (the names of a family share their start and length and differ in their last characters).
uint64_t Hash(std::string_view nome) {
    uint64_t h = (nome.size() + 1) * 0x9E3779B97F4A7C15u;
    if (nome.size() >= 8) {
        uint64_t inicio, fim;
        std::memcpy(&inicio, nome.data(), 8);
        std::memcpy(&fim, nome.data() + nome.size() - 8, 8);
        h = (h ^ inicio) * 0xFF51AFD7ED558CCDu;
        h = (h ^ (h >> 29) ^ fim) * 0xC4CEB9FE1A85EC53u;
    } else {
        for (char c : nome) h = (h ^ static_cast<unsigned char>(c)) * 0xFF51AFD7ED558CCDu;
    }
    return h;
}

size_t Lugar(uint64_t hash) { return static_cast<size_t>(hash >> (64 - gBitsPorHash)); }

void RefazerPorHash() {
    gBitsPorHash = 4;
    while ((size_t{1} << gBitsPorHash) < 2 * gByName.size()) ++gBitsPorHash;
    const size_t tamanho = size_t{1} << gBitsPorHash;
    gPorHash.assign(gByName.empty() ? 0 : tamanho, nullptr);
    for (const TClass* c : gByName) {
        size_t i = Lugar(Hash(c->ClassName()));
        while (gPorHash[i] != nullptr) i = (i + 1) & (tamanho - 1);
        gPorHash[i] = c;
    }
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
    RefazerPorHash();
}

void UnRegisterClass(const TClass& cls) {
    auto it = LowerBound(cls.ClassName());
    if (it == gByName.end() || *it != &cls) return;
    gByName.erase(it);
    gInOrder.erase(std::find(gInOrder.begin(), gInOrder.end(), &cls));
    RefazerPorHash();
}

const TClass* GetClass(std::string_view name) {
    if (gPorHash.empty()) return nullptr;
    const size_t mascara = gPorHash.size() - 1;
    for (size_t i = Lugar(Hash(name));; i = (i + 1) & mascara) {
        const TClass* c = gPorHash[i];
        if (c == nullptr) return nullptr;
        if (c->ClassName() == name) return c;
    }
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
