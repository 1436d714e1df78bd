#pragma once
// Binding of the invoice-data service: interface InvoiceCareServicesSoap and the two named
// text types of its results, in the default service namespace.

#include <cstdint>
#include <span>

#include "BindingRegistration.h"
#include "Namespaces.h"
#include "soap/Binding.h"

namespace korva::soap::InvoiceCareServices1 {

KORVA_SOAP_BINDING_ALIASES();

KORVA_SOAP_TEXT_TYPE(ObterDadosNFeResult, ns::DefaultService, "ObterDadosNFeResult", WideString);
KORVA_SOAP_TEXT_TYPE(ObterListagemNFeResult, ns::DefaultService, "ObterListagemNFeResult",
                     WideString);

#define InvoiceCareServices1_InvoiceCareServicesSoap_OPERATIONS(OP)                          \
    OP(ObterDadosNFe, ObterDadosNFeResult, NoInfo, In(WideString, userName), In(WideString, Password), \
       In(WideString, chaveNFe))                                                             \
    OP(ObterListagemNFe, ObterListagemNFeResult, NoInfo, In(WideString, userName),                   \
       In(WideString, Password), In(Integer, tipoNfe), In(WideString, PeriodoMesAno))
KORVA_SOAP_INTERFACE(InvoiceCareServicesSoap, "{FD8528D2-28B5-6B58-DB7B-2B480F856475}",
                     ns::DefaultService, "utf-8", "%operationName%", ioDocument,
                     InvoiceCareServices1_InvoiceCareServicesSoap_OPERATIONS);

void Initialization();
void Finalization();
std::int32_t InitCount();
/// Every type the binding declares.
std::span<const TDeclaredType> DeclaredTypes();
/// The initialization registers the binding's whole order.
inline constexpr bool kOrderComplete = true;

}  // namespace korva::soap::InvoiceCareServices1
