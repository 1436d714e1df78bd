#pragma once
// Binding of the freight payment-card service: the generic interface WSTransacional with its
// request and key/value field types, all in the payment-card service namespace.

#include <cstdint>

#include "soap/Binding.h"

namespace korva::soap::WS_PamCard {

class requestTO;
class fieldTO;

KORVA_SOAP_ARRAY(responseTO, fieldTO*);

// The `fields` items are repeated `fields` elements inside the request, without a wrapper.
#define WS_PamCard_requestTO_MEMBERS(M)                                 \
    M(context, string,     Optional | Unqualified)                      \
    M(fields,  responseTO, Optional | Unbounded | Nillable | Unqualified)
KORVA_SOAP_CLASS(requestTO, TRemotable, WS_PamCard_requestTO_MEMBERS);

#define WS_PamCard_fieldTO_MEMBERS(M)                                   \
    M(key,   string, Optional | Unqualified)                            \
    M(value, string, Optional | Unqualified)
KORVA_SOAP_CLASS(fieldTO, TRemotable, WS_PamCard_fieldTO_MEMBERS);

#define WS_PamCard_WSTransacional_OPERATIONS(OP)                        \
    OP(execute, responseTO, In(requestTO*, arg0))
KORVA_SOAP_INTERFACE(WSTransacional, "{A6A849BF-5D18-B19D-674A-39B261FB9539}",
                     WS_PamCard_WSTransacional_OPERATIONS);

/// Registers the interface and the types (first run only).
void Initialization();
void Finalization();
std::int32_t InitCount();

}  // namespace korva::soap::WS_PamCard
