// The trip risk-monitoring binding: the interface's operation and parameter registrations, the
// order of its types, the inheritance of its classes and the order in which they free what they
// own.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "ApisulLog.h"
#include "Namespaces.h"
#include "RegistrationLog.h"
#include "TestSchema.h"

namespace korva::soap {
namespace {

namespace al = ApisulLog;
using testing::FreedLog;
using testing::Traced;
using testing::TracedDateTime;
using testing::TracedDecimal;
using Lines = std::vector<std::string>;
using testing::Kind;
using testing::Subject;

// Base of the expected data contract namespaces. It must begin with the DataContract host that
// ApisulHosts sets, or the parameter checks built on it fail.
const std::string kDC = "http://dc.test/2004/07/";

// Starts from the defaults and replaces two roles, so the expected text below holds made-up hosts
// that cannot be mistaken for the default ones.
TNamespaceSettings ApisulHosts() {
    TNamespaceSettings s = TNamespaceSettings::Defaults();
    s[TNamespaceRole::DataContract] = "http://dc.test";
    s[TNamespaceRole::DefaultService] = "http://svc.test";
    return s;
}

// The settings are a data member, so they are built before SetUp and outlive the test body. Load
// relies on that: the lines it returns carry the hosts in force while the initialization runs.
class ApisulLogTest : public ::testing::Test {
protected:
    void SetUp() override { FreedLog().clear(); }
    // Runs the binding's initialization afresh for its caller and hands back the registrations as
    // text lines in the order made. Tests may therefore use absolute positions in the log.
    static Lines Load() {
        return testing::LogOfInitialization(&al::Initialization, &al::Finalization);
    }
    testing::TScopedSettings settings_{ApisulHosts()};
};


// Keeps the lines in log order, which lets callers compare the i-th line of a kind with the i-th
// declaration. The kind must match whole, not as a prefix.
Lines OfKind(const Lines& log, const std::string& kind) {
    Lines lines;
    for (const std::string& line : log)
        if (Kind(line) == kind) lines.push_back(line);
    return lines;
}

TEST_F(ApisulLogTest, InterfaceThenMethodAndParameterInformationPerOperation) {
    const Lines log = Load();
    // The total is the sum of the parts checked in this test and the next: 3 interface lines, 12
    // methods and 23 parameters make 38, then 107 types and 29 item names make 136, and 38 + 136 =
    // 174. A new operation or type changes this number and the fixed positions further down.
    ASSERT_EQ(log.size(), 174u);
    EXPECT_EQ(Lines(log.begin(), log.begin() + 3),
              (Lines{R"(RegisterInterface(ISMP, "http://svc.test/", "utf-8", "", ""))",
                     R"(RegisterDefaultSOAPAction(ISMP, "http://svc.test/ISMP/%operationName%"))",
                     R"(RegisterInvokeOptions(ISMP, ioDocument))"}));

    const Lines methods = OfKind(log, "RegisterMethodInfo");
    const Lines params = OfKind(log, "RegisterParamInfo");
    EXPECT_EQ(methods.size(), 12u);
    // Of the 23, 12 are return elements: the 11 counted in inAnswers and the one of InserePreSMP.
    // The other 11 are inputs.
    EXPECT_EQ(params.size(), 23u);
    const TTypeInfo& intf = al::ISMP::TypeInfo();
    ASSERT_EQ(intf.Operations.size(), 12u);
    // Pairs the i-th logged method with the i-th operation of the type information, so a change of
    // order fails even when the same operations are registered. For BuscaListaSMP the return name
    // has to read BuscaListaSMPResult.
    for (std::size_t i = 0; i < intf.Operations.size(); ++i) {
        const std::string op(intf.Operations[i].Name);
        EXPECT_EQ(methods[i], "RegisterMethodInfo(ISMP, \"" + op + "\", \"\", \"[ReturnName=\"" +
                                  op + "Result\"]\", 5)");
    }
    // The token is never registered, nor InserePontoSMP's idSMP.
    for (const std::string& line : params) {
        // The quotes belong to the search, so a longer name that merely contains this text does
        // not trip the check.
        EXPECT_EQ(line.find("\"token\""), std::string::npos) << line;
        EXPECT_EQ(line.find("\"idSMP\""), std::string::npos) << line;
        EXPECT_EQ(line.substr(line.size() - 4), ", 4)") << line;  // nillable
    }
    // BuscaListaSMP registers only its return element; the points' array carries its item name;
    // InserePreSMP's answer lies in another namespace than the other answers.
    const std::string retorno = kDC + "ApisulLog.Integracao.Modelo.Retorno";
    // Collects one operation's parameter lines in log order. The prefix ends with the closing
    // quote of the name, so an operation whose name starts with another's is not mixed in.
    const auto block = [&](const std::string& op) {
        Lines lines;
        for (const std::string& line : params)
            if (line.starts_with("RegisterParamInfo(ISMP, \"" + op + "\"")) lines.push_back(line);
        return lines;
    };
    // The commas of this single element lie inside string literals, so the macro takes it as one
    // argument. The longer lists below need parentheses around them, because braces do not stop
    // the preprocessor from splitting at commas.
    EXPECT_EQ(block("BuscaListaSMP"),
              Lines{"RegisterParamInfo(ISMP, \"BuscaListaSMP\", \"BuscaListaSMPResult\", \"\", "
                    "\"[Namespace=\"" + retorno + "\"]\", 4)"});
    EXPECT_EQ(block("InserePontoSMP"),
              (Lines{"RegisterParamInfo(ISMP, \"InserePontoSMP\", \"listPontoSMP\", \"\", "
                     "\"[Namespace=\"" + kDC + "ApisulLog.Integracao.Modelo\", "
                     "ArrayItemName=\"SMPPontoModeloIntegracao\"]\", 4)",
                     "RegisterParamInfo(ISMP, \"InserePontoSMP\", \"InserePontoSMPResult\", \"\", "
                     "\"[Namespace=\"" + retorno + "\"]\", 4)"}));
    EXPECT_EQ(block("InserePreSMP"),
              (Lines{"RegisterParamInfo(ISMP, \"InserePreSMP\", \"preSMP\", \"\", \"[Namespace=\"" +
                         kDC + "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP\"]\", 4)",
                     "RegisterParamInfo(ISMP, \"InserePreSMP\", \"InserePreSMPResult\", \"\", "
                     "\"[Namespace=\"" + kDC + "ApisulLog.Negocio.Integracao.Modelo.Retorno\"]\", 4)"}));
    // Counts return elements in the common answer namespace. The search starts at the end of the
    // element name and runs to the closing bracket, so inputs and longer namespaces do not count.
    // 12 operations less InserePreSMP give 11.
    std::size_t inAnswers = 0;
    for (const std::string& line : params)
        if (line.find("Result\", \"\", \"[Namespace=\"" + retorno + "\"]") != std::string::npos)
            ++inAnswers;
    EXPECT_EQ(inAnswers, 11u);
    // Method, registered parameters and return element stand together, in slot order.
    const auto at = [&](const std::string& line) {
        // Position of a line in the log. A line that is absent gives the log's size, 174, which
        // matches neither position expected below.
        return std::find(log.begin(), log.end(), line) - log.begin();
    };
    // The first method follows the three interface lines at 0 to 2. The last parameter stands at 3
    // + 12 + 23 - 1 = 37, which also makes InserePreSMP the last operation.
    EXPECT_EQ(at(methods[0]), 3);
    EXPECT_EQ(at(block("InserePreSMP").back()), 37);
}

TEST_F(ApisulLogTest, ArraysThenClassesComplexTypeBeforeElement) {
    const Lines log = Load();
    Lines types;
    // Types begin at 38, right after the last parameter. Item names are left out because they are
    // interleaved with the classes and would shift the positions checked below: 136 lines less 29
    // leave 107.
    for (std::size_t i = 38; i < log.size(); ++i)
        if (Kind(log[i]) != "RegisterExternalPropName") types.push_back(Subject(log[i]));
    ASSERT_EQ(types.size(), 107u);
    // 88 classes and 19 other types add up to the 107 above. The 88 are 44 pairs of a complex-type
    // class and its element class.
    EXPECT_EQ(OfKind(log, "RegisterXSClass").size(), 88u);
    EXPECT_EQ(OfKind(log, "RegisterXSInfo").size(), 19u);
    EXPECT_EQ(OfKind(log, "RegisterExternalPropName").size(), 29u);
    // The first 14 names are arrays, fewer than the 19 RegisterXSInfo lines, so the remaining ones
    // are registered after the first class, BaseModeloIntegracao2.
    EXPECT_EQ(Lines(types.begin(), types.begin() + 14),
              (Lines{"ArrayOfPreSMPPontoModeloIntegracao", "ArrayOfPreSMPVeiculoModeloIntegracao",
                     "ArrayOfPreSMPRastreadorModeloIntegracao",
                     "ArrayOfPreSMPMotoristaModeloIntegracao",
                     "ArrayOfPreSMPPontoCargaModeloIntegracao",
                     "ArrayOfSMPPlanoViagemModeloIntegracao",
                     "ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao",
                     "ArrayOfSMPResumidaModeloIntegracao", "ArrayOfTipoCargaModeloIntegracao",
                     "ArrayOfSMPPontoReprogramacaoModeloIntegracao",
                     "ArrayOfMotoristaModeloIntegracao", "ArrayOfSMPPontoModeloIntegracao",
                     "ArrayOfVeiculoModeloIntegracao", "ArrayOfRastreadorModeloIntegracao"}));
    EXPECT_EQ(types[14], "BaseModeloIntegracao2");
    EXPECT_EQ(types.back(), "RetornoBuscaSMP");
    // Each complex-type class is registered before its element class, under the XML name.
    for (const std::string& line : OfKind(log, "RegisterXSClass")) {
        const std::string cls = Subject(line);
        // Element classes are skipped here, as each pair is checked from its complex-type class.
        // Dropping the final 2 gives the partner: SMPModeloIntegracao2 leads to
        // SMPModeloIntegracao.
        if (!cls.ends_with("2")) continue;
        const std::string element = cls.substr(0, cls.size() - 1);
        const auto complexAt = std::find(types.begin(), types.end(), cls);
        const auto elementAt = std::find(types.begin(), types.end(), element);
        EXPECT_LT(complexAt, elementAt) << cls;
        // Needed beside the order check: a missing element class would be found at end(), and any
        // complex type's position is less than that.
        EXPECT_NE(elementAt, types.end()) << cls;
        EXPECT_NE(line.find("\"" + cls + "\", \"" + element + "\""), std::string::npos) << line;
    }
    // The item names follow the class that declares the member.
    const Lines items = OfKind(log, "RegisterExternalPropName");
    EXPECT_EQ(items.front(),
              R"(RegisterExternalPropName(SMPModeloIntegracao2, "Motoristas", "[ArrayItemName="MotoristaModeloIntegracao"]"))");
    // The searched line was taken from this same log, so it is found. The line just before it must
    // be the registration of the class that declares Motoristas, not of its element class.
    const auto first = std::find(log.begin(), log.end(), items.front());
    EXPECT_EQ(Subject(*(first - 1)), "SMPModeloIntegracao2");
}

// ---- inheritance ----

Lines MemberNames(const TTypeInfo& cls) {
    // Walks inherited members as well as the class's own, in the order AllMembers gives them,
    // which is what the next test pins down.
    Lines names;
    for (const TMemberInfo* m : AllMembers(cls)) names.push_back(std::string(m->Name));
    return names;
}

TEST(ApisulLogTypesTest, DerivedMembersFollowTheInheritedOnes) {
    EXPECT_EQ(MemberNames(al::RetornoInsereSMP2::TypeInfo()),
              (Lines{"MensagensErro", "TransacaoOk", "MensagensAviso", "MensagensSucesso",
                     "AnoSMP", "IdSMP", "NumeroSMP"}));
    // An element class adds no members, so its list is wholly inherited. RetornoBuscaSMP2, below,
    // has no Aviso or Sucesso messages, unlike the insertion answers.
    EXPECT_EQ(MemberNames(al::RetornoInserePontoSMP::TypeInfo()),
              (Lines{"MensagensErro", "TransacaoOk", "MensagensAviso", "MensagensSucesso"}));
    EXPECT_EQ(MemberNames(al::RetornoBuscaSMP2::TypeInfo()),
              (Lines{"MensagensErro", "TransacaoOk", "SMP"}));
    // The rescheduled point is compared with the point's own list plus one name, so a member added
    // to the point is expected there too. The count of 23 catches that addition separately.
    const Lines point = MemberNames(al::SMPPontoModeloIntegracao2::TypeInfo());
    Lines rescheduled = point;
    rescheduled.push_back("StatusPonto");
    EXPECT_EQ(point.size(), 23u);
    EXPECT_EQ(MemberNames(al::SMPPontoReprogramacaoModeloIntegracao2::TypeInfo()), rescheduled);
    // Members holds what the class itself declares, and this base declares nothing.
    EXPECT_TRUE(al::BaseModeloIntegracao2::TypeInfo().Members.empty());
}

TEST(ApisulLogTypesTest, ElementClassesDeriveFromTheirComplexTypesAndAreNeverABase) {
    std::size_t elements = 0;
    for (const TDeclaredType& declared : al::DeclaredTypes()) {
        const TTypeInfo& type = declared.Type();
        // Declared types that are not classes, such as the arrays, have no such pair and are
        // passed over.
        if (type.Kind != TTypeKind::Class) continue;
        const TTypeInfo& base = type.Base();
        if (type.Name.ends_with("2")) {
            // A complex-type class: from TRemotable or another complex-type class.
            EXPECT_TRUE(&base == &TRemotable::TypeInfo() || base.Name.ends_with("2"))
                << type.Name << " from " << base.Name;
        } else {
            ++elements;
            EXPECT_EQ(std::string(base.Name), std::string(type.Name) + "2");
            // An element class may differ from its complex type in name alone: no members of its
            // own, the same namespace and the same XML name.
            EXPECT_TRUE(type.Members.empty()) << type.Name;
            EXPECT_EQ(type.Namespace, base.Namespace) << type.Name;
            EXPECT_EQ(type.XmlName, base.XmlName) << type.Name;
        }
    }
    EXPECT_EQ(elements, 44u);
    // These are settled at compile time: answers and requests derive from the complex-type
    // classes, never through an element class. The run-time check after them follows the type
    // information over two steps, from SMPModeloIntegracao through SMPModeloIntegracao2 to the
    // base.
    static_assert(std::is_base_of_v<al::RetornoModelo2, al::RetornoMensagemModelo2>);
    static_assert(!std::is_base_of_v<al::RetornoModelo, al::RetornoMensagemModelo2>);
    static_assert(!std::is_base_of_v<al::BaseModeloIntegracao, al::SMPModeloIntegracao2>);
    EXPECT_TRUE(InheritsFrom(al::SMPModeloIntegracao::TypeInfo(),
                             al::BaseModeloIntegracao2::TypeInfo()));
}

// ---- ownership ----

class ApisulLogOwnershipTest : public ::testing::Test {
protected:
    // The log of freed objects is shared by the tests, so what an earlier one freed has to go
    // first.
    void SetUp() override { FreedLog().clear(); }
};

// Makes count messages tagged by position, Erro[0] and so on. They are raw pointers that the
// answer given the array frees when it is deleted, so the caller must not delete them.
al::ArrayOfRetornoMensagem Messages(const std::string& tag, std::size_t count) {
    al::ArrayOfRetornoMensagem messages(count);
    for (std::size_t i = 0; i < count; ++i)
        messages[i] = new Traced<al::RetornoMensagem2>(tag + "[" + std::to_string(i) + "]");
    return messages;
}

TEST_F(ApisulLogOwnershipTest, ADerivedAnswerFreesItsOwnMembersThenItsBases) {
    auto* insere = new al::RetornoInsereSMP;  // an element class: its complex type's destructor
    insere->MensagensErro.Set(Messages("Erro", 1));
    insere->MensagensSucesso.Set(Messages("Sucesso", 2));
    insere->MensagensAviso.Set(Messages("Aviso", 1));
    insere->AnoSMP.Set(2024);
    delete insere;
    // Set as Erro, Sucesso, Aviso but freed otherwise: the derived part goes first, in declaration
    // order, and the inherited Erro last. AnoSMP holds a plain number and leaves no line.
    EXPECT_EQ(FreedLog(), (Lines{"Aviso[0]", "Sucesso[0]", "Sucesso[1]", "Erro[0]"}));

    FreedLog().clear();
    auto* busca = new al::RetornoBuscaSMP2;
    busca->MensagensErro.Set(Messages("Erro", 1));
    busca->SMP.Set(new Traced<al::SMPModeloIntegracao2>("SMP"));
    delete busca;
    EXPECT_EQ(FreedLog(), (Lines{"SMP", "Erro[0]"}));

    FreedLog().clear();
    auto* lista = new al::RetornoBuscaListaSMP2;
    al::ArrayOfSMPResumidaModeloIntegracao resumo(2);
    resumo[0] = new Traced<al::SMPResumidaModeloIntegracao2>("Resumida[0]");
    resumo[1] = new Traced<al::SMPResumidaModeloIntegracao2>("Resumida[1]");
    // A traced object logs its tag before its members are freed, so this date appears after
    // Resumida[1] and before the inherited messages.
    resumo[1]->DataInicioViagem.Set(new TracedDateTime("Resumida[1].DataInicioViagem"));
    lista->ListaResumidaSMPs.Set(resumo);
    lista->MensagensErro.Set(Messages("Erro", 1));
    delete lista;
    EXPECT_EQ(FreedLog(), (Lines{"Resumida[0]", "Resumida[1]", "Resumida[1].DataInicioViagem",
                                 "Erro[0]"}));
}

TEST_F(ApisulLogOwnershipTest, AnAnswerWhoseMessagesWereNeverSetFreesNothingForThem) {
    auto* answer = new Traced<al::RetornoCancelaSMP2>("answer");
    // An array never assigned counts neither as specified nor as stored, and deleting the answer
    // must cope with it. The log then holds just the answer's own tag.
    EXPECT_FALSE(answer->MensagensErro.Specified());
    EXPECT_FALSE(answer->MensagensErro.Stored());
    answer->SMPCancelada.Set(false);  // assigned false: written all the same
    EXPECT_TRUE(answer->SMPCancelada.Stored());
    delete answer;
    EXPECT_EQ(FreedLog(), Lines{"answer"});
}

TEST_F(ApisulLogOwnershipTest, ARequestFreesDriversPointsTrackersVehiclesThenItsDate) {
    // Not traced itself, so the log shows the members' order alone. The tags spell out the path of
    // ownership, as in Ponto.Carga.ValorCarga.
    auto* smp = new al::SMPModeloIntegracao2;
    al::ArrayOfMotoristaModeloIntegracao motoristas(1);
    motoristas[0] = new Traced<al::MotoristaModeloIntegracao2>("Motorista");
    motoristas[0]->DataInclusao.Set(new TracedDateTime("Motorista.DataInclusao"));
    smp->Motoristas.Set(motoristas);

    auto* ponto = new Traced<al::SMPPontoModeloIntegracao2>("Ponto");
    al::ArrayOfSMPPontoCargaModeloIntegracao cargas(1);
    cargas[0] = new Traced<al::SMPPontoCargaModeloIntegracao2>("Ponto.Carga");
    cargas[0]->ValorCarga.Set(new TracedDecimal("Ponto.Carga.ValorCarga"));
    ponto->Cargas.Set(cargas);
    ponto->Coordenadas.Set(al::ArrayOfCoordenada{new Traced<al::Coordenada2>("Ponto.Coordenada")});
    ponto->Documentos.Set(al::ArrayOfSMPPontoDocumentoSMPModeloIntegracao{
        new Traced<al::SMPPontoDocumentoSMPModeloIntegracao2>("Ponto.Documento")});
    // Set in the reverse order of declaration: the destructor keeps declaration order.
    ponto->PrevisaoChegada.Set(new TracedDateTime("Ponto.PrevisaoChegada"));
    ponto->JanelaInicial.Set(new TracedDateTime("Ponto.JanelaInicial"));
    ponto->JanelaFinal.Set(new TracedDateTime("Ponto.JanelaFinal"));
    smp->Pontos.Set(al::ArrayOfSMPPontoModeloIntegracao{ponto});

    smp->Rastreadores.Set(al::ArrayOfRastreadorModeloIntegracao{
        new Traced<al::RastreadorModeloIntegracao2>("Rastreador")});
    auto* veiculo = new Traced<al::VeiculoModeloIntegracao2>("Veiculo");
    veiculo->Rastreadores.Set(al::ArrayOfRastreadorModeloIntegracao{
        new Traced<al::RastreadorModeloIntegracao2>("Veiculo.Rastreador")});
    // The null second element checks that the destructor passes over an empty slot: it adds no
    // line and does not stop the date from being freed next.
    smp->Veiculos.Set(al::ArrayOfVeiculoModeloIntegracao{veiculo, nullptr});
    smp->DataInicioViagem.Set(new TracedDateTime("DataInicioViagem"));
    delete smp;
    EXPECT_EQ(FreedLog(),
              (Lines{"Motorista", "Motorista.DataInclusao", "Ponto", "Ponto.Carga",
                     "Ponto.Carga.ValorCarga", "Ponto.Coordenada", "Ponto.Documento",
                     "Ponto.JanelaFinal", "Ponto.JanelaInicial", "Ponto.PrevisaoChegada",
                     "Rastreador", "Veiculo", "Veiculo.Rastreador", "DataInicioViagem"}));
    // The local array shares its elements with the member it was assigned to, so it sees the slot
    // cleared by the destructor and keeps no dangling pointer.
    EXPECT_EQ(motoristas[0], nullptr);
}

TEST_F(ApisulLogOwnershipTest, NestedDocumentsAreFreedInnerFirst) {
    // Each document's Valor is freed after its nested documents: it marks the end of that
    // document's own destruction.
    using Documento = al::SMPPontoDocumentoSMPModeloIntegracao2;
    // Gives each document a tag, logged when its destruction starts, and a Valor, logged near its
    // end. Nesting then shows in the log like opening and closing brackets.
    auto make = [](const std::string& tag) {
        auto* doc = new Traced<Documento>(tag);
        doc->Valor.Set(new TracedDecimal(tag + ".Valor"));
        return doc;
    };
    auto* outer = make("outer");
    auto* middle = make("middle");
    middle->ListDocumentoSMP.Set(al::ArrayOfSMPPontoDocumentoSMPModeloIntegracao{make("inner")});
    outer->ListDocumentoSMP.Set(
        al::ArrayOfSMPPontoDocumentoSMPModeloIntegracao{middle, make("sibling")});
    delete outer;
    // Depth first: middle opens, inner opens and closes, middle closes, and only then does sibling
    // start. outer.Valor comes last, once both nested documents are gone.
    EXPECT_EQ(FreedLog(), (Lines{"outer", "middle", "inner", "inner.Valor", "middle.Valor",
                                 "sibling", "sibling.Valor", "outer.Valor"}));
}

TEST_F(ApisulLogOwnershipTest, ARescheduledPointUsesThePointsDestructor) {
    auto* ponto = new al::SMPPontoReprogramacaoModeloIntegracao;
    ponto->StatusPonto.Set(2);
    ponto->JanelaInicial.Set(new TracedDateTime("JanelaInicial"));
    ponto->Cargas.Set(al::ArrayOfSMPPontoCargaModeloIntegracao{
        new Traced<al::SMPPontoCargaModeloIntegracao2>("Carga")});
    delete ponto;
    // The window was set before the cargo, yet the cargo goes first, as in the plain point.
    // StatusPonto, the one member the rescheduled point adds, is a number and leaves no line.
    EXPECT_EQ(FreedLog(), (Lines{"Carga", "JanelaInicial"}));
}

}  // namespace
}  // namespace korva::soap
