/*
 * Gives callers the typed client side of the manifest service: the data types, the IMDFe interface
 * whose operations use them, and the functions that register both. The declarations build on each
 * other from top to bottom, with short names first, then the cargo types, then the interface that
 * expands the operations table. Initialization() does the registration under a counter private to
 * the unit, whereas DeclaredTypes() can be read with or without it.
 */
#pragma once
// Binding unit WSMDFe: the cargo platform's manifest service. It declares its column of the
// cargo platform's schema tables (CargoSchema.h, CargoBinding.h): the types it holds, under its
// own names, and the service's interface; its initialization registers the interface and every
// type in the binding's order.

#include <cstdint>
#include <span>

#include "BindingRegistration.h"
#include "CargoBinding.h"
#include "CargoSchema.h"

namespace korva::soap::WSMDFe {

// Comes before the other macros because the rest of the header is written with short names such as
// string, Integer and Nillable. Being expanded inside the namespace, it keeps whatever it declares
// local to this binding.
KORVA_SOAP_BINDING_ALIASES();
// The interface needs these types declared first, since its operations take or return them, for
// example MDFeManual2* in SolicitarEmissaoMDFe. Records are passed by pointer there, while
// enumerations and StreamBody are passed by value and carry the flag 0 instead of Nillable.
KORVA_CARGO_DECLARE_TYPES(WSMDFe);

// IMDFe, the client interface of the manifest service: its 11 operations in slot order, each with
// its method information and the registration column of its parameters (Binding.h).
#define WSMDFe_IMDFe_OPERATIONS(OP)                                                       \
    OP(BuscarMDFes, RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2*,                           \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                         \
       In(Integer, protocoloIntegracaoCarga),                                             \
       In(TipoDocumentoRetorno, tipoDocumentoRetorno, R(ns::Embarcador_Enumeradores, 0)), \
       In(Integer, inicio),                                                               \
       In(Integer, limite))                                                               \
    OP(BuscarMDFesPorCarga, RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2*,                   \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                         \
       In(Integer, protocoloIntegracaoCarga),                                             \
       In(TipoDocumentoRetorno, tipoDocumentoRetorno, R(ns::Embarcador_Enumeradores, 0)), \
       In(Integer, inicio),                                                               \
       In(Integer, limite))                                                               \
    OP(BuscarMDFesPorPeriodo, RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2*,                 \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                         \
       In(string, dataInicial, R("", Nillable)),                                          \
       In(string, dataFinal, R("", Nillable)),                                            \
       In(TipoDocumentoRetorno, tipoDocumentoRetorno, R(ns::Embarcador_Enumeradores, 0)), \
       In(Integer, inicio),                                                               \
       In(Integer, limite))                                                               \
    OP(BuscarMDFePorProtocolo, RetornoOfMDFeUBGeyIFJ2*,                                   \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                         \
       In(Integer, protocoloMDFe),                                                        \
       In(TipoDocumentoRetorno, tipoDocumentoRetorno, R(ns::Embarcador_Enumeradores, 0))) \
    OP(SolicitarEncerramentoMDFePorChaveCTe, RetornoOfboolean2*,                          \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                         \
       In(string, chaveCTe, R("", Nillable)))                                             \
    OP(EnviarArquivoXMLMDFe, RetornoOfstring2*,                                           \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                         \
       In(StreamBody, arquivo, R(ns::Message, 0)))                                        \
    OP(ConsultaStatusMDFePorChaveCTe, RetornoOfStatusMDFeCgwIm_SdB2*,                     \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                         \
       In(string, chaveCTe, R("", Nillable)))                                             \
    OP(SolicitarEmissaoMDFe, RetornoOfProtocoloMDFeManualUBGeyIFJ2*,                      \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                         \
       In(MDFeManual2*, mdfeManual, R(ns::WebService_MDFe, Nillable)))                    \
    OP(BuscarMDFesPorMDFeManual, RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2*,              \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                         \
       In(Integer, protocoloIntegracaoMDFeManual),                                        \
       In(TipoDocumentoRetorno, tipoDocumentoRetorno, R(ns::Embarcador_Enumeradores, 0)), \
       In(Integer, inicio),                                                               \
       In(Integer, limite))                                                               \
    OP(EnviarMDFeAquaviario, RetornoOfboolean2*,                                          \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                         \
       In(MDFeAquaviario2*, mdfeAquaviario, R(ns::WebService_MDFe, Nillable)))            \
    OP(AtualizarSituacaoMDFeAquaviario, RetornoOfboolean2*,                               \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                         \
       In(string, chaveMDFe, R("", Nillable)),                                            \
       In(StatusMDFe, statusMDFe, R(ns::Dominio_Enumeradores, 0)),                        \
       In(string, protocolo, R("", Nillable)),                                            \
       In(TXSDateTime*, dataEvento),                                                      \
       In(string, mensagemRetornoSefaz, R("", Nillable)),                                 \
       In(string, motivo, R("", Nillable)))
// Row order in the operations table fixes the slots, so a row inserted in the middle shifts all
// rows after it. The action template gives IMDFe/BuscarMDFes for the operation BuscarMDFes. Every
// result is marked optional and nillable, so a caller has to expect a null pointer. In the four
// operations that take inicio and limite, the two are neighbouring Integers, and swapping them
// still compiles. BuscarMDFes and BuscarMDFesPorCarga have identical parameter lists, so only the
// name tells a call to one from a call to the other.
KORVA_SOAP_INTERFACE(IMDFe, "{5C66A51F-2581-396D-29FE-2EF0CA825275}", ns::DefaultService, "utf-8",
                     "IMDFe/%operationName%", ioDocument, WSMDFe_IMDFe_OPERATIONS);

// Registers the interface and the type list only if the counter's Enter() returns true, and
// otherwise returns at once. It reports neither outcome to the caller.
void Initialization();
// Counterpart of Initialization(): it calls Leave() on the counter that Initialization() enters
// and contains no step that removes a registered type.
void Finalization();
// Hands out the value of this unit's own counter; the invoice and traceability bindings each keep
// a separate one.
std::int32_t InitCount();
/// Every type the binding declares, its interface included.
std::span<const TDeclaredType> DeclaredTypes();
/// The initialization registers the binding's whole order.
inline constexpr bool kOrderComplete = true;

}  // namespace korva::soap::WSMDFe
