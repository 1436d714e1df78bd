/*
 * Defines the types of the WSCTe binding and its ICTe interface, and registers them in a fixed
 * order. The definitions come from the shared cargo schema tables, enumerations and arrays in one
 * step and records group by group. The four WSCTe_TYPES lists hold the registration order, and
 * each feeds the RegisterTypes function of the same number. Initialization asks the counter,
 * registers ICTe and then runs those four in sequence. DeclaredTypes does not read the lists but
 * goes back to the schema tables, so a new type has to be entered in both places.
 */
#include "WSCTe.h"

namespace korva::soap::WSCTe {

// One macro covers the enumerations and arrays of this binding; the records need a line for each
// schema group.
KORVA_CARGO_DEFINE_ENUMS_AND_ARRAYS(WSCTe);
// This and the next twelve lines each define one group of records. The header declares the
// binding's types in a single step, so a group dropped here would leave records that are declared,
// and named in the lists below, without their definitions.
KORVA_CARGO_DEFINE_RECORDS(WSCTe, CARGO_TAXFINANCE_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSCTe, CARGO_ROOTVALUES_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSCTe, CARGO_ADDRESSES_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSCTe, CARGO_PERSONS_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSCTe, CARGO_DRIVERS_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSCTe, CARGO_FLEET_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSCTe, CARGO_MARITIME_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSCTe, CARGO_FREIGHT_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSCTe, CARGO_LOADS_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSCTe, CARGO_DOCUMENTATION_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSCTe, CARGO_LOADORDERS_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSCTe, CARGO_PAGING_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSCTe, CARGO_ENVELOPES_RECORDS);

// Takes the same operation list as the declaration in the header, so a changed signature needs one
// edit and the two cannot drift apart.
KORVA_SOAP_DEFINE_INTERFACE(ICTe, WSCTe_ICTe_OPERATIONS);

// The text is pasted between the angle brackets of RegisterTypes, so it ends without a comma and
// its order becomes the order of the template arguments. That order follows neither name nor kind:
// CamposCCe2 stands between arrays, and UnidadeMedida2 is here while UnidadeMedida3 and
// UnidadeMedida are in the third list. Sorting the names would change the registration order.
#define WSCTe_TYPES1                                                                             \
    ArrayOfCTeAnterior, ArrayOfDocumentosCTe, ArrayOfCTeAnteriorNota, ArrayOfCampoCCe,           \
    ArrayOfCTeComplementar, CamposCCe2, ArrayOfCTeAverbacao, ArrayOfCTe, ArrayOfCTeFatura,       \
    ArrayOfTitulo, ArrayOfSituacaoCTe, ArrayOfFaturas, CamposCCe, TipoImpressao, TipoPagamento,  \
    FormaAverbacaoCTE, TipoAmbiente, TipoDocumentoCTe, TipoPropostaFeeder, TipoSeguro,           \
    OrgaoEmissorRG, ArrayOfModeloVeicular, IntegradoraAverbacao, StatusAverbacaoCTe,             \
    TipoAverbacaoCTe, TipoDocumentoAnulacao, UnidadeMedida2, TipoPessoa, StatusMDFe,             \
    SeguradoraAverbacao, SituacaoAverbacaoFechamento, TipoCampoCCe, StatusCCe, OpcaoSimNao,      \
    TipoProprietarioVeiculo, TipoCTE, TipoServico, TipoTomador, ArrayOfSchedule, ArrayOfAnexo,   \
    ArrayOfTipoOperacao, ArrayOfContainer, ArrayOfDivisaoCapacidadeModeloVeicular,               \
    ArrayOfMotoristaContato, ArrayOfDadosBancarios, ArrayOfMotorista, ResponsavelSeguro,         \
    TipoContaBanco, StreamBody, TipoServicoMultimodal, IndicadorIE, ParametroRateioFormula,      \
    TipoPropostaMultimodal, TipoModeloVeicularCarga, ModalPropostaMultimodal,                    \
    TipoCobrancaMultimodal, ArrayOfMotorista2, DadosBancarios2, Anexo2, MesoRegiao2, MesoRegiao, \
    ArrayOfstring, DadosDoMercante2, DadosDoMercante, CTeAnteriorNota2, CTeAnteriorNota,         \
    DocumentosCTe2, DocumentosCTe, TipoOperacao2, TipoOperacao, Schedule2, Localidade2, Regiao2, \
    Regiao, Pais2, TipoContainer2, DivisaoCapacidadeModeloVeicular2,                             \
    DivisaoCapacidadeModeloVeicular, ModeloVeicular2, ModeloVeicular, UnidadeDeMedida2,          \
    UnidadeDeMedida, TerminalPorto2, Porto2, ArrayOfint,                                         \
    RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2,                                        \
    RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU, PaginacaoOfCTepIzbOyUQ2,                \
    PaginacaoOfCTepIzbOyUQ, RetornoOfboolean2, RetornoOfboolean,                                 \
    PaginacaoOfCTeComplementarpIzbOyUQ2, PaginacaoOfCTeComplementarpIzbOyUQ,                     \
    RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2, RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU,           \
    PaginacaoOfCTeAverbacaopIzbOyUQ2, PaginacaoOfCTeAverbacaopIzbOyUQ,                           \
    RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2,                                           \
    RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU, FaturasCTe2

// Carries on directly from the first list, which ends with FaturasCTe2. Types that differ only in
// their digit can lie far apart: Motorista3, Motorista and Motorista4 are in this list, Motorista2
// in the fourth.
#define WSCTe_TYPES2                                                                               \
    FaturasCTe, RequestAnulacaoGerencial2, RequestAnulacaoGerencial, RetornoIntegracaoPagamento2,  \
    RetornoIntegracaoPagamento, PaginacaoOfCTeFaturapIzbOyUQ2, PaginacaoOfCTeFaturapIzbOyUQ,       \
    RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2, RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU, \
    RetornoOfDocumentosCTepIzbOyUQ2, RetornoOfDocumentosCTepIzbOyUQ, RetornoOfFaturasCTepIzbOyUQ2, \
    RetornoOfFaturasCTepIzbOyUQ, PaginacaoOfTitulopIzbOyUQ2, PaginacaoOfTitulopIzbOyUQ,            \
    RetornoOfPaginacaoOfint51p1vPsU2, RetornoOfPaginacaoOfint51p1vPsU, RetornoOfCTepIzbOyUQ2,      \
    RetornoOfCTepIzbOyUQ, RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2,                             \
    RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU, PaginacaoOfint2, PaginacaoOfint, RetornoOfstring2, \
    RetornoOfstring, RetornoOfArrayOfSituacaoCTepIzbOyUQ2, RetornoOfArrayOfSituacaoCTepIzbOyUQ,    \
    RetornoOfCTe_S2VakUsz2, RetornoOfCTe_S2VakUsz, CTeAverbacao2, CTeAverbacao, CCe2, CCe,         \
    CTeComplementar3, CTeComplementar, CampoCCe2, CampoCCe, CTeAnterior2, CTeAnterior,             \
    EnderecoDadosComplementares2, EnderecoDadosComplementares, Pais, Endereco2, Endereco,          \
    Motorista3, Localidade, Motorista, SituacaoFatura, Faturas2, Faturas, CTeFatura2, CTeFatura,   \
    DirecaoViagemMultimodal, Viagem2, TipoEmbarcacao, Navio2, StatusTitulo, Titulo2, Titulo,       \
    TipoPropriedadeVeiculo, TipoRodado, ModoCompraValePedagioTarget, ModeloNotaFiscal,             \
    TipoOutroDocumento, UnidadeDeMedidaCTeAereo, TipoTrafego, SituacaoDocumento, SituacaoCTe2,     \
    SituacaoCTe, InformacaoManuseio, FerroviaResponsavel, TipoCarroceria, TipoDocumentoRetorno,    \
    TipoPropriedadeContainer, Container2, Escolaridade, TipoPagamentoCIOT, RegimeTributario,       \
    Empresa2, TipoEmissaoCTeDocumentos, TipoFavorecidoCIOT, Pessoa2, TipoModal,                    \
    TipoComponenteFrete, TipoVeiculo, SituacaoCTeSefaz, EstadoCivil, TipoParentesco,               \
    MotoristaContato2, TipoMotorista, Motorista4, Container, ModalDutoviario2, ModalDutoviario,    \
    InformacaoModal2, InformacaoModal, ArrayOfOutroDocumento, ArrayOfProdutoPerigoso,              \
    ArrayOfQuantidadeCarga, Observacao3

// CTe3 and CTe are followed much later by CTe4 and CTe2, and ArrayOfCTe2 is here although
// ArrayOfCTe is in the first list. These are separate entries, so compare the digits before taking
// one for a duplicate.
#define WSCTe_TYPES3                                                                               \
    Observacao, ArrayOfNFe, ArrayOfNotaFiscal, ArrayOfObservacao, InformacaoCarga2,                \
    InformacaoCarga, ArrayOfCTe2, DadosCTes2, DadosCTes, ArrayOfPedido, Ocorrencia2, Ocorrencia,   \
    Pedido2, Pedido, ArrayOfDocumentoAnterior, ArrayOfDocumentoAnteriorPapel, Duplicata2,          \
    Duplicata, ArrayOfModalAquaviarioContainer, CTeAnulacao2, CTeAnulacao, CTeComplementar4,       \
    CTeComplementar2, CTeSubstituicao2, CTeSubstituicao, ProdutoPerigoso2, ProdutoPerigoso,        \
    QuantidadeCarga2, QuantidadeCarga, UnidadeMedida3, UnidadeMedida, OutroDocumento2,             \
    OutroDocumento, ModalMultimodalContainerDocumento2, ModalMultimodalContainerDocumento, NFe2,   \
    NFe, NotaFiscal2, NotaFiscal, ApoliceSeguro2, ApoliceSeguro, Seguradora2, Seguradora,          \
    ArrayOfDadosAverbacao, RetornoOfArrayOfDadosAverbacao_S2VakUsz2,                               \
    RetornoOfArrayOfDadosAverbacao_S2VakUsz, DadosAverbacao2, DadosAverbacao, Seguro2, Seguro,     \
    ArrayOfTokenCte, TokenCte2, TokenCte, ArrayOfModalMultimodalContainerDocumento,                \
    DocumentoAnterior2, DocumentoAnterior, DocumentoAnteriorPapel2, DocumentoAnteriorPapel,        \
    ArrayOfModalAereoManuseio, ModalAereo2, ModalAereo, ModalAquaviarioContainerDocumento2,        \
    ModalAquaviarioContainerDocumento, ArrayOfSeguro, CTe3, CTe,                                   \
    ArrayOfModalAquaviarioContainerDocumento, ModalAquaviarioContainer2, ModalAquaviarioContainer, \
    ModalFerroviarioFerrovia2, ModalFerroviarioFerrovia, ArrayOfModalMultimodalContainer,          \
    ModalMultimodal2, ModalMultimodal, ModalMultimodalContainer2, ModalMultimodalContainer,        \
    ArrayOfModalFerroviarioFerrovia, ModalFerroviario2, ModalFerroviario, ModalAereoManuseio2,     \
    ModalAereoManuseio, ArrayOfModalAquaviarioBalsa, ModalAquaviario2, ModalAquaviario,            \
    ModalAquaviarioBalsa2, ModalAquaviarioBalsa, CentroResultado3, ArrayOfContaContabil,           \
    Protocolos2, Protocolos, Empresa, Observacao4, Observacao2, ICMS2, ArrayOfObservacao2, CTe4,   \
    CTe2, ContaContabil2, CentroResultado, ContaContabil

// Several entries are the unnumbered partners of types registered earlier: Viagem and Navio follow
// Viagem2 and Navio2 of the second list, Porto follows Porto2 of the first.
#define WSCTe_TYPES4                                                                             \
    Viagem, Navio, Porto, Anexo, TipoContainer, Motorista2, MotoristaContato, Certificado2,      \
    Certificado, Pessoa, DadosBancarios, Banco2, Banco, Schedule, TerminalPorto, GrupoPessoa2,   \
    GrupoPessoa, TipoComunicacaoRastreador2, TipoComunicacaoRastreador, Equipamento2, Marca2,    \
    TecnologiaRastreador2, Proprietario2, ArrayOfVeiculo, ModalRodoviario2, ModalRodoviario,     \
    SegmentoVeiculo2, Proprietario, SegmentoVeiculo, TecnologiaRastreador, Marca, Equipamento,   \
    Modelo2, Modelo, ArrayOfComponenteAdicional, ComponenteAdicional2, Componente2, FreteValor2, \
    ICMS, ISS2, ISS, ArrayOfEquipamento, Veiculo2, Veiculo, CentroResultado4, CentroResultado2,  \
    FreteValor, ComponenteAdicional, Componente


namespace {
// Internal linkage gives this binding a count of its own, even though other bindings use the same
// name for theirs.
TInitCounter gInitCounter;
}

// None of these four functions asks the counter, so a direct call registers its list whatever the
// count is.
void RegisterTypes1() { RegisterTypes<WSCTe_TYPES1>(); }
void RegisterTypes2() { RegisterTypes<WSCTe_TYPES2>(); }
void RegisterTypes3() { RegisterTypes<WSCTe_TYPES3>(); }
void RegisterTypes4() { RegisterTypes<WSCTe_TYPES4>(); }

void Initialization() {
    // The test has to come before the first registration; behind it, a refused call would already
    // have registered part of the order.
    if (!gInitCounter.Enter()) return;
    // ICTe is in none of the four lists, so this line alone registers it, ahead of the types its
    // operations use.
    RegisterTypes<ICTe>();
    RegisterTypes1();
    RegisterTypes2();
    RegisterTypes3();
    RegisterTypes4();
}

std::span<const TDeclaredType> DeclaredTypes() {
    // No comma stands between the macro and the ICTe entry, so the macro's expansion has to end
    // with one. ICTe comes last here but first in the registration, which means an index into this
    // array is not a position in the registration order.
    static constexpr TDeclaredType types[] = {KORVA_CARGO_DECLARED(WSCTe)
                                               DeclaredTypeEntry<ICTe>()};
    // The span only points at the array. Because the array is static, the view stays usable after
    // the return; with a local array it would dangle.
    return types;
}

// Works on the counter alone: the registrations made by Initialization are not taken back here.
void Finalization() { gInitCounter.Leave(); }
std::int32_t InitCount() { return gInitCounter.Value(); }

}  // namespace korva::soap::WSCTe
