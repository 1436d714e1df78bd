/*
 * Defines three separate groups of record lists, split by binding: documentation and reference
 * records for WSCargas, invoice data for WSNFe, and occurrences with their orders for WSCTe. The
 * rows carry only names, types and flags; a consumer walks a table and expands the matching member
 * list with its own M and A. Array rows refer to their element type by schema identity, so they do
 * not depend on the name a binding gives the record. DataGeracao is a string rather than a
 * TXSDateTime, so its type enforces no date format.
 */
#pragma once
// The cargo platform's documentation, occurrence and service reference records (see CargoBinding.h): one member list per
// record, CARGO_<namespace>_<XML name>_MEMBERS, naming every non-scalar type by its schema
// identity, xs::<namespace>::<XML name>; then the tables of the records and arrays with
// their names in each cargo binding.

#define CARGO_Embarcador_Documentos_Documentacao_MEMBERS(M, A)                                                          \
    M(CPFOperadorCarga,                 string,                                                    Optional | Nillable) \
    M(CargaIMO,                         Boolean,                                                   Optional)            \
    M(DataGeracao,                      string,                                                    Optional | Nillable) \
    M(EmailOperadorCarga,               string,                                                    Optional | Nillable) \
    M(EmailOperadorTrakingDocumentacao, string,                                                    Optional | Nillable) \
    M(NomeOperadorCarga,                string,                                                    Optional | Nillable) \
    M(PortoDestino,                     xs::Embarcador_Carga::Porto*,                              Optional | Nillable) \
    M(PortoOrigem,                      xs::Embarcador_Carga::Porto*,                              Optional | Nillable) \
    M(Protocolo,                        Int64,                                                     Optional)            \
    M(SituacaoTrackingDocumentacao,     xs::Embarcador_Enumeradores::SituacaoTrackingDocumentacao, Optional)            \
    M(TipoIMO,                          xs::Embarcador_Enumeradores::TipoIMO,                      Optional)            \
    M(TipoTrackingDocumentacao,         xs::Embarcador_Enumeradores::TipoTrackingDocumentacao,     Optional)            \
    M(Viagem,                           xs::Embarcador_Carga::Viagem*,                             Optional | Nillable)

// The WSCargas column gives this record two names, (Protocolos3, Protocolos). The parentheses keep
// the inner comma from splitting the argument; without them the row would pass eight arguments to
// T instead of seven. ArrayOfProtocolos needs no such pair, since it has one standard name and
// finds its element through xs::Embarcador_Documentos::Protocolos.
#define CARGO_Embarcador_Documentos_Protocolos_MEMBERS(M, A) \
    M(Protocolo, Int64, Optional)

// The last row of a list ends without a backslash. To append a member, add one to this row first,
// or the new row falls outside the macro.
#define CARGO_WebService_InformacoesAdicionais_MEMBERS(M, A) \
    M(GlobalStatus, string, Optional | Nillable)

#define CARGO_WebService_TipoDT_MEMBERS(M, A)        \
    M(CodigoIntegracao, string, Optional | Nillable) \
    M(Descricao,        string, Optional | Nillable)

// Codigo is a number that may be omitted but not sent as nil, unlike the string CodigoIntegracao
// that TipoDT uses.
#define CARGO_WebService_TipoPercurso_MEMBERS(M, A) \
    M(Codigo,    Integer, Optional)                 \
    M(Descricao, string,  Optional | Nillable)

// The members equal those of TipoDT, yet the lists stay separate because each is found through the
// XML name of its own schema type.
#define CARGO_WebService_UnidadeNegocio_MEMBERS(M, A) \
    M(CodigoIntegracao, string, Optional | Nillable)  \
    M(Descricao,        string, Optional | Nillable)

// Numero is an Integer, so leading zeros in a document number do not survive, while Serie and
// NumeroCarga are strings and keep theirs.
#define CARGO_WebService_NFe_DadosNotaFiscal_MEMBERS(M, A)        \
    M(Chave,                        string,  Optional | Nillable) \
    M(CodigoIntegracaoDestinatario, string,  Optional | Nillable) \
    M(CodigoIntegracaoEmitente,     string,  Optional | Nillable) \
    M(Numero,                       Integer, Optional)            \
    M(NumeroCarga,                  string,  Optional | Nillable) \
    M(Serie,                        string,  Optional | Nillable)

// Pedidos goes through A because it is an array: the extra argument is the XML name of one item.
// ArrayOfPedido has no asterisk here; the pointer belongs to its element type in the arrays table.
// Protocolo is a 32-bit Integer in this record but Int64 in Documentacao, so 2147483648 fits there
// and overflows here.
#define CARGO_WebService_Ocorrencia_Ocorrencia_MEMBERS(M, A)                                          \
    M(CPFResponsavel,        string,                                   Optional | Nillable)           \
    M(CodigoIntegracao,      string,                                   Optional | Nillable)           \
    M(Descricao,             string,                                   Optional | Nillable)           \
    M(NomeResponsavel,       string,                                   Optional | Nillable)           \
    M(NumeroCargaEmbarcador, string,                                   Optional | Nillable)           \
    M(NumeroOcorrencia,      Integer,                                  Optional)                      \
    A(Pedidos,               xs::WebService_Ocorrencia::ArrayOfPedido, Optional | Nillable, "Pedido") \
    M(Protocolo,             Integer,                                  Optional)                      \
    M(ProtocoloCarga,        Integer,                                  Optional)

// The item type of Pedidos above. Its identity includes WebService_Ocorrencia, so a Pedido of
// another namespace remains a different type.
#define CARGO_WebService_Ocorrencia_Pedido_MEMBERS(M, A) \
    M(NumeroEmbarcador, string,  Optional | Nillable)    \
    M(Protocolo,        Integer, Optional)

// The records: T(W, namespace, XML name, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_DOCUMENTATION_RECORDS(T, W)                                                       \
    T(W, Embarcador_Documentos, Documentacao,          STD,                       NO,  NO,  NO) \
    T(W, Embarcador_Documentos, Protocolos,            (Protocolos3, Protocolos), NO,  NO,  NO) \
    T(W, WebService,            InformacoesAdicionais, STD,                       NO,  NO,  NO) \
    T(W, WebService,            TipoDT,                STD,                       NO,  NO,  NO) \
    T(W, WebService,            TipoPercurso,          STD,                       NO,  NO,  NO) \
    T(W, WebService,            UnidadeNegocio,        STD,                       NO,  NO,  NO) \
    T(W, WebService_NFe,        DadosNotaFiscal,       NO,                        STD, NO,  NO) \
    T(W, WebService_Ocorrencia, Ocorrencia,            NO,                        NO,  STD, NO) \
    T(W, WebService_Ocorrencia, Pedido,                NO,                        NO,  STD, NO)

// The arrays: T(W, namespace, XML name, element type, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_DOCUMENTATION_ARRAYS(T, W)                                                                             \
    T(W, Embarcador_Documentos, ArrayOfDocumentacao,    xs::Embarcador_Documentos::Documentacao*, STD, NO,  NO,  NO) \
    T(W, Embarcador_Documentos, ArrayOfProtocolos,      xs::Embarcador_Documentos::Protocolos*,   STD, NO,  NO,  NO) \
    T(W, WebService_NFe,        ArrayOfDadosNotaFiscal, xs::WebService_NFe::DadosNotaFiscal*,     NO,  STD, NO,  NO) \
    T(W, WebService_Ocorrencia, ArrayOfPedido,          xs::WebService_Ocorrencia::Pedido*,       NO,  NO,  STD, NO)
