/*
 * Gives callers the typed client side of the invoice service: the cargo types, the INFe interface
 * whose operations take and return them, and the functions that register both. The declarations
 * depend on each other from top to bottom, so the short names come first, the types next and the
 * interface after them. Initialization() registers the interface and then runs the three
 * RegisterTypes procedures, guarded by one counter private to the unit. DeclaredTypes() reads a
 * constant table instead and gives the same answer before and after registration. Finalization()
 * calls the counter's Leave() and does nothing else.
 */
#pragma once
// Binding unit WSNFe: the cargo platform's invoice service. It declares its column of the
// cargo platform's schema tables (CargoSchema.h, CargoBinding.h): the types it holds, under its
// own names, and the service's interface; its initialization registers the interface and every
// type in the binding's order.

#include <cstdint>
#include <span>

#include "BindingRegistration.h"
#include "CargoBinding.h"
#include "CargoSchema.h"

namespace korva::soap::WSNFe {

// Stands ahead of the type and interface macros because names are looked up where a macro is
// expanded, and what follows is written with short names such as string, Integer, Optional and
// Nillable. The expansion sits inside korva::soap::WSNFe, so whatever it declares belongs to this
// namespace and stays apart from the aliases of WSMDFe and WSIntegracaoSafeTrace, which expand the
// macro for themselves. Moved outside the namespace, it would put those declarations into a scope
// that the binding headers share.
KORVA_SOAP_BINDING_ALIASES();
// Has to precede KORVA_SOAP_INTERFACE, since the operations need these types as parameters and
// results. In the operations table the records go by pointer, as in Protocolos4* or TokenNF2*,
// while arrays and StreamBody are written without one. The digit is part of the name and selects
// the type: NotaFiscal, NotaFiscal2, NotaFiscal3 and NotaFiscal4 are all registered, and
// RemoverNotaFiscal takes NotaFiscal3*. WSMDFe has some of the same names, such as Empresa4 and
// Pessoa2, so code that works with both bindings should qualify them with the namespace.
KORVA_CARGO_DECLARE_TYPES(WSNFe);

// INFe, the client interface of the invoice service: its 34 operations in slot order, each with
// its method information and the registration column of its parameters (Binding.h).
#define WSNFe_INFe_OPERATIONS(OP)                                                                                   \
    OP(BuscarNotasFiscaisVinculadas, RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2*,                             \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                   \
       In(Integer, protocoloCarga),                                                                                 \
       In(Integer, protocoloPedido),                                                                                \
       In(string, chaveCTe, R("", Nillable)),                                                                       \
       In(Integer, inicio),                                                                                         \
       In(Integer, limite))                                                                                         \
    OP(EnviarStreamImagemCanhoto, RetornoOfstring2*,                                                                \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                   \
       In(StreamBody, imagem, R(ns::Message, 0)))                                                                   \
    OP(EnviarImagemCanhotoLeituraOCR, RetornoOfboolean2*,                                                           \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                   \
       In(Integer, usuario),                                                                                        \
       In(string, tokenImagem, R("", Nillable)))                                                                    \
    OP(EnviarImagemCanhoto, RetornoOfboolean2*,                                                                     \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                   \
       In(string, latitude, R("", Nillable)),                                                                       \
       In(string, longitude, R("", Nillable)),                                                                      \
       In(Integer, usuario),                                                                                        \
       In(Integer, canhoto),                                                                                        \
       In(string, tokenImagem, R("", Nillable)),                                                                    \
       In(TXSDateTime*, dataEntregaNotaCliente, R("", Nillable)),                                                   \
       In(string, chaveNFe, R("", Nillable)),                                                                       \
       In(Integer, numeroNota),                                                                                     \
       In(Integer, serieNota),                                                                                      \
       In(string, cnpjCpfEmissor, R("", Nillable)))                                                                 \
    OP(BuscarCargasAguardandoNotasFiscais, RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2*,                        \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                   \
       In(Integer, inicio),                                                                                         \
       In(Integer, limite),                                                                                         \
       In(string, codigoTipoOperacao, R("", Nillable)))                                                             \
    OP(ConfirmarRecebimentoCargaAguardandoNotasFiscais, RetornoOfboolean2*,                                         \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                   \
       In(Protocolos4*, protocolo, R(ns::WebService_Carga, Nillable)))                                              \
    OP(EnviarArquivoXMLNFe, RetornoOfstring2*,                                                                      \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                   \
       In(StreamBody, arquivo, R(ns::Message, 0)))                                                                  \
    OP(IntegrarNotasFiscais, RetornoOfboolean2*,                                                                    \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                   \
       In(Protocolos4*, protocolo, R(ns::WebService_Carga, Nillable)),                                              \
       In(ArrayOfTokenNF, TokensXMLNotasFiscais, R(ns::Embarcador_NFe, Nillable, "TokenNF")))                       \
    OP(IntegrarNotasFiscaisComAverbacaoeValePedagio, RetornoOfboolean2*,                                            \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                   \
       In(Protocolos4*, protocolo, R(ns::WebService_Carga, Nillable)),                                              \
       In(ArrayOfTokenNF, TokensXMLNotasFiscais, R(ns::Embarcador_NFe, Nillable, "TokenNF")),                       \
       In(Averbacao2*, Averbacao, R(ns::Embarcador_Carga, Nillable)),                                               \
       In(ValePedagio2*, ValePedagio, R(ns::MDFe, Nillable)))                                                       \
    OP(IntegrarNotaFiscal, RetornoOfint2*,                                                                          \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                   \
       In(TokenNF2*, tokenXML, R(ns::Embarcador_NFe, Nillable)))                                                    \
    OP(InformarCancelamentoNotaFiscal, RetornoOfboolean2*,                                                          \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                   \
       In(Integer, protocoloNFe))                                                                                   \
    OP(IntegrarNotaFiscalPorPedido, RetornoOfboolean2*,                                                             \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                   \
       In(Pedido2*, Pedido, R(ns::WebService_Carga, Nillable)),                                                     \
       In(TokenNF2*, TokenXMLNotaFiscal, R(ns::Embarcador_NFe, Nillable)))                                          \
    OP(SolicitarNotasFiscais, RetornoOfboolean2*,                                                                   \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                   \
       In(Integer, protocoloCarga))                                                                                 \
    OP(BuscarCanhotosAvulsos, RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2*,                                 \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                   \
       In(Integer, protocoloIntegracaoCarga),                                                                       \
       In(Integer, inicio),                                                                                         \
       In(Integer, limite))                                                                                         \
    OP(BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario, RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2*, \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                   \
       In(Integer, inicio),                                                                                         \
       In(Integer, limite))                                                                                         \
    OP(ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario, RetornoOfboolean2*,                    \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                   \
       In(Integer, protocoloNFe))                                                                                   \
    OP(ExcluirNotaFiscalPorChave, RetornoOfboolean2*,                                                               \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                   \
       In(Protocolos4*, protocolo, R(ns::WebService_Carga, Nillable)),                                              \
       In(string, chaveNFe, R("", Nillable)))                                                                       \
    OP(ExcluirNotaFiscal, RetornoOfboolean2*,                                                                       \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                   \
       In(Protocolos4*, protocolo, R(ns::WebService_Carga, Nillable)),                                              \
       In(Integer, protocoloNotaFiscal))                                                                            \
    OP(RemoverNotaFiscal, RetornoOfboolean2*,                                                                       \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                   \
       In(NotaFiscal3*, notaFiscal, R(ns::WebService_Carga, Nillable)))                                             \
    OP(InformarNotasFiscaisPorNumeroControle, RetornoOfboolean2*,                                                   \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                   \
       In(ArrayOfNotaFiscal, notasFiscais, R(ns::Embarcador_NFe, Nillable, "NotaFiscal")),                          \
       In(string, NumeroControle, R("", Nillable)))                                                                 \
    OP(InformarDadosContabeisNotaFiscal, RetornoOfboolean2*,                                                        \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                   \
       In(ArrayOfNotaFiscal, notasFiscais, R(ns::Embarcador_NFe, Nillable, "NotaFiscal")))                          \
    OP(IntegrarDadosNotasFiscais, RetornoOfboolean2*,                                                               \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                   \
       In(Protocolos4*, protocolo, R(ns::WebService_Carga, Nillable)),                                              \
       In(ArrayOfNotaFiscal, notasFiscais, R(ns::Embarcador_NFe, Nillable, "NotaFiscal")))                          \
    OP(EnviarStreamImagemOcorrencia, RetornoOfstring2*,                                                             \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                   \
       In(StreamBody, imagem, R(ns::Message, 0)))                                                                   \
    OP(EnviarDigitalizacaoCanhoto, RetornoOfboolean2*,                                                              \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                   \
       In(Canhoto2*, canhotoIntegracao, R(ns::Embarcador_NFe, Nillable)))                                           \
    OP(EnviarImagemOcorrencia, RetornoOfboolean2*,                                                                  \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                   \
       In(Integer, usuario),                                                                                        \
       In(Integer, ocorrencia),                                                                                     \
       In(string, tokenImagem, R("", Nillable)))                                                                    \
    OP(BuscarCanhotosNotasFiscaisDigitalizados, RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2*,                     \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                   \
       In(Integer, inicio),                                                                                         \
       In(Integer, limite))                                                                                         \
    OP(ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais, RetornoOfboolean2*,                                     \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                   \
       In(Integer, protocolo))                                                                                      \
    OP(BuscarCanhoto, RetornoOfCanhotoNotaFiscal6G1AQy_Sx2*,                                                        \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                   \
       In(Integer, protocolo))                                                                                      \
    OP(BuscarCanhotoPorChaveNFe, RetornoOfCanhotoNotaFiscal6G1AQy_Sx2*,                                             \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                   \
       In(string, chaveNFe, R("", Nillable)))                                                                       \
    OP(SolicitarCancelamentoDoPedido, RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2*,                            \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                   \
       In(Integer, protocoloIntegracaoPedido),                                                                      \
       In(string, motivoDoCancelamento, R("", Nillable)))                                                           \
    OP(EnvioNFeColeta, RetornoOfboolean2*,                                                                          \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                   \
       In(string, numeroOS, R("", Nillable)),                                                                       \
       In(string, numeroContainer, R("", Nillable)),                                                                \
       In(TXSDecimal*, taraContainer),                                                                              \
       In(ArrayOfstring, listaLacres, R(ns::SerializationArrays, Nillable, "string")),                              \
       In(ArrayOfstring, listaChaves, R(ns::SerializationArrays, Nillable, "string")))                              \
    OP(BuscarNotasPorNumeroCarga, RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2*,                            \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                   \
       In(ArrayOfstring, numerosCarga, R(ns::SerializationArrays, Nillable, "string")),                             \
       In(string, dataCriacaoCargaInicial, R("", Nillable)),                                                        \
       In(string, dataCriacaoCargaFinal, R("", Nillable)),                                                          \
       In(string, codigoIntegracaoFilial, R("", Nillable)),                                                         \
       In(string, destinatario, R("", Nillable)),                                                                   \
       In(string, codigoTipoOperacao, R("", Nillable)))                                                             \
    OP(EnviarXMLNotaFiscal, RetornoOfstring2*,                                                                      \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                   \
       In(StreamBody, arquivo, R(ns::Message, 0)))                                                                  \
    OP(VincularNotaFiscal, RetornoOfboolean2*,                                                                      \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                   \
       In(Protocolos4*, protocolo, R(ns::WebService_Carga, Nillable)),                                              \
       In(ArrayOfNotaFiscalChave, listaNotasFiscaisChaves, R(ns::Embarcador_NFe, Nillable, "NotaFiscalChave")))
// Expands the operations table, so the order of rows and parameters is part of the interface. A
// row inserted before BuscarCanhoto, the 28th of 34, would shift it and the six after it. The
// action template gives INFe/BuscarCanhoto for that operation; the prefix separates it from IMDFe,
// which uses the same ns::DefaultService. Every result is marked optional and nillable, so a
// caller has to expect a null pointer. Where inicio and limite occur they are neighbouring
// Integers, and swapping them still compiles. BuscarNotasPorNumeroCarga returns a page type but
// takes neither.
KORVA_SOAP_INTERFACE(INFe, "{962A44B6-80C1-3A54-84D7-09A893F36BCC}", ns::DefaultService, "utf-8",
                     "INFe/%operationName%", ioDocument, WSNFe_INFe_OPERATIONS);

// Makes 255 registrations when it runs in full: INFe, then 100, 100 and 54 types. That happens
// only if the counter's Enter() returns true; otherwise the call returns before the first of them.
// The return type is void, so the caller is not told which of the two happened. Code that needs
// the types registered should call this rather than the numbered procedures, because only this
// path includes the interface and passes the guard.
void Initialization();
// Calls Leave() on the counter that Initialization() enters, so a caller should pair the two and
// keep them in that order. It takes no type out of the registry itself, leaves the table behind
// DeclaredTypes() as it was, and does not reach the counters of the other bindings, since each
// unit holds its own in an unnamed namespace.
void Finalization();
// Passes on the counter's value and registers nothing. The number concerns initialization, not
// types: the size of the span from DeclaredTypes() tells how many types are declared. It is also
// unrelated to kOrderComplete, a compile-time constant that is true whether or not
// Initialization() has run.
std::int32_t InitCount();
/// The registration of the binding's types, in 3 procedures called in this order by the
/// initialization, after the interface: 100, 100, 54 types.
void RegisterTypes1();
// Covers positions 101 to 200 of the type order. The cut falls inside a pair: CanhotoNotaFiscal2
// ends the first list and CanhotoNotaFiscal opens this one, so running this procedure before
// RegisterTypes1() would register the two the other way round. Like its siblings it does not look
// at the counter, so a direct call registers its 100 types whatever InitCount() returns. When a
// type is moved across a boundary, it must leave one list as it enters the other, or it would be
// registered twice or not at all.
void RegisterTypes2();
// Covers positions 201 to 254, from MotoristaContato2 to Viagem. It has to run last, because
// ArrayOfMotoristaContato closes the second list directly ahead of MotoristaContato2. A new type
// added after Viagem keeps the other 254 positions unchanged, whereas one added to an earlier list
// pushes every later type back by one. Adding a type to these lists does not add it to
// DeclaredTypes(), which takes its entries from the cargo schema macro, so the two have to be kept
// in agreement.
void RegisterTypes3();
/// Every type the binding declares, its interface included.
std::span<const TDeclaredType> DeclaredTypes();
/// The initialization registers the binding's whole order.
inline constexpr bool kOrderComplete = true;

}  // namespace korva::soap::WSNFe
