/*
 * Describes ships, ports, terminals, voyages and containers as macro lists that a caller expands
 * with its own M and A, and then names them for each binding in two tables driven by T and W. The
 * records build on one another: a terminal points to its port, a schedule to both, a voyage to a
 * ship, port, terminal and schedules, and a transshipment to a voyage. Among the records listed
 * here these links never lead back to their start. Each record is listed for at least the bindings
 * of the records here that refer to it, and a changed column should keep that true.
 */
#pragma once
// The cargo platform's maritime and container records (see CargoBinding.h): one member list per
// record, CARGO_<namespace>_<XML name>_MEMBERS, naming every non-scalar type by its schema
// identity, xs::<namespace>::<XML name>; then the tables of the records and arrays with
// their names in each cargo binding.

#define CARGO_Embarcador_Carga_Navio_MEMBERS(M, A)                                        \
    M(Atualizar,        Boolean,                                     Optional)            \
    M(Codigo,           Integer,                                     Optional)            \
    M(CodigoDocumento,  string,                                      Optional | Nillable) \
    M(CodigoEmbarcacao, string,                                      Optional | Nillable) \
    M(CodigoIMO,        string,                                      Optional | Nillable) \
    M(CodigoIRIN,       string,                                      Optional | Nillable) \
    M(CodigoIntegracao, Integer,                                     Optional)            \
    M(Descricao,        string,                                      Optional | Nillable) \
    M(InativarCadastro, Boolean,                                     Optional)            \
    M(TipoEmbarcacao,   xs::Embarcador_Enumeradores::TipoEmbarcacao, Optional)

// DiasAntesDoPodParaEnvioDaDocumentacao is the only Integer in this header that is also Nillable.
// Zero days, nil and a missing element are thus three different states, and a plain Integer can
// hold only the first. QuantidadeHorasFaturamentoAutomatico is Optional only, so it has no nil
// state. The port does not list its terminals; the link runs from TerminalPorto to Porto, and
// finding a port's terminals means searching from that side.
#define CARGO_Embarcador_Carga_Porto_MEMBERS(M, A)                                                      \
    M(AtivarDespachanteComoConsignatario,    Boolean,                              Optional)            \
    M(Atualizar,                             Boolean,                              Optional)            \
    M(Codigo,                                Integer,                              Optional)            \
    M(CodigoDocumento,                       string,                               Optional | Nillable) \
    M(CodigoIATA,                            string,                               Optional | Nillable) \
    M(CodigoIntegracao,                      Integer,                              Optional)            \
    M(CodigoMercante,                        string,                               Optional | Nillable) \
    M(Descricao,                             string,                               Optional | Nillable) \
    M(DiasAntesDoPodParaEnvioDaDocumentacao, Integer,                              Optional | Nillable) \
    M(Empresa,                               xs::Embarcador_Pessoas::Empresa*,     Optional | Nillable) \
    M(InativarCadastro,                      Boolean,                              Optional)            \
    M(Localidade,                            xs::Embarcador_Localidade::Endereco*, Optional | Nillable) \
    M(QuantidadeHorasFaturamentoAutomatico,  Integer,                              Optional)

// A terminal carries its port as a nested record, so the same port can appear as several separate
// objects when many terminals refer to it; compare ports by their codes and not by pointer. Codigo
// and CodigoIntegracao are Integer, while CodigoDocumento, CodigoMercante and CodigoTerminal are
// strings. The record is STD in all four bindings, but ArrayOfTerminalPorto is STD only for
// WSMDFe, so the other three have single terminals without a list type for them.
#define CARGO_Embarcador_Carga_TerminalPorto_MEMBERS(M, A)                                   \
    M(Atualizar,                       Boolean,                         Optional)            \
    M(Codigo,                          Integer,                         Optional)            \
    M(CodigoDocumento,                 string,                          Optional | Nillable) \
    M(CodigoIntegracao,                Integer,                         Optional)            \
    M(CodigoMercante,                  string,                          Optional | Nillable) \
    M(CodigoObservacaoContribuinte,    string,                          Optional | Nillable) \
    M(CodigoTerminal,                  string,                          Optional | Nillable) \
    M(Descricao,                       string,                          Optional | Nillable) \
    M(InativarCadastro,                Boolean,                         Optional)            \
    M(Porto,                           xs::Embarcador_Carga::Porto*,    Optional | Nillable) \
    M(QuantidadeDiasEnvioDocumentacao, Integer,                         Optional)            \
    M(Terminal,                        xs::Embarcador_Pessoas::Pessoa*, Optional | Nillable)

// A voyage has its own port, terminal, dates and confirmation flags and also an array of Schedule
// entries with members of the same names. Nothing in this list ties the two levels together, so a
// change to one does not carry over to the other. The A row names the array type without a *, and
// its item name is "Schedule" although the member is Schedules. Viagem is STD in all four
// bindings, which works because Navio, Porto, TerminalPorto and ArrayOfSchedule are too.
#define CARGO_Embarcador_Carga_Viagem_MEMBERS(M, A)                                                                    \
    M(Atualizar,                Boolean,                                              Optional)                        \
    M(Codigo,                   Integer,                                              Optional)                        \
    M(CodigoIntegracao,         Integer,                                              Optional)                        \
    M(DataDeadLine,             string,                                               Optional | Nillable)             \
    M(DataPrevisaoChegadaNavio, string,                                               Optional | Nillable)             \
    M(DataPrevisaoSaidaNavio,   string,                                               Optional | Nillable)             \
    M(Descricao,                string,                                               Optional | Nillable)             \
    M(Direcao,                  xs::Embarcador_Enumeradores::DirecaoViagemMultimodal, Optional)                        \
    M(ETAConfirmado,            Boolean,                                              Optional)                        \
    M(ETSConfirmado,            Boolean,                                              Optional)                        \
    M(InativarCadastro,         Boolean,                                              Optional)                        \
    M(Navio,                    xs::Embarcador_Carga::Navio*,                         Optional | Nillable)             \
    M(NumeroViagem,             Integer,                                              Optional)                        \
    M(PortoAtracacao,           xs::Embarcador_Carga::Porto*,                         Optional | Nillable)             \
    A(Schedules,                xs::Embarcador_Carga::ArrayOfSchedule,                Optional | Nillable, "Schedule") \
    M(TerminalAtracacao,        xs::Embarcador_Carga::TerminalPorto*,                 Optional | Nillable)

// Each of the nine members also occurs in Viagem with the same type and flags, so a member changed
// here usually needs a look there. An entry has no code, number or pointer back to its voyage;
// once taken out of the Schedules array it no longer shows which voyage it belongs to. The dates
// are strings, so putting entries in time order requires parsing them first.
#define CARGO_Embarcador_Carga_Schedule_MEMBERS(M, A)                                      \
    M(Atualizar,                Boolean,                              Optional)            \
    M(DataDeadLine,             string,                               Optional | Nillable) \
    M(DataPrevisaoChegadaNavio, string,                               Optional | Nillable) \
    M(DataPrevisaoSaidaNavio,   string,                               Optional | Nillable) \
    M(ETAConfirmado,            Boolean,                              Optional)            \
    M(ETSConfirmado,            Boolean,                              Optional)            \
    M(InativarCadastro,         Boolean,                              Optional)            \
    M(PortoAtracacao,           xs::Embarcador_Carga::Porto*,         Optional | Nillable) \
    M(TerminalAtracacao,        xs::Embarcador_Carga::TerminalPorto*, Optional | Nillable)

// Order is given by the Sequencia number, so code that needs the stops in order should go by that
// and not assume the array is sorted. Navio, Porto and Terminal can also be reached through
// Viagem, which has its own pointers to a ship, a port and a terminal; the two sets are separate
// and may differ. Both this record and its array are STD for WSCargas and WSNFe and NO for WSCTe
// and WSMDFe.
#define CARGO_Embarcador_Carga_Transbordo_MEMBERS(M, A)                            \
    M(CodigoIntegracao, Integer,                              Optional)            \
    M(Navio,            xs::Embarcador_Carga::Navio*,         Optional | Nillable) \
    M(Porto,            xs::Embarcador_Carga::Porto*,         Optional | Nillable) \
    M(Sequencia,        Integer,                              Optional)            \
    M(Terminal,         xs::Embarcador_Carga::TerminalPorto*, Optional | Nillable) \
    M(Viagem,           xs::Embarcador_Carga::Viagem*,        Optional | Nillable)

// Tara is an Integer here but a TXSDecimal pointer in TipoContainer, so copying a tare from the
// type to the container needs a conversion that drops any fraction: 2200.5 cannot be kept.
// PesoLiquido and Volume are decimals held by pointer and need a null test. The seals are three
// separate string members and not an array, so a fourth would require a change to the record. The
// container and its type have matching binding columns, STD for all but WSMDFe.
#define CARGO_Embarcador_Carga_Container_MEMBERS(M, A)                                              \
    M(Atualizar,        Boolean,                                               Optional)            \
    M(Codigo,           Integer,                                               Optional)            \
    M(CodigoIntegracao, Integer,                                               Optional)            \
    M(DencidadeProduto, TXSDecimal*,                                           Optional)            \
    M(Descricao,        string,                                                Optional | Nillable) \
    M(InativarCadastro, Boolean,                                               Optional)            \
    M(Lacre1,           string,                                                Optional | Nillable) \
    M(Lacre2,           string,                                                Optional | Nillable) \
    M(Lacre3,           string,                                                Optional | Nillable) \
    M(Numero,           string,                                                Optional | Nillable) \
    M(PesoLiquido,      TXSDecimal*,                                           Optional)            \
    M(Tara,             Integer,                                               Optional)            \
    M(TipoContainer,    xs::Embarcador_Carga::TipoContainer*,                  Optional | Nillable) \
    M(TipoPropriedade,  xs::Embarcador_Enumeradores::TipoPropriedadeContainer, Optional)            \
    M(Volume,           TXSDecimal*,                                           Optional)

// The type has its own PesoLiquido, Tara, Codigo and Descricao beside those of Container, so code
// must be clear about which of the two it reads. The five measures and amounts are decimal
// pointers, but TEU and FFE are strings and must be converted before any arithmetic. In the
// ordinal order of these lists TEU comes before Tara, because a capital E sorts ahead of a small
// a. No array row exists for this record, which is reached through the TipoContainer pointer of a
// container.
#define CARGO_Embarcador_Carga_TipoContainer_MEMBERS(M, A) \
    M(Atualizar,        Boolean,     Optional)             \
    M(Codigo,           Integer,     Optional)             \
    M(CodigoDocumento,  string,      Optional | Nillable)  \
    M(CodigoIntegracao, Integer,     Optional)             \
    M(Descricao,        string,      Optional | Nillable)  \
    M(FFE,              string,      Optional | Nillable)  \
    M(InativarCadastro, Boolean,     Optional)             \
    M(MetrosCubicos,    TXSDecimal*, Optional)             \
    M(PesoLiquido,      TXSDecimal*, Optional)             \
    M(PesoMaximo,       TXSDecimal*, Optional)             \
    M(TEU,              string,      Optional | Nillable)  \
    M(Tara,             TXSDecimal*, Optional)             \
    M(Valor,            TXSDecimal*, Optional)

// The records: T(W, namespace, XML name, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_MARITIME_RECORDS(T, W)                          \
    T(W, Embarcador_Carga, Navio,         STD, STD, STD, STD) \
    T(W, Embarcador_Carga, Porto,         STD, STD, STD, STD) \
    T(W, Embarcador_Carga, TerminalPorto, STD, STD, STD, STD) \
    T(W, Embarcador_Carga, Viagem,        STD, STD, STD, STD) \
    T(W, Embarcador_Carga, Schedule,      STD, STD, STD, STD) \
    T(W, Embarcador_Carga, Transbordo,    STD, STD, NO,  NO)  \
    T(W, Embarcador_Carga, Container,     STD, STD, STD, NO)  \
    T(W, Embarcador_Carga, TipoContainer, STD, STD, STD, NO)

// The arrays: T(W, namespace, XML name, element type, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_MARITIME_ARRAYS(T, W)                                                                        \
    T(W, Embarcador_Carga, ArrayOfTerminalPorto, xs::Embarcador_Carga::TerminalPorto*, NO,  NO,  NO,  STD) \
    T(W, Embarcador_Carga, ArrayOfSchedule,      xs::Embarcador_Carga::Schedule*,      STD, STD, STD, STD) \
    T(W, Embarcador_Carga, ArrayOfTransbordo,    xs::Embarcador_Carga::Transbordo*,    STD, STD, NO,  NO)  \
    T(W, Embarcador_Carga, ArrayOfContainer,     xs::Embarcador_Carga::Container*,     STD, STD, STD, NO)
