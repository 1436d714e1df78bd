#pragma once
// What the tests of the cargo catalogue read from the four cargo bindings' type information:
// their declared types, the schema identity of a type and the closure of a binding's types.

#include <array>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Bindings.h"

namespace korva::soap::testing {

/// WSCargas, WSNFe, WSCTe and WSMDFe, in load order.
std::vector<const TBindingUnit*> CargoBindings();
const TBindingUnit& CargoBinding(std::string_view name);

/// The declared types of a binding of the kind given, in declaration order.
std::vector<const TTypeInfo*> DeclaredOfKind(const TBindingUnit& unit, TTypeKind kind);
/// The declared complex-type classes (the classes that hold a record's members; their base is
/// TRemotable) and element classes (derived from them, declaring nothing).
std::vector<const TTypeInfo*> ComplexTypeClasses(const TBindingUnit& unit);
std::vector<const TTypeInfo*> ElementClasses(const TBindingUnit& unit);

/// The schema identity of a type: "<alias path>::<XML name>" for a type of a binding, the
/// type's name for a built-in type (scalars, TXSDateTime, TXSDecimal).
std::string Identity(const TTypeInfo& type);
bool IsBuiltIn(const TTypeInfo& type);

/// The declared type of a binding with that identity and kind (the complex-type class for a
/// record), or nullptr.
const TTypeInfo* FindDeclared(const TBindingUnit& unit, const std::string& identity,
                              TTypeKind kind = TTypeKind::Class);

/// One member as the schema sees it: name, flags, item name and the identity of its type.
std::vector<std::string> MemberSignature(const TTypeInfo& cls);

/// Types that a declared class's member or a declared array's element names, or that an alias
/// points at, and that the binding does not declare itself: one text per such type.
std::vector<std::string> ClosureProblems(std::span<const TDeclaredType> declared,
                                         const TAliasList& aliases);

/// The bindings whose .registrations file registers a type of that identity and kind (class
/// or type information) in its namespace, with the settings in force.
std::set<std::string> BindingsWhoseFilesHold(const std::string& identity, TTypeKind kind);

/// A group of the catalogue's records: their identities and the counts the catalogue gives.
struct TSubject {
    const char* Name;
    std::vector<std::string> Types;    ///< identities of its records
    std::size_t Members;               ///< members of its records
    std::array<std::size_t, 4> Declared;  ///< records declared by WSCargas, WSNFe, WSCTe, WSMDFe
    std::size_t MemberLines;           ///< member lines of its records over the four bindings
};
/// Members that wait for a type of a later group ("Class member"): in the data, not yet in
/// their class.
const std::set<std::string>& MembersWaitingForTheirType();
/// Where the bindings' declared records and the expected member data of a group differ from
/// its counts; empty when they agree. The members that wait count with the data.
std::vector<std::string> SubjectProblems(const TSubject& subject);

/// A member the catalogue points out: its class, name, type name and flags.
struct TMemberCase {
    const TTypeInfo& Class;
    const char* Member;
    const char* Type;
    int Flags;
};
/// One text per case whose member is missing or has another type or flags.
std::vector<std::string> MemberCaseProblems(const std::vector<TMemberCase>& cases);

/// The name a binding gives a schema type of some kind (the complex-type class for a record).
struct TNameCase {
    const char* Binding;
    const char* Identity;
    TTypeKind Kind;
    const char* Name;
};
/// One text per case whose type is missing or named otherwise.
std::vector<std::string> NameCaseProblems(const std::vector<TNameCase>& cases);

/// A message tree built of traced objects (TestSchema.h) and the tags its freeing must log.
struct TFreeCase {
    const char* Name;
    TRemotable* (*Build)();
    std::vector<std::string> Freed;
};
/// Builds and frees each tree; one text per case whose log differs.
std::vector<std::string> FreeCaseProblems(const std::vector<TFreeCase>& cases);

/// An enumeration of tests/soap/expected/cargo.enums: its namespace path, its type name in each
/// binding that declares it, and its values ({SEG} standing for the customer segment).
struct TExpectedEnumeration {
    std::string Namespace;
    std::map<std::string, std::string> TypeNames;
    std::vector<std::string> Values;
};
/// By XML name.
std::map<std::string, TExpectedEnumeration> ExpectedEnumerations();

/// The expected member lines of a binding (tests/soap/expected/<binding>.members), by class.
std::map<std::string, std::vector<std::string>> ExpectedMembersByClass(const std::string& binding);

}  // namespace korva::soap::testing
