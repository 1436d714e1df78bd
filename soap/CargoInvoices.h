/*
 * Describes invoices and the records around them as macro data, which becomes code once a caller
 * chooses what each entry expands to. A member list hands plain members to M and arrays to A,
 * which also receives the element name; the two tables hand each type to T and pass W through
 * unchanged. NotaFiscal is the hub: it refers to Canhoto, NotaFiscalContabilizacao and
 * ArrayOfVolume, so a binding that has the invoice needs those as well, and the WSCargas and WSNFe
 * columns name them all. Nothing is declared until expansion, so the xs:: names need to exist only
 * at that point.
 */
#pragma once
// The cargo platform's invoice records (see CargoBinding.h): one member list per
// record, CARGO_<namespace>_<XML name>_MEMBERS, naming every non-scalar type by its schema
// identity, xs::<namespace>::<XML name>; then the tables of the records and arrays with
// their names in each cargo binding.

#define CARGO_Embarcador_NFe_NotaFiscal_MEMBERS(M, A)                                                                            \
    M(AliquotaICMS,                     TXSDecimal*,                                           Optional)                         \
    M(BaseCalculoICMS,                  TXSDecimal*,                                           Optional)                         \
    M(BaseCalculoST,                    TXSDecimal*,                                           Optional)                         \
    M(CFOPPredominante,                 string,                                                Optional | Nillable)              \
    M(Canhoto,                          xs::Embarcador_NFe::Canhoto*,                          Optional | Nillable)              \
    M(Chave,                            string,                                                Optional | Nillable)              \
    M(ChaveCTe,                         string,                                                Optional | Nillable)              \
    M(ClassificacaoNFe,                 xs::Embarcador_Enumeradores::ClassificacaoNFe,         Optional | Nillable)              \
    M(CodigoIntegracaoCliente,          string,                                                Optional | Nillable)              \
    M(CodigoProduto,                    string,                                                Optional | Nillable)              \
    M(Contabilizacao,                   xs::Embarcador_NFe::NotaFiscalContabilizacao*,         Optional | Nillable)              \
    A(Containeres,                      xs::Embarcador_Carga::ArrayOfContainer,                Optional | Nillable, "Container") \
    M(Cubagem,                          TXSDecimal*,                                           Optional)                         \
    M(DataEmissao,                      string,                                                Optional | Nillable)              \
    M(DataEmissaoDT,                    string,                                                Optional | Nillable)              \
    M(DataHoraCriacaoEmbrcador,         string,                                                Optional | Nillable)              \
    M(DataPrevisao,                     string,                                                Optional | Nillable)              \
    M(DescricaoMercadoria,              string,                                                Optional | Nillable)              \
    M(Destinatario,                     xs::Embarcador_Pessoas::Pessoa*,                       Optional | Nillable)              \
    M(DocumentoRecebidoViaNOTFIS,       Boolean,                                               Optional)                         \
    M(Emitente,                         xs::Embarcador_Pessoas::Pessoa*,                       Optional | Nillable)              \
    M(Expedidor,                        xs::Embarcador_Pessoas::Pessoa*,                       Optional | Nillable)              \
    M(GrauRisco,                        string,                                                Optional | Nillable)              \
    M(IBGEInicioPrestacao,              string,                                                Optional | Nillable)              \
    M(InformacoesComplementares,        string,                                                Optional | Nillable)              \
    M(KMRota,                           TXSDecimal*,                                           Optional)                         \
    M(MasterBL,                         string,                                                Optional | Nillable)              \
    M(MetroCubico,                      TXSDecimal*,                                           Optional)                         \
    M(ModalidadeFrete,                  xs::Embarcador_Enumeradores::ModalidadePagamentoFrete, Optional)                         \
    M(Modelo,                           string,                                                Optional | Nillable)              \
    M(ModeloVeicular,                   string,                                                Optional | Nillable)              \
    M(NCMPredominante,                  string,                                                Optional | Nillable)              \
    M(NaturezaOP,                       string,                                                Optional | Nillable)              \
    M(Numero,                           Integer,                                               Optional)                         \
    M(NumeroCanhoto,                    string,                                                Optional | Nillable)              \
    M(NumeroCarregamento,               string,                                                Optional | Nillable)              \
    M(NumeroControleCliente,            string,                                                Optional | Nillable)              \
    M(NumeroDT,                         string,                                                Optional | Nillable)              \
    M(NumeroDocumentoEmbarcador,        string,                                                Optional | Nillable)              \
    M(NumeroOutroDocumento,             string,                                                Optional | Nillable)              \
    M(NumeroPedido,                     string,                                                Optional | Nillable)              \
    M(NumeroReferenciaEDI,              string,                                                Optional | Nillable)              \
    M(NumeroRomaneio,                   string,                                                Optional | Nillable)              \
    M(NumeroSolicitacao,                string,                                                Optional | Nillable)              \
    M(NumeroTransporte,                 string,                                                Optional | Nillable)              \
    M(ObsPlaca,                         string,                                                Optional | Nillable)              \
    M(ObsTransporte,                    string,                                                Optional | Nillable)              \
    M(Observacao,                       string,                                                Optional | Nillable)              \
    M(PINSuframa,                       string,                                                Optional | Nillable)              \
    M(PesoAferido,                      TXSDecimal*,                                           Optional)                         \
    M(PesoBruto,                        TXSDecimal*,                                           Optional)                         \
    M(PesoLiquido,                      TXSDecimal*,                                           Optional)                         \
    M(PesoMiligrama,                    string,                                                Optional | Nillable)              \
    A(Produtos,                         xs::Embarcador_Pedido::ArrayOfProduto,                 Optional | Nillable, "Produto")   \
    M(Protocolo,                        Integer,                                               Optional)                         \
    M(QuantidadePallets,                TXSDecimal*,                                           Optional)                         \
    M(Recebedor,                        xs::Embarcador_Pessoas::Pessoa*,                       Optional | Nillable)              \
    M(Rota,                             string,                                                Optional | Nillable)              \
    M(Serie,                            string,                                                Optional | Nillable)              \
    M(SituacaoNFeSefaz,                 xs::Embarcador_Enumeradores::SituacaoNFeSefaz,         Optional)                         \
    M(SubRota,                          string,                                                Optional | Nillable)              \
    M(TipoCarga,                        xs::Embarcador_Carga::TipoCargaEmbarcador*,            Optional | Nillable)              \
    M(TipoDeCarga,                      string,                                                Optional | Nillable)              \
    M(TipoDocumento,                    string,                                                Optional | Nillable)              \
    M(TipoOperacao,                     string,                                                Optional | Nillable)              \
    M(TipoOperacaoNotaFiscal,           xs::Embarcador_Enumeradores::TipoOperacaoNotaFiscal,   Optional)                         \
    M(Tomador,                          xs::Embarcador_Pessoas::Pessoa*,                       Optional | Nillable)              \
    M(Transportador,                    xs::Embarcador_Pessoas::Empresa*,                      Optional | Nillable)              \
    M(Ultimos7DigitosNumeroPedido,      string,                                                Optional | Nillable)              \
    M(Valor,                            TXSDecimal*,                                           Optional)                         \
    M(ValorCOFINS,                      TXSDecimal*,                                           Optional)                         \
    M(ValorComponenteAdValorem,         TXSDecimal*,                                           Optional)                         \
    M(ValorComponenteAdicionalEntrega,  TXSDecimal*,                                           Optional)                         \
    M(ValorComponenteDescarga,          TXSDecimal*,                                           Optional)                         \
    M(ValorComponenteFreteCrossDocking, TXSDecimal*,                                           Optional)                         \
    M(ValorComponentePedagio,           TXSDecimal*,                                           Optional)                         \
    M(ValorDesconto,                    TXSDecimal*,                                           Optional)                         \
    M(ValorFrete,                       TXSDecimal*,                                           Optional)                         \
    M(ValorFreteLiquido,                TXSDecimal*,                                           Optional)                         \
    M(ValorICMS,                        TXSDecimal*,                                           Optional)                         \
    M(ValorIPI,                         TXSDecimal*,                                           Optional)                         \
    M(ValorImpostoImportacao,           TXSDecimal*,                                           Optional)                         \
    M(ValorOutros,                      TXSDecimal*,                                           Optional)                         \
    M(ValorPIS,                         TXSDecimal*,                                           Optional)                         \
    M(ValorST,                          TXSDecimal*,                                           Optional)                         \
    M(ValorSeguro,                      TXSDecimal*,                                           Optional)                         \
    M(ValorTotalProdutos,               TXSDecimal*,                                           Optional)                         \
    M(Veiculo,                          xs::Embarcador_Frota::Veiculo*,                        Optional | Nillable)              \
    A(Volumes,                          xs::Embarcador_NFe::ArrayOfVolume,                     Optional | Nillable, "Volume")    \
    M(VolumesTotal,                     TXSDecimal*,                                           Optional)

// NotaFiscal reaches this record through its pointer member Contabilizacao, which is both Optional
// and Nillable, so code that reads an invoice must test the pointer before using a field from
// here. A goes unused because the record holds no array, but it stays so that every list can be
// invoked with the same two arguments. Entries follow case-sensitive order, capitals before small
// letters: CFOPEntrada precedes CalcularPisCofins because F sorts before a. A new member goes at
// its place in that order. The entries have no separators between them, so M's expansion must
// supply any comma or semicolon it needs.
#define CARGO_Embarcador_NFe_NotaFiscalContabilizacao_MEMBERS(M, A) \
    M(CFOPEntrada,                string,  Optional | Nillable)     \
    M(CalcularPisCofins,          Boolean, Optional)                \
    M(CodigoEmpresa,              Integer, Optional)                \
    M(CodigoTransacaoRecebimento, string,  Optional | Nillable)     \
    M(CodigoUnicoNF,              string,  Optional | Nillable)     \
    M(ContaTransacao,             string,  Optional | Nillable)     \
    M(DataContabilizacao,         string,  Optional | Nillable)     \
    M(DataOrdemVenda,             string,  Optional | Nillable)     \
    M(DataRecebimentoFisico,      string,  Optional | Nillable)     \
    M(Especie,                    string,  Optional | Nillable)     \
    M(EstruturaVenda,             string,  Optional | Nillable)     \
    M(ItemFrete,                  string,  Optional | Nillable)     \
    M(NomeEmpresa,                string,  Optional | Nillable)     \
    M(NumeroRecebimento,          Integer, Optional)                \
    M(OrdemVenda,                 string,  Optional | Nillable)     \
    M(ReversaoRecebimento,        Boolean, Optional)                \
    M(TransacaoRecebimento,       string,  Optional | Nillable)     \
    M(UC,                         string,  Optional | Nillable)

// An invoice points to one of these through its Canhoto member, while ArrayOfCanhoto has a name
// only in the WSNFe column; for WSCargas the record is therefore listed without an array.
// ImagemCanhotoBase64 is a plain string, so converting between text and bytes is left to the
// caller, and Base64 text is a third larger than its data: 3,000 bytes take 4,000 characters.
// Latitude and Longitude are strings too, so turning them into numbers needs a deliberate choice
// of decimal separator. The three enumerations are Optional but not Nillable, and an enumeration
// value alone cannot show that the element was absent.
#define CARGO_Embarcador_NFe_Canhoto_MEMBERS(M, A)                                                                  \
    M(ChaveAcesso,                  string,                                                    Optional | Nillable) \
    M(DataEntregaNota,              string,                                                    Optional | Nillable) \
    M(DataEnvioCanhoto,             string,                                                    Optional | Nillable) \
    M(ImagemCanhotoBase64,          string,                                                    Optional | Nillable) \
    M(Latitude,                     string,                                                    Optional | Nillable) \
    M(Longitude,                    string,                                                    Optional | Nillable) \
    M(NomeImagemCanhoto,            string,                                                    Optional | Nillable) \
    M(Observacao,                   string,                                                    Optional | Nillable) \
    M(Protocolo,                    Integer,                                                   Optional)            \
    M(SituacaoCanhoto,              xs::Embarcador_Enumeradores::SituacaoCanhoto,              Optional)            \
    M(SituacaoDigitalizacaoCanhoto, xs::Embarcador_Enumeradores::SituacaoDigitalizacaoCanhoto, Optional)            \
    M(TipoCanhoto,                  xs::Embarcador_Enumeradores::TipoCanhoto,                  Optional)

// Unlike Canhoto, which an invoice can point to, this record carries its own DataEmissao,
// Destinatario and Numero, and NotaFiscal has no member of this type. Both records use the same
// SituacaoCanhoto enumeration, so a change to its values affects the two of them. The record and
// its array are NO for WSCargas and STD for WSNFe; a record listed for WSCargas could not take a
// member of this type until that column is filled in as well. Destinatario is a nillable pointer
// and may be null, whereas Numero is held by value, so a 0 there does not by itself say whether a
// number was given.
#define CARGO_Embarcador_NFe_CanhotoAvulso_MEMBERS(M, A)                                  \
    M(DataEmissao,     string,                                       Optional | Nillable) \
    M(Destinatario,    xs::Embarcador_Pessoas::Pessoa*,              Optional | Nillable) \
    M(Numero,          Integer,                                      Optional)            \
    M(PDF,             string,                                       Optional | Nillable) \
    M(SituacaoCanhoto, xs::Embarcador_Enumeradores::SituacaoCanhoto, Optional)

// Arquivo and Extensao are independent strings: either can be absent or nil without the other, so
// a reader has to check both before combining them. The record has a row in the records table but
// none in the arrays table, so a member holding several of them would first need an array row.
// When adding an entry after Extensao, give the Extensao line a trailing backslash and leave the
// new last line without one, because a backslash there would join the following line to the macro.
// A // comment inside the list would swallow the entries after it, since lines are joined before
// comments are removed.
#define CARGO_Embarcador_NFe_CanhotoNotaFiscal_MEMBERS(M, A) \
    M(Arquivo,  string, Optional | Nillable)                 \
    M(Extensao, string, Optional | Nillable)

// Invoices hold these in their Volumes array, whose A entry gives the element name "Volume"; that
// string repeats the XML name used here and in the table row, so a rename must change all of them.
// PesoBruto and PesoLiquido also exist on NotaFiscal with the same type, and nothing in the lists
// ties the two levels together: volumes weighing 10.5 and 4.5 do not make the invoice's PesoBruto
// 15 unless the caller sets it. Quantidade is an Integer, while the invoice's VolumesTotal is a
// TXSDecimal*, so comparing a sum of the first with the second needs a conversion and a null test.
#define CARGO_Embarcador_NFe_Volume_MEMBERS(M, A)    \
    M(Especie,     string,      Optional | Nillable) \
    M(MarcaVolume, string,      Optional | Nillable) \
    M(Numeracao,   string,      Optional | Nillable) \
    M(NumeroLacre, string,      Optional | Nillable) \
    M(PesoBruto,   TXSDecimal*, Optional)            \
    M(PesoLiquido, TXSDecimal*, Optional)            \
    M(Quantidade,  Integer,     Optional)

// The two dates are TXSDateTime objects held by pointer, unlike the invoice's DataEmissao, which
// is a string, so values cannot simply be assigned from one to the other. They are Optional
// without Nillable: in XML Schema terms a missing date is left out, not sent as an empty element
// marked nil. The TXSDateTime members of the load cancellation records do carry Nillable, so the
// flags cannot be copied by type alone. QuantidadeLote is a TXSDecimal* and can hold a fraction
// such as 2.5, which Volume's Integer Quantidade cannot. Both bindings that have this record also
// have ArrayOfLote.
#define CARGO_Embarcador_NFe_Lote_MEMBERS(M, A)          \
    M(DataFabricacao, TXSDateTime*, Optional)            \
    M(DataValidade,   TXSDateTime*, Optional)            \
    M(NumeroLote,     string,       Optional | Nillable) \
    M(QuantidadeLote, TXSDecimal*,  Optional)

// Refers to an invoice by its key instead of carrying the whole NotaFiscal, and has a name in
// WSNFe only. ChaveNFe has to be text: an NF-e access key has 44 digits, while a 32-bit Integer
// ends at 2147483647, which is 10 digits, and a number would also drop leading zeros. Status uses
// the enumeration StatusNfe, written with a small fe, unlike ClassificacaoNFe and
// SituacaoNFeSefaz; since these are C++ tokens, the case must match exactly. Status and
// TipoNotaFiscalIntegrada are Optional only, so neither is declared as accepting nil, whereas both
// strings are.
#define CARGO_Embarcador_NFe_NotaFiscalChave_MEMBERS(M, A)                                                \
    M(ChaveNFe,                string,                                               Optional | Nillable) \
    M(NumeroFatura,            string,                                               Optional | Nillable) \
    M(Status,                  xs::Embarcador_Enumeradores::StatusNfe,               Optional)            \
    M(TipoNotaFiscalIntegrada, xs::Embarcador_Enumeradores::TipoNotaFiscalIntegrada, Optional)

// AverbacaoNF points to a record of the Embarcador_Carga namespace, so that type must be declared
// before this list is expanded into a class; the invoice namespace alone is not enough. It may be
// null even when Token is filled in. TipoNotaFiscalIntegrada is the same enumeration as in
// NotaFiscalChave, so code that maps its values can serve both records. The macro name has to
// agree with the row in the records table: Embarcador_NFe and TokenNF give
// CARGO_Embarcador_NFe_TokenNF_MEMBERS, and renaming one side alone would break a T that builds
// the name from its arguments.
#define CARGO_Embarcador_NFe_TokenNF_MEMBERS(M, A)                                                        \
    M(AverbacaoNF,             xs::Embarcador_Carga::Averbacao*,                     Optional | Nillable) \
    M(TipoNotaFiscalIntegrada, xs::Embarcador_Enumeradores::TipoNotaFiscalIntegrada, Optional)            \
    M(Token,                   string,                                               Optional | Nillable)

// The records: T(W, namespace, XML name, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_INVOICES_RECORDS(T, W)                                                                               \
    T(W, Embarcador_NFe, NotaFiscal,               (NotaFiscal5, NotaFiscal2), (NotaFiscal4, NotaFiscal2), NO, NO) \
    T(W, Embarcador_NFe, NotaFiscalContabilizacao, STD,                        STD,                        NO, NO) \
    T(W, Embarcador_NFe, Canhoto,                  STD,                        STD,                        NO, NO) \
    T(W, Embarcador_NFe, CanhotoAvulso,            NO,                         STD,                        NO, NO) \
    T(W, Embarcador_NFe, CanhotoNotaFiscal,        NO,                         STD,                        NO, NO) \
    T(W, Embarcador_NFe, Volume,                   STD,                        STD,                        NO, NO) \
    T(W, Embarcador_NFe, Lote,                     STD,                        STD,                        NO, NO) \
    T(W, Embarcador_NFe, NotaFiscalChave,          NO,                         STD,                        NO, NO) \
    T(W, Embarcador_NFe, TokenNF,                  NO,                         STD,                        NO, NO)

// The arrays: T(W, namespace, XML name, element type, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_INVOICES_ARRAYS(T, W)                                                                                       \
    T(W, Embarcador_NFe, ArrayOfNotaFiscal,      xs::Embarcador_NFe::NotaFiscal*,      (ArrayOfNotaFiscal2), STD, NO, NO) \
    T(W, Embarcador_NFe, ArrayOfCanhoto,         xs::Embarcador_NFe::Canhoto*,         NO,                   STD, NO, NO) \
    T(W, Embarcador_NFe, ArrayOfCanhotoAvulso,   xs::Embarcador_NFe::CanhotoAvulso*,   NO,                   STD, NO, NO) \
    T(W, Embarcador_NFe, ArrayOfVolume,          xs::Embarcador_NFe::Volume*,          STD,                  STD, NO, NO) \
    T(W, Embarcador_NFe, ArrayOfLote,            xs::Embarcador_NFe::Lote*,            STD,                  STD, NO, NO) \
    T(W, Embarcador_NFe, ArrayOfNotaFiscalChave, xs::Embarcador_NFe::NotaFiscalChave*, NO,                   STD, NO, NO) \
    T(W, Embarcador_NFe, ArrayOfTokenNF,         xs::Embarcador_NFe::TokenNF*,         NO,                   STD, NO, NO)
