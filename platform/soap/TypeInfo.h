#pragma once
// Type information of the SOAP runtime: what the registries name as their subjects and what the
// serializer reads to find the members of a message class (name, type, flags, stored test, in
// declaration order) and the operations of an invokable interface.
//
// Type information is constant data built by the binding macros (Binding.h); every library that
// links the bindings holds its own copy.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "soap/Types.h"

namespace korva::soap {

class TRemotable;

/// Member flags, carried per member (the member's index in the type information).
inline constexpr int Required = 0;       ///< always present
inline constexpr int Optional = 1;       ///< may be absent: setter, specified flag, stored test
inline constexpr int Unbounded = 2;      ///< repeated element
inline constexpr int Nillable = 4;       ///< may be nil
inline constexpr int Unqualified = 8;    ///< written without namespace qualification
inline constexpr int Reference = 128;    ///< refers to a global element of another schema

/// Interface identifier.
struct TGUID {
    std::uint32_t D1 = 0;
    std::uint16_t D2 = 0;
    std::uint16_t D3 = 0;
    std::array<std::uint8_t, 8> D4{};

    /// Reads "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"; a malformed text is a compile-time error
    /// where the GUID is a constant, and raises korva::EConvertError otherwise.
    static constexpr TGUID Parse(std::string_view text);
    /// The braced upper-case form Parse reads.
    std::string ToString() const;

    constexpr bool operator==(const TGUID&) const = default;
};

enum class TTypeKind : std::uint8_t {
    Integer,
    SmallInt,
    Byte,
    Int64,
    Double,
    Boolean,
    String,
    WideString,
    Variant,
    XMLDocument,
    Enumeration,
    DynArray,
    Class,
    Interface,
};

using TTypeInfoGetter = const TTypeInfo& (*)();

/// One member (published property) of a message class.
struct TMemberInfo {
    std::string_view Name;
    int Flags = 0;
    TTypeInfoGetter Type = nullptr;
    /// The stored test: true when the serializer writes the member.
    bool (*IsStored)(const TRemotable&) = nullptr;
};

enum class TParamDirection : std::uint8_t { In, Var, Out };

struct TParamInfo {
    std::string_view Name;
    TTypeInfoGetter Type = nullptr;
    TParamDirection Direction = TParamDirection::In;
};

/// One operation of an invokable interface, in slot order.
struct TOperationInfo {
    std::string_view Name;
    /// Null for a procedure (no result).
    TTypeInfoGetter Result = nullptr;
    std::span<const TParamInfo> Params;
};

/// Type information of one type: scalar, enumeration, dynamic array, message class or
/// interface. Fields that do not belong to the kind stay empty.
struct TTypeInfo {
    TTypeKind Kind = TTypeKind::Class;
    /// The type's name in its binding (class name, array or enumeration name).
    std::string_view Name;
    /// Class: its base class (null only for TRemotable). Interface: its base interface.
    TTypeInfoGetter Base = nullptr;
    /// Class: the members the class itself declares, in declaration order.
    std::span<const TMemberInfo> Members;
    /// Class: creates an empty object (the caller owns it).
    TRemotable* (*Create)() = nullptr;
    /// Dynamic array: the element type.
    TTypeInfoGetter ElementType = nullptr;
    /// Enumeration: the value names in ordinal order, as sent on the wire.
    std::span<const std::string_view> ValueNames;
    /// Interface.
    TGUID Guid;
    std::span<const TOperationInfo> Operations;
};

/// Builders of type information (constant expressions).
constexpr TTypeInfo MakeScalarTypeInfo(TTypeKind kind, std::string_view name) {
    TTypeInfo info;
    info.Kind = kind;
    info.Name = name;
    return info;
}
constexpr TTypeInfo MakeClassTypeInfo(std::string_view name, TTypeInfoGetter base,
                                      std::span<const TMemberInfo> members,
                                      TRemotable* (*create)()) {
    TTypeInfo info;
    info.Kind = TTypeKind::Class;
    info.Name = name;
    info.Base = base;
    info.Members = members;
    info.Create = create;
    return info;
}
constexpr TTypeInfo MakeArrayTypeInfo(std::string_view name, TTypeInfoGetter element) {
    TTypeInfo info;
    info.Kind = TTypeKind::DynArray;
    info.Name = name;
    info.ElementType = element;
    return info;
}
constexpr TTypeInfo MakeEnumTypeInfo(std::string_view name,
                                     std::span<const std::string_view> values) {
    TTypeInfo info;
    info.Kind = TTypeKind::Enumeration;
    info.Name = name;
    info.ValueNames = values;
    return info;
}
constexpr TTypeInfo MakeInterfaceTypeInfo(std::string_view name, TTypeInfoGetter base,
                                          TGUID guid,
                                          std::span<const TOperationInfo> operations) {
    TTypeInfo info;
    info.Kind = TTypeKind::Interface;
    info.Name = name;
    info.Base = base;
    info.Guid = guid;
    info.Operations = operations;
    return info;
}

/// Every member of a class, inherited members first, in declaration order.
std::vector<const TMemberInfo*> AllMembers(const TTypeInfo& cls);
/// The member of that name (own or inherited), or nullptr.
const TMemberInfo* FindMember(const TTypeInfo& cls, std::string_view name);
/// The operation of that name, or nullptr.
const TOperationInfo* FindOperation(const TTypeInfo& intf, std::string_view name);
/// True when `cls` is `base` or derives from it.
bool InheritsFrom(const TTypeInfo& cls, const TTypeInfo& base);
/// Type information of the built-in scalar kinds (Integer ... XMLDocument).
const TTypeInfo& ScalarTypeInfo(TTypeKind kind);

namespace detail {
template <class T>
inline constexpr bool AlwaysFalse = false;

/// Kind of a text type: WideString or string.
template <class T>
inline constexpr TTypeKind TextKindOf =
    std::is_base_of_v<WideString, T> ? TTypeKind::WideString : TTypeKind::String;
}

/// Type information of a binding type: scalars, `T*` of a message class, enumerations (through
/// `SoapEnumTypeInfo`, found by argument-dependent lookup), and types with a static
/// `TypeInfo()` (dynamic arrays of a binding, named text types, WideString).
template <class T>
const TTypeInfo& TypeOf() {
    if constexpr (std::is_pointer_v<T>)
        return std::remove_pointer_t<T>::TypeInfo();
    else if constexpr (std::is_enum_v<T>)
        return SoapEnumTypeInfo(T{});
    else if constexpr (requires { T::TypeInfo(); })
        return T::TypeInfo();
    else if constexpr (std::is_same_v<T, Integer>)
        return ScalarTypeInfo(TTypeKind::Integer);
    else if constexpr (std::is_same_v<T, SmallInt>)
        return ScalarTypeInfo(TTypeKind::SmallInt);
    else if constexpr (std::is_same_v<T, Byte>)
        return ScalarTypeInfo(TTypeKind::Byte);
    else if constexpr (std::is_same_v<T, Int64>)
        return ScalarTypeInfo(TTypeKind::Int64);
    else if constexpr (std::is_same_v<T, Double>)
        return ScalarTypeInfo(TTypeKind::Double);
    else if constexpr (std::is_same_v<T, Boolean>)
        return ScalarTypeInfo(TTypeKind::Boolean);
    else if constexpr (std::is_same_v<T, UnicodeString>)
        return ScalarTypeInfo(TTypeKind::String);
    else if constexpr (std::is_same_v<T, Variant>)
        return ScalarTypeInfo(TTypeKind::Variant);
    else if constexpr (std::is_same_v<T, IXMLDocument>)
        return ScalarTypeInfo(TTypeKind::XMLDocument);
    else
        static_assert(detail::AlwaysFalse<T>, "not a type of the SOAP runtime");
}

// ---- implementation of the constant parts ----

namespace detail {
constexpr int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
[[noreturn]] void ThrowBadGuid(std::string_view text);
}  // namespace detail

constexpr TGUID TGUID::Parse(std::string_view text) {
    // {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}
    constexpr std::string_view shape = "{........-....-....-....-............}";
    if (text.size() != shape.size()) detail::ThrowBadGuid(text);
    std::uint8_t bytes[16] = {};
    int nibble = 0;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        if (shape[i] != '.') {
            if (text[i] != shape[i]) detail::ThrowBadGuid(text);
            continue;
        }
        const int digit = detail::HexDigit(text[i]);
        if (digit < 0) detail::ThrowBadGuid(text);
        bytes[nibble / 2] = static_cast<std::uint8_t>(bytes[nibble / 2] * 16 + digit);
        ++nibble;
    }
    TGUID guid;
    guid.D1 = (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
              (std::uint32_t{bytes[2]} << 8) | bytes[3];
    guid.D2 = static_cast<std::uint16_t>((bytes[4] << 8) | bytes[5]);
    guid.D3 = static_cast<std::uint16_t>((bytes[6] << 8) | bytes[7]);
    for (int i = 0; i < 8; ++i) guid.D4[static_cast<std::size_t>(i)] = bytes[8 + i];
    return guid;
}

}  // namespace korva::soap
