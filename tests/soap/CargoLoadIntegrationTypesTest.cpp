// The load service's maritime and booking records, its order, invoice and protocol records and
// the load-integration record: what each binding declares, the booking family written whole in
// the order of its tables, one XML name kept apart by namespace, and what the 269-member record
// owns.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CargoCatalogue.h"
#include "TestSchema.h"
#include "WSCTe.h"
#include "WSCargas.h"
#include "WSNFe.h"

namespace korva::soap {
namespace {

using Lines = std::vector<std::string>;
using testing::FreedLog;
using testing::Traced;

// Each subject gives a name, the schema identities it covers, a member total, four counts and a
// second total. The figures move together: nineteen records with counts {19, 0, 0, 0} have 120
// twice, while six records with counts {6, 3, 1, 0} have 121 and 236, since Protocolos, Pedido and
// NotaFiscal also occur in WSNFe and Protocolos in WSCTe as well. A member added to one of these
// records shifts both totals.
TEST(CargoLoadIntegrationTypesTest, EachBindingDeclaresTheRecordsOfEachGroup) {
    const std::vector<testing::TSubject> subjects{
        {"maritime and booking records",
         {"WebService_Carga::DadosTransporteMaritimo", "WebService_Carga::NavioViagem",
          "WebService_Carga::PortoViagem", "WebService_Carga::Despachante",
          "WebService_Carga::Especie", "WebService_Carga::InLand",
          "WebService_Carga::ViaTransporte", "WebService_Carga::CargaAtualizacaoRolagem",
          "WebService_Carga::Booking", "WebService_Carga::BookingStatus",
          "WebService_Carga::BookingStatusMaritme", "WebService_Carga::BookingStatusAir",
          "WebService_Carga::BookingPortage", "WebService_Carga::BookingPortageFreight",
          "WebService_Carga::BookingPortageRoutingInformation",
          "WebService_Carga::BookingPortageCargoDetails", "WebService_Carga::BookingContainer",
          "WebService_Carga::BookingContainerDetails", "WebService_Carga::RetornoBooking"},
         120, {19, 0, 0, 0}, 120},
        {"order, invoice and protocol records",
         {"WebService_Carga::Protocolos", "WebService_Carga::Pedido",
          "WebService_Carga::NotaFiscal", "WebService_Carga::CargaIntegracaoCompleta",
          "WebService_Carga::AjusteDatasPedido", "WebService_Carga::CodigosIntegracao"},
         121, {6, 3, 1, 0}, 236},
        {"the load-integration record", {"WebService_Carga::CargaIntegracao"}, 269, {1, 0, 0, 0}, 269},
    };
    // EXPECT instead of ASSERT lets the remaining subjects run after one has failed, and comparing
    // with an empty list makes the failure message print the problems themselves.
    for (const testing::TSubject& subject : subjects)
        EXPECT_EQ(testing::SubjectProblems(subject), Lines{}) << subject.Name;
}

// The member table is read as data: one pass tallies flags, item names and 64-bit members, then a
// few members are checked by name, and last a live object shows what a fresh record would write.
TEST(CargoLoadIntegrationTypesTest, TheLoadIntegrationRecord) {
    const TTypeInfo& info = WSCargas::CargaIntegracao2::TypeInfo();
    // Fatal on purpose, because the tallies below only make sense against a table of this size.
    ASSERT_EQ(info.Members.size(), 269u);
    std::map<int, std::size_t> flags;
    std::size_t items = 0;
    Lines int64;
    for (const TMemberInfo& m : info.Members) {
        // The map gains an entry only for a flag combination that occurs, so comparing the whole
        // map later also proves that no member is required or merely nillable.
        ++flags[m.Flags];
        items += m.ItemName.empty() ? 0 : 1;
        if (m.Type().Kind == TTypeKind::Int64) int64.emplace_back(m.Name);
    }
    // 79 + 190 = 269, so these two combinations account for the whole table. The extra parentheses
    // keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(flags, (std::map<int, std::size_t>{{Optional, 79}, {Optional | Nillable, 190}}));
    EXPECT_EQ(items, 11u);
    // The list holds names and not a count, so a second 64-bit member, or a different one, shows
    // up by name.
    EXPECT_EQ(int64, Lines{"ProtocoloCotacao"});
    // Each case is a type, a member name, the expected type name and the exact flags. The load
    // spells its member ExecaoCab and the order spells its own ExecaoCap; both spellings are
    // pinned, so making them uniform breaks this test. DataEmissao is the one member here that is
    // optional without being nillable.
    EXPECT_EQ(testing::MemberCaseProblems({
                  {info, "ExecaoCab", "Boolean", Optional | Nillable},
                  {WSCargas::Pedido7::TypeInfo(), "ExecaoCap", "Boolean", Optional | Nillable},
                  {WSNFe::Pedido2::TypeInfo(), "TipoServicoCarga", "TipoServicoCarga",
                   Optional | Nillable},
                  {info, "DiasRestricaoEntrega", "ArrayOfDiaSemana", Optional | Nillable},
                  {info, "CTes", "ArrayOfCTe", Optional | Nillable},
                  {info, "NotasFiscais", "ArrayOfNotaFiscal2", Optional | Nillable},
                  {info, "Produtos", "ArrayOfProduto", Optional | Nillable},
                  {info, "BlocosCarregamento", "ArrayOfBlocoCarregamento2", Optional | Nillable},
                  {info, "Filial", "Filial4", Optional | Nillable},
                  {info, "Veiculo", "Veiculo4", Optional | Nillable},
                  {info, "ViaTransporte", "ViaTransporte2", Optional | Nillable},
                  {info, "SenhaAgendamentoEntrega", "string", Optional | Nillable},
                  {WSCargas::NotaFiscal4::TypeInfo(), "DataEmissao", "TXSDateTime", Optional},
              }),
              Lines{});
    // The item name belongs to the member and not to the array type: the member is
    // DiasRestricaoEntrega, its type ArrayOfDiaSemana, and one element is called DiaSemana.
    EXPECT_EQ(FindMember(info, "DiasRestricaoEntrega")->ItemName, "DiaSemana");
    EXPECT_EQ(FindMember(info, "CTes")->ItemName, "CTe");
    // A new record writes nothing until a member is set; a credential is a plain member, with a
    // fake value here.
    WSCargas::CargaIntegracao2 carga;
    // This works because the whole table is optional, as the flag tally showed; a required or
    // nillable member counts as stored even when untouched, as the booking test shows.
    for (const TMemberInfo& m : info.Members) EXPECT_FALSE(m.IsStored(carga)) << m.Name;
    carga.SenhaAgendamentoEntrega.Set(u"senha-de-teste");
    EXPECT_TRUE(carga.SenhaAgendamentoEntrega.Stored());
}

// The parties are found through the type information instead of being named in code, so a twelfth
// member of this type would be picked up and would fail the list comparison. Each one gets a
// separate traced object, and the log after the delete shows that none is lost, shared or freed
// twice.
TEST(CargoLoadIntegrationTypesTest, ElevenPartiesEachOwnTheirOwnObject) {
    // The final comparison is against the whole log, so entries left over from earlier work would
    // make it fail.
    FreedLog().clear();
    auto* carga = new Traced<WSCargas::CargaIntegracao2>("Carga");
    std::vector<std::string> parties;
    for (const TMemberInfo& m : WSCargas::CargaIntegracao2::TypeInfo().Members) {
        // Types are compared by the address of their type information, which picks members that
        // hold a Pessoa2 directly and passes over arrays and other classes.
        if (&m.Type() != &WSCargas::Pessoa2::TypeInfo()) continue;
        parties.emplace_back(m.Name);
        // The object is labelled with the member's name, so the list of names doubles as the
        // expected log.
        TRemotable* pessoa = new Traced<WSCargas::Pessoa2>(std::string(m.Name));
        // The member is set without knowing its C++ name: Address finds it inside the record and
        // SetObjects receives a run of one pointer. From here the record owns the object, so the
        // test must not delete it.
        ASSERT_TRUE(m.Ops->SetObjects(m.Address(*carga), {&pessoa, 1}));
    }
    // Checked before the delete, so a wrong set of members is reported apart from a wrong freeing
    // order.
    EXPECT_EQ(parties, (Lines{"ClienteAdicional", "ClienteDonoContainer", "ClientePropostaComercial",
                              "Destinatario", "Embarcador", "Expedidor", "PontoPartida",
                              "ProvedorOS", "Recebedor", "Remetente", "Tomador"}));
    // Deleted by hand, because the log has to be read after the record is gone and still inside
    // this test.
    delete carga;
    // The record comes first in the log and its parties follow in table order, giving twelve
    // entries in all.
    Lines expected{"Carga"};
    expected.insert(expected.end(), parties.begin(), parties.end());
    EXPECT_EQ(FreedLog(), expected);
}

// The member order of three records is pinned by name, then ten classes are created through their
// type information to show that an untouched object already counts every member as stored. Unlike
// the parties of the load record, these members do not run alphabetically, so sorting the tables
// would change the order checked here.
TEST(CargoLoadIntegrationTypesTest, TheBookingFamilyIsWrittenWholeInTheOrderOfItsTables) {
    // The type information is held by reference, so a case refers to the one registered object and
    // not to a copy.
    struct Case {
        const TTypeInfo& Class;
        Lines Order;
    };
    const std::vector<Case> cases{
        {WSCargas::Booking2::TypeInfo(),
         {"ProtocolReferenceIntegration", "ClientReference", "Reference", "ModeOfTransport",
          "TypeOfTransport", "Status", "Portage", "Container"}},
        {WSCargas::BookingStatus2::TypeInfo(), {"ShipmentStatus", "StatusMaritme", "StatusAir"}},
        {WSCargas::BookingStatusMaritme2::TypeInfo(),
         {"StatusCode", "StatusDateTime", "UTCTimeDifference", "StatusLocation", "StatusRemarks"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Class.Name));
        Lines names;
        for (const TMemberInfo& m : c.Class.Members) names.emplace_back(m.Name);
        // Comparing whole lists catches a missing or extra member as well as a swapped pair. The
        // order matters again when a booking is freed: Status, Portage, Container.
        EXPECT_EQ(names, c.Order);
    }
    // Every member of the family is written, set or not.
    for (const char* name : {"Booking2", "BookingStatus2", "BookingStatusMaritme2",
                             "BookingStatusAir2", "BookingPortage2", "BookingPortageFreight2",
                             "BookingPortageRoutingInformation2", "BookingPortageCargoDetails2",
                             "BookingContainer2", "BookingContainerDetails2"}) {
        // Stays null when no class of the binding has this name, which the assertion after the
        // loop turns into a failure before the pointer is used.
        const TTypeInfo* cls = nullptr;
        for (const TTypeInfo* t : testing::ComplexTypeClasses(testing::CargoBinding("WSCargas")))
            if (t->Name == name) cls = t;
        ASSERT_NE(cls, nullptr) << name;
        // Create builds the object from the type information alone, so the loop needs no C++ type
        // per name; the unique_ptr takes ownership of the raw pointer it returns.
        std::unique_ptr<TRemotable> object(cls->Create());
        for (const TMemberInfo& m : cls->Members) {
            // Only the Optional bit is tested, so required and nillable members both pass.
            EXPECT_EQ(m.Flags & Optional, 0) << name << "." << m.Name;
            EXPECT_TRUE(m.IsStored(*object)) << name << "." << m.Name;
        }
    }
    // A required or nillable member is a plain field.
    WSCargas::Booking2 booking;
    // Field() gives direct access to the value, whereas the optional members of the other records
    // are assigned with Set, after which they count as stored.
    booking.ModeOfTransport.Field() = 3;
    booking.Reference.Field() = u"BK-1";
    EXPECT_EQ(booking.ModeOfTransport.Get(), 3);
    EXPECT_TRUE(booking.Reference.Stored());
    // The same name has different types in sibling records: PortOfLoading is a date-time and
    // VoyageNo an integer in the routing information, while both are strings in the freight
    // record. Despachante is likewise a string there and a class in the load record. Odd spellings
    // such as PortOfoadingLocation are matched exactly as they stand.
    EXPECT_EQ(testing::MemberCaseProblems({
                  {WSCargas::BookingStatus2::TypeInfo(), "StatusMaritme", "BookingStatusMaritme2",
                   Nillable},
                  {WSCargas::BookingPortageRoutingInformation2::TypeInfo(), "PortOfoadingLocation",
                   "string", Nillable},
                  {WSCargas::BookingPortageRoutingInformation2::TypeInfo(),
                   "PortOfDischargLocation", "string", Nillable},
                  {WSCargas::BookingPortageRoutingInformation2::TypeInfo(), "PortOfLoading",
                   "TXSDateTime", Required},
                  {WSCargas::BookingPortageRoutingInformation2::TypeInfo(), "VoyageNo", "Integer",
                   Required},
                  {WSCargas::BookingPortageFreight2::TypeInfo(), "PortOfLoading", "string", Nillable},
                  {WSCargas::BookingPortageFreight2::TypeInfo(), "VoyageNo", "string", Nillable},
                  {WSCargas::BookingPortageFreight2::TypeInfo(), "Despachante", "string", Nillable},
                  {WSCargas::CargaIntegracao2::TypeInfo(), "Despachante", "Despachante2",
                   Optional | Nillable},
                  {WSCargas::NavioViagem2::TypeInfo(), "DataDeadLCarga", "string", Optional | Nillable},
                  {WSCargas::DadosTransporteMaritimo2::TypeInfo(), "SegundaDataDeadLineDraf",
                   "string", Optional | Nillable},
              }),
              Lines{});
}

// Each case maps a binding, a schema identity and a kind to the C++ class expected for it. The
// number at the end of a class name has meaning only inside one binding:
// WebService_Carga::Protocolos is Protocolos4 in WSCargas and WSNFe but Protocolos2 in WSCTe. Look
// a class up by its namespace, not by its number.
TEST(CargoLoadIntegrationTypesTest, OneXmlNameSeveralTypesKeptApartByNamespace) {
    EXPECT_EQ(testing::NameCaseProblems({
                  // the protocol pair of the load service beside the documentation protocol
                  {"WSCargas", "WebService_Carga::Protocolos", TTypeKind::Class, "Protocolos4"},
                  {"WSNFe", "WebService_Carga::Protocolos", TTypeKind::Class, "Protocolos4"},
                  {"WSCTe", "WebService_Carga::Protocolos", TTypeKind::Class, "Protocolos2"},
                  {"WSCargas", "Embarcador_Documentos::Protocolos", TTypeKind::Class, "Protocolos3"},
                  {"WSCargas", "WebService_Carga::ArrayOfProtocolos", TTypeKind::DynArray,
                   "ArrayOfProtocolos2"},
                  {"WSCargas", "Embarcador_Documentos::ArrayOfProtocolos", TTypeKind::DynArray,
                   "ArrayOfProtocolos"},
                  // three invoices in WSCargas
                  {"WSCargas", "WebService_Carga::NotaFiscal", TTypeKind::Class, "NotaFiscal4"},
                  {"WSCargas", "Embarcador_NFe::NotaFiscal", TTypeKind::Class, "NotaFiscal5"},
                  {"WSCargas", "Embarcador_CTe::NotaFiscal", TTypeKind::Class, "NotaFiscal6"},
                  {"WSNFe", "WebService_Carga::NotaFiscal", TTypeKind::Class, "NotaFiscal3"},
                  {"WSCargas", "WebService_Carga::ArrayOfNotaFiscal", TTypeKind::DynArray,
                   "ArrayOfNotaFiscal"},
                  {"WSNFe", "WebService_Carga::ArrayOfNotaFiscal", TTypeKind::DynArray,
                   "ArrayOfNotaFiscal2"},
                  // orders of several namespaces
                  {"WSCargas", "WebService_Carga::Pedido", TTypeKind::Class, "Pedido7"},
                  {"WSNFe", "WebService_Carga::Pedido", TTypeKind::Class, "Pedido2"},
                  {"WSCTe", "WebService_Ocorrencia::Pedido", TTypeKind::Class, "Pedido2"},
              }),
              Lines{});
    // Here Protocolos2 derives from Protocolos4, the class bound to the schema type, whereas in
    // WSCTe the name Protocolos2 is that bound class itself.
    EXPECT_EQ(&WSCargas::Protocolos2::TypeInfo().Base(), &WSCargas::Protocolos4::TypeInfo());
    EXPECT_EQ(&WSCargas::Pedido3::TypeInfo().Base(), &WSCargas::Pedido7::TypeInfo());
    EXPECT_EQ(&WSCargas::NotaFiscal::TypeInfo().Base(), &WSCargas::NotaFiscal4::TypeInfo());
    // The order's products are the load products of Embarcador.Carga, its ordered products those
    // of Embarcador.Pedido.
    EXPECT_EQ(&FindMember(WSCargas::Pedido7::TypeInfo(), "Produtos")->Type().ElementType(),
              &WSCargas::CargaPedidoProduto2::TypeInfo());
    // Two product lists sit side by side in one order, and comparing the addresses of the element
    // types proves that they do not share a class.
    EXPECT_EQ(&FindMember(WSCargas::Pedido7::TypeInfo(), "ProdutosPedido")->Type().ElementType(),
              &WSCargas::Produto3::TypeInfo());
    EXPECT_EQ(&FindMember(WSCargas::Pedido7::TypeInfo(), "NotasFiscais")->Type().ElementType(),
              &WSCargas::NotaFiscal4::TypeInfo());
    // The address comparison also ties the sender to WSNFe's own Pessoa2, since the same class
    // name exists in the other bindings too.
    EXPECT_EQ(&FindMember(WSNFe::Protocolos4::TypeInfo(), "Remetente")->Type(),
              &WSNFe::Pessoa2::TypeInfo());
}

// Each case pairs a builder with the labels expected in the log. The builders assign members in a
// different order from the one expected, so the log can only match if freeing follows the record's
// own order and not the order of assignment.
TEST(CargoLoadIntegrationTypesTest, RecordsFreeTheirObjectsInTheirOrder) {
    EXPECT_EQ(testing::FreeCaseProblems({
        {"a protocol pair: recipient, then sender",
         [] () -> TRemotable* {
             auto* p = new Traced<WSCTe::Protocolos2>("Protocolos");
             p->Remetente.Set(new Traced<WSCTe::Pessoa2>("Remetente"));
             p->Destinatario.Set(new Traced<WSCTe::Pessoa2>("Destinatario"));
             // A plain number owns nothing, so it leaves no entry in the log.
             p->protocoloIntegracaoCarga.Set(12);
             return p;
         },
         {"Protocolos", "Destinatario", "Remetente"}},
        {"an invoice of the load service: its products, then its objects",
         [] () -> TRemotable* {
             auto* n = new Traced<WSNFe::NotaFiscal3>("NotaFiscal");
             // Assigned first and freed last. The product goes before the date, the sender and the
             // freight value, although Produtos sorts after DataEmissao and Emitente, so array
             // elements are released ahead of single objects.
             n->ValorFrete.Set(new testing::TracedDecimal("ValorFrete"));
             n->Emitente.Set(new Traced<WSNFe::Pessoa2>("Emitente"));
             n->DataEmissao.Set(new testing::TracedDateTime("DataEmissao"));
             n->Produtos.Set(WSNFe::ArrayOfProduto{new Traced<WSNFe::Produto2>("Produto")});
             return n;
         },
         {"NotaFiscal", "Produto", "DataEmissao", "Emitente", "ValorFrete"}},
        {"a complete load: its orders, then its branch",
         [] () -> TRemotable* {
             auto* c = new Traced<WSCargas::CargaIntegracaoCompleta2>("Completa");
             c->Filial.Set(new Traced<WSCargas::Filial4>("Filial"));
             // Again the array goes first: Pedido is logged before Filial, which was assigned
             // earlier.
             c->Pedidos.Set(WSCargas::ArrayOfPedido{new Traced<WSCargas::Pedido7>("Pedido")});
             return c;
         },
         {"Completa", "Pedido", "Filial"}},
        {"a booking: status (maritime, air), portage, container",
         [] () -> TRemotable* {
             auto* b = new Traced<WSCargas::Booking2>("Booking");
             b->Container.Field() = new Traced<WSCargas::BookingContainer2>("Container");
             b->Portage.Field() = new Traced<WSCargas::BookingPortage2>("Portage");
             // Nested objects are freed depth first: the maritime status, its date and the air
             // status all go before the booking moves on to its portage.
             auto* status = new Traced<WSCargas::BookingStatus2>("Status");
             status->StatusAir.Field() = new Traced<WSCargas::BookingStatusAir2>("Status.Air");
             auto* maritme = new Traced<WSCargas::BookingStatusMaritme2>("Status.Maritme");
             maritme->StatusDateTime.Field() = new testing::TracedDateTime("Status.Maritme.Data");
             status->StatusMaritme.Field() = maritme;
             b->Status.Field() = status;
             return b;
         },
         {"Booking", "Status", "Status.Maritme", "Status.Maritme.Data", "Status.Air", "Portage",
          "Container"}},
    }),
              Lines{});
}

}  // namespace
}  // namespace korva::soap
