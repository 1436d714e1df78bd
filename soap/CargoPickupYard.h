/*
 * Describes as macro lists what the pickup fit-in, yard-stage and transport-document calls
 * exchange, for including code to expand with its own M, A and T. There are two separate trees:
 * Carregamento holds Pedidos, which hold Produtos, and DocumentoTransporte holds drivers, a
 * vehicle and orders, which hold stages. AtualizacaoStatusEtapa stands apart from both. Short
 * names such as Pedido recur across namespaces with different fields, so a type has to be
 * identified by namespace and name together. The tables fill only the WSCargas column, and several
 * entries there replace STD with explicit names.
 */
#pragma once
// The cargo platform's pickup fit-in, yard-stage and transport-document records of the REST namespaces (see CargoBinding.h): one member list per
// record, CARGO_<namespace>_<XML name>_MEMBERS, naming every non-scalar type by its schema
// identity, xs::<namespace>::<XML name>; then the tables of the records and arrays with
// their names in each cargo binding.

#define CARGO_WebService_Carregamento_EncaixeRetira_Carregamento_MEMBERS(M, A)                                  \
    M(DataHoraEncaixe, string,                                                   Optional | Nillable)           \
    M(Filial,          xs::Embarcador_Filial::Filial*,                           Optional | Nillable)           \
    M(ModeloVeicular,  xs::Embarcador_Carga::ModeloVeicular*,                    Optional | Nillable)           \
    M(Motorista,       xs::Embarcador_Carga::Motorista*,                         Optional | Nillable)           \
    A(Pedidos,         xs::WebService_Carregamento_EncaixeRetira::ArrayOfPedido, Optional | Nillable, "Pedido") \
    M(TipoCarga,       xs::Embarcador_Carga::TipoCargaEmbarcador*,               Optional | Nillable)           \
    M(TipoOperacao,    xs::Embarcador_Carga::TipoOperacao*,                      Optional | Nillable)           \
    M(Transportador,   xs::Embarcador_Pessoas::Empresa*,                         Optional | Nillable)           \
    M(Veiculo,         xs::Embarcador_Frota::Veiculo*,                           Optional | Nillable)

// This Pedido shares only its XML name with the one in WebService_Rest_Segment. The table keeps
// them apart within WSCargas, as (Pedido8, Pedido4) here and (Pedido5, Pedido) there, and their
// arrays as ArrayOfPedido4 and ArrayOfPedido2. CodigoIntegracao is an Integer in this record but a
// string in Produto, so the two cannot be handled by the same code without conversion.
#define CARGO_WebService_Carregamento_EncaixeRetira_Pedido_MEMBERS(M, A)                                           \
    M(CodigoIntegracao, Integer,                                                   Optional)                       \
    M(IdLote,           Integer,                                                   Optional)                       \
    M(IdProposta,       Integer,                                                   Optional)                       \
    A(Produtos,         xs::WebService_Carregamento_EncaixeRetira::ArrayOfProduto, Optional | Nillable, "Produto")

// Weight and quantity use TXSDecimal, a class that has to be held by pointer, so code must check
// for null before reading them. Both may be left out but not sent as nil, whereas CodigoIntegracao
// may be either.
#define CARGO_WebService_Carregamento_EncaixeRetira_Produto_MEMBERS(M, A) \
    M(CodigoIntegracao, string,      Optional | Nillable)                 \
    M(Peso,             TXSDecimal*, Optional)                            \
    M(Quantidade,       TXSDecimal*, Optional)

// Date, time and status all travel as plain strings, so nothing in the list checks their format; a
// caller has to build and parse them itself. Date and time are separate members, and each may be
// missing without the other.
#define CARGO_WebService_GestaoPatio_AtualizacaoStatusEtapa_MEMBERS(M, A) \
    M(Data,   string, Optional | Nillable)                                \
    M(Hora,   string, Optional | Nillable)                                \
    M(Status, string, Optional | Nillable)

// The member Pedido is an array despite its singular name, and its items are called Pedido too, so
// a Pedido element encloses further Pedido elements. Lacres is an array of plain strings with the
// item name "string". Filial comes from Dominio_ObjetosDeValor here but from Embarcador_Filial in
// Carregamento, and Veiculo and Motoristas use the WebService_Rest types instead of those of
// Embarcador_Frota and Embarcador_Carga, so values cannot simply be assigned from one tree to the
// other.
#define CARGO_WebService_Rest_DocumentoTransporte_MEMBERS(M, A)                                              \
    M(DataCriacaoCarga,        string,                                     Optional | Nillable)              \
    M(DataInicioCarregamento,  string,                                     Optional | Nillable)              \
    M(DataTerminoCarregamento, string,                                     Optional | Nillable)              \
    M(DocumentoGlobalizado,    Boolean,                                    Optional)                         \
    M(ExternalID1,             string,                                     Optional | Nillable)              \
    M(ExternalID2,             string,                                     Optional | Nillable)              \
    M(Filial,                  xs::Dominio_ObjetosDeValor::Filial*,        Optional | Nillable)              \
    M(InformacoesAdicionais,   xs::WebService::InformacoesAdicionais*,     Optional | Nillable)              \
    A(Lacres,                  xs::SerializationArrays::ArrayOfstring,     Optional | Nillable, "string")    \
    A(Motoristas,              xs::WebService_Rest::ArrayOfMotorista,      Optional | Nillable, "Motorista") \
    M(NumeroCarga,             string,                                     Optional | Nillable)              \
    A(Pedido,                  xs::WebService_Rest_Segment::ArrayOfPedido, Optional | Nillable, "Pedido")    \
    M(TipoCargaEmbarcador,     xs::Embarcador_Carga::TipoCargaEmbarcador*, Optional | Nillable)              \
    M(TipoDT,                  xs::WebService::TipoDT*,                    Optional | Nillable)              \
    M(TipoOperacao,            xs::Embarcador_Carga::TipoOperacao*,        Optional | Nillable)              \
    M(TransportadoraEmitente,  xs::Embarcador_Pessoas::Empresa*,           Optional | Nillable)              \
    M(UnidadeNegocio,          xs::WebService::UnidadeNegocio*,            Optional | Nillable)              \
    M(Veiculo,                 xs::WebService_Rest::Veiculo*,              Optional | Nillable)

// Holds the driver by tax number and name only. The table gives it the pair (Motorista4,
// Motorista), while its array keeps STD, since a record and its array are named independently.
#define CARGO_WebService_Rest_Motorista_MEMBERS(M, A) \
    M(CPF,  string, Optional | Nillable)              \
    M(Nome, string, Optional | Nillable)

// The record refers to itself: Reboques is an array of the same Veiculo type, so a truck with two
// trailers is one Veiculo holding two more. The list sets no limit on depth, so code that walks it
// should recurse and accept an empty or absent array.
#define CARGO_WebService_Rest_Veiculo_MEMBERS(M, A)                                  \
    M(Placa,    string,                              Optional | Nillable)            \
    A(Reboques, xs::WebService_Rest::ArrayOfVeiculo, Optional | Nillable, "Veiculo")

// TipoPercurso is a pointer to a record of WebService here, while the member of the same name in
// Stage is a value of type Vazio from Embarcador_Enumeradores. The two need different handling,
// and only this one may be nil.
#define CARGO_WebService_Rest_Segment_Pedido_MEMBERS(M, A)                                      \
    M(ProtocoloPedido, string,                                    Optional | Nillable)          \
    A(Stage,           xs::WebService_Rest_Segment::ArrayOfStage, Optional | Nillable, "Stage") \
    M(TipoPercurso,    xs::WebService::TipoPercurso*,             Optional | Nillable)

// Expedidor and Recebedor share the type Cliente, so the compiler will not notice if they are
// swapped. Distancia is a pointer to TXSDecimal and needs a null check, whereas OrdemEntrega and
// NumeroVeiculo are plain Integers, where zero alone does not show whether the element was sent.
// Like the Pedido that holds it, a Stage has a table entry only under WSCargas, but with STD
// instead of explicit names.
#define CARGO_WebService_Rest_Segment_Stage_MEMBERS(M, A)                                \
    M(Agrupamento,          string,                                 Optional | Nillable) \
    M(CanalEntrega,         xs::Embarcador_Pedido::CanalEntrega*,   Optional | Nillable) \
    M(CanalVenda,           xs::Embarcador_Pedido::CanalVenda*,     Optional | Nillable) \
    M(Distancia,            TXSDecimal*,                            Optional)            \
    M(Expedidor,            xs::Dominio_ObjetosDeValor::Cliente*,   Optional | Nillable) \
    M(ModeloVeicular,       xs::Embarcador_Carga::ModeloVeicular*,  Optional | Nillable) \
    M(NaoPossuiValePedagio, Boolean,                                Optional)            \
    M(NumeroStage,          string,                                 Optional | Nillable) \
    M(NumeroVeiculo,        Integer,                                Optional)            \
    M(OrdemEntrega,         Integer,                                Optional)            \
    M(Recebedor,            xs::Dominio_ObjetosDeValor::Cliente*,   Optional | Nillable) \
    M(RelevanciaCusto,      Boolean,                                Optional)            \
    M(TipoModal,            xs::Embarcador_Enumeradores::TipoModal, Optional)            \
    M(TipoPercurso,         xs::Embarcador_Enumeradores::Vazio,     Optional)

// The records: T(W, namespace, XML name, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_PICKUPYARD_RECORDS(T, W)                                                                             \
    T(W, WebService_Carregamento_EncaixeRetira, Carregamento,           (Carregamento4, Carregamento), NO, NO, NO) \
    T(W, WebService_Carregamento_EncaixeRetira, Pedido,                 (Pedido8, Pedido4),            NO, NO, NO) \
    T(W, WebService_Carregamento_EncaixeRetira, Produto,                (Produto4, Produto2),          NO, NO, NO) \
    T(W, WebService_GestaoPatio,                AtualizacaoStatusEtapa, STD,                           NO, NO, NO) \
    T(W, WebService_Rest,                       DocumentoTransporte,    STD,                           NO, NO, NO) \
    T(W, WebService_Rest,                       Motorista,              (Motorista4, Motorista),       NO, NO, NO) \
    T(W, WebService_Rest,                       Veiculo,                (Veiculo3, Veiculo),           NO, NO, NO) \
    T(W, WebService_Rest_Segment,               Pedido,                 (Pedido5, Pedido),             NO, NO, NO) \
    T(W, WebService_Rest_Segment,               Stage,                  STD,                           NO, NO, NO)

// The arrays: T(W, namespace, XML name, element type, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_PICKUPYARD_ARRAYS(T, W)                                                                                                                              \
    T(W, WebService_Carregamento_EncaixeRetira, ArrayOfPedido,                 xs::WebService_Carregamento_EncaixeRetira::Pedido*,  (ArrayOfPedido4),  NO, NO, NO) \
    T(W, WebService_Carregamento_EncaixeRetira, ArrayOfProduto,                xs::WebService_Carregamento_EncaixeRetira::Produto*, (ArrayOfProduto2), NO, NO, NO) \
    T(W, WebService_GestaoPatio,                ArrayOfAtualizacaoStatusEtapa, xs::WebService_GestaoPatio::AtualizacaoStatusEtapa*, STD,               NO, NO, NO) \
    T(W, WebService_Rest,                       ArrayOfMotorista,              xs::WebService_Rest::Motorista*,                     STD,               NO, NO, NO) \
    T(W, WebService_Rest,                       ArrayOfVeiculo,                xs::WebService_Rest::Veiculo*,                       STD,               NO, NO, NO) \
    T(W, WebService_Rest_Segment,               ArrayOfPedido,                 xs::WebService_Rest_Segment::Pedido*,                (ArrayOfPedido2),  NO, NO, NO) \
    T(W, WebService_Rest_Segment,               ArrayOfStage,                  xs::WebService_Rest_Segment::Stage*,                 STD,               NO, NO, NO)
