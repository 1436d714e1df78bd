/*
 * Holds only macros, which produce nothing until a caller expands them. A caller hands its own M
 * and A to a member list and gets one call per row: M with name, type and flags, A with an item
 * name as a fourth argument. The two tables at the end do the same with T and pass W on untouched.
 * A table row and its member list meet through the namespace and XML name, so both must be renamed
 * together. The WSNFe and WSMDFe columns hold NO in each row, while WSCargas and WSCTe hold STD or
 * a parenthesised pair of names.
 */
#pragma once
// The cargo platform's CT-e cargo and transport-mode records (see CargoBinding.h): one member list per
// record, CARGO_<namespace>_<XML name>_MEMBERS, naming every non-scalar type by its schema
// identity, xs::<namespace>::<XML name>; then the tables of the records and arrays with
// their names in each cargo binding.

#define CARGO_Embarcador_CTe_InformacaoCarga_MEMBERS(M, A)         \
    M(CaracteristicaServico,    string,       Optional | Nillable) \
    M(CaracteristicaTransporte, string,       Optional | Nillable) \
    M(Container,                string,       Optional | Nillable) \
    M(DataEntregaContainer,     TXSDateTime*, Optional)            \
    M(NumeroLacreContainer,     string,       Optional | Nillable) \
    M(OutrasCaracteristicas,    string,       Optional | Nillable) \
    M(ProdutoPredominante,      string,       Optional | Nillable) \
    M(ValorCargaAverbacao,      TXSDecimal*,  Optional)            \
    M(ValorTotalCarga,          TXSDecimal*,  Optional)

// Two members lead to types with the same XML name. Unidade takes UnidadeMedida from
// Dominio_Enumeradores, without a pointer, while the member called UnidadeMedida points to the
// Embarcador_CTe record below. Only the namespace tells them apart, so changing it would still
// name a type, but the wrong one.
#define CARGO_Embarcador_CTe_QuantidadeCarga_MEMBERS(M, A)                         \
    M(Medida,        string,                                  Optional | Nillable) \
    M(Quantidade,    TXSDecimal*,                             Optional)            \
    M(Unidade,       xs::Dominio_Enumeradores::UnidadeMedida, Optional)            \
    M(UnidadeMedida, xs::Embarcador_CTe::UnidadeMedida*,      Optional | Nillable)

// In CARGO_CTECARGO_RECORDS this is the one record whose WSCargas and WSCTe columns hold
// (UnidadeMedida3, UnidadeMedida) instead of STD. The parentheses make each pair a single macro
// argument. Without them the commas would split both pairs, T would receive nine arguments instead
// of seven, and the NO columns would shift.
#define CARGO_Embarcador_CTe_UnidadeMedida_MEMBERS(M, A) \
    M(Codigo,    Integer, Optional)                      \
    M(Descricao, string,  Optional | Nillable)

// Quantidade and Volumes are free strings here, and only QuantidadeTotal is a TXSDecimal*, so sums
// belong on that member; in QuantidadeCarga, by contrast, Quantidade itself is the decimal.
// NumeroONU is an Integer and keeps no leading zeros: 0004 is held as 4 and has to be padded again
// for display.
#define CARGO_Embarcador_CTe_ProdutoPerigoso_MEMBERS(M, A)                                        \
    M(ClasseRisco,     string,                                               Optional | Nillable) \
    M(Grupo,           string,                                               Optional | Nillable) \
    M(NomeApropriado,  string,                                               Optional | Nillable) \
    M(NumeroONU,       Integer,                                              Optional)            \
    M(PontoFulgor,     string,                                               Optional | Nillable) \
    M(Quantidade,      string,                                               Optional | Nillable) \
    M(QuantidadeTotal, TXSDecimal*,                                          Optional | Nillable) \
    M(UnidadeDeMedida, xs::Embarcador_Enumeradores::UnidadeDeMedidaCTeAereo, Optional | Nillable) \
    M(Volumes,         string,                                               Optional | Nillable)

// Rows follow character order, not route order, so the passage ports come out as Cinco, Dois,
// Quatro, Tres, Um, that is 5, 2, 4, 3, 1. Code that needs the stops in sequence must pick them by
// name. Each port and terminal is described twice, by a string and by an Integer: stop 2 is
// CodigoDocumentacaoPortoPassagemDois together with PortoPassagemDois. The strings are Nillable
// and the Integers are not.
#define CARGO_Embarcador_CTe_InformacaoModal_MEMBERS(M, A)                                                      \
    M(CodigoDocumentacaoPortoDestino,        string,                                       Optional | Nillable) \
    M(CodigoDocumentacaoPortoOrigem,         string,                                       Optional | Nillable) \
    M(CodigoDocumentacaoPortoPassagemCinco,  string,                                       Optional | Nillable) \
    M(CodigoDocumentacaoPortoPassagemDois,   string,                                       Optional | Nillable) \
    M(CodigoDocumentacaoPortoPassagemQuatro, string,                                       Optional | Nillable) \
    M(CodigoDocumentacaoPortoPassagemTres,   string,                                       Optional | Nillable) \
    M(CodigoDocumentacaoPortoPassagemUm,     string,                                       Optional | Nillable) \
    M(CodigoDocumentacaoTerminalDestino,     string,                                       Optional | Nillable) \
    M(CodigoDocumentacaoTerminalOrigem,      string,                                       Optional | Nillable) \
    M(DescricaoCarrier,                      string,                                       Optional | Nillable) \
    M(DescricaoViagem,                       string,                                       Optional | Nillable) \
    M(NumeroBooking,                         string,                                       Optional | Nillable) \
    M(NumeroControle,                        string,                                       Optional | Nillable) \
    M(OcorreuSinistroAvaria,                 Boolean,                                      Optional)            \
    M(PortoDestino,                          Integer,                                      Optional)            \
    M(PortoOrigem,                           Integer,                                      Optional)            \
    M(PortoPassagemCinco,                    Integer,                                      Optional)            \
    M(PortoPassagemDois,                     Integer,                                      Optional)            \
    M(PortoPassagemQuatro,                   Integer,                                      Optional)            \
    M(PortoPassagemTres,                     Integer,                                      Optional)            \
    M(PortoPassagemUm,                       Integer,                                      Optional)            \
    M(TerminalDestino,                       Integer,                                      Optional)            \
    M(TerminalOrigem,                        Integer,                                      Optional)            \
    M(TipoPropostaFeeder,                    xs::Dominio_Enumeradores::TipoPropostaFeeder, Optional)            \
    M(Viagem,                                Integer,                                      Optional)

// Manuseios goes through A because a list needs two names, its own and that of the items inside
// it, here "ModalAereoManuseio". The two Int64 numbers must not pass through an Integer on the way
// in or out: that type ends at 2147483647, so a ten-digit value such as 9999999999 would not
// survive. They are also Nillable, unlike the Integer members of these lists.
#define CARGO_Embarcador_CTe_ModalAereo_MEMBERS(M, A)                                                                               \
    M(ClasseTarifa,                       string,                                        Optional | Nillable)                       \
    M(CodigoTarifa,                       string,                                        Optional | Nillable)                       \
    M(DataPrevistaEntrega,                TXSDateTime*,                                  Optional)                                  \
    M(Dimensao,                           string,                                        Optional | Nillable)                       \
    A(Manuseios,                          xs::Embarcador_CTe::ArrayOfModalAereoManuseio, Optional | Nillable, "ModalAereoManuseio") \
    M(NumeroMinuta,                       Int64,                                         Optional | Nillable)                       \
    M(NumeroOperacionalConhecimentoAereo, Int64,                                         Optional | Nillable)                       \
    M(ValorTarifa,                        TXSDecimal*,                                   Optional | Nillable)

// Wraps one value in a record, because ArrayOfModalAereoManuseio holds pointers to records and not
// the bare values. Code that reads Manuseios therefore goes through an item first and then to its
// InformacaoManuseio, a member that shares its name with its type.
#define CARGO_Embarcador_CTe_ModalAereoManuseio_MEMBERS(M, A)                        \
    M(InformacaoManuseio, xs::Embarcador_Enumeradores::InformacaoManuseio, Optional)

// Barges are listed here, but the containers of a waterway CT-e are not: they hang from the CTe
// record itself, in its Containers member. Code that handles this mode of transport has to visit
// both places. Navio is an Integer while NumeroViagem is a string, so the two need different
// treatment when empty.
#define CARGO_Embarcador_CTe_ModalAquaviario_MEMBERS(M, A)                                                               \
    A(Balsas,              xs::Embarcador_CTe::ArrayOfModalAquaviarioBalsa, Optional | Nillable, "ModalAquaviarioBalsa") \
    M(Direcao,             string,                                          Optional | Nillable)                         \
    M(Navio,               Integer,                                         Optional)                                    \
    M(NumeroViagem,        string,                                          Optional | Nillable)                         \
    M(ValorAdicionalAfrmm, TXSDecimal*,                                     Optional | Nillable)                         \
    M(ValorPrestacaoAfrmm, TXSDecimal*,                                     Optional | Nillable)

// Takes A without using it, as do the other lists that have no array. The common signature lets
// one caller expand any list with the same two arguments; dropping A here would make such a call
// fail to compile.
#define CARGO_Embarcador_CTe_ModalAquaviarioBalsa_MEMBERS(M, A) \
    M(Balsa, string, Optional | Nillable)

// Second level of a chain of three: CTe.Containers holds these records, and Documentos in turn
// holds the documents of each one. Container, an Integer, and NumeroContainer, a string, are
// separate members, and setting one does not set the other. The seals have three fixed slots, so a
// fourth seal has no member of its own.
#define CARGO_Embarcador_CTe_ModalAquaviarioContainer_MEMBERS(M, A)                                                                            \
    M(Container,       Integer,                                                      Optional)                                                 \
    A(Documentos,      xs::Embarcador_CTe::ArrayOfModalAquaviarioContainerDocumento, Optional | Nillable, "ModalAquaviarioContainerDocumento") \
    M(Lacre1,          string,                                                       Optional | Nillable)                                      \
    M(Lacre2,          string,                                                       Optional | Nillable)                                      \
    M(Lacre3,          string,                                                       Optional | Nillable)                                      \
    M(NumeroContainer, string,                                                       Optional | Nillable)

// UnidadeMedidaRateada is a TXSDecimal*, an amount, and has nothing to do with the UnidadeMedida
// types despite its name. Being a pointer, it has to be checked for null before its value is read.
// Numero and Serie are strings, so leading zeros in them are kept.
#define CARGO_Embarcador_CTe_ModalAquaviarioContainerDocumento_MEMBERS(M, A)                 \
    M(Chave,                string,                                     Optional | Nillable) \
    M(Numero,               string,                                     Optional | Nillable) \
    M(Serie,                string,                                     Optional | Nillable) \
    M(TipoDocumento,        xs::Dominio_Enumeradores::TipoDocumentoCTe, Optional)            \
    M(UnidadeMedidaRateada, TXSDecimal*,                                Optional)

// The end date comes before the start date because of the character order of the names, so code
// that walks the rows meets DataFimPrestacaoServico first. All three members are pointers and
// Nillable, and a reader must allow for either date, or the tariff, being null.
#define CARGO_Embarcador_CTe_ModalDutoviario_MEMBERS(M, A)           \
    M(DataFimPrestacaoServico,    TXSDateTime*, Optional | Nillable) \
    M(DataInicioPrestacaoServico, TXSDateTime*, Optional | Nillable) \
    M(ValorTarifa,                TXSDecimal*,  Optional | Nillable)

// FerroviaEmitente and ResponsavelFaturamento share the type FerroviaResponsavel, so swapping them
// compiles without complaint. FerroviaEmitente stands before Ferrovias because the order is by
// character code, with capitals ahead of small letters: E is 69 and s is 115. A new row keeps the
// order only if it is placed by the same rule.
#define CARGO_Embarcador_CTe_ModalFerroviario_MEMBERS(M, A)                                                                         \
    M(ChaveCTeFerroviaOrigem, string,                                              Optional | Nillable)                             \
    M(FerroviaEmitente,       xs::Embarcador_Enumeradores::FerroviaResponsavel,    Optional | Nillable)                             \
    A(Ferrovias,              xs::Embarcador_CTe::ArrayOfModalFerroviarioFerrovia, Optional | Nillable, "ModalFerroviarioFerrovia") \
    M(NumeroFluxoFerroviario, string,                                              Optional | Nillable)                             \
    M(ResponsavelFaturamento, xs::Embarcador_Enumeradores::FerroviaResponsavel,    Optional | Nillable)                             \
    M(TipoTrafego,            xs::Embarcador_Enumeradores::TipoTrafego,            Optional)                                        \
    M(ValorFrete,             TXSDecimal*,                                         Optional)

// Ferrovia is a Double, although the record describes a railway and not a measure. A Double is
// exact for whole numbers up to 9007199254740992, so a 14-digit number fits, but leading zeros are
// lost and default formatting may switch to an exponent.
#define CARGO_Embarcador_CTe_ModalFerroviarioFerrovia_MEMBERS(M, A) \
    M(Ferrovia, Double, Optional)

// This Containers member has the same name as the one in CTe but another item type and item name,
// "ModalMultimodalContainer" in place of "ModalAquaviarioContainer". IndicadorNegociavel is
// Nillable, so besides the values of OpcaoSimNao it can also be nil.
#define CARGO_Embarcador_CTe_ModalMultimodal_MEMBERS(M, A)                                                                       \
    A(Containers,          xs::Embarcador_CTe::ArrayOfModalMultimodalContainer, Optional | Nillable, "ModalMultimodalContainer") \
    M(IndicadorNegociavel, xs::Dominio_Enumeradores::OpcaoSimNao,               Optional | Nillable)                             \
    M(NumeroCOTM,          string,                                              Optional | Nillable)

// Matches ModalAquaviarioContainer except that it has no NumeroContainer and its Documentos hold
// another record type. The two share no base in these lists, so copying from one to the other goes
// member by member, and a container number has nowhere to go.
#define CARGO_Embarcador_CTe_ModalMultimodalContainer_MEMBERS(M, A)                                                                       \
    M(Container,  Integer,                                                      Optional)                                                 \
    A(Documentos, xs::Embarcador_CTe::ArrayOfModalMultimodalContainerDocumento, Optional | Nillable, "ModalMultimodalContainerDocumento") \
    M(Lacre1,     string,                                                       Optional | Nillable)                                      \
    M(Lacre2,     string,                                                       Optional | Nillable)                                      \
    M(Lacre3,     string,                                                       Optional | Nillable)

// Repeats the five rows of ModalAquaviarioContainerDocumento, with the same types and flags, under
// a name of its own, which its table row needs in order to find it. A change to one list does not
// reach the other, so a member common to both must be edited twice.
#define CARGO_Embarcador_CTe_ModalMultimodalContainerDocumento_MEMBERS(M, A)                 \
    M(Chave,                string,                                     Optional | Nillable) \
    M(Numero,               string,                                     Optional | Nillable) \
    M(Serie,                string,                                     Optional | Nillable) \
    M(TipoDocumento,        xs::Dominio_Enumeradores::TipoDocumentoCTe, Optional)            \
    M(UnidadeMedidaRateada, TXSDecimal*,                                Optional)

// Motoristas and Veiculos use array types from other namespaces, so CARGO_CTECARGO_ARRAYS, whose
// rows are all Embarcador_CTe, does not list them. DataEntrega is a string here, unlike
// DataPrevistaEntrega in ModalAereo, so its type gives no date format and no check. In the tables
// that follow, an array row passes T eight arguments and a record row seven, the extra one being
// the element type in fourth place; one T cannot serve both.
#define CARGO_Embarcador_CTe_ModalRodoviario_MEMBERS(M, A)                                         \
    M(CIOT,        string,                                       Optional | Nillable)              \
    M(DataEntrega, string,                                       Optional | Nillable)              \
    M(Lotacao,     Boolean,                                      Optional)                         \
    A(Motoristas,  xs::Dominio_ObjetosDeValor::ArrayOfMotorista, Optional | Nillable, "Motorista") \
    M(RNTRC,       string,                                       Optional | Nillable)              \
    A(Veiculos,    xs::Embarcador_Frota::ArrayOfVeiculo,         Optional | Nillable, "Veiculo")

// The records: T(W, namespace, XML name, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_CTECARGO_RECORDS(T, W)                                                                                                  \
    T(W, Embarcador_CTe, InformacaoCarga,                   STD,                             NO, STD,                             NO) \
    T(W, Embarcador_CTe, QuantidadeCarga,                   STD,                             NO, STD,                             NO) \
    T(W, Embarcador_CTe, UnidadeMedida,                     (UnidadeMedida3, UnidadeMedida), NO, (UnidadeMedida3, UnidadeMedida), NO) \
    T(W, Embarcador_CTe, ProdutoPerigoso,                   STD,                             NO, STD,                             NO) \
    T(W, Embarcador_CTe, InformacaoModal,                   STD,                             NO, STD,                             NO) \
    T(W, Embarcador_CTe, ModalAereo,                        STD,                             NO, STD,                             NO) \
    T(W, Embarcador_CTe, ModalAereoManuseio,                STD,                             NO, STD,                             NO) \
    T(W, Embarcador_CTe, ModalAquaviario,                   STD,                             NO, STD,                             NO) \
    T(W, Embarcador_CTe, ModalAquaviarioBalsa,              STD,                             NO, STD,                             NO) \
    T(W, Embarcador_CTe, ModalAquaviarioContainer,          STD,                             NO, STD,                             NO) \
    T(W, Embarcador_CTe, ModalAquaviarioContainerDocumento, STD,                             NO, STD,                             NO) \
    T(W, Embarcador_CTe, ModalDutoviario,                   STD,                             NO, STD,                             NO) \
    T(W, Embarcador_CTe, ModalFerroviario,                  STD,                             NO, STD,                             NO) \
    T(W, Embarcador_CTe, ModalFerroviarioFerrovia,          STD,                             NO, STD,                             NO) \
    T(W, Embarcador_CTe, ModalMultimodal,                   STD,                             NO, STD,                             NO) \
    T(W, Embarcador_CTe, ModalMultimodalContainer,          STD,                             NO, STD,                             NO) \
    T(W, Embarcador_CTe, ModalMultimodalContainerDocumento, STD,                             NO, STD,                             NO) \
    T(W, Embarcador_CTe, ModalRodoviario,                   STD,                             NO, STD,                             NO)

// The arrays: T(W, namespace, XML name, element type, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_CTECARGO_ARRAYS(T, W)                                                                                                          \
    T(W, Embarcador_CTe, ArrayOfQuantidadeCarga,                   xs::Embarcador_CTe::QuantidadeCarga*,                   STD, NO, STD, NO) \
    T(W, Embarcador_CTe, ArrayOfProdutoPerigoso,                   xs::Embarcador_CTe::ProdutoPerigoso*,                   STD, NO, STD, NO) \
    T(W, Embarcador_CTe, ArrayOfModalAereoManuseio,                xs::Embarcador_CTe::ModalAereoManuseio*,                STD, NO, STD, NO) \
    T(W, Embarcador_CTe, ArrayOfModalAquaviarioBalsa,              xs::Embarcador_CTe::ModalAquaviarioBalsa*,              STD, NO, STD, NO) \
    T(W, Embarcador_CTe, ArrayOfModalAquaviarioContainer,          xs::Embarcador_CTe::ModalAquaviarioContainer*,          STD, NO, STD, NO) \
    T(W, Embarcador_CTe, ArrayOfModalAquaviarioContainerDocumento, xs::Embarcador_CTe::ModalAquaviarioContainerDocumento*, STD, NO, STD, NO) \
    T(W, Embarcador_CTe, ArrayOfModalFerroviarioFerrovia,          xs::Embarcador_CTe::ModalFerroviarioFerrovia*,          STD, NO, STD, NO) \
    T(W, Embarcador_CTe, ArrayOfModalMultimodalContainer,          xs::Embarcador_CTe::ModalMultimodalContainer*,          STD, NO, STD, NO) \
    T(W, Embarcador_CTe, ArrayOfModalMultimodalContainerDocumento, xs::Embarcador_CTe::ModalMultimodalContainerDocumento*, STD, NO, STD, NO)
