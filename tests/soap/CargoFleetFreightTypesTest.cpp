// The cargo platform's order-change, branch, logistics, product-address and access-profile
// records, its driver, vehicle-model and staff records, its fleet, maritime and container
// records and its freight values, in the four cargo bindings: what each binding declares, under
// which names, and how a record frees what it owns, recursive records included.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CargoCatalogue.h"
#include "TestSchema.h"
#include "WSCTe.h"
#include "WSCargas.h"
#include "WSMDFe.h"
#include "WSNFe.h"

namespace korva::soap {
namespace {

using Lines = std::vector<std::string>;
using testing::FreedLog;
using testing::Traced;
using testing::TracedDecimal;

// The numbers of a subject depend on each other. The 8 fleet records have 96 members and stand in
// all four bindings, which gives 4 * 96 = 384. Of the freight values, 6 records with 36 members
// stand in WSCargas and 3 of them in WSNFe and WSCTe too, which gives 66. Adding a member changes
// the first figure by one and the last by one for each binding that has it.
TEST(CargoFleetFreightTypesTest, EachBindingDeclaresTheRecordsOfEachGroup) {
    const std::vector<testing::TSubject> subjects{
        {"order change, branch, logistics, product address, access profile",
         {"WebService_Pedido::AlteracaoPedido", "WebService_Pedido::RetornoAlteracaoPedido",
          "WebService_Pedido::Filiais", "WebService_Pedido::Organizacao",
          "Embarcador_Filial::Filial", "Embarcador_Logistica::Fronteira",
          "Embarcador_Logistica::SubareaCliente", "Embarcador_Produtos::EnderecoProduto",
          "Embarcador_Usuarios::PerfilAcesso"},
         57, {9, 4, 0, 0}, 78},
        {"drivers, vehicle models and staff",
         {"Embarcador_Carga::Motorista", "Embarcador_Carga::MotoristaContato",
          "Embarcador_Carga::ModeloVeicular", "Embarcador_Carga::DivisaoCapacidadeModeloVeicular",
          "Embarcador_Carga::UnidadeDeMedida", "Embarcador_Carga::Funcionario",
          "Embarcador_Carga::Anexo"},
         65, {7, 6, 6, 6}, 230},
        {"fleet",
         {"Embarcador_Frota::Veiculo", "Embarcador_Frota::Equipamento", "Embarcador_Frota::Modelo",
          "Embarcador_Frota::Marca", "Embarcador_Frota::Proprietario",
          "Embarcador_Frota::SegmentoVeiculo", "Embarcador_Frota::TecnologiaRastreador",
          "Embarcador_Frota::TipoComunicacaoRastreador"},
         96, {8, 8, 8, 8}, 384},
        {"maritime and containers",
         {"Embarcador_Carga::Navio", "Embarcador_Carga::Porto", "Embarcador_Carga::TerminalPorto",
          "Embarcador_Carga::Viagem", "Embarcador_Carga::Schedule", "Embarcador_Carga::Transbordo",
          "Embarcador_Carga::Container", "Embarcador_Carga::TipoContainer"},
         94, {8, 8, 7, 5}, 336},
        {"freight values",
         {"Embarcador_Frete::FreteValor", "Embarcador_Frete::Componente",
          "Embarcador_Frete::ComponenteAdicional", "Embarcador_Frete::FreteRota",
          "Embarcador_Carga::FreteNegociado", "Embarcador_Carga::FreteNegociadoAprovador"},
         36, {6, 3, 3, 0}, 66},
    };
    // Each group is reported by its label and the loop goes on after a failure, so one run shows
    // the problems of every group.
    for (const testing::TSubject& subject : subjects)
        EXPECT_EQ(testing::SubjectProblems(subject), Lines{}) << subject.Name;
}

// Each case is checked against two sources, the type tables of the bindings and the files behind
// them, and both must give the same set. A record and its array are separate cases because they
// can differ: TerminalPorto is declared in four bindings, ArrayOfTerminalPorto in WSMDFe alone.
TEST(CargoFleetFreightTypesTest, TypesAndArraysStandInTheBindingsTheFilesName) {
    struct Case {
        const char* Identity;
        TTypeKind Kind;
        std::set<std::string> Bindings;
    };
    const std::vector<Case> cases{
        {"Embarcador_Carga::ArrayOfTerminalPorto", TTypeKind::DynArray, {"WSMDFe"}},
        {"Embarcador_Carga::TerminalPorto", TTypeKind::Class, {"WSCargas", "WSNFe", "WSCTe", "WSMDFe"}},
        {"Embarcador_Carga::Transbordo", TTypeKind::Class, {"WSCargas", "WSNFe"}},
        {"Embarcador_Carga::ArrayOfTransbordo", TTypeKind::DynArray, {"WSCargas", "WSNFe"}},
        {"Embarcador_Carga::Container", TTypeKind::Class, {"WSCargas", "WSNFe", "WSCTe"}},
        {"Embarcador_Carga::ArrayOfContainer", TTypeKind::DynArray, {"WSCargas", "WSNFe", "WSCTe"}},
        {"Embarcador_Frete::FreteRota", TTypeKind::Class, {"WSCargas"}},
        {"Embarcador_Carga::FreteNegociado", TTypeKind::Class, {"WSCargas"}},
        {"Embarcador_Carga::ArrayOfFreteNegociadoAprovador", TTypeKind::DynArray, {"WSCargas"}},
        {"Embarcador_Frete::FreteValor", TTypeKind::Class, {"WSCargas", "WSNFe", "WSCTe"}},
        {"Embarcador_Carga::Funcionario", TTypeKind::Class, {"WSCargas"}},
        {"Embarcador_Filial::Filial", TTypeKind::Class, {"WSCargas", "WSNFe"}},
    };
    for (const Case& c : cases) {
        std::set<std::string> declaring;
        // The kind is part of the lookup, so a declaration of the same identity but another kind
        // does not count.
        for (const TBindingUnit* unit : testing::CargoBindings())
            if (testing::FindDeclared(*unit, c.Identity, c.Kind)) declaring.insert(std::string(unit->Name));
        EXPECT_EQ(declaring, c.Bindings) << c.Identity;
        EXPECT_EQ(testing::BindingsWhoseFilesHold(c.Identity, c.Kind), c.Bindings) << c.Identity;
    }
}

// One XML name can stand for several schema types, and the number in the class name tells them
// apart within a binding. In WSCargas the Motorista of Embarcador_Carga is Motorista6 and that of
// Dominio_ObjetosDeValor is Motorista5. The numbers do not carry over: the first is Motorista2 in
// WSNFe and Motorista4 in WSCTe. An array has a number of its own, as ArrayOfMotorista2 holds
// Motorista6.
TEST(CargoFleetFreightTypesTest, NumberedNamesFollowTheSchemaTypeInEachBinding) {
    EXPECT_EQ(testing::NameCaseProblems({
        // three drivers in WSCargas, two in WSCTe
        {"WSCargas", "Embarcador_Carga::Motorista", TTypeKind::Class, "Motorista6"},
        {"WSCargas", "Dominio_ObjetosDeValor::Motorista", TTypeKind::Class, "Motorista5"},
        {"WSCargas", "Embarcador_Carga::ArrayOfMotorista", TTypeKind::DynArray, "ArrayOfMotorista2"},
        {"WSCargas", "Dominio_ObjetosDeValor::ArrayOfMotorista", TTypeKind::DynArray, "ArrayOfMotorista3"},
        {"WSNFe", "Embarcador_Carga::Motorista", TTypeKind::Class, "Motorista2"},
        {"WSCTe", "Embarcador_Carga::Motorista", TTypeKind::Class, "Motorista4"},
        {"WSCTe", "Dominio_ObjetosDeValor::Motorista", TTypeKind::Class, "Motorista3"},
        {"WSCTe", "Embarcador_Carga::ArrayOfMotorista", TTypeKind::DynArray, "ArrayOfMotorista"},
        {"WSMDFe", "Embarcador_Carga::Motorista", TTypeKind::Class, "Motorista2"},
        // the fleet vehicle
        {"WSCargas", "Embarcador_Frota::Veiculo", TTypeKind::Class, "Veiculo4"},
        {"WSCargas", "Embarcador_Frota::ArrayOfVeiculo", TTypeKind::DynArray, "ArrayOfVeiculo2"},
        {"WSNFe", "Embarcador_Frota::Veiculo", TTypeKind::Class, "Veiculo2"},
        {"WSMDFe", "Embarcador_Frota::ArrayOfVeiculo", TTypeKind::DynArray, "ArrayOfVeiculo"},
        // the branch
        {"WSCargas", "Embarcador_Filial::Filial", TTypeKind::Class, "Filial4"},
        {"WSCargas", "Dominio_ObjetosDeValor::Filial", TTypeKind::Class, "Filial3"},
        {"WSNFe", "Embarcador_Filial::Filial", TTypeKind::Class, "Filial2"},
              }),
              Lines{});
    // Every holder of these types in a binding holds that binding's class.
    EXPECT_EQ(&FindMember(WSCargas::Veiculo4::TypeInfo(), "Reboques")->Type(),
              &WSCargas::ArrayOfVeiculo2::TypeInfo());
    // Closes the circle of the recursive record: the trailers of Veiculo4 are an ArrayOfVeiculo2,
    // whose elements are Veiculo4 again. Addresses are compared, so a second type info with equal
    // contents would not pass.
    EXPECT_EQ(&WSCargas::ArrayOfVeiculo2::TypeInfo().ElementType(), &WSCargas::Veiculo4::TypeInfo());
    EXPECT_EQ(&FindMember(WSCargas::Veiculo4::TypeInfo(), "Motoristas")->Type(),
              &WSCargas::ArrayOfMotorista2::TypeInfo());
    // ArrayOfMotorista3 belongs to the other Motorista, so this check catches a vehicle whose
    // drivers were taken from the wrong namespace.
    EXPECT_EQ(&WSCargas::ArrayOfMotorista2::TypeInfo().ElementType(), &WSCargas::Motorista6::TypeInfo());
    EXPECT_EQ(&FindMember(WSCargas::EnderecoProduto2::TypeInfo(), "Filial")->Type(),
              &WSCargas::Filial4::TypeInfo());
    // The same member leads to Filial2 here and to Filial4 in WSCargas. The name Filial2 exists in
    // both bindings with different roles: the record itself in WSNFe, a class derived from Filial4
    // in WSCargas.
    EXPECT_EQ(&FindMember(WSNFe::EnderecoProduto2::TypeInfo(), "Filial")->Type(),
              &WSNFe::Filial2::TypeInfo());
    EXPECT_EQ(&FindMember(WSCTe::Veiculo2::TypeInfo(), "Motoristas")->Type().ElementType(),
              &WSCTe::Motorista4::TypeInfo());
    // The element class of the branch in WSCargas is Filial2, registered as "Filial".
    EXPECT_EQ(&WSCargas::Filial2::TypeInfo().Base(), &WSCargas::Filial4::TypeInfo());
    EXPECT_EQ(WSCargas::Filial2::TypeInfo().XmlName, "Filial");
    // Filial and Filial2 differ by their base: Filial derives from Filial3, the branch of
    // Dominio_ObjetosDeValor, and Filial2 from Filial4, the branch of Embarcador_Filial.
    EXPECT_EQ(&WSCargas::Filial::TypeInfo().Base(), &WSCargas::Filial3::TypeInfo());
}

// Each case gives a class, a member, its type name and its flags, chosen where a guess from a
// similar member would go wrong. Tara is an Integer in Container2 and a decimal in TipoContainer2;
// Marca is text in Equipamento2 and a record in Modelo2; the spelling is Renavan in Equipamento2
// and Renavam in Veiculo2. Flags do not follow from the type either: Porto2 has one Integer that
// is Nillable and one that is not.
TEST(CargoFleetFreightTypesTest, MembersTheCatalogueWarnsAbout) {
    EXPECT_EQ(testing::MemberCaseProblems({
        {WSCargas::SubareaCliente2::TypeInfo(), "CodigoCliente", "Double", Optional},
        {WSCargas::AlteracaoPedido2::TypeInfo(), "PesoBrutoTotal", "TXSDecimal", Optional},
        {WSCargas::RetornoAlteracaoPedido2::TypeInfo(), "Situacao", "SituacaoAlteracaoPedido", Optional},
        {WSCargas::PerfilAcesso2::TypeInfo(), "Situacao", "string", Optional | Nillable},
        {WSNFe::Container2::TypeInfo(), "Tara", "Integer", Optional},
        {WSNFe::TipoContainer2::TypeInfo(), "Tara", "TXSDecimal", Optional},
        {WSCTe::Container2::TypeInfo(), "DencidadeProduto", "TXSDecimal", Optional},
        {WSCTe::Equipamento2::TypeInfo(), "Marca", "string", Optional | Nillable},
        {WSCTe::Equipamento2::TypeInfo(), "Modelo", "string", Optional | Nillable},
        {WSCTe::Equipamento2::TypeInfo(), "Renavan", "string", Optional | Nillable},
        {WSCTe::Veiculo2::TypeInfo(), "Renavam", "string", Optional | Nillable},
        {WSCTe::Veiculo2::TypeInfo(), "Modelo", "Modelo2", Optional | Nillable},
        {WSCTe::Modelo2::TypeInfo(), "Marca", "Marca2", Optional | Nillable},
        {WSCTe::Veiculo2::TypeInfo(), "CentroResultado", "CentroResultado4", Optional | Nillable},
        {WSCargas::Veiculo4::TypeInfo(), "CentroResultado", "CentroResultado3", Optional | Nillable},
        {WSMDFe::Veiculo2::TypeInfo(), "PossuiTagValePedagio", "Boolean", Optional | Nillable},
        {WSMDFe::Veiculo2::TypeInfo(), "TipoTagValePedagio", "ModoCompraValePedagioTarget", Optional | Nillable},
        {WSMDFe::Porto2::TypeInfo(), "DiasAntesDoPodParaEnvioDaDocumentacao", "Integer", Optional | Nillable},
        {WSMDFe::Porto2::TypeInfo(), "QuantidadeHorasFaturamentoAutomatico", "Integer", Optional},
        {WSMDFe::Motorista2::TypeInfo(), "Ativo", "Boolean", Optional | Nillable},
        {WSMDFe::Motorista2::TypeInfo(), "tipoMotorista", "TipoMotorista", Optional},
        {WSMDFe::DivisaoCapacidadeModeloVeicular2::TypeInfo(), "Coluna", "Integer", Optional | Nillable},
        {WSCargas::FreteRota2::TypeInfo(), "rotaSemFrete", "Variant", Optional | Nillable},
        {WSCargas::FreteRota2::TypeInfo(), "tabelas", "Variant", Optional | Nillable},
              }),
              Lines{});
    // The lower-case members of FreteRota come last.
    const auto& rota = WSCargas::FreteRota2::TypeInfo().Members;
    // The indices below subtract from an unsigned size, which would wrap round to a huge value
    // with fewer than three members, so the size is asserted first.
    ASSERT_GE(rota.size(), 3u);
    // Counting from the end keeps the check valid when members are added further up. Among
    // themselves the three stand in alphabetical order.
    EXPECT_EQ(rota[rota.size() - 3].Name, "rotaSemFrete");
    EXPECT_EQ(rota[rota.size() - 2].Name, "situacao");
    EXPECT_EQ(rota[rota.size() - 1].Name, "tabelas");
}

class CargoFleetFreightOwnershipTest : public ::testing::Test {
protected:
    // The log is shared by all tests that use traced objects, so it is emptied before each test;
    // lines left by an earlier one would otherwise be taken for frees of this one.
    void SetUp() override { FreedLog().clear(); }
};

// The expected lists show one rule: the record itself, then the items of its array members, then
// its single objects, each group in the order of the member names and each object with all it
// holds before the next. Most builders set the members in another order, so the lists cannot come
// out right by following the order of assignment.
TEST_F(CargoFleetFreightOwnershipTest, RecordsFreeTheirObjectsInTheirOrder) {
    EXPECT_EQ(testing::FreeCaseProblems({
        {"a border with its other side, which has one of its own",
         [] () -> TRemotable* {
             // Localidade is set first but freed last, because FronteiraOutroLado comes before it
             // by name. The other side is a whole record of its own, so its own other side goes
             // before the outer Localidade does.
             auto* b = new Traced<WSCargas::Fronteira2>("Fronteira");
             b->Localidade.Set(new Traced<WSCargas::Localidade2>("Localidade"));
             auto* other = new Traced<WSCargas::Fronteira2>("OutroLado");
             other->FronteiraOutroLado.Set(new Traced<WSCargas::Fronteira2>("OutroLado.OutroLado"));
             b->FronteiraOutroLado.Set(other);
             return b;
         },
         {"Fronteira", "OutroLado", "OutroLado.OutroLado", "Localidade"}},
        {"a vehicle with trailers that have trailers",
         [] () -> TRemotable* {
             // Modelo is set first and freed last: the arrays Anexos, Motoristas and Reboques go
             // before the single objects CapacidadeMaximaTanque and Modelo.
             auto* v = new Traced<WSCargas::Veiculo4>("Veiculo");
             v->Modelo.Set(new Traced<WSCargas::Modelo2>("Modelo"));
             auto* r1 = new Traced<WSCargas::Veiculo4>("Reboque1");
             // The trailer has two arrays, and its equipment is logged before its own trailer
             // although it is set after it: Equipamentos precedes Reboques by name.
             r1->Reboques.Set(WSCargas::ArrayOfVeiculo2{new Traced<WSCargas::Veiculo4>("Reboque1.1")});
             r1->Equipamentos.Set(
                 WSCargas::ArrayOfEquipamento{new Traced<WSCargas::Equipamento2>("Reboque1.Equipamento")});
             // The nil slot between the two trailers is passed over without a line, and Reboque2
             // is still reached. Reboque1 is freed with everything below it before that.
             v->Reboques.Set(WSCargas::ArrayOfVeiculo2{r1, nullptr, new Traced<WSCargas::Veiculo4>("Reboque2")});
             v->Motoristas.Set(WSCargas::ArrayOfMotorista2{new Traced<WSCargas::Motorista6>("Motorista")});
             v->Anexos.Set(WSCargas::ArrayOfAnexo{new Traced<WSCargas::Anexo2>("Anexo")});
             v->CapacidadeMaximaTanque.Set(new TracedDecimal("CapacidadeMaximaTanque"));
             return v;
         },
         {"Veiculo", "Anexo", "Motorista", "Reboque1", "Reboque1.Equipamento", "Reboque1.1",
          "Reboque2", "CapacidadeMaximaTanque", "Modelo"}},
        {"a transshipment above the voyage tree",
         [] () -> TRemotable* {
             // Builds a tree four objects deep along Viagem, TerminalAtracacao, Porto and
             // Localidade or Empresa. The names in the log are paths, so ports and terminals of
             // the same class at different places can be told apart.
             auto* t = new Traced<WSNFe::Transbordo2>("Transbordo");
             auto* viagem = new Traced<WSNFe::Viagem2>("Viagem");
             auto* schedule = new Traced<WSNFe::Schedule2>("Schedule");
             schedule->TerminalAtracacao.Set(new Traced<WSNFe::TerminalPorto2>("Schedule.Terminal"));
             schedule->PortoAtracacao.Set(new Traced<WSNFe::Porto2>("Schedule.Porto"));
             // As the array member of the voyage, Schedules is freed before Navio, PortoAtracacao
             // and TerminalAtracacao, although its name comes between theirs.
             viagem->Schedules.Set(WSNFe::ArrayOfSchedule{schedule});
             auto* terminal = new Traced<WSNFe::TerminalPorto2>("Viagem.Terminal");
             auto* porto = new Traced<WSNFe::Porto2>("Viagem.Terminal.Porto");
             porto->Localidade.Set(new Traced<WSNFe::Endereco2>("Viagem.Terminal.Porto.Localidade"));
             porto->Empresa.Set(new Traced<WSNFe::Empresa3>("Viagem.Terminal.Porto.Empresa"));
             terminal->Porto.Set(porto);
             terminal->Terminal.Set(new Traced<WSNFe::Pessoa2>("Viagem.Terminal.Terminal"));
             viagem->TerminalAtracacao.Set(terminal);
             viagem->PortoAtracacao.Set(new Traced<WSNFe::Porto2>("Viagem.Porto"));
             viagem->Navio.Set(new Traced<WSNFe::Navio2>("Viagem.Navio"));
             t->Viagem.Set(viagem);
             t->Terminal.Set(new Traced<WSNFe::TerminalPorto2>("Terminal"));
             t->Porto.Set(new Traced<WSNFe::Porto2>("Porto"));
             t->Navio.Set(new Traced<WSNFe::Navio2>("Navio"));
             return t;
         },
         {"Transbordo", "Navio", "Porto", "Terminal", "Viagem", "Schedule", "Schedule.Porto",
          "Schedule.Terminal", "Viagem.Navio", "Viagem.Porto", "Viagem.Terminal",
          "Viagem.Terminal.Porto", "Viagem.Terminal.Porto.Empresa",
          "Viagem.Terminal.Porto.Localidade", "Viagem.Terminal.Terminal"}},
        {"a container and its type",
         [] () -> TRemotable* {
             // The type record and its five decimals are logged between PesoLiquido and Volume of
             // the container, since TipoContainer stands between those two by name and is freed
             // completely before the next member.
             auto* c = new Traced<WSCTe::Container2>("Container");
             c->Volume.Set(new TracedDecimal("Volume"));
             auto* tipo = new Traced<WSCTe::TipoContainer2>("TipoContainer");
             tipo->Valor.Set(new TracedDecimal("Tipo.Valor"));
             tipo->Tara.Set(new TracedDecimal("Tipo.Tara"));
             tipo->PesoMaximo.Set(new TracedDecimal("Tipo.PesoMaximo"));
             tipo->PesoLiquido.Set(new TracedDecimal("Tipo.PesoLiquido"));
             tipo->MetrosCubicos.Set(new TracedDecimal("Tipo.MetrosCubicos"));
             c->TipoContainer.Set(tipo);
             c->PesoLiquido.Set(new TracedDecimal("PesoLiquido"));
             c->DencidadeProduto.Set(new TracedDecimal("DencidadeProduto"));
             // Tara of the container is an Integer held by value and leaves no line. The Tipo.Tara
             // in the expected list is the decimal object of the container's type.
             c->Tara.Set(12000);
             return c;
         },
         {"Container", "DencidadeProduto", "PesoLiquido", "TipoContainer", "Tipo.MetrosCubicos",
          "Tipo.PesoLiquido", "Tipo.PesoMaximo", "Tipo.Tara", "Tipo.Valor", "Volume"}},
        {"a freight value: its additional components, then its objects",
         [] () -> TRemotable* {
             // Decimals are objects that the record owns, just like ISS and ICMS, so they are
             // mixed with these in the order of the member names and not grouped by type.
             auto* f = new Traced<WSCTe::FreteValor2>("FreteValor");
             f->ValorTotalAReceber.Set(new TracedDecimal("ValorTotalAReceber"));
             f->ValorPrestacaoServico.Set(new TracedDecimal("ValorPrestacaoServico"));
             f->ValorAReceberSemImpostoIncluso.Set(new TracedDecimal("ValorAReceberSemImpostoIncluso"));
             f->ISS.Set(new Traced<WSCTe::ISS2>("ISS"));
             f->ICMS.Set(new Traced<WSCTe::ICMS2>("ICMS"));
             f->FreteProprio.Set(new TracedDecimal("FreteProprio"));
             f->FreteFilialEmissora.Set(new TracedDecimal("FreteFilialEmissora"));
             auto* adicional = new Traced<WSCTe::ComponenteAdicional2>("Adicional");
             adicional->ValorComponente.Set(new TracedDecimal("Adicional.Valor"));
             adicional->Componente.Set(new Traced<WSCTe::Componente2>("Adicional.Componente"));
             // The array begins with a nil slot, which shows that the walk over the items does not
             // stop at the first nil.
             f->ComponentesAdicionais.Set(WSCTe::ArrayOfComponenteAdicional{nullptr, adicional});
             return f;
         },
         {"FreteValor", "Adicional", "Adicional.Componente", "Adicional.Valor",
          "FreteFilialEmissora", "FreteProprio", "ICMS", "ISS", "ValorAReceberSemImpostoIncluso",
          "ValorPrestacaoServico", "ValorTotalAReceber"}},
        {"a route freight: its decimals, not its Variants",
         [] () -> TRemotable* {
             auto* r = new Traced<WSCargas::FreteRota2>("FreteRota");
             r->ValorPedagio.Set(new TracedDecimal("ValorPedagio"));
             r->ValorFreteTabelaFrete.Set(new TracedDecimal("ValorFreteTabelaFrete"));
             r->ValorFreteOperador.Set(new TracedDecimal("ValorFreteOperador"));
             r->ValorFreteLeilao.Set(new TracedDecimal("ValorFreteLeilao"));
             r->ValorFreteAPagar.Set(new TracedDecimal("ValorFreteAPagar"));
             r->ValorFrete.Set(new TracedDecimal("ValorFrete"));
             // The two Variants are given values and yet add nothing to the expected list, which
             // names the record and its six decimals.
             r->rotaSemFrete.Set(Variant(true));
             r->tabelas.Set(Variant(u"tabela"));
             return r;
         },
         {"FreteRota", "ValorFrete", "ValorFreteAPagar", "ValorFreteLeilao", "ValorFreteOperador",
          "ValorFreteTabelaFrete", "ValorPedagio"}},
        {"a negotiated freight and its approvers",
         [] () -> TRemotable* {
             // FreteNegociado has no single object set here, so the log holds the record and its
             // two approvers in index order, with the nil between them skipped.
             auto* f = new Traced<WSCargas::FreteNegociado2>("FreteNegociado");
             f->Aprovadores.Set(WSCargas::ArrayOfFreteNegociadoAprovador{
                 new Traced<WSCargas::FreteNegociadoAprovador2>("Aprovador0"), nullptr,
                 new Traced<WSCargas::FreteNegociadoAprovador2>("Aprovador2")});
             return f;
         },
         {"FreteNegociado", "Aprovador0", "Aprovador2"}},
        {"a driver: contacts, bank data items, then its objects",
         [] () -> TRemotable* {
             // Shows that arrays go before objects whatever their names: ListaContatos and
             // ListaDadosBancarios are freed ahead of DadosBancarios and Endereco. DadosBancarios2
             // occurs both as an array item and as a single object, and each instance is freed
             // once by its own member.
             auto* m = new Traced<WSMDFe::Motorista2>("Motorista");
             m->Transportador.Set(new Traced<WSMDFe::Empresa4>("Transportador"));
             m->Endereco.Set(new Traced<WSMDFe::Endereco2>("Endereco"));
             m->DadosBancarios.Set(new Traced<WSMDFe::DadosBancarios2>("DadosBancarios"));
             m->ListaDadosBancarios.Set(WSMDFe::ArrayOfDadosBancarios{
                 new Traced<WSMDFe::DadosBancarios2>("Lista.DadosBancarios")});
             m->ListaContatos.Set(WSMDFe::ArrayOfMotoristaContato{
                 new Traced<WSMDFe::MotoristaContato2>("Contato0"),
                 new Traced<WSMDFe::MotoristaContato2>("Contato1")});
             return m;
         },
         {"Motorista", "Contato0", "Contato1", "Lista.DadosBancarios", "DadosBancarios",
          "Endereco", "Transportador"}},
        {"a vehicle model: its capacity divisions, then its decimal",
         [] () -> TRemotable* {
             // The division is an array item with objects of its own, so its Capacidade and
             // UnidadeDeMedida are logged before the decimal of the model, which was set first.
             auto* m = new Traced<WSNFe::ModeloVeicular2>("ModeloVeicular");
             m->QuantidadeExtraExcedenteTolerado.Set(new TracedDecimal("QuantidadeExtra"));
             auto* divisao = new Traced<WSNFe::DivisaoCapacidadeModeloVeicular2>("Divisao");
             divisao->UnidadeDeMedida.Set(new Traced<WSNFe::UnidadeDeMedida2>("Divisao.Unidade"));
             divisao->Capacidade.Set(new TracedDecimal("Divisao.Capacidade"));
             m->DivisaoCapacidade.Set(WSNFe::ArrayOfDivisaoCapacidadeModeloVeicular{divisao});
             return m;
         },
         {"ModeloVeicular", "Divisao", "Divisao.Capacidade", "Divisao.Unidade",
          "QuantidadeExtra"}},
        {"a client with its sub-areas",
         [] () -> TRemotable* {
             // The client is covered here for its array of sub-areas alone; its other members stay
             // unset and add no lines.
             auto* c = new Traced<WSCargas::Cliente2>("Cliente");
             c->Subareas.Set(WSCargas::ArrayOfSubareaCliente{
                 new Traced<WSCargas::SubareaCliente2>("Subarea")});
             return c;
         },
         {"Cliente", "Subarea"}},
        {"a person group: its vehicle models",
         [] () -> TRemotable* {
             auto* g = new Traced<WSCTe::GrupoPessoa2>("GrupoPessoa");
             g->ModelosVeiculares.Set(
                 WSCTe::ArrayOfModeloVeicular{new Traced<WSCTe::ModeloVeicular2>("Modelo")});
             return g;
         },
         {"GrupoPessoa", "Modelo"}},
              }),
              Lines{});
}

// Setting an array member shares the caller's array and does not copy it. When the record goes, it
// frees the items and sets the slots to nil, and the caller sees that through its own variable. A
// caller may therefore test a slot for nil after the free, but must not count on the items still
// being there.
TEST_F(CargoFleetFreightOwnershipTest, ACallersArrayOfTrailersSeesNilAfterTheFree) {
    WSCargas::ArrayOfVeiculo2 reboques{new Traced<WSCargas::Veiculo4>("a"), nullptr,
                                       new Traced<WSCargas::Veiculo4>("b")};
    // The vehicle is not Traced, so the log holds the two trailers and nothing else.
    auto* veiculo = new WSCargas::Veiculo4;
    veiculo->Reboques.Set(reboques);
    delete veiculo;
    EXPECT_EQ(FreedLog(), (Lines{"a", "b"}));
    // The length stays 3 after the free: the slots are cleared, not removed. The loop covers slot
    // 1 as well, which was nil from the start.
    ASSERT_EQ(reboques.Length(), 3u);
    for (std::size_t i = 0; i < reboques.Length(); ++i) EXPECT_EQ(reboques[i], nullptr);
}

// A Variant member behaves differently from an array member: it keeps its own copy. Whether it
// counts as stored depends on Set having been called and not on the value, so an empty Variant
// that was set is stored while an untouched member is not.
TEST_F(CargoFleetFreightOwnershipTest, TheVariantsOfARouteFreightAreCopiedAndSpecified) {
    WSCargas::FreteRota2 rota;
    EXPECT_FALSE(rota.rotaSemFrete.Stored());
    EXPECT_FALSE(rota.tabelas.Stored());
    Variant valor(u"tabela A");
    rota.tabelas.Set(valor);
    // Changes the caller's variable after the Set; the member must still give the text, which
    // proves the copy.
    valor = Variant(Integer{7});
    EXPECT_TRUE(rota.tabelas.Stored());
    EXPECT_EQ(rota.tabelas.Get(), Variant(u"tabela A"));
    // Sets an empty Variant on purpose: Stored turns true although Get returns an empty value, so
    // emptiness cannot be used to tell whether the member was specified.
    rota.rotaSemFrete.Set(Variant());
    EXPECT_TRUE(rota.rotaSemFrete.Stored());
    EXPECT_TRUE(rota.rotaSemFrete.Get().IsEmpty());
}

}  // namespace
}  // namespace korva::soap
