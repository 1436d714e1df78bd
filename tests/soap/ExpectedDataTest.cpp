// The expected data agrees with itself: per binding the registration lines of each kind and the
// message classes equal the counts, the members and enumerations add up, and every enumeration
// a binding declares is registered by it in its namespace.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Bindings.h"
#include "CargoCatalogue.h"
#include "Census.h"
#include "RegistrationLog.h"

namespace korva::soap {
namespace {

using Lines = std::vector<std::string>;
using testing::Kind;
using testing::Subject;

// Splits at white space and ignores repeated blanks. It suits the counts, members and interfaces
// files, whose fields hold no spaces; the field count checked by the callers shows a malformed
// line.
std::vector<std::string> Fields(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> fields;
    for (std::string f; in >> f;) fields.push_back(f);
    return fields;
}

// The second argument of a registration line, without its quotes.
std::string SecondArgument(const std::string& line) {
    // The searched text is three characters long, so +3 lands just after the opening quote.
    // RegisterXSInfo(ArrayOfPeca, "{DC}/x", ...) gives {DC}/x. The line must have a quoted second
    // argument.
    const std::size_t from = line.find(", \"") + 3;
    return line.substr(from, line.find('"', from) - from);
}

using TEnumeration = testing::TExpectedEnumeration;

// Keyed by XML name. Each entry has its namespace, its values and, per binding, the type name used
// there.
std::map<std::string, TEnumeration> Enumerations() { return testing::ExpectedEnumerations(); }

TEST(ExpectedDataTest, RegistrationsOfEachKindAndClassesEqualTheCounts) {
    const std::map<std::string, TEnumeration> enums = Enumerations();
    std::size_t calls = 0, classes = 0;
    // Marks the bindings that have a line in the counts file, for the check after the loop.
    std::map<std::string, bool> seen;
    for (const std::string& line : testing::ExpectedFile("counts")) {
        const Lines f = Fields(line);
        // The binding's name and ten numbers. The indexes below rely on this, hence the ASSERT.
        ASSERT_EQ(f.size(), 11u) << line;
        const std::string& binding = f[0];
        SCOPED_TRACE(binding);
        seen[binding] = true;
        // Counts are read by column position, so reordering the columns of the file means
        // reordering these indexes.
        auto n = [&](std::size_t i) { return static_cast<std::size_t>(std::stoul(f[i])); };
        const std::size_t interfaces = n(1), options = n(2), methods = n(3), params = n(4),
                          xsClasses = n(5), arrays = n(6), enumerations = n(7), others = n(8),
                          items = n(9), messageClasses = n(10);

        std::map<std::string, std::size_t> kinds;
        std::size_t enumLines = 0;
        const Lines registrations = testing::ExpectedFile(binding + ".registrations");
        for (const std::string& r : registrations) {
            ++kinds[Kind(r)];
            // Arrays, enumerations and other types share this kind, so the enumerations must be
            // picked out by name.
            if (Kind(r) != "RegisterXSInfo") continue;
            for (const auto& [xml, e] : enums) {
                // The lookup goes through the binding's own type name because it can differ from
                // the XML name, as Situacao2 does for Situacao.
                const auto it = e.TypeNames.find(binding);
                if (it == e.TypeNames.end() || it->second != Subject(r)) continue;
                ++enumLines;
                // The file's lines keep their placeholders, so {DC} is compared literally and no
                // settings are needed.
                EXPECT_EQ(SecondArgument(r), "{DC}/2004/07/" + e.Namespace) << r;
            }
        }
        // Indexing a kind that has no lines yields 0, which is what a binding without such calls
        // needs.
        EXPECT_EQ(kinds["RegisterInterface"], interfaces);
        // Each interface has one default action, so the same column serves both kinds.
        EXPECT_EQ(kinds["RegisterDefaultSOAPAction"], interfaces);
        EXPECT_EQ(kinds["RegisterInvokeOptions"], options);
        EXPECT_EQ(kinds["RegisterMethodInfo"], methods);
        EXPECT_EQ(kinds["RegisterParamInfo"], params);
        EXPECT_EQ(kinds["RegisterXSClass"], xsClasses);
        // The counts file gives the classes in two columns; both must equal the same number of
        // lines.
        EXPECT_EQ(kinds["RegisterXSClass"], messageClasses);
        EXPECT_EQ(kinds["RegisterXSInfo"], arrays + enumerations + others);
        EXPECT_EQ(enumLines, enumerations);
        EXPECT_EQ(kinds["RegisterExternalPropName"], items);
        // Adds up the eight kinds by name. A line of a ninth kind would count in
        // registrations.size() but not here.
        std::size_t known = 0;
        for (const char* kind : {"RegisterInterface", "RegisterDefaultSOAPAction",
                                 "RegisterInvokeOptions", "RegisterMethodInfo", "RegisterParamInfo",
                                 "RegisterXSClass", "RegisterXSInfo", "RegisterExternalPropName"})
            known += kinds[kind];
        EXPECT_EQ(known, registrations.size()) << "lines of another kind";
        // Every enumeration the binding declares is registered by it.
        std::size_t declared = 0;
        // count() is 0 or 1, so this is the number of enumerations with a type name in this
        // binding. It must reach the same column as the lines found above.
        for (const auto& [xml, e] : enums) declared += e.TypeNames.count(binding);
        EXPECT_EQ(declared, enumerations);
        calls += registrations.size();
        classes += messageClasses;
    }
    // A binding missing from the counts file was not visited by the loop; its entry is created
    // here as false and fails.
    for (const TBindingUnit& unit : BindingUnits())
        EXPECT_TRUE(seen[std::string(unit.Name)]) << unit.Name << " has no counts";
    EXPECT_EQ(calls, 2493u);
    EXPECT_EQ(classes, 1101u);
}

TEST(ExpectedDataTest, MemberLinesPerBinding) {
    // A new binding needs an entry even with no members, since at() throws for an unknown name.
    // The non-zero entries add up to the total below: 2203 + 904 + 1058 + 453 + 246 + 346 + 4 + 6
    // + 14 = 5234.
    const std::map<std::string, std::size_t> expected{
        {"WSCargas", 2203}, {"WSNFe", 904},  {"WSCTe", 1058},           {"WSMDFe", 453},
        {"ApisulLog", 246}, {"WSIntegracaoRavex", 346}, {"WS_PamCard", 4}, {"WS_CEP", 6},
        {"WS_MDE", 14},     {"WSIntegracaoSafeTrace", 0}, {"InvoiceCareServices1", 0},
        {"U_RoterizacaoVisilogWS", 0}, {"U_AverbacaoSeguroATM", 0}};
    std::size_t total = 0;
    for (const TBindingUnit& unit : BindingUnits()) {
        const std::string binding(unit.Name);
        SCOPED_TRACE(binding);
        const Lines members = testing::ExpectedFile(binding + ".members");
        EXPECT_EQ(members.size(), expected.at(binding));
        // Each member line names a class that the binding registers, and a class's lines stand
        // together.
        std::set<std::string> registered, done;
        for (const std::string& r : testing::ExpectedFile(binding + ".registrations"))
            if (Kind(r) == "RegisterXSClass") registered.insert(Subject(r));
        std::string previous;
        for (const std::string& m : members) {
            const Lines f = Fields(m);
            ASSERT_EQ(f.size(), 5u) << m;
            EXPECT_TRUE(registered.count(f[0])) << m;
            // A change of name starts a new run, and a class may start only one. For lines of A,
            // A, B, A the last one fails, because A is already in done.
            if (f[0] != previous) {
                EXPECT_TRUE(done.insert(f[0]).second) << "lines of " << f[0] << " apart";
                previous = f[0];
            }
        }
        total += members.size();
    }
    EXPECT_EQ(total, 5234u);
}

// Per binding one line per registered interface, in registration order, each with a GUID in
// the braced form that no other interface has.
TEST(ExpectedDataTest, InterfacesAndTheirGuids) {
    // Declared outside the loop so that a GUID shared by two bindings is found too.
    std::set<std::string> guids;
    std::size_t lines = 0;
    for (const TBindingUnit& unit : BindingUnits()) {
        const std::string binding(unit.Name);
        SCOPED_TRACE(binding);
        Lines registered;
        for (const std::string& r : testing::ExpectedFile(binding + ".registrations"))
            if (Kind(r) == "RegisterInterface") registered.push_back(Subject(r));
        Lines named;
        for (const std::string& line : testing::ExpectedFile(binding + ".interfaces")) {
            const Lines f = Fields(line);
            ASSERT_EQ(f.size(), 2u) << line;
            named.push_back(f[0]);
            // Parsing and printing again must give the same text, so a spelling other than the one
            // ToString() writes fails.
            EXPECT_EQ(TGUID::Parse(f[1]).ToString(), f[1]) << line;
            EXPECT_TRUE(guids.insert(f[1]).second) << f[1] << " twice";
            ++lines;
        }
        // Comparing the lists checks names, number and order at once.
        EXPECT_EQ(named, registered);
    }
    EXPECT_EQ(lines, 15u);
}

TEST(ExpectedDataTest, EnumerationsAndTheirValues) {
    const std::map<std::string, TEnumeration> enums = Enumerations();
    std::size_t values = 0, declarations = 0;
    for (const auto& [xml, e] : enums) {
        EXPECT_FALSE(e.Values.empty()) << xml;
        // The set drops duplicates, so a smaller set means a repeated value.
        EXPECT_EQ(std::set<std::string>(e.Values.begin(), e.Values.end()).size(), e.Values.size())
            << xml << " repeats a value";
        values += e.Values.size();
        // Counts an enumeration once per binding that declares it, which is why 105 enumerations
        // give 235 declarations.
        declarations += e.TypeNames.size();
    }
    EXPECT_EQ(enums.size(), 105u);
    EXPECT_EQ(values, 739u);
    EXPECT_EQ(declarations, 235u);
    const Lines& integracao = enums.at("TipoIntegracao").Values;
    // An ASSERT, because the positions read below must exist. The placeholder is still in the
    // values: one has it as a prefix, the other consists of it alone.
    ASSERT_EQ(integracao.size(), 117u);
    EXPECT_EQ(integracao[40], "{SEG}FourKites");
    EXPECT_EQ(integracao[112], "{SEG}");
}

}  // namespace
}  // namespace korva::soap
