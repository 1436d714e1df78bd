#pragma once
// Binding of the invoice-data service: interface InvoiceCareServicesSoap and the two named
// text types of its results, in the default service namespace.

#include <cstdint>

#include "soap/Binding.h"

namespace korva::soap::InvoiceCareServices1 {

KORVA_SOAP_TEXT_TYPE(ObterDadosNFeResult, WideString);
KORVA_SOAP_TEXT_TYPE(ObterListagemNFeResult, WideString);

#define InvoiceCareServices1_InvoiceCareServicesSoap_OPERATIONS(OP)                          \
    OP(ObterDadosNFe, ObterDadosNFeResult, In(WideString, userName), In(WideString, Password), \
       In(WideString, chaveNFe))                                                             \
    OP(ObterListagemNFe, ObterListagemNFeResult, In(WideString, userName),                   \
       In(WideString, Password), In(Integer, tipoNfe), In(WideString, PeriodoMesAno))
KORVA_SOAP_INTERFACE(InvoiceCareServicesSoap, "{FD8528D2-28B5-6B58-DB7B-2B480F856475}",
                     InvoiceCareServices1_InvoiceCareServicesSoap_OPERATIONS);

void Initialization();
void Finalization();
std::int32_t InitCount();

}  // namespace korva::soap::InvoiceCareServices1
