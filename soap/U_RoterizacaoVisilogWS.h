/*
 * Declares the three-operation VisiLog_Rotas_PRO_WSSoap interface from one macro list, which the
 * source file expands again to define it, and the counted functions that register it.
 */
#pragma once
// Binding of the delivery-routing service: interface VisiLog_Rotas_PRO_WSSoap, text in and
// out.

#include <cstdint>
#include <span>

#include "BindingRegistration.h"
#include "Namespaces.h"
#include "soap/Binding.h"

namespace korva::soap::U_RoterizacaoVisilogWS {

KORVA_SOAP_BINDING_ALIASES();

// getRotas takes a single date, getRotasPer the pair dateI and dateF. All parameters are strings,
// so the compiler does not notice swapped arguments.
#define U_RoterizacaoVisilogWS_VisiLog_Rotas_PRO_WSSoap_OPERATIONS(OP)                       \
    OP(getRotas, string, NoInfo, In(string, SeacAut), In(string, Lote), In(string, status),          \
       In(string, codRota), In(string, date))                                                \
    OP(deletePedidosLote, string, NoInfo, In(string, SeacAut), In(string, Lote),                     \
       In(string, Justificativa))                                                            \
    OP(getRotasPer, string, NoInfo, In(string, SeacAut), In(string, Lote), In(string, status),       \
       In(string, codRota), In(string, dateI), In(string, dateF))
KORVA_SOAP_INTERFACE(VisiLog_Rotas_PRO_WSSoap, "{9077118E-58D1-808B-0617-66BCB229FBDB}",
                     ns::DefaultService, "utf-8", "%operationName%", ioDocument,
                     U_RoterizacaoVisilogWS_VisiLog_Rotas_PRO_WSSoap_OPERATIONS);

void Initialization();
void Finalization();
std::int32_t InitCount();
/// Every type the binding declares.
std::span<const TDeclaredType> DeclaredTypes();
/// The initialization registers the binding's whole order.
inline constexpr bool kOrderComplete = true;

}  // namespace korva::soap::U_RoterizacaoVisilogWS
