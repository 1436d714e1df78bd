/*
 * Declares the client side of the transport-document service: the cargo types it exchanges, the
 * ICTe interface and the functions that register them. The operation list is a macro that takes
 * another macro, OP; the declaration here and the definition in the source file both expand it, so
 * each operation is written once. Operations take scalars, enumerations and arrays by value,
 * records and decimals by pointer, and return a pointer to an envelope type whose name starts with
 * RetornoOf. Initialization registers ICTe and then the types in four batches, while DeclaredTypes
 * gives callers a list of what the binding declares.
 */
#pragma once
// Binding unit WSCTe: the cargo platform's transport-document service. It declares its column of the
// cargo platform's schema tables (CargoSchema.h, CargoBinding.h): the types it holds, under its
// own names, and the service's interface; its initialization registers the interface and every
// type in the binding's order.

#include <cstdint>
#include <span>

#include "BindingRegistration.h"
#include "CargoBinding.h"
#include "CargoSchema.h"

namespace korva::soap::WSCTe {

// Stands ahead of the declarations, which write their types unqualified. In the operation list
// each kind of parameter keeps one form of registration column. Integer and TXSDecimal* have none;
// a string has an empty namespace and Nillable; a record pointer has its schema namespace and
// Nillable; the enumeration and the stream body have a namespace and flags 0. An array also gives
// the name of its elements as a third entry: "string" for chavesCTe, "CTe" for Ctes and "TokenCte"
// for TokensXMLCtes. A new parameter should take the form of its kind.
KORVA_SOAP_BINDING_ALIASES();
// Has to come before the interface, whose signatures name these types. One base name can belong to
// several types that are registered as separate entries: CTe, CTe2, CTe3 and CTe4 are all in this
// binding, and so are ArrayOfCTe and ArrayOfCTe2. The digit is part of the name and says nothing
// about which type is the right one. EnviarCTe and EnviarCTeAnterior take CTe3*, while
// IntegrarDadosCTesAnteriores takes ArrayOfCTe2. Check the digit when editing a signature, because
// a dropped or mistyped one can still give a name that exists and compiles.
KORVA_CARGO_DECLARE_TYPES(WSCTe);

// ICTe, the client interface of the transport-document service: its 42 operations in slot order,
// each with its method information and the registration column of its parameters (Binding.h).
#define WSCTe_ICTe_OPERATIONS(OP)                                                                              \
    OP(BuscarAverbacaoCTes, RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2*,                                \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(Protocolos2*, protocolo, R(ns::WebService_Carga, Nillable)),                                         \
       In(TipoDocumentoRetorno, tipoDocumentoRetorno, R(ns::Embarcador_Enumeradores, 0)),                      \
       In(Integer, inicio),                                                                                    \
       In(Integer, limite))                                                                                    \
    OP(BuscarCTes, RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2*,                                                  \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(Protocolos2*, protocolo, R(ns::WebService_Carga, Nillable)),                                         \
       In(TipoDocumentoRetorno, tipoDocumentoRetorno, R(ns::Embarcador_Enumeradores, 0)),                      \
       In(Integer, inicio),                                                                                    \
       In(Integer, limite))                                                                                    \
    OP(BuscarCTesTk, RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2*,                                                \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(Protocolos2*, protocolo, R(ns::WebService_Carga, Nillable)),                                         \
       In(TipoDocumentoRetorno, tipoDocumentoRetorno, R(ns::Embarcador_Enumeradores, 0)),                      \
       In(string, token, R("", Nillable)),                                                                     \
       In(Integer, inicio),                                                                                    \
       In(Integer, limite))                                                                                    \
    OP(BuscarCTesPorCarga, RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2*,                                          \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(Integer, protocoloIntegracaoCarga),                                                                  \
       In(TipoDocumentoRetorno, tipoDocumentoRetorno, R(ns::Embarcador_Enumeradores, 0)),                      \
       In(Integer, inicio),                                                                                    \
       In(Integer, limite))                                                                                    \
    OP(BuscarCTesPorOcorrencia, RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2*,                                     \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(Integer, protocoloIntegracaoOcorrencia),                                                             \
       In(TipoDocumentoRetorno, tipoDocumentoRetorno, R(ns::Embarcador_Enumeradores, 0)),                      \
       In(Integer, inicio),                                                                                    \
       In(Integer, limite))                                                                                    \
    OP(BuscarCTesPorBoleto, RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2*,                                         \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(string, nossoNumeroBoleto, R("", Nillable)),                                                         \
       In(string, numeroBanco, R("", Nillable)),                                                               \
       In(TipoDocumentoRetorno, tipoDocumentoRetorno, R(ns::Embarcador_Enumeradores, 0)),                      \
       In(Integer, inicio),                                                                                    \
       In(Integer, limite))                                                                                    \
    OP(BuscarCTesPorPeriodo, RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2*,                                        \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(string, dataInicial, R("", Nillable)),                                                               \
       In(string, dataFinal, R("", Nillable)),                                                                 \
       In(TipoDocumentoRetorno, tipoDocumentoRetorno, R(ns::Embarcador_Enumeradores, 0)),                      \
       In(Integer, inicio),                                                                                    \
       In(Integer, limite),                                                                                    \
       In(string, codigoTipoOperacao, R("", Nillable)),                                                        \
       In(string, situacao, R("", Nillable)))                                                                  \
    OP(BuscarCTesPorPeriodoTk, RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2*,                                      \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(string, dataInicial, R("", Nillable)),                                                               \
       In(string, dataFinal, R("", Nillable)),                                                                 \
       In(TipoDocumentoRetorno, tipoDocumentoRetorno, R(ns::Embarcador_Enumeradores, 0)),                      \
       In(Integer, inicio),                                                                                    \
       In(Integer, limite),                                                                                    \
       In(string, codigoTipoOperacao, R("", Nillable)),                                                        \
       In(string, situacao, R("", Nillable)),                                                                  \
       In(string, token, R("", Nillable)))                                                                     \
    OP(BuscarCTesComplementaresAguardandoIntegracao, RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2*,    \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(TipoDocumentoRetorno, tipoDocumentoRetorno, R(ns::Embarcador_Enumeradores, 0)),                      \
       In(string, codificarUTF8, R("", Nillable)),                                                             \
       In(Integer, inicio),                                                                                    \
       In(Integer, limite))                                                                                    \
    OP(ConfirmarIntegracaoCTeComplementar, RetornoOfboolean2*,                                                 \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(Integer, protocoloCTe))                                                                              \
    OP(GerarCCe, RetornoOfboolean2*,                                                                           \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(CamposCCe2*, camposCCe, R(ns::WebService_CTe, Nillable)),                                            \
       In(Integer, protocoloCTe))                                                                              \
    OP(EnviarCCe, RetornoOfboolean2*,                                                                          \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(CCe2*, cce, R(ns::WebService_CTe, Nillable)))                                                        \
    OP(ConfirmarRecebimentoCancelamentoCTeComplementar, RetornoOfboolean2*,                                    \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(Integer, protocoloCTe))                                                                              \
    OP(BuscarCTePorProtocolo, RetornoOfCTepIzbOyUQ2*,                                                          \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(Integer, protocoloCTe),                                                                              \
       In(TipoDocumentoRetorno, tipoDocumentoRetorno, R(ns::Embarcador_Enumeradores, 0)))                      \
    OP(InformarPrevisaoPagamentoCTe, RetornoOfboolean2*,                                                       \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(Integer, protocoloCTe),                                                                              \
       In(string, dataPrevisaoPagamento, R("", Nillable)),                                                     \
       In(string, observacao, R("", Nillable)))                                                                \
    OP(ConfirmarPagamentoCTe, RetornoOfboolean2*,                                                              \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(Integer, protocoloCTe),                                                                              \
       In(string, dataPagamento, R("", Nillable)),                                                             \
       In(string, observacao, R("", Nillable)))                                                                \
    OP(BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta, RetornoOfPaginacaoOfint51p1vPsU2*,          \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(Integer, inicio),                                                                                    \
       In(Integer, limite))                                                                                    \
    OP(BuscarTitulosPorPeriodo, RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2*,                                  \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(Integer, inicio),                                                                                    \
       In(Integer, limite),                                                                                    \
       In(string, dataInicial, R("", Nillable)),                                                               \
       In(string, dataFinal, R("", Nillable)))                                                                 \
    OP(BuscarCTeCanceladoPorProtocolo, RetornoOfCTepIzbOyUQ2*,                                                 \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(Integer, protocoloCTe),                                                                              \
       In(string, statusCTe, R("", Nillable)))                                                                 \
    OP(ConfirmarConsultaCTeCancelado, RetornoOfboolean2*,                                                      \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(Integer, protocoloCTe))                                                                              \
    OP(BuscarOutrosDocsPorPeriodo, RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2*,                                  \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(string, dataInicial, R("", Nillable)),                                                               \
       In(string, dataFinal, R("", Nillable)),                                                                 \
       In(TipoDocumentoRetorno, tipoDocumentoRetorno, R(ns::Embarcador_Enumeradores, 0)),                      \
       In(Integer, inicio),                                                                                    \
       In(Integer, limite))                                                                                    \
    OP(BuscarFaturaCTes, RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2*,                                      \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(Protocolos2*, protocolo, R(ns::WebService_Carga, Nillable)),                                         \
       In(TipoDocumentoRetorno, tipoDocumentoRetorno, R(ns::Embarcador_Enumeradores, 0)),                      \
       In(Integer, inicio),                                                                                    \
       In(Integer, limite))                                                                                    \
    OP(QuitarTituloCTe, RetornoOfboolean2*,                                                                    \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(Integer, codigoTitulo),                                                                              \
       In(string, dataPagamento, R("", Nillable)),                                                             \
       In(string, observacao, R("", Nillable)),                                                                \
       In(TXSDecimal*, valorAcrescimo),                                                                        \
       In(TXSDecimal*, valorDesconto))                                                                         \
    OP(BuscarFaturasCTePorProtocolo, RetornoOfFaturasCTepIzbOyUQ2*,                                            \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(Integer, protocoloCTe))                                                                              \
    OP(BuscarNotaFiscal, RetornoOfDocumentosCTepIzbOyUQ2*,                                                     \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(string, chaveNFe, R("", Nillable)))                                                                  \
    OP(BuscarCTesFaturadosPendenteDeIntegracao, RetornoOfPaginacaoOfint51p1vPsU2*,                             \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(Integer, inicio),                                                                                    \
       In(Integer, limite))                                                                                    \
    OP(ConfirmarIntegracaoCTeFaturado, RetornoOfboolean2*,                                                     \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(Integer, protocoloCTe))                                                                              \
    OP(VerificarSituacaoCTe, RetornoOfArrayOfSituacaoCTepIzbOyUQ2*,                                            \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(ArrayOfstring, chavesCTe, R(ns::SerializationArrays, Nillable, "string")))                           \
    OP(EnviarArquivoXMLCTe, RetornoOfstring2*,                                                                 \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(StreamBody, arquivo, R(ns::Message, 0)))                                                             \
    OP(AnularCTe, RetornoOfboolean2*,                                                                          \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(Integer, protocoloCTe),                                                                              \
       In(string, dataEventoDesacordo, R("", Nillable)),                                                       \
       In(TXSDecimal*, valorCTeSustituicao),                                                                   \
       In(string, cnpjTomador, R("", Nillable)),                                                               \
       In(string, observacaoCTeAnulacao, R("", Nillable)),                                                     \
       In(string, observacaoCTeSustituicao, R("", Nillable)))                                                  \
    OP(IntegrarDadosCTesAnteriores, RetornoOfboolean2*,                                                        \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(Protocolos2*, protocolo, R(ns::WebService_Carga, Nillable)),                                         \
       In(ArrayOfCTe2, Ctes, R(ns::Embarcador_CTe, Nillable, "CTe")))                                          \
    OP(IntegrarCTesAnteriores, RetornoOfboolean2*,                                                             \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(Protocolos2*, protocolo, R(ns::WebService_Carga, Nillable)),                                         \
       In(ArrayOfTokenCte, TokensXMLCtes, R(ns::Embarcador_CTe, Nillable, "TokenCte")))                        \
    OP(ReemitirCTesRejeitados, RetornoOfboolean2*,                                                             \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(Integer, protocoloCarga))                                                                            \
    OP(RetornarIntegracaoPagamento, RetornoOfboolean2*,                                                        \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(RetornoIntegracaoPagamento2*, retornoIntegracaoPagamento, R(ns::Embarcador_Escrituracao, Nillable))) \
    OP(BuscarCTePorChave, RetornoOfCTe_S2VakUsz2*,                                                             \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(string, chaveCTe, R("", Nillable)))                                                                  \
    OP(EnviarCTeAnterior, RetornoOfboolean2*,                                                                  \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(CTe3*, cte, R(ns::Embarcador_CTe, Nillable)),                                                        \
       In(string, numeroCarga, R("", Nillable)),                                                               \
       In(string, numeroBooking, R("", Nillable)),                                                             \
       In(string, numeroOS, R("", Nillable)))                                                                  \
    OP(EnviarDadosAverbacao, RetornoOfboolean2*,                                                               \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(DadosAverbacao2*, dadosAverbacao, R(ns::Embarcador_CTe, Nillable)),                                  \
       In(string, numeroCarga, R("", Nillable)),                                                               \
       In(string, numeroBooking, R("", Nillable)),                                                             \
       In(string, numeroOS, R("", Nillable)))                                                                  \
    OP(BuscarDadosAverbacao, RetornoOfArrayOfDadosAverbacao_S2VakUsz2*,                                        \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(string, chaveCTe, R("", Nillable)))                                                                  \
    OP(SalvarDadosDoMercante, RetornoOfboolean2*,                                                              \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(DadosDoMercante2*, dadosDoMercante, R(ns::WebService_CTe, Nillable)))                                \
    OP(IntegrarDadosCTeAnteriores, RetornoOfboolean2*,                                                         \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(DadosCTes2*, dadosCtes, R(ns::WebService_CTe, Nillable)))                                            \
    OP(RealizarAnulacaoGerencial, RetornoOfboolean2*,                                                          \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(RequestAnulacaoGerencial2*, requestAnulacao, R(ns::WebService_CTe, Nillable)))                       \
    OP(EnviarCTe, RetornoOfboolean2*,                                                                          \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                              \
       In(CTe3*, cte, R(ns::Embarcador_CTe, Nillable)),                                                        \
       In(Integer, protocoloCarga))
KORVA_SOAP_INTERFACE(ICTe, "{34419398-8DEB-8BCA-3692-08ABF2F5E622}", ns::DefaultService, "utf-8",
                     "ICTe/%operationName%", ioDocument, WSCTe_ICTe_OPERATIONS);

// Registers 350 entries when the counter lets the call through: ICTe, then 100, 100, 100 and 49
// types. When the counter refuses, the call returns with nothing registered, so whether a repeated
// call registers again depends on the counter alone. Most entries carry a namespace built from the
// library's settings. Replaced settings take effect only for namespaces asked for afterwards, so a
// call of SetNamespaceSettings that is meant to reach this binding belongs before its
// registration. The same goes for the environment variables, which are read once, on first use.
void Initialization();
// Calls Leave on the counter and does nothing else. No type is unregistered and no memory is
// released here, so code that runs after it must not expect the binding's types to be gone. Call
// it once for each call of Initialization: Enter and Leave are the two halves of one count, and an
// extra or a forgotten call puts that count out of step with the real users of the binding.
void Finalization();
// Reads the counter without changing it. The value concerns WSCTe alone, since the counter sits in
// the unnamed namespace of this binding's source file; the count of another binding says nothing
// about this one. It moves only through Initialization and Finalization. The four RegisterTypes
// functions leave it as it is, so it does not show whether one of them was called directly. Enter
// runs before the first registration, so a changed count is no proof that the registration has
// already finished.
std::int32_t InitCount();
/// The registration of the binding's types, in 4 procedures called in this order by the
/// initialization, after the interface: 100, 100, 100, 49 types.
void RegisterTypes1();
// Covers types 101 to 200, from FaturasCTe to Observacao3. The cut between batches is made by
// count and not by meaning: FaturasCTe2 is the last type of the first batch and its partner
// FaturasCTe the first of this one. One batch alone is therefore no usable subset of the binding.
// The function does not consult the counter, so a call made in addition to Initialization hands
// the same 100 types to the registration a second time.
void RegisterTypes2();
// Covers types 201 to 300, from Observacao to ContaContabil, among them the four CTe records and
// most of the records for the modes of transport. The batch depends on its neighbours on both
// sides: Observacao3 closes the batch before it while Observacao opens this one, and ICMS2 is
// registered here while ICMS waits for the fourth. Calling the batches in another order would keep
// the set of types but change the sequence in which they are registered.
void RegisterTypes3();
// Covers types 301 to 349, from Viagem to Componente, and so takes up the remainder. Any change in
// the number of types shows here if the other batches stay at 100. Take one type inserted into the
// first list: FaturasCTe2 moves to the second, Observacao3 to the third, ContaContabil to this
// one, and the 49 becomes 50. The sequence of the old types stays the same through such a shift,
// because the batches run back to back. The new type also needs its entry in the schema tables, or
// DeclaredTypes will not list it.
void RegisterTypes4();
/// Every type the binding declares, its interface included.
std::span<const TDeclaredType> DeclaredTypes();
/// The initialization registers the binding's whole order.
inline constexpr bool kOrderComplete = true;

}  // namespace korva::soap::WSCTe
