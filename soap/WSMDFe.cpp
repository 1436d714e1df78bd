/*
 * Defines the manifest service's types and client interface and registers them when the init
 * counter admits the call. Initialization() hands RegisterTypes the interface and then the ordered
 * type list, while DeclaredTypes() serves a constant table that needs no earlier Initialization().
 * The counter is the only changing state the functions share, and Finalization() does nothing
 * beyond calling its Leave().
 */
#include "WSMDFe.h"

namespace korva::soap::WSMDFe {

KORVA_CARGO_DEFINE_TYPES(WSMDFe);

// Expands the same operations macro as the declaration in the header, so an operation added to
// that table reaches both places at once.
KORVA_SOAP_DEFINE_INTERFACE(IMDFe, WSMDFe_IMDFe_OPERATIONS);

// The binding's types in their order of registration.
#define WSMDFe_TYPE_ORDER                                                                        \
    ArrayOfValePedagio, ArrayOfVeiculo, ArrayOfEquipamento, ArrayOfCIOT, ArrayOfMDFe,            \
    TipoInclusaoPedagioBaseCalculoICMS, TipoModalMDFe, DirecaoViagemMultimodal, TipoEmbarcacao,  \
    ModoCompraValePedagioTarget, TipoVeiculo, TipoMotorista, TipoCarroceria, TipoRodado,         \
    TipoPropriedadeVeiculo, TipoProprietarioVeiculo, StatusMDFe, UnidadeMedida,                  \
    TipoCompraValePedagio, TipoPessoa, TipoModeloVeicularCarga, TipoDocumentoRetorno,            \
    ModalPropostaMultimodal, TipoPropostaMultimodal, TipoCobrancaMultimodal, ArrayOfstring,      \
    TipoComunicacaoRastreador2, TipoComunicacaoRastreador, CIOT2, CIOT, Banco2, Banco,           \
    Proprietario2, Proprietario, ArrayOfint, Regiao2, Pais2, SegmentoVeiculo2, SegmentoVeiculo,  \
    TecnologiaRastreador2, TecnologiaRastreador, PaginacaoOfMDFeUBGeyIFJ2,                       \
    PaginacaoOfMDFeUBGeyIFJ, ProtocoloMDFeManual2, ProtocoloMDFeManual, CentroResultado2,        \
    CentroResultado, ValePedagio2, ValePedagio, StreamBody, MDFe2, MDFe, Empresa3, Localidade2,  \
    Localidade, Equipamento2, Equipamento, Marca2, Marca,                                        \
    RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2, RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU,         \
    RetornoOfStatusMDFeCgwIm_SdB2, RetornoOfStatusMDFeCgwIm_SdB, RetornoOfboolean2,              \
    RetornoOfboolean, RetornoOfstring2, RetornoOfstring, RetornoOfMDFeUBGeyIFJ2,                 \
    RetornoOfMDFeUBGeyIFJ, RetornoOfProtocoloMDFeManualUBGeyIFJ2,                                \
    RetornoOfProtocoloMDFeManualUBGeyIFJ, Certificado2, Certificado, Modelo2, Modelo,            \
    TipoContaBanco, TipoPagamentoCIOT, Escolaridade, TipoParentesco, EstadoCivil,                \
    TipoFavorecidoCIOT, IndicadorIE, TipoServicoMultimodal, ParametroRateioFormula,              \
    TipoEmissaoCTeDocumentos, RegimeTributario, Empresa, Pessoa2, Pessoa, Navio2, Schedule2,     \
    Schedule, ArrayOfSchedule, Viagem2, TerminalPorto2, ArrayOfAnexo, MotoristaContato2, Anexo2, \
    ArrayOfTerminalPorto, MDFeAquaviario2, MDFeAquaviario, Porto2, Porto, Anexo, TerminalPorto,  \
    Navio, Viagem, MotoristaContato, MesoRegiao2, MesoRegiao, OrgaoEmissorRG,                    \
    ArrayOfModeloVeicular, EnderecoDadosComplementares2, EnderecoDadosComplementares, Endereco2, \
    Endereco, Regiao, Pais, DadosBancarios2, DadosBancarios, ArrayOfMotoristaContato, Empresa4,  \
    Empresa2, ArrayOfDadosBancarios, Motorista2, Motorista, ArrayOfMotorista, MDFeManual2,       \
    MDFeManual, Veiculo2, Veiculo, DivisaoCapacidadeModeloVeicular2,                             \
    DivisaoCapacidadeModeloVeicular, ArrayOfDivisaoCapacidadeModeloVeicular, ModeloVeicular2,    \
    ModeloVeicular, UnidadeDeMedida2, UnidadeDeMedida, TipoOperacao2, TipoOperacao,              \
    ArrayOfTipoOperacao, GrupoPessoa2, GrupoPessoa

namespace {
TInitCounter gInitCounter;
}

void Initialization() {
    // When Enter() returns false, both registrations below are skipped and the call has no further
    // effect.
    if (!gInitCounter.Enter()) return;
    // WSMDFe_TYPE_ORDER leaves the interface out, so it needs a call of its own; it comes ahead of
    // the 143 listed types, which makes 144 registrations.
    RegisterTypes<IMDFe>();
    RegisterTypes<WSMDFe_TYPE_ORDER>();
}

std::span<const TDeclaredType> DeclaredTypes() {
    // No comma follows the cargo macro, so its expansion has to end in one. The interface entry
    // stands last here although it is registered first, so an index into this table is not a
    // position in the registration order. Static storage keeps the returned span valid after the
    // function ends.
    static constexpr TDeclaredType types[] = {KORVA_CARGO_DECLARED(WSMDFe)
                                               DeclaredTypeEntry<IMDFe>()};
    return types;
}

void Finalization() { gInitCounter.Leave(); }
std::int32_t InitCount() { return gInitCounter.Value(); }

}  // namespace korva::soap::WSMDFe
