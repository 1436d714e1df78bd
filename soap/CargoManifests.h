/*
 * Describes the MDFe manifest records and their toll and CIOT details as macro lists that a caller
 * expands with its own M and A. MDFeAquaviario wraps an MDFe by pointer, and MDFeManual gathers
 * CIOT and ValePedagio entries through the arrays listed at the end. The two tables pass each
 * record or array to T, with W handed through and one column for each binding. WSMDFe is STD on
 * every row; the only other STD is ValePedagio in WSNFe. A new record needs both a member list and
 * a row with the matching namespace and name.
 */
#pragma once
// The cargo platform's manifest records (see CargoBinding.h): one member list per
// record, CARGO_<namespace>_<XML name>_MEMBERS, naming every non-scalar type by its schema
// identity, xs::<namespace>::<XML name>; then the tables of the records and arrays with
// their names in each cargo binding.

#define CARGO_WebService_MDFe_MDFe_MEMBERS(M, A)                                                     \
    M(Chave,                  string,                                 Optional | Nillable)           \
    A(ChavesDeCTe,            xs::SerializationArrays::ArrayOfstring, Optional | Nillable, "string") \
    M(DataAutorizacao,        TXSDateTime*,                           Optional)                      \
    M(DataEmissao,            string,                                 Optional | Nillable)           \
    M(Numero,                 Integer,                                Optional)                      \
    M(PDF,                    string,                                 Optional | Nillable)           \
    M(Protocolo,              Integer,                                Optional)                      \
    M(ProtocoloAutorizacao,   string,                                 Optional | Nillable)           \
    A(ProtocolosDeCTe,        xs::SerializationArrays::ArrayOfint,    Optional | Nillable, "int")    \
    M(Serie,                  Integer,                                Optional)                      \
    M(StatusMDFe,             xs::Dominio_Enumeradores::StatusMDFe,   Optional)                      \
    M(TransportadoraEmitente, xs::Embarcador_Pessoas::Empresa*,       Optional | Nillable)           \
    M(UFDestino,              string,                                 Optional | Nillable)           \
    M(UFOrigem,               string,                                 Optional | Nillable)           \
    M(XML,                    string,                                 Optional | Nillable)           \
    M(XMLAutorizacao,         string,                                 Optional | Nillable)

// The manifest itself is reached through the MDFe pointer, so its key, number and status are not
// repeated here and are unavailable when that pointer is null. This TransportadoraEmitente is a
// Dominio_ObjetosDeValor::Empresa, whereas the member of the same name in MDFe is an
// Embarcador_Pessoas::Empresa; the two pointers are not interchangeable. ArrayOfTerminalPorto is
// listed for WSMDFe alone, the one binding that has this record.
#define CARGO_WebService_MDFe_MDFeAquaviario_MEMBERS(M, A)                                                      \
    M(Destino,                xs::Dominio_ObjetosDeValor::Localidade*,    Optional | Nillable)                  \
    M(MDFe,                   xs::WebService_MDFe::MDFe*,                 Optional | Nillable)                  \
    M(Origem,                 xs::Dominio_ObjetosDeValor::Localidade*,    Optional | Nillable)                  \
    M(PortoDesembarque,       xs::Embarcador_Carga::Porto*,               Optional | Nillable)                  \
    M(PortoEmbarque,          xs::Embarcador_Carga::Porto*,               Optional | Nillable)                  \
    A(TerminaisDestino,       xs::Embarcador_Carga::ArrayOfTerminalPorto, Optional | Nillable, "TerminalPorto") \
    A(TerminaisOrigem,        xs::Embarcador_Carga::ArrayOfTerminalPorto, Optional | Nillable, "TerminalPorto") \
    M(TipoModalMDFe,          xs::Embarcador_Enumeradores::TipoModalMDFe, Optional)                             \
    M(TransportadoraEmitente, xs::Dominio_ObjetosDeValor::Empresa*,       Optional | Nillable)                  \
    M(UsarDadosCTe,           Boolean,                                    Optional)                             \
    M(UsarSeguroCTe,          Boolean,                                    Optional)                             \
    M(Viagem,                 xs::Embarcador_Carga::Viagem*,              Optional | Nillable)

// Loads are referred to by number through ProtocolosDasCargas and are not embedded, while drivers
// and the vehicle are carried as full records. Four of the five members are arrays, and each A row
// must give the item name that belongs to its array type, such as "CIOT" for ArrayOfCIOT.
#define CARGO_WebService_MDFe_MDFeManual_MEMBERS(M, A)                                                 \
    A(ListaCIOT,           xs::MDFe::ArrayOfCIOT,                  Optional | Nillable, "CIOT")        \
    A(ListaValePedagio,    xs::MDFe::ArrayOfValePedagio,           Optional | Nillable, "ValePedagio") \
    A(Motoristas,          xs::Embarcador_Carga::ArrayOfMotorista, Optional | Nillable, "Motorista")   \
    A(ProtocolosDasCargas, xs::SerializationArrays::ArrayOfint,    Optional | Nillable, "int")         \
    M(Veiculo,             xs::Embarcador_Frota::Veiculo*,         Optional | Nillable)

// The member name starts with a small letter, unlike the record name ProtocoloMDFeManual. XML
// names are case-sensitive, so changing it to match would name a different element.
#define CARGO_WebService_MDFe_ProtocoloMDFeManual_MEMBERS(M, A) \
    M(protocoloMDFeManual, Integer, Optional)

// Both members are strings that may be missing or nil. The record is used through ArrayOfCIOT,
// whose element type is a pointer, so code that walks the list handles pointers and not values.
#define CARGO_MDFe_CIOT_MEMBERS(M, A)                  \
    M(CNPJCPFResponsavel, string, Optional | Nillable) \
    M(Numero,             string, Optional | Nillable)

// TipoCompra is the one enumeration in this header that is also Nillable; StatusMDFe and
// TipoModalMDFe are Optional only. An enumeration value has no null of its own, so the nil case
// has to be tracked apart from the value. The record is STD for WSNFe too, but its array is listed
// only for WSMDFe, so the columns of a record and its array must be set separately.
#define CARGO_MDFe_ValePedagio_MEMBERS(M, A)                                                        \
    M(CNPJFornecedor,         string,                                          Optional | Nillable) \
    M(CNPJResponsavel,        string,                                          Optional | Nillable) \
    M(CodigoAgendamentoPorto, string,                                          Optional | Nillable) \
    M(NumeroComprovante,      string,                                          Optional | Nillable) \
    M(QuantidadeEixos,        Integer,                                         Optional)            \
    M(TipoCompra,             xs::Dominio_Enumeradores::TipoCompraValePedagio, Optional | Nillable) \
    M(ValorValePedagio,       TXSDecimal*,                                     Optional)

// The records: T(W, namespace, XML name, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_MANIFESTS_RECORDS(T, W)                            \
    T(W, WebService_MDFe, MDFe,                NO, NO,  NO, STD) \
    T(W, WebService_MDFe, MDFeAquaviario,      NO, NO,  NO, STD) \
    T(W, WebService_MDFe, MDFeManual,          NO, NO,  NO, STD) \
    T(W, WebService_MDFe, ProtocoloMDFeManual, NO, NO,  NO, STD) \
    T(W, MDFe,            CIOT,                NO, NO,  NO, STD) \
    T(W, MDFe,            ValePedagio,         NO, STD, NO, STD)

// The arrays: T(W, namespace, XML name, element type, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_MANIFESTS_ARRAYS(T, W)                                                       \
    T(W, WebService_MDFe, ArrayOfMDFe,        xs::WebService_MDFe::MDFe*, NO, NO, NO, STD) \
    T(W, MDFe,            ArrayOfCIOT,        xs::MDFe::CIOT*,            NO, NO, NO, STD) \
    T(W, MDFe,            ArrayOfValePedagio, xs::MDFe::ValePedagio*,     NO, NO, NO, STD)
