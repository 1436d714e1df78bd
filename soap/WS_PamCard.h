#pragma once
// Binding of the freight payment-card service: the generic interface WSTransacional with its
// request and key/value field types, all in the payment-card service namespace.

#include <cstdint>
#include <span>

#include "BindingRegistration.h"
#include "Namespaces.h"
#include "soap/Binding.h"

namespace korva::soap::WS_PamCard {

KORVA_SOAP_BINDING_ALIASES();

class requestTO;
class fieldTO;

KORVA_SOAP_ARRAY(responseTO, ns::PaymentCard, "responseTO", fieldTO*);

// The `fields` items are repeated `fields` elements inside the request, without a wrapper.
#define WS_PamCard_requestTO_MEMBERS(M, A)                              \
    M(context, string,     Optional | Unqualified)                      \
    A(fields,  responseTO, Optional | Unbounded | Nillable | Unqualified, "fields")
KORVA_SOAP_CLASS(requestTO, TRemotable, ns::PaymentCard, "requestTO",
                 WS_PamCard_requestTO_MEMBERS);

#define WS_PamCard_fieldTO_MEMBERS(M, A)                                \
    M(key,   string, Optional | Unqualified)                            \
    M(value, string, Optional | Unqualified)
KORVA_SOAP_CLASS(fieldTO, TRemotable, ns::PaymentCard, "fieldTO", WS_PamCard_fieldTO_MEMBERS);

// The answer is the `return` element, its items written as `fields` elements.
#define WS_PamCard_WSTransacional_OPERATIONS(OP)                                        \
    OP(execute, responseTO,                                                             \
       RetAs("return", Optional | Unqualified, R("", Unqualified, "fields")),           \
       In(requestTO*, arg0, R("", Unqualified)))
KORVA_SOAP_INTERFACE(WSTransacional, "{A6A849BF-5D18-B19D-674A-39B261FB9539}",
                     ns::PaymentCard, "", "", ioDocument,
                     WS_PamCard_WSTransacional_OPERATIONS);

/// Registers the interface and the types (first run only).
void Initialization();
void Finalization();
std::int32_t InitCount();
/// Every type the binding declares.
std::span<const TDeclaredType> DeclaredTypes();
/// The initialization registers the binding's whole order.
inline constexpr bool kOrderComplete = true;

}  // namespace korva::soap::WS_PamCard
