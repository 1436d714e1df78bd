#pragma once
// How the four cargo bindings (WSCargas, WSNFe, WSCTe, WSMDFe) declare the types of the cargo
// platform's schema. Every list of the schema is written once, in the Cargo*.h headers:
//
// - the value list of each enumeration, CARGO_ENUM_<XML name>_VALUES(V, VT);
// - the member list of each record, CARGO_<namespace>_<XML name>_MEMBERS(M, A), naming every
//   non-scalar type by its schema identity, xs::<namespace>::<XML name>;
// - tables of the types with their names in each binding, one row per schema type:
//       T(W, namespace, XML name, WSCargas, WSNFe, WSCTe, WSMDFe)             records
//       T(W, namespace, XML name, WSCargas, WSNFe, WSCTe, WSMDFe)             enumerations
//       T(W, namespace, XML name, element type, WSCargas, WSNFe, WSCTe, WSMDFe)   arrays
//   A binding's column is STD where the binding holds the type under the pattern's names (a
//   record: the XML name followed by 2 for the complex-type class and the XML name for the
//   element class; an enumeration or array: the XML name), its names in parentheses where it
//   holds it under others ((Empresa4, Empresa2), (ArrayOfMotorista3)), NO where it does not hold
//   it. `namespace` is the alias path of the type's namespace (Binding.h), which names both its
//   ns:: constant and its xs:: alias namespace. The first parameter, W, is passed through.
//
// CargoSchema.h lists the tables. A binding takes its column of every table:
//   in its header, inside the binding's namespace:
//     KORVA_SOAP_BINDING_ALIASES();
//     KORVA_CARGO_DECLARE_TYPES(WSCargas);
//   in its source:
//     KORVA_CARGO_DEFINE_TYPES(WSCargas);
//   (or, spread over several sources, KORVA_CARGO_DEFINE_ENUMS_AND_ARRAYS once and
//   KORVA_CARGO_DEFINE_RECORDS once per record table)
//     ... DeclaredTypes(): a constant array of KORVA_CARGO_DECLARED(WSCargas)
// Every type gets an alias xs::<namespace>::<XML name> in its binding (a record's alias is its
// complex-type class), so each binding's copy of a shared list names that binding's own types.

#include "BindingRegistration.h"
#include "CargoNamespaces.h"
#include "Namespaces.h"
#include "soap/Binding.h"

// ---- reading a binding's column ----

#define KORVA_CARGO_CAT(a, ...) KORVA_CARGO_CAT_(a, __VA_ARGS__)
#define KORVA_CARGO_CAT_(a, ...) a##__VA_ARGS__
#define KORVA_CARGO_SECOND(a, b, ...) b
/// 1 when the argument is in parentheses, else 0.
#define KORVA_CARGO_IS_PAREN(x) KORVA_CARGO_IS_PAREN_(KORVA_CARGO_IS_PAREN_PROBE x, 0, ~)
#define KORVA_CARGO_IS_PAREN_(...) KORVA_CARGO_SECOND(__VA_ARGS__)
#define KORVA_CARGO_IS_PAREN_PROBE(...) ~, 1
#define KORVA_CARGO_UNPAREN(...) __VA_ARGS__
#define KORVA_CARGO_CALL(W, args) W args

// A column as names in parentheses, or nothing: a record's (complex-type class, element class),
// an enumeration's or array's (type name).
#define KORVA_CARGO_RECORD_NAMES(Xml, col) \
    KORVA_CARGO_CAT(KORVA_CARGO_RECORD_NAMES_, KORVA_CARGO_IS_PAREN(col))(Xml, col)
#define KORVA_CARGO_RECORD_NAMES_1(Xml, col) col
#define KORVA_CARGO_RECORD_NAMES_0(Xml, col) KORVA_CARGO_CAT(KORVA_CARGO_RECORD_, col)(Xml)
#define KORVA_CARGO_RECORD_STD(Xml) (Xml##2, Xml)
#define KORVA_CARGO_RECORD_NO(Xml)
#define KORVA_CARGO_TYPE_NAME(Xml, col) \
    KORVA_CARGO_CAT(KORVA_CARGO_TYPE_NAME_, KORVA_CARGO_IS_PAREN(col))(Xml, col)
#define KORVA_CARGO_TYPE_NAME_1(Xml, col) col
#define KORVA_CARGO_TYPE_NAME_0(Xml, col) KORVA_CARGO_CAT(KORVA_CARGO_TYPE_, col)(Xml)
#define KORVA_CARGO_TYPE_STD(Xml) (Xml)
#define KORVA_CARGO_TYPE_NO(Xml)

// W(args..., names...) when the binding holds the type, else nothing.
#define KORVA_CARGO_APPLY(W, args, names) \
    KORVA_CARGO_CAT(KORVA_CARGO_APPLY_, KORVA_CARGO_IS_PAREN(names))(W, args, names)
#define KORVA_CARGO_APPLY_1(W, args, names) \
    KORVA_CARGO_CALL(W, (KORVA_CARGO_UNPAREN args, KORVA_CARGO_UNPAREN names))
#define KORVA_CARGO_APPLY_0(W, args, names)

// The rows of each binding: W(namespace, XML name, complex-type class, element class) for a
// record, W(namespace, XML name, type name) for an enumeration, W(namespace, XML name, type
// name, element type) for an array.
#define KORVA_CARGO_RECORD_ROW(W, P, Xml, col) \
    KORVA_CARGO_APPLY(W, (P, Xml), KORVA_CARGO_RECORD_NAMES(Xml, col))
#define KORVA_CARGO_ENUM_ROW(W, P, Xml, col) \
    KORVA_CARGO_APPLY(W, (P, Xml), KORVA_CARGO_TYPE_NAME(Xml, col))
#define KORVA_CARGO_ARRAY_ROW(W, P, Xml, Element, col) \
    KORVA_CARGO_APPLY(W, (P, Xml, Element), KORVA_CARGO_TYPE_NAME(Xml, col))

#define KORVA_CARGO_RECORD_ROW_WSCargas(W, P, Xml, c, n, t, m) KORVA_CARGO_RECORD_ROW(W, P, Xml, c)
#define KORVA_CARGO_RECORD_ROW_WSNFe(W, P, Xml, c, n, t, m) KORVA_CARGO_RECORD_ROW(W, P, Xml, n)
#define KORVA_CARGO_RECORD_ROW_WSCTe(W, P, Xml, c, n, t, m) KORVA_CARGO_RECORD_ROW(W, P, Xml, t)
#define KORVA_CARGO_RECORD_ROW_WSMDFe(W, P, Xml, c, n, t, m) KORVA_CARGO_RECORD_ROW(W, P, Xml, m)
#define KORVA_CARGO_ENUM_ROW_WSCargas(W, P, Xml, c, n, t, m) KORVA_CARGO_ENUM_ROW(W, P, Xml, c)
#define KORVA_CARGO_ENUM_ROW_WSNFe(W, P, Xml, c, n, t, m) KORVA_CARGO_ENUM_ROW(W, P, Xml, n)
#define KORVA_CARGO_ENUM_ROW_WSCTe(W, P, Xml, c, n, t, m) KORVA_CARGO_ENUM_ROW(W, P, Xml, t)
#define KORVA_CARGO_ENUM_ROW_WSMDFe(W, P, Xml, c, n, t, m) KORVA_CARGO_ENUM_ROW(W, P, Xml, m)
#define KORVA_CARGO_ARRAY_ROW_WSCargas(W, P, Xml, E, c, n, t, m) KORVA_CARGO_ARRAY_ROW(W, P, Xml, E, c)
#define KORVA_CARGO_ARRAY_ROW_WSNFe(W, P, Xml, E, c, n, t, m) KORVA_CARGO_ARRAY_ROW(W, P, Xml, E, n)
#define KORVA_CARGO_ARRAY_ROW_WSCTe(W, P, Xml, E, c, n, t, m) KORVA_CARGO_ARRAY_ROW(W, P, Xml, E, t)
#define KORVA_CARGO_ARRAY_ROW_WSMDFe(W, P, Xml, E, c, n, t, m) KORVA_CARGO_ARRAY_ROW(W, P, Xml, E, m)

// Every table of a kind, in a binding's column: TABLES(X, B, W) calls X(TABLE, B, W) per table.
#define KORVA_CARGO_RECORD_TABLE(TABLE, B, W) TABLE(KORVA_CARGO_RECORD_ROW_##B, W)
#define KORVA_CARGO_ENUM_TABLE(TABLE, B, W) TABLE(KORVA_CARGO_ENUM_ROW_##B, W)
#define KORVA_CARGO_ARRAY_TABLE(TABLE, B, W) TABLE(KORVA_CARGO_ARRAY_ROW_##B, W)
#define KORVA_CARGO_RECORDS(B, W) CARGO_RECORD_TABLES(KORVA_CARGO_RECORD_TABLE, B, W)
#define KORVA_CARGO_ENUMS(B, W) CARGO_ENUM_TABLES(KORVA_CARGO_ENUM_TABLE, B, W)
#define KORVA_CARGO_ARRAYS(B, W) CARGO_ARRAY_TABLES(KORVA_CARGO_ARRAY_TABLE, B, W)

// ---- what a row declares and defines ----

#define KORVA_CARGO_FORWARD_CLASS(P, Xml, Cx, El) class Cx;
#define KORVA_CARGO_RECORD_ALIAS(P, Xml, Cx, El) KORVA_SOAP_ALIAS(P, Xml, Cx);
#define KORVA_CARGO_ENUM(P, Xml, Name) \
    KORVA_SOAP_ENUM(Name, ns::P, #Xml, CARGO_ENUM_##Xml##_VALUES);
#define KORVA_CARGO_TYPE_ALIAS(P, Xml, Name) KORVA_SOAP_ALIAS(P, Xml, Name);
#define KORVA_CARGO_ARRAY(P, Xml, Element, Name) KORVA_SOAP_ARRAY(Name, ns::P, #Xml, Element);
#define KORVA_CARGO_ARRAY_ALIAS(P, Xml, Element, Name) KORVA_SOAP_ALIAS(P, Xml, Name);
#define KORVA_CARGO_CLASS(P, Xml, Cx, El)                                                    \
    KORVA_SOAP_CLASS(Cx, ::korva::soap::TRemotable, ns::P, #Xml, CARGO_##P##_##Xml##_MEMBERS); \
    KORVA_SOAP_ELEMENT(El, Cx);

#define KORVA_CARGO_DEFINE_ENUM(P, Xml, Name) KORVA_SOAP_DEFINE_ENUM(Name, CARGO_ENUM_##Xml##_VALUES);
#define KORVA_CARGO_DEFINE_ARRAY(P, Xml, Element, Name) KORVA_SOAP_DEFINE_ARRAY(Name);
#define KORVA_CARGO_DEFINE_CLASS(P, Xml, Cx, El)                 \
    KORVA_SOAP_DEFINE_CLASS(Cx, CARGO_##P##_##Xml##_MEMBERS); \
    KORVA_SOAP_DEFINE_ELEMENT(El);

#define KORVA_CARGO_DECLARED_ENUM(P, Xml, Name) ::korva::soap::DeclaredTypeEntry<Name>(),
#define KORVA_CARGO_DECLARED_ARRAY(P, Xml, Element, Name) ::korva::soap::DeclaredTypeEntry<Name>(),
#define KORVA_CARGO_DECLARED_CLASS(P, Xml, Cx, El) \
    ::korva::soap::DeclaredTypeEntry<Cx>(), ::korva::soap::DeclaredTypeEntry<El>(),

// ---- a binding's types ----

/// Declares binding B's column of every table, in the order C++ needs: the record classes
/// named, the aliases of records and enumerations, the enumerations, the arrays and their
/// aliases, then the record classes with their element classes.
#define KORVA_CARGO_DECLARE_TYPES(B)                \
    KORVA_CARGO_RECORDS(B, KORVA_CARGO_FORWARD_CLASS) \
    KORVA_CARGO_RECORDS(B, KORVA_CARGO_RECORD_ALIAS)  \
    KORVA_CARGO_ENUMS(B, KORVA_CARGO_ENUM)            \
    KORVA_CARGO_ENUMS(B, KORVA_CARGO_TYPE_ALIAS)      \
    KORVA_CARGO_ARRAYS(B, KORVA_CARGO_ARRAY)          \
    KORVA_CARGO_ARRAYS(B, KORVA_CARGO_ARRAY_ALIAS)    \
    KORVA_CARGO_RECORDS(B, KORVA_CARGO_CLASS)         \
    static_assert(true)

/// The type information and destructors of binding B's types.
#define KORVA_CARGO_DEFINE_TYPES(B)                 \
    KORVA_CARGO_ENUMS(B, KORVA_CARGO_DEFINE_ENUM)     \
    KORVA_CARGO_ARRAYS(B, KORVA_CARGO_DEFINE_ARRAY)   \
    KORVA_CARGO_RECORDS(B, KORVA_CARGO_DEFINE_CLASS)  \
    static_assert(true)

/// The same, for a binding whose records are defined in several sources (to build in
/// parallel): its enumerations and arrays, and the records of one table.
#define KORVA_CARGO_DEFINE_ENUMS_AND_ARRAYS(B)     \
    KORVA_CARGO_ENUMS(B, KORVA_CARGO_DEFINE_ENUM)   \
    KORVA_CARGO_ARRAYS(B, KORVA_CARGO_DEFINE_ARRAY) \
    static_assert(true)
#define KORVA_CARGO_DEFINE_RECORDS(B, TABLE)                       \
    KORVA_CARGO_RECORD_TABLE(TABLE, B, KORVA_CARGO_DEFINE_CLASS) \
    static_assert(true)

/// The entries of binding B's declared types, for a constant array of TDeclaredType.
#define KORVA_CARGO_DECLARED(B)                       \
    KORVA_CARGO_ENUMS(B, KORVA_CARGO_DECLARED_ENUM)     \
    KORVA_CARGO_ARRAYS(B, KORVA_CARGO_DECLARED_ARRAY)   \
    KORVA_CARGO_RECORDS(B, KORVA_CARGO_DECLARED_CLASS)
