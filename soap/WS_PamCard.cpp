/*
 * Expands the lists of WS_PamCard.h into definitions and registers the interface first, then the
 * answer array, the request and the field record, on an Initialization() call for which the
 * counter's Enter() returns true.
 */
#include "WS_PamCard.h"

namespace korva::soap::WS_PamCard {

KORVA_SOAP_DEFINE_ARRAY(responseTO);
KORVA_SOAP_DEFINE_CLASS(requestTO, WS_PamCard_requestTO_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(fieldTO, WS_PamCard_fieldTO_MEMBERS);
KORVA_SOAP_DEFINE_INTERFACE(WSTransacional, WS_PamCard_WSTransacional_OPERATIONS);

namespace {
TInitCounter gInitCounter;
}

// The binding's types in registration order; every type it declares.
#define WS_PamCard_TYPES WSTransacional, responseTO, requestTO, fieldTO

void Initialization() {
    if (!gInitCounter.Enter()) return;
    RegisterTypes<WS_PamCard_TYPES>();
}

// Expands the same list as the registration, so a type added there appears here too.
std::span<const TDeclaredType> DeclaredTypes() { return DeclaredTypeList<WS_PamCard_TYPES>(); }

void Finalization() { gInitCounter.Leave(); }
std::int32_t InitCount() { return gInitCounter.Value(); }

}  // namespace korva::soap::WS_PamCard
