/*
 * Describes a transport document and the data nested in it as lists for a macro walker. The data
 * form a tree: CTe holds Documentos and DocumentosAnterior, each CTeAnterior holds Notas, and each
 * step passes through an array of record pointers. The item name in an A entry is the array name
 * without ArrayOf, so ArrayOfCTeAnterior gives CTeAnterior and ArrayOfint gives int. Remetente,
 * Destinatario, Expedidor, Recebedor and Tomador share the type Pessoa*, so only the member name
 * tells the roles apart and the compiler cannot catch a swap. The rows have names under WSCargas
 * and WSCTe, and NO under WSNFe and WSMDFe.
 */
#pragma once
// The cargo platform's the transport-document record of the document service (see CargoBinding.h): one member list per
// record, CARGO_<namespace>_<XML name>_MEMBERS, naming every non-scalar type by its schema
// identity, xs::<namespace>::<XML name>; then the tables of the records and arrays with
// their names in each cargo binding.

#define CARGO_WebService_CTe_CTe_MEMBERS(M, A)                                                                                            \
    M(Afretamento,                       Boolean,                                                   Optional)                             \
    M(AliquotaCofins,                    TXSDecimal*,                                               Optional)                             \
    M(AliquotaISS,                       TXSDecimal*,                                               Optional)                             \
    M(AliquotaIcmsDestinatario,          TXSDecimal*,                                               Optional)                             \
    M(AliquotaIcmsPobreza,               TXSDecimal*,                                               Optional)                             \
    M(AliquotaIcmsRemetente,             TXSDecimal*,                                               Optional)                             \
    M(AliquotaPis,                       TXSDecimal*,                                               Optional)                             \
    M(CFOP,                              Integer,                                                   Optional)                             \
    M(CTeFaturadoExclusivamente,         Boolean,                                                   Optional)                             \
    M(CentroResultado,                   xs::Embarcador_ConfiguracaoContabil::CentroResultado*,     Optional | Nillable)                  \
    M(CentroResultadoDestinatario,       xs::Embarcador_ConfiguracaoContabil::CentroResultado*,     Optional | Nillable)                  \
    M(CentroResultadoEscrituracao,       xs::Embarcador_ConfiguracaoContabil::CentroResultado*,     Optional | Nillable)                  \
    M(Chave,                             string,                                                    Optional | Nillable)                  \
    M(ChaveCTeVinculado,                 string,                                                    Optional | Nillable)                  \
    A(Containeres,                       xs::Embarcador_Carga::ArrayOfContainer,                    Optional | Nillable, "Container")     \
    A(ContasContabeis,                   xs::Embarcador_ConfiguracaoContabil::ArrayOfContaContabil, Optional | Nillable, "ContaContabil") \
    M(DataAnulacao,                      string,                                                    Optional | Nillable)                  \
    M(DataAutorizacao,                   string,                                                    Optional | Nillable)                  \
    M(DataCancelamento,                  string,                                                    Optional | Nillable)                  \
    M(DataColeta,                        string,                                                    Optional | Nillable)                  \
    M(DataETA,                           string,                                                    Optional | Nillable)                  \
    M(DataEmbarque,                      string,                                                    Optional | Nillable)                  \
    M(DataEmissao,                       string,                                                    Optional | Nillable)                  \
    M(DataEmissaoBoleto,                 string,                                                    Optional | Nillable)                  \
    M(DataEmissaoFatura,                 string,                                                    Optional | Nillable)                  \
    M(DataEmissaoMDFeVinculado,          string,                                                    Optional | Nillable)                  \
    M(DataEntrega,                       string,                                                    Optional | Nillable)                  \
    M(DataPreviaVencimento,              string,                                                    Optional | Nillable)                  \
    M(DataPrevisaoEntrega,               string,                                                    Optional | Nillable)                  \
    M(Destinatario,                      xs::Embarcador_Pessoas::Pessoa*,                           Optional | Nillable)                  \
    M(DocumentoGlobalizado,              Boolean,                                                   Optional)                             \
    A(Documentos,                        xs::WebService_CTe::ArrayOfDocumentosCTe,                  Optional | Nillable, "DocumentosCTe") \
    A(DocumentosAnterior,                xs::WebService_CTe::ArrayOfCTeAnterior,                    Optional | Nillable, "CTeAnterior")   \
    M(Expedidor,                         xs::Embarcador_Pessoas::Pessoa*,                           Optional | Nillable)                  \
    M(FlagDebitoIcms,                    Boolean,                                                   Optional)                             \
    M(FlagDebitoPisCofins,               Boolean,                                                   Optional)                             \
    M(FlagIsendoContribuicoes,           Boolean,                                                   Optional)                             \
    M(FlagIsentoIcms,                    Boolean,                                                   Optional)                             \
    M(FlagIsentoPisCofins,               Boolean,                                                   Optional)                             \
    M(InticativoRetencaoIss,             Boolean,                                                   Optional)                             \
    M(ItemServico,                       string,                                                    Optional | Nillable)                  \
    M(LocalidadeFimPrestacao,            xs::Dominio_ObjetosDeValor::Localidade*,                   Optional | Nillable)                  \
    M(LocalidadeInicioPrestacao,         xs::Dominio_ObjetosDeValor::Localidade*,                   Optional | Nillable)                  \
    M(Lotacao,                           Boolean,                                                   Optional)                             \
    M(MensagemRetornoSefaz,              string,                                                    Optional | Nillable)                  \
    M(Modelo,                            string,                                                    Optional | Nillable)                  \
    M(MotivoCancelamento,                string,                                                    Optional | Nillable)                  \
    A(Motoristas,                        xs::Embarcador_Carga::ArrayOfMotorista,                    Optional | Nillable, "Motorista")     \
    M(MunicipioColeta,                   string,                                                    Optional | Nillable)                  \
    M(MunicipioEntrega,                  string,                                                    Optional | Nillable)                  \
    M(MunicipioRemetente,                string,                                                    Optional | Nillable)                  \
    M(NaturezaOperacao,                  string,                                                    Optional | Nillable)                  \
    M(NaturezaServico,                   string,                                                    Optional | Nillable)                  \
    M(Numero,                            Integer,                                                   Optional)                             \
    M(NumeroBoleto,                      string,                                                    Optional | Nillable)                  \
    M(NumeroCEFEEDER,                    string,                                                    Optional | Nillable)                  \
    M(NumeroCEMercante,                  string,                                                    Optional | Nillable)                  \
    M(NumeroCTeAnulacao,                 string,                                                    Optional | Nillable)                  \
    M(NumeroCTeComplementar,             string,                                                    Optional | Nillable)                  \
    M(NumeroCTeDuplicado,                string,                                                    Optional | Nillable)                  \
    M(NumeroCTeOriginal,                 string,                                                    Optional | Nillable)                  \
    M(NumeroCTeSubstituto,               string,                                                    Optional | Nillable)                  \
    M(NumeroCarga,                       string,                                                    Optional | Nillable)                  \
    M(NumeroControle,                    string,                                                    Optional | Nillable)                  \
    M(NumeroControleCTeAnulacao,         string,                                                    Optional | Nillable)                  \
    M(NumeroControleCTeComplementar,     string,                                                    Optional | Nillable)                  \
    M(NumeroControleCTeDuplicado,        string,                                                    Optional | Nillable)                  \
    M(NumeroControleCTeOriginal,         string,                                                    Optional | Nillable)                  \
    M(NumeroControleCTeSubstituto,       string,                                                    Optional | Nillable)                  \
    M(NumeroMDFeVinculado,               string,                                                    Optional | Nillable)                  \
    M(NumeroManifesto,                   string,                                                    Optional | Nillable)                  \
    M(NumeroManifestoFEEDER,             string,                                                    Optional | Nillable)                  \
    M(NumeroManifestoTransbordo,         string,                                                    Optional | Nillable)                  \
    M(NumeroNFSePrefeitura,              string,                                                    Optional | Nillable)                  \
    M(NumeroProtocoloANTAQ,              string,                                                    Optional | Nillable)                  \
    M(NumeroTitulo,                      Integer,                                                   Optional)                             \
    A(ObservacoesContribuinte,           xs::CTe::ArrayOfObservacao,                                Optional | Nillable, "Observacao")    \
    M(OcorreuSinistroAvaria,             Boolean,                                                   Optional)                             \
    M(PDF,                               string,                                                    Optional | Nillable)                  \
    M(PDFBoleto,                         string,                                                    Optional | Nillable)                  \
    M(PercentualIcmsDestinatario,        TXSDecimal*,                                               Optional)                             \
    M(PercentualIcmsRemetente,           TXSDecimal*,                                               Optional)                             \
    M(Peso,                              TXSDecimal*,                                               Optional)                             \
    M(PesoCubado,                        TXSDecimal*,                                               Optional)                             \
    M(PesoFaturado,                      TXSDecimal*,                                               Optional)                             \
    M(PossuiCTeComplementar,             Boolean,                                                   Optional)                             \
    M(PrazoPgtoCliente,                  string,                                                    Optional | Nillable)                  \
    M(PrazoPgtoSacado,                   string,                                                    Optional | Nillable)                  \
    M(ProdutoPredominante,               string,                                                    Optional | Nillable)                  \
    M(Protocolo,                         Integer,                                                   Optional)                             \
    M(ProtocoloAutorizacao,              string,                                                    Optional | Nillable)                  \
    M(ProtocoloCancelamentoInutilizacao, string,                                                    Optional | Nillable)                  \
    M(ProtocoloCarga,                    Integer,                                                   Optional)                             \
    A(ProtocolosDePedidos,               xs::SerializationArrays::ArrayOfint,                       Optional | Nillable, "int")           \
    M(Recebedor,                         xs::Embarcador_Pessoas::Pessoa*,                           Optional | Nillable)                  \
    M(Remetente,                         xs::Embarcador_Pessoas::Pessoa*,                           Optional | Nillable)                  \
    M(SFCSacado,                         string,                                                    Optional | Nillable)                  \
    M(Serie,                             Integer,                                                   Optional)                             \
    M(SituacaoCTeSefaz,                  xs::Embarcador_Enumeradores::SituacaoCTeSefaz,             Optional)                             \
    M(StatusMDFeVinculado,               xs::Dominio_Enumeradores::StatusMDFe,                      Optional)                             \
    M(TipoCTE,                           xs::Dominio_Enumeradores::TipoCTE,                         Optional)                             \
    M(TipoDocumentoFiscal,               string,                                                    Optional | Nillable)                  \
    M(TipoIcms,                          string,                                                    Optional | Nillable)                  \
    M(TipoModal,                         xs::Embarcador_Enumeradores::TipoModal,                    Optional)                             \
    M(TipoOperacao,                      xs::Embarcador_Carga::TipoOperacao*,                       Optional | Nillable)                  \
    M(TipoServico,                       xs::Dominio_Enumeradores::TipoServico,                     Optional)                             \
    M(TipoTomador,                       xs::Dominio_Enumeradores::TipoTomador,                     Optional)                             \
    M(Tomador,                           xs::Embarcador_Pessoas::Pessoa*,                           Optional | Nillable)                  \
    M(TransportadoraEmitente,            xs::Embarcador_Pessoas::Empresa*,                          Optional | Nillable)                  \
    M(ValorBaseIcms,                     TXSDecimal*,                                               Optional)                             \
    M(ValorBaseIcmsDestinatario,         TXSDecimal*,                                               Optional)                             \
    M(ValorBaseIcmsPobreza,              TXSDecimal*,                                               Optional)                             \
    M(ValorBaseIcmsRemetente,            TXSDecimal*,                                               Optional)                             \
    M(ValorFrete,                        xs::Embarcador_Frete::FreteValor*,                         Optional | Nillable)                  \
    M(ValorIcmsDestinatario,             TXSDecimal*,                                               Optional)                             \
    M(ValorIcmsPobreza,                  TXSDecimal*,                                               Optional)                             \
    M(ValorIcmsReduzido,                 TXSDecimal*,                                               Optional)                             \
    M(ValorIcmsRemetente,                TXSDecimal*,                                               Optional)                             \
    M(ValorIss,                          TXSDecimal*,                                               Optional)                             \
    M(ValorReducao,                      TXSDecimal*,                                               Optional)                             \
    M(ValorTaxaFeeder,                   TXSDecimal*,                                               Optional)                             \
    M(ValorTotalMercadoria,              TXSDecimal*,                                               Optional)                             \
    M(Veiculo,                           xs::Embarcador_Frota::Veiculo*,                            Optional | Nillable)                  \
    M(VersaoCTE,                         string,                                                    Optional | Nillable)                  \
    M(XML,                               string,                                                    Optional | Nillable)                  \
    M(XMLAutorizacao,                    string,                                                    Optional | Nillable)                  \
    M(XMLCancelamento,                   string,                                                    Optional | Nillable)

// In spite of the plural name, one of these is a single item of the CTe member Documentos. Each
// member is a string, numbers included: a Numero of 007 keeps its zeros here, while the Integer
// Numero of CTe would hold 7, so bring both to one form before comparing them. Serie differs from
// CTe in the same way. CTeAnteriorNota looks similar and shares ChaveNFe, CodigoProduto,
// NCMPredominante, Numero, PINSuframa and Serie, but it is a separate type, and what is
// NumeroReferenciaEDI here is called ReferenciaEDI there. Any of the members may be left out or
// nil, so no single one can be relied on as a key.
#define CARGO_WebService_CTe_DocumentosCTe_MEMBERS(M, A)  \
    M(ChaveNFe,              string, Optional | Nillable) \
    M(CodigoProduto,         string, Optional | Nillable) \
    M(Descricao,             string, Optional | Nillable) \
    M(NCMPredominante,       string, Optional | Nillable) \
    M(Numero,                string, Optional | Nillable) \
    M(NumeroCanhoto,         string, Optional | Nillable) \
    M(NumeroControleCliente, string, Optional | Nillable) \
    M(NumeroReferenciaEDI,   string, Optional | Nillable) \
    M(PINSuframa,            string, Optional | Nillable) \
    M(Serie,                 string, Optional | Nillable) \
    M(XML,                   string, Optional | Nillable)

// Numero is an Integer and Serie a string, a mix the other records of this header do not have: CTe
// holds both as Integer, DocumentosCTe and CTeAnteriorNota hold both as strings. Copying between
// them needs a conversion chosen for each pair. PesoTotal, ValorMercadoria and ValorTotal are
// pointers that can be null, so check each before adding it up; Numero is held by value and has no
// such state. DataHoraEmissao is plain text with no format fixed here. The member is CNPJCPF in
// this record but CPFCNPJ in Cliente, so the two cannot be reached through one name.
#define CARGO_WebService_CTe_CTeAnterior_MEMBERS(M, A)                                                     \
    M(CNPJCPF,         string,                                     Optional | Nillable)                    \
    M(ChaveCTe,        string,                                     Optional | Nillable)                    \
    M(DataHoraEmissao, string,                                     Optional | Nillable)                    \
    M(IERG,            string,                                     Optional | Nillable)                    \
    A(Notas,           xs::WebService_CTe::ArrayOfCTeAnteriorNota, Optional | Nillable, "CTeAnteriorNota") \
    M(Numero,          Integer,                                    Optional)                               \
    M(PesoTotal,       TXSDecimal*,                                Optional)                               \
    M(Serie,           string,                                     Optional | Nillable)                    \
    M(TipoDocumento,   string,                                     Optional | Nillable)                    \
    M(ValorMercadoria, TXSDecimal*,                                Optional)                               \
    M(ValorTotal,      TXSDecimal*,                                Optional)

// The end of the longest path inside this header: CTe, DocumentosAnterior, CTeAnterior, Notas,
// then this record, which holds strings alone and so needs no other xs:: type. Its row and that of
// ArrayOfCTeAnteriorNota both read STD, NO, STD, NO. CTe differs: CTe4 stands first in both
// bindings, but the second name is CTe under WSCargas and CTe2 under WSCTe, and its array is
// (ArrayOfCTe2) in the first and STD in the second. Put no // comment inside a list: lines ending
// in a backslash are joined before comments are removed, so the rest of the list would vanish.
#define CARGO_WebService_CTe_CTeAnteriorNota_MEMBERS(M, A) \
    M(ChaveNFe,        string, Optional | Nillable)        \
    M(CodigoProduto,   string, Optional | Nillable)        \
    M(NCMPredominante, string, Optional | Nillable)        \
    M(Numero,          string, Optional | Nillable)        \
    M(PINSuframa,      string, Optional | Nillable)        \
    M(ReferenciaEDI,   string, Optional | Nillable)        \
    M(Serie,           string, Optional | Nillable)

// The records: T(W, namespace, XML name, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_TRANSPORTDOCUMENT_RECORDS(T, W)                                \
    T(W, WebService_CTe, CTe,             (CTe4, CTe), NO, (CTe4, CTe2), NO) \
    T(W, WebService_CTe, DocumentosCTe,   STD,         NO, STD,          NO) \
    T(W, WebService_CTe, CTeAnterior,     STD,         NO, STD,          NO) \
    T(W, WebService_CTe, CTeAnteriorNota, STD,         NO, STD,          NO)

// The arrays: T(W, namespace, XML name, element type, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_TRANSPORTDOCUMENT_ARRAYS(T, W)                                                                       \
    T(W, WebService_CTe, ArrayOfCTe,             xs::WebService_CTe::CTe*,             (ArrayOfCTe2), NO, STD, NO) \
    T(W, WebService_CTe, ArrayOfDocumentosCTe,   xs::WebService_CTe::DocumentosCTe*,   STD,           NO, STD, NO) \
    T(W, WebService_CTe, ArrayOfCTeAnterior,     xs::WebService_CTe::CTeAnterior*,     STD,           NO, STD, NO) \
    T(W, WebService_CTe, ArrayOfCTeAnteriorNota, xs::WebService_CTe::CTeAnteriorNota*, STD,           NO, STD, NO)
