// The load service's status, grouping, cancellation, pickup, yard-stage and transport-document
// records and the manifest records: what each binding declares, one XML name kept apart by
// namespace, the customer namespace following its setting, the manifests' two companies, and
// what the records free.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CargoCatalogue.h"
#include "RegistrationLog.h"
#include "TestSchema.h"
#include "WSCargas.h"
#include "WSMDFe.h"
#include "WSNFe.h"

namespace korva::soap {
namespace {

using Lines = std::vector<std::string>;
using testing::Traced;

// The totals count members. In the manifests group they are 43 and 50, and the difference is the 7
// members of MDFe::ValePedagio, which WSNFe declares as well as WSMDFe; the counts {0, 1, 0, 6}
// show the same thing. In the other groups a single count is filled and the two totals are equal,
// for example 71 and 71. Whoever moves or shares a record between bindings has to update the
// counts and the second total together.
TEST(CargoLoadStatusTypesTest, EachBindingDeclaresTheRecordsOfEachGroup) {
    const std::vector<testing::TSubject> subjects{
        {"load status, documents, freight and toll",
         {"WebService_Carga::Carga", "WebService_Carga::CargaSituacao",
          "WebService_Carga::CargaDocumentos", "WebService_Carga::CargaCancelamento",
          "WebService_Carga::CargaAgrupadaAguardandoIntegracao",
          "WebService_Carga::CargaFilhaAguardandoIntegracao",
          "WebService_Carga::CargaPreCalculoFrete",
          "WebService_Carga::CargaPreCalculoFreteDadosPedido", "WebService_Carga::CargaRotaFrete",
          "WebService_Carga::DadosTransporte", "WebService_Carga::EmbarqueContainer",
          "WebService_Carga::ValePedagio", "WebService_Carga::PracaValePedagio",
          "WebService_Carga::PostagemCorreios"},
         71, {14, 0, 0, 0}, 71},
        {"grouping and summary",
         {"WebService_Carga_Agrupamento::Agrupador",
          "WebService_Carga_Agrupamento::PedidoAgrupamento",
          "WebService_Carga_Agrupamento::Roteirizacao", "WebService_Carga_Resumo::Carga",
          "WebService_Carga_Resumo::Pedido", "WebService_Carga_Resumo::Documento"},
         36, {6, 0, 0, 0}, 36},
        {"cancellation",
         {"WebService_CargaCancelamento::EnvioCancelamentoCarga",
          "WebService_CargaCancelamento::EnvioCancelamentoCTe",
          "WebService_CargaCancelamento::EnvioCancelamentoAverbacaoCTe",
          "WebService_CargaCancelamento::JustificativaCancelamento",
          "WebService_CargaCancelamento::CargaCancelamento"},
         41, {5, 0, 0, 0}, 41},
        {"pickup fit-in, yard stage and transport document",
         {"WebService_Carregamento_EncaixeRetira::Carregamento",
          "WebService_Carregamento_EncaixeRetira::Pedido",
          "WebService_Carregamento_EncaixeRetira::Produto",
          "WebService_GestaoPatio::AtualizacaoStatusEtapa", "WebService_Rest::DocumentoTransporte",
          "WebService_Rest::Motorista", "WebService_Rest::Veiculo",
          "WebService_Rest_Segment::Pedido", "WebService_Rest_Segment::Stage"},
         58, {9, 0, 0, 0}, 58},
        {"manifests",
         {"WebService_MDFe::MDFe", "WebService_MDFe::MDFeAquaviario", "WebService_MDFe::MDFeManual",
          "WebService_MDFe::ProtocoloMDFeManual", "MDFe::CIOT", "MDFe::ValePedagio"},
         43, {0, 1, 0, 6}, 50},
    };
    // The subject's name is added to the message, because the five groups share this one line and
    // the line number alone would not tell them apart.
    for (const testing::TSubject& subject : subjects)
        EXPECT_EQ(testing::SubjectProblems(subject), Lines{}) << subject.Name;
}

// Three steps build on each other: first each schema identity is tied to its C++ class, then the
// members that refer to those classes are checked, so that a holder cannot quietly point at a
// namesake, and last the binding files are searched for six of the identities and must yield
// WSCargas alone.
TEST(CargoLoadStatusTypesTest, OneXmlNameSeveralTypesKeptApartByNamespace) {
    // Short names for the kinds, since a class and an array of that class are separate cases with
    // separate numbering.
    const TTypeKind C = TTypeKind::Class, A = TTypeKind::DynArray, E = TTypeKind::Enumeration;
    // WSCargas has four orders here, and array numbers do not follow class numbers: the pickup
    // order is Pedido8 with ArrayOfPedido4, the transport-document order Pedido5 with
    // ArrayOfPedido2, the summary order Pedido6 with ArrayOfPedido3, and the load order Pedido7
    // with a plain ArrayOfPedido. Guessing one number from the other would choose a namesake with
    // different members.
    EXPECT_EQ(testing::NameCaseProblems({
                  // the two cancellations
                  {"WSCargas", "WebService_Carga::CargaCancelamento", C, "CargaCancelamento4"},
                  {"WSCargas", "WebService_CargaCancelamento::CargaCancelamento", C,
                   "CargaCancelamento3"},
                  // the load and the summary load
                  {"WSCargas", "WebService_Carga::Carga", C, "Carga4"},
                  {"WSCargas", "WebService_Carga_Resumo::Carga", C, "Carga3"},
                  {"WSCargas", "WebService_Carga::ArrayOfCarga", A, "ArrayOfCarga"},
                  // the pickup fit-in, the transport document and the customer namespace
                  {"WSCargas", "WebService_Carregamento_EncaixeRetira::Carregamento", C,
                   "Carregamento4"},
                  {"WSCargas", "Embarcador_Carga::Carregamento", C, "Carregamento3"},
                  {"WSCargas", "WebService_Carregamento_EncaixeRetira::Pedido", C, "Pedido8"},
                  {"WSCargas", "WebService_Rest_Segment::Pedido", C, "Pedido5"},
                  {"WSCargas", "WebService_Carga_Resumo::Pedido", C, "Pedido6"},
                  {"WSCargas", "WebService_Carga::Pedido", C, "Pedido7"},
                  {"WSCargas", "WebService_Carregamento_EncaixeRetira::Produto", C, "Produto4"},
                  {"WSCargas", "Embarcador_Pedido::Produto", C, "Produto3"},
                  {"WSCargas", "WebService_Rest::Motorista", C, "Motorista4"},
                  {"WSCargas", "WebService_Rest::Veiculo", C, "Veiculo3"},
                  {"WSCargas", "Embarcador_Frota::Veiculo", C, "Veiculo4"},
                  {"WSCargas", "WebService_Carregamento_EncaixeRetira::ArrayOfPedido", A,
                   "ArrayOfPedido4"},
                  {"WSCargas", "WebService_Rest_Segment::ArrayOfPedido", A, "ArrayOfPedido2"},
                  {"WSCargas", "WebService_Carga_Resumo::ArrayOfPedido", A, "ArrayOfPedido3"},
                  {"WSCargas", "WebService_Carga::ArrayOfPedido", A, "ArrayOfPedido"},
                  {"WSCargas", "WebService_Carregamento_EncaixeRetira::ArrayOfProduto", A,
                   "ArrayOfProduto2"},
                  {"WSCargas", "WebService_Rest::ArrayOfMotorista", A, "ArrayOfMotorista"},
                  {"WSCargas", "WebService_Rest::ArrayOfVeiculo", A, "ArrayOfVeiculo"},
                  {"WSCargas", "Embarcador_Frota::ArrayOfVeiculo", A, "ArrayOfVeiculo2"},
                  {"WSCargas", "WebService::TipoPercurso", C, "TipoPercurso2"},
                  {"WSCargas", "Embarcador_Enumeradores::Vazio", E, "Vazio"},
              }),
              Lines{});
    // Each holder names the type of its own namespace.
    EXPECT_EQ(testing::MemberCaseProblems({
                  {WSCargas::Carga3::TypeInfo(), "Pedidos", "ArrayOfPedido3", Optional | Nillable},
                  {WSCargas::Carga4::TypeInfo(), "Pedidos", "ArrayOfPedido", Optional | Nillable},
                  {WSCargas::Carregamento4::TypeInfo(), "Pedidos", "ArrayOfPedido4",
                   Optional | Nillable},
                  {WSCargas::Pedido8::TypeInfo(), "Produtos", "ArrayOfProduto2", Optional | Nillable},
                  {WSCargas::Carregamento4::TypeInfo(), "Motorista", "Motorista6",
                   Optional | Nillable},
                  {WSCargas::Carregamento4::TypeInfo(), "Veiculo", "Veiculo4", Optional | Nillable},
                  {WSCargas::DocumentoTransporte2::TypeInfo(), "Motoristas", "ArrayOfMotorista",
                   Optional | Nillable},
                  {WSCargas::DocumentoTransporte2::TypeInfo(), "Veiculo", "Veiculo3",
                   Optional | Nillable},
                  {WSCargas::DocumentoTransporte2::TypeInfo(), "Pedido", "ArrayOfPedido2",
                   Optional | Nillable},
                  {WSCargas::Veiculo3::TypeInfo(), "Reboques", "ArrayOfVeiculo", Optional | Nillable},
                  {WSCargas::Pedido5::TypeInfo(), "TipoPercurso", "TipoPercurso2",
                   Optional | Nillable},
                  {WSCargas::Stage2::TypeInfo(), "TipoPercurso", "Vazio", Optional},
                  {WSCargas::DadosTransporte2::TypeInfo(), "Veiculo", "Veiculo4", Optional | Nillable},
                  {WSCargas::DadosTransporte2::TypeInfo(), "Reboque1", "Veiculo4",
                   Optional | Nillable},
                  {WSCargas::DadosTransporte2::TypeInfo(), "Reboque2", "Veiculo4",
                   Optional | Nillable},
                  // names letter for letter
                  {WSCargas::PedidoAgrupamento2::TypeInfo(), "NotasFiscal", "ArrayOfNotaFiscal2",
                   Optional | Nillable},
                  {WSCargas::PostagemCorreios2::TypeInfo(), "PLP", "string", Optional | Nillable},
                  {WSCargas::Agrupador2::TypeInfo(), "Roteirizacao", "ArrayOfRoteirizacao",
                   Optional | Nillable},
                  {WSMDFe::ProtocoloMDFeManual2::TypeInfo(), "protocoloMDFeManual", "Integer",
                   Optional},
                  // date-times of the cancellation namespace: optional and nillable
                  {WSCargas::EnvioCancelamentoCarga2::TypeInfo(), "DataCancelamento",
                   "TXSDateTime", Optional | Nillable},
                  {WSCargas::CargaCancelamento3::TypeInfo(), "DataCancelamento", "TXSDateTime",
                   Optional | Nillable},
              }),
              Lines{});
    // The summary order's two document lists: one type and item name, two members.
    const TMemberInfo* cte = FindMember(WSCargas::Pedido6::TypeInfo(), "CTe");
    // Looked up by name, so the result is null if the member has been renamed or removed.
    const TMemberInfo* nfse = FindMember(WSCargas::Pedido6::TypeInfo(), "NFSe");
    // Must be fatal, since both pointers are dereferenced in the lines that follow.
    ASSERT_TRUE(cte && nfse);
    // Equal addresses mean one and the same array type, so nothing but the member name separates
    // the two lists in a summary order.
    EXPECT_EQ(&cte->Type(), &nfse->Type());
    // The element name follows the document type and not the member: an entry of the CTe list is
    // called Documento, just like an entry of the NFSe list.
    EXPECT_EQ(cte->ItemName, "Documento");
    EXPECT_EQ(nfse->ItemName, "Documento");
    // Each type registers under its own namespace in the binding's file.
    for (const char* identity :
         {"WebService_Carga::CargaCancelamento", "WebService_CargaCancelamento::CargaCancelamento",
          "WebService_Carga::Carga", "WebService_Carga_Resumo::Carga",
          "WebService_Carregamento_EncaixeRetira::Pedido", "WebService_Rest_Segment::Pedido"})
        EXPECT_EQ(testing::BindingsWhoseFilesHold(identity, TTypeKind::Class),
                  std::set<std::string>{"WSCargas"})
            << identity;
}

// Two different segments are run through the same steps, so a value fixed at the first use would
// fail on the second pass. The order inside the loop matters: the setting is put in place first,
// and registration, the URI and the enumeration names are read while it holds.
TEST(CargoLoadStatusTypesTest, TheCustomerNamespaceFollowsTheSegmentSetting) {
    for (const std::string segment : {"ClienteAlfa", "Beta"}) {
        SCOPED_TRACE(segment);
        // A copy of the current settings, so that the customer segment is the one value that
        // changes and the rest stay as they were.
        TNamespaceSettings settings = NamespaceSettings();
        settings.CustomerSegment = segment;
        // This has to be a named local. A temporary would be destroyed at the end of the
        // statement, before the types below are registered, whereas this one lives until the end
        // of the pass.
        testing::TScopedSettings scoped(settings);
        // Each class bound to a schema type is listed ahead of the element class of the same XML
        // name, and the arrays come last; the expected log repeats this order, so reordering the
        // list means reordering the log lines too.
        RegisterTypes<WSCargas::Pedido5, WSCargas::Pedido, WSCargas::Stage2, WSCargas::Stage,
                      WSCargas::ArrayOfPedido2, WSCargas::ArrayOfStage>();
        // Computed while the segment is set, as the same text is expected in all seven log lines.
        const std::string uri = NamespaceUri(ns::WebService_Rest_Segment);
        // The expected log below is built from this very URI, so on its own it would still match
        // if the segment were missing from both. This check closes that gap: the first pass must
        // end in "Rest.ClienteAlfa" and the second in "Rest.Beta".
        EXPECT_TRUE(uri.ends_with("Dominio.ObjetosDeValor.WebService.Rest." + segment)) << uri;
        // The whole log is compared, so each pass must leave exactly these seven lines. The fourth
        // argument is the XML name, given when it differs from the class name: Pedido5 is
        // registered as "Pedido", while the class Pedido passes an empty string. The arrays follow
        // the same pattern, with ArrayOfPedido2 named and ArrayOfStage left empty. The one
        // external property name gives the element name of the Stage list in Pedido5.
        EXPECT_EQ(testing::RegistrationLog(),
                  (Lines{"RegisterXSClass(Pedido5, \"" + uri + "\", \"Pedido5\", \"Pedido\", false, ocDefault)",
                         "RegisterExternalPropName(Pedido5, \"Stage\", \"[ArrayItemName=\"Stage\"]\")",
                         "RegisterXSClass(Pedido, \"" + uri + "\", \"Pedido\", \"\", false, ocDefault)",
                         "RegisterXSClass(Stage2, \"" + uri + "\", \"Stage2\", \"Stage\", false, ocDefault)",
                         "RegisterXSClass(Stage, \"" + uri + "\", \"Stage\", \"\", false, ocDefault)",
                         "RegisterXSInfo(ArrayOfPedido2, \"" + uri + "\", \"ArrayOfPedido2\", \"ArrayOfPedido\")",
                         "RegisterXSInfo(ArrayOfStage, \"" + uri + "\", \"ArrayOfStage\", \"\")"}));
        // The segment reaches the text of enumeration values too, so the names are fetched inside
        // the pass. The empty TipoIntegracao value serves to select the enumeration; which value
        // it holds does not matter.
        const Lines values = EnumValueNames(SoapEnumTypeInfo(WSCargas::TipoIntegracao{}));
        // Index 112 is read below, so the list needs at least 113 names; stopping here prevents a
        // read past its end.
        ASSERT_GT(values.size(), 112u);
        // The segment can be a prefix or the entire name: in the second pass entry 40 begins with
        // "Beta" and entry 112 is just "Beta".
        EXPECT_EQ(values[40], segment + "FourKites");
        EXPECT_EQ(values[112], segment);
    }
}

// The name cases fix which number stands for which company, and the member cases then show which
// manifest uses which: MDFe2 takes Empresa4, from Embarcador_Pessoas, and MDFeAquaviario2 takes
// Empresa3, from Dominio_ObjetosDeValor. Code carried over from WSNFe with its numbers unchanged
// would refer to the wrong company.
TEST(CargoLoadStatusTypesTest, TheManifestsHoldTheTwoCompaniesOfWSMDFe) {
    // WSMDFe numbers its two Empresa records the other way round from WSNFe.
    EXPECT_EQ(testing::NameCaseProblems({
                  {"WSMDFe", "Dominio_ObjetosDeValor::Empresa", TTypeKind::Class, "Empresa3"},
                  {"WSMDFe", "Embarcador_Pessoas::Empresa", TTypeKind::Class, "Empresa4"},
                  {"WSNFe", "Dominio_ObjetosDeValor::Empresa", TTypeKind::Class, "Empresa4"},
                  {"WSNFe", "Embarcador_Pessoas::Empresa", TTypeKind::Class, "Empresa3"},
              }),
              Lines{});
    // A third class with the same XML name, which again shows that the number belongs to the C++
    // name and never reaches the XML.
    EXPECT_EQ(WSMDFe::Empresa2::TypeInfo().XmlName, "Empresa");
    // TransportadoraEmitente is one member name with a different type in each of the two
    // manifests, while the origin and destination terminals share a single array type. The
    // authorisation date and the status are optional but not nillable, unlike the carrier.
    EXPECT_EQ(testing::MemberCaseProblems({
                  {WSMDFe::MDFe2::TypeInfo(), "TransportadoraEmitente", "Empresa4",
                   Optional | Nillable},
                  {WSMDFe::MDFeAquaviario2::TypeInfo(), "TransportadoraEmitente", "Empresa3",
                   Optional | Nillable},
                  {WSMDFe::MDFeAquaviario2::TypeInfo(), "TerminaisOrigem", "ArrayOfTerminalPorto",
                   Optional | Nillable},
                  {WSMDFe::MDFeAquaviario2::TypeInfo(), "TerminaisDestino", "ArrayOfTerminalPorto",
                   Optional | Nillable},
                  {WSMDFe::MDFe2::TypeInfo(), "DataAutorizacao", "TXSDateTime", Optional},
                  {WSMDFe::MDFe2::TypeInfo(), "StatusMDFe", "StatusMDFe", Optional},
              }),
              Lines{});
    // ValePedagio: one schema type in both bindings.
    EXPECT_EQ(testing::Identity(WSNFe::ValePedagio2::TypeInfo()),
              testing::Identity(WSMDFe::ValePedagio2::TypeInfo()));
    // Each binding has a class of its own, so their addresses cannot be compared as they are
    // within one binding; the identity and the member signature are compared instead. A change to
    // the record in one binding has to be made in the other as well.
    EXPECT_EQ(testing::MemberSignature(WSNFe::ValePedagio2::TypeInfo()),
              testing::MemberSignature(WSMDFe::ValePedagio2::TypeInfo()));
    // Counting one side is enough, because the signatures were just found equal. These 7 members
    // are the ones counted twice in the manifests total.
    EXPECT_EQ(WSNFe::ValePedagio2::TypeInfo().Members.size(), 7u);
    // The parentheses around the set are needed: without them the comma between the two names
    // would be read as a separator of macro arguments.
    EXPECT_EQ(testing::BindingsWhoseFilesHold("MDFe::ValePedagio", TTypeKind::Class),
              (std::set<std::string>{"WSMDFe", "WSNFe"}));
}

// Each builder hands over a finished object tree and its expected log, in which an owner comes
// before what it owns. The cases cover several lists in one record, empty places in a list, a type
// that contains itself, two lists of one type and arrays of plain values.
TEST(CargoLoadStatusTypesTest, RecordsFreeWhatTheyOwnInTheirOrder) {
    EXPECT_EQ(testing::FreeCaseProblems({
        {"a cancellation: its CT-e and endorsement lists, then its date and two justifications",
         [] () -> TRemotable* {
             auto* e = new Traced<WSCargas::EnvioCancelamentoCarga2>("Envio");
             // The single objects are assigned in the reverse of the order in which they are
             // freed, so a release that followed assignment would be noticed.
             e->JustificativaCancelamento.Set(
                 new Traced<WSCargas::JustificativaCancelamento2>("JustificativaCancelamento"));
             e->Justificativa.Set(new Traced<WSCargas::Justificativa2>("Justificativa"));
             e->DataCancelamento.Set(new testing::TracedDateTime("DataCancelamento"));
             // The empty place in the middle is deliberate: the log goes from CTe1 straight to
             // CTe3, so a null entry adds nothing and does not stop the walk.
             e->CTes.Set(WSCargas::ArrayOfEnvioCancelamentoCTe{
                 new Traced<WSCargas::EnvioCancelamentoCTe2>("CTe1"), nullptr,
                 new Traced<WSCargas::EnvioCancelamentoCTe2>("CTe3")});
             // Assigned after the CT-e list yet freed before it, so the two lists also follow the
             // order of the members. Both are finished before the date and the two justifications.
             e->AverbacaoCTes.Set(WSCargas::ArrayOfEnvioCancelamentoAverbacaoCTe{
                 new Traced<WSCargas::EnvioCancelamentoAverbacaoCTe2>("Averbacao1"),
                 new Traced<WSCargas::EnvioCancelamentoAverbacaoCTe2>("Averbacao2")});
             return e;
         },
         {"Envio", "Averbacao1", "Averbacao2", "CTe1", "CTe3", "DataCancelamento", "Justificativa",
          "JustificativaCancelamento"}},
        {"a grouped load with its child loads",
         [] () -> TRemotable* {
             auto* g = new Traced<WSCargas::CargaAgrupadaAguardandoIntegracao2>("Grupo");
             // Elements are released from first to last, so the numbering of the labels is the
             // expected order.
             g->CargasFilhas.Set(WSCargas::ArrayOfCargaFilhaAguardandoIntegracao{
                 new Traced<WSCargas::CargaFilhaAguardandoIntegracao2>("Filha1"),
                 new Traced<WSCargas::CargaFilhaAguardandoIntegracao2>("Filha2"),
                 new Traced<WSCargas::CargaFilhaAguardandoIntegracao2>("Filha3")});
             return g;
         },
         {"Grupo", "Filha1", "Filha2", "Filha3"}},
        {"transport data: drivers, then trailers, carrier and vehicle in member order",
         [] () -> TRemotable* {
             auto* d = new Traced<WSCargas::DadosTransporte2>("Dados");
             // Three members share the type Veiculo4, so the labels are the only way to tell from
             // the log which of them was freed when.
             d->Veiculo.Set(new Traced<WSCargas::Veiculo4>("Veiculo"));
             // The second trailer is assigned before the first on purpose; the log must still show
             // Reboque1 ahead of Reboque2.
             d->Reboque2.Set(new Traced<WSCargas::Veiculo4>("Reboque2"));
             d->Reboque1.Set(new Traced<WSCargas::Veiculo4>("Reboque1"));
             d->Transportador.Set(new Traced<WSCargas::Empresa3>("Transportador"));
             d->Motoristas.Set(
                 WSCargas::ArrayOfMotorista2{new Traced<WSCargas::Motorista6>("Motorista")});
             return d;
         },
         {"Dados", "Motorista", "Reboque1", "Reboque2", "Transportador", "Veiculo"}},
        {"a transport-document vehicle whose trailers have trailers",
         [] () -> TRemotable* {
             // Veiculo3 holds a list of Veiculo3, so freeing one vehicle recurses. The labels give
             // the path in the tree: Reboque1.2 is the second trailer of the first trailer. The
             // walk goes depth first, so 1.1 and 1.2 are logged before Reboque2 is reached.
             auto* v = new Traced<WSCargas::Veiculo3>("Veiculo");
             auto* r1 = new Traced<WSCargas::Veiculo3>("Reboque1");
             r1->Reboques.Set(WSCargas::ArrayOfVeiculo{new Traced<WSCargas::Veiculo3>("Reboque1.1"),
                                                       new Traced<WSCargas::Veiculo3>("Reboque1.2")});
             auto* r2 = new Traced<WSCargas::Veiculo3>("Reboque2");
             // Here the empty place comes first in the list, and Reboque2.2 behind it must still
             // be freed.
             r2->Reboques.Set(WSCargas::ArrayOfVeiculo{nullptr,
                                                       new Traced<WSCargas::Veiculo3>("Reboque2.2")});
             // Passing the two pointers into the list gives their ownership to the root vehicle,
             // so the builder returns one pointer that answers for all six objects.
             v->Reboques.Set(WSCargas::ArrayOfVeiculo{r1, r2});
             return v;
         },
         {"Veiculo", "Reboque1", "Reboque1.1", "Reboque1.2", "Reboque2", "Reboque2.2"}},
        {"a summary order: its CT-e list, then its NFS-e list",
         [] () -> TRemotable* {
             auto* p = new Traced<WSCargas::Pedido6>("Pedido");
             // Both members have the same list type, so mixing them up would compile. The NFS-e
             // list is assigned first, and the log has to show both CT-e documents before it.
             p->NFSe.Set(WSCargas::ArrayOfDocumento{new Traced<WSCargas::Documento2>("NFSe1")});
             p->CTe.Set(WSCargas::ArrayOfDocumento{new Traced<WSCargas::Documento2>("CTe1"),
                                                   new Traced<WSCargas::Documento2>("CTe2")});
             return p;
         },
         {"Pedido", "CTe1", "CTe2", "NFSe1"}},
        {"a manifest: its date and carrier; its key and protocol arrays are not walked",
         [] () -> TRemotable* {
             auto* m = new Traced<WSMDFe::MDFe2>("MDFe");
             // Assigned before the date but freed after it.
             m->TransportadoraEmitente.Set(new Traced<WSMDFe::Empresa4>("Transportadora"));
             m->DataAutorizacao.Set(new testing::TracedDateTime("DataAutorizacao"));
             // The elements are text and not pointers to objects, so there is nothing to release
             // one by one and the log gets no entry.
             m->ChavesDeCTe.Set(WSMDFe::ArrayOfstring{u"3519", u"3520"});
             // The same holds for numbers: 7, 8 and 9 are values and must not be treated as
             // objects, which leaves three entries for the whole manifest.
             m->ProtocolosDeCTe.Set(WSMDFe::ArrayOfint{7, 8, 9});
             return m;
         },
         {"MDFe", "DataAutorizacao", "Transportadora"}},
    }),
              Lines{});
}

}  // namespace
}  // namespace korva::soap
