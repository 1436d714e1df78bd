/*
 * Describes tax amounts, accounting keys and the result of a payment integration as lists for a
 * macro walker. Amounts and rates are TXSDecimal*, the Delphi SOAP class for XML decimals, so
 * reading one means following a pointer that can be null; here they carry Optional without
 * Nillable, while the strings carry both flags. Two records share the XML name CentroResultado,
 * and only the namespace in the macro name and the table row keeps them apart. The bare class name
 * CentroResultado is listed for the Embarcador_Financeiro record under WSCargas, but for the
 * Embarcador_ConfiguracaoContabil record under WSCTe.
 */
#pragma once
// The cargo platform's tax, accounting and finance records (see CargoBinding.h): one member list per
// record, CARGO_<namespace>_<XML name>_MEMBERS, naming every non-scalar type by its schema
// identity, xs::<namespace>::<XML name>; then the tables of the records and arrays with
// their names in each cargo binding.

#define CARGO_Embarcador_ICMS_ICMS_MEMBERS(M, A)               \
    M(Aliquota,              TXSDecimal*, Optional)            \
    M(CST,                   string,      Optional | Nillable) \
    M(ExibirNaDacte,         Boolean,     Optional)            \
    M(IncluirICMSBC,         Boolean,     Optional)            \
    M(ObservacaoCTe,         string,      Optional | Nillable) \
    M(PercentualInclusaoBC,  TXSDecimal*, Optional)            \
    M(PercentualReducaoBC,   TXSDecimal*, Optional)            \
    M(SimplesNacional,       Boolean,     Optional)            \
    M(ValorBaseCalculoICMS,  TXSDecimal*, Optional)            \
    M(ValorCreditoPresumido, TXSDecimal*, Optional)            \
    M(ValorICMS,             TXSDecimal*, Optional)            \
    M(ValorTotalTributos,    TXSDecimal*, Optional)

// None of these members is Nillable, so a value may be left out but not sent as an explicit nil.
// Aliquota has the same name and type in the ICMS record, yet the two records are separate types,
// so a function written for ICMS* does not accept an ISS*.
#define CARGO_Embarcador_ISS_ISS_MEMBERS(M, A)      \
    M(Aliquota,              TXSDecimal*, Optional) \
    M(IncluirISSBaseCalculo, Boolean,     Optional) \
    M(PercentualRetencao,    TXSDecimal*, Optional) \
    M(ValorBaseCalculoISS,   TXSDecimal*, Optional) \
    M(ValorISS,              TXSDecimal*, Optional) \
    M(ValorRetencaoISS,      TXSDecimal*, Optional)

// This is the CentroResultado that carries an amount, and it has no Codigo or Descricao. The CTe
// record points to it three times, through CentroResultado, CentroResultadoDestinatario and
// CentroResultadoEscrituracao. Its row reads NO under WSNFe and WSMDFe, where the
// Embarcador_Financeiro record of the same XML name has STD.
#define CARGO_Embarcador_ConfiguracaoContabil_CentroResultado_MEMBERS(M, A) \
    M(CodigoIntegracao, string,      Optional | Nillable)                   \
    M(Valor,            TXSDecimal*, Optional)

// A record of its own in spite of its single member, because ArrayOfContaContabil holds pointers
// to it and the CTe member ContasContabeis uses that array. Both rows read STD, NO, STD, NO;
// change them together, as the array cannot do without its element type.
#define CARGO_Embarcador_ConfiguracaoContabil_ContaContabil_MEMBERS(M, A) \
    M(CodigoIntegracao, string, Optional | Nillable)

// Not interchangeable with the Embarcador_ConfiguracaoContabil record of the same XML name: this
// one has an Integer Codigo and a description, and no amount. Its names are (CentroResultado3,
// CentroResultado) under WSCargas and (CentroResultado4, CentroResultado2) under WSCTe, so code
// carried from the first binding to the second must change the class name, or the bare name
// selects the other record.
#define CARGO_Embarcador_Financeiro_CentroResultado_MEMBERS(M, A) \
    M(Codigo,    Integer, Optional)                               \
    M(Descricao, string,  Optional | Nillable)

// The string key is spelled CodigoIntegradao here and CodigoIntegracao in PlanoDeConta, so code
// shared by the two records, such as a template, cannot reach both through one member name. Its
// row has STD under WSCargas and NO elsewhere.
#define CARGO_Embarcador_Financeiro_Justificativa_MEMBERS(M, A) \
    M(Codigo,           Integer, Optional)                      \
    M(CodigoIntegradao, string,  Optional | Nillable)           \
    M(Descricao,        string,  Optional | Nillable)

// Codigo is held by value and is only Optional, while the three strings may also be nil. The row
// has STD under WSCargas and WSNFe, so a change to this list reaches both bindings.
#define CARGO_Embarcador_Financeiro_PlanoDeConta_MEMBERS(M, A) \
    M(Codigo,           Integer, Optional)                     \
    M(CodigoIntegracao, string,  Optional | Nillable)          \
    M(Descricao,        string,  Optional | Nillable)          \
    M(Plano,            string,  Optional | Nillable)

// ProcessadoSucesso is a plain Boolean with no third state, so its value alone cannot show that
// the element was left out. MensagemRetorno may be left out or nil, so a caller cannot count on a
// text being there. This is the one record in this header with NO under WSCargas; it has STD under
// WSCTe alone.
#define CARGO_Embarcador_Escrituracao_RetornoIntegracaoPagamento_MEMBERS(M, A) \
    M(MensagemRetorno,     string,  Optional | Nillable)                       \
    M(ProcessadoSucesso,   Boolean, Optional)                                  \
    M(ProtolocoIntegracao, Integer, Optional)

// The records: T(W, namespace, XML name, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_TAXFINANCE_RECORDS(T, W)                                                                                                                      \
    T(W, Embarcador_ICMS,                 ICMS,                       STD,                                  STD, STD,                                  NO)  \
    T(W, Embarcador_ISS,                  ISS,                        STD,                                  STD, STD,                                  NO)  \
    T(W, Embarcador_ConfiguracaoContabil, CentroResultado,            (CentroResultado4, CentroResultado2), NO,  (CentroResultado3, CentroResultado),  NO)  \
    T(W, Embarcador_ConfiguracaoContabil, ContaContabil,              STD,                                  NO,  STD,                                  NO)  \
    T(W, Embarcador_Financeiro,           CentroResultado,            (CentroResultado3, CentroResultado),  STD, (CentroResultado4, CentroResultado2), STD) \
    T(W, Embarcador_Financeiro,           Justificativa,              STD,                                  NO,  NO,                                   NO)  \
    T(W, Embarcador_Financeiro,           PlanoDeConta,               STD,                                  STD, NO,                                   NO)  \
    T(W, Embarcador_Escrituracao,         RetornoIntegracaoPagamento, NO,                                   NO,  STD,                                  NO)

// The arrays: T(W, namespace, XML name, element type, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_TAXFINANCE_ARRAYS(T, W)                                                                                                  \
    T(W, Embarcador_ConfiguracaoContabil, ArrayOfContaContabil, xs::Embarcador_ConfiguracaoContabil::ContaContabil*, STD, NO, STD, NO)
