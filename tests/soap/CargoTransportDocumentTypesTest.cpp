// The cargo platform's CT-e records (cargo and transport modes, the document of the shipper
// side, insurance and endorsement) and the transport-document record of the document service
// with its events, invoices and titles, in WSCargas and WSCTe: what each binding declares,
// how the two records named CTe are kept apart, and how a record frees what it owns.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CargoCatalogue.h"
#include "TestSchema.h"
#include "WSCTe.h"
#include "WSCargas.h"

namespace korva::soap {
namespace {

using Lines = std::vector<std::string>;
using testing::Traced;
using testing::TracedDateTime;
using testing::TracedDecimal;

// Compares what SubjectProblems reports for each group of records with an empty list, so a passing
// subject has no problem lines. The types are listed by schema namespace and schema name, not by
// C++ class name. That keeps the list valid for both bindings, where one schema type can have
// different C++ names, as ArrayOfCTe does in the next test.
TEST(CargoTransportDocumentTypesTest, EachBindingDeclaresTheRecordsOfEachGroup) {
    // Records that share a schema name are told apart by the prefix alone.
    // Embarcador_CTe::Observacao and CTe::Observacao both stand in the documents group as two
    // types, and Embarcador_CTe::CTeComplementar and WebService_CTe::CTeComplementar fall into
    // different groups. Dropping or swapping a prefix would therefore name another record, not the
    // same one.
    const std::vector<testing::TSubject> subjects{
        {"CT-e cargo and transport modes",
         {"Embarcador_CTe::InformacaoCarga", "Embarcador_CTe::QuantidadeCarga",
          "Embarcador_CTe::UnidadeMedida", "Embarcador_CTe::ProdutoPerigoso",
          "Embarcador_CTe::InformacaoModal", "Embarcador_CTe::ModalAereo",
          "Embarcador_CTe::ModalAereoManuseio", "Embarcador_CTe::ModalAquaviario",
          "Embarcador_CTe::ModalAquaviarioBalsa", "Embarcador_CTe::ModalAquaviarioContainer",
          "Embarcador_CTe::ModalAquaviarioContainerDocumento", "Embarcador_CTe::ModalDutoviario",
          "Embarcador_CTe::ModalFerroviario", "Embarcador_CTe::ModalFerroviarioFerrovia",
          "Embarcador_CTe::ModalMultimodal", "Embarcador_CTe::ModalMultimodalContainer",
          "Embarcador_CTe::ModalMultimodalContainerDocumento", "Embarcador_CTe::ModalRodoviario"},
         106, {18, 0, 18, 0}, 212},
        {"CT-e documents",
         {"Embarcador_CTe::CTe", "Embarcador_CTe::CTeAnulacao", "Embarcador_CTe::CTeComplementar",
          "Embarcador_CTe::CTeSubstituicao", "Embarcador_CTe::DocumentoAnterior",
          "Embarcador_CTe::DocumentoAnteriorPapel", "Embarcador_CTe::NFe",
          "Embarcador_CTe::NotaFiscal", "Embarcador_CTe::OutroDocumento",
          "Embarcador_CTe::Duplicata", "Embarcador_CTe::Observacao", "Embarcador_CTe::TokenCte",
          "CTe::Observacao"},
         140, {12, 0, 13, 0}, 279},
        {"CT-e insurance and endorsement",
         {"Embarcador_CTe::Seguro", "Embarcador_CTe::ApoliceSeguro", "Embarcador_CTe::Seguradora",
          "Embarcador_CTe::DadosAverbacao"},
         45, {1, 0, 4, 0}, 51},
        {"the transport-document record",
         {"WebService_CTe::CTe", "WebService_CTe::DocumentosCTe", "WebService_CTe::CTeAnterior",
          "WebService_CTe::CTeAnteriorNota"},
         156, {4, 0, 4, 0}, 312},
        {"transport-document events, invoices and titles",
         {"WebService_CTe::CCe", "WebService_CTe::CamposCCe", "WebService_CTe::CampoCCe",
          "WebService_CTe::CTeAverbacao", "WebService_CTe::CTeComplementar",
          "WebService_CTe::DadosCTes", "WebService_CTe::DadosDoMercante",
          "WebService_CTe::RequestAnulacaoGerencial", "WebService_CTe::SituacaoCTe",
          "WebService_CTe::FaturasCTe", "WebService_CTe::Faturas", "WebService_CTe::CTeFatura",
          "WebService_CTe::Titulo"},
         99, {0, 0, 13, 0}, 99},
    };
    // EXPECT_EQ lets the loop go on after a failure, so one run reports on every group. The
    // streamed name is needed because the failing line of code is the same for all of them.
    for (const testing::TSubject& subject : subjects)
        EXPECT_EQ(testing::SubjectProblems(subject), Lines{}) << subject.Name;
}

// Checks the C++ name each binding gives to a schema type, because the suffix numbers alone
// mislead. The records are CTe3 and CTe4 in both bindings, but the array names cross: ArrayOfCTe
// is the shipper-side array in WSCargas and the document service's array in WSCTe, and ArrayOfCTe2
// is the reverse. Code moved from one binding to the other with its array names unchanged would
// hold the other record.
TEST(CargoTransportDocumentTypesTest, TheTwoRecordsNamedCTeStayApart) {
    EXPECT_EQ(testing::NameCaseProblems({
                  // the CT-e of the shipper side
                  {"WSCargas", "Embarcador_CTe::CTe", TTypeKind::Class, "CTe3"},
                  {"WSCTe", "Embarcador_CTe::CTe", TTypeKind::Class, "CTe3"},
                  {"WSCargas", "Embarcador_CTe::ArrayOfCTe", TTypeKind::DynArray, "ArrayOfCTe"},
                  {"WSCTe", "Embarcador_CTe::ArrayOfCTe", TTypeKind::DynArray, "ArrayOfCTe2"},
                  // the CT-e of the document service
                  {"WSCargas", "WebService_CTe::CTe", TTypeKind::Class, "CTe4"},
                  {"WSCTe", "WebService_CTe::CTe", TTypeKind::Class, "CTe4"},
                  {"WSCargas", "WebService_CTe::ArrayOfCTe", TTypeKind::DynArray, "ArrayOfCTe2"},
                  {"WSCTe", "WebService_CTe::ArrayOfCTe", TTypeKind::DynArray, "ArrayOfCTe"},
                  // the complement records, the observations, the record and enumeration of one name
                  {"WSCTe", "Embarcador_CTe::CTeComplementar", TTypeKind::Class, "CTeComplementar4"},
                  {"WSCTe", "WebService_CTe::CTeComplementar", TTypeKind::Class, "CTeComplementar3"},
                  {"WSCargas", "Embarcador_CTe::Observacao", TTypeKind::Class, "Observacao3"},
                  {"WSCargas", "CTe::Observacao", TTypeKind::Class, "Observacao4"},
                  {"WSCTe", "CTe::ArrayOfObservacao", TTypeKind::DynArray, "ArrayOfObservacao2"},
                  {"WSCTe", "Embarcador_CTe::UnidadeMedida", TTypeKind::Class, "UnidadeMedida3"},
                  {"WSCTe", "Dominio_Enumeradores::UnidadeMedida", TTypeKind::Enumeration,
                   "UnidadeMedida2"},
                  {"WSCargas", "Embarcador_CTe::NotaFiscal", TTypeKind::Class, "NotaFiscal6"},
                  {"WSCargas", "Embarcador_CTe::ArrayOfNotaFiscal", TTypeKind::DynArray,
                   "ArrayOfNotaFiscal3"},
              }),
              Lines{});
    // Element classes: the names swap between the bindings.
    EXPECT_EQ(&WSCargas::CTe2::TypeInfo().Base(), &WSCargas::CTe3::TypeInfo());
    // Type descriptors are compared by address, so these checks demand the very descriptor of the
    // record and not one with an equal name. WSCargas::CTe rests on CTe4, whereas WSCTe::CTe below
    // rests on CTe3, so the same unsuffixed class name leads to different records.
    EXPECT_EQ(&WSCargas::CTe::TypeInfo().Base(), &WSCargas::CTe4::TypeInfo());
    EXPECT_EQ(&WSCTe::CTe::TypeInfo().Base(), &WSCTe::CTe3::TypeInfo());
    EXPECT_EQ(&WSCTe::CTe2::TypeInfo().Base(), &WSCTe::CTe4::TypeInfo());
    // The XML name cannot separate the two element classes: CTe2 loses its suffix here and reads
    // plain "CTe". The two Identity checks that follow bring in the schema namespace, which is
    // what differs between WebService_CTe::CTe and Embarcador_CTe::CTe.
    EXPECT_EQ(WSCTe::CTe2::TypeInfo().XmlName, "CTe");
    EXPECT_EQ(testing::Identity(WSCTe::CTe2::TypeInfo()), "WebService_CTe::CTe");
    EXPECT_EQ(testing::Identity(WSCTe::CTe::TypeInfo()), "Embarcador_CTe::CTe");
    // Each holder holds the record its schema type names.
    EXPECT_EQ(&FindMember(WSCTe::Titulo2::TypeInfo(), "CTe")->Type(), &WSCTe::CTe4::TypeInfo());
    // Titles and complement records refer to the document service's record, CTe4, while the
    // endorsement data below refers to the shipper-side CTe3. All three members are simply called
    // "CTe", so only the descriptor of the member's type shows which record belongs there.
    EXPECT_EQ(&FindMember(WSCTe::CTeComplementar3::TypeInfo(), "CTe")->Type(),
              &WSCTe::CTe4::TypeInfo());
    EXPECT_EQ(&FindMember(WSCTe::DadosAverbacao2::TypeInfo(), "CTe")->Type(),
              &WSCTe::CTe3::TypeInfo());
    // The list of DadosCTes holds shipper-side records, although its items are named "CTe".
    const TMemberInfo* lista = FindMember(WSCTe::DadosCTes2::TypeInfo(), "ListaCte");
    // In this binding the shipper-side array is the one with the suffix, ArrayOfCTe2. Declaring
    // the member as ArrayOfCTe would still look plausible but would make it a list of CTe4
    // records.
    EXPECT_EQ(&lista->Type(), &WSCTe::ArrayOfCTe2::TypeInfo());
    // The element type is the record CTe3 itself, not the element class WSCTe::CTe derived from
    // it. The item name checked next is the same text for either record, so this line is the one
    // that fixes which record the list carries.
    EXPECT_EQ(&lista->Type().ElementType(), &WSCTe::CTe3::TypeInfo());
    EXPECT_EQ(lista->ItemName, "CTe");
    // The member ObservacoesContribuinte exists in both records with different array types. CTe4
    // takes ArrayOfObservacao2, and CTe3 takes ArrayOfObservacao, whose items are Observacao3
    // records in the free test below. Sharing one array type between the two would mix
    // observations of two schema namespaces.
    EXPECT_EQ(&FindMember(WSCargas::CTe4::TypeInfo(), "ObservacoesContribuinte")->Type(),
              &WSCargas::ArrayOfObservacao2::TypeInfo());
    EXPECT_EQ(&FindMember(WSCargas::CTe3::TypeInfo(), "ObservacoesContribuinte")->Type(),
              &WSCargas::ArrayOfObservacao::TypeInfo());
    // QuantidadeCarga2 has two members that are easy to confuse: UnidadeMedida holds a record,
    // UnidadeMedida3, and Unidade holds an enumeration, UnidadeMedida2. The schema calls both
    // types UnidadeMedida, so a lookup by schema name without its namespace could pick the wrong
    // kind.
    EXPECT_EQ(&FindMember(WSCargas::QuantidadeCarga2::TypeInfo(), "UnidadeMedida")->Type(),
              &WSCargas::UnidadeMedida3::TypeInfo());
    // An enumeration cannot carry a static TypeInfo method as the record classes do, so its
    // descriptor is reached through SoapEnumTypeInfo, called with a value-initialised enumerator.
    EXPECT_EQ(&FindMember(WSCargas::QuantidadeCarga2::TypeInfo(), "Unidade")->Type(),
              &SoapEnumTypeInfo(WSCargas::UnidadeMedida2{}));
}

// Pins the type and flags of members whose name suggests something else, or whose type changes
// from record to record. Emitente is a Double in CTeSubstituicao2, a Pessoa2 in
// DocumentoAnterior2, an Empresa2 in the CTe3 of WSCTe and an Empresa3 in the CTe3 of WSCargas.
// Serie is a string in CTe3 but an Integer in CTe4. The Integer, Double and Boolean rows are
// Optional alone, while the Int64 rows are also Nillable, so flags cannot be carried over from one
// numeric member to another.
TEST(CargoTransportDocumentTypesTest, MembersTheCatalogueWarnsAbout) {
    EXPECT_EQ(testing::MemberCaseProblems({
                  {WSCTe::ModalAereo2::TypeInfo(), "NumeroMinuta", "Int64", Optional | Nillable},
                  {WSCTe::ModalAereo2::TypeInfo(), "NumeroOperacionalConhecimentoAereo", "Int64",
                   Optional | Nillable},
                  {WSCTe::ModalFerroviarioFerrovia2::TypeInfo(), "Ferrovia", "Double", Optional},
                  {WSCTe::CTeSubstituicao2::TypeInfo(), "Emitente", "Double", Optional},
                  {WSCTe::DocumentoAnterior2::TypeInfo(), "Emitente", "Pessoa2", Optional | Nillable},
                  {WSCTe::CTe3::TypeInfo(), "Emitente", "Empresa2", Optional | Nillable},
                  {WSCargas::CTe3::TypeInfo(), "Emitente", "Empresa3", Optional | Nillable},
                  {WSCTe::CTe3::TypeInfo(), "Numero", "Integer", Optional},
                  {WSCTe::CTe3::TypeInfo(), "Serie", "string", Optional | Nillable},
                  {WSCTe::CTe4::TypeInfo(), "Serie", "Integer", Optional},
                  {WSCTe::NotaFiscal2::TypeInfo(), "Numero", "string", Optional | Nillable},
                  {WSCTe::Faturas2::TypeInfo(), "SituacaoFatura", "SituacaoFatura",
                   Optional | Nillable},
                  {WSCTe::Titulo2::TypeInfo(), "StatusPagamento", "StatusTitulo", Optional},
                  {WSCTe::DadosAverbacao2::TypeInfo(), "SeguradoraAverbacao", "IntegradoraAverbacao",
                   Optional},
                  {WSCTe::ApoliceSeguro2::TypeInfo(), "SeguradoraAverbacao", "SeguradoraAverbacao",
                   Optional},
                  {WSCTe::Seguro2::TypeInfo(), "Seguradora", "string", Optional | Nillable},
                  {WSCTe::ApoliceSeguro2::TypeInfo(), "Seguradora", "Seguradora2", Optional | Nillable},
                  {WSCTe::CTe4::TypeInfo(), "CentroResultado", "CentroResultado3", Optional | Nillable},
                  {WSCargas::CTe4::TypeInfo(), "CentroResultado", "CentroResultado4",
                   Optional | Nillable},
                  // names letter for letter
                  {WSCTe::DadosAverbacao2::TypeInfo(), "NummeroBooking", "string", Optional | Nillable},
                  {WSCTe::DadosAverbacao2::TypeInfo(), "tentativasIntegracao", "Integer", Optional},
                  {WSCTe::CTe4::TypeInfo(), "FlagIsendoContribuicoes", "Boolean", Optional},
                  {WSCTe::CTe4::TypeInfo(), "FlagIsentoIcms", "Boolean", Optional},
                  {WSCTe::CTe4::TypeInfo(), "InticativoRetencaoIss", "Boolean", Optional},
                  {WSCTe::DadosDoMercante2::TypeInfo(), "ChaveCte", "string", Optional | Nillable},
                  {WSCTe::SituacaoCTe2::TypeInfo(), "ChaveCTe", "string", Optional | Nillable},
                  {WSCTe::FaturasCTe2::TypeInfo(), "Faturas", "ArrayOfFaturas", Optional | Nillable},
                  {WSCTe::TokenCte2::TypeInfo(), "Token", "string", Optional | Nillable},
              }),
              Lines{});
    // The item name here equals the member name, plural included, whereas the items of Seguros
    // below have the singular "Seguro". An item name can therefore not be derived from the member
    // name by a rule, and each one has to be stated.
    EXPECT_EQ(FindMember(WSCTe::FaturasCTe2::TypeInfo(), "Faturas")->ItemName, "Faturas");
    EXPECT_EQ(FindMember(WSCargas::CTe3::TypeInfo(), "Seguros")->ItemName, "Seguro");
}

// Each case has a title, a function that builds a record, and the labels expected when it is
// freed. An owner's label comes first, followed by those of the objects it owns, and a nested
// object is finished before the next member starts. Most builders set members in the opposite
// order to the expected labels, so a record that freed its members in order of assignment would
// fail. When a member is added to a record, its place in the destructor decides where its label
// belongs in the list.
TEST(CargoTransportDocumentTypesTest, RecordsFreeTheirObjectsInTheirOrder) {
    EXPECT_EQ(testing::FreeCaseProblems({
        {"the shipper-side CT-e: the items of its arrays, then its objects",
         [] () -> TRemotable* {
             // The function returns TRemotable*, a base shared by all the records, so one list can
             // hold builders of different classes. Every object below is created with new and
             // handed to a member by Set. Nothing in the builder deletes it, since freeing it is
             // the record's task under test.
             auto* c = new Traced<WSCargas::CTe3>("CTe");
             c->ValorFrete.Set(new Traced<WSCargas::FreteValor2>("ValorFrete"));
             c->Tomador.Set(new Traced<WSCargas::Pessoa2>("Tomador"));
             c->ObservacoesGeral.Set(new Traced<WSCargas::Observacao3>("ObservacoesGeral"));
             c->Emitente.Set(new Traced<WSCargas::Empresa3>("Emitente"));
             // Date-times are heap objects owned by the record, as nested records are, so they
             // take their own place in the free order: DataEmissao comes after CTeAnulacao and
             // before Emitente.
             c->DataEmissao.Set(new TracedDateTime("DataEmissao"));
             c->CTeAnulacao.Set(new Traced<WSCargas::CTeAnulacao2>("CTeAnulacao"));
             // An array member holds pointers, and the record must free the items behind them as
             // well as the array. The label therefore sits on the item, and the array itself
             // leaves no entry in the expected list.
             c->Seguros.Set(WSCargas::ArrayOfSeguro{new Traced<WSCargas::Seguro2>("Seguro")});
             c->QuantidadesCarga.Set(WSCargas::ArrayOfQuantidadeCarga{
                 new Traced<WSCargas::QuantidadeCarga2>("Quantidade")});
             c->ProdutosPerigosos.Set(WSCargas::ArrayOfProdutoPerigoso{
                 new Traced<WSCargas::ProdutoPerigoso2>("Perigoso")});
             c->OutrosDocumentos.Set(WSCargas::ArrayOfOutroDocumento{
                 new Traced<WSCargas::OutroDocumento2>("Outro")});
             // This array and the next have the same type and the same item class, so the labels
             // "Fisco" and "Contribuinte" are all that would reveal the two being freed in swapped
             // order.
             c->ObservacoesFisco.Set(WSCargas::ArrayOfObservacao{
                 new Traced<WSCargas::Observacao3>("Fisco")});
             c->ObservacoesContribuinte.Set(WSCargas::ArrayOfObservacao{
                 new Traced<WSCargas::Observacao3>("Contribuinte")});
             c->NotasFiscais.Set(WSCargas::ArrayOfNotaFiscal3{
                 new Traced<WSCargas::NotaFiscal6>("NotaFiscal")});
             c->NFEs.Set(WSCargas::ArrayOfNFe{new Traced<WSCargas::NFe2>("NFe")});
             c->DocumentosAnterioresDePapel.Set(WSCargas::ArrayOfDocumentoAnteriorPapel{
                 new Traced<WSCargas::DocumentoAnteriorPapel2>("Papel")});
             c->DocumentosAnteriores.Set(WSCargas::ArrayOfDocumentoAnterior{
                 new Traced<WSCargas::DocumentoAnterior2>("Anterior")});
             // The second item is null on purpose of the check: the expected list has a single
             // "Container" followed directly by "Anterior". Walking the array must pass over a
             // null item and still go on to the remaining members.
             c->Containers.Set(WSCargas::ArrayOfModalAquaviarioContainer{
                 new Traced<WSCargas::ModalAquaviarioContainer2>("Container"), nullptr});
             return c;
         },
         {"CTe", "Container", "Anterior", "Papel", "NFe", "NotaFiscal", "Contribuinte", "Fisco",
          "Outro", "Perigoso", "Quantidade", "Seguro", "CTeAnulacao", "DataEmissao", "Emitente",
          "ObservacoesGeral", "Tomador", "ValorFrete"}},
        {"the document service's CT-e: its arrays of records first, its Integer array unwalked",
         [] () -> TRemotable* {
             auto* c = new Traced<WSCTe::CTe4>("CTe");
             c->Veiculo.Set(new Traced<WSCTe::Veiculo2>("Veiculo"));
             c->TransportadoraEmitente.Set(new Traced<WSCTe::Empresa2>("TransportadoraEmitente"));
             c->CentroResultado.Set(new Traced<WSCTe::CentroResultado3>("CentroResultado"));
             c->AliquotaCofins.Set(new TracedDecimal("AliquotaCofins"));
             // The items are plain integers, not objects, so there is nothing to free one by one.
             // The expected list shows this by going straight from "Observacao" to
             // "AliquotaCofins".
             c->ProtocolosDePedidos.Set(WSCTe::ArrayOfint{1, 2});
             c->ObservacoesContribuinte.Set(
                 WSCTe::ArrayOfObservacao2{new Traced<WSCTe::Observacao4>("Observacao")});
             c->Motoristas.Set(WSCTe::ArrayOfMotorista{new Traced<WSCTe::Motorista4>("Motorista")});
             // The earlier document owns an array and a decimal of its own. Their labels carry the
             // prefix "Anterior." and must both appear before "Motorista", which shows that an
             // array item is freed completely, with its contents, before the next member of the
             // outer record.
             auto* anterior = new Traced<WSCTe::CTeAnterior2>("Anterior");
             anterior->Notas.Set(
                 WSCTe::ArrayOfCTeAnteriorNota{new Traced<WSCTe::CTeAnteriorNota2>("Anterior.Nota")});
             anterior->ValorTotal.Set(new TracedDecimal("Anterior.ValorTotal"));
             c->DocumentosAnterior.Set(WSCTe::ArrayOfCTeAnterior{anterior});
             c->Documentos.Set(WSCTe::ArrayOfDocumentosCTe{new Traced<WSCTe::DocumentosCTe2>("Documento")});
             c->ContasContabeis.Set(
                 WSCTe::ArrayOfContaContabil{new Traced<WSCTe::ContaContabil2>("Conta")});
             c->Containeres.Set(WSCTe::ArrayOfContainer{new Traced<WSCTe::Container2>("Container")});
             return c;
         },
         {"CTe", "Container", "Conta", "Documento", "Anterior", "Anterior.Nota",
          "Anterior.ValorTotal", "Motorista", "Observacao", "AliquotaCofins", "CentroResultado",
          "TransportadoraEmitente", "Veiculo"}},
        {"an endorsement: its policy (insurer, parties, dates), then its CT-e",
         [] () -> TRemotable* {
             // This case goes four levels deep: the endorsement owns the policy, the policy owns
             // the insurer and the insurer owns a client. The outer CTe, DataRetorno and
             // Percentual must wait until that whole branch is gone.
             auto* d = new Traced<WSCTe::DadosAverbacao2>("DadosAverbacao");
             d->Percentual.Set(new TracedDecimal("Percentual"));
             d->DataRetorno.Set(new TracedDateTime("DataRetorno"));
             d->CTe.Set(new Traced<WSCTe::CTe3>("CTe"));
             auto* apolice = new Traced<WSCTe::ApoliceSeguro2>("Apolice");
             auto* seguradora = new Traced<WSCTe::Seguradora2>("Apolice.Seguradora");
             // The same class, Pessoa2, is used again for Apolice.Pessoa. The full path in the
             // label tells the insurer's client from the policy's own person, and so shows at
             // which level an object was freed.
             seguradora->ClienteSeguradora.Set(new Traced<WSCTe::Pessoa2>("Apolice.Seguradora.Cliente"));
             apolice->ValorLimiteApolice.Set(new TracedDecimal("Apolice.ValorLimite"));
             apolice->Seguradora.Set(seguradora);
             apolice->Pessoa.Set(new Traced<WSCTe::Pessoa2>("Apolice.Pessoa"));
             apolice->InicioVigencia.Set(new TracedDateTime("Apolice.InicioVigencia"));
             apolice->GrupoPessoa.Set(new Traced<WSCTe::GrupoPessoa2>("Apolice.GrupoPessoa"));
             apolice->FimVigencia.Set(new TracedDateTime("Apolice.FimVigencia"));
             apolice->Empresa.Set(new Traced<WSCTe::Empresa2>("Apolice.Empresa"));
             apolice->DataUltimoAlerta.Set(new TracedDateTime("Apolice.DataUltimoAlerta"));
             // From here the endorsement owns the policy and, through it, all that was attached
             // above. The local pointers apolice and seguradora are only used to fill the objects
             // and must not be deleted.
             d->ApoliceSeguroAverbacao.Set(apolice);
             return d;
         },
         {"DadosAverbacao", "Apolice", "Apolice.DataUltimoAlerta", "Apolice.Empresa",
          "Apolice.FimVigencia", "Apolice.GrupoPessoa", "Apolice.InicioVigencia",
          "Apolice.Pessoa", "Apolice.Seguradora", "Apolice.Seguradora.Cliente",
          "Apolice.ValorLimite", "CTe", "DataRetorno", "Percentual"}},
        {"a title frees a whole CT-e",
         [] () -> TRemotable* {
             auto* t = new Traced<WSCTe::Titulo2>("Titulo");
             // The title holds the full CTe4 record, not a key or a copy of some fields, so
             // freeing the title also frees what hangs on the record. "CTe.Remetente" comes before
             // "ValorTitulo" because the CT-e is finished first. The CT-e must thus not be shared
             // with another owner.
             auto* cte = new Traced<WSCTe::CTe4>("CTe");
             cte->Remetente.Set(new Traced<WSCTe::Pessoa2>("CTe.Remetente"));
             t->CTe.Set(cte);
             t->ValorTitulo.Set(new TracedDecimal("ValorTitulo"));
             return t;
         },
         {"Titulo", "CTe", "CTe.Remetente", "ValorTitulo"}},
        {"a complementary CT-e: its CT-e, then its occurrence",
         [] () -> TRemotable* {
             // CTeComplementar3 takes the document service's CTe4, matching the member type
             // checked above. Ocorrencia is set first but expected last, so the order has to come
             // from the record.
             auto* c = new Traced<WSCTe::CTeComplementar3>("Complementar");
             c->Ocorrencia.Set(new Traced<WSCTe::Ocorrencia2>("Ocorrencia"));
             c->CTe.Set(new Traced<WSCTe::CTe4>("CTe"));
             return c;
         },
         {"Complementar", "CTe", "Ocorrencia"}},
        {"the waterway mode: its barges, then its decimals",
         [] () -> TRemotable* {
             // The decimals are set with ValorPrestacaoAfrmm first and expected with
             // ValorAdicionalAfrmm first. Swapping them in the record would change the result even
             // though both are of the same class.
             auto* m = new Traced<WSCargas::ModalAquaviario2>("Aquaviario");
             m->ValorPrestacaoAfrmm.Set(new TracedDecimal("ValorPrestacaoAfrmm"));
             m->ValorAdicionalAfrmm.Set(new TracedDecimal("ValorAdicionalAfrmm"));
             m->Balsas.Set(WSCargas::ArrayOfModalAquaviarioBalsa{
                 new Traced<WSCargas::ModalAquaviarioBalsa2>("Balsa")});
             return m;
         },
         {"Aquaviario", "Balsa", "ValorAdicionalAfrmm", "ValorPrestacaoAfrmm"}},
        {"the road mode: its drivers of the root namespace, then its vehicles",
         [] () -> TRemotable* {
             auto* m = new Traced<WSCTe::ModalRodoviario2>("Rodoviario");
             m->Veiculos.Set(WSCTe::ArrayOfVeiculo{new Traced<WSCTe::Veiculo2>("Veiculo")});
             // The drivers here are Motorista3 items in an ArrayOfMotorista2, whereas the CT-e
             // case above uses Motorista4 items in an ArrayOfMotorista. The two driver records are
             // separate types and their arrays do not stand in for each other.
             m->Motoristas.Set(WSCTe::ArrayOfMotorista2{new Traced<WSCTe::Motorista3>("Motorista")});
             return m;
         },
         {"Rodoviario", "Motorista", "Veiculo"}},
        {"a correction letter: its fields, then its dates",
         [] () -> TRemotable* {
             auto* c = new Traced<WSCTe::CCe2>("CCe");
             c->DataRetornoSefaz.Set(new TracedDateTime("DataRetornoSefaz"));
             c->DataEmissao.Set(new TracedDateTime("DataEmissao"));
             // The array member CampoCCe is set last and expected right after the owner, ahead of
             // both date-times. DataEmissao then precedes DataRetornoSefaz, again the reverse of
             // how they were set.
             c->CampoCCe.Set(WSCTe::ArrayOfCampoCCe{new Traced<WSCTe::CampoCCe2>("Campo")});
             return c;
         },
         {"CCe", "Campo", "DataEmissao", "DataRetornoSefaz"}},
        {"invoices of a CT-e: their date-time and value",
         [] () -> TRemotable* {
             auto* f = new Traced<WSCTe::FaturasCTe2>("FaturasCTe");
             // The invoice is an array item with two owned values. Its date-time is freed before
             // its decimal, although the decimal was set first, and both go before "Viagem", which
             // belongs to the outer record.
             auto* fatura = new Traced<WSCTe::Faturas2>("Fatura");
             fatura->ValorAgrupado.Set(new TracedDecimal("Fatura.ValorAgrupado"));
             fatura->DataEmissaoFatura.Set(new TracedDateTime("Fatura.DataEmissaoFatura"));
             f->Faturas.Set(WSCTe::ArrayOfFaturas{fatura});
             f->Viagem.Set(new Traced<WSCTe::Viagem2>("Viagem"));
             return f;
         },
         {"FaturasCTe", "Fatura", "Fatura.DataEmissaoFatura", "Fatura.ValorAgrupado", "Viagem"}},
        {"an invoice of CT-es: its date-time first",
         [] () -> TRemotable* {
             auto* f = new Traced<WSCTe::CTeFatura2>("CTeFatura");
             // Compared with the previous case, Viagem again comes last, but here the date-time
             // belongs directly to the outer record, so its label has no "Fatura." prefix.
             f->Viagem.Set(new Traced<WSCTe::Viagem2>("Viagem"));
             f->DataEmissaoFatura.Set(new TracedDateTime("DataEmissaoFatura"));
             return f;
         },
         {"CTeFatura", "DataEmissaoFatura", "Viagem"}},
    }),
              Lines{});
}

}  // namespace
}  // namespace korva::soap
