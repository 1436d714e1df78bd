/*
 * Expands the member and operation lists of WS_MDE.h into definitions, and registers the three
 * types on an Initialization() call for which the counter's Enter() returns true.
 */
#include "WS_MDE.h"

namespace korva::soap::WS_MDE {

KORVA_SOAP_DEFINE_CLASS(NFeStruct, WS_MDE_NFeStruct_MEMBERS);
KORVA_SOAP_DEFINE_ARRAY(NFeStructArray);
KORVA_SOAP_DEFINE_INTERFACE(ISDM, WS_MDE_ISDM_OPERATIONS);

namespace {
TInitCounter gInitCounter;
}

// The binding's types in registration order; every type it declares.
#define WS_MDE_TYPES ISDM, NFeStruct, NFeStructArray

void Initialization() {
    if (!gInitCounter.Enter()) return;
    RegisterTypes<WS_MDE_TYPES>();
}

// Expands the same list as the registration, so both cover the same types.
std::span<const TDeclaredType> DeclaredTypes() { return DeclaredTypeList<WS_MDE_TYPES>(); }

void Finalization() { gInitCounter.Leave(); }
std::int32_t InitCount() { return gInitCounter.Value(); }

}  // namespace korva::soap::WS_MDE
