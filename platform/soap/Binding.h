#pragma once
// The declarative layer the service bindings are written in.
//
// A binding declares its types in its header and defines their type information and
// destructors in its source file, both from the same lists. Every type carries its identity:
// the namespace it belongs to and its XML name. The registration at load derives every
// argument from that identity and from the lists (RegisterType, BindingRegistration.h), so a
// binding's order of registration is one token per type.
//
// ---- namespaces ----
//
// A namespace is a constant naming a role and the fixed rest of it (TNamespace):
//     inline constexpr TNamespace Frota{TNamespaceRole::DataContract,
//                                       "Dominio.ObjetosDeValor.Embarcador.Frota"};
// The scheme and host of each role are settings; the text of the namespace is built from them
// when the type is registered. The constants live in the bindings' namespace `ns`.
//
// ---- member lists ----
//
// One line per member, in declaration order: name, type, flags; an array member whose item
// elements are registered under a name adds it (A instead of M):
//     #define FIELD_TO_MEMBERS(M, A)  M(key,    string,     Optional | Unqualified)
//                                     A(fields, responseTO, Optional, "fields")
// (each line but the last continued with a backslash). A list names member types as the
// binding knows them: scalars by the table names (string, WideString, Integer, SmallInt, Byte,
// Int64, Double, Boolean, Variant, IXMLDocument), objects as `Cls*` (TXSDateTime*, TXSDecimal*, message classes),
// arrays and enumerations by their type names. Flags are written as the tables word them:
// `Optional | Nillable`, `Required`, `Reference`. An array member without an item name is an
// ordinary M line.
//
// ---- shared lists and aliases ----
//
// A schema type held by several bindings has one member list, in a header of its own, that
// names every non-scalar type through an alias `xs::<NSPath>::<Xml>`. Each binding declares its
// classes under its own names and points the aliases at them with KORVA_SOAP_ALIAS, so every
// binding gets its own classes from the one list:
//     namespace korva::soap::WSCargas {
//     KORVA_SOAP_BINDING_ALIASES();
//     class Veiculo4;  class Modelo2;
//     KORVA_SOAP_ALIAS(Embarcador_Frota, Veiculo, Veiculo4);
//     KORVA_SOAP_ALIAS(Embarcador_Frota, Modelo, Modelo2);
//     KORVA_SOAP_CLASS(Veiculo4, TRemotable, ns::Frota, "Veiculo", FROTA_Veiculo_MEMBERS);
//     KORVA_SOAP_ELEMENT(Veiculo2, Veiculo4);
//     }
//   NSPath spells the namespace as an identifier, by one rule (AliasPath): the fixed path of a
//   data-contract namespace after "Dominio.ObjetosDeValor." (the whole path where it does not
//   begin so), each "." written "_" (`Embarcador_Frota`, `WebService_Carga_Resumo`,
//   `Dominio_Enumeradores`, `VUR_WebService`); the customer namespace is `WebService_Rest_Segment`;
//   a namespace of a role without a path is the role's name (`SerializationArrays`, `Message`).
//   Each alias is recorded in the binding's alias list (namespace path, XML name, target), and
//   CheckAliases reports an alias whose target has another namespace or XML name.
//
// ---- declarations ----
//
//   Header (inside the binding's namespace):
//     KORVA_SOAP_CLASS(fieldTO, TRemotable, NS, "fieldTO", MEMBERS);   complex-type class
//     KORVA_SOAP_ELEMENT(Veiculo, Veiculo2);      element class: its complex type's identity
//     KORVA_SOAP_ARRAY(responseTO, NS, "responseTO", fieldTO*);       array
//     KORVA_SOAP_ENUM(TipoVeiculo, NS, "TipoVeiculo", VALUES);        enumeration
//     KORVA_SOAP_TEXT_TYPE(ObterDadosNFeResult, NS, "ObterDadosNFeResult", WideString);
//     KORVA_SOAP_INTERFACE(WSTransacional, "{...}", NS, "utf-8", "#%operationName%",
//                          ioDocument, OPERATIONS);                   service interface
//   Source (same namespace):
//     KORVA_SOAP_DEFINE_CLASS(fieldTO, MEMBERS);
//     KORVA_SOAP_DEFINE_ELEMENT(Veiculo);
//     KORVA_SOAP_DEFINE_ARRAY(responseTO);
//     KORVA_SOAP_DEFINE_ENUM(TipoVeiculo, VALUES);
//     KORVA_SOAP_DEFINE_TEXT_TYPE(ObterDadosNFeResult);
//     KORVA_SOAP_DEFINE_INTERFACE(WSTransacional, OPERATIONS);
//   The XML name is the schema's name; the registration passes it as external name exactly
//   where it differs from the class or type name (`Veiculo4` registered with "Veiculo").
//
// Enumeration value lists name each value once: V(Tracao) V(Reboque); a value whose name is
// not a C++ identifier is given as VT(Identifier, "name"), or VT(Identifier, expression) with
// an expression that yields a std::string_view, evaluated each time the name is read (a name
// taken from a setting of the library follows the setting).
//
// ---- interfaces ----
//
// KORVA_SOAP_INTERFACE takes the service namespace, the WSDL encoding, the default SOAP action
// as the text that follows the namespace ("" registers an empty action), and ioDocument for
// document style (RegisterInvokeOptions) or ioDefault for none.
//
// Operation lists, one line per operation in slot order: name, result (void for a procedure),
// the method information, then the parameters In(type, name), Var(type, name), Out(type, name):
//     #define OPERATIONS(OP)
//         OP(execute, responseTO, RetAs("return", Optional | Unqualified,
//                                       R("", Unqualified, "fields")),
//            In(requestTO*, arg0, R("", Unqualified)))
//   Method information: NoInfo (none registered); Ret(flags, R(...)) for a return element
//   named after the operation followed by "Result"; RetAs("name", flags, R(...)) for another
//   name. `flags` are the method's XML options (RegisterMethodInfo); the R(...) is the return
//   element's registration (RegisterParamInfo).
//   Registration column of a parameter: none (not registered), or R(namespace, flags) or
//   R(namespace, flags, "item"), where namespace is "" (no namespace attribute) or a namespace
//   constant, and "item" the array item name:
//     In(string, chaveCTe, R("", Nillable))
//     In(TipoDocumentoRetorno, tipoDocumentoRetorno, R(ns::EmbEnum, 0))
//   RegisterType of the interface registers the interface, its default SOAP action, its invoke
//   option and, for each operation with method information in slot order, the method, its
//   registered parameters in parameter order and its return element.

#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "soap/InvokeRegistry.h"
#include "soap/Invokable.h"
#include "soap/Remotable.h"
#include "soap/TypeInfo.h"
#include "soap/Types.h"

// ---- a for-each over macro arguments (up to 256) ----
#define KORVA_PP_PARENS ()
#define KORVA_PP_EXPAND(...) KORVA_PP_EXPAND4(KORVA_PP_EXPAND4(KORVA_PP_EXPAND4(KORVA_PP_EXPAND4(__VA_ARGS__))))
#define KORVA_PP_EXPAND4(...) KORVA_PP_EXPAND3(KORVA_PP_EXPAND3(KORVA_PP_EXPAND3(KORVA_PP_EXPAND3(__VA_ARGS__))))
#define KORVA_PP_EXPAND3(...) KORVA_PP_EXPAND2(KORVA_PP_EXPAND2(KORVA_PP_EXPAND2(KORVA_PP_EXPAND2(__VA_ARGS__))))
#define KORVA_PP_EXPAND2(...) KORVA_PP_EXPAND1(KORVA_PP_EXPAND1(KORVA_PP_EXPAND1(KORVA_PP_EXPAND1(__VA_ARGS__))))
#define KORVA_PP_EXPAND1(...) __VA_ARGS__

/// macro(a) for each argument, nothing between.
#define KORVA_PP_FOR_EACH(macro, ...) \
    __VA_OPT__(KORVA_PP_EXPAND(KORVA_PP_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define KORVA_PP_FOR_EACH_HELPER(macro, a1, ...) \
    macro(a1) __VA_OPT__(KORVA_PP_FOR_EACH_AGAIN KORVA_PP_PARENS(macro, __VA_ARGS__))
#define KORVA_PP_FOR_EACH_AGAIN() KORVA_PP_FOR_EACH_HELPER

/// macro(a) for each argument, separated by commas.
#define KORVA_PP_FOR_EACH_COMMA(macro, ...) \
    __VA_OPT__(KORVA_PP_EXPAND(KORVA_PP_FOR_EACH_COMMA_HELPER(macro, __VA_ARGS__)))
#define KORVA_PP_FOR_EACH_COMMA_HELPER(macro, a1, ...) \
    macro(a1) __VA_OPT__(, KORVA_PP_FOR_EACH_COMMA_AGAIN KORVA_PP_PARENS(macro, __VA_ARGS__))
#define KORVA_PP_FOR_EACH_COMMA_AGAIN() KORVA_PP_FOR_EACH_COMMA_HELPER

// ---- message classes ----

// The member types are named inside a helper struct, so that a member may carry the name of
// its own type (`ReturnDataset` of type `ReturnDataset`) without changing what the name means
// inside the class. Each detail macro serves both list forms, M(name, type, flags) and
// A(name, type, flags, "item").
#define KORVA_SOAP_DETAIL_MEMBER_TYPE(name, type, flags, ...) \
    using T_##name = type;                                    \
    static constexpr int F_##name = (flags);
#define KORVA_SOAP_DETAIL_MEMBER_FIELD(name, type, flags, ...) \
    ::korva::soap::Member<MemberTypes_::T_##name, MemberTypes_::F_##name> name;
#define KORVA_SOAP_DETAIL_FREE_ARRAY(name, type, flags, ...) \
    ::korva::soap::detail::FreeArrayMember(name);
#define KORVA_SOAP_DETAIL_FREE_OBJECT(name, type, flags, ...) \
    ::korva::soap::detail::FreeObjectMember(name);
#define KORVA_SOAP_DETAIL_RELEASE_DOCUMENT(name, type, flags, ...) \
    ::korva::soap::detail::ReleaseDocumentMember(name);
#define KORVA_SOAP_DETAIL_MEMBER_INFO(name, type, flags, ...) \
    ::korva::soap::detail::MakeMemberInfo<&Self_::name>(#name __VA_OPT__(, __VA_ARGS__)),

// The identity of a type, as constants of the class or of a tag struct.
#define KORVA_SOAP_DETAIL_IDENTITY(NS, Xml)                                 \
    static constexpr ::korva::soap::TNamespace SoapNamespace_ = NS;         \
    static constexpr std::string_view SoapXmlName_ = Xml;

/// A complex-type class `Cls` derived from `Base` (TRemotable or the class of the base type)
/// in namespace `NS` with XML name `Xml`, with the members of `MEMBERS`, in list order after
/// the inherited ones.
#define KORVA_SOAP_CLASS(Cls, Base, NS, Xml, MEMBERS)                       \
    struct Cls##_MemberTypes {                                              \
        MEMBERS(KORVA_SOAP_DETAIL_MEMBER_TYPE, KORVA_SOAP_DETAIL_MEMBER_TYPE) \
    };                                                                      \
    class Cls : public Base {                                               \
        using MemberTypes_ = Cls##_MemberTypes;                             \
                                                                            \
    public:                                                                 \
        using BaseClass = Base;                                             \
        KORVA_SOAP_DETAIL_IDENTITY(NS, Xml)                                 \
        Cls() = default;                                                    \
        ~Cls() override;                                                    \
        static const ::korva::soap::TTypeInfo& TypeInfo();                  \
        const ::korva::soap::TTypeInfo& ClassType() const override;         \
        MEMBERS(KORVA_SOAP_DETAIL_MEMBER_FIELD, KORVA_SOAP_DETAIL_MEMBER_FIELD) \
    }

/// Destructor and type information of a class declared with KORVA_SOAP_CLASS. The destructor
/// frees what the class's own members own, in this order: the elements of each array of
/// message objects (members in declaration order, elements in index order), then each object
/// member in declaration order, then XML documents; the base class's destructor follows.
#define KORVA_SOAP_DEFINE_CLASS(Cls, MEMBERS)                                            \
    Cls::~Cls() {                                                                        \
        MEMBERS(KORVA_SOAP_DETAIL_FREE_ARRAY, KORVA_SOAP_DETAIL_FREE_ARRAY)              \
        MEMBERS(KORVA_SOAP_DETAIL_FREE_OBJECT, KORVA_SOAP_DETAIL_FREE_OBJECT)            \
        MEMBERS(KORVA_SOAP_DETAIL_RELEASE_DOCUMENT, KORVA_SOAP_DETAIL_RELEASE_DOCUMENT)  \
    }                                                                                    \
    const ::korva::soap::TTypeInfo& Cls::ClassType() const { return TypeInfo(); }        \
    const ::korva::soap::TTypeInfo& Cls::TypeInfo() {                                    \
        using Self_ [[maybe_unused]] = Cls;                                              \
        static constexpr ::korva::soap::TMemberInfo members[] = {                        \
            MEMBERS(KORVA_SOAP_DETAIL_MEMBER_INFO, KORVA_SOAP_DETAIL_MEMBER_INFO)        \
            ::korva::soap::TMemberInfo{}};                                               \
        static constexpr ::korva::soap::TTypeInfo info = ::korva::soap::MakeClassTypeInfo( \
            #Cls, &BaseClass::TypeInfo,                                                  \
            std::span<const ::korva::soap::TMemberInfo>(members, std::size(members) - 1), \
            &::korva::soap::detail::CreateInstance<Cls>, Cls::SoapNamespace_,            \
            Cls::SoapXmlName_);                                                          \
        return info;                                                                     \
    }                                                                                    \
    static_assert(true)

/// An element class: derived from its complex-type class, declaring nothing of its own; it
/// stands for the same schema type (namespace and XML name of its complex-type class).
#define KORVA_SOAP_ELEMENT(Cls, ComplexType)                                \
    class Cls : public ComplexType {                                        \
    public:                                                                 \
        using BaseClass = ComplexType;                                      \
        static const ::korva::soap::TTypeInfo& TypeInfo();                  \
        const ::korva::soap::TTypeInfo& ClassType() const override;         \
    }

#define KORVA_SOAP_DEFINE_ELEMENT(Cls)                                                   \
    const ::korva::soap::TTypeInfo& Cls::ClassType() const { return TypeInfo(); }        \
    const ::korva::soap::TTypeInfo& Cls::TypeInfo() {                                    \
        static constexpr ::korva::soap::TTypeInfo info = ::korva::soap::MakeClassTypeInfo( \
            #Cls, &BaseClass::TypeInfo, {}, &::korva::soap::detail::CreateInstance<Cls>, \
            BaseClass::SoapNamespace_, BaseClass::SoapXmlName_);                         \
        return info;                                                                     \
    }                                                                                    \
    static_assert(true)

// ---- arrays, enumerations, named text types ----

/// A dynamic array type `Name` in namespace `NS` with XML name `Xml` and elements of `Element`
/// (`Cls*` for message objects, or a scalar or enumeration type).
#define KORVA_SOAP_ARRAY(Name, NS, Xml, Element)                            \
    struct Name##_ArrayTag {                                                \
        KORVA_SOAP_DETAIL_IDENTITY(NS, Xml)                                 \
        static const ::korva::soap::TTypeInfo& TypeInfo();                  \
    };                                                                      \
    using Name = ::korva::soap::DynArray<Element, Name##_ArrayTag>

#define KORVA_SOAP_DEFINE_ARRAY(Name)                                                    \
    const ::korva::soap::TTypeInfo& Name##_ArrayTag::TypeInfo() {                        \
        static constexpr ::korva::soap::TTypeInfo info = ::korva::soap::MakeArrayTypeInfo( \
            #Name, &::korva::soap::TypeOf<Name::value_type>, SoapNamespace_, SoapXmlName_); \
        return info;                                                                     \
    }                                                                                    \
    static_assert(true)

#define KORVA_SOAP_DETAIL_ENUMERATOR(value) value,
#define KORVA_SOAP_DETAIL_ENUMERATOR_AS(value, text) value,
#define KORVA_SOAP_DETAIL_ENUM_NAME(value) ::korva::soap::TEnumValue{#value},
#define KORVA_SOAP_DETAIL_ENUM_NAME_AS(value, text) \
    ::korva::soap::TEnumValue{{}, +[]() -> std::string_view { return (text); }},

/// An enumeration `Name` in namespace `NS` with XML name `Xml`, held as an 8-bit ordinal,
/// first value 0.
#define KORVA_SOAP_ENUM(Name, NS, Xml, VALUES)                                           \
    enum class Name : std::uint8_t {                                                     \
        VALUES(KORVA_SOAP_DETAIL_ENUMERATOR, KORVA_SOAP_DETAIL_ENUMERATOR_AS)            \
    };                                                                                   \
    struct Name##_EnumTag {                                                              \
        KORVA_SOAP_DETAIL_IDENTITY(NS, Xml)                                              \
    };                                                                                   \
    const ::korva::soap::TTypeInfo& SoapEnumTypeInfo(Name)

#define KORVA_SOAP_DEFINE_ENUM(Name, VALUES)                                             \
    const ::korva::soap::TTypeInfo& SoapEnumTypeInfo(Name) {                             \
        static constexpr ::korva::soap::TEnumValue values[] = {                          \
            VALUES(KORVA_SOAP_DETAIL_ENUM_NAME, KORVA_SOAP_DETAIL_ENUM_NAME_AS)};        \
        static constexpr ::korva::soap::TTypeInfo info = ::korva::soap::MakeEnumTypeInfo( \
            #Name, values, Name##_EnumTag::SoapNamespace_, Name##_EnumTag::SoapXmlName_); \
        return info;                                                                     \
    }                                                                                    \
    static_assert(true)

/// A text type of its own name in namespace `NS` with XML name `Xml` (`TextType` WideString or
/// string).
#define KORVA_SOAP_TEXT_TYPE(Name, NS, Xml, TextType)                       \
    class Name : public ::korva::soap::TextType {                           \
    public:                                                                 \
        using ::korva::soap::TextType::TextType;                            \
        Name() = default;                                                   \
        Name(::korva::soap::TextType text)                                  \
            : ::korva::soap::TextType(std::move(text)) {}                   \
        KORVA_SOAP_DETAIL_IDENTITY(NS, Xml)                                 \
        static constexpr ::korva::soap::TTypeKind TextKind =                \
            ::korva::soap::detail::TextKindOf<::korva::soap::TextType>;     \
        static const ::korva::soap::TTypeInfo& TypeInfo();                  \
    }

#define KORVA_SOAP_DEFINE_TEXT_TYPE(Name)                                                \
    const ::korva::soap::TTypeInfo& Name::TypeInfo() {                                   \
        static constexpr ::korva::soap::TTypeInfo info = ::korva::soap::MakeNamedTypeInfo( \
            Name::TextKind, #Name, Name::SoapNamespace_, Name::SoapXmlName_);            \
        return info;                                                                     \
    }                                                                                    \
    static_assert(true)

// ---- aliases of shared lists ----

namespace korva::soap {

/// One alias of a binding: `xs::<NSPath>::<Xml>` standing for `Target`.
struct TAliasRecord {
    std::string_view NSPath;
    std::string_view XmlName;
    TTypeInfoGetter Target = nullptr;
};
using TAliasList = std::vector<TAliasRecord>;

/// How an alias spells a namespace (see the rule at the top of this file).
std::string AliasPath(const TNamespace& ns);
/// One text per alias whose target has another namespace or another XML name than the alias
/// says, e.g. "xs::Embarcador_Frota::Veiculo: Veiculo4 is in Embarcador_Pessoas"; empty when
/// every alias is right.
std::vector<std::string> CheckAliases(const TAliasList& aliases);

namespace detail {
inline bool RecordAlias(TAliasList& list, std::string_view nsPath, std::string_view xml,
                        TTypeInfoGetter target) {
    list.push_back(TAliasRecord{nsPath, xml, target});
    return true;
}
}  // namespace detail

/// Type information of a declared type of a binding: message class, array, enumeration, named
/// text type or interface.
template <class T>
const TTypeInfo& DeclaredTypeInfo() {
    if constexpr (std::is_enum_v<T>)
        return SoapEnumTypeInfo(T{});
    else
        return T::TypeInfo();
}

}  // namespace korva::soap

/// The binding's list of aliases, `Aliases()`; once per binding namespace, before its aliases.
#define KORVA_SOAP_BINDING_ALIASES()                                        \
    inline ::korva::soap::TAliasList& Aliases() {                           \
        static ::korva::soap::TAliasList list;                              \
        return list;                                                        \
    }                                                                       \
    static_assert(true)

/// Declares `xs::<NSPath>::<Xml>` as `Cls` and records the alias in the binding's list.
#define KORVA_SOAP_ALIAS(NSPath, Xml, Cls)                                  \
    namespace xs::NSPath {                                                  \
    using Xml = Cls;                                                        \
    }                                                                       \
    inline const bool korva_alias_##NSPath##_##Xml = ::korva::soap::detail::RecordAlias( \
        Aliases(), #NSPath, #Xml, &::korva::soap::DeclaredTypeInfo<Cls>)

// ---- interfaces ----

namespace korva::soap {

/// Registration column of a parameter or return element: no namespace attribute ("") or a
/// namespace, the flags and an optional array item name.
constexpr TParamRegistration R(const char (&)[1], int flags, std::string_view item = {}) {
    return TParamRegistration{true, false, TNamespace{}, item, flags};
}
constexpr TParamRegistration R(TNamespace ns, int flags, std::string_view item = {}) {
    return TParamRegistration{true, true, ns, item, flags};
}
/// Method information of an operation: none; a return element named after the operation and
/// "Result"; a return element of another name.
inline constexpr TReturnInfo NoInfo{};
constexpr TReturnInfo Ret(int methodFlags, TParamRegistration returnElement) {
    return TReturnInfo{true, {}, methodFlags, returnElement};
}
constexpr TReturnInfo RetAs(std::string_view returnName, int methodFlags,
                            TParamRegistration returnElement) {
    return TReturnInfo{true, returnName, methodFlags, returnElement};
}

namespace detail {
/// A parameter's registration column: none, or its R(...).
constexpr TParamRegistration Registration() { return {}; }
constexpr TParamRegistration Registration(TParamRegistration registration) { return registration; }

constexpr TReturnInfo WithReturnName(TReturnInfo info, std::string_view defaultName) {
    if (info.HasMethodInfo && info.ReturnName.empty()) info.ReturnName = defaultName;
    return info;
}
}  // namespace detail

}  // namespace korva::soap

#define KORVA_SOAP_DETAIL_PARAM_DECL(param) KORVA_SOAP_DETAIL_PARAM_DECL_##param
#define KORVA_SOAP_DETAIL_PARAM_DECL_In(type, name, ...) ::korva::soap::detail::InParam<type> name
#define KORVA_SOAP_DETAIL_PARAM_DECL_Var(type, name, ...) type& name
#define KORVA_SOAP_DETAIL_PARAM_DECL_Out(type, name, ...) type& name

#define KORVA_SOAP_DETAIL_PARAM_INFO(param) KORVA_SOAP_DETAIL_PARAM_INFO_##param
#define KORVA_SOAP_DETAIL_PARAM_INFO_In(type, name, ...)                                  \
    ::korva::soap::TParamInfo{#name, &::korva::soap::TypeOf<type>,                        \
                              ::korva::soap::TParamDirection::In,                         \
                              ::korva::soap::detail::Registration(__VA_ARGS__)},
#define KORVA_SOAP_DETAIL_PARAM_INFO_Var(type, name, ...)                                 \
    ::korva::soap::TParamInfo{#name, &::korva::soap::TypeOf<type>,                        \
                              ::korva::soap::TParamDirection::Var,                         \
                              ::korva::soap::detail::Registration(__VA_ARGS__)},
#define KORVA_SOAP_DETAIL_PARAM_INFO_Out(type, name, ...)                                 \
    ::korva::soap::TParamInfo{#name, &::korva::soap::TypeOf<type>,                        \
                              ::korva::soap::TParamDirection::Out,                         \
                              ::korva::soap::detail::Registration(__VA_ARGS__)},

// Operation signatures are spelled as function types inside a helper struct, so that an
// operation may carry the name of a type that another operation uses.
#define KORVA_SOAP_DETAIL_OPERATION_SIGNATURE(name, result, ret, ...) \
    using F_##name = result(KORVA_PP_FOR_EACH_COMMA(KORVA_SOAP_DETAIL_PARAM_DECL, __VA_ARGS__));
#define KORVA_SOAP_DETAIL_OPERATION_DECL(name, result, ret, ...) \
    virtual Signatures_::F_##name name = 0;
#define KORVA_SOAP_DETAIL_OPERATION_PARAMS(name, result, ret, ...)              \
    static constexpr ::korva::soap::TParamInfo name##_params_[] = {             \
        KORVA_PP_FOR_EACH(KORVA_SOAP_DETAIL_PARAM_INFO, __VA_ARGS__)::korva::soap::TParamInfo{}};
#define KORVA_SOAP_DETAIL_OPERATION_INFO(name, result, ret, ...)                \
    ::korva::soap::TOperationInfo{                                              \
        #name, ::korva::soap::detail::ResultTypeOf<result>(),                   \
        std::span<const ::korva::soap::TParamInfo>(name##_params_, std::size(name##_params_) - 1), \
        ::korva::soap::detail::WithReturnName(ret, #name "Result")},

/// A service interface: derived from IInvokable, with its GUID, its registration (service
/// namespace, WSDL encoding, default SOAP action after the namespace, ioDocument or ioDefault)
/// and its operations as pure virtual functions in slot order.
#define KORVA_SOAP_INTERFACE(Name, Guid, NS, Encoding, SoapActionSuffix, Style, OPERATIONS) \
    struct Name##_Signatures {                                                           \
        OPERATIONS(KORVA_SOAP_DETAIL_OPERATION_SIGNATURE)                                \
    };                                                                                   \
    class Name : public ::korva::soap::IInvokable {                                      \
        using Signatures_ = Name##_Signatures;                                           \
                                                                                         \
    public:                                                                              \
        static constexpr ::korva::soap::TGUID IID = ::korva::soap::TGUID::Parse(Guid);   \
        KORVA_SOAP_DETAIL_IDENTITY(NS, #Name)                                            \
        static constexpr std::string_view SoapEncoding_ = Encoding;                      \
        static constexpr std::string_view SoapActionSuffix_ = SoapActionSuffix;          \
        static constexpr bool SoapDocument_ = (Style) == ::korva::soap::ioDocument;      \
        static const ::korva::soap::TTypeInfo& TypeInfo();                               \
        OPERATIONS(KORVA_SOAP_DETAIL_OPERATION_DECL)                                     \
    }

// The tables are built in a free function: type names in the operation lists are looked up
// in the binding's namespace, not in the interface's scope.
#define KORVA_SOAP_DEFINE_INTERFACE(Name, OPERATIONS)                                    \
    namespace {                                                                          \
    const ::korva::soap::TTypeInfo& Name##_BuildTypeInfo() {                             \
        OPERATIONS(KORVA_SOAP_DETAIL_OPERATION_PARAMS)                                   \
        static constexpr ::korva::soap::TOperationInfo operations[] = {                  \
            OPERATIONS(KORVA_SOAP_DETAIL_OPERATION_INFO)::korva::soap::TOperationInfo{}}; \
        static constexpr ::korva::soap::TTypeInfo info =                                 \
            ::korva::soap::MakeInterfaceTypeInfo(                                        \
                #Name, &::korva::soap::IInvokable::TypeInfo, Name::IID,                  \
                std::span<const ::korva::soap::TOperationInfo>(operations,               \
                                                               std::size(operations) - 1), \
                Name::SoapNamespace_, Name::SoapEncoding_, Name::SoapActionSuffix_,      \
                Name::SoapDocument_);                                                    \
        return info;                                                                     \
    }                                                                                    \
    }                                                                                    \
    const ::korva::soap::TTypeInfo& Name::TypeInfo() { return Name##_BuildTypeInfo(); }  \
    static_assert(true)
