/*
 * Describes the cargo services' response wrappers as X-macro lists, so one description can serve
 * whatever code a caller supplies as callbacks. An envelope's member list forwards the callbacks M
 * and A to one of four kind macros, which settles the payload's flags and item name and hands over
 * to CARGO_ENVELOPE for the expansion. The closing table passes the same envelope names to a
 * callback T, together with a caller's context W and one column per binding. Nothing is expanded
 * here, so the xs types, the flags and the scalar names need to be visible only where a list is
 * used. A new envelope needs both a member list and a table row, under exactly the same XML name.
 */
#pragma once
// The cargo platform's result envelopes (see CargoBinding.h): one member list per
// record, CARGO_<namespace>_<XML name>_MEMBERS, naming every non-scalar type by its schema
// identity, xs::<namespace>::<XML name>; then the tables of the records and arrays with
// their names in each cargo binding.

// Every result envelope has the same five members; only its payload, Objeto, differs. Its
// kind picks the flags of Objeto, here and nowhere else: a record, a paging container, an
// array or a text is optional and nillable, an Integer, a Boolean or an enumeration optional
// only; an array payload carries the item name of its elements, any other none (""). What an
// envelope frees follows from the type of Objeto (Binding.h): a record or container object,
// or the elements of an array of records, with the envelope; a scalar payload owns nothing.
#define CARGO_ENVELOPE(M, A, Payload, PayloadFlags, Item) \
    M(CodigoMensagem, Integer, Optional)                  \
    M(DataRetorno,    string,  Optional | Nillable)       \
    M(Mensagem,       string,  Optional | Nillable)       \
    A(Objeto,         Payload, PayloadFlags, Item)        \
    M(Status,         Boolean, Optional)
// The star belongs to the argument, not to this macro: callers pass a pointer type such as
// xs::WebService_Carga::Carga*, and Objeto gets precisely that type. The flags reach A as the bare
// tokens Optional | Nillable, so a callback that puts them into a larger expression has to
// parenthesise them; & binds tighter than | and would otherwise take only Nillable.
#define CARGO_ENVELOPE_OF_RECORD(M, A, Record) CARGO_ENVELOPE(M, A, Record, Optional | Nillable, "")
// Array is passed without a star, unlike a record, and Item is a quoted literal because A receives
// it as a value and not as a type. Item has to be given separately since a macro cannot take
// "Carga" out of the type name ArrayOfCarga. A mismatch between the two would still expand without
// complaint.
#define CARGO_ENVELOPE_OF_ARRAY(M, A, Array, Item) \
    CARGO_ENVELOPE(M, A, Array, Optional | Nillable, Item)
// Takes no payload argument because the type is fixed to string. It shares the nillable flags of
// the record kind, which is what separates it from CARGO_ENVELOPE_OF_VALUE: passing string to that
// macro would silently lose Nillable.
#define CARGO_ENVELOPE_OF_TEXT(M, A) CARGO_ENVELOPE(M, A, string, Optional | Nillable, "")
// Value is a plain type with no star. Without Nillable the payload may be left out but is not
// declared as able to be nil, so an enumeration or number belongs here and not under the record
// macro, which would add that flag.
#define CARGO_ENVELOPE_OF_VALUE(M, A, Value) CARGO_ENVELOPE(M, A, Value, Optional, "")

// One line per envelope: its payload, by kind.

#define CARGO_VUR_WebService_RetornoOfAgrupamentoCargaYCIsJlsP_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_RECORD(M, A, xs::Embarcador_Carga::AgrupamentoCarga*)
// Worked through, this list becomes M for CodigoMensagem, DataRetorno and Mensagem, then A(Objeto,
// xs::WebService_Carga::ArrayOfCargaAgrupadaAguardandoIntegracao, Optional | Nillable,
// "CargaAgrupadaAguardandoIntegracao"), then M for Status. The calls come out with no separators
// between them, so M and A must supply any comma or semicolon themselves. In this list and its
// neighbours the backslash must stay the last character of its line, and a // comment placed
// before it would swallow the line that follows.
#define CARGO_VUR_WebService_RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_ARRAY(M, A, xs::WebService_Carga::ArrayOfCargaAgrupadaAguardandoIntegracao, "CargaAgrupadaAguardandoIntegracao")
// The elements come from WebService_CargaCancelamento, while RetornoOfCargaCancelamentoVQbIXuKl
// further down carries a record of the same name from WebService_Carga. They are different types,
// and both envelopes are listed for WSCargas, so the namespace has to be kept when either is
// edited.
#define CARGO_VUR_WebService_RetornoOfArrayOfCargaCancelamentog6I2ue_Sm_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_ARRAY(M, A, xs::WebService_CargaCancelamento::ArrayOfCargaCancelamento, "CargaCancelamento")
#define CARGO_VUR_WebService_RetornoOfArrayOfCargaIntegracaoVQbIXuKl_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_ARRAY(M, A, xs::WebService_Carga::ArrayOfCargaIntegracao, "CargaIntegracao")
#define CARGO_VUR_WebService_RetornoOfArrayOfCargaSituacaoVQbIXuKl_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_ARRAY(M, A, xs::WebService_Carga::ArrayOfCargaSituacao, "CargaSituacao")
// The tail of an envelope name goes with the namespace of its payload: VQbIXuKl appears here with
// WebService_Carga and YCIsJlsP with Embarcador_Carga. It is part of the XML name and has to be
// copied unchanged, including its letter case.
#define CARGO_VUR_WebService_RetornoOfArrayOfCargaVQbIXuKl_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_ARRAY(M, A, xs::WebService_Carga::ArrayOfCarga, "Carga")
#define CARGO_VUR_WebService_RetornoOfArrayOfDadosAverbacao_S2VakUsz_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_ARRAY(M, A, xs::Embarcador_CTe::ArrayOfDadosAverbacao, "DadosAverbacao")
#define CARGO_VUR_WebService_RetornoOfArrayOfDocumentacaooGuvdyq5_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_ARRAY(M, A, xs::Embarcador_Documentos::ArrayOfDocumentacao, "Documentacao")
#define CARGO_VUR_WebService_RetornoOfArrayOfEDINotfisYCIsJlsP_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_ARRAY(M, A, xs::Embarcador_Carga::ArrayOfEDINotfis, "EDINotfis")
// Protocolos of WebService_Carga is returned in three shapes: as an array here, as a page in
// RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU and as a single record in
// RetornoOfProtocolosVQbIXuKl. Each has its own XML name and payload type, so they cannot stand in
// for one another.
#define CARGO_VUR_WebService_RetornoOfArrayOfProtocolosVQbIXuKl_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_ARRAY(M, A, xs::WebService_Carga::ArrayOfProtocolos, "Protocolos")
#define CARGO_VUR_WebService_RetornoOfArrayOfRateioFreteProdutoknUzgH84_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_ARRAY(M, A, xs::Embarcador_Pedido::ArrayOfRateioFreteProduto, "RateioFreteProduto")
#define CARGO_VUR_WebService_RetornoOfArrayOfSituacaoCTepIzbOyUQ_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_ARRAY(M, A, xs::WebService_CTe::ArrayOfSituacaoCTe, "SituacaoCTe")
// The quoted "string" is the item name of the elements and is unrelated to the type token string
// used for Mensagem. The payload type is the array ArrayOfstring, with a small s, so this envelope
// belongs to the array kind and not to CARGO_ENVELOPE_OF_TEXT.
#define CARGO_VUR_WebService_RetornoOfArrayOfstringuHEDJ7Dj_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_ARRAY(M, A, xs::SerializationArrays::ArrayOfstring, "string")
// Two CTe records exist, this one from Embarcador_CTe and the next from WebService_CTe. Both
// envelopes are listed for WSCTe, so the binding does not tell them apart; only the name's tail
// and the payload's namespace do.
#define CARGO_VUR_WebService_RetornoOfCTe_S2VakUsz_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_RECORD(M, A, xs::Embarcador_CTe::CTe*)
#define CARGO_VUR_WebService_RetornoOfCTepIzbOyUQ_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_RECORD(M, A, xs::WebService_CTe::CTe*)
#define CARGO_VUR_WebService_RetornoOfCanhotoNotaFiscal6G1AQy_Sx_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_RECORD(M, A, xs::Embarcador_NFe::CanhotoNotaFiscal*)
#define CARGO_VUR_WebService_RetornoOfCargaCancelamentoVQbIXuKl_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_RECORD(M, A, xs::WebService_Carga::CargaCancelamento*)
#define CARGO_VUR_WebService_RetornoOfCargaVQbIXuKl_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_RECORD(M, A, xs::WebService_Carga::Carga*)
// This Carga is the one from WebService_Carga_Resumo, a separate type from the
// WebService_Carga::Carga of the list above. Both are listed for WSCargas, and swapping the two
// payloads would still expand, only with the wrong type behind Objeto.
#define CARGO_VUR_WebService_RetornoOfCargapqvO6z3K_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_RECORD(M, A, xs::WebService_Carga_Resumo::Carga*)
#define CARGO_VUR_WebService_RetornoOfCarregamentoPreCargaYCIsJlsP_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_RECORD(M, A, xs::Embarcador_Carga::CarregamentoPreCarga*)
#define CARGO_VUR_WebService_RetornoOfDocumentosCTepIzbOyUQ_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_RECORD(M, A, xs::WebService_CTe::DocumentosCTe*)
#define CARGO_VUR_WebService_RetornoOfFaturasCTepIzbOyUQ_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_RECORD(M, A, xs::WebService_CTe::FaturasCTe*)
#define CARGO_VUR_WebService_RetornoOfMDFeUBGeyIFJ_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_RECORD(M, A, xs::WebService_MDFe::MDFe*)
// From here to RetornoOfPaginacaoOfint the payload is itself a container in VUR_WebService, passed
// by pointer and therefore treated as a record, with an empty item name. Its name follows from the
// envelope's: drop RetornoOf at the front and 51p1vPsU at the end, and
// RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU leaves PaginacaoOfCTeAverbacaopIzbOyUQ.
#define CARGO_VUR_WebService_RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_RECORD(M, A, xs::VUR_WebService::PaginacaoOfCTeAverbacaopIzbOyUQ*)
#define CARGO_VUR_WebService_RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_RECORD(M, A, xs::VUR_WebService::PaginacaoOfCTeComplementarpIzbOyUQ*)
#define CARGO_VUR_WebService_RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_RECORD(M, A, xs::VUR_WebService::PaginacaoOfCTeFaturapIzbOyUQ*)
#define CARGO_VUR_WebService_RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_RECORD(M, A, xs::VUR_WebService::PaginacaoOfCTepIzbOyUQ*)
#define CARGO_VUR_WebService_RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_RECORD(M, A, xs::VUR_WebService::PaginacaoOfCanhoto6G1AQy_Sx*)
#define CARGO_VUR_WebService_RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_RECORD(M, A, xs::VUR_WebService::PaginacaoOfCanhotoAvulso6G1AQy_Sx*)
#define CARGO_VUR_WebService_RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_RECORD(M, A, xs::VUR_WebService::PaginacaoOfCarregamentoYCIsJlsP*)
#define CARGO_VUR_WebService_RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_RECORD(M, A, xs::VUR_WebService::PaginacaoOfDadosNotaFiscalgj5B5PAD*)
#define CARGO_VUR_WebService_RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_RECORD(M, A, xs::VUR_WebService::PaginacaoOfMDFeUBGeyIFJ*)
#define CARGO_VUR_WebService_RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_RECORD(M, A, xs::VUR_WebService::PaginacaoOfModeloVeicularYCIsJlsP*)
#define CARGO_VUR_WebService_RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_RECORD(M, A, xs::VUR_WebService::PaginacaoOfNotaFiscal6G1AQy_Sx*)
#define CARGO_VUR_WebService_RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_RECORD(M, A, xs::VUR_WebService::PaginacaoOfProtocolosVQbIXuKl*)
// The two fives in a row are correct: the container name ends in oGuvdyq5 and the envelope's own
// tail begins with 51p1vPsU. Removing one would break the match with the table row. This page
// differs from the VQbIXuKl one above, which is also listed for WSNFe.
#define CARGO_VUR_WebService_RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_RECORD(M, A, xs::VUR_WebService::PaginacaoOfProtocolosoGuvdyq5*)
#define CARGO_VUR_WebService_RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_RECORD(M, A, xs::VUR_WebService::PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H*)
#define CARGO_VUR_WebService_RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_RECORD(M, A, xs::VUR_WebService::PaginacaoOfTipoCargaEmbarcadorYCIsJlsP*)
#define CARGO_VUR_WebService_RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_RECORD(M, A, xs::VUR_WebService::PaginacaoOfTipoOperacaoYCIsJlsP*)
#define CARGO_VUR_WebService_RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_RECORD(M, A, xs::VUR_WebService::PaginacaoOfTitulopIzbOyUQ*)
#define CARGO_VUR_WebService_RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_RECORD(M, A, xs::VUR_WebService::PaginacaoOfValePedagioVQbIXuKl*)
// Although int is a scalar, the payload is the page that holds the numbers, so it is passed as a
// pointer and may be nil. RetornoOfint, by contrast, carries a bare Integer. This page is listed
// for both WSCargas and WSCTe, so a change to it reaches two bindings.
#define CARGO_VUR_WebService_RetornoOfPaginacaoOfint51p1vPsU_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_RECORD(M, A, xs::VUR_WebService::PaginacaoOfint*)
#define CARGO_VUR_WebService_RetornoOfProtocoloMDFeManualUBGeyIFJ_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_RECORD(M, A, xs::WebService_MDFe::ProtocoloMDFeManual*)
#define CARGO_VUR_WebService_RetornoOfProtocolosVQbIXuKl_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_RECORD(M, A, xs::WebService_Carga::Protocolos*)
// An enumeration is named by its schema identity like a record but takes no star, and goes through
// the value macro. Objeto is then Optional without Nillable. The envelope is listed for WSCargas
// and WSNFe.
#define CARGO_VUR_WebService_RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_VALUE(M, A, xs::Embarcador_Enumeradores::RetornoSolicitacaoCancelamento)
#define CARGO_VUR_WebService_RetornoOfStatusMDFeCgwIm_SdB_MEMBERS(M, A) \
    CARGO_ENVELOPE_OF_VALUE(M, A, xs::Dominio_Enumeradores::StatusMDFe)
// Expands its payload line to A(Objeto, Boolean, Optional, ""), the same type and flag as Status,
// so the two members differ only in name and in the callback that receives them. It is listed for
// all four bindings.
#define CARGO_VUR_WebService_RetornoOfboolean_MEMBERS(M, A) CARGO_ENVELOPE_OF_VALUE(M, A, Boolean)
#define CARGO_VUR_WebService_RetornoOfint_MEMBERS(M, A) CARGO_ENVELOPE_OF_VALUE(M, A, Integer)
// The last list before the table, whose rows follow the same order as the lists. Names sort with
// capitals before small letters, which is why CTe comes before Canhoto and why boolean, int and
// string stand at the end. In the table each row but the last ends in a backslash, so a row
// appended after this envelope's must first give the present last row one.
#define CARGO_VUR_WebService_RetornoOfstring_MEMBERS(M, A) CARGO_ENVELOPE_OF_TEXT(M, A)

// The records: T(W, namespace, XML name, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_ENVELOPES_RECORDS(T, W)                                                                    \
    T(W, VUR_WebService, RetornoOfAgrupamentoCargaYCIsJlsP,                          STD, NO,  NO,  NO)  \
    T(W, VUR_WebService, RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl,  STD, NO,  NO,  NO)  \
    T(W, VUR_WebService, RetornoOfArrayOfCargaCancelamentog6I2ue_Sm,                 STD, NO,  NO,  NO)  \
    T(W, VUR_WebService, RetornoOfArrayOfCargaIntegracaoVQbIXuKl,                    STD, NO,  NO,  NO)  \
    T(W, VUR_WebService, RetornoOfArrayOfCargaSituacaoVQbIXuKl,                      STD, NO,  NO,  NO)  \
    T(W, VUR_WebService, RetornoOfArrayOfCargaVQbIXuKl,                              STD, NO,  NO,  NO)  \
    T(W, VUR_WebService, RetornoOfArrayOfDadosAverbacao_S2VakUsz,                    NO,  NO,  STD, NO)  \
    T(W, VUR_WebService, RetornoOfArrayOfDocumentacaooGuvdyq5,                       STD, NO,  NO,  NO)  \
    T(W, VUR_WebService, RetornoOfArrayOfEDINotfisYCIsJlsP,                          STD, NO,  NO,  NO)  \
    T(W, VUR_WebService, RetornoOfArrayOfProtocolosVQbIXuKl,                         STD, NO,  NO,  NO)  \
    T(W, VUR_WebService, RetornoOfArrayOfRateioFreteProdutoknUzgH84,                 STD, NO,  NO,  NO)  \
    T(W, VUR_WebService, RetornoOfArrayOfSituacaoCTepIzbOyUQ,                        NO,  NO,  STD, NO)  \
    T(W, VUR_WebService, RetornoOfArrayOfstringuHEDJ7Dj,                             STD, NO,  NO,  NO)  \
    T(W, VUR_WebService, RetornoOfCTe_S2VakUsz,                                      NO,  NO,  STD, NO)  \
    T(W, VUR_WebService, RetornoOfCTepIzbOyUQ,                                       NO,  NO,  STD, NO)  \
    T(W, VUR_WebService, RetornoOfCanhotoNotaFiscal6G1AQy_Sx,                        NO,  STD, NO,  NO)  \
    T(W, VUR_WebService, RetornoOfCargaCancelamentoVQbIXuKl,                         STD, NO,  NO,  NO)  \
    T(W, VUR_WebService, RetornoOfCargaVQbIXuKl,                                     STD, NO,  NO,  NO)  \
    T(W, VUR_WebService, RetornoOfCargapqvO6z3K,                                     STD, NO,  NO,  NO)  \
    T(W, VUR_WebService, RetornoOfCarregamentoPreCargaYCIsJlsP,                      STD, NO,  NO,  NO)  \
    T(W, VUR_WebService, RetornoOfDocumentosCTepIzbOyUQ,                             NO,  NO,  STD, NO)  \
    T(W, VUR_WebService, RetornoOfFaturasCTepIzbOyUQ,                                NO,  NO,  STD, NO)  \
    T(W, VUR_WebService, RetornoOfMDFeUBGeyIFJ,                                      NO,  NO,  NO,  STD) \
    T(W, VUR_WebService, RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU,           NO,  NO,  STD, NO)  \
    T(W, VUR_WebService, RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU,        NO,  NO,  STD, NO)  \
    T(W, VUR_WebService, RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU,              NO,  NO,  STD, NO)  \
    T(W, VUR_WebService, RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU,                    NO,  NO,  STD, NO)  \
    T(W, VUR_WebService, RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU,               NO,  STD, NO,  NO)  \
    T(W, VUR_WebService, RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU,         NO,  STD, NO,  NO)  \
    T(W, VUR_WebService, RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU,           STD, NO,  NO,  NO)  \
    T(W, VUR_WebService, RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU,        NO,  STD, NO,  NO)  \
    T(W, VUR_WebService, RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU,                   NO,  NO,  NO,  STD) \
    T(W, VUR_WebService, RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU,         STD, NO,  NO,  NO)  \
    T(W, VUR_WebService, RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU,            NO,  STD, NO,  NO)  \
    T(W, VUR_WebService, RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU,             STD, STD, NO,  NO)  \
    T(W, VUR_WebService, RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU,             STD, NO,  NO,  NO)  \
    T(W, VUR_WebService, RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU, STD, NO,  NO,  NO)  \
    T(W, VUR_WebService, RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU,    STD, NO,  NO,  NO)  \
    T(W, VUR_WebService, RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU,           STD, NO,  NO,  NO)  \
    T(W, VUR_WebService, RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU,                 NO,  NO,  STD, NO)  \
    T(W, VUR_WebService, RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU,            STD, NO,  NO,  NO)  \
    T(W, VUR_WebService, RetornoOfPaginacaoOfint51p1vPsU,                            STD, NO,  STD, NO)  \
    T(W, VUR_WebService, RetornoOfProtocoloMDFeManualUBGeyIFJ,                       NO,  NO,  NO,  STD) \
    T(W, VUR_WebService, RetornoOfProtocolosVQbIXuKl,                                STD, NO,  NO,  NO)  \
    T(W, VUR_WebService, RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX,            STD, STD, NO,  NO)  \
    T(W, VUR_WebService, RetornoOfStatusMDFeCgwIm_SdB,                               NO,  NO,  NO,  STD) \
    T(W, VUR_WebService, RetornoOfboolean,                                           STD, STD, STD, STD) \
    T(W, VUR_WebService, RetornoOfint,                                               STD, STD, NO,  NO)  \
    T(W, VUR_WebService, RetornoOfstring,                                            STD, STD, STD, STD)
