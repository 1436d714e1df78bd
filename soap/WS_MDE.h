/*
 * Keeps the invoice record and the operations as macro lists that are expanded twice, here for the
 * declarations and in WS_MDE.cpp for the definitions, so the two sides stay in step. Control
 * enters through Initialization(), which registers the types under a counter; Finalization() steps
 * that counter back and InitCount() reports it.
 */
#pragma once
// Binding of the lookup of invoices addressed to the company (rpc style): interface ISDM and
// the invoice record NFeStruct with its array, in the namespace "urn:U_SDM".

#include <cstdint>
#include <span>

#include "BindingRegistration.h"
#include "Namespaces.h"
#include "AppServerOperations.h"
#include "soap/Binding.h"

namespace korva::soap::WS_MDE {

KORVA_SOAP_BINDING_ALIASES();

class NFeStruct;

// The three dt members are declared as text, not as a date type, so code that compares or sorts
// them has to convert them first. Only nnf, codnf and eventos are numbers.
#define WS_MDE_NFeStruct_MEMBERS(M, A)                                    \
    M(chave,            WideString, Required)                           \
    M(situacao,         WideString, Required)                           \
    M(serie,            WideString, Required)                           \
    M(dtautorizacao,    WideString, Required)                           \
    M(dtemissao,        WideString, Required)                           \
    M(dtcancelamento,   WideString, Required)                           \
    M(docdestinatario,  WideString, Required)                           \
    M(nomedestinatario, WideString, Required)                           \
    M(cnpj,             WideString, Required)                           \
    M(nnf,              Integer,    Required)                           \
    M(codnf,            Integer,    Required)                           \
    M(xmldestinatario,  WideString, Required)                           \
    M(eventos,          Integer,    Required)                           \
    M(email,            WideString, Required)
KORVA_SOAP_CLASS(NFeStruct, TRemotable, ns::U_SDM, "NFeStruct", WS_MDE_NFeStruct_MEMBERS);

KORVA_SOAP_ARRAY(NFeStructArray, ns::U_SDM, "NFeStructArray", NFeStruct*);

// The shared application-server operations precede the two of this service. XmlArmazenado answers
// with a Byte rather than a Boolean, and the period of ConsultaNotasDestinadas travels as two text
// values, like the dates of the record.
#define WS_MDE_ISDM_OPERATIONS(OP)                                                            \
    KORVA_SOAP_APP_SERVER_OPERATIONS(OP)                                                      \
    OP(XmlArmazenado, Byte, NoInfo, In(WideString, grupo), In(WideString, chave))                     \
    OP(ConsultaNotasDestinadas, NFeStructArray, NoInfo, In(WideString, grupo), In(WideString, cnpj),  \
       In(WideString, datainicial), In(WideString, datafinal), In(Integer, limit),            \
       In(WideString, customwhere))
KORVA_SOAP_INTERFACE(ISDM, "{6607CE3B-B9F4-6F4A-23F9-A2B5F01AC181}", ns::U_SDM_ISDM, "utf-8",
                     "#%operationName%", ioDefault, WS_MDE_ISDM_OPERATIONS);

void Initialization();
// Undoes one Initialization() call on the counter only; it makes no unregistering call of its own.
void Finalization();
std::int32_t InitCount();
/// Every type the binding declares.
std::span<const TDeclaredType> DeclaredTypes();
/// The initialization registers the binding's whole order.
inline constexpr bool kOrderComplete = true;

}  // namespace korva::soap::WS_MDE
