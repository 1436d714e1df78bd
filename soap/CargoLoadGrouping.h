/*
 * Describes two separate trees of records as macro data, with M called for plain members, A for
 * arrays and T for each table row. An Agrupador holds PedidoAgrupamento and Roteirizacao entries,
 * and each PedidoAgrupamento can carry full NotaFiscal records from the invoice lists. In the
 * summary tree a Carga holds Pedido entries, which in turn hold Documento entries. The types here
 * have names in the WSCargas column only.
 */
#pragma once
// The cargo platform's load grouping and load summary records (see CargoBinding.h): one member list per
// record, CARGO_<namespace>_<XML name>_MEMBERS, naming every non-scalar type by its schema
// identity, xs::<namespace>::<XML name>; then the tables of the records and arrays with
// their names in each cargo binding.

#define CARGO_WebService_Carga_Agrupamento_Agrupador_MEMBERS(M, A)                                                                    \
    M(CodigoAgrupador,          string,                                                     Optional | Nillable)                      \
    M(DataPrevisaoInicioViagem, string,                                                     Optional | Nillable)                      \
    A(Pedidos,                  xs::WebService_Carga_Agrupamento::ArrayOfPedidoAgrupamento, Optional | Nillable, "PedidoAgrupamento") \
    A(Roteirizacao,             xs::WebService_Carga_Agrupamento::ArrayOfRoteirizacao,      Optional | Nillable, "Roteirizacao")      \
    M(TipoViagem,               string,                                                     Optional | Nillable)                      \
    M(Transportadora,           xs::Embarcador_Pessoas::Empresa*,                           Optional | Nillable)                      \
    M(Veiculo,                  xs::Embarcador_Frota::Veiculo*,                             Optional | Nillable)

// NotasFiscal takes its array type from the Embarcador_NFe namespace, so the invoice types must be
// declared before this list is expanded into a class. WSCargas knows that array as
// ArrayOfNotaFiscal2, a name set in the invoice table and not here. The dates are strings, so the
// list enforces no format.
#define CARGO_WebService_Carga_Agrupamento_PedidoAgrupamento_MEMBERS(M, A)                           \
    M(DataCarregamento,    string,                                Optional | Nillable)               \
    M(DataPrevisaoEntrega, string,                                Optional | Nillable)               \
    M(Expedidor,           xs::Embarcador_Pessoas::Pessoa*,       Optional | Nillable)               \
    M(IDIntegracao,        Integer,                               Optional)                          \
    A(NotasFiscal,         xs::Embarcador_NFe::ArrayOfNotaFiscal, Optional | Nillable, "NotaFiscal") \
    M(NumeroCarga,         string,                                Optional | Nillable)               \
    M(NumeroPedido,        string,                                Optional | Nillable)               \
    M(PedidoDeEncaixe,     Boolean,                               Optional)                          \
    M(Recebedor,           xs::Embarcador_Pessoas::Pessoa*,       Optional | Nillable)               \
    M(Reentrega,           Boolean,                               Optional)

// Sequencia is an ordinary value, not tied to the position in the Roteirizacao array, so a reader
// that needs the stops in order should sort by it. TempoDescarregamentoMinutos is an Integer: an
// hour and a half is 90, and a fraction of a minute cannot be expressed.
#define CARGO_WebService_Carga_Agrupamento_Roteirizacao_MEMBERS(M, A)                    \
    M(DataInicioDescarregamento,   string,                          Optional | Nillable) \
    M(DataPrevisaoChegada,         string,                          Optional | Nillable) \
    M(Destinatario,                xs::Embarcador_Pessoas::Pessoa*, Optional | Nillable) \
    M(IdEntrega,                   string,                          Optional | Nillable) \
    M(JanelaDeRecebimento,         string,                          Optional | Nillable) \
    M(Sequencia,                   Integer,                         Optional)            \
    M(TempoDescarregamentoMinutos, Integer,                         Optional)

// The macro name alone does not show where the namespace ends, since WebService_Carga_Resumo
// contains underscores itself; the table row settles it by passing WebService_Carga_Resumo and
// Carga separately. Situacao is a string here, so it cannot be assigned from an enumeration
// without conversion.
#define CARGO_WebService_Carga_Resumo_Carga_MEMBERS(M, A)                                     \
    M(NumeroCarga, string,                                     Optional | Nillable)           \
    A(Pedidos,     xs::WebService_Carga_Resumo::ArrayOfPedido, Optional | Nillable, "Pedido") \
    M(Protocolo,   Integer,                                    Optional)                      \
    M(Situacao,    string,                                     Optional | Nillable)

// CTe and NFSe share one array type and the element name "Documento", so an entry does not reveal
// which list it came from; code that merges them must record that itself. Either array may be
// absent or nil.
#define CARGO_WebService_Carga_Resumo_Pedido_MEMBERS(M, A)                                                     \
    A(CTe,                    xs::WebService_Carga_Resumo::ArrayOfDocumento, Optional | Nillable, "Documento") \
    A(NFSe,                   xs::WebService_Carga_Resumo::ArrayOfDocumento, Optional | Nillable, "Documento") \
    M(NumeroPedidoEmbarcador, string,                                        Optional | Nillable)              \
    M(Protocolo,              Integer,                                       Optional)

// All four members are strings that may be absent or nil, Status included, so test for an empty
// value before comparing. ChaveCTe is the only key member, whether the entry sits in a Pedido's
// CTe or NFSe array.
#define CARGO_WebService_Carga_Resumo_Documento_MEMBERS(M, A) \
    M(ChaveCTe,       string, Optional | Nillable)            \
    M(CodigoMensagem, string, Optional | Nillable)            \
    M(Mensagem,       string, Optional | Nillable)            \
    M(Status,         string, Optional | Nillable)

// The records: T(W, namespace, XML name, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_LOADGROUPING_RECORDS(T, W)                                                  \
    T(W, WebService_Carga_Agrupamento, Agrupador,         STD,                NO, NO, NO) \
    T(W, WebService_Carga_Agrupamento, PedidoAgrupamento, STD,                NO, NO, NO) \
    T(W, WebService_Carga_Agrupamento, Roteirizacao,      STD,                NO, NO, NO) \
    T(W, WebService_Carga_Resumo,      Carga,             (Carga3, Carga),    NO, NO, NO) \
    T(W, WebService_Carga_Resumo,      Pedido,            (Pedido6, Pedido2), NO, NO, NO) \
    T(W, WebService_Carga_Resumo,      Documento,         STD,                NO, NO, NO)

// The arrays: T(W, namespace, XML name, element type, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_LOADGROUPING_ARRAYS(T, W)                                                                                                              \
    T(W, WebService_Carga_Agrupamento, ArrayOfPedidoAgrupamento, xs::WebService_Carga_Agrupamento::PedidoAgrupamento*, STD,              NO, NO, NO) \
    T(W, WebService_Carga_Agrupamento, ArrayOfRoteirizacao,      xs::WebService_Carga_Agrupamento::Roteirizacao*,      STD,              NO, NO, NO) \
    T(W, WebService_Carga_Resumo,      ArrayOfPedido,            xs::WebService_Carga_Resumo::Pedido*,                 (ArrayOfPedido3), NO, NO, NO) \
    T(W, WebService_Carga_Resumo,      ArrayOfDocumento,         xs::WebService_Carga_Resumo::Documento*,              STD,              NO, NO, NO)
