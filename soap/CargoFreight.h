/*
 * Describes freight amounts as macro data, expanded by a caller's M, A and T. There are three
 * separate roots: FreteValor, which leads through an array to ComponenteAdicional and on to
 * Componente; FreteRota, which stands alone; and FreteNegociado, which leads to its approvers. The
 * tables set the services for each: the first group has NO under WSMDFe, and the other two are
 * named under WSCargas alone. An array's columns match those of its element record, so change both
 * together.
 */
#pragma once
// The cargo platform's freight value records (see CargoBinding.h): one member list per
// record, CARGO_<namespace>_<XML name>_MEMBERS, naming every non-scalar type by its schema
// identity, xs::<namespace>::<XML name>; then the tables of the records and arrays with
// their names in each cargo binding.

#define CARGO_Embarcador_Frete_FreteValor_MEMBERS(M, A)                                                                             \
    A(ComponentesAdicionais,          xs::Embarcador_Frete::ArrayOfComponenteAdicional, Optional | Nillable, "ComponenteAdicional") \
    M(FreteFilialEmissora,            TXSDecimal*,                                      Optional)                                   \
    M(FreteProprio,                   TXSDecimal*,                                      Optional)                                   \
    M(ICMS,                           xs::Embarcador_ICMS::ICMS*,                       Optional | Nillable)                        \
    M(ISS,                            xs::Embarcador_ISS::ISS*,                         Optional | Nillable)                        \
    M(ValorAReceberSemImpostoIncluso, TXSDecimal*,                                      Optional)                                   \
    M(ValorPrestacaoServico,          TXSDecimal*,                                      Optional)                                   \
    M(ValorTotalAReceber,             TXSDecimal*,                                      Optional)

// Says what kind of charge it is and holds no amount; the amount sits beside the pointer to this
// record, in ComponenteAdicional. TipoComponenteFrete is an enumeration held by value, so unlike
// the two strings it isn't Nillable.
#define CARGO_Embarcador_Frete_Componente_MEMBERS(M, A)                                           \
    M(CodigoIntegracao,    string,                                           Optional | Nillable) \
    M(Descricao,           string,                                           Optional | Nillable) \
    M(TipoComponenteFrete, xs::Embarcador_Enumeradores::TipoComponenteFrete, Optional)

// Pairs one charge with its amount and two switches that belong to this use of it, so the same
// Componente can be treated differently in another entry. Componente and ValorComponente are both
// pointers and can be null independently: check each before reading a description or an amount.
#define CARGO_Embarcador_Frete_ComponenteAdicional_MEMBERS(M, A)                           \
    M(Componente,                  xs::Embarcador_Frete::Componente*, Optional | Nillable) \
    M(DescontarValorTotalAReceber, Boolean,                           Optional)            \
    M(IncluirBaseCalculoICMS,      Boolean,                           Optional)            \
    M(ValorComponente,             TXSDecimal*,                       Optional)

// Lower-case names come last because the order is case-sensitive: rotaSemFrete follows
// ValorPedagio, as capitals sort before small letters. Keep the case as written, since C++ names
// and XML names both depend on it. The two Variant members fix no type at compile time, so check
// what one holds before converting it. The amounts are separate TXSDecimal pointers, and one being
// set says nothing about the others.
#define CARGO_Embarcador_Frete_FreteRota_MEMBERS(M, A)                                                   \
    M(Codigo,                string,                                                Optional | Nillable) \
    M(DescricaoDestinos,     string,                                                Optional | Nillable) \
    M(Destino,               string,                                                Optional | Nillable) \
    M(ModeloVeicularCarga,   string,                                                Optional | Nillable) \
    M(Origem,                string,                                                Optional | Nillable) \
    M(Tabela,                string,                                                Optional | Nillable) \
    M(TipoCarga,             string,                                                Optional | Nillable) \
    M(ValorFrete,            TXSDecimal*,                                           Optional)            \
    M(ValorFreteAPagar,      TXSDecimal*,                                           Optional)            \
    M(ValorFreteLeilao,      TXSDecimal*,                                           Optional)            \
    M(ValorFreteOperador,    TXSDecimal*,                                           Optional)            \
    M(ValorFreteTabelaFrete, TXSDecimal*,                                           Optional)            \
    M(ValorPedagio,          TXSDecimal*,                                           Optional)            \
    M(rotaSemFrete,          Variant,                                               Optional | Nillable) \
    M(situacao,              xs::Embarcador_Enumeradores::SituacaoRetornoFreteRota, Optional)            \
    M(tabelas,               Variant,                                               Optional | Nillable)

// Belongs to the namespace Embarcador_Carga, unlike the lists above, and its macro name and table
// row must both say so. The operator is given directly as two strings, while approvers come as an
// array because there can be several.
#define CARGO_Embarcador_Carga_FreteNegociado_MEMBERS(M, A)                                                               \
    A(Aprovadores,  xs::Embarcador_Carga::ArrayOfFreteNegociadoAprovador, Optional | Nillable, "FreteNegociadoAprovador") \
    M(CPFOperador,  string,                                               Optional | Nillable)                            \
    M(NomeOperador, string,                                               Optional | Nillable)

// Element record of the Aprovadores array. The A row's last argument, "FreteNegociadoAprovador",
// matches this XML name, so renaming the record means changing that string, this macro's name and
// the rows in both tables.
#define CARGO_Embarcador_Carga_FreteNegociadoAprovador_MEMBERS(M, A) \
    M(CPF,  string, Optional | Nillable)                             \
    M(Nome, string, Optional | Nillable)

// The records: T(W, namespace, XML name, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_FREIGHT_RECORDS(T, W)                                    \
    T(W, Embarcador_Frete, FreteValor,              STD, STD, STD, NO) \
    T(W, Embarcador_Frete, Componente,              STD, STD, STD, NO) \
    T(W, Embarcador_Frete, ComponenteAdicional,     STD, STD, STD, NO) \
    T(W, Embarcador_Frete, FreteRota,               STD, NO,  NO,  NO) \
    T(W, Embarcador_Carga, FreteNegociado,          STD, NO,  NO,  NO) \
    T(W, Embarcador_Carga, FreteNegociadoAprovador, STD, NO,  NO,  NO)

// The arrays: T(W, namespace, XML name, element type, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_FREIGHT_ARRAYS(T, W)                                                                                            \
    T(W, Embarcador_Frete, ArrayOfComponenteAdicional,     xs::Embarcador_Frete::ComponenteAdicional*,     STD, STD, STD, NO) \
    T(W, Embarcador_Carga, ArrayOfFreteNegociadoAprovador, xs::Embarcador_Carga::FreteNegociadoAprovador*, STD, NO,  NO,  NO)
