/*
 * Lists insurance records as macros that produce no code until a consumer supplies M and A, so one
 * set of rows can serve several expansions. A table row and its member list are tied only by
 * spelling: Embarcador_CTe and Seguro lead to CARGO_Embarcador_CTe_Seguro_MEMBERS, so they must be
 * renamed together. The last four columns of a row are positional, one per binding. Seguro fills
 * the WSCargas and WSCTe columns, while the other three records fill WSCTe alone. DadosAverbacao
 * points to ApoliceSeguro, which points to Seguradora; Seguro stands apart and carries its insurer
 * as plain strings.
 */
#pragma once
// The cargo platform's CT-e insurance and endorsement records (see CargoBinding.h): one member list per
// record, CARGO_<namespace>_<XML name>_MEMBERS, naming every non-scalar type by its schema
// identity, xs::<namespace>::<XML name>; then the tables of the records and arrays with
// their names in each cargo binding.

#define CARGO_Embarcador_CTe_Seguro_MEMBERS(M, A)                                   \
    M(Apolice,           string,                               Optional | Nillable) \
    M(Averbacao,         string,                               Optional | Nillable) \
    M(CNPJSeguradora,    string,                               Optional | Nillable) \
    M(ResponsavelSeguro, xs::Dominio_Enumeradores::TipoSeguro, Optional)            \
    M(Seguradora,        string,                               Optional | Nillable) \
    M(Valor,             TXSDecimal*,                          Optional)

// Optional lets an element be left out of the XML, while Nillable lets it be present but nil. The
// two validity dates and the limit are Optional only, whereas DataUltimoAlerta accepts both forms.
// The dates and decimals are pointers because TXSDateTime and TXSDecimal are Delphi-style classes,
// which C++Builder creates only on the heap. Responsavel has its own enumeration here: ordinal 0
// is Transportador, while ordinal 0 of the TipoSeguro used by Seguro is Remetente, so the two
// cannot be copied by number.
#define CARGO_Embarcador_CTe_ApoliceSeguro_MEMBERS(M, A)                                          \
    M(DataUltimoAlerta,    TXSDateTime*,                                     Optional | Nillable) \
    M(Empresa,             xs::Embarcador_Pessoas::Empresa*,                 Optional | Nillable) \
    M(FimVigencia,         TXSDateTime*,                                     Optional)            \
    M(GrupoPessoa,         xs::Embarcador_Pessoas::GrupoPessoa*,             Optional | Nillable) \
    M(InicioVigencia,      TXSDateTime*,                                     Optional)            \
    M(NumeroApolice,       string,                                           Optional | Nillable) \
    M(NumeroAverbacao,     string,                                           Optional | Nillable) \
    M(Observacao,          string,                                           Optional | Nillable) \
    M(Pessoa,              xs::Embarcador_Pessoas::Pessoa*,                  Optional | Nillable) \
    M(Responsavel,         xs::Embarcador_Enumeradores::ResponsavelSeguro,   Optional)            \
    M(Seguradora,          xs::Embarcador_CTe::Seguradora*,                  Optional | Nillable) \
    M(SeguradoraAverbacao, xs::Embarcador_Enumeradores::SeguradoraAverbacao, Optional)            \
    M(ValorLimiteApolice,  TXSDecimal*,                                      Optional)

// This record is what the Seguradora member of ApoliceSeguro points to; the member of the same
// name in Seguro is just a string. No row here uses A, but the parameter has to stay, because a
// consumer that calls the lists uniformly passes two arguments and a macro with one parameter
// would reject them.
#define CARGO_Embarcador_CTe_Seguradora_MEMBERS(M, A)                          \
    M(ClienteSeguradora, xs::Embarcador_Pessoas::Pessoa*, Optional | Nillable) \
    M(Nome,              string,                          Optional | Nillable) \
    M(Observacao,        string,                          Optional | Nillable)

// SeguradoraAverbacao is typed IntegradoraAverbacao here but SeguradoraAverbacao in ApoliceSeguro;
// ordinal 2 names a different value in each, so convert by name. Members run in ordinal text
// order, capitals before small letters: CTe precedes ChaveCTe, and tentativasIntegracao comes
// last. Among the decimals only Percentual may be nil. The token NummeroBooking is the member name
// as handed to M, so respelling it yields a different member. CodigoIntegracao is an Integer here,
// although records elsewhere in these headers declare it as a string.
#define CARGO_Embarcador_CTe_DadosAverbacao_MEMBERS(M, A)                                                    \
    M(Adicional,              TXSDecimal*,                                              Optional)            \
    M(ApoliceSeguroAverbacao, xs::Embarcador_CTe::ApoliceSeguro*,                       Optional | Nillable) \
    M(Averbacao,              string,                                                   Optional | Nillable) \
    M(CTe,                    xs::Embarcador_CTe::CTe*,                                 Optional | Nillable) \
    M(ChaveCTe,               string,                                                   Optional | Nillable) \
    M(ChaveNFe,               string,                                                   Optional | Nillable) \
    M(CodigoIntegracao,       Integer,                                                  Optional)            \
    M(CodigoRetorno,          string,                                                   Optional | Nillable) \
    M(DataRetorno,            TXSDateTime*,                                             Optional | Nillable) \
    M(Desconto,               TXSDecimal*,                                              Optional)            \
    M(Forma,                  xs::Dominio_Enumeradores::FormaAverbacaoCTE,              Optional)            \
    M(IOF,                    TXSDecimal*,                                              Optional)            \
    M(MensagemRetorno,        string,                                                   Optional | Nillable) \
    M(NumeroCarga,            string,                                                   Optional | Nillable) \
    M(NumeroOS,               string,                                                   Optional | Nillable) \
    M(NummeroBooking,         string,                                                   Optional | Nillable) \
    M(Percentual,             TXSDecimal*,                                              Optional | Nillable) \
    M(Protocolo,              string,                                                   Optional | Nillable) \
    M(SeguradoraAverbacao,    xs::Dominio_Enumeradores::IntegradoraAverbacao,           Optional)            \
    M(SituacaoFechamento,     xs::Embarcador_Enumeradores::SituacaoAverbacaoFechamento, Optional)            \
    M(Status,                 xs::Dominio_Enumeradores::StatusAverbacaoCTe,             Optional)            \
    M(Tipo,                   xs::Dominio_Enumeradores::TipoAverbacaoCTe,               Optional)            \
    M(tentativasIntegracao,   Integer,                                                  Optional)

// The records: T(W, namespace, XML name, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_CTEINSURANCE_RECORDS(T, W)                   \
    T(W, Embarcador_CTe, Seguro,         STD, NO, STD, NO) \
    T(W, Embarcador_CTe, ApoliceSeguro,  NO,  NO, STD, NO) \
    T(W, Embarcador_CTe, Seguradora,     NO,  NO, STD, NO) \
    T(W, Embarcador_CTe, DadosAverbacao, NO,  NO, STD, NO)

// The arrays: T(W, namespace, XML name, element type, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_CTEINSURANCE_ARRAYS(T, W)                                                                \
    T(W, Embarcador_CTe, ArrayOfSeguro,         xs::Embarcador_CTe::Seguro*,         STD, NO, STD, NO) \
    T(W, Embarcador_CTe, ArrayOfDadosAverbacao, xs::Embarcador_CTe::DadosAverbacao*, NO,  NO, STD, NO)
