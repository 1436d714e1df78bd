/*
 * Declares a SOAP binding through macro lists, so that a type's fields, base, namespace and XML
 * name are written in one place and the binding macros build the class from them. A call on ISMP
 * takes a token and in most cases one request object, and gives back an answer object whose
 * inherited part tells whether the transaction succeeded. The definitions build on each other
 * downwards: namespaces, forward declarations, pointer arrays, classes with every base ahead of
 * its derived classes, element classes, and last the operations that name them. Year, number and
 * id link the calls, since an insertion answers with keys that later calls carry as fields or
 * arguments.
 */
#pragma once
// Binding of the trip risk-monitoring service: the interface ISMP (monitoring requests for trips,
// their points, pre-requests for loading, cargo types) and the data-contract types it sends and
// receives.
//
// Every type has a complex-type class with a "2", registered under its XML name, and an element
// class of the XML name derived from it that declares nothing. The complex-type classes inherit:
// most model types from BaseModeloIntegracao2, the answers from RetornoModelo2 (some through
// RetornoMensagemModelo2); a derived class's members follow the inherited ones, and its
// destructor frees its own members before its base's. An element class is never a base.
//
// Every operation takes the caller's token first: the service's own protocol, passed as given,
// never registered and never logged.

#include <cstdint>
#include <span>

#include "BindingRegistration.h"
#include "Namespaces.h"
#include "soap/Binding.h"

// The binding's data-contract namespaces, named by the alias rule of Binding.h.
namespace korva::soap::ns {
// The C++ name is the namespace text with each dot turned into an underscore:
// ApisulLog.Integracao.Modelo gives ApisulLog_Integracao_Modelo. XML compares namespace names
// character by character, so another case or spelling is another namespace and the elements in it
// no longer match. The trip request, its parts, their arrays and the trip plan are registered
// here.
inline constexpr TNamespace ApisulLog_Integracao_Modelo{TNamespaceRole::DataContract,
                                                       "ApisulLog.Integracao.Modelo"};
// Holds the request objects of six calls: the lookup of one SMP, cancelling, finishing, the two
// cargo-type lookups and the trip-plan lookup. Requests that insert, reschedule or update are
// model types and lie in other namespaces, so being a parameter does not by itself place a type
// here.
inline constexpr TNamespace ApisulLog_Integracao_Modelo_Chamada{
    TNamespaceRole::DataContract, "ApisulLog.Integracao.Modelo.Chamada"};
// Namespace of the concrete answers except RetornoInserePreSMP2. The members they inherit belong
// to classes registered under ApisulLog.Modelo.Retorno, so a single answer object draws on two
// namespaces.
inline constexpr TNamespace ApisulLog_Integracao_Modelo_Retorno{
    TNamespaceRole::DataContract, "ApisulLog.Integracao.Modelo.Retorno"};
// Covers just the trip-plan filter and its array. The request that holds the array is registered
// under the Chamada namespace, so the two levels of one message differ in namespace.
inline constexpr TNamespace ApisulLog_Modelo_Filtro_SMPPlanoViagem{
    TNamespaceRole::DataContract, "ApisulLog.Modelo.Filtro.SMPPlanoViagem"};
// Namespace of the message entry and of the two base answers. It differs from the concrete
// answers' namespace only by the missing word Integracao, so the two are easy to mix up:
// RetornoModelo2 belongs here, RetornoInsereSMP2 does not.
inline constexpr TNamespace ApisulLog_Modelo_Retorno{TNamespaceRole::DataContract,
                                                    "ApisulLog.Modelo.Retorno"};
// Serves one type, RetornoInserePreSMP2, and the return registration of InserePreSMP. Both places
// have to name the same constant, or the result would be declared under a namespace its class is
// not registered in.
inline constexpr TNamespace ApisulLog_Negocio_Integracao_Modelo_Retorno{
    TNamespaceRole::DataContract, "ApisulLog.Negocio.Integracao.Modelo.Retorno"};
// Namespace of the pre-request, its parts and their arrays. One part lies outside it: the
// coordinates of a pre-request point, whose type and array stay in ApisulLog.Integracao.Modelo.
inline constexpr TNamespace ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP{
    TNamespaceRole::DataContract, "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP"};
}  // namespace korva::soap::ns

namespace korva::soap::ApisulLog {

// The lists below use short names such as SmallInt, Nillable and TXSDateTime that this header does
// not declare itself, so the aliases have to come before the first array and the first class.
KORVA_SOAP_BINDING_ALIASES();

// The arrays further down name pointers to these classes before the classes are defined, and a
// pointer needs no more than a declaration. A new item class therefore has to be declared here
// before its array. Inheritance is stricter: a base must be fully defined before the class that
// derives from it, and no forward declaration replaces that.
class BaseModeloIntegracao2;
class SMPModeloIntegracao2;
class ReprogramaSMPModeloIntegracao2;
class SMPResumidaModeloIntegracao2;
class TipoCargaModeloIntegracao2;
class SMPPlanoViagemPontoInteresseModeloIntegracao2;
class PreSMPCarregamentoModeloIntegracao2;
class SMPPlanoViagemModeloIntegracao2;
class PreSMPModeloIntegracao2;
class PreSMPMotoristaModeloIntegracao2;
class PreSMPPontoCargaModeloIntegracao2;
class SMPPontoCargaModeloIntegracao2;
class Coordenada2;
class MotoristaModeloIntegracao2;
class RastreadorModeloIntegracao2;
class VeiculoModeloIntegracao2;
class PreSMPVeiculoModeloIntegracao2;
class PreSMPRastreadorModeloIntegracao2;
class SMPPontoDocumentoSMPModeloIntegracao2;
class SMPPontoModeloIntegracao2;
class SMPPontoReprogramacaoModeloIntegracao2;
class PreSMPPontoModeloIntegracao2;
class BuscaTiposCargaModeloIntegracao2;
class FinalizaSMPModeloIntegracao2;
class BuscaTipoCargaModeloIntegracao2;
class CancelaSMPModeloIntegracao2;
class BuscaSMPPlanoViagemModeloIntegracao2;
class FiltroBuscaSMPPlanoViagem2;
class BuscaSMPModeloIntegracao2;
class RetornoMensagem2;
class RetornoModelo2;
class RetornoMensagemModelo2;
class RetornoInserePreSMP2;
class RetornoReprogramaSMP2;
class RetornoAtualizaPreSMPCarregamento2;
class RetornoFinalizaSMP2;
class RetornoInserePontoSMP2;
class RetornoBuscaTiposCarga2;
class RetornoBuscaSMPPlanoViagem2;
class RetornoBuscaTipoCarga2;
class RetornoCancelaSMP2;
class RetornoInsereSMP2;
class RetornoBuscaListaSMP2;
class RetornoBuscaSMP2;

// Each array is registered in the namespace of its item type, under the item's XML name with
// ArrayOf in front. The items are pointers to the class with the "2", while the XML names leave
// the digit out: ArrayOfSMPPontoModeloIntegracao holds SMPPontoModeloIntegracao2*. Keep both
// spellings in step when adding one. The same type serves the request, the loading update, the
// trip plan and the list argument of InserePontoSMP.
KORVA_SOAP_ARRAY(ArrayOfSMPPontoModeloIntegracao, ns::ApisulLog_Integracao_Modelo,
                 "ArrayOfSMPPontoModeloIntegracao", SMPPontoModeloIntegracao2*);
// The item class derives from the ordinary point, but the arrays do not share that relation. A
// single rescheduling point converts to a pointer to its base, yet an array of them cannot stand
// in for ArrayOfSMPPontoModeloIntegracao; the items would have to be moved over one by one.
KORVA_SOAP_ARRAY(ArrayOfSMPPontoReprogramacaoModeloIntegracao,
                 ns::ApisulLog_Integracao_Modelo,
                 "ArrayOfSMPPontoReprogramacaoModeloIntegracao",
                 SMPPontoReprogramacaoModeloIntegracao2*);
KORVA_SOAP_ARRAY(ArrayOfSMPPontoCargaModeloIntegracao, ns::ApisulLog_Integracao_Modelo,
                 "ArrayOfSMPPontoCargaModeloIntegracao", SMPPontoCargaModeloIntegracao2*);
// This array makes the document type recursive, because a document has a member of this very type.
// That works as the array stores pointers: a document stored by value inside itself would have no
// finite size.
KORVA_SOAP_ARRAY(ArrayOfSMPPontoDocumentoSMPModeloIntegracao,
                 ns::ApisulLog_Integracao_Modelo,
                 "ArrayOfSMPPontoDocumentoSMPModeloIntegracao",
                 SMPPontoDocumentoSMPModeloIntegracao2*);
// Shared by the points of a request and of a pre-request, which makes it the one array that both
// families of types use.
KORVA_SOAP_ARRAY(ArrayOfCoordenada, ns::ApisulLog_Integracao_Modelo,
                 "ArrayOfCoordenada", Coordenada2*);
KORVA_SOAP_ARRAY(ArrayOfMotoristaModeloIntegracao, ns::ApisulLog_Integracao_Modelo,
                 "ArrayOfMotoristaModeloIntegracao", MotoristaModeloIntegracao2*);
KORVA_SOAP_ARRAY(ArrayOfVeiculoModeloIntegracao, ns::ApisulLog_Integracao_Modelo,
                 "ArrayOfVeiculoModeloIntegracao", VeiculoModeloIntegracao2*);
// Used at two levels, by the request itself and by each vehicle in it. The holders free their
// members, so one tracker object must not be put into both arrays: it would be freed twice. Two
// objects with the same content are needed instead.
KORVA_SOAP_ARRAY(ArrayOfRastreadorModeloIntegracao, ns::ApisulLog_Integracao_Modelo,
                 "ArrayOfRastreadorModeloIntegracao", RastreadorModeloIntegracao2*);
// Carries the entries of the list answer. The items are the short form of a request, not
// SMPModeloIntegracao2, so code that walks the list finds neither points nor drivers in it.
KORVA_SOAP_ARRAY(ArrayOfSMPResumidaModeloIntegracao, ns::ApisulLog_Integracao_Modelo,
                 "ArrayOfSMPResumidaModeloIntegracao", SMPResumidaModeloIntegracao2*);
KORVA_SOAP_ARRAY(ArrayOfTipoCargaModeloIntegracao, ns::ApisulLog_Integracao_Modelo,
                 "ArrayOfTipoCargaModeloIntegracao", TipoCargaModeloIntegracao2*);
KORVA_SOAP_ARRAY(ArrayOfSMPPlanoViagemModeloIntegracao, ns::ApisulLog_Integracao_Modelo,
                 "ArrayOfSMPPlanoViagemModeloIntegracao", SMPPlanoViagemModeloIntegracao2*);
// Holds the points of interest of a trip plan, which are kept apart from the plan's ordinary
// points and have a much smaller item type.
KORVA_SOAP_ARRAY(ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao,
                 ns::ApisulLog_Integracao_Modelo,
                 "ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao",
                 SMPPlanoViagemPontoInteresseModeloIntegracao2*);
// First of the five pre-request arrays. Their items look like those of the request's arrays but
// are unrelated C++ classes in another namespace, so turning a request into a pre-request or back
// means copying field by field into new objects.
KORVA_SOAP_ARRAY(ArrayOfPreSMPPontoModeloIntegracao,
                 ns::ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP,
                 "ArrayOfPreSMPPontoModeloIntegracao",
                 PreSMPPontoModeloIntegracao2*);
KORVA_SOAP_ARRAY(ArrayOfPreSMPPontoCargaModeloIntegracao,
                 ns::ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP,
                 "ArrayOfPreSMPPontoCargaModeloIntegracao",
                 PreSMPPontoCargaModeloIntegracao2*);
KORVA_SOAP_ARRAY(ArrayOfPreSMPMotoristaModeloIntegracao,
                 ns::ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP,
                 "ArrayOfPreSMPMotoristaModeloIntegracao",
                 PreSMPMotoristaModeloIntegracao2*);
KORVA_SOAP_ARRAY(ArrayOfPreSMPVeiculoModeloIntegracao,
                 ns::ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP,
                 "ArrayOfPreSMPVeiculoModeloIntegracao",
                 PreSMPVeiculoModeloIntegracao2*);
KORVA_SOAP_ARRAY(ArrayOfPreSMPRastreadorModeloIntegracao,
                 ns::ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP,
                 "ArrayOfPreSMPRastreadorModeloIntegracao",
                 PreSMPRastreadorModeloIntegracao2*);
// One array type serves three members: MensagensErro in RetornoModelo2, and MensagensAviso and
// MensagensSucesso in RetornoMensagemModelo2. The entries themselves do not say which kind they
// are; only the member that holds them does, so merging the arrays loses that.
KORVA_SOAP_ARRAY(ArrayOfRetornoMensagem, ns::ApisulLog_Modelo_Retorno,
                 "ArrayOfRetornoMensagem", RetornoMensagem2*);
// Lets one trip-plan lookup name several requests. To ask for two trips, a caller puts two filters
// into the array, each with its own year and number.
KORVA_SOAP_ARRAY(ArrayOfFiltroBuscaSMPPlanoViagem, ns::ApisulLog_Modelo_Filtro_SMPPlanoViagem,
                 "ArrayOfFiltroBuscaSMPPlanoViagem", FiltroBuscaSMPPlanoViagem2*);

// The base of most model types; it declares no member.

#define ApisulLog_BaseModeloIntegracao2_MEMBERS(M, A)
// The list above is empty but still has to exist, because the class macro takes a member list as
// its last argument. Fifteen model classes derive from this one directly and the rescheduling
// point through SMPPontoModeloIntegracao2. Coordinates, summaries, cargo types, trip plans and
// points of interest derive straight from TRemotable, so a pointer to this base cannot refer to
// them.
KORVA_SOAP_CLASS(BaseModeloIntegracao2, TRemotable,
                 ns::ApisulLog_Integracao_Modelo, "BaseModeloIntegracao",
                 ApisulLog_BaseModeloIntegracao2_MEMBERS);

// The monitoring request (SMP) and its parts: points with their cargo, documents (which nest)
// and coordinates, drivers, vehicles with their trackers, trackers; the rescheduling of a
// request, the loading update of a pre-request, a request's summary, cargo types and trip plans.

#define ApisulLog_SMPModeloIntegracao2_MEMBERS(M, A)                                                                  \
    M(AnoSMP,                   SmallInt,                          Optional)                                          \
    M(CNPJEmbarcador,           string,                            Optional | Nillable)                               \
    M(CNPJTransportadora,       string,                            Optional | Nillable)                               \
    M(DataInicioViagem,         TXSDateTime*,                      Optional)                                          \
    M(DocumentoControle,        string,                            Optional | Nillable)                               \
    M(IdEmitenteEmbarcador,     Integer,                           Optional)                                          \
    M(IdEmitenteTransportadora, Integer,                           Optional)                                          \
    M(IdRota,                   Integer,                           Optional | Nillable)                               \
    M(IdSMP,                    Int64,                             Optional)                                          \
    M(IdTipoOperacao,           SmallInt,                          Optional)                                          \
    M(Manifesto,                string,                            Optional | Nillable)                               \
    A(Motoristas,               ArrayOfMotoristaModeloIntegracao,  Optional | Nillable, "MotoristaModeloIntegracao")  \
    M(NomeRota,                 string,                            Optional | Nillable)                               \
    M(NomeSolicitante,          string,                            Optional | Nillable)                               \
    M(NumeroSMP,                Integer,                           Optional)                                          \
    M(Observacao,               string,                            Optional | Nillable)                               \
    A(Pontos,                   ArrayOfSMPPontoModeloIntegracao,   Optional | Nillable, "SMPPontoModeloIntegracao")   \
    A(Rastreadores,             ArrayOfRastreadorModeloIntegracao, Optional | Nillable, "RastreadorModeloIntegracao") \
    M(Status,                   string,                            Optional | Nillable)                               \
    A(Veiculos,                 ArrayOfVeiculoModeloIntegracao,    Optional | Nillable, "VeiculoModeloIntegracao")
// In the list above, M adds a plain member and A an array member together with the XML name of one
// item, which is the array's name without ArrayOf. The list receives M and A as parameters, so the
// code that expands it decides what an entry becomes. Optional lets an element be absent, Nillable
// lets it be present but nil; a member with only Optional, such as DataInicioViagem, can be left
// out but not sent as nil. The strings and arrays here have both marks.
KORVA_SOAP_CLASS(SMPModeloIntegracao2, BaseModeloIntegracao2,
                 ns::ApisulLog_Integracao_Modelo, "SMPModeloIntegracao",
                 ApisulLog_SMPModeloIntegracao2_MEMBERS);

// The entries are sorted by character code, where capitals come before small letters: CEP and CNPJ
// stand ahead of Cargas, and IdTipoPontoSMP ahead of Identificador. Data contracts put their
// elements in this order by default, inherited ones first, so a new member belongs at its sorted
// place and not at the end. The other lists in this binding are sorted the same way.
#define ApisulLog_SMPPontoModeloIntegracao2_MEMBERS(M, A)                                                                          \
    M(Apelido,           string,                                      Optional | Nillable)                                         \
    M(ApelidoRota,       string,                                      Optional | Nillable)                                         \
    M(CEP,               string,                                      Optional | Nillable)                                         \
    M(CNPJ,              string,                                      Optional | Nillable)                                         \
    A(Cargas,            ArrayOfSMPPontoCargaModeloIntegracao,        Optional | Nillable, "SMPPontoCargaModeloIntegracao")        \
    M(Cidade,            string,                                      Optional | Nillable)                                         \
    M(CodigoIBGECidade,  Integer,                                     Optional | Nillable)                                         \
    A(Coordenadas,       ArrayOfCoordenada,                           Optional | Nillable, "Coordenada")                           \
    A(Documentos,        ArrayOfSMPPontoDocumentoSMPModeloIntegracao, Optional | Nillable, "SMPPontoDocumentoSMPModeloIntegracao") \
    M(Endereco,          string,                                      Optional | Nillable)                                         \
    M(Estado,            string,                                      Optional | Nillable)                                         \
    M(IdPontoGeografico, Integer,                                     Optional | Nillable)                                         \
    M(IdSMPPonto,        Int64,                                       Optional)                                                    \
    M(IdTipoPontoSMP,    Byte,                                        Optional)                                                    \
    M(Identificador,     string,                                      Optional | Nillable)                                         \
    M(JanelaFinal,       TXSDateTime*,                                Optional | Nillable)                                         \
    M(JanelaInicial,     TXSDateTime*,                                Optional | Nillable)                                         \
    M(NomeRota,          string,                                      Optional | Nillable)                                         \
    M(Pais,              string,                                      Optional | Nillable)                                         \
    M(PrevisaoChegada,   TXSDateTime*,                                Optional | Nillable)                                         \
    M(Raio,              Integer,                                     Optional | Nillable)                                         \
    M(Telefone,          string,                                      Optional | Nillable)                                         \
    M(TempoPermanencia,  Integer,                                     Optional | Nillable)
// A point is the widest part of a request, because it owns three arrays of its own: cargo,
// coordinates and documents. Its arrival window and expected arrival are nillable date objects, so
// a reader has to test each for null before using it. IdSMPPonto and IdTipoPontoSMP are not
// nillable, unlike IdPontoGeografico, so "no value" can be expressed for those two only by leaving
// them out.
KORVA_SOAP_CLASS(SMPPontoModeloIntegracao2, BaseModeloIntegracao2,
                 ns::ApisulLog_Integracao_Modelo, "SMPPontoModeloIntegracao",
                 ApisulLog_SMPPontoModeloIntegracao2_MEMBERS);

// Adds one member to the 23 of the ordinary point. As inherited members come first, StatusPonto
// follows TempoPermanencia, the last of the base's list.
#define ApisulLog_SMPPontoReprogramacaoModeloIntegracao2_MEMBERS(M, A) \
    M(StatusPonto, Integer, Optional)
// The one model class here whose base is itself a model with members. It has to stay below
// SMPPontoModeloIntegracao2, and a member added to that base appears in rescheduling points too.
// Only ReprogramaSMPModeloIntegracao2 holds an array of these.
KORVA_SOAP_CLASS(SMPPontoReprogramacaoModeloIntegracao2, SMPPontoModeloIntegracao2,
                 ns::ApisulLog_Integracao_Modelo, "SMPPontoReprogramacaoModeloIntegracao",
                 ApisulLog_SMPPontoReprogramacaoModeloIntegracao2_MEMBERS);

// Project and cargo type each appear twice, as a number (IdProjeto, IdTipoCarga) and as text
// (Projeto, TipoCarga). The texts are nillable and the numbers are not. IdTipoCarga and TipoCarga
// have the same names and types as the two members of TipoCargaModeloIntegracao2, the entry a
// cargo-type lookup answers with.
#define ApisulLog_SMPPontoCargaModeloIntegracao2_MEMBERS(M, A) \
    M(CNPJRemetente, string,      Optional | Nillable)         \
    M(IdEmitente,    Integer,     Optional)                    \
    M(IdProjeto,     Integer,     Optional)                    \
    M(IdSMPPonto,    Int64,       Optional)                    \
    M(IdTipoCarga,   Integer,     Optional)                    \
    M(Projeto,       string,      Optional | Nillable)         \
    M(TipoCarga,     string,      Optional | Nillable)         \
    M(ValorCarga,    TXSDecimal*, Optional)
// ValorCarga is a pointer to a decimal object rather than a floating-point number, which keeps
// decimal fractions such as 0.10 exact. The cargo frees the object with its other members, so it
// must not be shared with another cargo or with a document's Valor.
KORVA_SOAP_CLASS(SMPPontoCargaModeloIntegracao2, BaseModeloIntegracao2,
                 ns::ApisulLog_Integracao_Modelo, "SMPPontoCargaModeloIntegracao",
                 ApisulLog_SMPPontoCargaModeloIntegracao2_MEMBERS);

// ListDocumentoSMP holds entries of the type being defined, so documents form a tree: one with two
// sub-documents has an array of two entries, each of which may have an array again. Code that adds
// up Valor or copies documents has to descend through the levels, and a missing or empty array
// ends a branch.
#define ApisulLog_SMPPontoDocumentoSMPModeloIntegracao2_MEMBERS(M, A)                                                               \
    M(Documento,          string,                                      Optional | Nillable)                                         \
    M(IdTipoDocumentoSMP, Byte,                                        Optional)                                                    \
    A(ListDocumentoSMP,   ArrayOfSMPPontoDocumentoSMPModeloIntegracao, Optional | Nillable, "SMPPontoDocumentoSMPModeloIntegracao") \
    M(Valor,              TXSDecimal*,                                 Optional)
// Freeing a document frees its nested documents along with it. The tree must therefore have no
// cycles, and no document may hang under two parents, or destruction would reach the same object
// twice.
KORVA_SOAP_CLASS(SMPPontoDocumentoSMPModeloIntegracao2, BaseModeloIntegracao2,
                 ns::ApisulLog_Integracao_Modelo, "SMPPontoDocumentoSMPModeloIntegracao",
                 ApisulLog_SMPPontoDocumentoSMPModeloIntegracao2_MEMBERS);

// Both values are plain Doubles without Nillable, so a coordinate cannot mark one of them as nil,
// and 0 is a real position and not a sign of "unknown". A point with no known position is better
// described by leaving its Coordenadas array out than by an entry of zeros.
#define ApisulLog_Coordenada2_MEMBERS(M, A) \
    M(Latitude,  Double, Optional)          \
    M(Longitude, Double, Optional)
// Derives from TRemotable and not from the model base. The namespace stays the same when a
// pre-request point uses it, although everything around it is registered under another one.
KORVA_SOAP_CLASS(Coordenada2, TRemotable, ns::ApisulLog_Integracao_Modelo, "Coordenada",
                 ApisulLog_Coordenada2_MEMBERS);

// A driver's document is described by two members that belong together: NumeroDocumento has the
// number as text, which keeps leading zeros, and IdTipoDocumento tells which kind of document it
// is. IdPais is the only numeric member here that may be nil.
#define ApisulLog_MotoristaModeloIntegracao2_MEMBERS(M, A) \
    M(Ativo,           Boolean,      Optional)             \
    M(DataInclusao,    TXSDateTime*, Optional | Nillable)  \
    M(IdMotorista,     Integer,      Optional)             \
    M(IdPais,          Integer,      Optional | Nillable)  \
    M(IdTipoDocumento, SmallInt,     Optional)             \
    M(IdTipoMotorista, SmallInt,     Optional)             \
    M(Nome,            string,       Optional | Nillable)  \
    M(NumeroDocumento, string,       Optional | Nillable)  \
    M(Sobrenome,       string,       Optional | Nillable)
// Used both in requests and in trip plans. The driver in a pre-request is a different class that
// lacks four of these nine members, so code that handles both needs two paths.
KORVA_SOAP_CLASS(MotoristaModeloIntegracao2, BaseModeloIntegracao2,
                 ns::ApisulLog_Integracao_Modelo, "MotoristaModeloIntegracao",
                 ApisulLog_MotoristaModeloIntegracao2_MEMBERS);

// The nillable marks differ between members that look alike: IdTipoCombustivel and
// IdTipoFaturamento may be nil, while IdTipoClassificacao, IdVeiculo and the two Booleans may not.
// Autonomo and Emblemado therefore have two values when present, and the only way to say nothing
// about them is to leave the element out.
#define ApisulLog_VeiculoModeloIntegracao2_MEMBERS(M, A)                                                         \
    M(ANTT,                string,                            Optional | Nillable)                               \
    M(Altura,              Integer,                           Optional | Nillable)                               \
    M(AnoFabricacao,       SmallInt,                          Optional | Nillable)                               \
    M(AnoModelo,           SmallInt,                          Optional | Nillable)                               \
    M(Autonomo,            Boolean,                           Optional)                                          \
    M(Capacidade,          Integer,                           Optional | Nillable)                               \
    M(Chassi,              string,                            Optional | Nillable)                               \
    M(Emblemado,           Boolean,                           Optional)                                          \
    M(EmitenteCNPJ,        string,                            Optional | Nillable)                               \
    M(Frota,               string,                            Optional | Nillable)                               \
    M(IdCor,               SmallInt,                          Optional | Nillable)                               \
    M(IdPerfil,            SmallInt,                          Optional | Nillable)                               \
    M(IdTipoClassificacao, SmallInt,                          Optional)                                          \
    M(IdTipoCombustivel,   SmallInt,                          Optional | Nillable)                               \
    M(IdTipoFaturamento,   Byte,                              Optional | Nillable)                               \
    M(IdVeiculo,           Integer,                           Optional)                                          \
    M(Largura,             Integer,                           Optional | Nillable)                               \
    M(Marca,               string,                            Optional | Nillable)                               \
    M(Modelo,              string,                            Optional | Nillable)                               \
    M(Observacao,          string,                            Optional | Nillable)                               \
    M(Placa,               string,                            Optional | Nillable)                               \
    M(Profundidade,        Integer,                           Optional | Nillable)                               \
    A(Rastreadores,        ArrayOfRastreadorModeloIntegracao, Optional | Nillable, "RastreadorModeloIntegracao") \
    M(Renavam,             string,                            Optional | Nillable)                               \
    M(TipoVeiculo,         string,                            Optional | Nillable)                               \
    M(VelocidadeMedia,     SmallInt,                          Optional | Nillable)
// A vehicle can bring its own trackers, beside those listed in the request as a whole. A search
// for every tracker of a request thus has to go through the request's Rastreadores and then
// through the array of each vehicle.
KORVA_SOAP_CLASS(VeiculoModeloIntegracao2, BaseModeloIntegracao2,
                 ns::ApisulLog_Integracao_Modelo, "VeiculoModeloIntegracao",
                 ApisulLog_VeiculoModeloIntegracao2_MEMBERS);

// Five of the six members also exist on the pre-request's tracker; IdRastreador is the one that
// does not. Numero is text, so leading zeros or letters in a device number survive, which an
// Integer would not allow.
#define ApisulLog_RastreadorModeloIntegracao2_MEMBERS(M, A) \
    M(EmitenteCNPJ,      string,  Optional | Nillable)      \
    M(EquipamentoMovel,  Boolean, Optional)                 \
    M(IdFabricante,      Integer, Optional)                 \
    M(IdRastreador,      Integer, Optional)                 \
    M(IdTipoComunicacao, Byte,    Optional)                 \
    M(Numero,            string,  Optional | Nillable)
// The class is held by two different owners, the request and the vehicle, and has no member that
// tells which of them it belongs to. That is known only from the array it was found in.
KORVA_SOAP_CLASS(RastreadorModeloIntegracao2, BaseModeloIntegracao2,
                 ns::ApisulLog_Integracao_Modelo, "RastreadorModeloIntegracao",
                 ApisulLog_RastreadorModeloIntegracao2_MEMBERS);

// Names the trip to change by year and number. There is no IdSMP here, although the answer to the
// call does return one. The points are of the rescheduling type, so each can carry a StatusPonto
// along with its ordinary data.
#define ApisulLog_ReprogramaSMPModeloIntegracao2_MEMBERS(M, A)                                                               \
    M(AnoSMP,    SmallInt,                                     Optional)                                                     \
    M(NomeRota,  string,                                       Optional | Nillable)                                          \
    M(NumeroSMP, Integer,                                      Optional)                                                     \
    A(Pontos,    ArrayOfSMPPontoReprogramacaoModeloIntegracao, Optional | Nillable, "SMPPontoReprogramacaoModeloIntegracao")
// Has no members for drivers, vehicles or trackers, so a reschedule can express a change of the
// route name and the points and nothing else.
KORVA_SOAP_CLASS(ReprogramaSMPModeloIntegracao2, BaseModeloIntegracao2,
                 ns::ApisulLog_Integracao_Modelo, "ReprogramaSMPModeloIntegracao",
                 ApisulLog_ReprogramaSMPModeloIntegracao2_MEMBERS);

// Unlike the pre-request, this update already carries AnoSMP and NumeroSMP, the two values that
// RetornoInserePreSMP2 gives back. A caller keeps them from the insertion answer and sends them
// again here.
#define ApisulLog_PreSMPCarregamentoModeloIntegracao2_MEMBERS(M, A)                                             \
    M(AnoSMP,                 SmallInt,                        Optional)                                        \
    M(CNPJEmbarcador,         string,                          Optional | Nillable)                             \
    M(CNPJTransportadora,     string,                          Optional | Nillable)                             \
    M(DataInicioCarregamento, TXSDateTime*,                    Optional)                                        \
    M(DocumentoControle,      string,                          Optional | Nillable)                             \
    M(IdTipoOperacao,         SmallInt,                        Optional)                                        \
    M(NumeroSMP,              Integer,                         Optional)                                        \
    A(Pontos,                 ArrayOfSMPPontoModeloIntegracao, Optional | Nillable, "SMPPontoModeloIntegracao") \
    A(Veiculos,               ArrayOfVeiculoModeloIntegracao,  Optional | Nillable, "VeiculoModeloIntegracao")
// In spite of its name this type belongs to the request's family: it is registered under
// ApisulLog.Integracao.Modelo and its points and vehicles are the SMP classes, not the PreSMP
// ones. Parts built for a PreSMPModeloIntegracao2 do not fit and have to be created anew.
KORVA_SOAP_CLASS(PreSMPCarregamentoModeloIntegracao2, BaseModeloIntegracao2,
                 ns::ApisulLog_Integracao_Modelo, "PreSMPCarregamentoModeloIntegracao",
                 ApisulLog_PreSMPCarregamentoModeloIntegracao2_MEMBERS);

// An entry has the number but neither AnoSMP nor IdSMP. Code that goes from a list entry to a
// lookup, a cancellation or a finish, whose requests also have a year, has to get that value from
// another source.
#define ApisulLog_SMPResumidaModeloIntegracao2_MEMBERS(M, A) \
    M(CNPJTransportadora, string,       Optional | Nillable) \
    M(DataInicioViagem,   TXSDateTime*, Optional)            \
    M(DocumentoControle,  string,       Optional | Nillable) \
    M(Frota,              string,       Optional | Nillable) \
    M(NumeroSMP,          Integer,      Optional)            \
    M(Placa,              string,       Optional | Nillable) \
    M(Status,             string,       Optional | Nillable)
// Derives from TRemotable directly, and Placa and Frota are plain texts at this level. In the full
// request the same two names are members of each vehicle, so the two types cannot be read by the
// same code.
KORVA_SOAP_CLASS(SMPResumidaModeloIntegracao2, TRemotable,
                 ns::ApisulLog_Integracao_Modelo, "SMPResumidaModeloIntegracao",
                 ApisulLog_SMPResumidaModeloIntegracao2_MEMBERS);

// Pairs the number of a cargo type with its text. The lookups are asked by text and answer with
// this pair, which is how a caller gets from a name to the IdTipoCarga that a request's cargo has.
#define ApisulLog_TipoCargaModeloIntegracao2_MEMBERS(M, A) \
    M(IdTipoCarga, Integer, Optional)                      \
    M(TipoCarga,   string,  Optional | Nillable)
// Comes back in two ways: as items of an array from BuscaTiposCarga and as a single object from
// BuscaTipoCarga. The answer that holds an object also frees it, so fields needed later must be
// copied out before the answer is destroyed.
KORVA_SOAP_CLASS(TipoCargaModeloIntegracao2, TRemotable,
                 ns::ApisulLog_Integracao_Modelo, "TipoCargaModeloIntegracao",
                 ApisulLog_TipoCargaModeloIntegracao2_MEMBERS);

// Reuses the request's drivers, points and vehicles, but several values differ in form:
// Embarcador, Transportador and TipoOperacao are texts here, where the request has CNPJ strings
// and IdTipoOperacao. Copying a plan into a request is therefore more than matching member names.
#define ApisulLog_SMPPlanoViagemModeloIntegracao2_MEMBERS(M, A)                                                                                     \
    M(AnoSMP,             SmallInt,                                            Optional)                                                            \
    M(DescricaoRota,      string,                                              Optional | Nillable)                                                 \
    M(DocumentoControle,  string,                                              Optional | Nillable)                                                 \
    M(Embarcador,         string,                                              Optional | Nillable)                                                 \
    M(LocalizacaoDestino, string,                                              Optional | Nillable)                                                 \
    M(LocalizacaoOrigem,  string,                                              Optional | Nillable)                                                 \
    A(Motoristas,         ArrayOfMotoristaModeloIntegracao,                    Optional | Nillable, "MotoristaModeloIntegracao")                    \
    M(NumeroSMP,          Integer,                                             Optional)                                                            \
    M(ObservacaoSMP,      string,                                              Optional | Nillable)                                                 \
    M(OrientacoesGerais,  string,                                              Optional | Nillable)                                                 \
    A(Pontos,             ArrayOfSMPPontoModeloIntegracao,                     Optional | Nillable, "SMPPontoModeloIntegracao")                     \
    A(PontosInteresse,    ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao, Optional | Nillable, "SMPPlanoViagemPontoInteresseModeloIntegracao") \
    M(PrevisaoChegada,    TXSDateTime*,                                        Optional)                                                            \
    M(PrevisaoInicio,     TXSDateTime*,                                        Optional)                                                            \
    M(TipoOperacao,       string,                                              Optional | Nillable)                                                 \
    M(Transportador,      string,                                              Optional | Nillable)                                                 \
    A(Veiculos,           ArrayOfVeiculoModeloIntegracao,                      Optional | Nillable, "VeiculoModeloIntegracao")
// Although its parts derive from the model base, the plan itself derives from TRemotable.
// PontosInteresse is a separate array next to Pontos with an unrelated item class, so a loop over
// Pontos does not reach the points of interest.
KORVA_SOAP_CLASS(SMPPlanoViagemModeloIntegracao2, TRemotable,
                 ns::ApisulLog_Integracao_Modelo, "SMPPlanoViagemModeloIntegracao",
                 ApisulLog_SMPPlanoViagemModeloIntegracao2_MEMBERS);

// Five nillable texts and nothing else. The state is called UF here, while the ordinary point
// calls it Estado, and there are no coordinates, so a place is given by its address alone.
#define ApisulLog_SMPPlanoViagemPontoInteresseModeloIntegracao2_MEMBERS(M, A) \
    M(Cidade,        string, Optional | Nillable)                             \
    M(Endereco,      string, Optional | Nillable)                             \
    M(Identificador, string, Optional | Nillable)                             \
    M(Tipo,          string, Optional | Nillable)                             \
    M(UF,            string, Optional | Nillable)
// Its only holder is the PontosInteresse array of the trip plan. It has no model base and no link
// to SMPPontoModeloIntegracao2, so the two kinds of point have no common class below TRemotable.
KORVA_SOAP_CLASS(SMPPlanoViagemPontoInteresseModeloIntegracao2, TRemotable,
                 ns::ApisulLog_Integracao_Modelo, "SMPPlanoViagemPontoInteresseModeloIntegracao",
                 ApisulLog_SMPPlanoViagemPontoInteresseModeloIntegracao2_MEMBERS);

// The pre-request (pre-SMP) and its parts. The points' coordinates are of the request's
// Coordenada type.

#define ApisulLog_PreSMPModeloIntegracao2_MEMBERS(M, A)                                                                     \
    M(CNPJEmbarcador,     string,                                  Optional | Nillable)                                     \
    M(CNPJTransportadora, string,                                  Optional | Nillable)                                     \
    M(DataInicioViagem,   TXSDateTime*,                            Optional)                                                \
    M(DocumentoControle,  string,                                  Optional | Nillable)                                     \
    M(IdTipoOperacao,     SmallInt,                                Optional)                                                \
    A(Motoristas,         ArrayOfPreSMPMotoristaModeloIntegracao,  Optional | Nillable, "PreSMPMotoristaModeloIntegracao")  \
    M(NomeRota,           string,                                  Optional | Nillable)                                     \
    M(Observacao,         string,                                  Optional | Nillable)                                     \
    A(Pontos,             ArrayOfPreSMPPontoModeloIntegracao,      Optional | Nillable, "PreSMPPontoModeloIntegracao")      \
    A(Rastreadores,       ArrayOfPreSMPRastreadorModeloIntegracao, Optional | Nillable, "PreSMPRastreadorModeloIntegracao") \
    A(Veiculos,           ArrayOfPreSMPVeiculoModeloIntegracao,    Optional | Nillable, "PreSMPVeiculoModeloIntegracao")
// Has 11 of the request's 20 members. AnoSMP, NumeroSMP and IdSMP are among those left out,
// because the year and number come back only in the answer to InserePreSMP. The parts are the
// PreSMP classes throughout, except for the coordinates inside the points.
KORVA_SOAP_CLASS(PreSMPModeloIntegracao2, BaseModeloIntegracao2,
                 ns::ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP, "PreSMPModeloIntegracao",
                 ApisulLog_PreSMPModeloIntegracao2_MEMBERS);

// Holds 20 of the 23 members of SMPPontoModeloIntegracao2; Documentos, IdPontoGeografico and
// IdSMPPonto are the ones left out. The marks on the remaining members are the same in both lists,
// so a change to one point type calls for a look at the other.
#define ApisulLog_PreSMPPontoModeloIntegracao2_MEMBERS(M, A)                                                              \
    M(Apelido,          string,                                  Optional | Nillable)                                     \
    M(ApelidoRota,      string,                                  Optional | Nillable)                                     \
    M(CEP,              string,                                  Optional | Nillable)                                     \
    M(CNPJ,             string,                                  Optional | Nillable)                                     \
    A(Cargas,           ArrayOfPreSMPPontoCargaModeloIntegracao, Optional | Nillable, "PreSMPPontoCargaModeloIntegracao") \
    M(Cidade,           string,                                  Optional | Nillable)                                     \
    M(CodigoIBGECidade, Integer,                                 Optional | Nillable)                                     \
    A(Coordenadas,      ArrayOfCoordenada,                       Optional | Nillable, "Coordenada")                       \
    M(Endereco,         string,                                  Optional | Nillable)                                     \
    M(Estado,           string,                                  Optional | Nillable)                                     \
    M(IdTipoPontoSMP,   Byte,                                    Optional)                                                \
    M(Identificador,    string,                                  Optional | Nillable)                                     \
    M(JanelaFinal,      TXSDateTime*,                            Optional | Nillable)                                     \
    M(JanelaInicial,    TXSDateTime*,                            Optional | Nillable)                                     \
    M(NomeRota,         string,                                  Optional | Nillable)                                     \
    M(Pais,             string,                                  Optional | Nillable)                                     \
    M(PrevisaoChegada,  TXSDateTime*,                            Optional | Nillable)                                     \
    M(Raio,             Integer,                                 Optional | Nillable)                                     \
    M(Telefone,         string,                                  Optional | Nillable)                                     \
    M(TempoPermanencia, Integer,                                 Optional | Nillable)
// A pre-request point has no base in common with a request point except the empty model base, so
// the shared members cannot be reached through one pointer type. Coordenadas uses the shared
// array, whose namespace differs from that of the point.
KORVA_SOAP_CLASS(PreSMPPontoModeloIntegracao2, BaseModeloIntegracao2,
                 ns::ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP, "PreSMPPontoModeloIntegracao",
                 ApisulLog_PreSMPPontoModeloIntegracao2_MEMBERS);

// Project and cargo type are given by text alone; the ids of the request's cargo are missing. A
// caller holding a cargo entry from a lookup has to fill in its TipoCarga text, as there is no
// place for IdTipoCarga.
#define ApisulLog_PreSMPPontoCargaModeloIntegracao2_MEMBERS(M, A) \
    M(CNPJRemetente, string,      Optional | Nillable)            \
    M(Projeto,       string,      Optional | Nillable)            \
    M(TipoCarga,     string,      Optional | Nillable)            \
    M(ValorCarga,    TXSDecimal*, Optional)
// ValorCarga is the only member that is not nillable. It is still a pointer, so it can be null in
// C++ while the contract allows the element to be absent but not nil.
KORVA_SOAP_CLASS(PreSMPPontoCargaModeloIntegracao2, BaseModeloIntegracao2,
                 ns::ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP, "PreSMPPontoCargaModeloIntegracao",
                 ApisulLog_PreSMPPontoCargaModeloIntegracao2_MEMBERS);

// Keeps the name and document of a driver and leaves out Ativo, DataInclusao, IdMotorista and
// IdPais. The driver is thus identified by what stands on the document, with no reference to a
// stored record.
#define ApisulLog_PreSMPMotoristaModeloIntegracao2_MEMBERS(M, A) \
    M(IdTipoDocumento, SmallInt, Optional)                       \
    M(IdTipoMotorista, SmallInt, Optional)                       \
    M(Nome,            string,   Optional | Nillable)            \
    M(NumeroDocumento, string,   Optional | Nillable)            \
    M(Sobrenome,       string,   Optional | Nillable)
// Both id members lack Nillable, exactly as in the request's driver, while the three texts may be
// nil.
KORVA_SOAP_CLASS(PreSMPMotoristaModeloIntegracao2, BaseModeloIntegracao2,
                 ns::ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP, "PreSMPMotoristaModeloIntegracao",
                 ApisulLog_PreSMPMotoristaModeloIntegracao2_MEMBERS);

// Here all 23 members are nillable, which is not so for the request's vehicle: Autonomo, Emblemado
// and IdTipoClassificacao cannot be nil there. A nil Boolean is a third state, so code copying a
// pre-request vehicle into a request vehicle has to decide what nil becomes.
#define ApisulLog_PreSMPVeiculoModeloIntegracao2_MEMBERS(M, A) \
    M(ANTT,                string,   Optional | Nillable)      \
    M(Altura,              Integer,  Optional | Nillable)      \
    M(AnoFabricacao,       SmallInt, Optional | Nillable)      \
    M(AnoModelo,           SmallInt, Optional | Nillable)      \
    M(Autonomo,            Boolean,  Optional | Nillable)      \
    M(Capacidade,          Integer,  Optional | Nillable)      \
    M(Chassi,              string,   Optional | Nillable)      \
    M(Emblemado,           Boolean,  Optional | Nillable)      \
    M(EmitenteCNPJ,        string,   Optional | Nillable)      \
    M(Frota,               string,   Optional | Nillable)      \
    M(IdCor,               SmallInt, Optional | Nillable)      \
    M(IdPerfil,            SmallInt, Optional | Nillable)      \
    M(IdTipoClassificacao, SmallInt, Optional | Nillable)      \
    M(IdTipoCombustivel,   SmallInt, Optional | Nillable)      \
    M(IdTipoFaturamento,   Byte,     Optional | Nillable)      \
    M(Largura,             Integer,  Optional | Nillable)      \
    M(Marca,               string,   Optional | Nillable)      \
    M(Modelo,              string,   Optional | Nillable)      \
    M(Observacao,          string,   Optional | Nillable)      \
    M(Placa,               string,   Optional | Nillable)      \
    M(Profundidade,        Integer,  Optional | Nillable)      \
    M(Renavam,             string,   Optional | Nillable)      \
    M(TipoVeiculo,         string,   Optional | Nillable)
// There is no Rastreadores member, so trackers of a pre-request can be given only at its top level
// and not per vehicle. IdVeiculo and VelocidadeMedia are the other two members of the request's
// vehicle that are missing.
KORVA_SOAP_CLASS(PreSMPVeiculoModeloIntegracao2, BaseModeloIntegracao2,
                 ns::ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP, "PreSMPVeiculoModeloIntegracao",
                 ApisulLog_PreSMPVeiculoModeloIntegracao2_MEMBERS);

// The same list as the request's tracker without IdRastreador. The remaining ids and the Boolean
// are not nillable, in contrast to the pre-request's vehicle, where every member is.
#define ApisulLog_PreSMPRastreadorModeloIntegracao2_MEMBERS(M, A) \
    M(EmitenteCNPJ,      string,  Optional | Nillable)            \
    M(EquipamentoMovel,  Boolean, Optional)                       \
    M(IdFabricante,      Integer, Optional)                       \
    M(IdTipoComunicacao, Byte,    Optional)                       \
    M(Numero,            string,  Optional | Nillable)
// Only PreSMPModeloIntegracao2 holds these. Registering the class under the PreSMP namespace keeps
// it apart from RastreadorModeloIntegracao2, whose XML name differs only by the missing prefix.
KORVA_SOAP_CLASS(PreSMPRastreadorModeloIntegracao2, BaseModeloIntegracao2,
                 ns::ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP, "PreSMPRastreadorModeloIntegracao",
                 ApisulLog_PreSMPRastreadorModeloIntegracao2_MEMBERS);

// Answers. Every answer derives from RetornoModelo2 (its error messages and whether the
// transaction went through); five of them through RetornoMensagemModelo2 (warnings and success
// messages). Each declares only what it adds.

#define ApisulLog_RetornoMensagem2_MEMBERS(M, A) \
    M(Codigo,   Integer, Optional)               \
    M(Mensagem, string,  Optional | Nillable)
// Must come before the answers that carry it in practice as array items, though the arrays
// themselves need only the forward declaration. Codigo may be absent and Mensagem absent or nil,
// so code that prints an entry has to cope with a number and no text.
KORVA_SOAP_CLASS(RetornoMensagem2, TRemotable, ns::ApisulLog_Modelo_Retorno, "RetornoMensagem",
                 ApisulLog_RetornoMensagem2_MEMBERS);

// TransacaoOk is the place to look first in any answer. It is Optional, so an answer may come
// without it, and MensagensErro may be absent or nil even then; neither should be taken for
// granted when the other is read.
#define ApisulLog_RetornoModelo2_MEMBERS(M, A)                                       \
    A(MensagensErro, ArrayOfRetornoMensagem, Optional | Nillable, "RetornoMensagem") \
    M(TransacaoOk,   Boolean,                Optional)
// Six lookups and state changes with no warnings derive from this class directly, among them
// BuscaSMP and CancelaSMP, and it is the common type for code that checks any answer. A member
// added here shows up in every one of them, ahead of their own members.
KORVA_SOAP_CLASS(RetornoModelo2, TRemotable, ns::ApisulLog_Modelo_Retorno, "RetornoModelo",
                 ApisulLog_RetornoModelo2_MEMBERS);

// Both arrays reuse the entry type of MensagensErro. As they are separate members, a successful
// call can bring warnings and success messages at the same time, and a reader who stops at
// TransacaoOk does not see the warnings.
#define ApisulLog_RetornoMensagemModelo2_MEMBERS(M, A)                                  \
    A(MensagensAviso,   ArrayOfRetornoMensagem, Optional | Nillable, "RetornoMensagem") \
    A(MensagensSucesso, ArrayOfRetornoMensagem, Optional | Nillable, "RetornoMensagem")
// A middle layer for the five calls that insert, reschedule or update. It has to be defined
// between RetornoModelo2 and those five answers. Code that holds just a RetornoModelo2 pointer
// cannot reach the warnings without a cast to this class.
KORVA_SOAP_CLASS(RetornoMensagemModelo2, RetornoModelo2,
                 ns::ApisulLog_Modelo_Retorno, "RetornoMensagemModelo",
                 ApisulLog_RetornoMensagemModelo2_MEMBERS);

// Hands back both ways of naming the new request. AnoSMP with NumeroSMP fills the cancel, finish
// and trip-plan requests; IdSMP has the type of InserePontoSMP's last argument. A caller should
// keep all three, since the later calls do not agree on which one they take.
#define ApisulLog_RetornoInsereSMP2_MEMBERS(M, A) \
    M(AnoSMP,    SmallInt, Optional)              \
    M(IdSMP,     Int64,    Optional)              \
    M(NumeroSMP, Integer,  Optional)
// Members appear in three layers, base first: MensagensErro and TransacaoOk, then MensagensAviso
// and MensagensSucesso, then the three keys. The keys are Optional, so a failed insertion may come
// back without them and they are worth reading only after TransacaoOk.
KORVA_SOAP_CLASS(RetornoInsereSMP2, RetornoMensagemModelo2,
                 ns::ApisulLog_Integracao_Modelo_Retorno, "RetornoInsereSMP",
                 ApisulLog_RetornoInsereSMP2_MEMBERS);

// The same three keys as the insertion answer, but declared anew and not inherited, so the two
// answers share no type that has the keys. Code for both has to read them separately.
#define ApisulLog_RetornoReprogramaSMP2_MEMBERS(M, A) \
    M(AnoSMP,    SmallInt, Optional)                  \
    M(IdSMP,     Int64,    Optional)                  \
    M(NumeroSMP, Integer,  Optional)
// The request for this call names the trip by year and number alone, so IdSMP in the answer is a
// value the caller did not have to know beforehand.
KORVA_SOAP_CLASS(RetornoReprogramaSMP2, RetornoMensagemModelo2,
                 ns::ApisulLog_Integracao_Modelo_Retorno, "RetornoReprogramaSMP",
                 ApisulLog_RetornoReprogramaSMP2_MEMBERS);

// Two keys, without IdSMP. The values can be compared with the AnoSMP and NumeroSMP sent in the
// update to see that the answer belongs to the same trip.
#define ApisulLog_RetornoAtualizaPreSMPCarregamento2_MEMBERS(M, A) \
    M(AnoSMP,    SmallInt, Optional)                               \
    M(NumeroSMP, Integer,  Optional)
// Derives from the layer with warnings, so an update that went through may still have something to
// report in MensagensAviso.
KORVA_SOAP_CLASS(RetornoAtualizaPreSMPCarregamento2, RetornoMensagemModelo2,
                 ns::ApisulLog_Integracao_Modelo_Retorno, "RetornoAtualizaPreSMPCarregamento",
                 ApisulLog_RetornoAtualizaPreSMPCarregamento2_MEMBERS);

// Returns the number that a pre-request cannot carry itself. There is no IdSMP, so this answer
// alone does not supply the argument that InserePontoSMP needs.
#define ApisulLog_RetornoInserePreSMP2_MEMBERS(M, A) \
    M(AnoSMP,    SmallInt, Optional)                 \
    M(NumeroSMP, Integer,  Optional)
// The namespace is the one with Negocio in it, unlike that of all other concrete answers. Moving
// it to the neighbours' constant for uniformity would change the type's qualified XML name.
KORVA_SOAP_CLASS(RetornoInserePreSMP2, RetornoMensagemModelo2,
                 ns::ApisulLog_Negocio_Integracao_Modelo_Retorno, "RetornoInserePreSMP",
                 ApisulLog_RetornoInserePreSMP2_MEMBERS);

// The list is empty because the answer adds nothing to what it inherits; the macro must still be
// defined, as the class line below passes it on.
#define ApisulLog_RetornoInserePontoSMP2_MEMBERS(M, A)
// Success is known from TransacaoOk and the message arrays alone. No ids of the inserted points
// come back here, so a caller who wants each point's IdSMPPonto has to read it from a request's
// points instead.
KORVA_SOAP_CLASS(RetornoInserePontoSMP2, RetornoMensagemModelo2,
                 ns::ApisulLog_Integracao_Modelo_Retorno, "RetornoInserePontoSMP",
                 ApisulLog_RetornoInserePontoSMP2_MEMBERS);

// A single object and not an array, hence M and a pointer. SMP may be absent or nil, so test it
// for null before reading its fields, even when the answer itself is there.
#define ApisulLog_RetornoBuscaSMP2_MEMBERS(M, A)       \
    M(SMP, SMPModeloIntegracao2*, Optional | Nillable)
// The answer owns the whole tree under SMP: points, cargo, documents, drivers, vehicles and
// trackers. Destroying the answer frees them all, so no pointer into the tree may be kept longer
// than the answer.
KORVA_SOAP_CLASS(RetornoBuscaSMP2, RetornoModelo2,
                 ns::ApisulLog_Integracao_Modelo_Retorno, "RetornoBuscaSMP",
                 ApisulLog_RetornoBuscaSMP2_MEMBERS);

// Absent, nil and empty are three possible forms of the list on the wire. A reader should treat
// them alike as "no entries" and consult TransacaoOk to tell an empty result from a failure.
#define ApisulLog_RetornoBuscaListaSMP2_MEMBERS(M, A)                                                            \
    A(ListaResumidaSMPs, ArrayOfSMPResumidaModeloIntegracao, Optional | Nillable, "SMPResumidaModeloIntegracao")
// The operation takes nothing but the token, so any narrowing by status, plate or date has to be
// done by the caller on the returned entries.
KORVA_SOAP_CLASS(RetornoBuscaListaSMP2, RetornoModelo2,
                 ns::ApisulLog_Integracao_Modelo_Retorno, "RetornoBuscaListaSMP",
                 ApisulLog_RetornoBuscaListaSMP2_MEMBERS);

// Separate from the inherited TransacaoOk: one flag is about the transaction, the other about the
// cancellation. Checking only the first leaves open whether the SMP was cancelled.
#define ApisulLog_RetornoCancelaSMP2_MEMBERS(M, A) \
    M(SMPCancelada, Boolean, Optional)
// Warnings and success messages are not available here, because the base is RetornoModelo2; any
// explanation of a refusal has to come from MensagensErro.
KORVA_SOAP_CLASS(RetornoCancelaSMP2, RetornoModelo2,
                 ns::ApisulLog_Integracao_Modelo_Retorno, "RetornoCancelaSMP",
                 ApisulLog_RetornoCancelaSMP2_MEMBERS);

// Works like SMPCancelada in the cancellation answer, under a name of its own, so the two flags
// cannot be read through a shared type. Being Optional, it may also be missing, which is not the
// same as false.
#define ApisulLog_RetornoFinalizaSMP2_MEMBERS(M, A) \
    M(SMPFinalizada, Boolean, Optional)
// Derives from the plain answer base, so it has two inherited members and this flag, three in all.
KORVA_SOAP_CLASS(RetornoFinalizaSMP2, RetornoModelo2,
                 ns::ApisulLog_Integracao_Modelo_Retorno, "RetornoFinalizaSMP",
                 ApisulLog_RetornoFinalizaSMP2_MEMBERS);

// An array member in the plural, while the answer to the singular call has TipoCarga as one
// object. The two answers and their calls differ by a single letter, so check which of them is
// meant.
#define ApisulLog_RetornoBuscaTiposCarga2_MEMBERS(M, A)                                               \
    A(TiposCarga, ArrayOfTipoCargaModeloIntegracao, Optional | Nillable, "TipoCargaModeloIntegracao")
// The entries are freed with the answer. To fill a longer-lived table of cargo types, copy the
// number and the text of each entry.
KORVA_SOAP_CLASS(RetornoBuscaTiposCarga2, RetornoModelo2,
                 ns::ApisulLog_Integracao_Modelo_Retorno, "RetornoBuscaTiposCarga",
                 ApisulLog_RetornoBuscaTiposCarga2_MEMBERS);

// TipoCarga is an object here, a text in the request of the same call, and again a text inside the
// object. A search for the name therefore finds three different things.
#define ApisulLog_RetornoBuscaTipoCarga2_MEMBERS(M, A)             \
    M(TipoCarga, TipoCargaModeloIntegracao2*, Optional | Nillable)
// The object is nillable, so the answer can express that no cargo type was found; look for null
// before taking IdTipoCarga from it.
KORVA_SOAP_CLASS(RetornoBuscaTipoCarga2, RetornoModelo2,
                 ns::ApisulLog_Integracao_Modelo_Retorno, "RetornoBuscaTipoCarga",
                 ApisulLog_RetornoBuscaTipoCarga2_MEMBERS);

// The lookup can carry several filters and the answer several plans, but nothing in the types ties
// an entry to its filter by position. Match them by AnoSMP and NumeroSMP, which both sides have.
#define ApisulLog_RetornoBuscaSMPPlanoViagem2_MEMBERS(M, A)                                                              \
    A(ListaSMPPlanoViagem, ArrayOfSMPPlanoViagemModeloIntegracao, Optional | Nillable, "SMPPlanoViagemModeloIntegracao")
// Plans hold drivers, points and vehicles of the request's classes, all owned by this answer. To
// reuse such a part in a new request, make a copy, or the part would have two owners.
KORVA_SOAP_CLASS(RetornoBuscaSMPPlanoViagem2, RetornoModelo2,
                 ns::ApisulLog_Integracao_Modelo_Retorno, "RetornoBuscaSMPPlanoViagem",
                 ApisulLog_RetornoBuscaSMPPlanoViagem2_MEMBERS);

// The requests of the calls, and the filter of a trip-plan lookup.

#define ApisulLog_BuscaSMPModeloIntegracao2_MEMBERS(M, A) \
    M(AnoSMP,    SmallInt, Optional)                      \
    M(IdSMP,     Int64,    Optional)                      \
    M(NumeroSMP, Integer,  Optional)
// The only request object here with IdSMP as well as year and number, so a trip can be named in
// either way. All three are Optional; leave out the ones not used, because a 0 that is sent is a
// value and not the same as an absent element.
KORVA_SOAP_CLASS(BuscaSMPModeloIntegracao2, TRemotable,
                 ns::ApisulLog_Integracao_Modelo_Chamada, "BuscaSMPModeloIntegracao",
                 ApisulLog_BuscaSMPModeloIntegracao2_MEMBERS);

// Year and number go together: numbers are given with their year in every key pair of this
// binding, so NumeroSMP without AnoSMP leaves the trip only half named.
#define ApisulLog_CancelaSMPModeloIntegracao2_MEMBERS(M, A) \
    M(AnoSMP,    SmallInt, Optional)                        \
    M(NumeroSMP, Integer,  Optional)
// There is no member for a reason or a remark, so the contract has no way to send one with a
// cancellation.
KORVA_SOAP_CLASS(CancelaSMPModeloIntegracao2, TRemotable,
                 ns::ApisulLog_Integracao_Modelo_Chamada, "CancelaSMPModeloIntegracao",
                 ApisulLog_CancelaSMPModeloIntegracao2_MEMBERS);

// Member for member the same as the cancel request, yet a class of its own. The type therefore
// prevents an object made for finishing from being passed to CancelaSMP by mistake.
#define ApisulLog_FinalizaSMPModeloIntegracao2_MEMBERS(M, A) \
    M(AnoSMP,    SmallInt, Optional)                         \
    M(NumeroSMP, Integer,  Optional)
// Carries no finishing time or status; the request can say which trip to finish and nothing more.
KORVA_SOAP_CLASS(FinalizaSMPModeloIntegracao2, TRemotable,
                 ns::ApisulLog_Integracao_Modelo_Chamada, "FinalizaSMPModeloIntegracao",
                 ApisulLog_FinalizaSMPModeloIntegracao2_MEMBERS);

// A filter by text that may be absent or nil, so a caller can send the request object without
// narrowing the search.
#define ApisulLog_BuscaTiposCargaModeloIntegracao2_MEMBERS(M, A) \
    M(TipoCarga, string, Optional | Nillable)
KORVA_SOAP_CLASS(BuscaTiposCargaModeloIntegracao2, TRemotable,
                 ns::ApisulLog_Integracao_Modelo_Chamada, "BuscaTiposCargaModeloIntegracao",
                 ApisulLog_BuscaTiposCargaModeloIntegracao2_MEMBERS);

// Has the same single member as the plural request, but the two classes are not interchangeable,
// and their answers differ: one object here, an array there.
#define ApisulLog_BuscaTipoCargaModeloIntegracao2_MEMBERS(M, A) \
    M(TipoCarga, string, Optional | Nillable)
KORVA_SOAP_CLASS(BuscaTipoCargaModeloIntegracao2, TRemotable,
                 ns::ApisulLog_Integracao_Modelo_Chamada, "BuscaTipoCargaModeloIntegracao",
                 ApisulLog_BuscaTipoCargaModeloIntegracao2_MEMBERS);

// The member has the same name as the operation that takes this request. The namespace changes
// inside it: the request is registered under Chamada, the array and its filters under the
// SMPPlanoViagem filter namespace.
#define ApisulLog_BuscaSMPPlanoViagemModeloIntegracao2_MEMBERS(M, A)                                           \
    A(BuscaSMPPlanoViagem, ArrayOfFiltroBuscaSMPPlanoViagem, Optional | Nillable, "FiltroBuscaSMPPlanoViagem")
KORVA_SOAP_CLASS(BuscaSMPPlanoViagemModeloIntegracao2, TRemotable,
                 ns::ApisulLog_Integracao_Modelo_Chamada, "BuscaSMPPlanoViagemModeloIntegracao",
                 ApisulLog_BuscaSMPPlanoViagemModeloIntegracao2_MEMBERS);

// One filter names one trip by year and number. IdSMP is not offered, so a caller who has only the
// id must first get the pair, for instance from BuscaSMP, whose request accepts the id.
#define ApisulLog_FiltroBuscaSMPPlanoViagem2_MEMBERS(M, A) \
    M(AnoSMP,    SmallInt, Optional)                       \
    M(NumeroSMP, Integer,  Optional)
// Not a parameter of any operation itself; it travels only inside the array of
// BuscaSMPPlanoViagemModeloIntegracao2, which frees it.
KORVA_SOAP_CLASS(FiltroBuscaSMPPlanoViagem2, TRemotable,
                 ns::ApisulLog_Modelo_Filtro_SMPPlanoViagem, "FiltroBuscaSMPPlanoViagem",
                 ApisulLog_FiltroBuscaSMPPlanoViagem2_MEMBERS);

// Element classes.
KORVA_SOAP_ELEMENT(BaseModeloIntegracao, BaseModeloIntegracao2);
// The element classes repeat the forward declarations one for one, 44 in both, so a new type needs
// a line here as well as a declaration, a list and a class. Each derives from its complex type,
// which must already be defined. An element object converts to a pointer to its "2" class and so
// fits the arrays and parameters, but a "2" object is not an element object.
KORVA_SOAP_ELEMENT(SMPModeloIntegracao, SMPModeloIntegracao2);
KORVA_SOAP_ELEMENT(ReprogramaSMPModeloIntegracao, ReprogramaSMPModeloIntegracao2);
KORVA_SOAP_ELEMENT(SMPResumidaModeloIntegracao, SMPResumidaModeloIntegracao2);
KORVA_SOAP_ELEMENT(TipoCargaModeloIntegracao, TipoCargaModeloIntegracao2);
KORVA_SOAP_ELEMENT(SMPPlanoViagemPontoInteresseModeloIntegracao, SMPPlanoViagemPontoInteresseModeloIntegracao2);
KORVA_SOAP_ELEMENT(PreSMPCarregamentoModeloIntegracao, PreSMPCarregamentoModeloIntegracao2);
KORVA_SOAP_ELEMENT(SMPPlanoViagemModeloIntegracao, SMPPlanoViagemModeloIntegracao2);
KORVA_SOAP_ELEMENT(PreSMPModeloIntegracao, PreSMPModeloIntegracao2);
KORVA_SOAP_ELEMENT(PreSMPMotoristaModeloIntegracao, PreSMPMotoristaModeloIntegracao2);
KORVA_SOAP_ELEMENT(PreSMPPontoCargaModeloIntegracao, PreSMPPontoCargaModeloIntegracao2);
KORVA_SOAP_ELEMENT(SMPPontoCargaModeloIntegracao, SMPPontoCargaModeloIntegracao2);
KORVA_SOAP_ELEMENT(Coordenada, Coordenada2);
KORVA_SOAP_ELEMENT(MotoristaModeloIntegracao, MotoristaModeloIntegracao2);
KORVA_SOAP_ELEMENT(RastreadorModeloIntegracao, RastreadorModeloIntegracao2);
KORVA_SOAP_ELEMENT(VeiculoModeloIntegracao, VeiculoModeloIntegracao2);
KORVA_SOAP_ELEMENT(PreSMPVeiculoModeloIntegracao, PreSMPVeiculoModeloIntegracao2);
KORVA_SOAP_ELEMENT(PreSMPRastreadorModeloIntegracao, PreSMPRastreadorModeloIntegracao2);
KORVA_SOAP_ELEMENT(SMPPontoDocumentoSMPModeloIntegracao, SMPPontoDocumentoSMPModeloIntegracao2);
KORVA_SOAP_ELEMENT(SMPPontoModeloIntegracao, SMPPontoModeloIntegracao2);
// Through its "2" class this is also an SMPPontoModeloIntegracao2, but not an
// SMPPontoModeloIntegracao: the two element classes are siblings, so a cast between them has no
// valid target.
KORVA_SOAP_ELEMENT(SMPPontoReprogramacaoModeloIntegracao, SMPPontoReprogramacaoModeloIntegracao2);
KORVA_SOAP_ELEMENT(PreSMPPontoModeloIntegracao, PreSMPPontoModeloIntegracao2);
KORVA_SOAP_ELEMENT(BuscaTiposCargaModeloIntegracao, BuscaTiposCargaModeloIntegracao2);
KORVA_SOAP_ELEMENT(FinalizaSMPModeloIntegracao, FinalizaSMPModeloIntegracao2);
KORVA_SOAP_ELEMENT(BuscaTipoCargaModeloIntegracao, BuscaTipoCargaModeloIntegracao2);
KORVA_SOAP_ELEMENT(CancelaSMPModeloIntegracao, CancelaSMPModeloIntegracao2);
KORVA_SOAP_ELEMENT(BuscaSMPPlanoViagemModeloIntegracao, BuscaSMPPlanoViagemModeloIntegracao2);
KORVA_SOAP_ELEMENT(FiltroBuscaSMPPlanoViagem, FiltroBuscaSMPPlanoViagem2);
KORVA_SOAP_ELEMENT(BuscaSMPModeloIntegracao, BuscaSMPModeloIntegracao2);
KORVA_SOAP_ELEMENT(RetornoMensagem, RetornoMensagem2);
KORVA_SOAP_ELEMENT(RetornoModelo, RetornoModelo2);
// The concrete answers derive from RetornoMensagemModelo2 and not from this class, so a test for
// this type does not recognise them; shared handling has to use the class with the "2".
KORVA_SOAP_ELEMENT(RetornoMensagemModelo, RetornoMensagemModelo2);
KORVA_SOAP_ELEMENT(RetornoInserePreSMP, RetornoInserePreSMP2);
KORVA_SOAP_ELEMENT(RetornoReprogramaSMP, RetornoReprogramaSMP2);
KORVA_SOAP_ELEMENT(RetornoAtualizaPreSMPCarregamento, RetornoAtualizaPreSMPCarregamento2);
KORVA_SOAP_ELEMENT(RetornoFinalizaSMP, RetornoFinalizaSMP2);
KORVA_SOAP_ELEMENT(RetornoInserePontoSMP, RetornoInserePontoSMP2);
KORVA_SOAP_ELEMENT(RetornoBuscaTiposCarga, RetornoBuscaTiposCarga2);
KORVA_SOAP_ELEMENT(RetornoBuscaSMPPlanoViagem, RetornoBuscaSMPPlanoViagem2);
KORVA_SOAP_ELEMENT(RetornoBuscaTipoCarga, RetornoBuscaTipoCarga2);
KORVA_SOAP_ELEMENT(RetornoCancelaSMP, RetornoCancelaSMP2);
KORVA_SOAP_ELEMENT(RetornoInsereSMP, RetornoInsereSMP2);
KORVA_SOAP_ELEMENT(RetornoBuscaListaSMP, RetornoBuscaListaSMP2);
KORVA_SOAP_ELEMENT(RetornoBuscaSMP, RetornoBuscaSMP2);

// ---- interface ----
//
// Each operation registers its return element, "<operation>Result", optional and nillable as
// method information and nillable in the answers' namespace, and its request parameter,
// nillable in the request's namespace. The token and InserePontoSMP's idSMP are not registered.

#define ApisulLog_ISMP_OPERATIONS(OP)                                                          \
    OP(InsereSMP, RetornoInsereSMP2*,                                                          \
       Ret(Optional | Nillable, R(ns::ApisulLog_Integracao_Modelo_Retorno, Nillable)),         \
       In(Integer, token),                                                                     \
       In(SMPModeloIntegracao2*, smp,                                                          \
          R(ns::ApisulLog_Integracao_Modelo, Nillable)))                                       \
    OP(BuscaSMP, RetornoBuscaSMP2*,                                                            \
       Ret(Optional | Nillable, R(ns::ApisulLog_Integracao_Modelo_Retorno, Nillable)),         \
       In(Integer, token),                                                                     \
       In(BuscaSMPModeloIntegracao2*, buscaSMPModeloIntegracao,                                \
          R(ns::ApisulLog_Integracao_Modelo_Chamada, Nillable)))                               \
    OP(BuscaListaSMP, RetornoBuscaListaSMP2*,                                                  \
       Ret(Optional | Nillable, R(ns::ApisulLog_Integracao_Modelo_Retorno, Nillable)),         \
       In(Integer, token))                                                                     \
    OP(CancelaSMP, RetornoCancelaSMP2*,                                                        \
       Ret(Optional | Nillable, R(ns::ApisulLog_Integracao_Modelo_Retorno, Nillable)),         \
       In(Integer, token),                                                                     \
       In(CancelaSMPModeloIntegracao2*, cancelaSMPModeloIntegracao,                            \
          R(ns::ApisulLog_Integracao_Modelo_Chamada, Nillable)))                               \
    OP(InserePontoSMP, RetornoInserePontoSMP2*,                                                \
       Ret(Optional | Nillable, R(ns::ApisulLog_Integracao_Modelo_Retorno, Nillable)),         \
       In(Integer, token),                                                                     \
       In(ArrayOfSMPPontoModeloIntegracao, listPontoSMP,                                       \
          R(ns::ApisulLog_Integracao_Modelo, Nillable, "SMPPontoModeloIntegracao")),           \
       In(Int64, idSMP))                                                                       \
    OP(FinalizaSMP, RetornoFinalizaSMP2*,                                                      \
       Ret(Optional | Nillable, R(ns::ApisulLog_Integracao_Modelo_Retorno, Nillable)),         \
       In(Integer, token),                                                                     \
       In(FinalizaSMPModeloIntegracao2*, finalizaSMPModeloIntegracao,                          \
          R(ns::ApisulLog_Integracao_Modelo_Chamada, Nillable)))                               \
    OP(BuscaTiposCarga, RetornoBuscaTiposCarga2*,                                              \
       Ret(Optional | Nillable, R(ns::ApisulLog_Integracao_Modelo_Retorno, Nillable)),         \
       In(Integer, token),                                                                     \
       In(BuscaTiposCargaModeloIntegracao2*, buscaTiposCargaModeloIntegracao,                  \
          R(ns::ApisulLog_Integracao_Modelo_Chamada, Nillable)))                               \
    OP(BuscaTipoCarga, RetornoBuscaTipoCarga2*,                                                \
       Ret(Optional | Nillable, R(ns::ApisulLog_Integracao_Modelo_Retorno, Nillable)),         \
       In(Integer, token),                                                                     \
       In(BuscaTipoCargaModeloIntegracao2*, buscaTipoCargaModeloIntegracao,                    \
          R(ns::ApisulLog_Integracao_Modelo_Chamada, Nillable)))                               \
    OP(BuscaSMPPlanoViagem, RetornoBuscaSMPPlanoViagem2*,                                      \
       Ret(Optional | Nillable, R(ns::ApisulLog_Integracao_Modelo_Retorno, Nillable)),         \
       In(Integer, token),                                                                     \
       In(BuscaSMPPlanoViagemModeloIntegracao2*, buscaSMPPlanoViagem,                          \
          R(ns::ApisulLog_Integracao_Modelo_Chamada, Nillable)))                               \
    OP(AtualizaPreSMPCarregamento, RetornoAtualizaPreSMPCarregamento2*,                        \
       Ret(Optional | Nillable, R(ns::ApisulLog_Integracao_Modelo_Retorno, Nillable)),         \
       In(Integer, token),                                                                     \
       In(PreSMPCarregamentoModeloIntegracao2*, preSMPModeloIntegracao,                        \
          R(ns::ApisulLog_Integracao_Modelo, Nillable)))                                       \
    OP(ReprogramaSMP, RetornoReprogramaSMP2*,                                                  \
       Ret(Optional | Nillable, R(ns::ApisulLog_Integracao_Modelo_Retorno, Nillable)),         \
       In(Integer, token),                                                                     \
       In(ReprogramaSMPModeloIntegracao2*, reprogramacaoModeloIntegracao,                      \
          R(ns::ApisulLog_Integracao_Modelo, Nillable)))                                       \
    OP(InserePreSMP, RetornoInserePreSMP2*,                                                    \
       Ret(Optional | Nillable, R(ns::ApisulLog_Negocio_Integracao_Modelo_Retorno, Nillable)), \
       In(Integer, token),                                                                     \
       In(PreSMPModeloIntegracao2*, preSMP,                                                    \
          R(ns::ApisulLog_Negocio_Integracao_Modelo_REST_PreSMP, Nillable)))
// The placeholder stands for the method name, so InsereSMP gives ISMP/InsereSMP; renaming an
// operation changes its action. ioDocument selects document style. The namespace given for each
// result or parameter must equal that of its class, which is why InserePreSMP uses other constants
// than its neighbours. Argument order matters: InserePontoSMP takes token, points, then idSMP, and
// its array also registers the item name. The parameter of AtualizaPreSMPCarregamento is called
// preSMPModeloIntegracao but has the type PreSMPCarregamentoModeloIntegracao2.
KORVA_SOAP_INTERFACE(ISMP, "{5B2B023F-CFF0-626F-907F-6461A5C8AB92}", ns::DefaultService, "utf-8",
                     "ISMP/%operationName%", ioDocument, ApisulLog_ISMP_OPERATIONS);

/// Registers the interface, its operations and the types (first run only).
void Initialization();
// Counterpart of Initialization. Types and operations have to be registered before the first call
// on the interface, so this belongs after the last one.
void Finalization();
std::int32_t InitCount();
/// Every type the binding declares.
std::span<const TDeclaredType> DeclaredTypes();
/// The initialization registers the binding's whole order.
inline constexpr bool kOrderComplete = true;

}  // namespace korva::soap::ApisulLog
