// The fleet and route-monitoring binding: its registrations read back, its three interfaces, and
// what its messages own and free.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Namespaces.h"
#include "RegistrationLog.h"
#include "TestSchema.h"
#include "WSIntegracaoRavex.h"

namespace korva::soap {
namespace {

namespace rm = WSIntegracaoRavex;
using testing::FreedLog;
using testing::Traced;
using testing::TracedDateTime;
using testing::TracedDecimal;
using Lines = std::vector<std::string>;
using testing::Kind;

const std::string kNS = "http://rm.test/sivirafull/Service.asmx";

// Starts from the defaults and replaces one role, so the other namespace roles keep their usual
// values while the registrations under test see a host that the expected lines can spell out.
TNamespaceSettings RouteMonitoringHosts() {
    TNamespaceSettings s = TNamespaceSettings::Defaults();
    s[TNamespaceRole::RouteMonitoring] = "http://rm.test";
    return s;
}

class WSIntegracaoRavexTest : public ::testing::Test {
protected:
    // FreedLog is shared by the tests of the process and is compared whole, so it is emptied
    // before each one. Entries left by an earlier test would otherwise appear in front of the
    // expected ones.
    void SetUp() override { FreedLog().clear(); }
    static Lines Load() {
        return testing::LogOfInitialization(&rm::Initialization, &rm::Finalization);
    }
    // Being a member, it is constructed before SetUp and the test body and destroyed after them,
    // so a Load() made in a test runs while the test host is set. The interface tests further down
    // need neither this nor the log and use plain TEST.
    testing::TScopedSettings settings_{RouteMonitoringHosts()};
};


TEST_F(WSIntegracaoRavexTest, InterfacesFirstWithTheirActionsAndTheInvokeOptionOnTheSoapOneOnly) {
    const Lines log = Load();
    // Guards the iterator arithmetic below: with fewer than seven lines, log.begin() + 7 would run
    // past the end. Seven is three lines for the SOAP interface and two for each HTTP one, which
    // have an empty default action and no invoke option.
    ASSERT_GE(log.size(), 7u);
    EXPECT_EQ(Lines(log.begin(), log.begin() + 7),
              (Lines{
                  "RegisterInterface(SiviraFullWebServiceSoap, \"" + kNS + "\", \"utf-8\", \"\", \"\")",
                  "RegisterDefaultSOAPAction(SiviraFullWebServiceSoap, \"" + kNS + "/%operationName%\")",
                  "RegisterInvokeOptions(SiviraFullWebServiceSoap, ioDocument)",
                  "RegisterInterface(SiviraFullWebServiceHttpGet, \"" + kNS + "\", \"utf-8\", \"\", \"\")",
                  "RegisterDefaultSOAPAction(SiviraFullWebServiceHttpGet, \"\")",
                  "RegisterInterface(SiviraFullWebServiceHttpPost, \"" + kNS + "\", \"utf-8\", \"\", \"\")",
                  "RegisterDefaultSOAPAction(SiviraFullWebServiceHttpPost, \"\")",
              }));
    // No operation registers method or parameter information.
    for (const std::string& line : log) {
        // Goes through the whole log, not just the seven interface lines, because such a
        // registration could also come after the types.
        EXPECT_NE(Kind(line), "RegisterMethodInfo") << line;
        EXPECT_NE(Kind(line), "RegisterParamInfo") << line;
    }
}

TEST_F(WSIntegracaoRavexTest, TypesInOrderWithTheNumberedNamesAndTheItemNames) {
    const Lines log = Load();
    // 64 is the sum of the parts checked separately: 7 interface lines, 35 classes, 16 arrays and
    // 6 item names. A registration added to the unit has to be counted here and in its own group.
    ASSERT_EQ(log.size(), 64u);
    Lines subjects, externalNames, itemNames;
    std::size_t classes = 0, arrays = 0;
    // Skips the seven interface lines that the previous test pins, so what remains is classes,
    // arrays and item names. Another kind of line would be counted as an array by the tally below
    // and break that total.
    for (std::size_t i = 7; i < log.size(); ++i) {
        const std::string& line = log[i];
        const std::string kind = Kind(line);
        // Cuts out the text between the opening parenthesis and the first comma. For
        // "RegisterXSClass(Produto, ..." the kind has 15 characters, so the subject starts at 16;
        // the comma is at 23, and 23 - 15 - 1 gives the 7 characters of "Produto".
        const std::string subject = line.substr(kind.size() + 1, line.find(", ") - kind.size() - 1);
        // Item name lines are set aside whole and skipped before the checks below, since they
        // carry no namespace and their first argument is a class already registered by a line of
        // its own.
        if (kind == "RegisterExternalPropName") {
            itemNames.push_back(line);
            continue;
        }
        // The quotes are part of the search, so the address must be a complete argument; one with
        // something appended to it would not match.
        EXPECT_NE(line.find("\"" + kNS + "\""), std::string::npos) << line;
        (kind == "RegisterXSClass" ? classes : arrays) += 1;
        subjects.push_back(subject);
        // The external name is the argument after the name; empty unless the name is numbered.
        const std::string named = "\"" + subject + "\", \"";
        // Looks for the quoted name together with the opening quote of the next argument. For
        // ReturnDataset2 the match ends right before ReturnDataset, which is then read up to its
        // closing quote; for Produto that quote follows at once and the result is empty.
        const std::size_t at = line.find(named);
        ASSERT_NE(at, std::string::npos) << line;
        const std::size_t from = at + named.size();
        const std::string ext = line.substr(from, line.find('"', from) - from);
        if (!ext.empty()) externalNames.push_back(subject + " " + ext);
    }
    EXPECT_EQ(classes, 35u);
    EXPECT_EQ(arrays, 16u);
    // Only the two ends of the order are pinned, together with the totals. Two types swapped in
    // the middle show up here only if both have an external name, through the order of the list
    // below.
    EXPECT_EQ(subjects.front(), "sgrRetornaReservasClienteResult2");
    EXPECT_EQ(subjects.back(), "Produto");
    // Eight types carry a trailing 2 in their own name and register the name without it for the
    // wire. The list follows the order of registration, so it also fixes the relative order of
    // these eight.
    EXPECT_EQ(externalNames,
              (Lines{"sgrRetornaReservasClienteResult2 sgrRetornaReservasClienteResult",
                     "ReturnDataset2 ReturnDataset", "Retorno2 Retorno",
                     "sgrCancelaProgramacaoResult2 sgrCancelaProgramacaoResult",
                     "ArrayOfAnomalia2 ArrayOfAnomalia", "StatusVeiculo2 StatusVeiculo",
                     "ArrayOfNotaEntregue2 ArrayOfNotaEntregue",
                     "ArrayOfRetornoDevolucao2 ArrayOfRetornoDevolucao"}));
    // Compared as complete lines, in order. The literals are raw because the option itself
    // contains quotes, and the last parenthesis of the logged call stays inside the literal.
    EXPECT_EQ(itemNames,
              (Lines{
                  R"(RegisterExternalPropName(sgrRetornaReservasCliente, "Table", "[ArrayItemName="Table1"]"))",
                  R"(RegisterExternalPropName(programacao, "destinatarios", "[ArrayItemName="DestinatarioProgramacao"]"))",
                  R"(RegisterExternalPropName(Anomalia, "ItensDevolvidos", "[ArrayItemName="ItemAnomalia"]"))",
                  R"(RegisterExternalPropName(RoteiroViagem, "Coordenadas", "[ArrayItemName="CoordenadaRoteiro"]"))",
                  R"(RegisterExternalPropName(ViagemPlanejada, "Entregas", "[ArrayItemName="EntregaPlanejada"]"))",
                  R"(RegisterExternalPropName(RetornoDevolucao, "ItensDevolvidos", "[ArrayItemName="ItemDevolucao"]"))",
              }));
}

TEST_F(WSIntegracaoRavexTest, ThreeArrayMembersRegisterNoItemName) {
    for (const auto& [cls, member] : std::vector<std::pair<const TTypeInfo*, const char*>>{
             {&rm::Viagem::TypeInfo(), "Entregas"},
             {&rm::Entrega::TypeInfo(), "NotasFiscais"},
             {&rm::NotaFiscal::TypeInfo(), "Itens"}}) {
        const TMemberInfo* m = FindMember(*cls, member);
        // Has to stop the test, not just record a failure, because m is dereferenced in the lines
        // below.
        ASSERT_NE(m, nullptr) << member;
        // Makes the next check meaningful: an empty item name says something only about a member
        // that really is an array.
        EXPECT_EQ(m->Type().Kind, TTypeKind::DynArray) << member;
        EXPECT_TRUE(m->ItemName.empty()) << member;
    }
    // Checks the same rule from the side of the log. The parenthesis before the class and the
    // comma after it force a whole-name match, so "(Viagem, " does not hit the line of
    // ViagemPlanejada, which does register an item name. The loop keeps the returned vector alive
    // until it ends.
    for (const std::string& line : Load())
        for (const char* cls : {"(Viagem, ", "(Entrega, ", "(NotaFiscal, "})
            EXPECT_FALSE(Kind(line) == "RegisterExternalPropName" &&
                         line.find(cls) != std::string::npos)
                << line;
}

// ---- interfaces ----

std::string Signature(const TOperationInfo& op) {
    // Renders an operation as one comparable text, with parameters in order and separated by "; ",
    // such as "Autenticar(Login: string; Senha: string): Retorno2". A renamed, moved or retyped
    // parameter therefore changes the line.
    std::string text = std::string(op.Name) + "(";
    for (std::size_t i = 0; i < op.Params.size(); ++i)
        text += (i > 0 ? "; " : "") + std::string(op.Params[i].Name) + ": " +
                std::string(op.Params[i].Type().Name);
    text += ")";
    // Result is null for an operation that returns nothing, so it is tested before the call.
    // GravarLog therefore ends at the closing parenthesis.
    if (op.Result) text += ": " + std::string(op.Result().Name);
    return text;
}

// Besides building the list, checks on the way that no operation or parameter carries registration
// data, so each interface compared through it gets that check too. It returns a value, which rules
// out the ASSERT macros here; EXPECT records the failure and goes on.
Lines Signatures(const TTypeInfo& intf) {
    Lines lines;
    for (const TOperationInfo& op : intf.Operations) {
        lines.push_back(Signature(op));
        EXPECT_FALSE(op.Return.HasMethodInfo) << op.Name;
        for (const TParamInfo& p : op.Params) EXPECT_FALSE(p.Registration.Registered) << p.Name;
    }
    return lines;
}

// The operations of the three interfaces all begin with these two parameters, so each expected
// signature is built on this text.
const std::string kCredentials = "Login: string; Senha: string";

TEST(WSIntegracaoRavexInterfacesTest, SoapInterfaceTakesTypedParametersAndReturnsNumberedTypes) {
    const TTypeInfo& soap = rm::SiviraFullWebServiceSoap::TypeInfo();
    EXPECT_EQ(soap.Guid.ToString(), "{E24CA0A5-92F0-51BF-1AA6-0E95E3A55D99}");
    // Compares addresses, so the base must be the very type information object of IInvokable and
    // not one that merely looks equal.
    EXPECT_EQ(&soap.Base(), &IInvokable::TypeInfo());
    const std::string c = kCredentials;
    // Shared start of the five operations that name a unit. It ends without a separator, so what
    // follows must begin with "; " or with the closing parenthesis.
    const std::string unit = c + "; CNPJUnidade: string; IdUnidade: Integer";
    // Unlike the prefix above, this one already ends in "; ", so the next parameter is appended
    // directly. Three operations use it; RetornarNFsEntregues goes straight on to periodoHoras,
    // without viagensCanceladas.
    const std::string returns = c + "; CNPJEmissor: string; viagemFechadas: Boolean; ";
    // The comparison covers the order of the operations as well as their text. The first two share
    // one result class, sgrAdicionarProgramacaoResult, while editing has its own.
    EXPECT_EQ(Signatures(soap),
              (Lines{
                  "sgrImportarProgramacao(" + unit + "; programacao: programacao): sgrAdicionarProgramacaoResult",
                  "sgrAdicionarProgramacao(" + unit + "; programacao: programacao): sgrAdicionarProgramacaoResult",
                  "sgrCancelaProgramacao(" + unit + "; cdProgramacao: string; cdMotivoCancelaProg: string; "
                  "dsDetalhamentoCancela: string; dsEmail: string): sgrCancelaProgramacaoResult2",
                  "sgrEditarProgramacao(" + unit + "; programacao: programacao): sgrEditarProgramacaoResult",
                  "sgrRetornaReservasCliente(" + unit + "; dtInicial: TXSDateTime; dtFinal: TXSDateTime): "
                  "sgrRetornaReservasClienteResult2",
                  "Autenticar(" + c + "): Retorno2",
                  "ImportarViagem(" + c + "; Viagem: Viagem): Retorno2",
                  "ImportarVendedor(" + c + "; Vendedor: Pessoa): Retorno2",
                  "ImportarGerente(" + c + "; Gerente: Pessoa): Retorno2",
                  "ImportarSupervisor(" + c + "; Supervisor: Pessoa): Retorno2",
                  "ImportarPromotor(" + c + "; Promotor: Pessoa): Retorno2",
                  "ImportarMotorista(" + c + "; Motorista: Motorista): Retorno2",
                  "GravarLog(" + c + "; Texto: string; Arquivo: string)",
                  "ImportarCliente(" + c + "; Cliente: Cliente): Retorno2",
                  "ImportarTransportadora(" + c + "; Transportadora: Transportadora): Retorno2",
                  "ImportarProduto(" + c + "; Produto: Produto): Retorno2",
                  "RetornarViagemDevolucao(" + returns + "viagensCanceladas: Boolean; periodoHoras: Integer): "
                  "ArrayOfRetornoDevolucao2",
                  "CancelarViagem(" + c + "; IdViagem: Integer; Identificador: string; Cnpj: string; "
                  "Anomalia: string): Retorno2",
                  "ConsultaIndicadores(" + c + "; IdUnidade: Integer; TipoRetorno: string; "
                  "CNPJTransportadora: string; InicioPeriodo: TXSDateTime; FimPeriodo: TXSDateTime): "
                  "ArrayOfIndicadores",
                  "ImportarRoteiroViagem(" + c + "; Roteiro: RoteiroViagem): Retorno2",
                  "RetornarAnomalias(" + returns + "viagensCanceladas: Boolean; periodoHoras: Integer): "
                  "ArrayOfAnomalia2",
                  "RetornarNFsEntregues(" + returns + "periodoHoras: Integer): ArrayOfNotaEntregue2",
                  "RetornarStatusVeiculo(" + c + "; Placa: string): StatusVeiculo2",
                  "ConsultarPlacaDisponivel(" + c + "; Placa: string): StatusVeiculo2",
                  "ImportarViagemFaturada(" + c + "; Viagem: Viagem): Retorno2",
                  "ImportarViagemPlanejada(" + c + "; ViagemPlanejada: ViagemPlanejada): Retorno2",
                  "CancelarViagemPlanejada(" + c + "; IdViagem: Integer; Identificador: string; "
                  "Anomalia: string): Retorno2",
              }));
}

TEST(WSIntegracaoRavexInterfacesTest, HttpInterfacesTakeTextAndReturnElementClassesAndUnnumberedArrays) {
    const std::string c = kCredentials;
    // One list serves both HTTP interfaces, so they cannot drift apart unnoticed. Numbers, flags
    // and dates are strings here: IdUnidade is an Integer in the SOAP interface and text in this
    // one. Operations that take a message object are absent, and so is ConsultaIndicadores.
    const Lines expected{
        "sgrCancelaProgramacao(" + c + "; CNPJUnidade: string; IdUnidade: string; cdProgramacao: string; "
        "cdMotivoCancelaProg: string; dsDetalhamentoCancela: string; dsEmail: string): "
        "sgrCancelaProgramacaoResult",
        "sgrRetornaReservasCliente(" + c + "; CNPJUnidade: string; IdUnidade: string; dtInicial: string; "
        "dtFinal: string): sgrRetornaReservasClienteResult",
        "Autenticar(" + c + "): Retorno",
        "GravarLog(" + c + "; Texto: string; Arquivo: string)",
        "RetornarViagemDevolucao(" + c + "; CNPJEmissor: string; viagemFechadas: string; "
        "viagensCanceladas: string; periodoHoras: string): ArrayOfRetornoDevolucao",
        "CancelarViagem(" + c + "; IdViagem: string; Identificador: string; Cnpj: string; "
        "Anomalia: string): Retorno",
        "RetornarAnomalias(" + c + "; CNPJEmissor: string; viagemFechadas: string; "
        "viagensCanceladas: string; periodoHoras: string): ArrayOfAnomalia",
        "RetornarNFsEntregues(" + c + "; CNPJEmissor: string; viagemFechadas: string; "
        "periodoHoras: string): ArrayOfNotaEntregue",
        "RetornarStatusVeiculo(" + c + "; Placa: string): StatusVeiculo",
        "ConsultarPlacaDisponivel(" + c + "; Placa: string): StatusVeiculo",
        "CancelarViagemPlanejada(" + c + "; IdViagem: string; Identificador: string; "
        "Anomalia: string): Retorno",
    };
    const TTypeInfo& get = rm::SiviraFullWebServiceHttpGet::TypeInfo();
    const TTypeInfo& post = rm::SiviraFullWebServiceHttpPost::TypeInfo();
    // The operations are the same in both, but the identifiers differ, which is what keeps the two
    // interfaces apart.
    EXPECT_EQ(get.Guid.ToString(), "{B967EE7D-5068-8102-A688-E873E4CF59D9}");
    EXPECT_EQ(post.Guid.ToString(), "{6C49A10C-1583-6431-6EDC-3E776CC236E0}");
    EXPECT_EQ(Signatures(get), expected);
    EXPECT_EQ(Signatures(post), expected);
}

TEST(WSIntegracaoRavexInterfacesTest, GravarLogIsAProcedureAndTheArrayTwinsHoldOneItemClass) {
    for (const TTypeInfo* intf :
         {&rm::SiviraFullWebServiceSoap::TypeInfo(), &rm::SiviraFullWebServiceHttpGet::TypeInfo(),
          &rm::SiviraFullWebServiceHttpPost::TypeInfo()}) {
        const TOperationInfo* op = FindOperation(*intf, "GravarLog");
        ASSERT_NE(op, nullptr) << intf->Name;
        EXPECT_EQ(op->Result, nullptr) << intf->Name;
    }
    // Checked by the compiler in an unevaluated context: no object is created and no call is made.
    // It also proves that the four arguments can be given as UTF-16 literals.
    static_assert(std::is_void_v<decltype(std::declval<rm::SiviraFullWebServiceHttpPost&>().GravarLog(
                      u"login-teste", u"senha-teste", u"texto", u"arquivo"))>);
    // Numbered and unnumbered twins are distinct types with the same items.
    static_assert(!std::is_same_v<rm::ArrayOfAnomalia2, rm::ArrayOfAnomalia>);
    // Separate type information is needed because only the numbered type registers an external
    // name; with one shared object the two could not be registered differently.
    EXPECT_NE(&rm::ArrayOfAnomalia2::TypeInfo(), &rm::ArrayOfAnomalia::TypeInfo());
    EXPECT_EQ(&rm::ArrayOfAnomalia2::TypeInfo().ElementType(), &rm::Anomalia::TypeInfo());
    EXPECT_EQ(&rm::ArrayOfAnomalia::TypeInfo().ElementType(), &rm::Anomalia::TypeInfo());
    EXPECT_EQ(&rm::ArrayOfNotaEntregue2::TypeInfo().ElementType(),
              &rm::ArrayOfNotaEntregue::TypeInfo().ElementType());
    EXPECT_EQ(&rm::ArrayOfRetornoDevolucao2::TypeInfo().ElementType(),
              &rm::ArrayOfRetornoDevolucao::TypeInfo().ElementType());
    // Element classes derive from their complex-type classes and declare nothing.
    EXPECT_EQ(&rm::Retorno::TypeInfo().Base(), &rm::Retorno2::TypeInfo());
    EXPECT_TRUE(rm::StatusVeiculo::TypeInfo().Members.empty());
}

// ---- messages ----

template <class M>
concept HasSpecifiedFlag = requires(const M& m) { m.Specified(); };

using testing::StoredMembers;

TEST_F(WSIntegracaoRavexTest, FreeingATripFreesItemsThenInvoicesThenDeliveries) {
    // A traced object logs its tag as its destruction starts; its own objects (here the Peso
    // decimals) are freed after its arrays, so "<tag>.Peso" marks the end of its destruction.
    auto* viagem = new Traced<rm::Viagem>("Viagem");
    // This handle is kept until after the delete, so the last lines of the test can look at the
    // slots of the array that the trip owned.
    rm::ArrayOfEntrega entregas(2);
    for (std::size_t e = 0; e < 2; ++e) {
        const std::string de = "Entrega[" + std::to_string(e) + "]";
        auto* entrega = new Traced<rm::Entrega>(de);
        // Field() gives access to the stored pointer itself, and the delivery owns the decimal
        // from here on. That is why nothing in this test deletes it and its tag still reaches the
        // log.
        entrega->Peso.Field() = new TracedDecimal(de + ".Peso");
        // The two deliveries get different numbers of invoices, two and one. With three invoices,
        // two items each and a decimal on every object, the log has 24 entries: 1 + 2 + 3 + 6 tags
        // and as many decimals.
        rm::ArrayOfNotaFiscal notas(e == 0 ? 2 : 1);
        for (std::size_t n = 0; n < notas.Length(); ++n) {
            const std::string dn = de + ".NF[" + std::to_string(n) + "]";
            auto* nota = new Traced<rm::NotaFiscal>(dn);
            nota->Peso.Field() = new TracedDecimal(dn + ".Peso");
            rm::ArrayOfItem itens(2);
            for (std::size_t i = 0; i < 2; ++i) {
                const std::string di = dn + ".Item[" + std::to_string(i) + "]";
                itens[i] = new Traced<rm::Item>(di);
                itens[i]->Quantidade.Field() = new TracedDecimal(di + ".Quantidade");
            }
            nota->Itens.Set(itens);
            notas[n] = nota;
        }
        entrega->NotasFiscais.Set(notas);
        entregas[e] = entrega;
    }
    viagem->Entregas.Set(entregas);
    viagem->Peso.Field() = new TracedDecimal("Viagem.Peso");
    // The only delete of the test. Destruction goes depth first and in index order: Entrega[0] is
    // finished, down to its Peso, before Entrega[1] starts, and the decimal of the trip comes
    // last.
    delete viagem;
    EXPECT_EQ(FreedLog(),
              (Lines{"Viagem",
                     "Entrega[0]",
                     "Entrega[0].NF[0]",
                     "Entrega[0].NF[0].Item[0]", "Entrega[0].NF[0].Item[0].Quantidade",
                     "Entrega[0].NF[0].Item[1]", "Entrega[0].NF[0].Item[1].Quantidade",
                     "Entrega[0].NF[0].Peso",
                     "Entrega[0].NF[1]",
                     "Entrega[0].NF[1].Item[0]", "Entrega[0].NF[1].Item[0].Quantidade",
                     "Entrega[0].NF[1].Item[1]", "Entrega[0].NF[1].Item[1].Quantidade",
                     "Entrega[0].NF[1].Peso",
                     "Entrega[0].Peso",
                     "Entrega[1]",
                     "Entrega[1].NF[0]",
                     "Entrega[1].NF[0].Item[0]", "Entrega[1].NF[0].Item[0].Quantidade",
                     "Entrega[1].NF[0].Item[1]", "Entrega[1].NF[0].Item[1].Quantidade",
                     "Entrega[1].NF[0].Peso",
                     "Entrega[1].Peso",
                     "Viagem.Peso"}));
    // The caller's handle on the deliveries sees every slot cleared.
    EXPECT_EQ(entregas[0], nullptr);
    // The second slot is checked too, so clearing cannot stop after the first. Whoever still holds
    // the array finds null there and not a pointer to a freed delivery.
    EXPECT_EQ(entregas[1], nullptr);
}

TEST_F(WSIntegracaoRavexTest, RequiredAndNillableDatesAndDecimalsAreOwnedFieldsWithoutSetters) {
    // No specified flag: these members are always written, assigned or not.
    using Prog = rm::programacao;
    static_assert(!decltype(Prog::dtPrevIniCarreg)::IsOptional);  // required
    static_assert(!decltype(Prog::vlPeso)::IsOptional);           // nillable
    static_assert(!decltype(rm::Indicadores::EfetividadeNF)::IsOptional);
    static_assert(!decltype(rm::Viagem::InicioCarregamento)::IsOptional);
    static_assert(!HasSpecifiedFlag<decltype(Prog::vlPeso)>);
    // The counterpart that keeps the line above honest: the concept does hold for an optional
    // member, so its failure for vlPeso is not just a misspelt requirement.
    static_assert(HasSpecifiedFlag<decltype(Prog::nrProgramacao)>);

    auto* prog = new Prog;
    const Lines stored = StoredMembers(*prog);
    // Nothing has been assigned yet, and these four are listed all the same. Optional members of
    // the new object, such as nrProgramacao, are not.
    EXPECT_EQ(stored, (Lines{"vlPeso", "dtPrevIniCarreg", "dtPrevFimCarreg", "dtConfirmacao"}));
    prog->dtPrevIniCarreg.Field() = new TracedDateTime("dtPrevIniCarreg");
    prog->vlPeso.Field() = new TracedDecimal("vlPeso");
    delete prog;
    // The date was assigned first but the decimal is freed first, so the order does not depend on
    // assignment. The two dates left unassigned add nothing to the log.
    EXPECT_EQ(FreedLog(), (Lines{"vlPeso", "dtPrevIniCarreg"}));

    // The second half compares the whole log again, so the entries of the first object have to go.
    FreedLog().clear();
    auto* viagem = new rm::Viagem;
    viagem->InicioCarregamento.Field() = new TracedDateTime("InicioCarregamento");
    viagem->Valor.Field() = new TracedDecimal("Valor");
    // The nillable integers have no flag either: always written.
    const Lines written = StoredMembers(*viagem);
    for (const char* name : {"IdCliente", "IdEmbarcador", "IdUnidade", "IdCooperativa",
                             "IdTransportadora", "TemperaturaMinima", "TemperaturaMaxima",
                             "ViagemPrioritaria", "QtdCaixas", "PossuiOrdemEspecial"})
        EXPECT_NE(std::find(written.begin(), written.end(), name), written.end()) << name;
    // Shows that the list is selective: Identificador was not assigned and is left out, so finding
    // the ten names above is not trivial.
    EXPECT_EQ(std::find(written.begin(), written.end(), "Identificador"), written.end());
    delete viagem;
    EXPECT_EQ(FreedLog(), (Lines{"Valor", "InicioCarregamento"}));
}

TEST_F(WSIntegracaoRavexTest, ADataSetAnswerReleasesItsOneSchemaReferenceAndNothingElse) {
    // Neither class derives from the other, unlike Retorno and Retorno2, so a pointer to one
    // cannot stand in for the other.
    static_assert(!std::is_base_of_v<rm::ReturnDataset, rm::ReturnDataset2> &&
                  !std::is_base_of_v<rm::ReturnDataset2, rm::ReturnDataset>);
    EXPECT_EQ(&rm::ReturnDataset::TypeInfo().Base(), &TRemotable::TypeInfo());
    EXPECT_EQ(&rm::ReturnDataset2::TypeInfo().Base(), &TRemotable::TypeInfo());

    const IXMLDocument schema = NewXMLDocument("<xs:schema id=\"NewDataSet\"/>");
    auto* first = new rm::ReturnDataset;
    auto* second = new rm::ReturnDataset2;
    first->schema.Field() = schema;
    second->schema.Field() = schema;
    // One reference is the local handle and two are the data sets. Each delete below must take
    // away exactly one, from 3 to 2 to 1, and the local handle keeps the document alive for the
    // text comparison.
    EXPECT_EQ(schema.use_count(), 3);
    EXPECT_TRUE(first->schema.Stored());
    delete first;
    EXPECT_EQ(schema.use_count(), 2);
    delete second;
    EXPECT_EQ(schema.use_count(), 1);
    EXPECT_EQ(schema->XML(), "<xs:schema id=\"NewDataSet\"/>");  // the document itself untouched

    delete new Traced<rm::ReturnDataset2>("unset");  // no schema: frees nothing besides itself
    EXPECT_EQ(FreedLog(), Lines{"unset"});

    // The answers own their data set; the editing answer holds the other class.
    FreedLog().clear();
    auto* answer = new rm::sgrEditarProgramacaoResult;
    auto* dataset = new Traced<rm::ReturnDataset2>("ReturnDataset");
    dataset->schema.Field() = schema;
    // From here the answer owns the data set, and through it a second reference to the schema.
    // Deleting the answer has to log the data set once and bring the count back from 2 to 1.
    answer->ReturnDataset.Set(dataset);
    delete answer;
    EXPECT_EQ(FreedLog(), Lines{"ReturnDataset"});
    EXPECT_EQ(schema.use_count(), 1);
}

}  // namespace
}  // namespace korva::soap
