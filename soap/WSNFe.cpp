/*
 * Defines the invoice service's types and client interface and registers them in a fixed order.
 * The order is cut into three macro lists, each handed to RegisterTypes by its own procedure, and
 * Initialization() runs the interface and then the three procedures when the init counter admits
 * the call. DeclaredTypes() does not use those lists: it builds a constant table from the cargo
 * schema macro, so a type has to be known to both sources to be registered and reported. The
 * counter is the only changing state, and Finalization() only calls its Leave().
 */
#include "WSNFe.h"

namespace korva::soap::WSNFe {

// Enumerations and arrays have a macro of their own here, and the records follow group by group.
// The manifest binding covers its types with a single KORVA_CARGO_DEFINE_TYPES call instead.
KORVA_CARGO_DEFINE_ENUMS_AND_ARRAYS(WSNFe);
// The 13 record groups are named one at a time, each with the unit name as first argument, so a
// further group takes effect here only once it has its own call. Naming a group twice would repeat
// its definitions.
KORVA_CARGO_DEFINE_RECORDS(WSNFe, CARGO_TAXFINANCE_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSNFe, CARGO_ROOTVALUES_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSNFe, CARGO_ADDRESSES_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSNFe, CARGO_PERSONS_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSNFe, CARGO_ORDERCHANGEBRANCH_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSNFe, CARGO_DRIVERS_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSNFe, CARGO_FLEET_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSNFe, CARGO_MARITIME_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSNFe, CARGO_FREIGHT_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSNFe, CARGO_LOADORDERS_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSNFe, CARGO_MANIFESTS_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSNFe, CARGO_PAGING_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSNFe, CARGO_ENVELOPES_RECORDS);

// Uses the operations macro from the header again, so the definition covers the same 34 operations
// in the same order as the declaration.
KORVA_SOAP_DEFINE_INTERFACE(INFe, WSNFe_INFe_OPERATIONS);

// Positions 1 to 100 of the type order. The list is pasted between template angle brackets, so its
// last name must have no comma after it. The names are resolved where the macro is expanded,
// inside this namespace, and not where it is defined.
#define WSNFe_TYPES1                                                                               \
    ArrayOfNotaFiscal, ArrayOfNotaFiscalChave, ArrayOfCanhoto, ArrayOfVolume,                      \
    ArrayOfCanhotoAvulso, ArrayOfTokenNF, ArrayOfProtocolos, ArrayOfNotaFiscal2,                   \
    ArrayOfComponenteAdicional, ArrayOfDadosNotaFiscal, TipoTomador, TipoPropostaFeeder,           \
    UnidadeMedida, TipoPessoa, StatusNfe, TipoComponenteFrete, RetornoSolicitacaoCancelamento,     \
    TipoDocumentoAverbacao, TipoPagamento, FormaAverbacaoCTE, TipoProprietarioVeiculo,             \
    TipoCompraValePedagio, ArrayOfDadosBancarios, ArrayOfTipoOperacao, ArrayOfModeloVeicular,      \
    DirecaoViagemMultimodal, TipoCobrancaMultimodal, TipoPropostaMultimodal,                       \
    ModalPropostaMultimodal, TipoContaBanco, TipoModeloVeicularCarga, RegimeTributario,            \
    TipoEmissaoCTeDocumentos, ParametroRateioFormula, TipoServicoMultimodal, IndicadorIE,          \
    TipoPropriedadeContainer, Certificado2, Certificado, StreamBody,                               \
    PaginacaoOfProtocolosVQbIXuKl2, PaginacaoOfProtocolosVQbIXuKl,                                 \
    PaginacaoOfNotaFiscal6G1AQy_Sx2, PaginacaoOfNotaFiscal6G1AQy_Sx, PaginacaoOfCanhoto6G1AQy_Sx2, \
    PaginacaoOfCanhoto6G1AQy_Sx, PaginacaoOfCanhotoAvulso6G1AQy_Sx2,                               \
    PaginacaoOfCanhotoAvulso6G1AQy_Sx, PaginacaoOfDadosNotaFiscalgj5B5PAD2,                        \
    PaginacaoOfDadosNotaFiscalgj5B5PAD, DadosBancarios2, DadosBancarios, Banco2, Banco,            \
    GrupoPessoa2, GrupoPessoa, MesoRegiao2, MesoRegiao, Empresa3, Empresa,                         \
    EnderecoDadosComplementares2, EnderecoDadosComplementares, Endereco2, Endereco, ArrayOfstring, \
    Localidade2, Localidade, Regiao2, Regiao, Pais2, Pais, TipoComunicacaoRastreador2,             \
    TipoComunicacaoRastreador, DadosNotaFiscal2, DadosNotaFiscal,                                  \
    RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2,                                              \
    RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU,                                               \
    RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2,                                               \
    RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU, RetornoOfint2, RetornoOfint, RetornoOfstring2, \
    RetornoOfstring, RetornoOfboolean2, RetornoOfboolean, Componente2, Componente, Protocolos4,    \
    Protocolos, RetornoOfCanhotoNotaFiscal6G1AQy_Sx2, RetornoOfCanhotoNotaFiscal6G1AQy_Sx,         \
    RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2,                                              \
    RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX,                                               \
    RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2,                                           \
    RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU,                                            \
    RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2, RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU,   \
    RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2,                                          \
    RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU, CanhotoNotaFiscal2

// Positions 101 to 200. It opens with CanhotoNotaFiscal, whose companion CanhotoNotaFiscal2 closes
// the list before, so the lists only give the intended order when registered one after the other.
#define WSNFe_TYPES2                                                                               \
    CanhotoNotaFiscal, NotaFiscalContabilizacao2, NotaFiscalContabilizacao, TipoCanhoto,           \
    ClassificacaoNFe, SituacaoDigitalizacaoCanhoto, ComponenteAdicional2, ComponenteAdicional,     \
    FreteValor2, FreteValor, ValePedagio2, ValePedagio, ISS2, ISS, Lote2, Lote, Volume2, Volume,   \
    Equipamento2, Equipamento, ICMS2, ICMS, SituacaoCanhoto, CanhotoAvulso2, CanhotoAvulso,        \
    Canhoto2, Canhoto, TipoPropriedadeVeiculo, TipoRodado, TipoCarroceria, TipoParentesco,         \
    TipoMotorista, TipoServicoCarga, TipoEmbarcacao, TipoInclusaoPedagioBaseCalculoICMS, Empresa4, \
    Empresa2, ModoCompraValePedagioTarget, TipoNotaFiscalIntegrada, TokenNF2, TokenNF,             \
    NotaFiscalChave2, NotaFiscalChave, EstadoCivil, TipoFilial, SituacaoFilial,                    \
    ModalidadePagamentoFrete, TipoFavorecidoCIOT, TipoPagamentoCIOT, Pessoa2, Pessoa, TipoVeiculo, \
    Marca2, Marca, Escolaridade, TipoOperacaoNotaFiscal, UsoMaterial, SituacaoNFeSefaz,            \
    Organizacao2, Organizacao, Filiais2, Filiais, ArrayOfOrganizacao, ArrayOfProduto, NotaFiscal3, \
    NotaFiscal, PlanoDeConta2, PlanoDeConta, CentroResultado2, CentroResultado, ArrayOfFiliais,    \
    EnderecoProduto2, EnderecoProduto, Filial2, Filial, ArrayOfEquipamento, SegmentoVeiculo2,      \
    SegmentoVeiculo, TecnologiaRastreador2, TecnologiaRastreador, ArrayOfVeiculo, Modelo2, Modelo, \
    Proprietario2, Proprietario, MarcaProduto2, MarcaProduto, ArrayOfProdutoDivisaoCapacidade,     \
    LinhaSeparacao2, LinhaSeparacao, FinalidadeProduto2, FinalidadeProduto,                        \
    ProdutoDivisaoCapacidade2, ProdutoDivisaoCapacidade, ArrayOfLote, Produto2, Produto,           \
    TipoEmbalagem2, TipoEmbalagem, ArrayOfMotoristaContato

// Positions 201 to 254. A type appended after Viagem leaves every earlier position as it is, while
// one inserted higher up moves all that follow it.
#define WSNFe_TYPES3                                                                             \
    MotoristaContato2, Anexo2, ArrayOfMotorista, ArrayOfCargaPedidoProduto, CargaPedidoProduto2, \
    CargaPedidoProduto, Porto2, Averbacao2, CentroCusto2, ArrayOfAnexo, Veiculo2, Veiculo,       \
    TipoContainer2, Container2, OrgaoEmissorRG, Motorista2, ArrayOfContainer, NotaFiscal4,       \
    NotaFiscal2, TipoOperacao2, TipoCargaEmbarcador2, UnidadeDeMedida2,                          \
    ArrayOfDivisaoCapacidadeModeloVeicular, ModeloVeicular2, DivisaoCapacidadeModeloVeicular2,   \
    TipoCargaEmbarcador, Anexo, TipoOperacao, DivisaoCapacidadeModeloVeicular, UnidadeDeMedida,  \
    CentroCusto, Porto, Averbacao, Motorista, MotoristaContato, ModeloVeicular, Transbordo2,     \
    Transbordo, Navio2, Navio, ArrayOfTransbordo, Pedido2, Pedido, PropostaComercial2,           \
    PropostaComercial, TerminalPorto2, TerminalPorto, Container, TipoContainer, Schedule2,       \
    Schedule, ArrayOfSchedule, Viagem2, Viagem


namespace {
// The unnamed namespace gives the counter internal linkage, so other bindings can use the same
// variable name for counters of their own.
TInitCounter gInitCounter;
}

// Has external linkage and does not consult the counter: a direct call registers its 100 types
// regardless of what Initialization() has done.
void RegisterTypes1() { RegisterTypes<WSNFe_TYPES1>(); }
void RegisterTypes2() { RegisterTypes<WSNFe_TYPES2>(); }
void RegisterTypes3() { RegisterTypes<WSNFe_TYPES3>(); }

void Initialization() {
    // This test is the only guard for all four steps below, because neither RegisterTypes nor the
    // numbered procedures are given the counter.
    if (!gInitCounter.Enter()) return;
    // The interface is in none of the three lists, so without this call INFe would be declared but
    // not registered by this function.
    RegisterTypes<INFe>();
    // These three calls must keep their sequence, as together they make up one order: 100, then
    // 200, then 254 types done.
    RegisterTypes1();
    RegisterTypes2();
    RegisterTypes3();
}

std::span<const TDeclaredType> DeclaredTypes() {
    // The cargo macro has to supply its own trailing comma, since none is written before the
    // interface entry. INFe ends this table but starts the registration, so the two sequences must
    // not be matched by index.
    static constexpr TDeclaredType types[] = {KORVA_CARGO_DECLARED(WSNFe)
                                               DeclaredTypeEntry<INFe>()};
    // The array converts to a span that points into it without copying; this is sound only because
    // the array is static and outlives the call.
    return types;
}

// Undoes no registration itself; the types passed to RegisterTypes are not mentioned here again.
void Finalization() { gInitCounter.Leave(); }
std::int32_t InitCount() { return gInitCounter.Value(); }

}  // namespace korva::soap::WSNFe
