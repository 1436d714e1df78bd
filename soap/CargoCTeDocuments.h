/*
 * The CTe list is the root: its pointers and arrays lead to most of the smaller records here and
 * to the cargo and transport-mode records of CargoCTeCargo.h. A caller expands a list with its own
 * M and A, and the tables with T and W, to get one call per row. CTe has six separate Modal
 * pointers beside TipoModal, and nothing in the list links them, so the code that fills a CTe must
 * keep the two in step. The tables show that one record can have different names in WSCargas and
 * WSCTe, which matters to code that serves both.
 */
#pragma once
// The cargo platform's CT-e document records (see CargoBinding.h): one member list per
// record, CARGO_<namespace>_<XML name>_MEMBERS, naming every non-scalar type by its schema
// identity, xs::<namespace>::<XML name>; then the tables of the records and arrays with
// their names in each cargo binding.

#define CARGO_Embarcador_CTe_CTe_MEMBERS(M, A)                                                                                                 \
    M(CFOP,                              Integer,                                             Optional)                                        \
    M(CTeAnulacao,                       xs::Embarcador_CTe::CTeAnulacao*,                    Optional | Nillable)                             \
    M(CTeComplementar,                   xs::Embarcador_CTe::CTeComplementar*,                Optional | Nillable)                             \
    M(CTeSubstituicao,                   xs::Embarcador_CTe::CTeSubstituicao*,                Optional | Nillable)                             \
    M(Chave,                             string,                                              Optional | Nillable)                             \
    M(ChaveCTEReferenciado,              string,                                              Optional | Nillable)                             \
    M(ChaveCTeComplementado,             string,                                              Optional | Nillable)                             \
    M(Codigo,                            Integer,                                             Optional)                                        \
    M(CodigoDuplicado,                   Integer,                                             Optional)                                        \
    A(Containers,                        xs::Embarcador_CTe::ArrayOfModalAquaviarioContainer, Optional | Nillable, "ModalAquaviarioContainer") \
    M(DataCancelamento,                  TXSDateTime*,                                        Optional | Nillable)                             \
    M(DataEmissao,                       TXSDateTime*,                                        Optional)                                        \
    M(Destinatario,                      xs::Embarcador_Pessoas::Pessoa*,                     Optional | Nillable)                             \
    M(DetalhesRetira,                    string,                                              Optional | Nillable)                             \
    A(DocumentosAnteriores,              xs::Embarcador_CTe::ArrayOfDocumentoAnterior,        Optional | Nillable, "DocumentoAnterior")        \
    A(DocumentosAnterioresDePapel,       xs::Embarcador_CTe::ArrayOfDocumentoAnteriorPapel,   Optional | Nillable, "DocumentoAnteriorPapel")   \
    M(Duplicata,                         xs::Embarcador_CTe::Duplicata*,                      Optional | Nillable)                             \
    M(Emitente,                          xs::Embarcador_Pessoas::Empresa*,                    Optional | Nillable)                             \
    M(Expedidor,                         xs::Embarcador_Pessoas::Pessoa*,                     Optional | Nillable)                             \
    M(IndicadorGlobalizado,              xs::Dominio_Enumeradores::OpcaoSimNao,               Optional)                                        \
    M(IndicadorIETomador,                xs::Embarcador_Enumeradores::IndicadorIE,            Optional | Nillable)                             \
    M(InformacaoAdicionalContribuinte,   string,                                              Optional | Nillable)                             \
    M(InformacaoAdicionalFisco,          string,                                              Optional | Nillable)                             \
    M(InformacaoCarga,                   xs::Embarcador_CTe::InformacaoCarga*,                Optional | Nillable)                             \
    M(InformacaoModal,                   xs::Embarcador_CTe::InformacaoModal*,                Optional | Nillable)                             \
    M(LocalidadeFimPrestacao,            xs::Dominio_ObjetosDeValor::Localidade*,             Optional | Nillable)                             \
    M(LocalidadeInicioPrestacao,         xs::Dominio_ObjetosDeValor::Localidade*,             Optional | Nillable)                             \
    M(MensagemRetornoSefaz,              string,                                              Optional | Nillable)                             \
    M(ModalAereo,                        xs::Embarcador_CTe::ModalAereo*,                     Optional | Nillable)                             \
    M(ModalAquaviario,                   xs::Embarcador_CTe::ModalAquaviario*,                Optional | Nillable)                             \
    M(ModalDutoviario,                   xs::Embarcador_CTe::ModalDutoviario*,                Optional | Nillable)                             \
    M(ModalFerroviario,                  xs::Embarcador_CTe::ModalFerroviario*,               Optional | Nillable)                             \
    M(ModalMultimodal,                   xs::Embarcador_CTe::ModalMultimodal*,                Optional | Nillable)                             \
    M(ModalRodoviario,                   xs::Embarcador_CTe::ModalRodoviario*,                Optional | Nillable)                             \
    A(NFEs,                              xs::Embarcador_CTe::ArrayOfNFe,                      Optional | Nillable, "NFe")                      \
    M(NaturezaOP,                        string,                                              Optional | Nillable)                             \
    A(NotasFiscais,                      xs::Embarcador_CTe::ArrayOfNotaFiscal,               Optional | Nillable, "NotaFiscal")               \
    M(Numero,                            Integer,                                             Optional)                                        \
    M(NumeroPedido,                      string,                                              Optional | Nillable)                             \
    M(NumeroRomaneio,                    string,                                              Optional | Nillable)                             \
    M(NumeroViagem,                      string,                                              Optional | Nillable)                             \
    A(ObservacoesContribuinte,           xs::Embarcador_CTe::ArrayOfObservacao,               Optional | Nillable, "Observacao")               \
    A(ObservacoesFisco,                  xs::Embarcador_CTe::ArrayOfObservacao,               Optional | Nillable, "Observacao")               \
    M(ObservacoesGeral,                  xs::Embarcador_CTe::Observacao*,                     Optional | Nillable)                             \
    A(OutrosDocumentos,                  xs::Embarcador_CTe::ArrayOfOutroDocumento,           Optional | Nillable, "OutroDocumento")           \
    M(PesoTotal,                         TXSDecimal*,                                         Optional)                                        \
    A(ProdutosPerigosos,                 xs::Embarcador_CTe::ArrayOfProdutoPerigoso,          Optional | Nillable, "ProdutoPerigoso")          \
    M(Protocolo,                         string,                                              Optional | Nillable)                             \
    M(ProtocoloCancelamentoInutilizacao, string,                                              Optional | Nillable)                             \
    A(QuantidadesCarga,                  xs::Embarcador_CTe::ArrayOfQuantidadeCarga,          Optional | Nillable, "QuantidadeCarga")          \
    M(Recebedor,                         xs::Embarcador_Pessoas::Pessoa*,                     Optional | Nillable)                             \
    M(Remetente,                         xs::Embarcador_Pessoas::Pessoa*,                     Optional | Nillable)                             \
    M(Retira,                            Boolean,                                             Optional)                                        \
    A(Seguros,                           xs::Embarcador_CTe::ArrayOfSeguro,                   Optional | Nillable, "Seguro")                   \
    M(Serie,                             string,                                              Optional | Nillable)                             \
    M(SituacaoCTeSefaz,                  xs::Embarcador_Enumeradores::SituacaoCTeSefaz,       Optional)                                        \
    M(TipoAmbiente,                      xs::Dominio_Enumeradores::TipoAmbiente,              Optional)                                        \
    M(TipoCTE,                           xs::Dominio_Enumeradores::TipoCTE,                   Optional)                                        \
    M(TipoImpressao,                     xs::Dominio_Enumeradores::TipoImpressao,             Optional)                                        \
    M(TipoModal,                         xs::Embarcador_Enumeradores::TipoModal,              Optional)                                        \
    M(TipoPagamento,                     xs::Dominio_Enumeradores::TipoPagamento,             Optional)                                        \
    M(TipoServico,                       xs::Dominio_Enumeradores::TipoServico,               Optional)                                        \
    M(TipoTomador,                       xs::Dominio_Enumeradores::TipoTomador,               Optional)                                        \
    M(Tomador,                           xs::Embarcador_Pessoas::Pessoa*,                     Optional | Nillable)                             \
    M(ValorFrete,                        xs::Embarcador_Frete::FreteValor*,                   Optional | Nillable)                             \
    M(Versao,                            string,                                              Optional | Nillable)                             \
    M(Xml,                               string,                                              Optional | Nillable)

// Reached through the CTeAnulacao pointer of CTe, so a null pointer there is how a document
// without an annulment looks. ChaveCTeAnulado names another document and is not a copy of the
// Chave of the CTe that holds this record. Such keys are strings because a CT-e access key has 44
// digits, while Int64 ends at 19. DataAnulacao is Optional but not Nillable, whereas
// DataCancelamento in CTe has both flags, so the two dates cannot share one rule for being empty.
#define CARGO_Embarcador_CTe_CTeAnulacao_MEMBERS(M, A)    \
    M(ChaveCTeAnulado, string,       Optional | Nillable) \
    M(DataAnulacao,    TXSDateTime*, Optional)

// The only member here also exists directly on CTe, under the same name and with the same type and
// flags. The lists do not link the two, so code that sets or reads the complemented key has to
// decide which place it means and cannot expect the other to follow. The record goes by STD in
// WSCargas but by (CTeComplementar4, CTeComplementar2) in WSCTe. A type name copied from code for
// one binding may therefore not fit the other.
#define CARGO_Embarcador_CTe_CTeComplementar_MEMBERS(M, A) \
    M(ChaveCTeComplementado, string, Optional | Nillable)

// Several members share a name with members elsewhere but not their type. Emitente is a Double,
// while in CTe it points to an Empresa and in DocumentoAnterior to a Pessoa; a Double drops
// leading zeros, so a number written 00123 comes back as 123 and must be padded to its full
// length. Numero is a string here and an Integer in CTe. Chave and ChaveCTeSubstituido are two
// different members, the second naming the replaced CT-e. Tipo takes its values from
// TipoDocumentoAnulacao, and ContribuinteICMS uses OpcaoSimNao rather than Boolean, so a plain
// true or false does not fit it.
#define CARGO_Embarcador_CTe_CTeSubstituicao_MEMBERS(M, A)                                         \
    M(Chave,                 string,                                          Optional | Nillable) \
    M(ChaveCTeSubstituido,   string,                                          Optional | Nillable) \
    M(ContribuinteICMS,      xs::Dominio_Enumeradores::OpcaoSimNao,           Optional)            \
    M(DataEmissao,           TXSDateTime*,                                    Optional)            \
    M(Emitente,              Double,                                          Optional)            \
    M(ModeloDocumentoFiscal, Integer,                                         Optional)            \
    M(Numero,                string,                                          Optional | Nillable) \
    M(Serie,                 string,                                          Optional | Nillable) \
    M(Subserie,              string,                                          Optional | Nillable) \
    M(Tipo,                  xs::Dominio_Enumeradores::TipoDocumentoAnulacao, Optional)            \
    M(Valor,                 TXSDecimal*,                                     Optional)

// Describes a prior document that has an access key; the list below is for those on paper, which
// have none. Emitente points to a Pessoa, while the Emitente of CTe points to an Empresa, so the
// pointer of one cannot simply be assigned to the other. The key is called ChaveAcesso here and
// not Chave as in most neighbouring records, which matters to code that looks members up by name.
// CTe holds these in an array, and each item has its own issuer, possibly null.
#define CARGO_Embarcador_CTe_DocumentoAnterior_MEMBERS(M, A)             \
    M(ChaveAcesso, string,                          Optional | Nillable) \
    M(Emitente,    xs::Embarcador_Pessoas::Pessoa*, Optional | Nillable)

// Without an access key, a paper document can be told apart only by the combination of Numero,
// Serie, DataEmissao and Emitente. Each of these is Optional, so code that matches documents must
// cope with gaps in that combination. TipoDocumentoTransportaAnteriorPapel is a plain string and
// not an enumerated type, so the compiler accepts any text in it. CTe keeps these in
// DocumentosAnterioresDePapel, apart from DocumentosAnteriores, and code that needs all prior
// documents must go through both arrays.
#define CARGO_Embarcador_CTe_DocumentoAnteriorPapel_MEMBERS(M, A)                                 \
    M(DataEmissao,                          TXSDateTime*,                    Optional)            \
    M(Emitente,                             xs::Embarcador_Pessoas::Pessoa*, Optional | Nillable) \
    M(Numero,                               string,                          Optional | Nillable) \
    M(Serie,                                string,                          Optional | Nillable) \
    M(TipoDocumentoTransportaAnteriorPapel, string,                          Optional | Nillable)

// CFOP is a string here and an Integer in CTe, so moving it between them needs a conversion:
// "5353" becomes 5353, but an empty string has no Integer equivalent and must be handled first.
// Numero goes the other way, an Integer here and a string in NotaFiscal. In CTe the array member
// is spelled NFEs while its items are named "NFe"; XML names are case-sensitive, so neither
// spelling may be adjusted to match the other. Peso, PesoCubado, Valor and Volumes are pointers,
// and a null one means no value, which is not the same as zero.
#define CARGO_Embarcador_CTe_NFe_MEMBERS(M, A)                                      \
    M(CFOP,                  string,                           Optional | Nillable) \
    M(Chave,                 string,                           Optional | Nillable) \
    M(DataEmissao,           TXSDateTime*,                     Optional)            \
    M(NCMPredominante,       string,                           Optional | Nillable) \
    M(Numero,                Integer,                          Optional)            \
    M(NumeroControleCliente, string,                           Optional | Nillable) \
    M(NumeroPedido,          string,                           Optional | Nillable) \
    M(NumeroReferenciaEDI,   string,                           Optional | Nillable) \
    M(NumeroRomaneio,        string,                           Optional | Nillable) \
    M(PINSuframa,            string,                           Optional | Nillable) \
    M(Peso,                  TXSDecimal*,                      Optional)            \
    M(PesoCubado,            TXSDecimal*,                      Optional)            \
    M(Protocolo,             string,                           Optional | Nillable) \
    M(Transportador,         xs::Embarcador_Pessoas::Empresa*, Optional | Nillable) \
    M(Valor,                 TXSDecimal*,                      Optional)            \
    M(Volumes,               TXSDecimal*,                      Optional)

// Unlike NFe, this record has no access key, so an invoice is recognised by Numero and Serie. The
// tax members come in two pairs, BaseCalculoICMS with ValorICMS and BaseCalculoICMSST with
// ValorICMSST, and must not be crossed. No rate is stored: a base of 1000.00 with a value of
// 120.00 implies 12 percent, and working it out needs a base that is neither null nor zero. Valor
// and ValorProdutos are separate amounts. In WSCargas the record is (NotaFiscal6, NotaFiscal3) and
// its array ArrayOfNotaFiscal3, while WSCTe has STD for both.
#define CARGO_Embarcador_CTe_NotaFiscal_MEMBERS(M, A)                                            \
    M(BaseCalculoICMS,       TXSDecimal*,                                   Optional)            \
    M(BaseCalculoICMSST,     TXSDecimal*,                                   Optional)            \
    M(CFOP,                  string,                                        Optional | Nillable) \
    M(DataEmissao,           TXSDateTime*,                                  Optional)            \
    M(ModeloNotaFiscal,      xs::Embarcador_Enumeradores::ModeloNotaFiscal, Optional)            \
    M(NCMPredominante,       string,                                        Optional | Nillable) \
    M(Numero,                string,                                        Optional | Nillable) \
    M(NumeroControleCliente, string,                                        Optional | Nillable) \
    M(NumeroReferenciaEDI,   string,                                        Optional | Nillable) \
    M(PIN,                   string,                                        Optional | Nillable) \
    M(PINSuframa,            string,                                        Optional | Nillable) \
    M(Peso,                  TXSDecimal*,                                   Optional)            \
    M(Serie,                 string,                                        Optional | Nillable) \
    M(Valor,                 TXSDecimal*,                                   Optional)            \
    M(ValorICMS,             TXSDecimal*,                                   Optional)            \
    M(ValorICMSST,           TXSDecimal*,                                   Optional)            \
    M(ValorProdutos,         TXSDecimal*,                                   Optional)

// Nine of the eleven rows also appear in NotaFiscal with the same types and flags; only Descricao
// and Tipo are particular to this record. The lists are independent all the same, so a shared
// member such as NCMPredominante has to be changed in each. There is neither a key nor a Serie,
// which leaves Numero, Tipo and DataEmissao to tell two documents apart. Tipo is Optional without
// Nillable, while Descricao can also be nil.
#define CARGO_Embarcador_CTe_OutroDocumento_MEMBERS(M, A)                                          \
    M(CFOP,                  string,                                          Optional | Nillable) \
    M(DataEmissao,           TXSDateTime*,                                    Optional)            \
    M(Descricao,             string,                                          Optional | Nillable) \
    M(NCMPredominante,       string,                                          Optional | Nillable) \
    M(Numero,                string,                                          Optional | Nillable) \
    M(NumeroControleCliente, string,                                          Optional | Nillable) \
    M(NumeroReferenciaEDI,   string,                                          Optional | Nillable) \
    M(PINSuframa,            string,                                          Optional | Nillable) \
    M(Peso,                  TXSDecimal*,                                     Optional)            \
    M(Tipo,                  xs::Embarcador_Enumeradores::TipoOutroDocumento, Optional)            \
    M(Valor,                 TXSDecimal*,                                     Optional)

// CTe points to one Duplicata and not to an array, so a CTe carries a single instalment: Parcela
// gives its number, and a charge split in three cannot be listed in full on one CTe. None of the
// members is Nillable, but the pointer in CTe is, so the absence of a bill is shown there and not
// by empty members here. The amount is a TXSDecimal* because a binary Double cannot hold a value
// such as 0.10 exactly.
#define CARGO_Embarcador_CTe_Duplicata_MEMBERS(M, A) \
    M(DataDuplicata,  TXSDateTime*, Optional)        \
    M(Parcela,        Integer,      Optional)        \
    M(ValorDuplicata, TXSDecimal*,  Optional)

// CTe uses this record in three places: the arrays ObservacoesContribuinte and ObservacoesFisco,
// and ObservacoesGeral, which despite its plural name is a single pointer. The arrays share both
// type and item name, so only the member name says whom a remark is for, and filling the wrong one
// compiles. Campo and Texto can each be nil, and a reader should not take a remark with a Campo to
// have a Texto as well.
#define CARGO_Embarcador_CTe_Observacao_MEMBERS(M, A) \
    M(Campo, string, Optional | Nillable)             \
    M(Texto, string, Optional | Nillable)

// The only record here with NO under WSCargas; STD stands under WSCTe alone. Its array
// ArrayOfTokenCte has the same columns, and the two rows have to agree, since an array offered in
// a binding needs its element type there too. Code written to serve both bindings must keep its
// use of this record to the WSCTe side.
#define CARGO_Embarcador_CTe_TokenCte_MEMBERS(M, A) \
    M(Token, string, Optional | Nillable)

// Shares its XML name with the record above but lives in namespace CTe and has other members, so
// the prefix in the macro name decides which list is expanded. The binding names cross over: in
// WSCargas this record is (Observacao4, Observacao) and the Embarcador_CTe one (Observacao3,
// Observacao2), while in WSCTe they are (Observacao4, Observacao2) and (Observacao3, Observacao).
// A bare Observacao thus means this record in WSCargas and the other in WSCTe. The array is
// steadier: ArrayOfObservacao2 in both.
#define CARGO_CTe_Observacao_MEMBERS(M, A)        \
    M(Descricao,     string, Optional | Nillable) \
    M(Identificador, string, Optional | Nillable)

// The records: T(W, namespace, XML name, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_CTEDOCUMENTS_RECORDS(T, W)                                                                                   \
    T(W, Embarcador_CTe, CTe,                    (CTe3, CTe2),               NO, (CTe3, CTe),                          NO) \
    T(W, Embarcador_CTe, CTeAnulacao,            STD,                        NO, STD,                                  NO) \
    T(W, Embarcador_CTe, CTeComplementar,        STD,                        NO, (CTeComplementar4, CTeComplementar2), NO) \
    T(W, Embarcador_CTe, CTeSubstituicao,        STD,                        NO, STD,                                  NO) \
    T(W, Embarcador_CTe, DocumentoAnterior,      STD,                        NO, STD,                                  NO) \
    T(W, Embarcador_CTe, DocumentoAnteriorPapel, STD,                        NO, STD,                                  NO) \
    T(W, Embarcador_CTe, NFe,                    STD,                        NO, STD,                                  NO) \
    T(W, Embarcador_CTe, NotaFiscal,             (NotaFiscal6, NotaFiscal3), NO, STD,                                  NO) \
    T(W, Embarcador_CTe, OutroDocumento,         STD,                        NO, STD,                                  NO) \
    T(W, Embarcador_CTe, Duplicata,              STD,                        NO, STD,                                  NO) \
    T(W, Embarcador_CTe, Observacao,             (Observacao3, Observacao2), NO, (Observacao3, Observacao),            NO) \
    T(W, Embarcador_CTe, TokenCte,               NO,                         NO, STD,                                  NO) \
    T(W, CTe,            Observacao,             (Observacao4, Observacao),  NO, (Observacao4, Observacao2),           NO)

// The arrays: T(W, namespace, XML name, element type, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_CTEDOCUMENTS_ARRAYS(T, W)                                                                                                                  \
    T(W, Embarcador_CTe, ArrayOfCTe,                    xs::Embarcador_CTe::CTe*,                    STD,                  NO, (ArrayOfCTe2),        NO) \
    T(W, Embarcador_CTe, ArrayOfDocumentoAnterior,      xs::Embarcador_CTe::DocumentoAnterior*,      STD,                  NO, STD,                  NO) \
    T(W, Embarcador_CTe, ArrayOfDocumentoAnteriorPapel, xs::Embarcador_CTe::DocumentoAnteriorPapel*, STD,                  NO, STD,                  NO) \
    T(W, Embarcador_CTe, ArrayOfNFe,                    xs::Embarcador_CTe::NFe*,                    STD,                  NO, STD,                  NO) \
    T(W, Embarcador_CTe, ArrayOfNotaFiscal,             xs::Embarcador_CTe::NotaFiscal*,             (ArrayOfNotaFiscal3), NO, STD,                  NO) \
    T(W, Embarcador_CTe, ArrayOfOutroDocumento,         xs::Embarcador_CTe::OutroDocumento*,         STD,                  NO, STD,                  NO) \
    T(W, Embarcador_CTe, ArrayOfObservacao,             xs::Embarcador_CTe::Observacao*,             STD,                  NO, STD,                  NO) \
    T(W, Embarcador_CTe, ArrayOfTokenCte,               xs::Embarcador_CTe::TokenCte*,               NO,                   NO, STD,                  NO) \
    T(W, CTe,            ArrayOfObservacao,             xs::CTe::Observacao*,                        (ArrayOfObservacao2), NO, (ArrayOfObservacao2), NO)
