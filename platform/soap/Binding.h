#pragma once
// The declarative layer the service bindings are written in.
//
// A binding declares its types in its header and defines their type information and
// destructors in its source file, both from the same lists:
//
//   Member list of a complex type, one line per member: name, type, flags.
//     #define FIELD_TO_MEMBERS(M)  M(key,   string, Optional | Unqualified)
//                                  M(value, string, Optional | Unqualified)
//   (one list line per member, continued with backslashes)
//   A list names member types as the binding knows them: scalars by the table names
//   (string, WideString, Integer, SmallInt, Byte, Int64, Double, Boolean, Variant,
//   IXMLDocument), objects as `Cls*` (TXSDateTime*, TXSDecimal*, message classes), arrays and
//   enumerations by their type names. Flags are written as the tables word them:
//   `Optional | Nillable`, `Required`, `Reference`.
//
//   A schema type held by several bindings has one list, in a header of its own, that names
//   the other schema types through `xs::` aliases. Each binding declares its classes under its
//   own names and points the aliases at them in a nested namespace, so every binding gets its
//   own classes from the one list:
//     namespace korva::soap::WSCargas {
//     class Veiculo4;  class Modelo2;
//     namespace xs { using Veiculo = Veiculo4; using Modelo = Modelo2; }
//     KORVA_SOAP_CLASS(Veiculo4, TRemotable, FROTA_Veiculo_MEMBERS);
//     KORVA_SOAP_ELEMENT(Veiculo2, Veiculo4);
//     }
//
//   Header (inside the binding's namespace):
//     KORVA_SOAP_CLASS(fieldTO, TRemotable, FIELD_TO_MEMBERS);       complex-type class
//     KORVA_SOAP_ELEMENT(Veiculo, Veiculo2);                          element class
//     KORVA_SOAP_ARRAY(responseTO, fieldTO*);                         array of objects
//     KORVA_SOAP_ENUM(TipoVeiculo, TIPO_VEICULO_VALUES);              enumeration
//     KORVA_SOAP_TEXT_TYPE(ObterDadosNFeResult, WideString);          named text type
//     KORVA_SOAP_INTERFACE(WSTransacional, "{...}", OPERATIONS);      service interface
//   Source (same namespace):
//     KORVA_SOAP_DEFINE_CLASS(fieldTO, FIELD_TO_MEMBERS)
//     KORVA_SOAP_DEFINE_ELEMENT(Veiculo)
//     KORVA_SOAP_DEFINE_ARRAY(responseTO)
//     KORVA_SOAP_DEFINE_ENUM(TipoVeiculo, TIPO_VEICULO_VALUES)
//     KORVA_SOAP_DEFINE_TEXT_TYPE(ObterDadosNFeResult)
//     KORVA_SOAP_DEFINE_INTERFACE(WSTransacional, OPERATIONS)
//
// Enumeration value lists name each value once: V(Tracao) V(Reboque); a value whose name is
// not a C++ identifier is given as VT(Identifier, "name"), or VT(Identifier, expression) with
// an expression that yields a std::string_view that outlives the library's registrations.
//
// Operation lists, one line per operation in slot order: name, result (void for a procedure),
// then the parameters In(type, name), Var(type, name) or Out(type, name):
//     #define OPERATIONS(OP) OP(execute, responseTO, In(requestTO*, arg0))

#include <cstdint>
#include <iterator>
#include <span>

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
// inside the class.
#define KORVA_SOAP_DETAIL_MEMBER_TYPE(name, type, flags) \
    using T_##name = type;                               \
    static constexpr int F_##name = (flags);
#define KORVA_SOAP_DETAIL_MEMBER_FIELD(name, type, flags) \
    ::korva::soap::Member<MemberTypes_::T_##name, MemberTypes_::F_##name> name;
#define KORVA_SOAP_DETAIL_FREE_ARRAY(name, type, flags) ::korva::soap::detail::FreeArrayMember(name);
#define KORVA_SOAP_DETAIL_FREE_OBJECT(name, type, flags) ::korva::soap::detail::FreeObjectMember(name);
#define KORVA_SOAP_DETAIL_RELEASE_DOCUMENT(name, type, flags) \
    ::korva::soap::detail::ReleaseDocumentMember(name);
#define KORVA_SOAP_DETAIL_MEMBER_INFO(name, type, flags) \
    ::korva::soap::detail::MakeMemberInfo<&Self_::name>(#name),

/// A complex-type class `Cls` derived from `Base` (TRemotable or the class of the base type)
/// with the members of `MEMBERS`, in list order after the inherited ones.
#define KORVA_SOAP_CLASS(Cls, Base, MEMBERS)                                \
    struct Cls##_MemberTypes {                                              \
        MEMBERS(KORVA_SOAP_DETAIL_MEMBER_TYPE)                              \
    };                                                                      \
    class Cls : public Base {                                               \
        using MemberTypes_ = Cls##_MemberTypes;                             \
                                                                            \
    public:                                                                 \
        using BaseClass = Base;                                             \
        Cls() = default;                                                    \
        ~Cls() override;                                                    \
        static const ::korva::soap::TTypeInfo& TypeInfo();                  \
        const ::korva::soap::TTypeInfo& ClassType() const override;         \
        MEMBERS(KORVA_SOAP_DETAIL_MEMBER_FIELD)                             \
    }

/// Destructor and type information of a class declared with KORVA_SOAP_CLASS. The destructor
/// frees what the class's own members own, in this order: the elements of each array of
/// message objects (members in declaration order, elements in index order), then each object
/// member in declaration order, then XML documents; the base class's destructor follows.
#define KORVA_SOAP_DEFINE_CLASS(Cls, MEMBERS)                                            \
    Cls::~Cls() {                                                                        \
        MEMBERS(KORVA_SOAP_DETAIL_FREE_ARRAY)                                            \
        MEMBERS(KORVA_SOAP_DETAIL_FREE_OBJECT)                                           \
        MEMBERS(KORVA_SOAP_DETAIL_RELEASE_DOCUMENT)                                      \
    }                                                                                    \
    const ::korva::soap::TTypeInfo& Cls::ClassType() const { return TypeInfo(); }        \
    const ::korva::soap::TTypeInfo& Cls::TypeInfo() {                                    \
        using Self_ = Cls;                                                               \
        static constexpr ::korva::soap::TMemberInfo members[] = {                        \
            MEMBERS(KORVA_SOAP_DETAIL_MEMBER_INFO)::korva::soap::TMemberInfo{}};         \
        static constexpr ::korva::soap::TTypeInfo info = ::korva::soap::MakeClassTypeInfo( \
            #Cls, &BaseClass::TypeInfo,                                                  \
            std::span<const ::korva::soap::TMemberInfo>(members, std::size(members) - 1), \
            &::korva::soap::detail::CreateInstance<Cls>);                                \
        return info;                                                                     \
    }                                                                                    \
    static_assert(true)

/// An element class: derived from its complex-type class, declaring nothing of its own.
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
            #Cls, &BaseClass::TypeInfo, {}, &::korva::soap::detail::CreateInstance<Cls>); \
        return info;                                                                     \
    }                                                                                    \
    static_assert(true)

// ---- arrays, enumerations, named text types ----

/// A dynamic array type `Name` with elements of `Element` (`Cls*` for message objects, or a
/// scalar or enumeration type).
#define KORVA_SOAP_ARRAY(Name, Element)                                     \
    struct Name##_ArrayTag {                                                \
        static const ::korva::soap::TTypeInfo& TypeInfo();                  \
    };                                                                      \
    using Name = ::korva::soap::DynArray<Element, Name##_ArrayTag>

#define KORVA_SOAP_DEFINE_ARRAY(Name)                                                    \
    const ::korva::soap::TTypeInfo& Name##_ArrayTag::TypeInfo() {                        \
        static constexpr ::korva::soap::TTypeInfo info = ::korva::soap::MakeArrayTypeInfo( \
            #Name, &::korva::soap::TypeOf<Name::value_type>);                            \
        return info;                                                                     \
    }                                                                                    \
    static_assert(true)

#define KORVA_SOAP_DETAIL_ENUMERATOR(value) value,
#define KORVA_SOAP_DETAIL_ENUMERATOR_AS(value, text) value,
#define KORVA_SOAP_DETAIL_ENUM_NAME(value) std::string_view(#value),
#define KORVA_SOAP_DETAIL_ENUM_NAME_AS(value, text) std::string_view(text),

/// An enumeration held as an 8-bit ordinal, first value 0.
#define KORVA_SOAP_ENUM(Name, VALUES)                                                    \
    enum class Name : std::uint8_t {                                                     \
        VALUES(KORVA_SOAP_DETAIL_ENUMERATOR, KORVA_SOAP_DETAIL_ENUMERATOR_AS)            \
    };                                                                                   \
    const ::korva::soap::TTypeInfo& SoapEnumTypeInfo(Name)

// The names are taken when the type information is first asked for (at registration): a name
// given as VT(Identifier, expression) may come from a setting of the library.
#define KORVA_SOAP_DEFINE_ENUM(Name, VALUES)                                             \
    const ::korva::soap::TTypeInfo& SoapEnumTypeInfo(Name) {                             \
        static const std::string_view names[] = {                                        \
            VALUES(KORVA_SOAP_DETAIL_ENUM_NAME, KORVA_SOAP_DETAIL_ENUM_NAME_AS)};         \
        static const ::korva::soap::TTypeInfo info =                                     \
            ::korva::soap::MakeEnumTypeInfo(#Name, names);                               \
        return info;                                                                     \
    }                                                                                    \
    static_assert(true)

/// A text type of its own name (`type WideString` or `type string`).
#define KORVA_SOAP_TEXT_TYPE(Name, TextType)                                \
    class Name : public ::korva::soap::TextType {                           \
    public:                                                                 \
        using ::korva::soap::TextType::TextType;                            \
        Name() = default;                                                   \
        Name(::korva::soap::TextType text)                                  \
            : ::korva::soap::TextType(std::move(text)) {}                   \
        static constexpr ::korva::soap::TTypeKind TextKind =                \
            ::korva::soap::detail::TextKindOf<::korva::soap::TextType>;     \
        static const ::korva::soap::TTypeInfo& TypeInfo();                  \
    }

#define KORVA_SOAP_DEFINE_TEXT_TYPE(Name)                                                \
    const ::korva::soap::TTypeInfo& Name::TypeInfo() {                                   \
        static constexpr ::korva::soap::TTypeInfo info =                                 \
            ::korva::soap::MakeScalarTypeInfo(Name::TextKind, #Name);                    \
        return info;                                                                     \
    }                                                                                    \
    static_assert(true)

// ---- interfaces ----

#define KORVA_SOAP_DETAIL_PARAM_DECL(param) KORVA_SOAP_DETAIL_PARAM_DECL_##param
#define KORVA_SOAP_DETAIL_PARAM_DECL_In(type, name) ::korva::soap::detail::InParam<type> name
#define KORVA_SOAP_DETAIL_PARAM_DECL_Var(type, name) type& name
#define KORVA_SOAP_DETAIL_PARAM_DECL_Out(type, name) type& name

#define KORVA_SOAP_DETAIL_PARAM_INFO(param) KORVA_SOAP_DETAIL_PARAM_INFO_##param
#define KORVA_SOAP_DETAIL_PARAM_INFO_In(type, name) \
    ::korva::soap::TParamInfo{#name, &::korva::soap::TypeOf<type>, ::korva::soap::TParamDirection::In},
#define KORVA_SOAP_DETAIL_PARAM_INFO_Var(type, name) \
    ::korva::soap::TParamInfo{#name, &::korva::soap::TypeOf<type>, ::korva::soap::TParamDirection::Var},
#define KORVA_SOAP_DETAIL_PARAM_INFO_Out(type, name) \
    ::korva::soap::TParamInfo{#name, &::korva::soap::TypeOf<type>, ::korva::soap::TParamDirection::Out},

// Operation signatures are spelled as function types inside a helper struct, so that an
// operation may carry the name of a type that another operation uses.
#define KORVA_SOAP_DETAIL_OPERATION_SIGNATURE(name, result, ...) \
    using F_##name = result(KORVA_PP_FOR_EACH_COMMA(KORVA_SOAP_DETAIL_PARAM_DECL, __VA_ARGS__));
#define KORVA_SOAP_DETAIL_OPERATION_DECL(name, result, ...) virtual Signatures_::F_##name name = 0;
#define KORVA_SOAP_DETAIL_OPERATION_PARAMS(name, result, ...)                   \
    static constexpr ::korva::soap::TParamInfo name##_params_[] = {             \
        KORVA_PP_FOR_EACH(KORVA_SOAP_DETAIL_PARAM_INFO, __VA_ARGS__)::korva::soap::TParamInfo{}};
#define KORVA_SOAP_DETAIL_OPERATION_INFO(name, result, ...)                     \
    ::korva::soap::TOperationInfo{                                              \
        #name, ::korva::soap::detail::ResultTypeOf<result>(),                   \
        std::span<const ::korva::soap::TParamInfo>(name##_params_, std::size(name##_params_) - 1)},

/// A service interface: derived from IInvokable, with its GUID and its operations as pure
/// virtual functions in slot order.
#define KORVA_SOAP_INTERFACE(Name, Guid, OPERATIONS)                                     \
    struct Name##_Signatures {                                                           \
        OPERATIONS(KORVA_SOAP_DETAIL_OPERATION_SIGNATURE)                                \
    };                                                                                   \
    class Name : public ::korva::soap::IInvokable {                                      \
        using Signatures_ = Name##_Signatures;                                           \
                                                                                         \
    public:                                                                              \
        static constexpr ::korva::soap::TGUID IID = ::korva::soap::TGUID::Parse(Guid);   \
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
                                                               std::size(operations) - 1)); \
        return info;                                                                     \
    }                                                                                    \
    }                                                                                    \
    const ::korva::soap::TTypeInfo& Name::TypeInfo() { return Name##_BuildTypeInfo(); }  \
    static_assert(true)
