#pragma once
// The base of every invokable (service) interface.

#include "soap/TypeInfo.h"

namespace korva::soap {

/// Base interface of the service interfaces. A service interface declares its operations in
/// slot order as pure virtual functions and carries a fixed GUID (`IID`).
class IInvokable {
public:
    virtual ~IInvokable() = default;
    static const TTypeInfo& TypeInfo();
};

namespace detail {
/// How an input parameter is passed: scalars, enumerations and references by value, the rest
/// by constant reference.
template <class T>
using InParam = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

template <class R>
constexpr TTypeInfoGetter ResultTypeOf() {
    if constexpr (std::is_void_v<R>)
        return nullptr;
    else
        return &TypeOf<R>;
}
}  // namespace detail

}  // namespace korva::soap
