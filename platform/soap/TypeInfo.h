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

/// Where a type's or an interface's namespace comes from: a role, whose scheme and host are a
/// setting of the library that carries the bindings, and the fixed rest of the namespace. The
/// bindings build the text of a namespace from it when they register (see the bindings'
/// `NamespaceUri`); the type information keeps only the role and the fixed part.
enum class TNamespaceRole : std::uint8_t {
    DataContract,         ///< data-contract root ("/2004/07/") followed by `Path`
    DefaultService,       ///< the services' default namespace ("/")
    SerializationArrays,  ///< arrays of simple values ("/2003/10/Serialization/Arrays")
    Message,              ///< message contracts ("/Message")
    RouteMonitoring,      ///< the route-monitoring service ("/sivirafull/Service.asmx")
    PaymentCard,          ///< the payment-card service (scheme and host alone)
    Traceability,         ///< the traceability service ("/")
    CustomerSegment,      ///< data-contract root, `Path`, then the customer segment setting
    Fixed,                ///< `Path` is the whole namespace (a URN), no setting involved
};

struct TNamespace {
    TNamespaceRole Role = TNamespaceRole::Fixed;
    /// DataContract and CustomerSegment: the dotted path after the root; Fixed: the whole
    /// namespace; the other roles: empty.
    std::string_view Path;

    constexpr bool operator==(const TNamespace&) const = default;
};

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

/// What the runtime does with a member's value without knowing its type. Each operation takes
/// the member itself, as TMemberInfo::Address finds it in an object of the member's class.
struct TMemberValueOps {
    /// True while the member holds the value every object starts with: 0, false, empty text,
    /// an unassigned Variant, no object, an empty array.
    bool (*HoldsInitialValue)(const void* member) = nullptr;
    /// Assigns that initial value through the member's setter: an optional member is then
    /// specified, and stored.
    void (*SetInitialValue)(void* member) = nullptr;
    /// Writes that initial value into the field alone, past the setter: the specified flag stays
    /// as it was.
    void (*WriteInitialValue)(void* member) = nullptr;
    /// An object member: stores objects[0] through the setter; a member that is an array of
    /// message objects: stores a new array of `objects` (nil slots allowed) through the setter.
    /// The message owns the objects from then on. Each object must be of the member's (element)
    /// class or derived from it. Any other member: stores nothing and answers false.
    bool (*SetObjects)(void* member, std::span<TRemotable* const> objects) = nullptr;
};

/// One member (published property) of a message class.
struct TMemberInfo {
    std::string_view Name;
    int Flags = 0;
    TTypeInfoGetter Type = nullptr;
    /// The stored test: true when the serializer writes the member.
    bool (*IsStored)(const TRemotable&) = nullptr;
    /// Array members: the name of the item elements, registered right after the class; empty
    /// where none is registered.
    std::string_view ItemName;
    /// The member within an object of its class, for Ops.
    void* (*Address)(TRemotable&) = nullptr;
    const TMemberValueOps* Ops = nullptr;
};

/// One value of an enumeration: its name as sent on the wire, or, for a name that is a
/// setting of the library, the function that gives it (asked each time the name is read).
struct TEnumValue {
    std::string_view Fixed;
    std::string_view (*Setting)() = nullptr;

    std::string_view Name() const { return Setting ? Setting() : Fixed; }
};

enum class TParamDirection : std::uint8_t { In, Var, Out };

/// The registration of a parameter element or of a return element (RegisterParamInfo): its
/// namespace attribute (none, or a namespace), its array item name and its flags.
struct TParamRegistration {
    bool Registered = false;
    bool HasNamespace = false;
    TNamespace Namespace;
    std::string_view ItemName;
    int Flags = 0;
};

struct TParamInfo {
    std::string_view Name;
    TTypeInfoGetter Type = nullptr;
    TParamDirection Direction = TParamDirection::In;
    /// Registered parameters only (`Registration.Registered`).
    TParamRegistration Registration;
};

/// What an operation registers as method information (RegisterMethodInfo): the return element's
/// name, the method's flags and the return element's own registration.
struct TReturnInfo {
    bool HasMethodInfo = false;
    std::string_view ReturnName;
    int MethodFlags = 0;
    TParamRegistration Registration;
};

/// One operation of an invokable interface, in slot order.
struct TOperationInfo {
    std::string_view Name;
    /// Null for a procedure (no result).
    TTypeInfoGetter Result = nullptr;
    std::span<const TParamInfo> Params;
    TReturnInfo Return;
};

/// Type information of one type: scalar, enumeration, dynamic array, message class or
/// interface. Fields that do not belong to the kind stay empty.
struct TTypeInfo {
    TTypeKind Kind = TTypeKind::Class;
    /// The type's name in its binding (class name, array or enumeration name).
    std::string_view Name;
    /// Identity of a binding type: its namespace and its XML name (the schema's name, which the
    /// registration passes as external name where it differs from `Name`). Interfaces: the
    /// service namespace. Built-in types: empty.
    TNamespace Namespace;
    std::string_view XmlName;
    /// Class: its base class (null only for TRemotable). Interface: its base interface.
    TTypeInfoGetter Base = nullptr;
    /// Class: the members the class itself declares, in declaration order.
    std::span<const TMemberInfo> Members;
    /// Class: creates an empty object (the caller owns it).
    TRemotable* (*Create)() = nullptr;
    /// Dynamic array: the element type.
    TTypeInfoGetter ElementType = nullptr;
    /// Enumeration: the values in ordinal order (see EnumValueNames).
    std::span<const TEnumValue> Values;
    /// Interface.
    TGUID Guid;
    std::span<const TOperationInfo> Operations;
    /// Interface: the WSDL encoding, the default SOAP action as the text that follows the
    /// service namespace (empty: an empty action is registered), and document style
    /// (RegisterInvokeOptions with ioDocument).
    std::string_view WSDLEncoding;
    std::string_view SOAPActionSuffix;
    bool Document = false;
};

/// Builders of type information (constant expressions).
constexpr TTypeInfo MakeScalarTypeInfo(TTypeKind kind, std::string_view name) {
    TTypeInfo info;
    info.Kind = kind;
    info.Name = name;
    return info;
}
constexpr TTypeInfo MakeNamedTypeInfo(TTypeKind kind, std::string_view name, TNamespace ns,
                                      std::string_view xmlName) {
    TTypeInfo info;
    info.Kind = kind;
    info.Name = name;
    info.Namespace = ns;
    info.XmlName = xmlName;
    return info;
}
constexpr TTypeInfo MakeClassTypeInfo(std::string_view name, TTypeInfoGetter base,
                                      std::span<const TMemberInfo> members,
                                      TRemotable* (*create)(), TNamespace ns = {},
                                      std::string_view xmlName = {}) {
    TTypeInfo info = MakeNamedTypeInfo(TTypeKind::Class, name, ns, xmlName);
    info.Base = base;
    info.Members = members;
    info.Create = create;
    return info;
}
constexpr TTypeInfo MakeArrayTypeInfo(std::string_view name, TTypeInfoGetter element,
                                      TNamespace ns = {}, std::string_view xmlName = {}) {
    TTypeInfo info = MakeNamedTypeInfo(TTypeKind::DynArray, name, ns, xmlName);
    info.ElementType = element;
    return info;
}
constexpr TTypeInfo MakeEnumTypeInfo(std::string_view name, std::span<const TEnumValue> values,
                                     TNamespace ns = {}, std::string_view xmlName = {}) {
    TTypeInfo info = MakeNamedTypeInfo(TTypeKind::Enumeration, name, ns, xmlName);
    info.Values = values;
    return info;
}
constexpr TTypeInfo MakeInterfaceTypeInfo(std::string_view name, TTypeInfoGetter base,
                                          TGUID guid,
                                          std::span<const TOperationInfo> operations,
                                          TNamespace ns = {}, std::string_view encoding = {},
                                          std::string_view soapActionSuffix = {},
                                          bool document = false) {
    TTypeInfo info = MakeNamedTypeInfo(TTypeKind::Interface, name, ns, name);
    info.Base = base;
    info.Guid = guid;
    info.Operations = operations;
    info.WSDLEncoding = encoding;
    info.SOAPActionSuffix = soapActionSuffix;
    info.Document = document;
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
/// The value names of an enumeration in ordinal order, as they read now.
std::vector<std::string> EnumValueNames(const TTypeInfo& enumeration);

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
