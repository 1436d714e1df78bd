#pragma once
// Classes and their published methods found by name, as the class library offers them: a class
// is registered under its name when the library loads, found again by that name, instantiated
// with its plain constructor, and its published methods are looked up by name and called on the
// fresh instance.
//
// Class metadata (`TClass`) is constant data, built at compile time: nothing here runs a static
// initializer. The registry is one plain global of the library that links this code (each shared
// library carries its own copy, built with hidden visibility, so each keeps its own registry);
// it is filled only by the explicit registration calls of the library's unit-initialization
// table and emptied by their reverse.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/SysUtils.h"

namespace korva {

class TClass;
class TObject;

/// A class name that the registry does not know ("Class <name> not found"), and a second,
/// different class registered under a name already taken ("A class named <name> already
/// exists").
class EClassNotFound : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const noexcept override { return "EClassNotFound"; }
};

class EFilerError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const noexcept override { return "EFilerError"; }
};

/// An index outside a list: "List index out of bounds (<index>)".
class EListError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const noexcept override { return "EListError"; }
};

/// A published method called with a signature other than its own (a programming error).
class EMethodSignatureError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const noexcept override { return "EMethodSignatureError"; }
};

/// One published method: its name, its signature (the type `R(Args...)`) and a thunk that
/// calls the member function on an instance of its class. The thunk has one shape for every
/// signature (arguments passed as a tuple, the result written into an optional), so that method
/// tables are constant data.
struct TMethodInfo {
    using Thunk = void (*)(TObject& self, void* arguments, void* result);
    std::string_view Name;
    const std::type_info* Signature = nullptr;
    Thunk Code = nullptr;
};

/// Class metadata: name, parent, plain constructor and published methods. Constant-initialized;
/// one per class, referenced by the class's `ClassType()`.
class TClass {
public:
    using Factory = std::unique_ptr<TObject> (*)();

    constexpr TClass(std::string_view name, const TClass* parent, Factory factory,
                     std::span<const TMethodInfo> methods = {})
        : name_(name), parent_(parent), factory_(factory), methods_(methods) {}
    TClass(const TClass&) = delete;
    TClass& operator=(const TClass&) = delete;

    constexpr std::string_view ClassName() const { return name_; }
    constexpr const TClass* ClassParent() const { return parent_; }
    /// True for this class and every class derived from it.
    bool InheritsFrom(const TClass& other) const;
    /// A new instance made by the plain constructor, owned by the caller. Raises Exception
    /// "Cannot create an instance of the abstract class <name>" for a class without one.
    std::unique_ptr<TObject> Create() const;
    /// The published method of that name, searched in this class and then its parents (the
    /// first match wins, names are compared exactly); nullptr when there is none.
    const TMethodInfo* MethodAddress(std::string_view name) const;
    /// This class's own published methods, in declaration order.
    std::span<const TMethodInfo> Methods() const { return methods_; }

private:
    std::string_view name_;
    const TClass* parent_;
    Factory factory_;
    std::span<const TMethodInfo> methods_;
};

/// Root of the classes that the registry knows. Objects have identity: no copies.
class TObject {
public:
    static const TClass Class;

    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    /// The metadata of the object's own (most derived) class.
    virtual const TClass& ClassType() const { return Class; }
    std::string_view ClassName() const { return ClassType().ClassName(); }
    bool InheritsFrom(const TClass& cls) const { return ClassType().InheritsFrom(cls); }
};

/// Base of the classes that register by name (the class library's persistent base).
class TPersistent : public TObject {
public:
    static const TClass Class;
    const TClass& ClassType() const override { return Class; }
};

// ---- Publishing --------------------------------------------------------------------------------

namespace rtti_detail {

template <class Sig>
struct Signature;

template <class R, class... A>
struct Signature<R(A...)> {
    static_assert(!std::is_reference_v<R>, "published methods return values");
    using Arguments = std::tuple<A...>;  // references stay references, values are held
    using Result = std::conditional_t<std::is_void_v<R>, bool, std::optional<R>>;
};

template <auto PM>
struct MethodThunk;

template <class C, class R, class... A, R (C::*PM)(A...)>
struct MethodThunk<PM> {
    using Sig = R(A...);
    using Self = C;
};

template <class C, class R, class... A, R (C::*PM)(A...) const>
struct MethodThunk<PM> {
    using Sig = R(A...);
    using Self = const C;
};

template <auto PM, class Sig>
struct Caller;

template <auto PM, class R, class... A>
struct Caller<PM, R(A...)> {
    using Self = typename MethodThunk<PM>::Self;
    static void Call(TObject& self, void* arguments, void* result) {
        auto& args = *static_cast<std::tuple<A...>*>(arguments);
        Self& obj = static_cast<Self&>(self);
        [&]<size_t... I>(std::index_sequence<I...>) {
            if constexpr (std::is_void_v<R>) {
                (obj.*PM)(static_cast<A&&>(std::get<I>(args))...);
                *static_cast<bool*>(result) = true;
            } else {
                static_cast<std::optional<R>*>(result)->emplace(
                    (obj.*PM)(static_cast<A&&>(std::get<I>(args))...));
            }
        }(std::index_sequence_for<A...>{});
    }
};

template <class Sig>
struct Callable;

template <class R, class... A>
struct Callable<R(A...)> {
    static std::function<R(A...)> Make(TObject& self, TMethodInfo::Thunk code) {
        TObject* object = &self;
        return [object, code](A... args) -> R {
            typename Signature<R(A...)>::Arguments arguments(static_cast<A&&>(args)...);
            typename Signature<R(A...)>::Result result{};
            code(*object, &arguments, &result);
            if constexpr (!std::is_void_v<R>) return std::move(*result);
        };
    }
};

}  // namespace rtti_detail

/// Publishes the member function `PM` under `name`:
///     constexpr TMethodInfo kMethods[] = { Publish<&TqvBanco341::GetNomeBanco>("GetNomeBanco") };
/// The thunk casts the instance to the member's class; `Invoke` only ever hands it the instance
/// whose class metadata holds the entry (or an instance of a class derived from it).
template <auto PM>
constexpr TMethodInfo Publish(std::string_view name) {
    using Sig = typename rtti_detail::MethodThunk<PM>::Sig;
    return TMethodInfo{name, &typeid(Sig), &rtti_detail::Caller<PM, Sig>::Call};
}

/// The plain constructor of `C` as a class factory.
template <class C>
std::unique_ptr<TObject> CreateInstance() {
    return std::make_unique<C>();
}

/// Calls a published method on `self` with the signature `Sig` (exactly the published one, as
/// `R(Args...)`). Raises EMethodSignatureError when the signatures differ. Exceptions of the
/// method pass through unchanged.
template <class Sig, class... Args>
auto Invoke(TObject& self, const TMethodInfo& method, Args&&... args) {
    if (method.Signature == nullptr || *method.Signature != typeid(Sig))
        throw EMethodSignatureError("Method " + std::string(method.Name) + " of class " +
                                    std::string(self.ClassName()) +
                                    " was called with another signature");
    using S = rtti_detail::Signature<Sig>;
    typename S::Arguments arguments(std::forward<Args>(args)...);
    typename S::Result result{};
    method.Code(self, &arguments, &result);
    if constexpr (!std::is_same_v<typename S::Result, bool>) return std::move(*result);
}

/// A callable that calls the published method on `self` (borrowed: it outlives the callable),
/// with the signature `Sig` checked once here (EMethodSignatureError when it is not the
/// published one), as events bind handlers by name.
template <class Sig>
std::function<Sig> MethodCallable(TObject& self, const TMethodInfo& method) {
    if (method.Signature == nullptr || *method.Signature != typeid(Sig))
        throw EMethodSignatureError("Method " + std::string(method.Name) + " of class " +
                                    std::string(self.ClassName()) + " was called with another signature");
    return rtti_detail::Callable<Sig>::Make(self, method.Code);
}

// ---- Registry of this library ------------------------------------------------------------------

/// Registers a class under its name. Registering the same class again changes nothing; another
/// class under a name already taken raises EFilerError "A class named <name> already exists".
void RegisterClass(const TClass& cls);
/// Removes the class; a class that is not registered changes nothing.
void UnRegisterClass(const TClass& cls);
/// The registered class of that name (exact, case-sensitive), or nullptr.
const TClass* GetClass(std::string_view name);
/// The registered class of that name; raises EClassNotFound "Class <name> not found".
const TClass& FindClass(std::string_view name);
/// The names of the registered classes, in registration order.
std::vector<std::string> RegisteredClassNames();

}  // namespace korva
