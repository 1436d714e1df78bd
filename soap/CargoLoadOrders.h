/*
 * Describes the order-side SOAP records of the load service as X-macro lists, which produce no
 * code until a caller expands them with its own M and A. M receives a name, a type and flags; A
 * also receives the element name used inside the array. The two closing tables pass T one row per
 * record or array and hand W through unchanged. A row's namespace and XML name spell the matching
 * list's macro name, so a rename must touch both. The records nest: CargaIntegracaoCompleta holds
 * an array of Pedido, and Pedido holds an array of NotaFiscal.
 */
#pragma once
// The cargo platform's order, invoice and protocol records of the load service (see CargoBinding.h): one member list per
// record, CARGO_<namespace>_<XML name>_MEMBERS, naming every non-scalar type by its schema
// identity, xs::<namespace>::<XML name>; then the tables of the records and arrays with
// their names in each cargo binding.

#define CARGO_WebService_Carga_Protocolos_MEMBERS(M, A)                                    \
    M(Destinatario,                  xs::Embarcador_Pessoas::Pessoa*, Optional | Nillable) \
    M(ParametroIdentificacaoCliente, string,                          Optional | Nillable) \
    M(RastreamentoPedido,            string,                          Optional | Nillable) \
    M(Remetente,                     xs::Embarcador_Pessoas::Pessoa*, Optional | Nillable) \
    M(protocoloIntegracaoCarga,      Integer,                         Optional)            \
    M(protocoloIntegracaoPedido,     Integer,                         Optional)

// Expansion follows the list order, and members stand in ordinal name order, capitals first:
// CNPJsDestinatariosNaoAutorizados precedes CargaRefrigeradaPrecisaEnergia because N sorts before
// a. Watch the look-alike types. TransportadoraEmitente is the Empresa of Dominio_ObjetosDeValor,
// while TransportadoraEmitentePedido is the Empresa of Embarcador_Pessoas, and the namespace is
// all that tells them apart. Produtos holds CargaPedidoProduto elements, but ProdutosPedido holds
// Produto. TipoOperacao, TipoCargaEmbarcador and TipoContainerReserva are record pointers, unlike
// the other Tipo members, which are enumerations. ExecaoCap and TipoServicoCarga are Nillable
// although other Boolean and enumeration members here are not, so don't copy flags from a
// neighbour by type alone.
#define CARGO_WebService_Carga_Pedido_MEMBERS(M, A)                                                                                              \
    A(CNPJsDestinatariosNaoAutorizados,        xs::SerializationArrays::ArrayOfstring,                Optional | Nillable, "string")             \
    M(CargaRefrigeradaPrecisaEnergia,          Boolean,                                               Optional)                                  \
    M(CentroCusto,                             xs::Embarcador_Carga::CentroCusto*,                    Optional | Nillable)                       \
    M(CodigoBooking,                           Integer,                                               Optional)                                  \
    M(CodigoOrdemServico,                      Integer,                                               Optional)                                  \
    M(Container,                               xs::Embarcador_Carga::Container*,                      Optional | Nillable)                       \
    M(ContainerADefinir,                       Boolean,                                               Optional)                                  \
    M(ContemCargaPerigosa,                     Boolean,                                               Optional)                                  \
    M(ContemCargaRefrigerada,                  Boolean,                                               Optional)                                  \
    M(CubagemTotal,                            TXSDecimal*,                                           Optional)                                  \
    M(DataFinalCarregamento,                   string,                                                Optional | Nillable)                       \
    M(DataInicioCarregamento,                  string,                                                Optional | Nillable)                       \
    M(DataPrevisaoEntrega,                     string,                                                Optional | Nillable)                       \
    M(DescricaoCarrierNavioViagem,             string,                                                Optional | Nillable)                       \
    M(DescricaoTipoPropostaFeeder,             string,                                                Optional | Nillable)                       \
    M(Destinatario,                            xs::Embarcador_Pessoas::Pessoa*,                       Optional | Nillable)                       \
    M(Destino,                                 xs::Embarcador_Localidade::Endereco*,                  Optional | Nillable)                       \
    M(Embarcador,                              xs::Embarcador_Pessoas::Pessoa*,                       Optional | Nillable)                       \
    M(EmpresaResponsavel,                      xs::Dominio_ObjetosDeValor::Empresa*,                  Optional | Nillable)                       \
    M(ExecaoCap,                               Boolean,                                               Optional | Nillable)                       \
    M(Expedidor,                               xs::Embarcador_Pessoas::Pessoa*,                       Optional | Nillable)                       \
    M(FormaAverbacaoCTE,                       xs::Dominio_Enumeradores::FormaAverbacaoCTE,           Optional)                                  \
    M(NecessitaAverbacao,                      Boolean,                                               Optional)                                  \
    A(NotasFiscais,                            xs::WebService_Carga::ArrayOfNotaFiscal,               Optional | Nillable, "NotaFiscal")         \
    M(NumeroBL,                                string,                                                Optional | Nillable)                       \
    M(NumeroBooking,                           string,                                                Optional | Nillable)                       \
    M(NumeroLacre1,                            string,                                                Optional | Nillable)                       \
    M(NumeroLacre2,                            string,                                                Optional | Nillable)                       \
    M(NumeroLacre3,                            string,                                                Optional | Nillable)                       \
    M(NumeroOrdemServico,                      string,                                                Optional | Nillable)                       \
    M(NumeroPedido,                            string,                                                Optional | Nillable)                       \
    M(NumeroPedidoEmbarcador,                  string,                                                Optional | Nillable)                       \
    M(Observacao,                              string,                                                Optional | Nillable)                       \
    M(ObservacaoLocalEntrega,                  string,                                                Optional | Nillable)                       \
    M(ObservacaoProposta,                      string,                                                Optional | Nillable)                       \
    M(Ordem,                                   string,                                                Optional | Nillable)                       \
    M(Origem,                                  xs::Embarcador_Localidade::Endereco*,                  Optional | Nillable)                       \
    M(PalletAgrupamento,                       string,                                                Optional | Nillable)                       \
    M(PedidoCancelado,                         Boolean,                                               Optional)                                  \
    M(PercentualADValorem,                     TXSDecimal*,                                           Optional)                                  \
    M(PesoBruto,                               TXSDecimal*,                                           Optional)                                  \
    M(PortoDestino,                            xs::Embarcador_Carga::Porto*,                          Optional | Nillable)                       \
    M(PortoOrigem,                             xs::Embarcador_Carga::Porto*,                          Optional | Nillable)                       \
    M(PossuiCTe,                               Boolean,                                               Optional)                                  \
    M(PossuiNFS,                               Boolean,                                               Optional)                                  \
    M(PossuiNFSManual,                         Boolean,                                               Optional)                                  \
    A(Produtos,                                xs::Embarcador_Carga::ArrayOfCargaPedidoProduto,       Optional | Nillable, "CargaPedidoProduto") \
    A(ProdutosPedido,                          xs::Embarcador_Pedido::ArrayOfProduto,                 Optional | Nillable, "Produto")            \
    M(PropostaComercial,                       xs::Embarcador_Carga::PropostaComercial*,              Optional | Nillable)                       \
    M(Protocolo,                               Integer,                                               Optional)                                  \
    M(ProvedorOS,                              xs::Embarcador_Pessoas::Pessoa*,                       Optional | Nillable)                       \
    M(QuantidadeConhecimentosTaxaDocumentacao, Integer,                                               Optional)                                  \
    M(QuantidadeContainerBooking,              Integer,                                               Optional)                                  \
    M(QuantidadeTipoContainerReserva,          Integer,                                               Optional)                                  \
    M(QuantidadeVolumes,                       Integer,                                               Optional)                                  \
    M(RealizarCobrancaTaxaDocumentacao,        Boolean,                                               Optional)                                  \
    M(Recebedor,                               xs::Embarcador_Pessoas::Pessoa*,                       Optional | Nillable)                       \
    M(Remetente,                               xs::Embarcador_Pessoas::Pessoa*,                       Optional | Nillable)                       \
    M(TaraContainer,                           Integer,                                               Optional)                                  \
    M(Temperatura,                             string,                                                Optional | Nillable)                       \
    M(TemperaturaObservacao,                   string,                                                Optional | Nillable)                       \
    M(TerminalPortoDestino,                    xs::Embarcador_Carga::TerminalPorto*,                  Optional | Nillable)                       \
    M(TerminalPortoOrigem,                     xs::Embarcador_Carga::TerminalPorto*,                  Optional | Nillable)                       \
    M(TipoCargaEmbarcador,                     xs::Embarcador_Carga::TipoCargaEmbarcador*,            Optional | Nillable)                       \
    M(TipoContainerReserva,                    xs::Embarcador_Carga::TipoContainer*,                  Optional | Nillable)                       \
    M(TipoDocumentoAverbacao,                  xs::Dominio_Enumeradores::TipoDocumentoAverbacao,      Optional)                                  \
    M(TipoOperacao,                            xs::Embarcador_Carga::TipoOperacao*,                   Optional | Nillable)                       \
    M(TipoPagamento,                           xs::Dominio_Enumeradores::TipoPagamento,               Optional)                                  \
    M(TipoPropostaFeeder,                      xs::Dominio_Enumeradores::TipoPropostaFeeder,          Optional)                                  \
    M(TipoRateio,                              xs::Embarcador_Enumeradores::TipoEmissaoCTeDocumentos, Optional)                                  \
    M(TipoServicoCarga,                        xs::Embarcador_Enumeradores::TipoServicoCarga,         Optional | Nillable)                       \
    M(TipoTomador,                             xs::Dominio_Enumeradores::TipoTomador,                 Optional)                                  \
    M(Tomador,                                 xs::Embarcador_Pessoas::Pessoa*,                       Optional | Nillable)                       \
    A(Transbordo,                              xs::Embarcador_Carga::ArrayOfTransbordo,               Optional | Nillable, "Transbordo")         \
    M(TransportadoraEmitente,                  xs::Dominio_ObjetosDeValor::Empresa*,                  Optional | Nillable)                       \
    M(TransportadoraEmitentePedido,            xs::Embarcador_Pessoas::Empresa*,                      Optional | Nillable)                       \
    M(UsarOutroEnderecoDestino,                Boolean,                                               Optional)                                  \
    M(UsarOutroEnderecoOrigem,                 Boolean,                                               Optional)                                  \
    M(ValidarNumeroContainer,                  Boolean,                                               Optional)                                  \
    M(ValorDescarga,                           TXSDecimal*,                                           Optional)                                  \
    M(ValorFrete,                              xs::Embarcador_Frete::FreteValor*,                     Optional | Nillable)                       \
    M(ValorFreteCalculado,                     Boolean,                                               Optional)                                  \
    M(ValorPedagio,                            TXSDecimal*,                                           Optional)                                  \
    M(ValorTaxaDocumento,                      TXSDecimal*,                                           Optional)                                  \
    M(ValorTotalPaletes,                       TXSDecimal*,                                           Optional)                                  \
    M(Viagem,                                  xs::Embarcador_Carga::Viagem*,                         Optional | Nillable)                       \
    M(ViagemJaFoiFinalizada,                   Boolean,                                               Optional)                                  \
    M(ViagemLongoCurso,                        xs::Embarcador_Carga::Viagem*,                         Optional | Nillable)

// DataEmissao is a TXSDateTime pointer, whereas the dates of Pedido are plain strings, so code
// moving a date between the two must convert it. Amounts and weights are TXSDecimal pointers
// because C++Builder creates such classes on the heap; they lack Nillable, yet the pointer can
// still be null and needs a check before use. Produtos shares ArrayOfProduto with ProdutosPedido
// of Pedido, not with that record's own Produtos. This record has names in two bindings: its row
// gives (NotaFiscal4, NotaFiscal) for WSCargas and (NotaFiscal3, NotaFiscal) for WSNFe, so a
// member changed here changes for both.
#define CARGO_WebService_Carga_NotaFiscal_MEMBERS(M, A)                                                            \
    M(Chave,                  string,                                              Optional | Nillable)            \
    M(DataEmissao,            TXSDateTime*,                                        Optional)                       \
    M(Destinatario,           xs::Embarcador_Pessoas::Pessoa*,                     Optional | Nillable)            \
    M(Emitente,               xs::Embarcador_Pessoas::Pessoa*,                     Optional | Nillable)            \
    M(Numero,                 Integer,                                             Optional)                       \
    M(Peso,                   TXSDecimal*,                                         Optional)                       \
    M(PossuiCTe,              Boolean,                                             Optional)                       \
    M(PossuiNFS,              Boolean,                                             Optional)                       \
    M(PossuiNFSManual,        Boolean,                                             Optional)                       \
    A(Produtos,               xs::Embarcador_Pedido::ArrayOfProduto,               Optional | Nillable, "Produto") \
    M(Serie,                  string,                                              Optional | Nillable)            \
    M(TipoOperacaoNotaFiscal, xs::Embarcador_Enumeradores::TipoOperacaoNotaFiscal, Optional)                       \
    M(Valor,                  TXSDecimal*,                                         Optional)                       \
    M(ValorFrete,             TXSDecimal*,                                         Optional)                       \
    M(Volumes,                Integer,                                             Optional)

// Outermost record of the order chain: Pedidos leads through ArrayOfPedido to Pedido, then through
// NotasFiscais to NotaFiscal and its Produtos. FecharCargaAutomaticamente is a Nillable Boolean,
// so the schema allows an explicit nil besides true, false and a left-out element. Don't put a
// double-slash comment between the lines of a list: the preprocessor joins lines ending in a
// backslash before it strips comments, so such a comment would swallow every member after it. The
// last member carries no backslash; when adding one below it, give the old last line a backslash
// and leave the new one without.
#define CARGO_WebService_Carga_CargaIntegracaoCompleta_MEMBERS(M, A)                                  \
    M(DataCriacaoCarga,           string,                              Optional | Nillable)           \
    M(FecharCargaAutomaticamente, Boolean,                             Optional | Nillable)           \
    M(Filial,                     xs::Embarcador_Filial::Filial*,      Optional | Nillable)           \
    M(NumeroCarga,                string,                              Optional | Nillable)           \
    M(NumeroPreCarga,             string,                              Optional | Nillable)           \
    A(Pedidos,                    xs::WebService_Carga::ArrayOfPedido, Optional | Nillable, "Pedido")

// No array member occurs here, but the list still takes A, so one expansion can pass the same two
// arguments to every list. Optional means the element may be left out of the message, while
// Nillable means it may be present and marked nil; the strings allow both and ProtocoloPedido only
// the first. An Integer has no null state, so a value of 0 alone doesn't tell an absent protocol
// from a sent zero. Nothing separates the M entries, so the macro passed as M must supply its own
// semicolon or comma.
#define CARGO_WebService_Carga_AjusteDatasPedido_MEMBERS(M, A) \
    M(DataPrevisaoEntrega, string,  Optional | Nillable)       \
    M(DataValidade,        string,  Optional | Nillable)       \
    M(ProtocoloPedido,     Integer, Optional)

// The rows in the tables below put several names into one macro argument by wrapping them in
// parentheses: (Pedido7, Pedido3) fills the WSCargas column, and without the parentheses its comma
// would shift each later column by one. A single name is wrapped too, as in (ArrayOfNotaFiscal2),
// so a parenthesised entry keeps one form. A record and its array are listed apart and their
// columns can differ: Protocolos has STD under WSCTe, but ArrayOfProtocolos has NO there.
// CodigosIntegracao and AjusteDatasPedido have a record row and no array row, so add an array row
// before naming an array of either.
#define CARGO_WebService_Carga_CodigosIntegracao_MEMBERS(M, A) \
    M(CodigoIntegracaoFilial, string, Optional | Nillable)     \
    M(NumeroCarga,            string, Optional | Nillable)     \
    M(NumeroPedidoEmbarcador, string, Optional | Nillable)

// The records: T(W, namespace, XML name, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_LOADORDERS_RECORDS(T, W)                                                                              \
    T(W, WebService_Carga, Protocolos,              (Protocolos4, Protocolos2), (Protocolos4, Protocolos), STD, NO) \
    T(W, WebService_Carga, Pedido,                  (Pedido7, Pedido3),         STD,                       NO,  NO) \
    T(W, WebService_Carga, NotaFiscal,              (NotaFiscal4, NotaFiscal),  (NotaFiscal3, NotaFiscal), NO,  NO) \
    T(W, WebService_Carga, CargaIntegracaoCompleta, STD,                        NO,                        NO,  NO) \
    T(W, WebService_Carga, AjusteDatasPedido,       STD,                        NO,                        NO,  NO) \
    T(W, WebService_Carga, CodigosIntegracao,       STD,                        NO,                        NO,  NO)

// The arrays: T(W, namespace, XML name, element type, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_LOADORDERS_ARRAYS(T, W)                                                                                                \
    T(W, WebService_Carga, ArrayOfPedido,     xs::WebService_Carga::Pedido*,     STD,                  NO,                   NO, NO) \
    T(W, WebService_Carga, ArrayOfNotaFiscal, xs::WebService_Carga::NotaFiscal*, STD,                  (ArrayOfNotaFiscal2), NO, NO) \
    T(W, WebService_Carga, ArrayOfProtocolos, xs::WebService_Carga::Protocolos*, (ArrayOfProtocolos2), STD,                  NO, NO)
