/*
 * Describes the platform's load, loading and grouping records as macro data from which callers
 * generate code. A member list takes two macros, M for a plain member and A for an array member,
 * and applies them row by row. The two tables at the end work the same way one level up, handing T
 * each record or array together with the caller's W unchanged. A record is therefore kept in two
 * places that must agree: its list, and a RECORDS row whose namespace and XML name spell the name
 * of that list. Expanding nothing yields nothing, so including the header alone declares no types.
 */
#pragma once
// The cargo platform's load and loading records (see CargoBinding.h): one member list per
// record, CARGO_<namespace>_<XML name>_MEMBERS, naming every non-scalar type by its schema
// identity, xs::<namespace>::<XML name>; then the tables of the records and arrays with
// their names in each cargo binding.

#define CARGO_Embarcador_Carga_TipoOperacao_MEMBERS(M, A)                                                                        \
    M(Atualizar,                            Boolean,                                              Optional)                      \
    M(BloquearEmissaoDeEntidadeSemCadastro, Boolean,                                              Optional)                      \
    M(BloquearEmissaoDosDestinatario,       Boolean,                                              Optional)                      \
    A(CNPJsDaOperacao,                      xs::SerializationArrays::ArrayOfstring,               Optional | Nillable, "string") \
    A(CNPJsDestinatariosNaoAutorizados,     xs::SerializationArrays::ArrayOfstring,               Optional | Nillable, "string") \
    M(CodigoIntegracao,                     string,                                               Optional | Nillable)           \
    M(Descricao,                            string,                                               Optional | Nillable)           \
    M(ModalPropostaMultimodal,              xs::Embarcador_Enumeradores::ModalPropostaMultimodal, Optional)                      \
    M(TipoCobrancaMultimodal,               xs::Embarcador_Enumeradores::TipoCobrancaMultimodal,  Optional)                      \
    M(TipoPropostaMultimodal,               xs::Embarcador_Enumeradores::TipoPropostaMultimodal,  Optional)                      \
    M(TipoServicoMultimodal,                xs::Embarcador_Enumeradores::TipoServicoMultimodal,   Optional)

// An A row has one argument more than an M row, the name of the repeated item, which is "string"
// for ArrayOfstring. The macros passed in must therefore accept three and four arguments
// respectively. Rows follow ordinal name order, in which capitals sort before small letters:
// CNPJsDoTipoCargaNoEmbarcador comes before ClasseONU, although a sort that ignored case would
// swap them.
#define CARGO_Embarcador_Carga_TipoCargaEmbarcador_MEMBERS(M, A)                                           \
    A(CNPJsDoTipoCargaNoEmbarcador, xs::SerializationArrays::ArrayOfstring, Optional | Nillable, "string") \
    M(ClasseONU,                    string,                                 Optional | Nillable)           \
    M(CodigoIntegracao,             string,                                 Optional | Nillable)           \
    M(CodigoPSNONU,                 string,                                 Optional | Nillable)           \
    M(Descricao,                    string,                                 Optional | Nillable)           \
    M(ObservacaoONU,                string,                                 Optional | Nillable)           \
    M(SequenciaONU,                 string,                                 Optional | Nillable)

// Reboque1 and Veiculo share one record type but are separate pointers, so either can be absent
// without the other. The protocol members differ in type: two are Integer, while ProtocoloPreCarga
// is a string and ProtocolosPedidos an array of int. In the table this record has a pair of names
// for WSCargas, (Carregamento3, Carregamento2). The parentheses keep the comma inside one macro
// argument, so T receives seven arguments as on the other rows; without them it would receive
// eight.
#define CARGO_Embarcador_Carga_Carregamento_MEMBERS(M, A)                                                                                      \
    A(BlocosPedidosCarregamento,    xs::Embarcador_Pedido::ArrayOfBlocosPedidosCarregamento, Optional | Nillable, "BlocosPedidosCarregamento") \
    M(CodigoIntegracaoFilial,       string,                                                  Optional | Nillable)                              \
    M(CodigoIntegracaoTipoCarga,    string,                                                  Optional | Nillable)                              \
    M(CodigoIntegracaoTipoOperacao, string,                                                  Optional | Nillable)                              \
    M(CodigoModeloVeicular,         string,                                                  Optional | Nillable)                              \
    M(Motorista,                    xs::Embarcador_Carga::Motorista*,                        Optional | Nillable)                              \
    M(NumeroCarregamento,           string,                                                  Optional | Nillable)                              \
    M(Observacao,                   string,                                                  Optional | Nillable)                              \
    M(ProtocoloCarregamento,        Integer,                                                 Optional)                                         \
    M(ProtocoloIntegracaoCarga,     Integer,                                                 Optional)                                         \
    M(ProtocoloPreCarga,            string,                                                  Optional | Nillable)                              \
    A(ProtocolosPedidos,            xs::SerializationArrays::ArrayOfint,                     Optional | Nillable, "int")                       \
    M(Reboque1,                     xs::Embarcador_Frota::Veiculo*,                          Optional | Nillable)                              \
    M(Veiculo,                      xs::Embarcador_Frota::Veiculo*,                          Optional | Nillable)

// Drivers are an array here, where Carregamento has a single Motorista pointer, so code that
// copies between the two records has to deal with an empty list and with more than one entry. The
// item name "Motorista" is the array's name without its ArrayOf prefix.
#define CARGO_Embarcador_Carga_CarregamentoPreCarga_MEMBERS(M, A)                               \
    A(Motoristas,     xs::Embarcador_Carga::ArrayOfMotorista, Optional | Nillable, "Motorista") \
    M(NumeroPreCarga, string,                                 Optional | Nillable)              \
    M(Transportador,  xs::Embarcador_Pessoas::Empresa*,       Optional | Nillable)              \
    M(Veiculo,        xs::Embarcador_Frota::Veiculo*,         Optional | Nillable)

// Two records have the XML name BlocoCarregamento, and only the namespace part of the macro name
// keeps their lists apart. This one is in Embarcador_Carga and is listed for WSCargas as
// (BlocoCarregamento4, BlocoCarregamento2). Its array also has a name of its own there,
// ArrayOfBlocoCarregamento2, while the array of the other record is STD.
#define CARGO_Embarcador_Carga_BlocoCarregamento_MEMBERS(M, A) \
    M(CodigoIntegracao, string, Optional | Nillable)           \
    M(Descricao,        string, Optional | Nillable)

// The namesake in Embarcador_Carga_MontagemCarga shares no member with the record above, so one
// cannot stand in for the other. Its WSCargas names are (BlocoCarregamento3, BlocoCarregamento);
// the plain name in that binding therefore belongs to this record, and mixing up the two rows
// would attach the wrong members.
#define CARGO_Embarcador_Carga_MontagemCarga_BlocoCarregamento_MEMBERS(M, A) \
    M(Bloco,  string,  Optional | Nillable)                                  \
    M(Codigo, Integer, Optional)

// The two names differ only in a few letters, but the first is one Integer and the second an array
// of int. Ordinal order places ProtocoloCargaAgrupadora first because its capital A sorts before
// the small s of ProtocoloCargasAgrupadas.
#define CARGO_Embarcador_Carga_AgrupamentoCarga_MEMBERS(M, A)                                    \
    M(ProtocoloCargaAgrupadora, Integer,                             Optional)                   \
    A(ProtocoloCargasAgrupadas, xs::SerializationArrays::ArrayOfint, Optional | Nillable, "int")

// All three members are pointers to records, written with a trailing *, so each may be null and
// must be tested before use. Array types in A rows and enumeration types carry no *. TipoOperacao
// is defined at the top of this header and is listed for all four bindings, which covers the
// single binding, WSCargas, that lists Distribuicao.
#define CARGO_Embarcador_Carga_Distribuicao_MEMBERS(M, A)                                  \
    M(TipoOperacao,              xs::Embarcador_Carga::TipoOperacao*, Optional | Nillable) \
    M(TransportadorDistribuidor, xs::Embarcador_Pessoas::Empresa*,    Optional | Nillable) \
    M(Veiculo,                   xs::Embarcador_Frota::Veiculo*,      Optional | Nillable)

// The last row of a list has no trailing backslash, and here the last row is the only one. When a
// member is appended, the row before it needs a backslash as the final character on its line, or
// the macro ends early and the new row becomes stray source text.
#define CARGO_Embarcador_Carga_Doca_MEMBERS(M, A)    \
    M(CodigoIntegracao, string, Optional | Nillable)

// DataCriacaoEDI is a plain string, so this list implies no date format and any parsing is left to
// the code that reads it. ProtocoloCarga is Optional only, as are the other Integer members in
// this header.
#define CARGO_Embarcador_Carga_EDINotfis_MEMBERS(M, A) \
    M(DataCriacaoEDI, string,  Optional | Nillable)    \
    M(EDI,            string,  Optional | Nillable)    \
    M(ProtocoloCarga, Integer, Optional)

// This record, FaixaTemperatura, CentroCusto, TipoDetalhe and the BlocoCarregamento of
// Embarcador_Carga have the same two members. They stay separate lists because each is a distinct
// schema type with its own table row, so a member added to one does not reach the others.
#define CARGO_Embarcador_Carga_EmpresaResponsavel_MEMBERS(M, A) \
    M(CodigoIntegracao, string, Optional | Nillable)            \
    M(Descricao,        string, Optional | Nillable)

// Optional and Nillable are joined with | into a single macro argument. Optional lets the element
// be left out, while Nillable lets it be present but marked nil, so a reader may meet three cases:
// missing, nil and a value.
#define CARGO_Embarcador_Carga_FaixaTemperatura_MEMBERS(M, A) \
    M(CodigoIntegracao, string, Optional | Nillable)          \
    M(Descricao,        string, Optional | Nillable)

// Unlike EmpresaResponsavel and FaixaTemperatura, which have the same members, this record is STD
// for WSNFe as well as WSCargas. The binding columns belong to the row and cannot be inferred from
// the shape of the list.
#define CARGO_Embarcador_Carga_CentroCusto_MEMBERS(M, A) \
    M(CodigoIntegracao, string, Optional | Nillable)     \
    M(Descricao,        string, Optional | Nillable)

// No ArrayOfTipoDetalhe row exists in the arrays table. A record gets an array only through a row
// of its own there, so a list member of this type would need that row first.
#define CARGO_Embarcador_Carga_TipoDetalhe_MEMBERS(M, A) \
    M(CodigoIntegracao, string, Optional | Nillable)     \
    M(Descricao,        string, Optional | Nillable)

// All five members are strings, including the two numbers, so leading zeros and punctuation
// survive and comparisons are textual: "007" and "7" are different values.
#define CARGO_Embarcador_Carga_Averbacao_MEMBERS(M, A) \
    M(CNPJResponsavel, string, Optional | Nillable)    \
    M(CNPJSeguradora,  string, Optional | Nillable)    \
    M(NomeSeguradora,  string, Optional | Nillable)    \
    M(NumeroApolice,   string, Optional | Nillable)    \
    M(NumeroAverbacao, string, Optional | Nillable)

// Weights, quantities and values are TXSDecimal objects held by pointer, which avoids binary
// rounding of amounts such as 0.1 but means a null test before each read. They are Optional
// without Nillable, so an unknown amount is left out and not sent as nil. A // comment must not be
// put on a row, because the backslash would join the following rows to that comment.
#define CARGO_Embarcador_Carga_CargaPedidoProduto_MEMBERS(M, A)      \
    M(NumeroLotePedidoProdutoLote, string,      Optional | Nillable) \
    M(PesoTotalEmbalagem,          TXSDecimal*, Optional)            \
    M(PesoUnitario,                TXSDecimal*, Optional)            \
    M(Produto,                     string,      Optional | Nillable) \
    M(Quantidade,                  TXSDecimal*, Optional)            \
    M(QuantidadePlanejada,         TXSDecimal*, Optional)            \
    M(Valor,                       TXSDecimal*, Optional)            \
    M(ValorUnitario,               TXSDecimal*, Optional)

// CodigoIntegracao is an Integer here but a string in the other records of this header that have
// it. Shared code cannot treat the member as one type, and an Integer alone cannot tell a missing
// code from zero.
#define CARGO_Embarcador_Carga_PropostaComercial_MEMBERS(M, A) \
    M(CodigoIntegracao, Integer, Optional)                     \
    M(Descricao,        string,  Optional | Nillable)

// The records: T(W, namespace, XML name, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_LOADS_RECORDS(T, W)                                                                                       \
    T(W, Embarcador_Carga,               TipoOperacao,         STD,                                      STD, STD, STD) \
    T(W, Embarcador_Carga,               TipoCargaEmbarcador,  STD,                                      STD, NO,  NO)  \
    T(W, Embarcador_Carga,               Carregamento,         (Carregamento3, Carregamento2),           NO,  NO,  NO)  \
    T(W, Embarcador_Carga,               CarregamentoPreCarga, STD,                                      NO,  NO,  NO)  \
    T(W, Embarcador_Carga,               BlocoCarregamento,    (BlocoCarregamento4, BlocoCarregamento2), NO,  NO,  NO)  \
    T(W, Embarcador_Carga_MontagemCarga, BlocoCarregamento,    (BlocoCarregamento3, BlocoCarregamento),  NO,  NO,  NO)  \
    T(W, Embarcador_Carga,               AgrupamentoCarga,     STD,                                      NO,  NO,  NO)  \
    T(W, Embarcador_Carga,               Distribuicao,         STD,                                      NO,  NO,  NO)  \
    T(W, Embarcador_Carga,               Doca,                 STD,                                      NO,  NO,  NO)  \
    T(W, Embarcador_Carga,               EDINotfis,            STD,                                      NO,  NO,  NO)  \
    T(W, Embarcador_Carga,               EmpresaResponsavel,   STD,                                      NO,  NO,  NO)  \
    T(W, Embarcador_Carga,               FaixaTemperatura,     STD,                                      NO,  NO,  NO)  \
    T(W, Embarcador_Carga,               CentroCusto,          STD,                                      STD, NO,  NO)  \
    T(W, Embarcador_Carga,               TipoDetalhe,          STD,                                      NO,  NO,  NO)  \
    T(W, Embarcador_Carga,               Averbacao,            STD,                                      STD, NO,  NO)  \
    T(W, Embarcador_Carga,               CargaPedidoProduto,   STD,                                      STD, NO,  NO)  \
    T(W, Embarcador_Carga,               PropostaComercial,    STD,                                      STD, NO,  NO)

// The arrays: T(W, namespace, XML name, element type, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_LOADS_ARRAYS(T, W)                                                                                                                                         \
    T(W, Embarcador_Carga,               ArrayOfTipoOperacao,        xs::Embarcador_Carga::TipoOperacao*,                    STD,                         STD, STD, STD) \
    T(W, Embarcador_Carga,               ArrayOfTipoCargaEmbarcador, xs::Embarcador_Carga::TipoCargaEmbarcador*,             STD,                         NO,  NO,  NO)  \
    T(W, Embarcador_Carga,               ArrayOfCarregamento,        xs::Embarcador_Carga::Carregamento*,                    STD,                         NO,  NO,  NO)  \
    T(W, Embarcador_Carga,               ArrayOfBlocoCarregamento,   xs::Embarcador_Carga::BlocoCarregamento*,               (ArrayOfBlocoCarregamento2), NO,  NO,  NO)  \
    T(W, Embarcador_Carga_MontagemCarga, ArrayOfBlocoCarregamento,   xs::Embarcador_Carga_MontagemCarga::BlocoCarregamento*, STD,                         NO,  NO,  NO)  \
    T(W, Embarcador_Carga,               ArrayOfDistribuicao,        xs::Embarcador_Carga::Distribuicao*,                    STD,                         NO,  NO,  NO)  \
    T(W, Embarcador_Carga,               ArrayOfEDINotfis,           xs::Embarcador_Carga::EDINotfis*,                       STD,                         NO,  NO,  NO)  \
    T(W, Embarcador_Carga,               ArrayOfCargaPedidoProduto,  xs::Embarcador_Carga::CargaPedidoProduto*,              STD,                         STD, NO,  NO)
