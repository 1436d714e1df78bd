/*
 * Defines the SOAP binding unit for cargo operations: the unit's enums and arrays, four groups of
 * records, and the `ICargas` interface, all produced by macros. Seven macro lists then name the
 * types that `Initialization` hands to `RegisterTypes`, one wrapper function per list, after
 * `ICargas` itself. A file-local counter decides whether a call to `Initialization` does that work
 * or returns at once; `Finalization` steps the same counter back and `InitCount` reports it.
 * `DeclaredTypes` stands apart from this path: it returns a constant table built from a separate
 * macro, and needs no earlier call.
 */
#include "WSCargas.h"

namespace korva::soap::WSCargas {

// The argument repeats the enclosing namespace's name, and the two have to agree, because the
// definitions must land in the namespace where the header declares these types. This macro takes
// no group name, so one expansion covers the unit's enums and arrays together.
KORVA_CARGO_DEFINE_ENUMS_AND_ARRAYS(WSCargas);
// Each of these expansions emits definitions for one named group of records, with the unit as
// first argument. A group belongs in one source of the unit: expanding it in a second one would
// define the same things twice, while leaving it out everywhere would leave declared members
// without a definition at link time. The same macro with `WSCTe` as its first argument, inside
// that namespace, yields a separate set for that unit.
KORVA_CARGO_DEFINE_RECORDS(WSCargas, CARGO_TAXFINANCE_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSCargas, CARGO_ROOTVALUES_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSCargas, CARGO_ADDRESSES_RECORDS);
KORVA_CARGO_DEFINE_RECORDS(WSCargas, CARGO_PERSONS_RECORDS);

// The interface's operations come from the list macro given as second argument, so an operation is
// added or removed there and not here. `ICargas` appears in none of the seven type lists below;
// `Initialization` and `DeclaredTypes` each name it explicitly.
KORVA_SOAP_DEFINE_INTERFACE(ICargas, WSCargas_ICargas_OPERATIONS);

// These lists are bare comma-separated names, made to be pasted between the angle brackets of
// `RegisterTypes<...>`. Hence the last name has neither a comma nor a backslash: a trailing comma
// would be a syntax error in a template argument list, and a trailing backslash would draw the
// next line into the macro. Macros ignore namespaces, so the `WSCargas_` prefix is what keeps the
// list names distinct. The names inside are looked up where the list is expanded, within
// `korva::soap::WSCargas`, so `Pedido2` there means this unit's type even if another unit has one
// of the same name.
#define WSCargas_TYPES1                                                                            \
    ArrayOfDocumentacao, ArrayOfPedido, ArrayOfNotaFiscal, ArrayOfCarga, BookingPortage2,          \
    BookingContainer2, ArrayOfPracaValePedagio, ArrayOfCargaPreCalculoFreteDadosPedido,            \
    BookingPortage, BookingContainer, ArrayOfCargaIntegracao,                                      \
    ArrayOfCargaAgrupadaAguardandoIntegracao, ArrayOfValePedagio,                                  \
    ArrayOfCargaFilhaAguardandoIntegracao, ArrayOfCargaSituacao, ArrayOfProtocolos,                \
    ArrayOfPedidoAgrupamento, ArrayOfRoteirizacao, ArrayOfVeiculo, ArrayOfAtualizacaoStatusEtapa,  \
    ArrayOfPedido2, ArrayOfMotorista, ArrayOfStage, ArrayOfCargaCancelamento, ArrayOfDocumento,    \
    ArrayOfPedido3, ArrayOfEnvioCancelamentoCTe, ArrayOfEnvioCancelamentoAverbacaoCTe,             \
    ArrayOfDadosBancarios, ArrayOfTipoOperacao, ArrayOfModeloVeicular, ArrayOfOrganizacao,         \
    ArrayOfRetornoAlteracaoPedido, ArrayOfFiliais, ArrayOfBlocoCarregamento, OrgaoEmissorRG,       \
    TipoServico, TipoCTE, StatusMDFe, TipoDocumentoCTe, TipoDocumentoAnulacao, OpcaoSimNao,        \
    TipoAverbacaoCTe, TipoPagamento, TipoDocumentoAverbacao, FormaAverbacaoCTE,                    \
    StatusAverbacaoCTe, TipoTomador, TipoPropostaFeeder, TipoSeguro, TipoRateioProdutos,           \
    TipoImpressao, TipoAmbiente, ArrayOfContainer, ArrayOfVolume, ArrayOfProduto,                  \
    ArrayOfNotaFiscal2, ArrayOfLote, ArrayOfBlocosPedidosCarregamento, ArrayOfEquipamento,         \
    ArrayOfAnexo, ArrayOfMotorista2, ArrayOfVeiculo2, TipoProprietarioVeiculo,                     \
    TipoTipoSubareaCliente, TipoIntegracao, TipoUltimoPontoRoteirizacao, Vazio, TipoModal,         \
    TipoArea, ModoCompraValePedagioTarget, TipoVeiculo, TipoMotorista, TipoParentesco, TipoRodado, \
    TipoPropriedadeVeiculo, TipoCarroceria, TipoPropriedadeContainer, SituacaoCarga,               \
    SituacaoCancelamentoCarga, TipoComponenteFrete, AcondicionamentoCarga, SituacaoCTeSefaz,       \
    TipoCancelamentoCarga, DirecaoViagemMultimodal, UsoMaterial, SituacaoFilial,                   \
    TipoInclusaoPedagioBaseCalculoICMS, TipoEmbarcacao, TipoServicoCarga, TipoOperacaoNotaFiscal,  \
    EstadoCivil, DiaSemana, ArrayOfDiaSemana, Protocolos3, Protocolos, Certificado2, Certificado,  \
    Proprietario2, Proprietario

// Names that differ only by a final digit are separate types and need separate entries. They often
// sit side by side, as `Marca2, Marca` do, but this can't be relied on: `FinalidadeProduto2` is
// here while `FinalidadeProduto` is in the sixth list. Search all seven lists before adding or
// deleting a name.
#define WSCargas_TYPES2                                                                            \
    TipoComunicacaoRastreador2, TipoComunicacaoRastreador, Marca2, Marca, FinalidadeProduto2,      \
    MarcaProduto2, CanalEntrega2, CanalVenda2, Lote2, Lote, MesoRegiao2, MesoRegiao,               \
    InformacoesAdicionais2, InformacoesAdicionais, TipoDT2, TipoDT, UnidadeNegocio2,               \
    UnidadeNegocio, Filiais2, Filiais, Organizacao2, Organizacao, Banco2, Banco, GrupoPessoa2,     \
    GrupoPessoa, Documento2, Documento, EnvioCancelamentoCTe2, EnvioCancelamentoCTe, Veiculo3,     \
    Veiculo, Pedido5, Pedido, Motorista4, Motorista, AtualizacaoStatusEtapa2,                      \
    AtualizacaoStatusEtapa, Agrupador2, Agrupador, CodigosIntegracao2, CodigosIntegracao,          \
    PortoViagem2, PortoViagem, NavioViagem2, NavioViagem, InLand2, InLand, ViaTransporte2,         \
    ViaTransporte, BookingContainerDetails2, BookingContainerDetails, BookingStatusMaritme2,       \
    BookingStatusMaritme, BookingStatusAir2, BookingStatusAir, Especie2, Especie, Despachante2,    \
    Despachante, EmbarqueContainer2, EmbarqueContainer, CargaIntegracaoCompleta2,                  \
    CargaIntegracaoCompleta, ArrayOfstring, TipoCargaEmbarcador2, DocumentoTransporte2,            \
    DocumentoTransporte, ArrayOfanyType, ArrayOfint, SegmentoVeiculo2, SegmentoVeiculo,            \
    TecnologiaRastreador2, TecnologiaRastreador, Equipamento2, Equipamento, Modelo2, Modelo,       \
    CentroResultado3, CentroResultado, PlanoDeConta2, PlanoDeConta, Justificativa2, Justificativa, \
    Veiculo4, Veiculo2, BlocosPedidosCarregamento2, LinhaSeparacao2, Volume2, Volume,              \
    NotaFiscalContabilizacao2, NotaFiscalContabilizacao, TipoPercurso2, TipoPercurso,              \
    EnderecoProduto2, EnderecoProduto, BlocoCarregamento3, BlocoCarregamento, AlteracaoPedido2,    \
    AlteracaoPedido

// The letters and digits at the end of these names are part of the identifiers and must match the
// header exactly. `RetornoOfCargaVQbIXuKl` and `RetornoOfCargapqvO6z3K` are two different types.
// Take care with names that already end in a digit: `PaginacaoOfProtocolosoGuvdyq52` is the name
// `PaginacaoOfProtocolosoGuvdyq5` with a 2 added. A wrapper and the type it names may also be in
// different lists: `RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU` is here, but
// `PaginacaoOfProtocolosVQbIXuKl` is in the fifth.
#define WSCargas_TYPES3                                                                           \
    RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2,                                              \
    RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU, PaginacaoOfProtocolosoGuvdyq52,               \
    PaginacaoOfProtocolosoGuvdyq5, RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2,               \
    RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU, PaginacaoOfint2, PaginacaoOfint,              \
    RetornoOfPaginacaoOfint51p1vPsU2, RetornoOfPaginacaoOfint51p1vPsU,                            \
    RetornoOfArrayOfDocumentacaooGuvdyq52, RetornoOfArrayOfDocumentacaooGuvdyq5,                  \
    RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2,                                     \
    RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU, PaginacaoOfModeloVeicularYCIsJlsP2,  \
    PaginacaoOfModeloVeicularYCIsJlsP, RetornoOfProtocolosVQbIXuKl2, RetornoOfProtocolosVQbIXuKl, \
    RetornoOfArrayOfCargaSituacaoVQbIXuKl2, RetornoOfArrayOfCargaSituacaoVQbIXuKl,                \
    RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2,                                   \
    RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl,                                    \
    RetornoOfArrayOfCargaIntegracaoVQbIXuKl2, RetornoOfArrayOfCargaIntegracaoVQbIXuKl,            \
    RetornoOfCargaCancelamentoVQbIXuKl2, RetornoOfCargaCancelamentoVQbIXuKl,                      \
    RetornoOfAgrupamentoCargaYCIsJlsP2, RetornoOfAgrupamentoCargaYCIsJlsP,                        \
    PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2, PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H,        \
    RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2,                                             \
    RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU, RetornoOfCargaVQbIXuKl2,                     \
    RetornoOfCargaVQbIXuKl, PaginacaoOfValePedagioVQbIXuKl2, PaginacaoOfValePedagioVQbIXuKl,      \
    RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2,                                  \
    RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU,                                   \
    RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2,                                            \
    RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU, RetornoOfCargapqvO6z3K2,                    \
    RetornoOfCargapqvO6z3K, RetornoOfArrayOfstringuHEDJ7Dj2, RetornoOfArrayOfstringuHEDJ7Dj,      \
    RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2, RetornoOfArrayOfCargaCancelamentog6I2ue_Sm,      \
    RetornoOfCarregamentoPreCargaYCIsJlsP2, RetornoOfCarregamentoPreCargaYCIsJlsP,                \
    EnvioCancelamentoCarga2, EnvioCancelamentoCarga, EnvioCancelamentoAverbacaoCTe2,              \
    EnvioCancelamentoAverbacaoCTe, JustificativaCancelamento2, JustificativaCancelamento, Carga3, \
    Carga, Pedido6, Pedido2, RetornoOfArrayOfCargaVQbIXuKl2, RetornoOfArrayOfCargaVQbIXuKl,       \
    RetornoOfint2, RetornoOfint, RetornoOfboolean2, RetornoOfboolean, RetornoOfstring2,           \
    RetornoOfstring, RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2,                         \
    RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU, PaginacaoOfTipoOperacaoYCIsJlsP2,         \
    PaginacaoOfTipoOperacaoYCIsJlsP, RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2,           \
    RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU, CargaCancelamento3, CargaCancelamento,      \
    Stage2, Stage, Roteirizacao2, Roteirizacao, PedidoAgrupamento2, PedidoAgrupamento,            \
    CargaFilhaAguardandoIntegracao2, CargaFilhaAguardandoIntegracao, CargaSituacao2,              \
    CargaSituacao, CargaAgrupadaAguardandoIntegracao2, CargaAgrupadaAguardandoIntegracao,         \
    CargaPreCalculoFreteDadosPedido2, CargaPreCalculoFreteDadosPedido, CargaPreCalculoFrete2,     \
    CargaPreCalculoFrete, CargaRotaFrete2, CargaRotaFrete, PracaValePedagio2, PracaValePedagio,   \
    ValePedagio2, ValePedagio, BookingPortageCargoDetails2, BookingPortageCargoDetails,           \
    BookingPortageRoutingInformation2, BookingPortageRoutingInformation

// Numbered names follow no rising order. Going through this list, the `Empresa` types come as
// `Empresa3`, `Empresa`, `Empresa4`, `Empresa2`, and the `Filial` types as `Filial3`, `Filial`,
// `Filial4`, `Filial2`. A gap in the numbers at one spot therefore doesn't mean that a type has
// been left out.
#define WSCargas_TYPES4                                                                            \
    BookingPortageFreight2, BookingPortageFreight, DadosTransporte2, DadosTransporte, Carga4,      \
    Carga2, NotaFiscal4, NotaFiscal, RetornoBooking2, RetornoBooking, AjusteDatasPedido2,          \
    AjusteDatasPedido, TipoFilial, TipoFavorecidoCIOT, TipoEmissaoCTeDocumentos, RegimeTributario, \
    Empresa3, Empresa, Escolaridade, TipoContaBanco, DadosBancarios2, DadosBancarios,              \
    TipoPagamentoCIOT, ParametroRateioFormula, TipoCobrancaMultimodal, ModalPropostaMultimodal,    \
    TipoModeloVeicularCarga, IndicadorIE, TipoServicoMultimodal, TipoPropostaMultimodal, Empresa4, \
    Filial3, Motorista5, ArrayOfMotorista3, Regiao2, Localidade2, Localidade, Fronteira2,          \
    SubareaCliente2, Pais2, Fronteira, SubareaCliente, Filial, Filial4, Regiao, TipoPessoa,        \
    Pessoa2, Pessoa, UnidadeMedida2, Filial2, Pais, Motorista2, Empresa2,                          \
    EnderecoDadosComplementares2, EnderecoDadosComplementares, Endereco2, Endereco,                \
    ArrayOfSubareaCliente, Cliente2, Cliente, IndicativoColetaEntrega, TipoComercial,              \
    SituacaoRetornoFreteRota, TipoCanhoto, SituacaoDigitalizacaoCanhoto, SituacaoCanhoto,          \
    Canhoto2, Canhoto, FretePrepaid, DadosTransporteMaritimo2, DadosTransporteMaritimo,            \
    TipoTrafego, FerroviaResponsavel, InformacaoManuseio, UnidadeDeMedidaCTeAereo,                 \
    TipoOutroDocumento, ModeloNotaFiscal, ClassificacaoNFe, TipoIMO, SituacaoTrackingDocumentacao, \
    TipoProbe, SituacaoAlteracaoPedido, RetornoAlteracaoPedido2, RetornoAlteracaoPedido,           \
    RetornoSolicitacaoCancelamento, RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2,              \
    RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX, CargaCancelamento4, CargaCancelamento2,       \
    TipoTrackingDocumentacao, Documentacao2, Documentacao, TipoPedido, PagamentoMaritimo,          \
    SituacaoNFeSefaz, ModalidadePagamentoFrete, NotaFiscal5, NotaFiscal2,                          \
    TipoCalculoCargaFracionada, StatusPedidoEmbarcador

// An array type and its element type are listed independently, so naming one does not bring in the
// other. `ArrayOfCTe` and `ArrayOfCTe2` are both here with `CTe3`, `CTe4` and `CTe`, whereas
// `CTe2` is in the sixth list. Likewise `ModalAquaviarioContainerDocumento2` is here and
// `ModalAquaviarioContainerDocumento` is in the sixth.
#define WSCargas_TYPES5                                                                            \
    StatusEXP, InformacaoModal2, InformacaoCarga2, Duplicata2, ModalDutoviario2,                   \
    ArrayOfDocumentoAnteriorPapel, CTeComplementar2, CTeAnulacao2, ArrayOfDocumentoAnterior,       \
    ArrayOfModalAquaviarioContainer, CTeSubstituicao2, ArrayOfSeguro, ArrayOfQuantidadeCarga,      \
    ArrayOfProdutoPerigoso, ModalAquaviarioContainerDocumento2,                                    \
    ArrayOfModalAquaviarioContainerDocumento, ModalAquaviarioContainer2, ArrayOfOutroDocumento,    \
    ArrayOfNFe, ModalRodoviario2, Observacao3, ArrayOfObservacao, ArrayOfNotaFiscal3, CTe3,        \
    ArrayOfCTe, ContaContabil2, ArrayOfContaContabil, CentroResultado4, ArrayOfObservacao2,        \
    ContaContabil, CentroResultado2, FreteRota2, FreteRota, Componente2, ComponenteAdicional2,     \
    Componente, ComponenteAdicional, Observacao4, CTeAnteriorNota2, ArrayOfCTeAnteriorNota,        \
    CTeAnteriorNota, CTeAnterior2, CTeAnterior, ArrayOfCTe2, CargaDocumentos2, CargaDocumentos,    \
    Observacao, DocumentosCTe2, DocumentosCTe, ArrayOfCTeAnterior, ArrayOfDocumentosCTe, CTe4,     \
    CTe, ModalRodoviario, ModalDutoviario, InformacaoModal, InformacaoCarga,                       \
    ArrayOfPostagemCorreios, Protocolos4, Protocolos2, ArrayOfProtocolos2,                         \
    PaginacaoOfProtocolosVQbIXuKl2, PaginacaoOfProtocolosVQbIXuKl,                                 \
    RetornoOfArrayOfProtocolosVQbIXuKl2, RetornoOfArrayOfProtocolosVQbIXuKl, BookingStatus2,       \
    BookingStatus, Booking2, Booking, PostagemCorreios2, PostagemCorreios, Observacao2, Duplicata, \
    ArrayOfModalMultimodalContainer, ModalMultimodal2, ModalMultimodal, ModalFerroviarioFerrovia2, \
    ModalFerroviarioFerrovia, NFe2, NFe, ModalMultimodalContainerDocumento2,                       \
    ModalMultimodalContainerDocumento, ArrayOfModalMultimodalContainerDocumento,                   \
    ModalMultimodalContainer2, ModalMultimodalContainer, ArrayOfModalFerroviarioFerrovia,          \
    ModalFerroviario2, ModalFerroviario, ArrayOfModalAereoManuseio, ModalAereo2, ModalAereo,       \
    DocumentoAnteriorPapel2, DocumentoAnterior2, ModalAquaviarioBalsa2, ModalAquaviarioBalsa,      \
    ArrayOfModalAquaviarioBalsa, ModalAquaviario2, ModalAquaviario, ModalAereoManuseio2,           \
    ModalAereoManuseio

// One family of names can run through several lists. `Pedido5, Pedido` are in the second,
// `Pedido6, Pedido2` in the third, `Pedido7, Pedido3` here and `Pedido8, Pedido4` in the seventh.
// Some names are also easily confused: `UnidadeMedida3` and `UnidadeMedida` are not the
// `UnidadeDeMedida2` found further down this list.
#define WSCargas_TYPES6                                                                            \
    NotaFiscal6, NotaFiscal3, ModalAquaviarioContainer, CTeSubstituicao, CTeComplementar,          \
    DocumentoAnteriorPapel, DocumentoAnterior, ModalAquaviarioContainerDocumento, CTeAnulacao,     \
    QuantidadeCarga2, QuantidadeCarga, ProdutoPerigoso2, ProdutoPerigoso, OutroDocumento2,         \
    OutroDocumento, CTe2, Seguro2, Seguro, UnidadeMedida3, UnidadeMedida,                          \
    ArrayOfComponenteAdicional, PropostaComercial2, CargaPedidoProduto2,                           \
    ArrayOfCargaPedidoProduto, Transbordo2, ArrayOfTransbordo, CargaAtualizacaoRolagem2,           \
    CargaAtualizacaoRolagem, Pedido7, Pedido3, TerminalPorto2, Porto2, Carregamento3, Anexo2,      \
    MotoristaContato2, TipoContainer2, Container2, CentroCusto2, Navio2, Distribuicao2,            \
    ArrayOfDistribuicao, TipoDetalhe2, FaixaTemperatura2, EmpresaResponsavel2, Doca2,              \
    BlocoCarregamento4, Schedule2, ArrayOfSchedule, Viagem2, ArrayOfBlocoCarregamento2,            \
    CargaIntegracao2, CargaIntegracao, Averbacao2, ArrayOfTipoCargaEmbarcador,                     \
    PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2, PaginacaoOfTipoCargaEmbarcadorYCIsJlsP,               \
    TipoOperacao2, BlocosPedidosCarregamento, RateioFreteProdutoComponentes2,                      \
    ArrayOfRateioFreteProdutoComponentes, CanalVenda, CanalEntrega, RateioFreteProduto2,           \
    ProdutoDivisaoCapacidade2, TipoEmbalagem2, ArrayOfProdutoDivisaoCapacidade, Produto3, Produto, \
    ArrayOfRateioFreteProduto, RetornoOfArrayOfRateioFreteProdutoknUzgH842,                        \
    RetornoOfArrayOfRateioFreteProdutoknUzgH84, Deposito2, UnidadeDeMedida2, FinalidadeProduto,    \
    ArrayOfDivisaoCapacidadeModeloVeicular, ModeloVeicular2, PerfilAcesso2, PerfilAcesso,          \
    ArrayOfMotoristaContato, Motorista6, DivisaoCapacidadeModeloVeicular2,                         \
    RateioFreteProdutoComponentes, ProdutoDivisaoCapacidade, MarcaProduto, LinhaSeparacao,         \
    RateioFreteProduto, Deposito, TipoEmbalagem, FaixaTemperatura, EmpresaResponsavel,             \
    BlocoCarregamento2, Averbacao, Schedule, Doca, Distribuicao, TipoDetalhe, ICMS2, ICMS,         \
    FreteValor2, FreteValor

// Many plain names here, such as `Porto`, `Navio`, `Container` and `Viagem`, have their
// counterpart ending in 2 in the sixth list. An eighth list would need three additions: the macro,
// a `RegisterTypes8` wrapper and a call to it in `Initialization`; with the macro alone its types
// would never be registered.
#define WSCargas_TYPES7                                                                           \
    ISS2, ISS, ArrayOfPedido4, Carregamento4, Carregamento, Produto4, Produto2, ArrayOfProduto2,  \
    Pedido8, Pedido4, Viagem, ModeloVeicular, AgrupamentoCarga2, AgrupamentoCarga, EDINotfis2,    \
    EDINotfis, Motorista3, UnidadeDeMedida, DivisaoCapacidadeModeloVeicular, ArrayOfEDINotfis,    \
    RetornoOfArrayOfEDINotfisYCIsJlsP2, RetornoOfArrayOfEDINotfisYCIsJlsP,                        \
    FreteNegociadoAprovador2, FreteNegociadoAprovador, ArrayOfFreteNegociadoAprovador,            \
    FreteNegociado2, FreteNegociado, CarregamentoPreCarga2, CarregamentoPreCarga,                 \
    ArrayOfCarregamento, PaginacaoOfCarregamentoYCIsJlsP2, PaginacaoOfCarregamentoYCIsJlsP,       \
    Funcionario2, Funcionario, TipoOperacao, PropostaComercial, CargaPedidoProduto, Porto, Navio, \
    Transbordo, TerminalPorto, TipoContainer, Anexo, TipoCargaEmbarcador, MotoristaContato,       \
    Container, CentroCusto, Carregamento2


namespace {
// The unnamed namespace gives the counter internal linkage, so it counts for this unit alone and a
// counter of the same name in another source is a different object. `Initialization`,
// `Finalization` and `InitCount` all work on this one.
TInitCounter gInitCounter;
}

// Each wrapper instantiates `RegisterTypes` with one list as its template arguments, so a name
// missing from the header stops the build here and not at run time. None of the wrappers consults
// `gInitCounter`: calling one directly registers its list regardless of the count, which is why
// they should be reached through `Initialization`.
void RegisterTypes1() { RegisterTypes<WSCargas_TYPES1>(); }
void RegisterTypes2() { RegisterTypes<WSCargas_TYPES2>(); }
void RegisterTypes3() { RegisterTypes<WSCargas_TYPES3>(); }
void RegisterTypes4() { RegisterTypes<WSCargas_TYPES4>(); }
void RegisterTypes5() { RegisterTypes<WSCargas_TYPES5>(); }
void RegisterTypes6() { RegisterTypes<WSCargas_TYPES6>(); }
void RegisterTypes7() { RegisterTypes<WSCargas_TYPES7>(); }

// Registers the interface and the seven lists, in that order, when the counter lets the call
// through. Pair each call with one to `Finalization`, including calls that return early, since
// those have gone through `Enter` as well.
void Initialization() {
    // `Enter` must run before any registration, because its result is the only thing that stops
    // the types from being registered again. When it returns false, none of the eight calls below
    // takes place.
    if (!gInitCounter.Enter()) return;
    RegisterTypes<ICargas>();
    RegisterTypes1();
    RegisterTypes2();
    RegisterTypes3();
    RegisterTypes4();
    RegisterTypes5();
    RegisterTypes6();
    RegisterTypes7();
}

// Gives a read-only view of the unit's type table. It neither reads the counter nor depends on
// `RegisterTypes`, so the result is the same before `Initialization` and after `Finalization`.
std::span<const TDeclaredType> DeclaredTypes() {
    // The array must be static because the returned span only points at it; a local array would be
    // gone once the function returned. No comma is written between the two initializers, so the
    // macro's expansion has to end with its own, and adding one here would break the list. The
    // array takes its length from the entries. The `WSCargas_TYPES` lists play no part in it, so a
    // name added to them does not appear in this table by that alone.
    static constexpr TDeclaredType types[] = {KORVA_CARGO_DECLARED(WSCargas)
                                               DeclaredTypeEntry<ICargas>()};
    // The array converts implicitly to a span that carries its element count, so callers need no
    // separate length or end marker.
    return types;
}

// Only steps the counter back: no type is unregistered here. Whether a later `Initialization`
// registers the types again rests entirely on what `Enter` returns at that point.
void Finalization() { gInitCounter.Leave(); }
// Exposes the count to other sources, which cannot name `gInitCounter` themselves.
std::int32_t InitCount() { return gInitCounter.Value(); }

}  // namespace korva::soap::WSCargas
