/*
 * Compares what a binding declares and registers with text files of expected lines. The files are
 * read and their placeholders filled in first, then registrations, class members and interfaces
 * are checked in turn, with differences gathered as failures. Registration and member lines that
 * depend on a type the binding does not declare are set aside as pending instead of failing. The
 * registration check works through the shared registries and their log, which must be cleared
 * before each run so that lines of an earlier one do not mix in.
 */
#include "Census.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "Namespaces.h"
#include "RegistrationLog.h"

namespace korva::soap::testing {

namespace {

using Lines = std::vector<std::string>;

// One registration line taken apart. A line without a parenthesis leaves all three fields empty.
struct TEntry {
    std::string Kind;     // RegisterXSClass, RegisterInterface, ...
    std::string Subject;  // the subject's type name
    std::string Member;   // RegisterExternalPropName: the member
};

// Strips one surrounding pair of quotes. The size test keeps a lone quote from counting as both
// ends and protects front and back from an empty string.
std::string Unquoted(const std::string& text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return text.substr(1, text.size() - 2);
    return text;
}

TEntry Parse(const std::string& line) {
    TEntry entry;
    const std::size_t open = line.find('(');
    if (open == std::string::npos) return entry;
    entry.Kind = line.substr(0, open);
    const std::size_t comma = line.find(", ", open);
    // The subject runs from the parenthesis to the first comma, or to the closing parenthesis if
    // there is no comma. For "RegisterXSClass(CTe3, " the parenthesis is at 15 and the comma at
    // 20, so 20 - 15 - 1 gives the four characters of CTe3.
    entry.Subject = line.substr(open + 1, (comma == std::string::npos ? line.size() - 1 : comma) -
                                              open - 1);
    if (entry.Kind == "RegisterExternalPropName" && comma != std::string::npos) {
        const std::size_t next = line.find(", ", comma + 2);
        entry.Member = Unquoted(line.substr(comma + 2, next - comma - 2));
    }
    return entry;
}

// These kinds open the block of a type; RunCensus uses them to find where a block begins and where
// it must stop.
bool IsTypeLine(const TEntry& e) {
    return e.Kind == "RegisterXSClass" || e.Kind == "RegisterXSInfo" ||
           e.Kind == "RegisterInterface";
}

// Splits on runs of whitespace, so an empty field cannot be represented. MemberLines writes "-"
// for a missing item name to keep its lines at five fields.
std::vector<std::string> Fields(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> fields;
    for (std::string f; in >> f;) fields.push_back(f);
    return fields;
}

// These names count as declared although no binding lists them. A member whose type is missing
// both here and in the binding stays pending and is not compared.
const std::set<std::string>& BuiltInTypes() {
    static const std::set<std::string> names{"string",  "WideString", "Integer",  "SmallInt",
                                             "Byte",    "Int64",      "Double",   "Boolean",
                                             "Variant", "IXMLDocument", "TXSDateTime",
                                             "TXSDecimal"};
    return names;
}

// Compares two runs of lines; reports the first difference with its place.
void Compare(const std::string& what, const Lines& expected, const Lines& actual,
             Lines& failures) {
    // Going to the longer length makes missing and surplus lines show up alike, as "(nothing)" on
    // one side.
    const std::size_t n = std::max(expected.size(), actual.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::string e = i < expected.size() ? expected[i] : "(nothing)";
        const std::string a = i < actual.size() ? actual[i] : "(nothing)";
        if (e != a) {
            failures.push_back(what + ", line " + std::to_string(i + 1) + ": expected " + e +
                               "; the binding gives " + a);
            return;
        }
    }
}

}  // namespace

// Yields class, member, type, flags as a decimal number and item name, in the layout of the
// members file, so lines can be compared as text.
std::vector<std::string> MemberLines(const TTypeInfo& cls) {
    Lines lines;
    for (const TMemberInfo& m : cls.Members)
        lines.push_back(std::string(cls.Name) + " " + std::string(m.Name) + " " +
                        std::string(m.Type().Name) + " " + std::to_string(m.Flags) + " " +
                        (m.ItemName.empty() ? std::string("-") : std::string(m.ItemName)));
    return lines;
}

std::string InterfaceLine(const TTypeInfo& intf) {
    return std::string(intf.Name) + " " + intf.Guid.ToString();
}

TCensusResult RunCensus(const TCensusInput& input) {
    TCensusResult result;
    std::set<std::string> declared;
    for (const TDeclaredType& t : input.Declared) declared.insert(std::string(t.Type().Name));
    auto isDeclared = [&](const std::string& type) {
        return declared.count(type) > 0 || BuiltInTypes().count(type) > 0;
    };

    // Member types by class and member, from the members file.
    std::map<std::pair<std::string, std::string>, std::string> memberType;
    for (const std::string& line : input.Members) {
        const Lines f = Fields(line);
        // Malformed lines are passed over here and reported as failures in the members part below.
        if (f.size() == 5) memberType[{f[0], f[1]}] = f[2];
    }
    auto pendingEntry = [&](const TEntry& e) {
        if (!isDeclared(e.Subject)) return true;
        if (e.Kind == "RegisterExternalPropName") {
            // An item-name call also waits for the type of its member. If the members file does
            // not know the member, the call is compared, so a wrong name is not hidden as pending.
            const auto it = memberType.find({e.Subject, e.Member});
            return it != memberType.end() && !isDeclared(it->second);
        }
        return false;
    };

    // ---- registrations ----
    std::vector<TEntry> entries;
    for (const std::string& line : input.Registrations) entries.push_back(Parse(line));
    Lines compared;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (pendingEntry(entries[i]))
            result.PendingRegistrations.push_back(input.Registrations[i]);
        else
            compared.push_back(input.Registrations[i]);
    }
    // A pending line is compared on neither side: a binding may already give it (the item name
    // of a member whose type is declared but not yet listed).
    const std::set<std::string> pendingLines(result.PendingRegistrations.begin(),
                                             result.PendingRegistrations.end());
    auto log = [&] {
        Lines lines;
        for (std::string& line : RegistrationLog())
            if (pendingLines.count(line) == 0) lines.push_back(std::move(line));
        return lines;
    };
    // With an initialization function the whole sequence of calls is compared, order across types
    // included. Without one, each declared type is registered alone and compared with its own
    // block.
    if (input.Initialization != nullptr) {
        ClearRegistries();
        input.Initialization();
        Compare(input.Binding + ".registrations", compared, log(), result.Failures);
        result.ComparedRegistrations = compared.size();
    } else {
        for (const TDeclaredType& t : input.Declared) {
            const std::string name(t.Type().Name);
            // The value entries.size() means "not found" and also ends the search at the first
            // hit.
            std::size_t at = entries.size();
            for (std::size_t i = 0; i < entries.size() && at == entries.size(); ++i)
                if (IsTypeLine(entries[i]) && entries[i].Subject == name) at = i;
            if (at == entries.size()) {
                result.Failures.push_back(input.Binding + ": declared type " + name +
                                          " is not in the registrations file");
                continue;
            }
            Lines block;
            // A block is the type line and the directly following lines with the same subject, up
            // to the next type line. The test i == at lets the opening line through, which would
            // otherwise end the block at once.
            for (std::size_t i = at; i < entries.size() && entries[i].Subject == name &&
                                     (i == at || !IsTypeLine(entries[i]));
                 ++i)
                if (!pendingEntry(entries[i])) block.push_back(input.Registrations[i]);
            ClearRegistries();
            t.Register();
            Compare(input.Binding + ".registrations, block of " + name, block, log(),
                    result.Failures);
            result.ComparedRegistrations += block.size();
        }
    }
    // Leaves no registrations of this run behind for code that runs later.
    ClearRegistries();

    // ---- members ----
    std::map<std::string, Lines> expectedByClass;
    for (const std::string& line : input.Members) {
        const Lines f = Fields(line);
        if (f.size() != 5) {
            result.Failures.push_back(input.Binding + ".members: malformed line: " + line);
            continue;
        }
        if (!isDeclared(f[0]) || !isDeclared(f[2]))
            result.PendingMembers.push_back(line);
        else
            expectedByClass[f[0]].push_back(line);
    }
    // Matching is by class and member, not by the full line, so a member the binding already has
    // is dropped from the actual side even if its type or flags differ from the pending line.
    std::set<std::string> pendingMembers;  // "class member" of pending lines
    for (const std::string& line : result.PendingMembers) {
        const Lines f = Fields(line);
        pendingMembers.insert(f[0] + " " + f[1]);
        if (isDeclared(f[0])) result.PendingMembersOfDeclaredClasses.push_back(f[0] + " " + f[1]);
    }
    for (const TDeclaredType& t : input.Declared) {
        const TTypeInfo& type = t.Type();
        if (type.Kind != TTypeKind::Class) continue;
        Lines actual;
        for (const std::string& line : MemberLines(type)) {
            const Lines f = Fields(line);
            if (pendingMembers.count(f[0] + " " + f[1]) == 0) actual.push_back(line);
        }
        // A class without expected lines gets an empty list here, so any members it declares are
        // reported as surplus unless they are pending.
        const Lines& expected = expectedByClass[std::string(type.Name)];
        Compare(input.Binding + ".members, class " + std::string(type.Name), expected, actual,
                result.Failures);
        result.ComparedMembers += expected.size();
    }

    // ---- interfaces and their GUIDs ----
    Lines interfaces;
    for (const TDeclaredType& t : input.Declared)
        if (t.Type().Kind == TTypeKind::Interface) interfaces.push_back(InterfaceLine(t.Type()));
    // Interfaces have no pending state: an expected one that is not declared is a failure, and the
    // order of declaration counts.
    Compare(input.Binding + ".interfaces", input.Interfaces, interfaces, result.Failures);
    result.ComparedInterfaces = std::min(input.Interfaces.size(), interfaces.size());
    return result;
}

TCensusInput CensusInput(const TBindingUnit& unit) {
    TCensusInput input;
    input.Binding = std::string(unit.Name);
    input.Declared = unit.DeclaredTypes();
    // Left null while the unit's order is incomplete, which sends RunCensus to the comparison type
    // by type.
    if (unit.OrderComplete) input.Initialization = unit.Initialization;
    for (std::string& line : ExpectedFile(input.Binding + ".registrations"))
        input.Registrations.push_back(WithSettings(std::move(line)));
    input.Members = ExpectedFile(input.Binding + ".members");
    input.Interfaces = ExpectedFile(input.Binding + ".interfaces");
    return input;
}

TCensusResult RunCensus(const TBindingUnit& unit) { return RunCensus(unit, CensusInput(unit)); }

TCensusResult RunCensus(const TBindingUnit& unit, const TCensusInput& input) {
    TCensusResult result = RunCensus(input);
    // Finalization is paired with an initialization that really ran, so it is decided by the input
    // and not by the unit.
    if (input.Initialization != nullptr) unit.Finalization();
    return result;
}

std::string TCensusResult::Report(const std::string& binding) const {
    std::string text = binding + ": " + std::to_string(ComparedRegistrations) + " calls and " +
                       std::to_string(ComparedMembers) + " member lines compared, " +
                       std::to_string(PendingRegistrations.size()) + " calls and " +
                       std::to_string(PendingMembers.size()) + " member lines pending";
    // The subjects still pending, each once, in file order.
    std::set<std::string> seen;
    std::string row;
    for (const std::string& line : PendingRegistrations) {
        const TEntry e = Parse(line);
        // A type can have many pending calls; the set lets its name into the report once.
        if (!seen.insert(e.Subject).second) continue;
        // Wraps before the row grows too long: with 90 characters in the row, a subject of 10
        // starts a new one.
        if (row.size() + e.Subject.size() > 96) {
            text += "\n  pending: " + row;
            row.clear();
        }
        row += (row.empty() ? "" : " ") + e.Subject;
    }
    if (!row.empty()) text += "\n  pending: " + row;
    for (const std::string& member : PendingMembersOfDeclaredClasses)
        text += "\n  member waiting for its type: " + member;
    return text;
}

std::vector<std::string> ExpectedFile(const std::string& name) {
    const char* root = std::getenv("KORVA_SOURCE_DIR");
    // Throws instead of returning an empty list, which would look like a file with no
    // expectations.
    if (root == nullptr || *root == '\0')
        throw std::runtime_error("KORVA_SOURCE_DIR is not set (ctest sets it)");
    const std::string path = std::string(root) + "/tests/soap/expected/" + name;
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    Lines lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Blank lines and lines starting with # are dropped, so the line numbers in failures count
        // data lines and not lines of the file.
        if (line.empty() || line[0] == '#') continue;
        lines.push_back(line);
    }
    return lines;
}

std::string WithSettings(std::string line) {
    const TNamespaceSettings& s = NamespaceSettings();
    const std::pair<const char*, std::string> placeholders[] = {
        {"{DC}", s[TNamespaceRole::DataContract]},
        {"{DEF}", s[TNamespaceRole::DefaultService]},
        {"{SA}", s[TNamespaceRole::SerializationArrays]},
        {"{MSG}", s[TNamespaceRole::Message]},
        {"{RM}", s[TNamespaceRole::RouteMonitoring]},
        {"{PC}", s[TNamespaceRole::PaymentCard]},
        {"{TR}", s[TNamespaceRole::Traceability]},
        {"{SEG}", s.CustomerSegment},
    };
    for (const auto& [key, value] : placeholders)
        for (std::size_t at = line.find(key); at != std::string::npos;
             at = line.find(key, at + value.size()))
            line.replace(at, std::string_view(key).size(), value);
    return line;
}

}  // namespace korva::soap::testing
