/*
 * Declares ATMWebSvrPortType and the functions that register and list it. Two macros build the
 * interface: one holds the three credential parameters, the other lists seven operations, each of
 * which puts that credential group ahead of its own parameters. The interface declaration here and
 * the definition in the source file expand the same list, so a signature is written once.
 * Initialization and Finalization work on a counter whose value InitCount returns.
 */
#pragma once
// Binding of the cargo-insurance registration service (rpc style): interface
// ATMWebSvrPortType, text in and out; every operation takes the credentials first.

#include <cstdint>
#include <span>

#include "BindingRegistration.h"
#include "Namespaces.h"
#include "soap/Binding.h"

namespace korva::soap::U_AverbacaoSeguroATM {

KORVA_SOAP_BINDING_ALIASES();

// Expands to three parameters, not one, so an operation's real parameter count is three higher
// than its own list shows. It is expanded where the operation list is used, so it must still be
// defined in the source file. A change of order here changes all seven signatures.
#define U_AverbacaoSeguroATM_CREDENTIALS \
    In(WideString, usuario), In(WideString, senha), In(WideString, codatm)

// listaErros takes the credentials alone. averbaATM adds 46 parameters to them, 49 in all, and
// each is a WideString: the compiler accepts two swapped arguments, so a caller has to follow this
// order exactly, for example Serie before Numero and CEPOrigem before CEPDestino.
#define U_AverbacaoSeguroATM_ATMWebSvrPortType_OPERATIONS(OP)                                 \
    OP(averbaCTe, WideString, NoInfo, U_AverbacaoSeguroATM_CREDENTIALS, In(WideString, xmlCTe))        \
    OP(averbaCTe20, WideString, NoInfo, U_AverbacaoSeguroATM_CREDENTIALS, In(WideString, xmlCTe))      \
    OP(averbaNFe, WideString, NoInfo, U_AverbacaoSeguroATM_CREDENTIALS, In(WideString, xmlNFe))        \
    OP(averbaNFe20, WideString, NoInfo, U_AverbacaoSeguroATM_CREDENTIALS, In(WideString, xmlNFe))      \
    OP(averbaATM, WideString, NoInfo, U_AverbacaoSeguroATM_CREDENTIALS,                               \
       In(WideString, Serie), In(WideString, Numero), In(WideString, UFOrigem),               \
       In(WideString, UFDestino), In(WideString, Urbano), In(WideString, TipoMercadoria),     \
       In(WideString, ValorMercadoria), In(WideString, Placa),                                \
       In(WideString, CodigoLiberacao), In(WideString, CPFMotorista),                         \
       In(WideString, CNPJEmissor), In(WideString, OCD), In(WideString, IC),                  \
       In(WideString, RI), In(WideString, TranspProprio), In(WideString, DataEmissao),        \
       In(WideString, TipoDocto), In(WideString, TipoTransporte),                             \
       In(WideString, TipoMovimento), In(WideString, TaxaRCFDC),                              \
       In(WideString, PercursoComplementar), In(WideString, PercursoComplementarTransporte),  \
       In(WideString, PercursoComplementarUFOrigem),                                          \
       In(WideString, PercursoComplementarUFDestino), In(WideString, RGMotorista),            \
       In(WideString, Ramo), In(WideString, Filial), In(WideString, Rastreado),               \
       In(WideString, Escolta), In(WideString, Observacoes), In(WideString, ValorContainner), \
       In(WideString, ValorAcessorios), In(WideString, MeiosProprios),                        \
       In(WideString, DataEmbarque), In(WideString, ValorFrete),                              \
       In(WideString, ValorDespesas), In(WideString, ValorImpostos),                          \
       In(WideString, ValorLucrosEsperados), In(WideString, ValorAvarias),                    \
       In(WideString, CodigoDaMercadoria), In(WideString, HoraEmbarque),                      \
       In(WideString, CEPOrigem), In(WideString, CEPDestino), In(WideString, CNPJDDR),        \
       In(WideString, MercadoriaNova), In(WideString, TipoDeViagem))                          \
    OP(listaErros, WideString, NoInfo, U_AverbacaoSeguroATM_CREDENTIALS)                              \
    OP(AddBackMail, WideString, NoInfo, U_AverbacaoSeguroATM_CREDENTIALS, In(WideString, aplicacao),  \
       In(WideString, assunto), In(WideString, remetentes), In(WideString, destinatarios),    \
       In(WideString, corpo), In(WideString, chave), In(WideString, chaveresp))
// ns::ATMWebSvr is a Fixed namespace, so the scheme-and-host settings do not touch it. With the
// operation's name in the placeholder, averbaCTe has the action "#averbaCTe".
KORVA_SOAP_INTERFACE(ATMWebSvrPortType, "{7B838219-78E4-EEC2-9CDB-E58C0CBE8435}", ns::ATMWebSvr,
                     "ISO-8859-1", "#%operationName%", ioDefault,
                     U_AverbacaoSeguroATM_ATMWebSvrPortType_OPERATIONS);

void Initialization();
void Finalization();
std::int32_t InitCount();
/// Every type the binding declares.
std::span<const TDeclaredType> DeclaredTypes();
/// The initialization registers the binding's whole order.
inline constexpr bool kOrderComplete = true;

}  // namespace korva::soap::U_AverbacaoSeguroATM
