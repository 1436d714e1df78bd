/*
 * Reads the type information of the four cargo bindings and compares it with tables in the tests
 * and with expected data files. CargoBinding picks a binding, FindDeclared looks up a type in it
 * by its Identity, and the functions that return problems give one text per difference, so an
 * empty list means agreement. Base classes, built-in types and closure are decided by the address
 * of the type information, lookups by the identity text. FreeCaseProblems empties the shared
 * FreedLog before each case and at its end, so tags logged earlier are lost.
 */
#include "CargoCatalogue.h"

#include <set>
#include <sstream>
#include <stdexcept>

#include "Census.h"
#include "Namespaces.h"
#include "TestSchema.h"
#include "soap/Remotable.h"

namespace korva::soap::testing {

// The order is that of BindingUnits(), not of the names below, and a name without a unit is left
// out silently. The pointers refer to the units themselves and hold only as long as those live.
std::vector<const TBindingUnit*> CargoBindings() {
    std::vector<const TBindingUnit*> units;
    for (const TBindingUnit& unit : BindingUnits())
        for (const char* name : {"WSCargas", "WSNFe", "WSCTe", "WSMDFe"})
            if (unit.Name == name) units.push_back(&unit);
    return units;
}

// Throws instead of returning a null, so a wrong name in a test table cannot pass for a type that
// is not declared.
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

// Looks at the direct base only, by address. Together with ElementClasses it splits the declared
// classes in two: each class is in exactly one of the lists.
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

// Relies on the order of TTypeKind: each kind placed before Enumeration counts as a built-in
// scalar, so a new kind must go on the right side of it. The two library classes are named one by
// one.
bool IsBuiltIn(const TTypeInfo& type) {
    return type.Kind < TTypeKind::Enumeration || &type == &TXSDateTime::TypeInfo() ||
           &type == &TXSDecimal::TypeInfo();
}

// Leaves out the number in a class name, which makes types comparable between bindings: Empresa4
// of WSCargas and Empresa3 of WSMDFe both give "Dominio_ObjetosDeValor::Empresa".
std::string Identity(const TTypeInfo& type) {
    if (IsBuiltIn(type)) return std::string(type.Name);
    return AliasPath(type.Namespace) + "::" + std::string(type.XmlName);
}

const TTypeInfo* FindDeclared(const TBindingUnit& unit, const std::string& identity,
                              TTypeKind kind) {
    // For a record the element classes are left out, so the caller gets the class that holds the
    // members. Within the candidates the first match in declaration order wins.
    const std::vector<const TTypeInfo*> candidates =
        kind == TTypeKind::Class ? ComplexTypeClasses(unit) : DeclaredOfKind(unit, kind);
    for (const TTypeInfo* t : candidates)
        if (Identity(*t) == identity) return t;
    return nullptr;
}

// Uses the identity of the member's type, not its class name, so rows of two bindings can be equal
// although the classes are numbered differently: Empresa3 in WSCargas and Empresa4 in WSMDFe both
// read "Embarcador_Pessoas::Empresa". An array also names its element.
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
    // A set of addresses: a type of the same name from another binding is not in it and is
    // reported. It is walked in address order, so the order of the problems is not fixed.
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
            // The element is checked here as well, because an array that the binding does not
            // declare never comes up in the outer loop. An undeclared element of a declared array
            // is thus reported for the array and again for the member.
            if (m.Type().Kind == TTypeKind::DynArray)
                check(m.Type().ElementType(), std::string(t->Name) + "." + std::string(m.Name));
        }
    }
    for (const TAliasRecord& alias : aliases)
        check(alias.Target(),
              "xs::" + std::string(alias.NSPath) + "::" + std::string(alias.XmlName));
    return problems;
}

std::set<std::string> BindingsWhoseFilesHold(const std::string& identity, TTypeKind kind) {
    // The identity must contain "::", so the name of a built-in type is no valid argument.
    const std::size_t sep = identity.find("::");
    const std::string path = identity.substr(0, sep), xml = identity.substr(sep + 2);
    const std::string call = kind == TTypeKind::Class ? "RegisterXSClass(" : "RegisterXSInfo(";
    // The namespace of the identity, as the types of that alias path spell it.
    std::string uri;
    for (const TBindingUnit* unit : CargoBindings())
        for (const TAliasRecord& alias : unit->Aliases())
            if (alias.NSPath == path) uri = NamespaceUri(alias.Target().Namespace);
    std::set<std::string> bindings;
    // No cargo binding has an alias under that path, so there is no namespace to search for.
    if (uri.empty()) return bindings;
    for (const TBindingUnit* unit : CargoBindings()) {
        for (const std::string& line : ExpectedFile(std::string(unit->Name) + ".registrations")) {
            const std::string text = WithSettings(line);
            if (!text.starts_with(call)) continue;
            // RegisterXSClass(Name, "uri", "Name", "ext", ...) / RegisterXSInfo(Name, "uri", "Name", "ext")
            const std::size_t open = text.find('(');
            const std::string name = text.substr(open + 1, text.find(',') - open - 1);
            // Name and namespace must both fit, which keeps the two companies apart. For Empresa4
            // the text after the parenthesis has to begin with Empresa4, the quoted namespace and
            // "Empresa4"; what follows up to the next quote is the external name.
            const std::string prefix = name + ", \"" + uri + "\", \"" + name + "\", \"";
            if (text.compare(open + 1, prefix.size(), prefix) != 0) continue;
            const std::size_t extFrom = open + 1 + prefix.size();
            const std::string ext = text.substr(extFrom, text.find('"', extFrom) - extFrom);
            // An empty external name means that the type is registered under its own name.
            // Otherwise the external name counts, as "Empresa" does for Empresa4.
            if ((ext.empty() ? name : ext) == xml) bindings.insert(std::string(unit->Name));
        }
    }
    return bindings;
}

// Entries have the form "Class member". While the set is empty, each class must have as many
// members as the data has lines for it.
const std::set<std::string>& MembersWaitingForTheirType() {
    static const std::set<std::string> waiting;
    return waiting;
}

std::vector<std::string> SubjectProblems(const TSubject& subject) {
    // Must keep the order of TSubject::Declared, because the same index is used for both.
    static const char* const bindings[] = {"WSCargas", "WSNFe", "WSCTe", "WSMDFe"};
    std::vector<std::string> problems;
    std::map<std::string, std::size_t> members;  // identity -> members in the data
    std::size_t lines = 0;
    for (std::size_t b = 0; b < 4; ++b) {
        const TBindingUnit& unit = CargoBinding(bindings[b]);
        const auto expected = ExpectedMembersByClass(bindings[b]);
        std::size_t declared = 0;
        for (const std::string& identity : subject.Types) {
            const TTypeInfo* cls = FindDeclared(unit, identity);
            // Not a problem in itself, since a group need not be complete in each binding; the
            // count of declared records below catches an unexpected gap.
            if (cls == nullptr) continue;
            ++declared;
            const std::string where = std::string(bindings[b]) + " " + std::string(cls->Name);
            const auto data = expected.find(std::string(cls->Name));
            if (data == expected.end()) {
                problems.push_back(where + ": no member lines in the data");
                continue;
            }
            std::size_t waiting = 0;
            // The key is the line up to its second space: "Empresa3 ANTT string 5 -" gives
            // "Empresa3 ANTT".
            for (const std::string& line : data->second)
                if (MembersWaitingForTheirType().count(line.substr(0, line.find(' ', line.find(' ') + 1))))
                    ++waiting;
            if (cls->Members.size() + waiting != data->second.size())
                problems.push_back(where + ": " + std::to_string(cls->Members.size()) +
                                   " members, the data has " + std::to_string(data->second.size()));
            // Overwrites the count of an earlier binding, so each record enters the total once,
            // with the figure of the last binding that has it. The line count beside it adds up
            // over all bindings.
            members[identity] = data->second.size();
            lines += data->second.size();
        }
        if (declared != subject.Declared[b])
            problems.push_back(std::string(bindings[b]) + " declares " + std::to_string(declared) +
                               " of the records, not " + std::to_string(subject.Declared[b]));
    }
    std::size_t total = 0;
    for (const std::string& identity : subject.Types) {
        if (!members.count(identity)) problems.push_back(identity + ": no binding declares it");
        total += members.count(identity) ? members.at(identity) : 0;
    }
    if (total != subject.Members)
        problems.push_back(std::to_string(total) + " members, not " + std::to_string(subject.Members));
    if (lines != subject.MemberLines)
        problems.push_back(std::to_string(lines) + " member lines, not " +
                           std::to_string(subject.MemberLines));
    return problems;
}

std::vector<std::string> MemberCaseProblems(const std::vector<TMemberCase>& cases) {
    std::vector<std::string> problems;
    for (const TMemberCase& c : cases) {
        const std::string where = std::string(c.Class.Name) + "." + c.Member;
        const TMemberInfo* m = FindMember(c.Class, c.Member);
        if (m == nullptr)
            problems.push_back(where + ": no such member");
        else if (m->Type().Name != c.Type || m->Flags != c.Flags)
            problems.push_back(where + ": " + std::string(m->Type().Name) + " with flags " +
                               std::to_string(m->Flags));
    }
    return problems;
}

std::vector<std::string> NameCaseProblems(const std::vector<TNameCase>& cases) {
    std::vector<std::string> problems;
    for (const TNameCase& c : cases) {
        const TTypeInfo* type = FindDeclared(CargoBinding(c.Binding), c.Identity, c.Kind);
        const std::string where = std::string(c.Binding) + " " + c.Identity;
        if (type == nullptr)
            problems.push_back(where + ": not declared");
        else if (type->Name != c.Name)
            problems.push_back(where + ": named " + std::string(type->Name));
    }
    return problems;
}

// Takes ownership of each built tree. The log is emptied before Build, so an object freed during
// building would show up as a difference too, and the order of the tags counts as well as their
// presence.
std::vector<std::string> FreeCaseProblems(const std::vector<TFreeCase>& cases) {
    std::vector<std::string> problems;
    for (const TFreeCase& c : cases) {
        FreedLog().clear();
        delete c.Build();
        if (FreedLog() != c.Freed) {
            std::string freed;
            for (const std::string& tag : FreedLog()) freed += (freed.empty() ? "" : ", ") + tag;
            problems.push_back(std::string(c.Name) + ": freed " + freed);
        }
    }
    FreedLog().clear();
    return problems;
}

// A line without indent opens an enumeration with its XML name, namespace path and binding=type
// fields; lines indented by two spaces add values to the one opened last. The field
// "WSMDFe=TipoPessoa" is split at the sign into binding and type name.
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

// Groups by the first word and keeps whole lines in file order, so callers can rely on front()
// being the first member listed. A class without lines has no entry.
std::map<std::string, std::vector<std::string>> ExpectedMembersByClass(const std::string& binding) {
    std::map<std::string, std::vector<std::string>> byClass;
    for (const std::string& line : ExpectedFile(binding + ".members"))
        byClass[line.substr(0, line.find(' '))].push_back(line);
    return byClass;
}

}  // namespace korva::soap::testing
