#include "CargoCatalogue.h"

#include <set>
#include <sstream>
#include <stdexcept>

#include "Census.h"
#include "soap/Remotable.h"

namespace korva::soap::testing {

std::vector<const TBindingUnit*> CargoBindings() {
    std::vector<const TBindingUnit*> units;
    for (const TBindingUnit& unit : BindingUnits())
        for (const char* name : {"WSCargas", "WSNFe", "WSCTe", "WSMDFe"})
            if (unit.Name == name) units.push_back(&unit);
    return units;
}

const TBindingUnit& CargoBinding(std::string_view name) {
    for (const TBindingUnit* unit : CargoBindings())
        if (unit->Name == name) return *unit;
    throw std::invalid_argument("not a cargo binding: " + std::string(name));
}

std::vector<const TTypeInfo*> DeclaredOfKind(const TBindingUnit& unit, TTypeKind kind) {
    std::vector<const TTypeInfo*> types;
    for (const TDeclaredType& t : unit.DeclaredTypes())
        if (t.Type().Kind == kind) types.push_back(&t.Type());
    return types;
}

std::vector<const TTypeInfo*> ComplexTypeClasses(const TBindingUnit& unit) {
    std::vector<const TTypeInfo*> classes;
    for (const TTypeInfo* cls : DeclaredOfKind(unit, TTypeKind::Class))
        if (&cls->Base() == &TRemotable::TypeInfo()) classes.push_back(cls);
    return classes;
}

std::vector<const TTypeInfo*> ElementClasses(const TBindingUnit& unit) {
    std::vector<const TTypeInfo*> classes;
    for (const TTypeInfo* cls : DeclaredOfKind(unit, TTypeKind::Class))
        if (&cls->Base() != &TRemotable::TypeInfo()) classes.push_back(cls);
    return classes;
}

bool IsBuiltIn(const TTypeInfo& type) {
    return type.Kind < TTypeKind::Enumeration || &type == &TXSDateTime::TypeInfo() ||
           &type == &TXSDecimal::TypeInfo();
}

std::string Identity(const TTypeInfo& type) {
    if (IsBuiltIn(type)) return std::string(type.Name);
    return AliasPath(type.Namespace) + "::" + std::string(type.XmlName);
}

const TTypeInfo* FindDeclared(const TBindingUnit& unit, const std::string& identity,
                              TTypeKind kind) {
    const std::vector<const TTypeInfo*> candidates =
        kind == TTypeKind::Class ? ComplexTypeClasses(unit) : DeclaredOfKind(unit, kind);
    for (const TTypeInfo* t : candidates)
        if (Identity(*t) == identity) return t;
    return nullptr;
}

std::vector<std::string> MemberSignature(const TTypeInfo& cls) {
    std::vector<std::string> rows;
    for (const TMemberInfo* m : AllMembers(cls)) {
        const TTypeInfo& type = m->Type();
        std::string row = std::string(m->Name) + " " + std::to_string(m->Flags) + " " +
                          (m->ItemName.empty() ? "-" : std::string(m->ItemName)) + " " +
                          Identity(type);
        if (type.Kind == TTypeKind::DynArray) row += " of " + Identity(type.ElementType());
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> ClosureProblems(std::span<const TDeclaredType> declared,
                                         const TAliasList& aliases) {
    std::set<const TTypeInfo*> own;
    for (const TDeclaredType& t : declared) own.insert(&t.Type());
    std::vector<std::string> problems;
    auto check = [&](const TTypeInfo& type, const std::string& where) {
        if (!IsBuiltIn(type) && own.count(&type) == 0)
            problems.push_back(where + ": " + std::string(type.Name) + " (" + Identity(type) +
                               ") is not a type of the binding");
    };
    for (const TTypeInfo* t : own) {
        if (t->Kind == TTypeKind::DynArray) check(t->ElementType(), std::string(t->Name));
        if (t->Kind != TTypeKind::Class) continue;
        for (const TMemberInfo& m : t->Members) {
            check(m.Type(), std::string(t->Name) + "." + std::string(m.Name));
            if (m.Type().Kind == TTypeKind::DynArray)
                check(m.Type().ElementType(), std::string(t->Name) + "." + std::string(m.Name));
        }
    }
    for (const TAliasRecord& alias : aliases)
        check(alias.Target(),
              "xs::" + std::string(alias.NSPath) + "::" + std::string(alias.XmlName));
    return problems;
}

std::map<std::string, TExpectedEnumeration> ExpectedEnumerations() {
    std::map<std::string, TExpectedEnumeration> enums;
    std::string current;
    for (const std::string& line : ExpectedFile("cargo.enums")) {
        if (line.starts_with("  ")) {
            enums[current].Values.push_back(line.substr(2));
            continue;
        }
        std::istringstream in(line);
        std::string namespacePath;
        in >> current >> namespacePath;
        TExpectedEnumeration& e = enums[current];
        e.Namespace = namespacePath;
        for (std::string field; in >> field;) {
            const std::size_t eq = field.find('=');
            e.TypeNames[field.substr(0, eq)] = field.substr(eq + 1);
        }
    }
    return enums;
}

std::map<std::string, std::vector<std::string>> ExpectedMembersByClass(const std::string& binding) {
    std::map<std::string, std::vector<std::string>> byClass;
    for (const std::string& line : ExpectedFile(binding + ".members"))
        byClass[line.substr(0, line.find(' '))].push_back(line);
    return byClass;
}

}  // namespace korva::soap::testing
