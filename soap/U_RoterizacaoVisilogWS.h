#pragma once
// Binding of the delivery-routing service: interface VisiLog_Rotas_PRO_WSSoap, text in and
// out.

#include <cstdint>

#include "soap/Binding.h"

namespace korva::soap::U_RoterizacaoVisilogWS {

#define U_RoterizacaoVisilogWS_VisiLog_Rotas_PRO_WSSoap_OPERATIONS(OP)                       \
    OP(getRotas, string, In(string, SeacAut), In(string, Lote), In(string, status),          \
       In(string, codRota), In(string, date))                                                \
    OP(deletePedidosLote, string, In(string, SeacAut), In(string, Lote),                     \
       In(string, Justificativa))                                                            \
    OP(getRotasPer, string, In(string, SeacAut), In(string, Lote), In(string, status),       \
       In(string, codRota), In(string, dateI), In(string, dateF))
KORVA_SOAP_INTERFACE(VisiLog_Rotas_PRO_WSSoap, "{9077118E-58D1-808B-0617-66BCB229FBDB}",
                     U_RoterizacaoVisilogWS_VisiLog_Rotas_PRO_WSSoap_OPERATIONS);

void Initialization();
void Finalization();
std::int32_t InitCount();

}  // namespace korva::soap::U_RoterizacaoVisilogWS
