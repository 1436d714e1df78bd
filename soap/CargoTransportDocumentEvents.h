/*
 * Supplies macros that generate nothing by themselves: whoever expands a member list passes in M
 * and A, and those decide what each row becomes. M receives a name, a type and flags; A, used for
 * array members, also receives the element name of the items. The two tables at the end work the
 * same way for whole records and arrays, and hand W through unchanged as the first argument of T,
 * so a caller can carry its own context into each row. Types and flags are looked up where a macro
 * is expanded, so they must be visible there rather than here.
 */
#pragma once
// The cargo platform's transport-document events, invoices and titles (see CargoBinding.h): one member list per
// record, CARGO_<namespace>_<XML name>_MEMBERS, naming every non-scalar type by its schema
// identity, xs::<namespace>::<XML name>; then the tables of the records and arrays with
// their names in each cargo binding.

#define CARGO_WebService_CTe_CCe_MEMBERS(M, A)                                                      \
    A(CampoCCe,               xs::WebService_CTe::ArrayOfCampoCCe, Optional | Nillable, "CampoCCe") \
    M(ChaveCTe,               string,                              Optional | Nillable)             \
    M(CodigoErroSefaz,        Integer,                             Optional)                        \
    M(CodigoIntegrador,       Integer,                             Optional)                        \
    M(DataEmissao,            TXSDateTime*,                        Optional | Nillable)             \
    M(DataRetornoSefaz,       TXSDateTime*,                        Optional | Nillable)             \
    M(Log,                    string,                              Optional | Nillable)             \
    M(MensagemRetornoSefaz,   string,                              Optional | Nillable)             \
    M(NumeroSequencialEvento, Integer,                             Optional)                        \
    M(Protocolo,              string,                              Optional | Nillable)             \
    M(Status,                 xs::Dominio_Enumeradores::StatusCCe, Optional)

// Repeats the array row that opens the CCe list. The two rows are independent, so a change to the
// type or flags of one does not reach the other. The quoted name is that of the items: the member
// and the items inside it are both called CampoCCe, while ArrayOfCampoCCe holds pointers to the
// CampoCCe record.
#define CARGO_WebService_CTe_CamposCCe_MEMBERS(M, A)                                  \
    A(CampoCCe, xs::WebService_CTe::ArrayOfCampoCCe, Optional | Nillable, "CampoCCe")

// The strings are Optional | Nillable, so in schema terms the element may be left out or sent as
// an explicit nil. The numbers, the Boolean and the enumeration are Optional alone: they may be
// left out but not sent as nil. For these value types, a 0 in QuantidadeDecimais does not by
// itself tell whether the element was present.
#define CARGO_WebService_CTe_CampoCCe_MEMBERS(M, A)                                      \
    M(Descricao,            string,                                 Optional | Nillable) \
    M(GrupoCampo,           string,                                 Optional | Nillable) \
    M(IndicadorRepeticao,   Boolean,                                Optional)            \
    M(NomeCampo,            string,                                 Optional | Nillable) \
    M(NumeroItemAlterado,   Integer,                                Optional)            \
    M(QuantidadeCaracteres, Integer,                                Optional)            \
    M(QuantidadeDecimais,   Integer,                                Optional)            \
    M(QuantidadeInteiros,   Integer,                                Optional)            \
    M(TipoCampo,            xs::Dominio_Enumeradores::TipoCampoCCe, Optional)            \
    M(ValorAlterado,        string,                                 Optional | Nillable)

// Protocolo is an Integer here but a string in CCe, so the two need a conversion when compared or
// copied. The rows stand in alphabetical order, as in the other lists; this is also the default
// order of data-contract members, so a new member belongs in its sorted place. A NumeroAverbacao,
// for example, would go between Numero and NumeroControle.
#define CARGO_WebService_CTe_CTeAverbacao_MEMBERS(M, A)     \
    M(Chave,                  string,  Optional | Nillable) \
    M(Numero,                 Integer, Optional)            \
    M(NumeroControle,         string,  Optional | Nillable) \
    M(Protocolo,              Integer, Optional)            \
    M(XMLAverbacaoDefinitiva, string,  Optional | Nillable) \
    M(XMLAverbacaoProvisoria, string,  Optional | Nillable)

// Both record members are pointers, so code that reads them has to allow for null when the element
// is left out or nil. In the records table this is the one record whose WSCTe column holds a pair
// of names instead of STD. The parentheses around the pair keep its comma from splitting the
// argument, so T still receives seven arguments, as for the other rows.
#define CARGO_WebService_CTe_CTeComplementar_MEMBERS(M, A)                                    \
    M(CTe,                       xs::WebService_CTe::CTe*,               Optional | Nillable) \
    M(Ocorrencia,                xs::WebService_Ocorrencia::Ocorrencia*, Optional | Nillable) \
    M(ProtocoloCTeComplementado, Integer,                                Optional)

// The array comes from Embarcador_CTe, whereas the CTe that CTeComplementar and Titulo point to
// belongs to WebService_CTe. The schema namespace is part of a type's identity, so the two must
// not be swapped although the XML name is the same. The member is called ListaCte, but its items
// carry the element name CTe.
#define CARGO_WebService_CTe_DadosCTes_MEMBERS(M, A)                                \
    A(ListaCte,         xs::Embarcador_CTe::ArrayOfCTe, Optional | Nillable, "CTe") \
    M(ProtocoloDaCarga, Integer,                        Optional)

// The key is spelled ChaveCte here and in RequestAnulacaoGerencial, but ChaveCTe in CCe and
// SituacaoCTe. Names are case-sensitive in both XML and C++, so aligning the spelling would change
// the element name and break code that uses the member.
#define CARGO_WebService_CTe_DadosDoMercante_MEMBERS(M, A)    \
    M(ChaveCte,                  string, Optional | Nillable) \
    M(NumeroCe,                  string, Optional | Nillable) \
    M(NumeroManifesto,           string, Optional | Nillable) \
    M(NumeroManifestoTransbordo, string, Optional | Nillable)

// ProtocoloCarga is an Integer like ProtocoloDaCarga in DadosCTes, but the names differ and code
// written for one record does not fit the other. This record has a row in the records table and
// none in the arrays table, so a list of these requests would need a new ArrayOf row as well as a
// member that uses it.
#define CARGO_WebService_CTe_RequestAnulacaoGerencial_MEMBERS(M, A) \
    M(ChaveCte,       string,  Optional | Nillable)                 \
    M(Motivo,         string,  Optional | Nillable)                 \
    M(ProtocoloCarga, Integer, Optional)

// The enumeration is named through Embarcador_Enumeradores, while the Status of CCe comes from
// Dominio_Enumeradores, so the namespace must be kept when a row is copied. Enumerations are
// written without a pointer, unlike records, dates and decimals. The items of ArrayOfSituacaoCTe
// are pointers to this record.
#define CARGO_WebService_CTe_SituacaoCTe_MEMBERS(M, A)                                        \
    M(ChaveCTe,          string,                                         Optional | Nillable) \
    M(ProtocoloCTe,      Integer,                                        Optional)            \
    M(SituacaoDocumento, xs::Embarcador_Enumeradores::SituacaoDocumento, Optional)

// The issue and due dates are plain strings here, each with a Formatado twin, whereas DataEmissao
// in CCe is a TXSDateTime pointer; code that needs a date must parse the text itself. The
// TXSDecimal members are pointers too but only Optional, so the schema lets them be left out and
// not sent as nil. The Faturas array nests the grouped invoices as separate records, where
// CTeFatura places the same fields directly in one record.
#define CARGO_WebService_CTe_FaturasCTe_MEMBERS(M, A)                                              \
    M(Banco,                   string,                             Optional | Nillable)            \
    M(Chave,                   string,                             Optional | Nillable)            \
    M(DataEmissao,             string,                             Optional | Nillable)            \
    M(DataEmissaoFormatado,    string,                             Optional | Nillable)            \
    M(DataVencimento,          string,                             Optional | Nillable)            \
    M(DataVencimentoFormatado, string,                             Optional | Nillable)            \
    M(Desconto,                TXSDecimal*,                        Optional)                       \
    M(Empresa,                 xs::Embarcador_Pessoas::Empresa*,   Optional | Nillable)            \
    A(Faturas,                 xs::WebService_CTe::ArrayOfFaturas, Optional | Nillable, "Faturas") \
    M(Favorecido,              xs::Embarcador_Pessoas::Pessoa*,    Optional | Nillable)            \
    M(Numero,                  Integer,                            Optional)                       \
    M(NumeroBoleto,            string,                             Optional | Nillable)            \
    M(NumeroControle,          string,                             Optional | Nillable)            \
    M(NumeroFaturaIndividual,  Integer,                            Optional)                       \
    M(PDFBoleto,               string,                             Optional | Nillable)            \
    M(PDFCTe,                  string,                             Optional | Nillable)            \
    M(Protocolo,               Integer,                            Optional)                       \
    M(ValorIndividual,         TXSDecimal*,                        Optional)                       \
    M(ValorTotal,              TXSDecimal*,                        Optional)                       \
    M(Viagem,                  xs::Embarcador_Carga::Viagem*,      Optional | Nillable)

// Describes one item of the Faturas array in FaturasCTe. The issue date appears twice, as a
// TXSDateTime pointer and as a string, and nothing in the list ties the two together, so code that
// fills the record has to keep them in step. SituacaoFatura is Nillable, unlike the enumerations
// in CCe, CampoCCe, SituacaoCTe and Titulo, so an explicit nil is a legal value for it.
#define CARGO_WebService_CTe_Faturas_MEMBERS(M, A)                                                  \
    M(DataEmissaoFatura,          TXSDateTime*,                                Optional | Nillable) \
    M(DataEmissaoFaturaFormatado, string,                                      Optional | Nillable) \
    M(NumeroFaturaAgrupado,       Integer,                                     Optional)            \
    M(PDFFatura,                  string,                                      Optional | Nillable) \
    M(SituacaoFatura,             xs::Embarcador_Enumeradores::SituacaoFatura, Optional | Nillable) \
    M(ValorAgrupado,              TXSDecimal*,                                 Optional)

// Flattens FaturasCTe and Faturas into one record: the 20 members of FaturasCTe without its
// Faturas array give 19, and the 6 members of Faturas bring the total to 25. Types and flags match
// the source rows, so a change to a shared member in one of those lists has to be repeated here to
// keep the shapes equal. DataEmissao stays a string while DataEmissaoFatura is a TXSDateTime
// pointer, so the two dates cannot be handled alike.
#define CARGO_WebService_CTe_CTeFatura_MEMBERS(M, A)                                                \
    M(Banco,                      string,                                      Optional | Nillable) \
    M(Chave,                      string,                                      Optional | Nillable) \
    M(DataEmissao,                string,                                      Optional | Nillable) \
    M(DataEmissaoFatura,          TXSDateTime*,                                Optional | Nillable) \
    M(DataEmissaoFaturaFormatado, string,                                      Optional | Nillable) \
    M(DataEmissaoFormatado,       string,                                      Optional | Nillable) \
    M(DataVencimento,             string,                                      Optional | Nillable) \
    M(DataVencimentoFormatado,    string,                                      Optional | Nillable) \
    M(Desconto,                   TXSDecimal*,                                 Optional)            \
    M(Empresa,                    xs::Embarcador_Pessoas::Empresa*,            Optional | Nillable) \
    M(Favorecido,                 xs::Embarcador_Pessoas::Pessoa*,             Optional | Nillable) \
    M(Numero,                     Integer,                                     Optional)            \
    M(NumeroBoleto,               string,                                      Optional | Nillable) \
    M(NumeroControle,             string,                                      Optional | Nillable) \
    M(NumeroFaturaAgrupado,       Integer,                                     Optional)            \
    M(NumeroFaturaIndividual,     Integer,                                     Optional)            \
    M(PDFBoleto,                  string,                                      Optional | Nillable) \
    M(PDFCTe,                     string,                                      Optional | Nillable) \
    M(PDFFatura,                  string,                                      Optional | Nillable) \
    M(Protocolo,                  Integer,                                     Optional)            \
    M(SituacaoFatura,             xs::Embarcador_Enumeradores::SituacaoFatura, Optional | Nillable) \
    M(ValorAgrupado,              TXSDecimal*,                                 Optional)            \
    M(ValorIndividual,            TXSDecimal*,                                 Optional)            \
    M(ValorTotal,                 TXSDecimal*,                                 Optional)            \
    M(Viagem,                     xs::Embarcador_Carga::Viagem*,               Optional | Nillable)

// DataPagamento and DataVencimento are strings, so they sort and compare as text unless the caller
// parses them. ValorTitulo is a pointer and may be absent, so test it before adding up amounts.
// StatusPagamento is Optional without Nillable, in contrast to SituacaoFatura. The CTe pointer
// refers to the WebService_CTe record, the same type that CTeComplementar uses.
#define CARGO_WebService_CTe_Titulo_MEMBERS(M, A)                                      \
    M(CTe,             xs::WebService_CTe::CTe*,                  Optional | Nillable) \
    M(DataPagamento,   string,                                    Optional | Nillable) \
    M(DataVencimento,  string,                                    Optional | Nillable) \
    M(StatusPagamento, xs::Embarcador_Enumeradores::StatusTitulo, Optional)            \
    M(ValorTitulo,     TXSDecimal*,                               Optional)

// The records: T(W, namespace, XML name, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_TRANSPORTDOCUMENTEVENTS_RECORDS(T, W)                                                 \
    T(W, WebService_CTe, CCe,                      NO, NO, STD,                                 NO) \
    T(W, WebService_CTe, CamposCCe,                NO, NO, STD,                                 NO) \
    T(W, WebService_CTe, CampoCCe,                 NO, NO, STD,                                 NO) \
    T(W, WebService_CTe, CTeAverbacao,             NO, NO, STD,                                 NO) \
    T(W, WebService_CTe, CTeComplementar,          NO, NO, (CTeComplementar3, CTeComplementar), NO) \
    T(W, WebService_CTe, DadosCTes,                NO, NO, STD,                                 NO) \
    T(W, WebService_CTe, DadosDoMercante,          NO, NO, STD,                                 NO) \
    T(W, WebService_CTe, RequestAnulacaoGerencial, NO, NO, STD,                                 NO) \
    T(W, WebService_CTe, SituacaoCTe,              NO, NO, STD,                                 NO) \
    T(W, WebService_CTe, FaturasCTe,               NO, NO, STD,                                 NO) \
    T(W, WebService_CTe, Faturas,                  NO, NO, STD,                                 NO) \
    T(W, WebService_CTe, CTeFatura,                NO, NO, STD,                                 NO) \
    T(W, WebService_CTe, Titulo,                   NO, NO, STD,                                 NO)

// The arrays: T(W, namespace, XML name, element type, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_TRANSPORTDOCUMENTEVENTS_ARRAYS(T, W)                                                      \
    T(W, WebService_CTe, ArrayOfCampoCCe,        xs::WebService_CTe::CampoCCe*,        NO, NO, STD, NO) \
    T(W, WebService_CTe, ArrayOfCTeAverbacao,    xs::WebService_CTe::CTeAverbacao*,    NO, NO, STD, NO) \
    T(W, WebService_CTe, ArrayOfCTeComplementar, xs::WebService_CTe::CTeComplementar*, NO, NO, STD, NO) \
    T(W, WebService_CTe, ArrayOfSituacaoCTe,     xs::WebService_CTe::SituacaoCTe*,     NO, NO, STD, NO) \
    T(W, WebService_CTe, ArrayOfFaturas,         xs::WebService_CTe::Faturas*,         NO, NO, STD, NO) \
    T(W, WebService_CTe, ArrayOfCTeFatura,       xs::WebService_CTe::CTeFatura*,       NO, NO, STD, NO) \
    T(W, WebService_CTe, ArrayOfTitulo,          xs::WebService_CTe::Titulo*,          NO, NO, STD, NO)
