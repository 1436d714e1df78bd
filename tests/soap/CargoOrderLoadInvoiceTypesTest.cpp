// The cargo platform's order and product records, its load and loading records, its invoice
// records and its documentation, occurrence and service reference records, in the four cargo
// bindings: what each binding declares, under which names, and how a record frees what it owns.

#include <gtest/gtest.h>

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
using testing::Traced;
using testing::TracedDateTime;
using testing::TracedDecimal;

// Types are listed by schema identity, namespace::name, because the C++ class for one schema type
// can carry a different number in each binding. The namespace part counts:
// Embarcador_Carga::BlocoCarregamento and Embarcador_Carga_MontagemCarga::BlocoCarregamento share
// a local name but are two records, so both have to be in the list.
TEST(CargoOrderLoadInvoiceTypesTest, EachBindingDeclaresTheRecordsOfEachGroup) {
    const std::vector<testing::TSubject> subjects{
        {"orders and products",
         {"Embarcador_Pedido::Produto", "Embarcador_Pedido::ProdutoDivisaoCapacidade",
          "Embarcador_Pedido::FinalidadeProduto", "Embarcador_Pedido::LinhaSeparacao",
          "Embarcador_Pedido::MarcaProduto", "Embarcador_Pedido::TipoEmbalagem",
          "Embarcador_Pedido::CanalEntrega", "Embarcador_Pedido::CanalVenda",
          "Embarcador_Pedido::Deposito", "Embarcador_Pedido::RateioFreteProduto",
          "Embarcador_Pedido::RateioFreteProdutoComponentes",
          "Embarcador_Pedido::BlocosPedidosCarregamento"},
         106, {12, 6, 0, 0}, 189},
        {"loads and loadings",
         {"Embarcador_Carga::TipoOperacao", "Embarcador_Carga::TipoCargaEmbarcador",
          "Embarcador_Carga::Carregamento", "Embarcador_Carga::CarregamentoPreCarga",
          "Embarcador_Carga::BlocoCarregamento", "Embarcador_Carga_MontagemCarga::BlocoCarregamento",
          "Embarcador_Carga::AgrupamentoCarga", "Embarcador_Carga::Distribuicao",
          "Embarcador_Carga::Doca", "Embarcador_Carga::EDINotfis",
          "Embarcador_Carga::EmpresaResponsavel", "Embarcador_Carga::FaixaTemperatura",
          "Embarcador_Carga::CentroCusto", "Embarcador_Carga::TipoDetalhe",
          "Embarcador_Carga::Averbacao", "Embarcador_Carga::CargaPedidoProduto",
          "Embarcador_Carga::PropostaComercial"},
         72, {17, 6, 1, 1}, 129},
        {"invoices",
         {"Embarcador_NFe::NotaFiscal", "Embarcador_NFe::NotaFiscalContabilizacao",
          "Embarcador_NFe::Canhoto", "Embarcador_NFe::CanhotoAvulso",
          "Embarcador_NFe::CanhotoNotaFiscal", "Embarcador_NFe::Volume", "Embarcador_NFe::Lote",
          "Embarcador_NFe::NotaFiscalChave", "Embarcador_NFe::TokenNF"},
         145, {5, 9, 0, 0}, 276},
        {"documentation, occurrences and service references",
         {"Embarcador_Documentos::Documentacao", "Embarcador_Documentos::Protocolos",
          "WebService::InformacoesAdicionais", "WebService::TipoDT", "WebService::TipoPercurso",
          "WebService::UnidadeNegocio", "WebService_NFe::DadosNotaFiscal",
          "WebService_Ocorrencia::Ocorrencia", "WebService_Ocorrencia::Pedido"},
         38, {6, 1, 2, 0}, 38},
    };
    // SubjectProblems reports its findings as lines of text, so comparing them with an empty list
    // makes a failure print the findings themselves. EXPECT_EQ does not end the test: a problem
    // among the orders still lets the loads, invoices and documentation be checked in the same
    // run, and the subject's name tells which group failed.
    for (const testing::TSubject& subject : subjects)
        EXPECT_EQ(testing::SubjectProblems(subject), Lines{}) << subject.Name;
    // The members that waited for these groups' arrays are in their lists.
    for (const char* member : {"GrupoPessoa2 TiposOperacaoes",
                               "BlocosPedidosCarregamento2 BlocosCarregamento",
                               "Produto3 ProdutoLotes", "Produto2 ProdutoLotes"})
        EXPECT_FALSE(testing::MembersWaitingForTheirType().count(member)) << member;
}

// A class number means nothing outside its binding. Embarcador_Pedido::Produto is Produto3 in
// WSCargas and Produto2 in WSNFe, and arrays are numbered apart from their elements: WSCargas
// pairs NotaFiscal5 with ArrayOfNotaFiscal2, WSNFe pairs NotaFiscal4 with the unnumbered
// ArrayOfNotaFiscal. Code moved from one binding to the other therefore needs its class names
// looked up again.
TEST(CargoOrderLoadInvoiceTypesTest, NumberedNamesFollowTheSchemaTypeInEachBinding) {
    // A row gives the binding, the schema identity, the kind of type and the C++ name expected for
    // it. The two BlocoCarregamento records show why the identity has to be complete: within
    // WSCargas the one of Embarcador_Carga is BlocoCarregamento4 and the one of
    // Embarcador_Carga_MontagemCarga is BlocoCarregamento3, and their arrays differ by a number as
    // well.
    EXPECT_EQ(testing::NameCaseProblems({
        {"WSCargas", "Embarcador_Pedido::Produto", TTypeKind::Class, "Produto3"},
        {"WSCargas", "Embarcador_Pedido::ArrayOfProduto", TTypeKind::DynArray, "ArrayOfProduto"},
        {"WSNFe", "Embarcador_Pedido::Produto", TTypeKind::Class, "Produto2"},
        {"WSCargas", "Embarcador_NFe::NotaFiscal", TTypeKind::Class, "NotaFiscal5"},
        {"WSCargas", "Embarcador_NFe::ArrayOfNotaFiscal", TTypeKind::DynArray, "ArrayOfNotaFiscal2"},
        {"WSNFe", "Embarcador_NFe::NotaFiscal", TTypeKind::Class, "NotaFiscal4"},
        {"WSNFe", "Embarcador_NFe::ArrayOfNotaFiscal", TTypeKind::DynArray, "ArrayOfNotaFiscal"},
        {"WSCargas", "Embarcador_Carga::BlocoCarregamento", TTypeKind::Class, "BlocoCarregamento4"},
        {"WSCargas", "Embarcador_Carga::ArrayOfBlocoCarregamento", TTypeKind::DynArray,
         "ArrayOfBlocoCarregamento2"},
        {"WSCargas", "Embarcador_Carga_MontagemCarga::BlocoCarregamento", TTypeKind::Class,
         "BlocoCarregamento3"},
        {"WSCargas", "Embarcador_Carga_MontagemCarga::ArrayOfBlocoCarregamento", TTypeKind::DynArray,
         "ArrayOfBlocoCarregamento"},
        {"WSCargas", "Embarcador_Carga::Carregamento", TTypeKind::Class, "Carregamento3"},
        {"WSCargas", "Embarcador_Documentos::Protocolos", TTypeKind::Class, "Protocolos3"},
        {"WSCargas", "Embarcador_Documentos::ArrayOfProtocolos", TTypeKind::DynArray,
         "ArrayOfProtocolos"},
              }),
              Lines{});
    // The element classes of this invoice are NotaFiscal2 in both bindings, of this loading
    // Carregamento2.
    EXPECT_EQ(&WSCargas::NotaFiscal2::TypeInfo().Base(), &WSCargas::NotaFiscal5::TypeInfo());
    // Type informations are compared by address, not by name, so a class of another binding that
    // merely looks the same would not pass. Here the element class has the same name as in
    // WSCargas, while its base has another number, 4 instead of 5.
    EXPECT_EQ(&WSNFe::NotaFiscal2::TypeInfo().Base(), &WSNFe::NotaFiscal4::TypeInfo());
    EXPECT_EQ(&WSCargas::Carregamento2::TypeInfo().Base(), &WSCargas::Carregamento3::TypeInfo());
    // The element class is the unnumbered one here, whereas for the invoice it is NotaFiscal2.
    // Whether a class is the element or the complex type can be told from its base, not from the
    // presence of a number.
    EXPECT_EQ(&WSCargas::Protocolos::TypeInfo().Base(), &WSCargas::Protocolos3::TypeInfo());
    // Holders take their binding's classes.
    EXPECT_EQ(&FindMember(WSCargas::NotaFiscal5::TypeInfo(), "Produtos")->Type().ElementType(),
              &WSCargas::Produto3::TypeInfo());
    // Produtos is an array, so the comparison goes through ElementType() to reach the class of its
    // items. The same member of the WSCargas invoice leads to Produto3, which shows that each
    // invoice refers to the product of its own binding.
    EXPECT_EQ(&FindMember(WSNFe::NotaFiscal4::TypeInfo(), "Produtos")->Type().ElementType(),
              &WSNFe::Produto2::TypeInfo());
    // The items are the loading blocks of Embarcador_Carga_MontagemCarga, number 3 in the name
    // table above, and not BlocoCarregamento4 of Embarcador_Carga. The two are easily confused,
    // since the member's name does not tell which namespace its items come from.
    EXPECT_EQ(&FindMember(WSCargas::BlocosPedidosCarregamento2::TypeInfo(), "BlocosCarregamento")
                   ->Type()
                   .ElementType(),
              &WSCargas::BlocoCarregamento3::TypeInfo());
    EXPECT_EQ(&FindMember(WSCargas::Produto3::TypeInfo(), "ProdutoLotes")->Type().ElementType(),
              &WSCargas::Lote2::TypeInfo());
    // The member name is looked up exactly as spelled here, TiposOperacaoes; a tidier spelling in
    // the binding would make the lookup miss it. It is also one of the members that the first test
    // requires to be gone from the waiting list.
    EXPECT_EQ(&FindMember(WSNFe::GrupoPessoa2::TypeInfo(), "TiposOperacaoes")->Type().ElementType(),
              &WSNFe::TipoOperacao2::TypeInfo());
    // A single object and not an array: Type() is already the vehicle class, so there is no
    // ElementType() step. The same holds for Viagem below.
    EXPECT_EQ(&FindMember(WSCargas::Carregamento3::TypeInfo(), "Reboque1")->Type(),
              &WSCargas::Veiculo4::TypeInfo());
    EXPECT_EQ(&FindMember(WSCargas::Documentacao2::TypeInfo(), "Viagem")->Type(),
              &WSCargas::Viagem2::TypeInfo());
}

// Pins members whose type or flags cannot be guessed from their name or from a similar member
// elsewhere. DataEmissao of an invoice is a nillable string, for example, while DataFabricacao of
// a batch is a TXSDateTime object that the record has to free. Treating one like the other would
// change both the handling of nil and the ownership.
TEST(CargoOrderLoadInvoiceTypesTest, MembersTheCatalogueWarnsAbout) {
    // A row gives the record, the member, the name of its type and its exact flags. Type names are
    // those of the binding, numbers included, as in UnidadeDeMedida2. Flags are combined with a
    // bitwise or: Optional alone and Optional | Nillable are different expectations, so a member
    // that gains or loses Nillable needs its row changed too.
    EXPECT_EQ(testing::MemberCaseProblems({
                  // 64-bit protocols beside 32-bit ones
                  {WSCargas::Documentacao2::TypeInfo(), "Protocolo", "Int64", Optional},
                  {WSCargas::Protocolos3::TypeInfo(), "Protocolo", "Int64", Optional},
                  {WSCTe::Ocorrencia2::TypeInfo(), "Protocolo", "Integer", Optional},
                  {WSCTe::Ocorrencia2::TypeInfo(), "ProtocoloCarga", "Integer", Optional},
                  {WSCTe::Pedido2::TypeInfo(), "Protocolo", "Integer", Optional},
                  // enumerations under other names, one of them nillable
                  {WSNFe::NotaFiscal4::TypeInfo(), "ClassificacaoNFe", "ClassificacaoNFe",
                   Optional | Nillable},
                  {WSNFe::NotaFiscal4::TypeInfo(), "ModalidadeFrete", "ModalidadePagamentoFrete",
                   Optional},
                  {WSNFe::NotaFiscalChave2::TypeInfo(), "Status", "StatusNfe", Optional},
                  // date-time objects of a batch, text dates elsewhere
                  {WSCargas::Lote2::TypeInfo(), "DataFabricacao", "TXSDateTime", Optional},
                  {WSCargas::Lote2::TypeInfo(), "DataValidade", "TXSDateTime", Optional},
                  {WSCargas::NotaFiscal5::TypeInfo(), "DataEmissao", "string", Optional | Nillable},
                  {WSNFe::CanhotoAvulso2::TypeInfo(), "DataEmissao", "string", Optional | Nillable},
                  {WSCargas::Documentacao2::TypeInfo(), "DataGeracao", "string", Optional | Nillable},
                  // nillable Integers
                  {WSCargas::Produto3::TypeInfo(), "Imuno", "Integer", Optional | Nillable},
                  {WSNFe::ProdutoDivisaoCapacidade2::TypeInfo(), "Coluna", "Integer",
                   Optional | Nillable},
                  {WSNFe::ProdutoDivisaoCapacidade2::TypeInfo(), "Piso", "Integer",
                   Optional | Nillable},
                  // names letter for letter
                  {WSCargas::Produto3::TypeInfo(), "MetroCubito", "TXSDecimal", Optional},
                  {WSCargas::NotaFiscal5::TypeInfo(), "MetroCubico", "TXSDecimal", Optional},
                  {WSNFe::Produto2::TypeInfo(), "CodigoEAN", "string", Optional | Nillable},
                  {WSNFe::Produto2::TypeInfo(), "CodigocEAN", "string", Optional | Nillable},
                  {WSCargas::RateioFreteProdutoComponentes2::TypeInfo(), "ValorRateadoComponete",
                   "TXSDecimal", Optional},
                  {WSCargas::Documentacao2::TypeInfo(), "EmailOperadorTrakingDocumentacao",
                   "string", Optional | Nillable},
                  // text beside an object of the unit-of-measure type
                  {WSCargas::Produto3::TypeInfo(), "UnidadeMedida", "string", Optional | Nillable},
                  {WSCargas::ProdutoDivisaoCapacidade2::TypeInfo(), "UnidadeDeMedida",
                   "UnidadeDeMedida2", Optional | Nillable},
                  // scalar arrays
                  {WSCargas::Carregamento3::TypeInfo(), "ProtocolosPedidos", "ArrayOfint",
                   Optional | Nillable},
                  {WSCargas::TipoOperacao2::TypeInfo(), "CNPJsDaOperacao", "ArrayOfstring",
                   Optional | Nillable},
              }),
              Lines{});
    // The rows above compare type name and flags, not the name given to the array's items, so that
    // is checked separately here. For an array of Integers it is the schema's word int, not the
    // Integer that the rows use as the type name of a single value.
    EXPECT_EQ(FindMember(WSCargas::Carregamento3::TypeInfo(), "ProtocolosPedidos")->ItemName, "int");
    // AgrupamentoCarga2 has no row in the table above, so this is the one check in this test that
    // touches its array.
    EXPECT_EQ(FindMember(WSCargas::AgrupamentoCarga2::TypeInfo(), "ProtocoloCargasAgrupadas")->ItemName,
              "int");
}

// The expected lists show one pattern: the record's own name, then the items of its arrays, then
// its single objects, with both groups in ordinal order of the member names. The record comes
// first because a derived destructor body runs before that of its base, where the members are
// released. Adding an owned member to a record means placing it in this order in the destructor
// and in the list.
TEST(CargoOrderLoadInvoiceTypesTest, RecordsFreeTheirObjectsInTheirOrder) {
    // A case is a title, a function that builds the record and the names expected in the order of
    // destruction. The explicit return type gives the builders one signature although they create
    // different classes. Objects are made with plain new because the record takes them over
    // through Set, and the finished record is handed to the caller.
    EXPECT_EQ(testing::FreeCaseProblems({
        {"a product: its four arrays, each after its items, then its objects",
         [] () -> TRemotable* {
             // The setters run in exactly the reverse of the expected release order, here and in
             // the other cases with several owned members. A destructor that followed the order of
             // assignment would fail: ValorUnitario is set first and has to be freed last.
             auto* p = new Traced<WSCargas::Produto3>("Produto");
             p->ValorUnitario.Set(new TracedDecimal("ValorUnitario"));
             p->TipoEmbalagem.Set(new Traced<WSCargas::TipoEmbalagem2>("TipoEmbalagem"));
             p->MetroCubito.Set(new TracedDecimal("MetroCubito"));
             p->LinhaSeparacao.Set(new Traced<WSCargas::LinhaSeparacao2>("LinhaSeparacao"));
             p->FinalidadeProduto.Set(new Traced<WSCargas::FinalidadeProduto2>("FinalidadeProduto"));
             p->EnderecoProduto.Set(new Traced<WSCargas::EnderecoProduto2>("EnderecoProduto"));
             // Altura sorts before Filiais by name, yet it is expected after the items of all four
             // arrays. This is what proves that arrays are released as a group ahead of the single
             // objects, and not merged with them by name.
             p->Altura.Set(new TracedDecimal("Altura"));
             p->ProdutoLotes.Set(WSCargas::ArrayOfLote{new Traced<WSCargas::Lote2>("Lote")});
             p->ProdutoDivisoesCapacidade.Set(WSCargas::ArrayOfProdutoDivisaoCapacidade{
                 new Traced<WSCargas::ProdutoDivisaoCapacidade2>("Divisao")});
             p->Organizacao.Set(WSCargas::ArrayOfOrganizacao{
                 new Traced<WSCargas::Organizacao2>("Organizacao")});
             // The nil in the middle must be passed over without ending the walk: Filiais0 and
             // Filiais2 are both expected, in index order, and nothing stands between them.
             p->Filiais.Set(WSCargas::ArrayOfFiliais{new Traced<WSCargas::Filiais2>("Filiais0"),
                                                     nullptr,
                                                     new Traced<WSCargas::Filiais2>("Filiais2")});
             return p;
         },
         {"Produto", "Filiais0", "Filiais2", "Organizacao", "Divisao", "Lote", "Altura",
          "EnderecoProduto", "FinalidadeProduto", "LinhaSeparacao", "MetroCubito",
          "TipoEmbalagem", "ValorUnitario"}},
        {"a freight apportionment: its components, then its four values",
         [] () -> TRemotable* {
             auto* r = new Traced<WSCargas::RateioFreteProduto2>("Rateio");
             r->ValorRateadoValePedagio.Set(new TracedDecimal("ValorRateadoValePedagio"));
             r->ValorRateadoICMS.Set(new TracedDecimal("ValorRateadoICMS"));
             r->ValorRateadoFreteLiquido.Set(new TracedDecimal("ValorRateadoFreteLiquido"));
             r->ValorRateado.Set(new TracedDecimal("ValorRateado"));
             // The component owns a value of its own, which makes this a check of depth.
             // Componente.Valor is expected directly after Componente and before ValorRateado, so
             // an item is completely destroyed before the outer record goes on to its next member.
             auto* componente = new Traced<WSCargas::RateioFreteProdutoComponentes2>("Componente");
             componente->ValorRateadoComponete.Set(new TracedDecimal("Componente.Valor"));
             r->ListaRateioComponentes.Set(WSCargas::ArrayOfRateioFreteProdutoComponentes{componente});
             return r;
         },
         {"Rateio", "Componente", "Componente.Valor", "ValorRateado", "ValorRateadoFreteLiquido",
          "ValorRateadoICMS", "ValorRateadoValePedagio"}},
        {"a product purpose: two charts of accounts of its own",
         [] () -> TRemotable* {
             auto* f = new Traced<WSNFe::FinalidadeProduto2>("Finalidade");
             // Both members have the same class, so the traced names are what tells them apart.
             // Debito is set first and expected last, since Credito precedes it by name.
             f->PlanoContaDebito.Set(new Traced<WSNFe::PlanoDeConta2>("Debito"));
             f->PlanoContaCredito.Set(new Traced<WSNFe::PlanoDeConta2>("Credito"));
             return f;
         },
         {"Finalidade", "Credito", "Debito"}},
        {"a capacity division of a product",
         [] () -> TRemotable* {
             auto* d = new Traced<WSNFe::ProdutoDivisaoCapacidade2>("Divisao");
             d->UnidadeDeMedida.Set(new Traced<WSNFe::UnidadeDeMedida2>("UnidadeDeMedida"));
             d->QuantidadePlanejada.Set(new TracedDecimal("QuantidadePlanejada"));
             d->Quantidade.Set(new TracedDecimal("Quantidade"));
             d->Capacidade.Set(new TracedDecimal("Capacidade"));
             // A plain Integer owns no object, so setting it adds no name to the expected list,
             // even though the member is nillable. Zero is a set value here, not a missing one.
             d->Coluna.Set(0);
             return d;
         },
         {"Divisao", "Capacidade", "Quantidade", "QuantidadePlanejada", "UnidadeDeMedida"}},
        {"an invoice: its three arrays, then its objects in member order",
         [] () -> TRemotable* {
             auto* n = new Traced<WSNFe::NotaFiscal4>("NotaFiscal");
             n->VolumesTotal.Set(new TracedDecimal("VolumesTotal"));
             n->Veiculo.Set(new Traced<WSNFe::Veiculo2>("Veiculo"));
             n->ValorTotalProdutos.Set(new TracedDecimal("ValorTotalProdutos"));
             n->Valor.Set(new TracedDecimal("Valor"));
             n->Transportador.Set(new Traced<WSNFe::Empresa3>("Transportador"));
             n->TipoCarga.Set(new Traced<WSNFe::TipoCargaEmbarcador2>("TipoCarga"));
             n->Emitente.Set(new Traced<WSNFe::Pessoa2>("Emitente"));
             n->Destinatario.Set(new Traced<WSNFe::Pessoa2>("Destinatario"));
             n->Contabilizacao.Set(
                 new Traced<WSNFe::NotaFiscalContabilizacao2>("Contabilizacao"));
             n->Canhoto.Set(new Traced<WSNFe::Canhoto2>("Canhoto"));
             n->AliquotaICMS.Set(new TracedDecimal("AliquotaICMS"));
             n->Volumes.Set(WSNFe::ArrayOfVolume{new Traced<WSNFe::Volume2>("Volume")});
             n->Produtos.Set(WSNFe::ArrayOfProduto{new Traced<WSNFe::Produto2>("Produto")});
             // Set last and expected first among the owned objects: Container, Produto and Volume
             // come from the three arrays and precede AliquotaICMS, although that name sorts ahead
             // of theirs.
             n->Containeres.Set(WSNFe::ArrayOfContainer{new Traced<WSNFe::Container2>("Container")});
             // An enumeration value is nothing to free. The member is nillable like many object
             // members, but it must stay out of the destructor, and the expected list has no entry
             // for it.
             n->ClassificacaoNFe.Set(WSNFe::ClassificacaoNFe::Todos);
             return n;
         },
         {"NotaFiscal", "Container", "Produto", "Volume", "AliquotaICMS", "Canhoto",
          "Contabilizacao", "Destinatario", "Emitente", "TipoCarga", "Transportador", "Valor",
          "ValorTotalProdutos", "Veiculo", "VolumesTotal"}},
        {"a batch: its two dates and its quantity",
         [] () -> TRemotable* {
             auto* l = new Traced<WSCargas::Lote2>("Lote");
             l->QuantidadeLote.Set(new TracedDecimal("QuantidadeLote"));
             // Date-time members of a batch are objects, unlike the text dates of an invoice, so
             // they have to be freed like the decimal quantity. DataFabricacao goes before
             // DataValidade by name.
             l->DataValidade.Set(new TracedDateTime("DataValidade"));
             l->DataFabricacao.Set(new TracedDateTime("DataFabricacao"));
             return l;
         },
         {"Lote", "DataFabricacao", "DataValidade", "QuantidadeLote"}},
        {"a loading: its order blocks, then driver, first trailer and vehicle; its Integer "
         "array only released",
         [] () -> TRemotable* {
             auto* c = new Traced<WSCargas::Carregamento3>("Carregamento");
             c->Veiculo.Set(new Traced<WSCargas::Veiculo4>("Veiculo"));
             c->Reboque1.Set(new Traced<WSCargas::Veiculo4>("Reboque1"));
             c->Motorista.Set(new Traced<WSCargas::Motorista6>("Motorista"));
             // The items are numbers and not pointers. The array is released with the record, but
             // its items must not be deleted, and so 10 and 20 leave no mark in the expected list.
             c->ProtocolosPedidos.Set(WSCargas::ArrayOfint{10, 20});
             auto* blocos = new Traced<WSCargas::BlocosPedidosCarregamento2>("Blocos");
             // Two arrays deep: the loading frees Blocos, whose own destructor frees Blocos.Bloco,
             // and Motorista follows only after both. The dotted name shows in a failure message
             // which level an object belongs to.
             blocos->BlocosCarregamento.Set(WSCargas::ArrayOfBlocoCarregamento{
                 new Traced<WSCargas::BlocoCarregamento3>("Blocos.Bloco")});
             c->BlocosPedidosCarregamento.Set(WSCargas::ArrayOfBlocosPedidosCarregamento{blocos});
             return c;
         },
         {"Carregamento", "Blocos", "Blocos.Bloco", "Motorista", "Reboque1", "Veiculo"}},
        {"a pre-load loading: its drivers, then carrier and vehicle",
         [] () -> TRemotable* {
             auto* c = new Traced<WSCargas::CarregamentoPreCarga2>("PreCarga");
             c->Veiculo.Set(new Traced<WSCargas::Veiculo4>("Veiculo"));
             c->Transportador.Set(new Traced<WSCargas::Empresa3>("Transportador"));
             // Items are freed from the first to the last, Motorista0 before Motorista1, although
             // the members were set in reverse. The array type has a number of its own, 2, which
             // is unrelated to the 6 of its element class.
             c->Motoristas.Set(WSCargas::ArrayOfMotorista2{
                 new Traced<WSCargas::Motorista6>("Motorista0"),
                 new Traced<WSCargas::Motorista6>("Motorista1")});
             return c;
         },
         {"PreCarga", "Motorista0", "Motorista1", "Transportador", "Veiculo"}},
        {"a distribution leg",
         [] () -> TRemotable* {
             auto* d = new Traced<WSCargas::Distribuicao2>("Distribuicao");
             d->Veiculo.Set(new Traced<WSCargas::Veiculo4>("Veiculo"));
             // The traced name is a label chosen in the test and need not match the member: this
             // one is TransportadorDistribuidor. Its place in the list still follows the member's
             // name, after TipoOperacao and before Veiculo.
             d->TransportadorDistribuidor.Set(new Traced<WSCargas::Empresa3>("Transportador"));
             d->TipoOperacao.Set(new Traced<WSCargas::TipoOperacao2>("TipoOperacao"));
             return d;
         },
         {"Distribuicao", "TipoOperacao", "Transportador", "Veiculo"}},
        {"an occurrence frees its orders",
         [] () -> TRemotable* {
             auto* o = new Traced<WSCTe::Ocorrencia2>("Ocorrencia");
             // The same nil in the middle as in the product case, here in a WSCTe record, so that
             // the destructor of another binding is checked for passing over it.
             o->Pedidos.Set(WSCTe::ArrayOfPedido{new Traced<WSCTe::Pedido2>("Pedido0"), nullptr,
                                                 new Traced<WSCTe::Pedido2>("Pedido2")});
             return o;
         },
         {"Ocorrencia", "Pedido0", "Pedido2"}},
        {"documentation: destination port, origin port, voyage",
         [] () -> TRemotable* {
             auto* d = new Traced<WSCargas::Documentacao2>("Documentacao");
             d->Viagem.Set(new Traced<WSCargas::Viagem2>("Viagem"));
             // Both ports are of class Porto2, so a mix-up of the two would show only through
             // their traced names. PortoDestino is expected first, by name, although the origin is
             // set before it.
             d->PortoOrigem.Set(new Traced<WSCargas::Porto2>("PortoOrigem"));
             d->PortoDestino.Set(new Traced<WSCargas::Porto2>("PortoDestino"));
             return d;
         },
         {"Documentacao", "PortoDestino", "PortoOrigem", "Viagem"}},
        {"a token of an invoice frees its endorsement; a loose receipt its recipient",
         [] () -> TRemotable* {
             auto* t = new Traced<WSNFe::TokenNF2>("TokenNF");
             t->AverbacaoNF.Set(new Traced<WSNFe::Averbacao2>("AverbacaoNF"));
             // A text member owns no remotable object, so it adds nothing to the expected list;
             // the endorsement is the one object freed after the token itself.
             t->Token.Set(u"token-de-teste");
             return t;
         },
         {"TokenNF", "AverbacaoNF"}},
    }),
              Lines{});
}

// Covers what the traced cases cannot show, since Integers leave no trace: the caller's own array
// has to stay usable after the record that was given it is gone. Walking the items as if they were
// objects would mean deleting addresses such as 10 or 20.
TEST(CargoOrderLoadInvoiceTypesTest, AnIntegerArrayGoesWithItsHolderUnwalked) {
    WSCargas::ArrayOfint protocolos{10, 20, 30};
    auto* carregamento = new WSCargas::Carregamento3;
    // The local variable stays a holder of its own after this call. The test does not depend on
    // whether Set shares the storage or copies it, only on the deletion below leaving the caller's
    // three values intact.
    carregamento->ProtocolosPedidos.Set(protocolos);
    delete carregamento;
    // ASSERT and not EXPECT: with a shorter array the test has to stop here, because the next line
    // reads index 2, the last of the three items.
    ASSERT_EQ(protocolos.Length(), 3u);
    EXPECT_EQ(protocolos[2], 30);
}

}  // namespace
}  // namespace korva::soap
