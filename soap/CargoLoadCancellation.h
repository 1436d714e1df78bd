/*
 * Describes load cancellations as macro data: member lists that call M for plain members and A for
 * arrays, and tables that call T once per type with W passed along. EnvioCancelamentoCarga is the
 * parent record; its two arrays hold the CTe and averbacao entries, and it points to a
 * JustificativaCancelamento. Its separate Justificativa member is of another type, from
 * Embarcador_Financeiro, so the two pointers are not interchangeable. CargaCancelamento is a short
 * record of its own with its own array. The types here have names in the WSCargas column only.
 */
#pragma once
// The cargo platform's load cancellation records (see CargoBinding.h): one member list per
// record, CARGO_<namespace>_<XML name>_MEMBERS, naming every non-scalar type by its schema
// identity, xs::<namespace>::<XML name>; then the tables of the records and arrays with
// their names in each cargo binding.

#define CARGO_WebService_CargaCancelamento_EnvioCancelamentoCarga_MEMBERS(M, A)                                                                                             \
    A(AverbacaoCTes,                          xs::WebService_CargaCancelamento::ArrayOfEnvioCancelamentoAverbacaoCTe, Optional | Nillable, "EnvioCancelamentoAverbacaoCTe") \
    A(CTes,                                   xs::WebService_CargaCancelamento::ArrayOfEnvioCancelamentoCTe,          Optional | Nillable, "EnvioCancelamentoCTe")          \
    M(CancelarDocumentosEmitidosNoEmbarcador, Boolean,                                                                Optional)                                             \
    M(DataCancelamento,                       TXSDateTime*,                                                           Optional | Nillable)                                  \
    M(DuplicarCarga,                          Boolean,                                                                Optional)                                             \
    M(EnviouAverbacoesCTesParaCancelamento,   Boolean,                                                                Optional)                                             \
    M(Justificativa,                          xs::Embarcador_Financeiro::Justificativa*,                              Optional | Nillable)                                  \
    M(JustificativaCancelamento,              xs::WebService_CargaCancelamento::JustificativaCancelamento*,           Optional | Nillable)                                  \
    M(LiberarPedidosParaMontagemCarga,        Boolean,                                                                Optional)                                             \
    M(MotivoCancelamento,                     string,                                                                 Optional | Nillable)                                  \
    M(OperadorResponsavel,                    string,                                                                 Optional | Nillable)                                  \
    M(ProtocoloCarga,                         Integer,                                                                Optional)                                             \
    M(Situacao,                               xs::Embarcador_Enumeradores::SituacaoCancelamentoCarga,                 Optional)                                             \
    M(SituacaoCargaNoCancelamento,            xs::Embarcador_Enumeradores::SituacaoCarga,                             Optional)                                             \
    M(Tipo,                                   xs::Embarcador_Enumeradores::TipoCancelamentoCarga,                     Optional)                                             \
    M(Usuario,                                string,                                                                 Optional | Nillable)

// These are the elements of the parent's CTes array, stored as pointers. Cancelado is a string,
// not a Boolean, so it cannot be tested as a flag; the code must compare its text, and the list
// does not fix which texts occur. Status is likewise free text here, although the averbacao record
// has an enumeration under the same name. Each of the three dates is a separate nillable pointer,
// so one being set says nothing about the others.
#define CARGO_WebService_CargaCancelamento_EnvioCancelamentoCTe_MEMBERS(M, A) \
    M(Cancelado,                         string,       Optional | Nillable)   \
    M(ChaveCTe,                          string,       Optional | Nillable)   \
    M(DataAnulacao,                      TXSDateTime*, Optional | Nillable)   \
    M(DataCancelamento,                  TXSDateTime*, Optional | Nillable)   \
    M(DataRetornoSefaz,                  TXSDateTime*, Optional | Nillable)   \
    M(MensagemRetornoSefaz,              string,       Optional | Nillable)   \
    M(ObservacaoCancelamento,            string,       Optional | Nillable)   \
    M(ProtocoloCancelamentoInutilizacao, string,       Optional | Nillable)   \
    M(Status,                            string,       Optional | Nillable)

// ChaveCTe is the one member that this record and EnvioCancelamentoCTe share as a document key.
// The parent keeps the two kinds in separate arrays, so match entries by that key and not by
// position: entry 0 of one array need not belong to entry 0 of the other. CodigoIntegracao is an
// Integer but CodigoRetorno is a string, so a code such as 007 keeps its zeros only in the latter.
// The enumerations come from Dominio_Enumeradores, not from Embarcador_Enumeradores as in the
// parent.
#define CARGO_WebService_CargaCancelamento_EnvioCancelamentoAverbacaoCTe_MEMBERS(M, A)     \
    M(ChaveCTe,         string,                                       Optional | Nillable) \
    M(CodigoIntegracao, Integer,                                      Optional)            \
    M(CodigoRetorno,    string,                                       Optional | Nillable) \
    M(DataRetorno,      TXSDateTime*,                                 Optional | Nillable) \
    M(MensagemRetorno,  string,                                       Optional | Nillable) \
    M(Protocolo,        string,                                       Optional | Nillable) \
    M(Status,           xs::Dominio_Enumeradores::StatusAverbacaoCTe, Optional)            \
    M(Tipo,             xs::Dominio_Enumeradores::TipoAverbacaoCTe,   Optional)

// The parent refers to a single one of these through a nillable pointer, which is why the arrays
// table has no row for it. Codigo is held by value, so 0 may mean either zero or not given.
// CodigoIntegradao is a string, unlike the Integer CodigoIntegracao of the averbacao record, so
// the two need a conversion if they are ever compared.
#define CARGO_WebService_CargaCancelamento_JustificativaCancelamento_MEMBERS(M, A) \
    M(Codigo,           Integer, Optional)                                         \
    M(CodigoIntegradao, string,  Optional | Nillable)                              \
    M(Descricao,        string,  Optional | Nillable)

// The records table gives this type the pair (CargaCancelamento3, CargaCancelamento) for WSCargas
// where its neighbours have STD. The parentheses are needed: without them the comma would split
// the pair and T would receive eight arguments instead of seven. ProtocoloCancelamento and
// ProtocoloCarga are both Integer, so the compiler will not notice if they are swapped.
#define CARGO_WebService_CargaCancelamento_CargaCancelamento_MEMBERS(M, A) \
    M(DataCancelamento,         TXSDateTime*, Optional | Nillable)         \
    M(MotivoCancelamento,       string,       Optional | Nillable)         \
    M(PossuiDocumentoCancelado, Boolean,      Optional)                    \
    M(ProtocoloCancelamento,    Integer,      Optional)                    \
    M(ProtocoloCarga,           Integer,      Optional)

// The records: T(W, namespace, XML name, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_LOADCANCELLATION_RECORDS(T, W)                                                                               \
    T(W, WebService_CargaCancelamento, EnvioCancelamentoCarga,        STD,                                     NO, NO, NO) \
    T(W, WebService_CargaCancelamento, EnvioCancelamentoCTe,          STD,                                     NO, NO, NO) \
    T(W, WebService_CargaCancelamento, EnvioCancelamentoAverbacaoCTe, STD,                                     NO, NO, NO) \
    T(W, WebService_CargaCancelamento, JustificativaCancelamento,     STD,                                     NO, NO, NO) \
    T(W, WebService_CargaCancelamento, CargaCancelamento,             (CargaCancelamento3, CargaCancelamento), NO, NO, NO)

// The arrays: T(W, namespace, XML name, element type, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_LOADCANCELLATION_ARRAYS(T, W)                                                                                                                     \
    T(W, WebService_CargaCancelamento, ArrayOfEnvioCancelamentoCTe,          xs::WebService_CargaCancelamento::EnvioCancelamentoCTe*,          STD, NO, NO, NO) \
    T(W, WebService_CargaCancelamento, ArrayOfEnvioCancelamentoAverbacaoCTe, xs::WebService_CargaCancelamento::EnvioCancelamentoAverbacaoCTe*, STD, NO, NO, NO) \
    T(W, WebService_CargaCancelamento, ArrayOfCargaCancelamento,             xs::WebService_CargaCancelamento::CargaCancelamento*,             STD, NO, NO, NO)
