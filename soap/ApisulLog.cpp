/*
 * Defines the types of the SOAP binding around the ISMP interface and registers them. The runs of
 * macros cover the arrays, the classes with a member list, their counterparts without the final 2
 * and the interface; ApisulLog_TYPES then names each of them once, in registration order.
 * Initialization passes that list to RegisterTypes when the unit's counter lets it, and
 * DeclaredTypes offers the same list without registering anything. The counter is the state that
 * Initialization, Finalization and InitCount share. A new type needs both its macro line and its
 * entry in the list.
 */
#include "ApisulLog.h"

namespace korva::soap::ApisulLog {

// The macro gets just the array's name, so what an array holds is settled by its declaration. The
// order of these 19 lines doesn't decide when an array is registered; ApisulLog_TYPES does:
// ArrayOfSMPPontoModeloIntegracao is first here, yet twelfth among the arrays there.
KORVA_SOAP_DEFINE_ARRAY(ArrayOfSMPPontoModeloIntegracao);
KORVA_SOAP_DEFINE_ARRAY(ArrayOfSMPPontoReprogramacaoModeloIntegracao);
KORVA_SOAP_DEFINE_ARRAY(ArrayOfSMPPontoCargaModeloIntegracao);
KORVA_SOAP_DEFINE_ARRAY(ArrayOfSMPPontoDocumentoSMPModeloIntegracao);
KORVA_SOAP_DEFINE_ARRAY(ArrayOfCoordenada);
KORVA_SOAP_DEFINE_ARRAY(ArrayOfMotoristaModeloIntegracao);
KORVA_SOAP_DEFINE_ARRAY(ArrayOfVeiculoModeloIntegracao);
KORVA_SOAP_DEFINE_ARRAY(ArrayOfRastreadorModeloIntegracao);
KORVA_SOAP_DEFINE_ARRAY(ArrayOfSMPResumidaModeloIntegracao);
KORVA_SOAP_DEFINE_ARRAY(ArrayOfTipoCargaModeloIntegracao);
KORVA_SOAP_DEFINE_ARRAY(ArrayOfSMPPlanoViagemModeloIntegracao);
KORVA_SOAP_DEFINE_ARRAY(ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao);
KORVA_SOAP_DEFINE_ARRAY(ArrayOfPreSMPPontoModeloIntegracao);
KORVA_SOAP_DEFINE_ARRAY(ArrayOfPreSMPPontoCargaModeloIntegracao);
KORVA_SOAP_DEFINE_ARRAY(ArrayOfPreSMPMotoristaModeloIntegracao);
KORVA_SOAP_DEFINE_ARRAY(ArrayOfPreSMPVeiculoModeloIntegracao);
KORVA_SOAP_DEFINE_ARRAY(ArrayOfPreSMPRastreadorModeloIntegracao);
// One of five arrays registered among the classes instead of ahead of them: it comes right after
// RetornoMensagem2 and well before RetornoMensagem.
KORVA_SOAP_DEFINE_ARRAY(ArrayOfRetornoMensagem);
KORVA_SOAP_DEFINE_ARRAY(ArrayOfFiltroBuscaSMPPlanoViagem);
// The 44 classes ending in 2 are the ones given members. Each line pairs a class with the macro
// named after it with the ending _MEMBERS, which comes in through ApisulLog.h. A member is added
// or dropped in that list, not here; when a class is renamed, both names on its line have to
// follow.
KORVA_SOAP_DEFINE_CLASS(BaseModeloIntegracao2, ApisulLog_BaseModeloIntegracao2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(SMPModeloIntegracao2, ApisulLog_SMPModeloIntegracao2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(ReprogramaSMPModeloIntegracao2, ApisulLog_ReprogramaSMPModeloIntegracao2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(SMPResumidaModeloIntegracao2, ApisulLog_SMPResumidaModeloIntegracao2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(TipoCargaModeloIntegracao2, ApisulLog_TipoCargaModeloIntegracao2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(SMPPlanoViagemPontoInteresseModeloIntegracao2, ApisulLog_SMPPlanoViagemPontoInteresseModeloIntegracao2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(PreSMPCarregamentoModeloIntegracao2, ApisulLog_PreSMPCarregamentoModeloIntegracao2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(SMPPlanoViagemModeloIntegracao2, ApisulLog_SMPPlanoViagemModeloIntegracao2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(PreSMPModeloIntegracao2, ApisulLog_PreSMPModeloIntegracao2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(PreSMPMotoristaModeloIntegracao2, ApisulLog_PreSMPMotoristaModeloIntegracao2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(PreSMPPontoCargaModeloIntegracao2, ApisulLog_PreSMPPontoCargaModeloIntegracao2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(SMPPontoCargaModeloIntegracao2, ApisulLog_SMPPontoCargaModeloIntegracao2_MEMBERS);
// Coordenada2 and FiltroBuscaSMPPlanoViagem2 lack the ModeloIntegracao ending of the other classes
// ahead of the Retorno group. The pairing rests on the trailing 2 alone, so the element class is
// plain Coordenada.
KORVA_SOAP_DEFINE_CLASS(Coordenada2, ApisulLog_Coordenada2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(MotoristaModeloIntegracao2, ApisulLog_MotoristaModeloIntegracao2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(RastreadorModeloIntegracao2, ApisulLog_RastreadorModeloIntegracao2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(VeiculoModeloIntegracao2, ApisulLog_VeiculoModeloIntegracao2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(PreSMPVeiculoModeloIntegracao2, ApisulLog_PreSMPVeiculoModeloIntegracao2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(PreSMPRastreadorModeloIntegracao2, ApisulLog_PreSMPRastreadorModeloIntegracao2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(SMPPontoDocumentoSMPModeloIntegracao2, ApisulLog_SMPPontoDocumentoSMPModeloIntegracao2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(SMPPontoModeloIntegracao2, ApisulLog_SMPPontoModeloIntegracao2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(SMPPontoReprogramacaoModeloIntegracao2, ApisulLog_SMPPontoReprogramacaoModeloIntegracao2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(PreSMPPontoModeloIntegracao2, ApisulLog_PreSMPPontoModeloIntegracao2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(BuscaTiposCargaModeloIntegracao2, ApisulLog_BuscaTiposCargaModeloIntegracao2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(FinalizaSMPModeloIntegracao2, ApisulLog_FinalizaSMPModeloIntegracao2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(BuscaTipoCargaModeloIntegracao2, ApisulLog_BuscaTipoCargaModeloIntegracao2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(CancelaSMPModeloIntegracao2, ApisulLog_CancelaSMPModeloIntegracao2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(BuscaSMPPlanoViagemModeloIntegracao2, ApisulLog_BuscaSMPPlanoViagemModeloIntegracao2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(FiltroBuscaSMPPlanoViagem2, ApisulLog_FiltroBuscaSMPPlanoViagem2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(BuscaSMPModeloIntegracao2, ApisulLog_BuscaSMPModeloIntegracao2_MEMBERS);
// The 15 classes from here on begin with Retorno. The first three are registered ahead of the
// other twelve, while RetornoMensagem and RetornoModelo follow only after RetornoCancelaSMP, so
// the two halves of a pair can stand far apart in the list.
KORVA_SOAP_DEFINE_CLASS(RetornoMensagem2, ApisulLog_RetornoMensagem2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(RetornoModelo2, ApisulLog_RetornoModelo2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(RetornoMensagemModelo2, ApisulLog_RetornoMensagemModelo2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(RetornoInserePreSMP2, ApisulLog_RetornoInserePreSMP2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(RetornoReprogramaSMP2, ApisulLog_RetornoReprogramaSMP2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(RetornoAtualizaPreSMPCarregamento2, ApisulLog_RetornoAtualizaPreSMPCarregamento2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(RetornoFinalizaSMP2, ApisulLog_RetornoFinalizaSMP2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(RetornoInserePontoSMP2, ApisulLog_RetornoInserePontoSMP2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(RetornoBuscaTiposCarga2, ApisulLog_RetornoBuscaTiposCarga2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(RetornoBuscaSMPPlanoViagem2, ApisulLog_RetornoBuscaSMPPlanoViagem2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(RetornoBuscaTipoCarga2, ApisulLog_RetornoBuscaTipoCarga2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(RetornoCancelaSMP2, ApisulLog_RetornoCancelaSMP2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(RetornoInsereSMP2, ApisulLog_RetornoInsereSMP2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(RetornoBuscaListaSMP2, ApisulLog_RetornoBuscaListaSMP2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(RetornoBuscaSMP2, ApisulLog_RetornoBuscaSMP2_MEMBERS);
// One element class for each of the 44 classes above, in the same order and with the final 2
// dropped: BaseModeloIntegracao goes with BaseModeloIntegracao2. No member list is given here. In
// ApisulLog_TYPES the class with the 2 comes first in every pair, and 33 of the pairs are
// adjacent.
KORVA_SOAP_DEFINE_ELEMENT(BaseModeloIntegracao);
KORVA_SOAP_DEFINE_ELEMENT(SMPModeloIntegracao);
// Not registered next to its class: this one and the element classes of TipoCarga, SMPResumida,
// SMPPlanoViagem, PreSMPCarregamento and SMPPlanoViagemPontoInteresse form a group after
// RetornoAtualizaPreSMPCarregamento. An entry moved within the list must still come after its
// class with the 2.
KORVA_SOAP_DEFINE_ELEMENT(ReprogramaSMPModeloIntegracao);
KORVA_SOAP_DEFINE_ELEMENT(SMPResumidaModeloIntegracao);
KORVA_SOAP_DEFINE_ELEMENT(TipoCargaModeloIntegracao);
KORVA_SOAP_DEFINE_ELEMENT(SMPPlanoViagemPontoInteresseModeloIntegracao);
KORVA_SOAP_DEFINE_ELEMENT(PreSMPCarregamentoModeloIntegracao);
KORVA_SOAP_DEFINE_ELEMENT(SMPPlanoViagemModeloIntegracao);
KORVA_SOAP_DEFINE_ELEMENT(PreSMPModeloIntegracao);
KORVA_SOAP_DEFINE_ELEMENT(PreSMPMotoristaModeloIntegracao);
KORVA_SOAP_DEFINE_ELEMENT(PreSMPPontoCargaModeloIntegracao);
KORVA_SOAP_DEFINE_ELEMENT(SMPPontoCargaModeloIntegracao);
KORVA_SOAP_DEFINE_ELEMENT(Coordenada);
KORVA_SOAP_DEFINE_ELEMENT(MotoristaModeloIntegracao);
KORVA_SOAP_DEFINE_ELEMENT(RastreadorModeloIntegracao);
KORVA_SOAP_DEFINE_ELEMENT(VeiculoModeloIntegracao);
KORVA_SOAP_DEFINE_ELEMENT(PreSMPVeiculoModeloIntegracao);
KORVA_SOAP_DEFINE_ELEMENT(PreSMPRastreadorModeloIntegracao);
KORVA_SOAP_DEFINE_ELEMENT(SMPPontoDocumentoSMPModeloIntegracao);
KORVA_SOAP_DEFINE_ELEMENT(SMPPontoModeloIntegracao);
KORVA_SOAP_DEFINE_ELEMENT(SMPPontoReprogramacaoModeloIntegracao);
KORVA_SOAP_DEFINE_ELEMENT(PreSMPPontoModeloIntegracao);
KORVA_SOAP_DEFINE_ELEMENT(BuscaTiposCargaModeloIntegracao);
KORVA_SOAP_DEFINE_ELEMENT(FinalizaSMPModeloIntegracao);
KORVA_SOAP_DEFINE_ELEMENT(BuscaTipoCargaModeloIntegracao);
KORVA_SOAP_DEFINE_ELEMENT(CancelaSMPModeloIntegracao);
KORVA_SOAP_DEFINE_ELEMENT(BuscaSMPPlanoViagemModeloIntegracao);
KORVA_SOAP_DEFINE_ELEMENT(FiltroBuscaSMPPlanoViagem);
KORVA_SOAP_DEFINE_ELEMENT(BuscaSMPModeloIntegracao);
KORVA_SOAP_DEFINE_ELEMENT(RetornoMensagem);
KORVA_SOAP_DEFINE_ELEMENT(RetornoModelo);
KORVA_SOAP_DEFINE_ELEMENT(RetornoMensagemModelo);
KORVA_SOAP_DEFINE_ELEMENT(RetornoInserePreSMP);
KORVA_SOAP_DEFINE_ELEMENT(RetornoReprogramaSMP);
KORVA_SOAP_DEFINE_ELEMENT(RetornoAtualizaPreSMPCarregamento);
KORVA_SOAP_DEFINE_ELEMENT(RetornoFinalizaSMP);
KORVA_SOAP_DEFINE_ELEMENT(RetornoInserePontoSMP);
KORVA_SOAP_DEFINE_ELEMENT(RetornoBuscaTiposCarga);
KORVA_SOAP_DEFINE_ELEMENT(RetornoBuscaSMPPlanoViagem);
KORVA_SOAP_DEFINE_ELEMENT(RetornoBuscaTipoCarga);
KORVA_SOAP_DEFINE_ELEMENT(RetornoCancelaSMP);
KORVA_SOAP_DEFINE_ELEMENT(RetornoInsereSMP);
KORVA_SOAP_DEFINE_ELEMENT(RetornoBuscaListaSMP);
KORVA_SOAP_DEFINE_ELEMENT(RetornoBuscaSMP);
// The operations come from a list macro, as the members of the classes do, so a new operation is
// added there. ISMP is defined last here but registered first, so its registration can't count on
// the arrays and classes being registered already.
KORVA_SOAP_DEFINE_INTERFACE(ISMP, ApisulLog_ISMP_OPERATIONS);

namespace {
// Lives in an unnamed namespace, so code outside this unit reaches the count only through
// Initialization, Finalization and InitCount.
TInitCounter gInitCounter;
}

// The binding's types in registration order (the interface with its operations, the arrays of
// the model types, then the classes, each complex-type class before its element class); every
// type it declares.
#define ApisulLog_TYPES \
    ISMP, ArrayOfPreSMPPontoModeloIntegracao, ArrayOfPreSMPVeiculoModeloIntegracao,               \
    ArrayOfPreSMPRastreadorModeloIntegracao, ArrayOfPreSMPMotoristaModeloIntegracao,              \
    ArrayOfPreSMPPontoCargaModeloIntegracao, ArrayOfSMPPlanoViagemModeloIntegracao,               \
    ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao, ArrayOfSMPResumidaModeloIntegracao,      \
    ArrayOfTipoCargaModeloIntegracao, ArrayOfSMPPontoReprogramacaoModeloIntegracao,               \
    ArrayOfMotoristaModeloIntegracao, ArrayOfSMPPontoModeloIntegracao,                            \
    ArrayOfVeiculoModeloIntegracao, ArrayOfRastreadorModeloIntegracao, BaseModeloIntegracao2,     \
    BaseModeloIntegracao, SMPModeloIntegracao2, SMPModeloIntegracao,                              \
    ReprogramaSMPModeloIntegracao2, SMPResumidaModeloIntegracao2, TipoCargaModeloIntegracao2,     \
    SMPPlanoViagemPontoInteresseModeloIntegracao2, PreSMPCarregamentoModeloIntegracao2,           \
    SMPPlanoViagemModeloIntegracao2, PreSMPModeloIntegracao2, PreSMPModeloIntegracao,             \
    PreSMPMotoristaModeloIntegracao2, PreSMPMotoristaModeloIntegracao,                            \
    PreSMPPontoCargaModeloIntegracao2, PreSMPPontoCargaModeloIntegracao,                          \
    SMPPontoCargaModeloIntegracao2, SMPPontoCargaModeloIntegracao, Coordenada2, Coordenada,       \
    MotoristaModeloIntegracao2, MotoristaModeloIntegracao, RastreadorModeloIntegracao2,           \
    RastreadorModeloIntegracao, VeiculoModeloIntegracao2, VeiculoModeloIntegracao,                \
    PreSMPVeiculoModeloIntegracao2, PreSMPVeiculoModeloIntegracao,                                \
    PreSMPRastreadorModeloIntegracao2, PreSMPRastreadorModeloIntegracao,                          \
    ArrayOfSMPPontoCargaModeloIntegracao, ArrayOfSMPPontoDocumentoSMPModeloIntegracao,            \
    SMPPontoDocumentoSMPModeloIntegracao2, SMPPontoDocumentoSMPModeloIntegracao,                  \
    ArrayOfCoordenada, SMPPontoModeloIntegracao2, SMPPontoModeloIntegracao,                       \
    SMPPontoReprogramacaoModeloIntegracao2, PreSMPPontoModeloIntegracao2,                         \
    PreSMPPontoModeloIntegracao, BuscaTiposCargaModeloIntegracao2,                                \
    BuscaTiposCargaModeloIntegracao, FinalizaSMPModeloIntegracao2, FinalizaSMPModeloIntegracao,   \
    BuscaTipoCargaModeloIntegracao2, BuscaTipoCargaModeloIntegracao, CancelaSMPModeloIntegracao2, \
    CancelaSMPModeloIntegracao, ArrayOfFiltroBuscaSMPPlanoViagem,                                 \
    BuscaSMPPlanoViagemModeloIntegracao2, BuscaSMPPlanoViagemModeloIntegracao,                    \
    FiltroBuscaSMPPlanoViagem2, BuscaSMPModeloIntegracao2, BuscaSMPModeloIntegracao,              \
    FiltroBuscaSMPPlanoViagem, SMPPontoReprogramacaoModeloIntegracao, RetornoMensagem2,           \
    ArrayOfRetornoMensagem, RetornoModelo2, RetornoMensagemModelo2, RetornoInserePreSMP2,         \
    RetornoInserePreSMP, RetornoReprogramaSMP2, RetornoReprogramaSMP,                             \
    RetornoAtualizaPreSMPCarregamento2, RetornoAtualizaPreSMPCarregamento,                        \
    ReprogramaSMPModeloIntegracao, TipoCargaModeloIntegracao, SMPResumidaModeloIntegracao,        \
    SMPPlanoViagemModeloIntegracao, PreSMPCarregamentoModeloIntegracao,                           \
    SMPPlanoViagemPontoInteresseModeloIntegracao, RetornoMensagemModelo, RetornoFinalizaSMP2,     \
    RetornoFinalizaSMP, RetornoInserePontoSMP2, RetornoInserePontoSMP, RetornoBuscaTiposCarga2,   \
    RetornoBuscaTiposCarga, RetornoBuscaSMPPlanoViagem2, RetornoBuscaSMPPlanoViagem,              \
    RetornoBuscaTipoCarga2, RetornoBuscaTipoCarga, RetornoCancelaSMP2, RetornoCancelaSMP,         \
    RetornoMensagem, RetornoModelo, RetornoInsereSMP2, RetornoInsereSMP, RetornoBuscaListaSMP2,   \
    RetornoBuscaListaSMP, RetornoBuscaSMP2, RetornoBuscaSMP

void Initialization() {
    // Enter runs on every call and decides whether this one registers: on false the function ends
    // before RegisterTypes, which keeps such a call from going through the 108 types again.
    if (!gInitCounter.Enter()) return;
    // The macro expands to template arguments, so the set of types and their order are fixed at
    // compile time. A type defined above but left out of the list is neither registered here nor
    // returned by DeclaredTypes.
    RegisterTypes<ApisulLog_TYPES>();
}

// The span doesn't own its elements, so the caller must not free them. The counter isn't
// consulted, so the call needs no Initialization before it.
std::span<const TDeclaredType> DeclaredTypes() { return DeclaredTypeList<ApisulLog_TYPES>(); }

// Names no type, so nothing in this function withdraws the registered ones; it only leaves the
// counter. It doesn't check that an Initialization came before, so keeping the calls paired is up
// to the caller.
void Finalization() { gInitCounter.Leave(); }
// Reads the counter without entering or leaving it, so asking for the count doesn't upset the
// pairing of Initialization and Finalization.
std::int32_t InitCount() { return gInitCounter.Value(); }

}  // namespace korva::soap::ApisulLog
