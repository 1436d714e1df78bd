#pragma once
// What the tests of the cargo catalogue read from the four cargo bindings' type information:
// their declared types, the schema identity of a type and the closure of a binding's types.

#include <map>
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
