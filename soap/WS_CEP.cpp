/*
 * Expands the member and operation lists of WS_CEP.h into definitions, and registers the three
 * types on an Initialization() call for which the counter's Enter() returns true.
 */
#include "WS_CEP.h"

namespace korva::soap::WS_CEP {

KORVA_SOAP_DEFINE_CLASS(CepStruct, WS_CEP_CepStruct_MEMBERS);
KORVA_SOAP_DEFINE_ARRAY(CepStructArray);
KORVA_SOAP_DEFINE_INTERFACE(ISDMCep, WS_CEP_ISDMCep_OPERATIONS);

namespace {
TInitCounter gInitCounter;
}

// The binding's types in registration order; every type it declares.
#define WS_CEP_TYPES ISDMCep, CepStruct, CepStructArray

void Initialization() {
    if (!gInitCounter.Enter()) return;
    RegisterTypes<WS_CEP_TYPES>();
}

// Expands the same list as the registration, so the two cannot drift apart.
std::span<const TDeclaredType> DeclaredTypes() { return DeclaredTypeList<WS_CEP_TYPES>(); }

void Finalization() { gInitCounter.Leave(); }
std::int32_t InitCount() { return gInitCounter.Value(); }

}  // namespace korva::soap::WS_CEP
