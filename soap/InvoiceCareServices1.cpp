/*
 * Defines the invoice binding's types and registers them when the init counter admits the call;
 * registration and DeclaredTypes expand the same type list, so the two cannot drift apart.
 */
#include "InvoiceCareServices1.h"

namespace korva::soap::InvoiceCareServices1 {

KORVA_SOAP_DEFINE_TEXT_TYPE(ObterDadosNFeResult);
KORVA_SOAP_DEFINE_TEXT_TYPE(ObterListagemNFeResult);
KORVA_SOAP_DEFINE_INTERFACE(InvoiceCareServicesSoap,
                            InvoiceCareServices1_InvoiceCareServicesSoap_OPERATIONS);

namespace {
TInitCounter gInitCounter;
}

// The binding's types in registration order; every type it declares.
#define InvoiceCareServices1_TYPES InvoiceCareServicesSoap, ObterDadosNFeResult, ObterListagemNFeResult

void Initialization() {
    if (!gInitCounter.Enter()) return;
    RegisterTypes<InvoiceCareServices1_TYPES>();
}

std::span<const TDeclaredType> DeclaredTypes() { return DeclaredTypeList<InvoiceCareServices1_TYPES>(); }

// This call only leaves the counter; it does not itself unregister the types.
void Finalization() { gInitCounter.Leave(); }
std::int32_t InitCount() { return gInitCounter.Value(); }

}  // namespace korva::soap::InvoiceCareServices1
