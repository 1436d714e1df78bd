// The census: every binding's registrations and members against the expected data, and the
// census's own rules on a small fixture.

#include <gtest/gtest.h>

#include <cctype>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Bindings.h"
#include "Census.h"
#include "Namespaces.h"
#include "RegistrationLog.h"
#include "TestSchema.h"

namespace korva::soap {
namespace {

using Lines = std::vector<std::string>;

// Hosts that no default has, some given with a trailing "/" (dropped), and a segment.
TNamespaceSettings CensusSettings() {
    // Each of the seven roles gets a host of its own, so a registration that takes the host of the
    // wrong role gives a line that differs from the expected one.
    TNamespaceSettings s;
    s[TNamespaceRole::DataContract] = "http://dc.census.test/";
    s[TNamespaceRole::DefaultService] = "https://def.census.test";
    s[TNamespaceRole::SerializationArrays] = "http://sa.census.test/";
    s[TNamespaceRole::Message] = "http://msg.census.test:8081";
    s[TNamespaceRole::RouteMonitoring] = "http://rm.census.test/";
    s[TNamespaceRole::PaymentCard] = "http://pc.census.test";
    s[TNamespaceRole::Traceability] = "https://tr.census.test//";
    // Stands for {SEG} on the expected side, while the bindings read it through the settings, so
    // both sides must be made under the same settings.
    s.CustomerSegment = "SegmentoCenso";
    return s;
}

// Settings and registries are shared by the whole process. Each test therefore starts with the
// census hosts and empty registries, and leaves the settings as it found them.
class CensusTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Taken before the next line replaces the settings, since TearDown puts this copy back.
        saved_ = NamespaceSettings();
        SetNamespaceSettings(CensusSettings());
        // Lines left by an earlier test would stand in the log and hold that test's hosts.
        testing::ClearRegistries();
    }
    void TearDown() override {
        testing::ClearRegistries();
        SetNamespaceSettings(saved_);
    }
    TNamespaceSettings saved_;
};

// Overload for a list. The call inside is qualified because the one-line function lives in
// testing, and this overload would hide it.
Lines WithSettings(const Lines& lines) {
    Lines out;
    for (const std::string& line : lines) out.push_back(testing::WithSettings(line));
    return out;
}

// Runs the census against the unit's own files and prints its report even when it passes, so the
// counts and any pending subjects show in the test output.
testing::TCensusResult CensusOf(const TBindingUnit& unit) {
    const testing::TCensusResult result = testing::RunCensus(unit);
    std::cout << result.Report(std::string(unit.Name)) << "\n";
    return result;
}

TEST_F(CensusTest, EveryBindingAgreesWithItsExpectedDataWithNothingPending) {
    // Every binding registers its whole order: its log equals its file line for line, every
    // member line is compared, nothing is pending.
    std::size_t calls = 0, members = 0, interfaces = 0;
    // The units run one after another under a single SetUp; this loop doesn't clear the registries
    // between them.
    for (const TBindingUnit& unit : BindingUnits()) {
        SCOPED_TRACE(std::string(unit.Name));
        const testing::TCensusResult result = CensusOf(unit);
        EXPECT_EQ(result.Failures, Lines{});
        // Aliases are checked apart from the census, which compares registrations, members and
        // interfaces. An empty list means no problem was found.
        EXPECT_EQ(CheckAliases(unit.Aliases()), Lines{});
        EXPECT_TRUE(unit.OrderComplete);
        EXPECT_EQ(result.PendingRegistrations, Lines{});
        EXPECT_EQ(result.PendingMembers, Lines{});
        // Empty failure lists alone would also fit a census that compared nothing. Equal sizes
        // show that the whole file was used.
        EXPECT_EQ(result.ComparedRegistrations,
                  testing::ExpectedFile(std::string(unit.Name) + ".registrations").size());
        EXPECT_EQ(result.ComparedInterfaces,
                  testing::ExpectedFile(std::string(unit.Name) + ".interfaces").size());
        calls += result.ComparedRegistrations;
        members += result.ComparedMembers;
        interfaces += result.ComparedInterfaces;
    }
    // The totals are fixed here because a line dropped from a binding and its file alike would
    // still agree above. ExpectedDataTest holds the same three numbers, so a change of the data
    // must update both.
    EXPECT_EQ(calls, 2493u);
    EXPECT_EQ(members, 5234u);
    EXPECT_EQ(interfaces, 15u);
}

// Throws on an unknown name, so a misspelt binding in a case table stops the test instead of being
// skipped. The reference points into what BindingUnits() hands out.
const TBindingUnit& Unit(const std::string& name) {
    for (const TBindingUnit& unit : BindingUnits())
        if (unit.Name == name) return unit;
    throw std::runtime_error("no binding " + name);
}

// One digit of an interface's GUID changed, in the expected data or in the binding alike,
// is a failure of the census that names the interface; each place of the GUID is read.
TEST_F(CensusTest, AChangedDigitOfAnInterfaceGuidFails) {
    // Place counts from the brace, which is 0: the groups of digits take 1-8, 10-13, 15-18, 20-23
    // and 25-36, and the hyphens stand at 9, 14, 19 and 24.
    struct Case {
        const char* Binding;
        const char* Interface;
        std::size_t Place;  // of the digit changed in "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"
    };
    const Case cases[] = {
        {"WSCargas", "ICargas", 1},      // first group
        {"WSNFe", "INFe", 11},           // second
        {"WSCTe", "ICTe", 36},           // last digit
        {"WSMDFe", "IMDFe", 16},         // third
        {"ApisulLog", "ISMP", 21},       // fourth
        {"WSIntegracaoRavex", "SiviraFullWebServiceHttpPost", 30},
        {"WS_PamCard", "WSTransacional", 8},
        {"U_AverbacaoSeguroATM", "ATMWebSvrPortType", 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Interface);
        const TBindingUnit& unit = Unit(c.Binding);
        // A copy in memory of the unit's expected data; the change below doesn't reach the files.
        testing::TCensusInput input = testing::CensusInput(unit);
        std::size_t changed = 0;
        for (std::string& line : input.Interfaces) {
            // With position 0, rfind tests only the start of the line. The added space keeps a
            // name from matching a longer one that begins alike.
            if (line.rfind(std::string(c.Interface) + " ", 0) != 0) continue;
            // For "ICargas {..." the brace is at index 8, so Place 1 gives index 9, the first
            // digit.
            const std::size_t at = line.find('{') + c.Place;
            // Stops a case whose Place falls on a hyphen or the closing brace. The cast is needed
            // because isxdigit is undefined for negative char values.
            ASSERT_TRUE(std::isxdigit(static_cast<unsigned char>(line[at]))) << line;
            // A '0' becomes '1' and any other digit becomes '0', so the result is a different
            // digit and the GUID keeps its form.
            line[at] = line[at] == '0' ? '1' : '0';
            ++changed;
        }
        // Without this, a misspelt interface name would leave the data unchanged and the missing
        // failure would be blamed on the census.
        ASSERT_EQ(changed, 1u);
        const testing::TCensusResult r = testing::RunCensus(unit, input);
        // Exactly one, so the changed digit causes no further failures; it is an ASSERT because
        // the next lines read element 0.
        ASSERT_EQ(r.Failures.size(), 1u) << ::testing::PrintToString(r.Failures);
        EXPECT_NE(r.Failures[0].find(std::string(c.Binding) + ".interfaces"), std::string::npos) << r.Failures[0];
        EXPECT_NE(r.Failures[0].find(c.Interface), std::string::npos) << r.Failures[0];
    }
}

// An interface the file does not name, or a line for one the binding does not declare, fails.
TEST_F(CensusTest, AnInterfaceMissingFromTheFileOrTheBindingFails) {
    const TBindingUnit& unit = Unit("WSIntegracaoRavex");
    const Lines expected = testing::ExpectedFile("WSIntegracaoRavex.interfaces");
    ASSERT_EQ(expected.size(), 3u);
    Lines missing = expected;
    // Leaves one declared interface without a line.
    missing.pop_back();
    Lines extra = expected;
    extra.push_back("ISivira {00000000-0000-0000-0000-000000000000}");
    // The empty list must also give a single failure, not one for each of the three interfaces.
    for (const Lines& lines : {missing, extra, Lines{}}) {
        testing::TCensusInput input = testing::CensusInput(unit);
        input.Interfaces = lines;
        EXPECT_EQ(testing::RunCensus(unit, input).Failures.size(), 1u) << ::testing::PrintToString(lines);
    }
}

// ---- the census's rules, on the test schema ----

void RegisterFixture() {
    // A plain function, because Initialization is a function pointer. The order is that of the
    // expected lines, and Carga2 adds its two item-name lines after its own.
    RegisterTypes<test_alpha::Peca2, test_alpha::Peca, test_alpha::ArrayOfPeca,
                  test_alpha::Carga2>();
}

std::span<const TDeclaredType> FixtureTypes() {
    // Names the same four types as RegisterFixture. Change both together, or the declared types
    // and the whole order no longer match.
    return DeclaredTypeList<test_alpha::Peca2, test_alpha::Peca, test_alpha::ArrayOfPeca,
                            test_alpha::Carga2>();
}

// The fixture's data; Carga2 names types of the schema that the fixture does not declare
// (ArrayOfstring, ArrayOfCarga, Situacao), and Carga is not declared at all.
const Lines kFixtureRegistrations{
    R"(RegisterXSClass(Peca2, "{DC}/2004/07/Dominio.ObjetosDeValor.Teste.Cargas", "Peca2", "Peca", false, ocDefault))",
    R"(RegisterXSClass(Peca, "{DC}/2004/07/Dominio.ObjetosDeValor.Teste.Cargas", "Peca", "", false, ocDefault))",
    R"(RegisterXSInfo(ArrayOfPeca, "{DC}/2004/07/Dominio.ObjetosDeValor.Teste.Cargas", "ArrayOfPeca", ""))",
    R"(RegisterXSClass(Carga2, "{DC}/2004/07/Dominio.ObjetosDeValor.Teste.Cargas", "Carga2", "Carga", false, ocDefault))",
    R"(RegisterExternalPropName(Carga2, "Pecas", "[ArrayItemName="Peca"]"))",
    R"(RegisterExternalPropName(Carga2, "Tags", "[ArrayItemName="string"]"))",
    R"(RegisterXSClass(Carga, "{DC}/2004/07/Dominio.ObjetosDeValor.Teste.Cargas", "Carga", "", false, ocDefault))",
};
// Only own members have lines, in member order. Of these eleven, eight can be compared and three
// wait for a type that the fixture doesn't declare.
const Lines kFixtureMembers{
    "Peca2 Codigo Integer 1 -",
    "Peca2 Nome string 5 -",
    "Carga2 Data TXSDateTime 1 -",
    "Carga2 Peca Peca2 5 -",
    "Carga2 Pecas ArrayOfPeca 5 Peca",
    "Carga2 Tags ArrayOfstring 5 string",
    "Carga2 Valor TXSDecimal 1 -",
    "Carga2 Subcargas ArrayOfCarga 5 -",
    "Carga2 Situacao Situacao 1 -",
    "Carga2 Peso Double 0 -",
    "Carga2 Ativa Boolean 4 -",
};

// Builds the input by hand instead of from files. Interfaces stays empty, since the fixture
// declares none.
testing::TCensusResult FixtureCensus(bool wholeOrder, Lines registrations, Lines members) {
    testing::TCensusInput input;
    input.Binding = "fixture";
    input.Declared = FixtureTypes();
    // Left null, the census registers the declared types one at a time and checks no overall
    // order.
    if (wholeOrder) input.Initialization = &RegisterFixture;
    // The constants keep their placeholders and are filled in here, because they are built before
    // SetUp installs the hosts.
    input.Registrations = WithSettings(registrations);
    input.Members = std::move(members);
    return testing::RunCensus(input);
}

TEST_F(CensusTest, FixtureAgreesAndCountsUndeclaredTypesAsPending) {
    // Both ways of running must give the same counts.
    for (const bool wholeOrder : {true, false}) {
        SCOPED_TRACE(wholeOrder ? "whole order" : "type by type");
        const testing::TCensusResult r =
            FixtureCensus(wholeOrder, kFixtureRegistrations, kFixtureMembers);
        EXPECT_EQ(r.Failures, Lines{});
        // Carga is not declared; the item name of Tags waits for ArrayOfstring.
        EXPECT_EQ(r.PendingRegistrations.size(), 2u);
        // Tags, Subcargas and Situacao name types the fixture does not declare.
        EXPECT_EQ(r.PendingMembers, (Lines{"Carga2 Tags ArrayOfstring 5 string",
                                           "Carga2 Subcargas ArrayOfCarga 5 -",
                                           "Carga2 Situacao Situacao 1 -"}));
        // The seven expected lines split into five compared and two pending.
        EXPECT_EQ(r.ComparedRegistrations, 5u);
        EXPECT_EQ(r.ComparedMembers, 8u);
        // The report lists pending subjects in file order: Carga2 for the item name of Tags, then
        // Carga.
        EXPECT_NE(r.Report("fixture").find("pending: Carga2 Carga"), std::string::npos)
            << r.Report("fixture");
    }
}

TEST_F(CensusTest, FixtureFailsForEachBrokenLine) {
    struct Case {
        const char* Name;
        bool WholeOrder;
        Lines Registrations;
        Lines Members;
    };
    // Takes the lines by value, so the shared constants stay intact for the other cases.
    auto changed = [](Lines lines, std::size_t index, std::string line) {
        lines[index] = std::move(line);
        return lines;
    };
    Lines moved = kFixtureRegistrations;
    // Exchanges the lines of Peca2 and ArrayOfPeca. Both blocks remain correct in themselves, so
    // only the whole-order run can notice.
    std::swap(moved[0], moved[2]);
    Lines missingItem = kFixtureRegistrations;
    missingItem.erase(missingItem.begin() + 4);  // Pecas's item name
    Lines missingType = kFixtureRegistrations;
    missingType.erase(missingType.begin() + 2);  // ArrayOfPeca, a declared type
    Lines missingMember = kFixtureMembers;
    // Removes "Peca2 Nome", which the class still has.
    missingMember.erase(missingMember.begin() + 1);
    // Each case breaks one thing and leaves the other list whole, so its failure can have only one
    // source.
    const std::vector<Case> cases{
        {"changed argument", false,
         changed(kFixtureRegistrations, 0,
                 R"(RegisterXSClass(Peca2, "{DC}/2004/07/Dominio.ObjetosDeValor.Teste.Cargas", "Peca2", "", false, ocDefault))"),
         kFixtureMembers},
        {"changed namespace", true,
         changed(kFixtureRegistrations, 2,
                 R"(RegisterXSInfo(ArrayOfPeca, "{SA}/2003/10/Serialization/Arrays", "ArrayOfPeca", ""))"),
         kFixtureMembers},
        {"moved line", true, moved, kFixtureMembers},
        {"missing item name", false, missingItem, kFixtureMembers},
        {"missing item name, whole order", true, missingItem, kFixtureMembers},
        {"declared type missing", false, missingType, kFixtureMembers},
        {"changed member flag", false, kFixtureRegistrations,
         changed(kFixtureMembers, 0, "Peca2 Codigo Integer 5 -")},
        {"changed item name", false, kFixtureRegistrations,
         changed(kFixtureMembers, 4, "Carga2 Pecas ArrayOfPeca 5 Pecas")},
        {"missing member", false, kFixtureRegistrations, missingMember},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const testing::TCensusResult r = FixtureCensus(c.WholeOrder, c.Registrations, c.Members);
        // Exactly one failure even where a removed line shifts those after it, so one mistake
        // isn't reported many times.
        EXPECT_EQ(r.Failures.size(), 1u) << ::testing::PrintToString(r.Failures);
    }
}

}  // namespace
}  // namespace korva::soap
