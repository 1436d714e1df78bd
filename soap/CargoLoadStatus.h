/*
 * Describes the load's status, documents, freight and tolls as X-macro lists in the form used by
 * CargoLoadOrders.h, with M for single members and A for arrays. The lists join through array
 * types: Carga reaches Pedido of the order lists, CargaAgrupadaAguardandoIntegracao its child
 * loads, CargaPreCalculoFrete its per-order weights and ValePedagio its toll plazas. Each A entry
 * that names a WebService_Carga array relies on a row in an array table, and that row supplies the
 * element type. In both tables here only the WSCargas column carries an entry other than NO.
 */
#pragma once
// The cargo platform's load status, document, freight and toll records (see CargoBinding.h): one member list per
// record, CARGO_<namespace>_<XML name>_MEMBERS, naming every non-scalar type by its schema
// identity, xs::<namespace>::<XML name>; then the tables of the records and arrays with
// their names in each cargo binding.

#define CARGO_WebService_Carga_Carga_MEMBERS(M, A)                                                       \
    M(CargaDePreCarga,     Boolean,                                    Optional)                         \
    M(DataCriacaoCarga,    string,                                     Optional | Nillable)              \
    M(DataPrevisaoEntrega, string,                                     Optional | Nillable)              \
    M(Destino,             string,                                     Optional | Nillable)              \
    M(FilialOrigem,        string,                                     Optional | Nillable)              \
    A(Motoristas,          xs::Embarcador_Carga::ArrayOfMotorista,     Optional | Nillable, "Motorista") \
    M(NumeroCarga,         string,                                     Optional | Nillable)              \
    M(Origem,              string,                                     Optional | Nillable)              \
    A(Pedidos,             xs::WebService_Carga::ArrayOfPedido,        Optional | Nillable, "Pedido")    \
    M(Protocolo,           Integer,                                    Optional)                         \
    M(TipoCarga,           xs::Embarcador_Carga::TipoCargaEmbarcador*, Optional | Nillable)              \
    M(Transportador,       xs::Embarcador_Pessoas::Empresa*,           Optional | Nillable)              \
    M(Veiculo,             xs::Embarcador_Frota::Veiculo*,             Optional | Nillable)

// SituacaoCarga is an enumeration held by value, so it can't be null, and its flags allow leaving
// the element out but not marking it nil. Mensagem and NumeroCarga allow both.
#define CARGO_WebService_Carga_CargaSituacao_MEMBERS(M, A)                             \
    M(Mensagem,       string,                                     Optional | Nillable) \
    M(NumeroCarga,    string,                                     Optional | Nillable) \
    M(ProtocoloCarga, Integer,                                    Optional)            \
    M(SituacaoCarga,  xs::Embarcador_Enumeradores::SituacaoCarga, Optional)

// Conhecimentos takes its array from the WebService_CTe namespace, so its element type is defined
// outside the WebService_Carga tables. Each weight and amount is a separate TXSDecimal pointer; a
// null one means no value is held, which differs from a zero amount, so test it before reading.
#define CARGO_WebService_Carga_CargaDocumentos_MEMBERS(M, A)                            \
    A(Conhecimentos,        xs::WebService_CTe::ArrayOfCTe, Optional | Nillable, "CTe") \
    M(PesoBruto,            TXSDecimal*,                    Optional)                   \
    M(PesoLiquido,          TXSDecimal*,                    Optional)                   \
    M(ProtocoloCarga,       Integer,                        Optional)                   \
    M(ValorFrete,           TXSDecimal*,                    Optional)                   \
    M(ValorFreteAPagar,     TXSDecimal*,                    Optional)                   \
    M(ValorFreteEmbarcador, TXSDecimal*,                    Optional)                   \
    M(ValorFreteLiquido,    TXSDecimal*,                    Optional)                   \
    M(ValorICMS,            TXSDecimal*,                    Optional)

// The enumeration behind SituacaoCancelamento is RetornoSolicitacaoCancelamento, so look it up by
// type and not by member name. DataCancelamento is a string, and nothing in the list checks its
// format. The record's row gives a pair of names, not STD.
#define CARGO_WebService_Carga_CargaCancelamento_MEMBERS(M, A)                                                      \
    M(DataCancelamento,           string,                                                      Optional | Nillable) \
    M(MotivoCancelamento,         string,                                                      Optional | Nillable) \
    M(MotivoRejeicaoCancelamento, string,                                                      Optional | Nillable) \
    M(SituacaoCancelamento,       xs::Embarcador_Enumeradores::RetornoSolicitacaoCancelamento, Optional)            \
    M(UsuarioERP,                 string,                                                      Optional | Nillable) \
    M(UsuarioVizudezudeved,       string,                                                      Optional | Nillable)

// Together with the child record this makes a tree of fixed depth: the group has its own
// ProtocoloCarga and a list of children, and a child holds no further list.
#define CARGO_WebService_Carga_CargaAgrupadaAguardandoIntegracao_MEMBERS(M, A)                                                            \
    A(CargasFilhas,   xs::WebService_Carga::ArrayOfCargaFilhaAguardandoIntegracao, Optional | Nillable, "CargaFilhaAguardandoIntegracao") \
    M(ProtocoloCarga, Integer,                                                     Optional)

// A record of its own, though it holds one number, because CargasFilhas is an array of record
// elements and not of integers. A member added here appears in each child of a group.
#define CARGO_WebService_Carga_CargaFilhaAguardandoIntegracao_MEMBERS(M, A) \
    M(ProtocoloCarga, Integer, Optional)

// ProtocoloTipoOperacao is a string while ProtocoloCarga is an Integer, so the two can't be
// handled alike despite their similar names. The weights sit one level down, one DadosPedidos
// element per order.
#define CARGO_WebService_Carga_CargaPreCalculoFrete_MEMBERS(M, A)                                                                                  \
    A(DadosPedidos,          xs::WebService_Carga::ArrayOfCargaPreCalculoFreteDadosPedido, Optional | Nillable, "CargaPreCalculoFreteDadosPedido") \
    M(ProtocoloCarga,        Integer,                                                      Optional)                                               \
    M(ProtocoloTipoOperacao, string,                                                       Optional | Nillable)

// Pairs one order's protocol with its weight. ProtocoloPedido is a plain value but PesoCargaPedido
// a pointer, so an element can carry an order number with a null weight.
#define CARGO_WebService_Carga_CargaPreCalculoFreteDadosPedido_MEMBERS(M, A) \
    M(PesoCargaPedido, TXSDecimal*, Optional)                                \
    M(ProtocoloPedido, Integer,     Optional)

// TipoUltimoPontoRoteirizacao is the one enumeration in these status lists that is Nillable;
// SituacaoCarga and TipoIntegradora are not. TempoViagemMinutos is a whole number, so a trip of an
// hour and a half is 90, and 0 alone doesn't show whether a time was given.
#define CARGO_WebService_Carga_CargaRotaFrete_MEMBERS(M, A)                                                       \
    M(Polilinha,                   string,                                                   Optional | Nillable) \
    M(ProtocoloCarga,              Integer,                                                  Optional)            \
    M(TempoViagemMinutos,          Integer,                                                  Optional)            \
    M(TipoUltimoPontoRoteirizacao, xs::Embarcador_Enumeradores::TipoUltimoPontoRoteirizacao, Optional | Nillable)

// Trailers have two fixed slots, Reboque1 and Reboque2, of the same Veiculo type as the main
// vehicle, so a third would need a new member and not another array element. Drivers do form an
// array, shared with Motoristas of Carga.
#define CARGO_WebService_Carga_DadosTransporte_MEMBERS(M, A)                                    \
    A(Motoristas,     xs::Embarcador_Carga::ArrayOfMotorista, Optional | Nillable, "Motorista") \
    M(NumeroCarga,    string,                                 Optional | Nillable)              \
    M(ProtocoloCarga, Integer,                                Optional)                         \
    M(Reboque1,       xs::Embarcador_Frota::Veiculo*,         Optional | Nillable)              \
    M(Reboque2,       xs::Embarcador_Frota::Veiculo*,         Optional | Nillable)              \
    M(Transportador,  xs::Embarcador_Pessoas::Empresa*,       Optional | Nillable)              \
    M(Veiculo,        xs::Embarcador_Frota::Veiculo*,         Optional | Nillable)

// The members are all strings, so DataEmbarque arrives as text and its reader has to parse it. The
// container is referred to by its integration code and not by a nested Container record as in
// Pedido.
#define CARGO_WebService_Carga_EmbarqueContainer_MEMBERS(M, A) \
    M(CodigoIntegracaoContainer, string, Optional | Nillable)  \
    M(DataEmbarque,              string, Optional | Nillable)  \
    M(Descricao,                 string, Optional | Nillable)

// TipoIntegradora is typed by the enumeration TipoIntegracao, a different name from the member's.
// ValorTotalValePedagio is a member in its own right beside the Valor of each plaza in
// PracasValePedagio, and nothing here keeps the total equal to their sum.
#define CARGO_WebService_Carga_ValePedagio_MEMBERS(M, A)                                                               \
    M(CompraComEixosSuspensos, Boolean,                                       Optional)                                \
    M(NumeroValePedagio,       string,                                        Optional | Nillable)                     \
    M(Observacao,              string,                                        Optional | Nillable)                     \
    A(PracasValePedagio,       xs::WebService_Carga::ArrayOfPracaValePedagio, Optional | Nillable, "PracaValePedagio") \
    M(ProtocoloCarga,          Integer,                                       Optional)                                \
    M(QuantidadeEixos,         Integer,                                       Optional)                                \
    M(TipoIntegradora,         xs::Embarcador_Enumeradores::TipoIntegracao,   Optional)                                \
    M(ValorTotalValePedagio,   TXSDecimal*,                                   Optional)

// Valor is the amount of a single plaza. The codes are integers, so a leading zero would be lost:
// 007 reads back as 7. The names are Nillable strings and may be missing even where a code is
// present.
#define CARGO_WebService_Carga_PracaValePedagio_MEMBERS(M, A) \
    M(CodigoPraca,          Integer,     Optional)            \
    M(ConcessionariaCodigo, Integer,     Optional)            \
    M(ConcessionariaNome,   string,      Optional | Nillable) \
    M(NomePraca,            string,      Optional | Nillable) \
    M(NomeRodovia,          string,      Optional | Nillable) \
    M(Valor,                TXSDecimal*, Optional)

// The tables below must gain a row for each new list: a record row for the type itself, and an
// array row as well if an A entry or a call needs it in an array. PostagemCorreios has both, while
// DadosTransporte has only a record row. Carga and CargaCancelamento give name pairs for WSCargas;
// the other records and all the arrays use STD there.
#define CARGO_WebService_Carga_PostagemCorreios_MEMBERS(M, A) \
    M(NumeroEtiqueta,         string, Optional | Nillable)    \
    M(NumeroPedidoEmbarcador, string, Optional | Nillable)    \
    M(PLP,                    string, Optional | Nillable)

// The records: T(W, namespace, XML name, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_LOADSTATUS_RECORDS(T, W)                                                                              \
    T(W, WebService_Carga, Carga,                             (Carga4, Carga2),                         NO, NO, NO) \
    T(W, WebService_Carga, CargaSituacao,                     STD,                                      NO, NO, NO) \
    T(W, WebService_Carga, CargaDocumentos,                   STD,                                      NO, NO, NO) \
    T(W, WebService_Carga, CargaCancelamento,                 (CargaCancelamento4, CargaCancelamento2), NO, NO, NO) \
    T(W, WebService_Carga, CargaAgrupadaAguardandoIntegracao, STD,                                      NO, NO, NO) \
    T(W, WebService_Carga, CargaFilhaAguardandoIntegracao,    STD,                                      NO, NO, NO) \
    T(W, WebService_Carga, CargaPreCalculoFrete,              STD,                                      NO, NO, NO) \
    T(W, WebService_Carga, CargaPreCalculoFreteDadosPedido,   STD,                                      NO, NO, NO) \
    T(W, WebService_Carga, CargaRotaFrete,                    STD,                                      NO, NO, NO) \
    T(W, WebService_Carga, DadosTransporte,                   STD,                                      NO, NO, NO) \
    T(W, WebService_Carga, EmbarqueContainer,                 STD,                                      NO, NO, NO) \
    T(W, WebService_Carga, ValePedagio,                       STD,                                      NO, NO, NO) \
    T(W, WebService_Carga, PracaValePedagio,                  STD,                                      NO, NO, NO) \
    T(W, WebService_Carga, PostagemCorreios,                  STD,                                      NO, NO, NO)

// The arrays: T(W, namespace, XML name, element type, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_LOADSTATUS_ARRAYS(T, W)                                                                                                           \
    T(W, WebService_Carga, ArrayOfCarga,                             xs::WebService_Carga::Carga*,                             STD, NO, NO, NO) \
    T(W, WebService_Carga, ArrayOfCargaSituacao,                     xs::WebService_Carga::CargaSituacao*,                     STD, NO, NO, NO) \
    T(W, WebService_Carga, ArrayOfCargaAgrupadaAguardandoIntegracao, xs::WebService_Carga::CargaAgrupadaAguardandoIntegracao*, STD, NO, NO, NO) \
    T(W, WebService_Carga, ArrayOfCargaFilhaAguardandoIntegracao,    xs::WebService_Carga::CargaFilhaAguardandoIntegracao*,    STD, NO, NO, NO) \
    T(W, WebService_Carga, ArrayOfCargaPreCalculoFreteDadosPedido,   xs::WebService_Carga::CargaPreCalculoFreteDadosPedido*,   STD, NO, NO, NO) \
    T(W, WebService_Carga, ArrayOfValePedagio,                       xs::WebService_Carga::ValePedagio*,                       STD, NO, NO, NO) \
    T(W, WebService_Carga, ArrayOfPracaValePedagio,                  xs::WebService_Carga::PracaValePedagio*,                  STD, NO, NO, NO) \
    T(W, WebService_Carga, ArrayOfPostagemCorreios,                  xs::WebService_Carga::PostagemCorreios*,                  STD, NO, NO, NO)
