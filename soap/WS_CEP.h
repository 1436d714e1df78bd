/*
 * States the record's members and the service's operations once each, as macro lists. The
 * declaring macros here and the defining macros in WS_CEP.cpp expand the same lists, so an entry
 * changed here changes both sides. Initialization() then registers the resulting types, and
 * InitCount() reads the counter that it shares with Finalization().
 */
#pragma once
// Binding of the postal-code lookup service (rpc style): interface ISDMCep and the address
// record CepStruct with its array, in the namespace "urn:ActionWebService".

#include <cstdint>
#include <span>

#include "BindingRegistration.h"
#include "Namespaces.h"
#include "AppServerOperations.h"
#include "soap/Binding.h"

namespace korva::soap::WS_CEP {

KORVA_SOAP_BINDING_ALIASES();

class CepStruct;

// The M entries are plain members; A, the form for array members, has no entry in this record.
#define WS_CEP_CepStruct_MEMBERS(M, A)                                    \
    M(cod_munic,  WideString, Required)                                 \
    M(cep,        WideString, Required)                                 \
    M(endereco,   WideString, Required)                                 \
    M(uf,         WideString, Required)                                 \
    M(nome_munic, WideString, Required)                                 \
    M(bairro,     WideString, Required)
KORVA_SOAP_CLASS(CepStruct, TRemotable, ns::ActionWebService, "CepStruct",
                 WS_CEP_CepStruct_MEMBERS);

KORVA_SOAP_ARRAY(CepStructArray, ns::ActionWebService, "CepStructArray", CepStruct*);

// The shared application-server operations come first, then the two lookups. Both lookups return
// the array type, so one answer can carry several addresses.
#define WS_CEP_ISDMCep_OPERATIONS(OP)                                                         \
    KORVA_SOAP_APP_SERVER_OPERATIONS(OP)                                                      \
    OP(ConsultaCep, CepStructArray, NoInfo, In(WideString, pHashAut), In(WideString, cep),            \
       In(WideString, pInfo))                                                                 \
    OP(ConsultaEndereco, CepStructArray, NoInfo, In(WideString, pHashAut), In(WideString, endereco),  \
       In(WideString, bairro), In(WideString, nome_munic), In(WideString, uf),                \
       In(Integer, limit), In(WideString, pInfo))
KORVA_SOAP_INTERFACE(ISDMCep, "{FBC15975-7967-BAC4-3087-4AD43087F34B}", ns::U_SDM_ISDMCep,
                     "utf-8", "#%operationName%", ioDefault, WS_CEP_ISDMCep_OPERATIONS);

void Initialization();
// Gives back one Initialization() call through the counter; it makes no unregistering call of its
// own.
void Finalization();
std::int32_t InitCount();
/// Every type the binding declares.
std::span<const TDeclaredType> DeclaredTypes();
/// The initialization registers the binding's whole order.
inline constexpr bool kOrderComplete = true;

}  // namespace korva::soap::WS_CEP
