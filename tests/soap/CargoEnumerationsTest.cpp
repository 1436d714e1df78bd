// The enumerations of the cargo platform in the four cargo bindings: what each binding declares,
// every value name letter for letter, one byte of storage, the values that follow the customer
// segment, and the external name of the one numbered enumeration.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "CargoCatalogue.h"
#include "Namespaces.h"
#include "RegistrationLog.h"
#include "WSCTe.h"
#include "WSCargas.h"
#include "WSMDFe.h"
#include "WSNFe.h"

namespace korva::soap {
namespace {

using Lines = std::vector<std::string>;
using testing::Replace;

// settings_ is built from the settings in force before a test body runs, so it holds the values
// that SetSegment changes afterwards.
class CargoEnumerationsTest : public ::testing::Test {
protected:
    // Takes a copy of the current settings, replaces the customer segment alone and writes the
    // whole copy back, so the other settings keep their values.
    void SetSegment(const std::string& segment) {
        TNamespaceSettings s = NamespaceSettings();
        s.CustomerSegment = segment;
        SetNamespaceSettings(s);
    }
    testing::TScopedSettings settings_{NamespaceSettings()};
};

// The binding's enumerations by XML name.
std::map<std::string, const TTypeInfo*> Enumerations(const TBindingUnit& unit) {
    std::map<std::string, const TTypeInfo*> byXml;
    // emplace does not overwrite. If two enumerations of a binding share an XML name, the first
    // stays in the map, the test fails with that name, and the map ends up smaller than the list
    // it was built from.
    for (const TTypeInfo* e : testing::DeclaredOfKind(unit, TTypeKind::Enumeration))
        EXPECT_TRUE(byXml.emplace(std::string(e->XmlName), e).second) << e->XmlName;
    return byXml;
}

// The size of each binding's map is held to a fixed total and each expected entry is looked up in
// it, so a surplus enumeration shows in the size and a lacking one in the lookup. The totals add
// up to the last check: 91 + 50 + 62 + 32 = 235 declarations of 105 distinct enumerations.
TEST_F(CargoEnumerationsTest, EachBindingDeclaresWhatTheDataGivesWithEveryValue) {
    // The segment has to be in place before EnumValueNames is called, since the same text replaces
    // {SEG} in the expected values below.
    SetSegment("SegmentoDeTeste");
    const auto expected = testing::ExpectedEnumerations();
    const std::map<std::string, std::size_t> totals{
        {"WSCargas", 91}, {"WSNFe", 50}, {"WSCTe", 62}, {"WSMDFe", 32}};
    std::size_t declarations = 0;
    for (const TBindingUnit* unit : testing::CargoBindings()) {
        const std::string binding(unit->Name);
        SCOPED_TRACE(binding);
        const auto declared = Enumerations(*unit);
        EXPECT_EQ(declared.size(), totals.at(binding));
        declarations += declared.size();
        for (const auto& [xml, e] : expected) {
            const auto name = e.TypeNames.find(binding);
            const auto found = declared.find(xml);
            // Both sides are booleans: the binding declares the enumeration exactly when the data
            // has a type name for it there. The assertion must end the test on a mismatch, because
            // name->second is read below and name could be the end iterator.
            ASSERT_EQ(found != declared.end(), name != e.TypeNames.end()) << xml;
            if (found == declared.end()) continue;
            const TTypeInfo& info = *found->second;
            EXPECT_EQ(info.Name, name->second);
            EXPECT_EQ(AliasPath(info.Namespace),
                      AliasPath(TNamespace{TNamespaceRole::DataContract, e.Namespace}));
            Lines values;
            for (const std::string& v : e.Values) values.push_back(Replace(v, "{SEG}", "SegmentoDeTeste"));
            EXPECT_EQ(EnumValueNames(info), values) << xml;
        }
    }
    EXPECT_EQ(expected.size(), 105u);
    EXPECT_EQ(declarations, 235u);
}

// Each case picks one value by its zero-based position. ParametroRateioFormula shows why case
// matters: position 3 begins with a small letter (porNotaFiscal) and position 4 with a capital
// (ValorMercadoria), so no single rule of capitals could rebuild the texts.
TEST_F(CargoEnumerationsTest, ValueNamesAreKeptLetterForLetter) {
    struct Case {
        const TBindingUnit& Binding;
        const char* Enumeration;
        std::size_t Ordinal;
        const char* Text;
    };
    const TBindingUnit& c = testing::CargoBinding("WSCargas");
    const TBindingUnit& n = testing::CargoBinding("WSNFe");
    const TBindingUnit& t = testing::CargoBinding("WSCTe");
    // In the cedilla texts the literal is split after \xA7, because a hexadecimal escape takes in
    // every hex digit that follows it and the letter a is one: in one piece, \xA7a would be read
    // as a single escape.
    const std::vector<Case> cases{
        // case is part of the value
        {c, "ParametroRateioFormula", 0, "todos"},
        {c, "ParametroRateioFormula", 3, "porNotaFiscal"},
        {c, "ParametroRateioFormula", 4, "ValorMercadoria"},
        {c, "ParametroRateioFormula", 7, "MetroCubico"},
        {n, "StatusNfe", 1, "Cancelado"},
        {c, "TipoComponenteFrete", 0, "TODOS"},
        {c, "TipoComponenteFrete", 2, "PEDAGIO"},
        {c, "TipoComponenteFrete", 9, "ValorKMExcedente"},
        {c, "TipoComponenteFrete", 10, "CLIENTE"},
        {c, "TipoCobrancaMultimodal", 3, "CTeRodoviario"},
        {c, "TipoCobrancaMultimodal", 5, "CTEAquaviario"},
        // underscores
        {c, "TipoPagamento", 1, "A_Pagar"},
        {c, "UnidadeMedida", 6, "M3_ST"},
        {c, "TipoSeguro", 4, "Emitente_CTE"},
        {c, "TipoSeguro", 5, "Tomador_Servico"},
        // spellings of the service
        {c, "SituacaoCarga", 5, "PendeciaDocumentos"},
        {c, "SituacaoDigitalizacaoCanhoto", 2, "AgAprovocao"},
        {c, "SituacaoFilial", 0, "SemSitaucao"},
        {c, "SituacaoFilial", 1, "RecibidoDeMRDR"},
        {t, "SituacaoFatura", 0, "EmAntamento"},
        {t, "StatusTitulo", 2, "Atrazada"},
        {c, "TipoCalculoCargaFracionada", 2, "MetroCubito"},
        {c, "TipoPropostaMultimodal", 5, "TakePayFeeder"},
        {c, "TipoPropostaMultimodal", 6, "TAkePayCabotagem"},
        {c, "StatusEXP", 5, "EXPEXPParcialDistrib"},
        // a c with cedilla, in UTF-8
        {c, "TipoContaBanco", 2, "Poupan\xC3\xA7" "a"},
        {c, "TipoEmbarcacao", 50, "Lan\xC3\xA7" "amentoDeLinhas"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.Enumeration) + "[" + std::to_string(k.Ordinal) + "]");
        const auto declared = Enumerations(k.Binding);
        // at() throws for a missing key, and indexing past the end of names is undefined, so both
        // are asserted first. A failed assertion ends the whole test and the later cases are not
        // tried.
        ASSERT_TRUE(declared.count(k.Enumeration));
        const Lines names = EnumValueNames(*declared.at(k.Enumeration));
        ASSERT_LT(k.Ordinal, names.size());
        EXPECT_EQ(names[k.Ordinal], k.Text);
    }
    // The identifiers of the two cedilla values are ASCII; their texts are the service's.
    EXPECT_EQ(static_cast<int>(WSCargas::TipoContaBanco::Poupanca), 2);
    // The text at position 50 was read from WSCargas above, while the identifier here is that of
    // WSMDFe, so both bindings are held to the same ordinal.
    EXPECT_EQ(static_cast<int>(WSMDFe::TipoEmbarcacao::LancamentoDeLinhas), 50);
    // Names of the enumerations themselves.
    for (const char* name : {"TipoTipoSubareaCliente", "FormaAverbacaoCTE", "TipoCTE"})
        EXPECT_TRUE(Enumerations(c).count(name)) << name;
    EXPECT_TRUE(Enumerations(n).count("StatusNfe"));
}

// The size checks are static assertions, so a change of the underlying type stops the build and
// not just the test. One unsigned byte holds ordinals 0 to 255; the highest one checked here is
// 116.
TEST_F(CargoEnumerationsTest, AValueIsOneByteHoldingItsOrdinal) {
    static_assert(std::is_same_v<std::underlying_type_t<WSCargas::TipoIntegracao>, std::uint8_t>);
    static_assert(sizeof(WSCargas::TipoIntegracao) == 1);
    static_assert(sizeof(WSNFe::UnidadeMedida) == 1 && sizeof(WSCTe::UnidadeMedida2) == 1);
    static_assert(sizeof(WSCargas::ArrayOfDiaSemana::value_type) == 1);
    EXPECT_EQ(static_cast<int>(WSCargas::TipoIntegracao::Deca), 116);
    EXPECT_EQ(static_cast<int>(WSCargas::FormaAverbacaoCTE::Definitiva), 0);
    // Each enumeration is its own scope: the same name has its own ordinal in each.
    EXPECT_EQ(static_cast<int>(WSCargas::OpcaoSimNao::Todos), 2);
    EXPECT_EQ(static_cast<int>(WSCargas::StatusMDFe::Todos), 0);
}

// The type info is fetched once, before the segment is set, and asked for its names after each
// change. The names must therefore follow the current setting at each call: the same info gives
// AlfaFourKites first and ClienteBetaFourKites next.
TEST_F(CargoEnumerationsTest, TwoValuesOfTipoIntegracaoFollowTheCustomerSegment) {
    const TTypeInfo& info = SoapEnumTypeInfo(WSCargas::TipoIntegracao{});
    EXPECT_EQ(static_cast<int>(WSCargas::TipoIntegracao::SegmentoFourKites), 40);
    EXPECT_EQ(static_cast<int>(WSCargas::TipoIntegracao::Segmento), 112);
    for (const std::string segment : {"Alfa", "ClienteBeta"}) {
        SCOPED_TRACE(segment);
        SetSegment(segment);
        const Lines names = EnumValueNames(info);
        ASSERT_EQ(names.size(), 117u);
        // The neighbours on both sides of positions 40 and 112 are checked too, which shows that
        // the segment changes two texts and shifts no ordinal.
        EXPECT_EQ(names[39], "Autotrac");
        EXPECT_EQ(names[40], segment + "FourKites");
        EXPECT_EQ(names[41], "Digibee");
        EXPECT_EQ(names[111], "Protheus");
        EXPECT_EQ(names[112], segment);
        EXPECT_EQ(names[113], "NSTech");
    }
}

TEST_F(CargoEnumerationsTest, OnlyTheNumberedEnumerationHasAnExternalName) {
    const std::string ns = "\"" + DataContractNamespace("Dominio.Enumeradores") + "\"";
    for (const TBindingUnit* unit : testing::CargoBindings()) {
        for (const auto& [xml, info] : Enumerations(*unit)) {
            SCOPED_TRACE(std::string(unit->Name) + " " + xml);
            // The registries are emptied for each enumeration, so the log holds the one line of
            // this registration and log[0] is the line to compare.
            testing::ClearRegistries();
            RegisterTypeInfo(*info);
            const Lines log = testing::RegistrationLog();
            ASSERT_EQ(log.size(), 1u);
            // An enumeration counts as numbered when its type name differs from its XML name.
            // UnidadeMedida2 in WSCTe does, so its line ends with "UnidadeMedida" as the external
            // name; UnidadeMedida in WSNFe does not, and its line ends with an empty one.
            const bool numbered = info->Name != info->XmlName;
            EXPECT_EQ(numbered, xml == "UnidadeMedida" &&
                                    (unit->Name == "WSCargas" || unit->Name == "WSCTe"));
            if (xml == "UnidadeMedida")
                EXPECT_EQ(log[0], "RegisterXSInfo(" + std::string(info->Name) + ", " + ns + ", \"" +
                                      std::string(info->Name) + "\", \"" +
                                      (numbered ? "UnidadeMedida" : "") + "\")");
            else
                EXPECT_TRUE(log[0].ends_with(", \"\")")) << log[0];
        }
    }
}

TEST_F(CargoEnumerationsTest, TheOneArrayOfAnEnumeration) {
    const TTypeInfo& array = WSCargas::ArrayOfDiaSemana::TypeInfo();
    // Compares addresses, not contents: the array must point to the very type info that
    // SoapEnumTypeInfo returns. The value passed in only selects the overload by its type.
    EXPECT_EQ(&array.ElementType(), &SoapEnumTypeInfo(WSCargas::DiaSemana{}));
    EXPECT_EQ(testing::Identity(array), "Embarcador_Enumeradores::ArrayOfDiaSemana");
    for (const TBindingUnit* unit : testing::CargoBindings())
        EXPECT_EQ(testing::FindDeclared(*unit, "Embarcador_Enumeradores::ArrayOfDiaSemana",
                                        TTypeKind::DynArray) != nullptr,
                  unit->Name == "WSCargas")
            << unit->Name;
    // An array of enumeration values owns nothing: its values go with it.
    WSCargas::ArrayOfDiaSemana dias{WSCargas::DiaSemana::Domingo, WSCargas::DiaSemana::Sabado};
    EXPECT_EQ(static_cast<int>(dias[1]), 6);
}

}  // namespace
}  // namespace korva::soap
