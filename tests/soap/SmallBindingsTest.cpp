// The seven small bindings: their registrations read back from the registries, their
// interfaces and operations, their message types and what those own.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Bindings.h"
#include "InvoiceCareServices1.h"
#include "Namespaces.h"
#include "RegistrationLog.h"
#include "TestSchema.h"
#include "U_AverbacaoSeguroATM.h"
#include "U_RoterizacaoVisilogWS.h"
#include "WSIntegracaoSafeTrace.h"
#include "WS_CEP.h"
#include "WS_MDE.h"
#include "WS_PamCard.h"
#include "soap/RemotableRegistry.h"

namespace korva::soap {
namespace {

using Lines = std::vector<std::string>;

TNamespaceSettings SmallBindingHosts() {
    TNamespaceSettings s = TNamespaceSettings::Defaults();
    s[TNamespaceRole::DefaultService] = "http://svc.test";
    s[TNamespaceRole::PaymentCard] = "http://pc.test";
    s[TNamespaceRole::Traceability] = "http://trace.test";
    return s;
}

// Finds a binding by its exact name. An unknown name throws and so fails the test, rather than
// letting it run another binding's block. The reference points into the list that BindingUnits()
// gives, so that list has to outlive the call.
const TBindingUnit& Unit(std::string_view name) {
    for (const TBindingUnit& unit : BindingUnits())
        if (unit.Name == name) return unit;
    throw std::runtime_error("no binding unit " + std::string(name));
}

// The log is compared with Calls as a whole, so the order and number of lines count as well as
// their text.
struct BindingCase {
    const char* Binding;
    Lines Calls;
};

// Each small binding's calls, in order, as the services' tables give them.
const std::vector<BindingCase>& SmallBindingCases() {
    // Built on the first call and then shared. In these raw strings the last parenthesis before
    // the closing quote ends the literal, so a line ending in two of them adds just one to the
    // expected text. Inner quotes, as in [ReturnName="return"], are compared as written.
    static const std::vector<BindingCase> cases{
        {"WS_CEP",
         {R"(RegisterInterface(ISDMCep, "urn:U_SDM-ISDMCep", "utf-8", "", ""))",
          R"(RegisterDefaultSOAPAction(ISDMCep, "urn:U_SDM-ISDMCep#%operationName%"))",
          R"(RegisterXSClass(CepStruct, "urn:ActionWebService", "CepStruct", "", false, ocDefault))",
          R"(RegisterXSInfo(CepStructArray, "urn:ActionWebService", "CepStructArray", ""))"}},
        {"WS_PamCard",
         {R"(RegisterInterface(WSTransacional, "http://pc.test", "", "", ""))",
          R"(RegisterDefaultSOAPAction(WSTransacional, ""))",
          R"(RegisterInvokeOptions(WSTransacional, ioDocument))",
          R"(RegisterMethodInfo(WSTransacional, "execute", "", "[ReturnName="return"]", 9))",
          R"(RegisterParamInfo(WSTransacional, "execute", "arg0", "", "", 8))",
          R"(RegisterParamInfo(WSTransacional, "execute", "return", "", "[ArrayItemName="fields"]", 8))",
          R"(RegisterXSInfo(responseTO, "http://pc.test", "responseTO", ""))",
          R"(RegisterXSClass(requestTO, "http://pc.test", "requestTO", "", false, ocDefault))",
          R"(RegisterExternalPropName(requestTO, "fields", "[ArrayItemName="fields"]"))",
          R"(RegisterXSClass(fieldTO, "http://pc.test", "fieldTO", "", false, ocDefault))"}},
        {"WSIntegracaoSafeTrace",
         {R"(RegisterInterface(LeitorCarnesWS, "http://trace.test/", "UTF-8", "", ""))",
          R"(RegisterDefaultSOAPAction(LeitorCarnesWS, ""))",
          R"(RegisterInvokeOptions(LeitorCarnesWS, ioDocument))"}},
        {"InvoiceCareServices1",
         {R"(RegisterInterface(InvoiceCareServicesSoap, "http://svc.test/", "utf-8", "", ""))",
          R"(RegisterDefaultSOAPAction(InvoiceCareServicesSoap, "http://svc.test/%operationName%"))",
          R"(RegisterInvokeOptions(InvoiceCareServicesSoap, ioDocument))",
          R"(RegisterXSInfo(ObterDadosNFeResult, "http://svc.test/", "ObterDadosNFeResult", ""))",
          R"(RegisterXSInfo(ObterListagemNFeResult, "http://svc.test/", "ObterListagemNFeResult", ""))"}},
        {"WS_MDE",
         {R"(RegisterInterface(ISDM, "urn:U_SDM-ISDM", "utf-8", "", ""))",
          R"(RegisterDefaultSOAPAction(ISDM, "urn:U_SDM-ISDM#%operationName%"))",
          R"(RegisterXSClass(NFeStruct, "urn:U_SDM", "NFeStruct", "", false, ocDefault))",
          R"(RegisterXSInfo(NFeStructArray, "urn:U_SDM", "NFeStructArray", ""))"}},
        {"U_RoterizacaoVisilogWS",
         {R"(RegisterInterface(VisiLog_Rotas_PRO_WSSoap, "http://svc.test/", "utf-8", "", ""))",
          R"(RegisterDefaultSOAPAction(VisiLog_Rotas_PRO_WSSoap, "http://svc.test/%operationName%"))",
          R"(RegisterInvokeOptions(VisiLog_Rotas_PRO_WSSoap, ioDocument))"}},
        {"U_AverbacaoSeguroATM",
         {R"(RegisterInterface(ATMWebSvrPortType, "urn:ATMWebSvr", "ISO-8859-1", "", ""))",
          R"(RegisterDefaultSOAPAction(ATMWebSvrPortType, "urn:ATMWebSvr#%operationName%"))"}},
    };
    return cases;
}

// Registries, settings and the free log are shared by the whole process, so the fixture starts
// each test empty under known hosts and puts the earlier settings back afterwards.
class SmallBindingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The current settings have to be saved before they are replaced, and the test hosts must
        // be in place before a binding initializes, because the expected namespaces contain them.
        saved_ = NamespaceSettings();
        SetNamespaceSettings(SmallBindingHosts());
        testing::ClearRegistries();
        testing::FreedLog().clear();
    }
    void TearDown() override {
        // Emptied here too, so that no registration made under the test hosts is left for a test
        // that runs with the restored settings.
        testing::ClearRegistries();
        SetNamespaceSettings(saved_);
    }
    TNamespaceSettings saved_;
};

TEST_F(SmallBindingsTest, EachBindingRegistersItsCallsInOrder) {
    for (const BindingCase& c : SmallBindingCases()) {
        SCOPED_TRACE(c.Binding);
        // Finalization counts the unit's counter back but leaves its registrations. Without this
        // clearing, the second case, WS_PamCard, would also find the four lines of WS_CEP.
        testing::ClearRegistries();
        const TBindingUnit& unit = Unit(c.Binding);
        unit.Initialization();
        EXPECT_EQ(testing::RegistrationLog(), c.Calls);
        // A unit left initialized would register nothing when a later test initializes it again.
        // The check above is not fatal, so this line runs even when the logs differ.
        unit.Finalization();
    }
}

TEST_F(SmallBindingsTest, LoadingRegistersTheSmallBindingsInLoadOrder) {
    // The load is every binding's own block, one after the other in load order (WS_CEP first,
    // U_AverbacaoSeguroATM last), and the small bindings' blocks are their calls above.
    Lines expected;
    for (const TBindingUnit& unit : BindingUnits()) {
        // Both functions are passed because the unit has to be finalized again once its block is
        // recorded; otherwise it would add nothing to the full load below.
        const Lines block = testing::LogOfInitialization(unit.Initialization, unit.Finalization);
        for (const BindingCase& c : SmallBindingCases()) {
            if (unit.Name == c.Binding) {
                EXPECT_EQ(block, c.Calls) << c.Binding;
            }
        }
        // Blocks of bindings outside the table are appended as well, since the full load has to
        // equal all the blocks joined.
        expected.insert(expected.end(), block.begin(), block.end());
    }
    testing::ClearRegistries();
    InitializeBindings();
    EXPECT_EQ(testing::RegistrationLog(), expected);
    FinalizeBindings();
}

TEST_F(SmallBindingsTest, RegistrationsNameTheBindingsOwnTypeInformation) {
    Unit("WS_PamCard").Initialization();
    const auto& rem = RemClassRegistry().Registrations();
    // Fatal, because the indexes below need four entries. They follow the WS_PamCard table: 0 is
    // responseTO, 1 is requestTO, 2 is the external name of its fields member, not examined here,
    // and 3 is fieldTO. Types are compared by address, so a namesake from another binding would
    // not pass.
    ASSERT_EQ(rem.size(), 4u);
    EXPECT_EQ(std::get<TXSInfoRegistration>(rem[0]).Type, &WS_PamCard::responseTO::TypeInfo());
    EXPECT_EQ(std::get<TXSClassRegistration>(rem[1]).Class, &WS_PamCard::requestTO::TypeInfo());
    EXPECT_EQ(std::get<TXSClassRegistration>(rem[3]).Class, &WS_PamCard::fieldTO::TypeInfo());
    EXPECT_EQ(&WS_PamCard::responseTO::TypeInfo().ElementType(),
              &WS_PamCard::fieldTO::TypeInfo());
    Unit("WS_PamCard").Finalization();
}

// ---- interfaces ----

std::string Signature(const TOperationInfo& op) {
    // Puts name, parameter order, directions, types and result into one line, so that a single
    // comparison covers them. The operation of WSTransacional gives "execute(arg0: requestTO):
    // responseTO".
    std::string text = std::string(op.Name) + "(";
    for (std::size_t i = 0; i < op.Params.size(); ++i) {
        const TParamInfo& p = op.Params[i];
        if (i > 0) text += "; ";
        if (p.Direction == TParamDirection::Var) text += "var ";
        if (p.Direction == TParamDirection::Out) text += "out ";
        text += std::string(p.Name) + ": " + std::string(p.Type().Name);
    }
    text += ")";
    // Result is empty for an operation that returns nothing, so it is tested before it is called.
    // The line for AS_Execute therefore ends at the closing parenthesis.
    if (op.Result) text += ": " + std::string(op.Result().Name);
    return text;
}

Lines Signatures(const TTypeInfo& intf) {
    Lines lines;
    for (const TOperationInfo& op : intf.Operations) lines.push_back(Signature(op));
    return lines;
}

// Seven operations that both ISDMCep and ISDM begin with. Those interfaces descend directly from
// IInvokable, so the lines are expected in their own operation lists, ahead of the service's
// methods. Neighbouring literals with no comma between them form one line.
const Lines kAppServerOperations{
    "AS_ApplyUpdates(ProviderName: WideString; Delta: Variant; MaxErrors: Integer; "
    "var OwnerData: Variant; out ErrorCount: Integer): Variant",
    "AS_GetRecords(ProviderName: WideString; Count: Integer; Options: Integer; "
    "CommandText: WideString; var Params: Variant; var OwnerData: Variant; "
    "out RecsOut: Integer): Variant",
    "AS_DataRequest(ProviderName: WideString; Data: Variant): Variant",
    "AS_GetProviderNames(): Variant",
    "AS_GetParams(ProviderName: WideString; var OwnerData: Variant): Variant",
    "AS_RowRequest(ProviderName: WideString; Row: Variant; RequestType: Integer; "
    "var OwnerData: Variant): Variant",
    "AS_Execute(ProviderName: WideString; CommandText: WideString; var Params: Variant; "
    "var OwnerData: Variant)",
};

// The first list is taken by value, so the shared kAppServerOperations is copied and stays
// unchanged for the next interface.
Lines Concat(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Writes parameters the way Signature does. The text is empty just before the first name, which
// therefore gets no separator: "usuario" and "senha" give "usuario: WideString; senha:
// WideString".
std::string WideParams(const std::vector<const char*>& names) {
    std::string text;
    for (const char* name : names) text += std::string(text.empty() ? "" : "; ") + name + ": WideString";
    return text;
}

TEST(SmallInterfacesTest, OperationsInSlotOrderWithTheServicesNames) {
    // Six of the seven ATMWebSvrPortType operations build their expected text from these three
    // parameters; averbaATM starts with them too, but its list is spelled out in full.
    const std::string credentials = WideParams({"usuario", "senha", "codatm"});
    const std::string averbaATM = WideParams(
        {"usuario", "senha", "codatm", "Serie", "Numero", "UFOrigem", "UFDestino", "Urbano",
         "TipoMercadoria", "ValorMercadoria", "Placa", "CodigoLiberacao", "CPFMotorista",
         "CNPJEmissor", "OCD", "IC", "RI", "TranspProprio", "DataEmissao", "TipoDocto",
         "TipoTransporte", "TipoMovimento", "TaxaRCFDC", "PercursoComplementar",
         "PercursoComplementarTransporte", "PercursoComplementarUFOrigem",
         "PercursoComplementarUFDestino", "RGMotorista", "Ramo", "Filial", "Rastreado",
         "Escolta", "Observacoes", "ValorContainner", "ValorAcessorios", "MeiosProprios",
         "DataEmbarque", "ValorFrete", "ValorDespesas", "ValorImpostos",
         "ValorLucrosEsperados", "ValorAvarias", "CodigoDaMercadoria", "HoraEmbarque",
         "CEPOrigem", "CEPDestino", "CNPJDDR", "MercadoriaNova", "TipoDeViagem"});
    struct Case {
        const TTypeInfo& Interface;
        const char* Guid;
        Lines Operations;
    };
    const std::vector<Case> cases{
        {WS_PamCard::WSTransacional::TypeInfo(), "{A6A849BF-5D18-B19D-674A-39B261FB9539}",
         {"execute(arg0: requestTO): responseTO"}},
        {WS_CEP::ISDMCep::TypeInfo(), "{FBC15975-7967-BAC4-3087-4AD43087F34B}",
         Concat(kAppServerOperations,
                {"ConsultaCep(pHashAut: WideString; cep: WideString; pInfo: WideString): "
                 "CepStructArray",
                 "ConsultaEndereco(pHashAut: WideString; endereco: WideString; bairro: "
                 "WideString; nome_munic: WideString; uf: WideString; limit: Integer; pInfo: "
                 "WideString): CepStructArray"})},
        {WS_MDE::ISDM::TypeInfo(), "{6607CE3B-B9F4-6F4A-23F9-A2B5F01AC181}",
         Concat(kAppServerOperations,
                {"XmlArmazenado(grupo: WideString; chave: WideString): Byte",
                 "ConsultaNotasDestinadas(grupo: WideString; cnpj: WideString; datainicial: "
                 "WideString; datafinal: WideString; limit: Integer; customwhere: WideString): "
                 "NFeStructArray"})},
        {WSIntegracaoSafeTrace::LeitorCarnesWS::TypeInfo(),
         "{A48CE8A4-A109-2C0F-7C19-6F8A7CD753CD}",
         {"xml(xml: WideString; codigoEmpresa: WideString; senha: WideString): WideString"}},
        {InvoiceCareServices1::InvoiceCareServicesSoap::TypeInfo(),
         "{FD8528D2-28B5-6B58-DB7B-2B480F856475}",
         {"ObterDadosNFe(userName: WideString; Password: WideString; chaveNFe: WideString): "
          "ObterDadosNFeResult",
          "ObterListagemNFe(userName: WideString; Password: WideString; tipoNfe: Integer; "
          "PeriodoMesAno: WideString): ObterListagemNFeResult"}},
        {U_RoterizacaoVisilogWS::VisiLog_Rotas_PRO_WSSoap::TypeInfo(),
         "{9077118E-58D1-808B-0617-66BCB229FBDB}",
         {"getRotas(SeacAut: string; Lote: string; status: string; codRota: string; date: "
          "string): string",
          "deletePedidosLote(SeacAut: string; Lote: string; Justificativa: string): string",
          "getRotasPer(SeacAut: string; Lote: string; status: string; codRota: string; "
          "dateI: string; dateF: string): string"}},
        {U_AverbacaoSeguroATM::ATMWebSvrPortType::TypeInfo(),
         "{7B838219-78E4-EEC2-9CDB-E58C0CBE8435}",
         {"averbaCTe(" + credentials + "; xmlCTe: WideString): WideString",
          "averbaCTe20(" + credentials + "; xmlCTe: WideString): WideString",
          "averbaNFe(" + credentials + "; xmlNFe: WideString): WideString",
          "averbaNFe20(" + credentials + "; xmlNFe: WideString): WideString",
          "averbaATM(" + averbaATM + "): WideString",
          "listaErros(" + credentials + "): WideString",
          "AddBackMail(" + credentials + "; " +
              WideParams({"aplicacao", "assunto", "remetentes", "destinatarios", "corpo",
                          "chave", "chaveresp"}) +
              "): WideString"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Interface.Name));
        EXPECT_EQ(c.Interface.Kind, TTypeKind::Interface);
        EXPECT_EQ(c.Interface.Guid.ToString(), c.Guid);
        EXPECT_EQ(&c.Interface.Base(), &IInvokable::TypeInfo());
        EXPECT_EQ(Signatures(c.Interface), c.Operations);
    }
    // The number is checked as well, since a name missing from both the list above and the binding
    // would leave the two texts equal.
    EXPECT_EQ(FindOperation(U_AverbacaoSeguroATM::ATMWebSvrPortType::TypeInfo(), "averbaATM")
                  ->Params.size(),
              49u);
}

TEST(SmallInterfacesTest, NamedResultTypesAreTextTypesOfTheirOwn) {
    const TTypeInfo& result = InvoiceCareServices1::ObterDadosNFeResult::TypeInfo();
    EXPECT_EQ(result.Kind, TTypeKind::WideString);
    EXPECT_EQ(result.Name, "ObterDadosNFeResult");
    EXPECT_NE(&result, &InvoiceCareServices1::ObterListagemNFeResult::TypeInfo());
    // Copy initialization needs an implicit conversion from WideString, so this line also checks
    // at compile time that plain text can become a named result.
    InvoiceCareServices1::ObterDadosNFeResult text = WideString(u"<nfe/>");
    EXPECT_EQ(text, u"<nfe/>");
}

// ---- message types ----

std::string MemberLine(const TMemberInfo& m) {
    return std::string(m.Name) + ": " + std::string(m.Type().Name) + " [" +
           std::to_string(m.Flags) + "]";
}
Lines MemberLines(const TTypeInfo& cls) {
    Lines lines;
    for (const TMemberInfo* m : AllMembers(cls)) lines.push_back(MemberLine(*m));
    return lines;
}

// Whole lists are compared, so moving a member fails just as renaming it does. The flags tie in
// with the stored tests below: the requestTO members, with 9 and 15, are left out until assigned,
// while the CepStruct and NFeStruct members, with 0, are written even when empty.
TEST(SmallTypesTest, MembersInOrderWithTheirTypesAndFlags) {
    EXPECT_EQ(MemberLines(WS_PamCard::requestTO::TypeInfo()),
              (Lines{"context: string [9]", "fields: responseTO [15]"}));
    EXPECT_EQ(MemberLines(WS_PamCard::fieldTO::TypeInfo()),
              (Lines{"key: string [9]", "value: string [9]"}));
    EXPECT_EQ(MemberLines(WS_CEP::CepStruct::TypeInfo()),
              (Lines{"cod_munic: WideString [0]", "cep: WideString [0]",
                     "endereco: WideString [0]", "uf: WideString [0]",
                     "nome_munic: WideString [0]", "bairro: WideString [0]"}));
    EXPECT_EQ(MemberLines(WS_MDE::NFeStruct::TypeInfo()),
              (Lines{"chave: WideString [0]", "situacao: WideString [0]",
                     "serie: WideString [0]", "dtautorizacao: WideString [0]",
                     "dtemissao: WideString [0]", "dtcancelamento: WideString [0]",
                     "docdestinatario: WideString [0]", "nomedestinatario: WideString [0]",
                     "cnpj: WideString [0]", "nnf: Integer [0]", "codnf: Integer [0]",
                     "xmldestinatario: WideString [0]", "eventos: Integer [0]",
                     "email: WideString [0]"}));
    EXPECT_EQ(&WS_CEP::CepStructArray::TypeInfo().ElementType(), &WS_CEP::CepStruct::TypeInfo());
    EXPECT_EQ(&WS_MDE::NFeStructArray::TypeInfo().ElementType(), &WS_MDE::NFeStruct::TypeInfo());
}

using testing::StoredMembers;

TEST(SmallTypesTest, RequestFieldsAreWrittenOnlyOnceAssigned) {
    WS_PamCard::requestTO request;
    EXPECT_TRUE(StoredMembers(request).empty());
    request.fields.Set({});  // an empty list, assigned: written
    EXPECT_EQ(StoredMembers(request), Lines{"fields"});
    // An assigned empty text counts too. The result names context first although it was set
    // second, because StoredMembers follows the member order, not the order of assignment.
    request.context.Set(u"");
    EXPECT_EQ(StoredMembers(request), (Lines{"context", "fields"}));
}

TEST(SmallTypesTest, RecordMembersAreAlwaysWritten) {
    const WS_CEP::CepStruct cep;  // every text empty
    // 6 here and 14 below are the full member counts of the two classes, so no member is held back
    // for being empty or 0.
    EXPECT_EQ(StoredMembers(cep).size(), 6u);
    const WS_MDE::NFeStruct nfe;  // every number 0
    EXPECT_EQ(StoredMembers(nfe).size(), 14u);
}

TEST(SmallTypesTest, FreeingARequestFreesItsFieldsSkippingNilSlots) {
    // This test runs without the fixture, so it clears the shared log itself.
    testing::FreedLog().clear();
    auto* request = new WS_PamCard::requestTO;
    WS_PamCard::responseTO fields(3);
    fields[0] = new testing::Traced<WS_PamCard::fieldTO>("fields[0]");
    fields[2] = new testing::Traced<WS_PamCard::fieldTO>("fields[2]");
    fields[2]->key.Set(u"CPF");
    // From here the request owns the two objects. The local array still shares its slots with the
    // member, which lets the test look into them after the delete.
    request->fields.Set(fields);
    delete request;
    // Two tags in slot order mean that each object was freed once and that the nil slot 1 was
    // passed over. The slots must read nil afterwards, so that the local array keeps no pointer to
    // a freed object.
    EXPECT_EQ(testing::FreedLog(), (Lines{"fields[0]", "fields[2]"}));
    for (std::size_t i = 0; i < fields.Length(); ++i) EXPECT_EQ(fields[i], nullptr);
}

TEST(SmallTypesTest, RecordsOwnNothing) {
    // No member of these classes is an object or an array of objects.
    for (const TTypeInfo* cls : {&WS_PamCard::fieldTO::TypeInfo(), &WS_CEP::CepStruct::TypeInfo(),
                                 &WS_MDE::NFeStruct::TypeInfo()})
        for (const TMemberInfo* m : AllMembers(*cls)) {
            // Class and DynArray are the kinds through which a member could lead to further
            // objects.
            const TTypeInfo& type = m->Type();
            EXPECT_TRUE(type.Kind != TTypeKind::Class && type.Kind != TTypeKind::DynArray)
                << cls->Name << "." << m->Name;
        }
    // An array of records owns them only inside a message: the array alone frees nothing.
    testing::FreedLog().clear();
    // The inner block ends the array's life before the log is read. The object still belongs to
    // the test, which deletes it by hand.
    auto* cep = new testing::Traced<WS_CEP::CepStruct>("cep");
    { WS_CEP::CepStructArray result{cep}; }
    // Has to come before the delete, which itself logs "cep".
    EXPECT_TRUE(testing::FreedLog().empty());
    delete cep;
}

}  // namespace
}  // namespace korva::soap
