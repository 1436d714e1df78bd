/*
 * Turns the header's declarations into the binding's type definitions and hands them to the shared
 * registration code as one list. The class and interface definitions expand the same member and
 * operation lists as the header, so a member added to a list reaches both places without an edit
 * here. A new type does need edits here: its own definition and an entry in
 * WSIntegracaoRavex_TYPES, which feeds both the registration and the declared-type query. The
 * lifecycle functions share one counter: Initialization enters it before registering, Finalization
 * leaves it and InitCount reads it.
 */
#include "WSIntegracaoRavex.h"

namespace korva::soap::WSIntegracaoRavex {

// The order of these definitions is not the registration order, which WSIntegracaoRavex_TYPES
// fixes: ArrayOfEntrega comes first here but seventh there, after the three interfaces and three
// classes.
KORVA_SOAP_DEFINE_ARRAY(ArrayOfEntrega);
KORVA_SOAP_DEFINE_ARRAY(ArrayOfTable1);
KORVA_SOAP_DEFINE_ARRAY(ArrayOfDestinatarioProgramacao);
KORVA_SOAP_DEFINE_ARRAY(ArrayOfAnomalia2);
KORVA_SOAP_DEFINE_ARRAY(ArrayOfAnomalia);
KORVA_SOAP_DEFINE_ARRAY(ArrayOfItemAnomalia);
KORVA_SOAP_DEFINE_ARRAY(ArrayOfCoordenadaRoteiro);
KORVA_SOAP_DEFINE_ARRAY(ArrayOfEntregaPlanejada);
KORVA_SOAP_DEFINE_ARRAY(ArrayOfNotaEntregue2);
KORVA_SOAP_DEFINE_ARRAY(ArrayOfNotaEntregue);
KORVA_SOAP_DEFINE_ARRAY(ArrayOfIndicadores);
KORVA_SOAP_DEFINE_ARRAY(ArrayOfNotaFiscal);
KORVA_SOAP_DEFINE_ARRAY(ArrayOfItem);
KORVA_SOAP_DEFINE_ARRAY(ArrayOfItemDevolucao);
KORVA_SOAP_DEFINE_ARRAY(ArrayOfRetornoDevolucao2);
KORVA_SOAP_DEFINE_ARRAY(ArrayOfRetornoDevolucao);
KORVA_SOAP_DEFINE_CLASS(sgrRetornaReservasClienteResult2, WSIntegracaoRavex_sgrRetornaReservasClienteResult2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(ReturnDataset, WSIntegracaoRavex_ReturnDataset_MEMBERS);
// Reuses the member list of ReturnDataset, so a change to that list alters both classes at once.
KORVA_SOAP_DEFINE_CLASS(ReturnDataset2, WSIntegracaoRavex_ReturnDataset_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(sgrRetornaReservasCliente, WSIntegracaoRavex_sgrRetornaReservasCliente_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(sgrAdicionarProgramacaoResult, WSIntegracaoRavex_sgrAdicionarProgramacaoResult_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(Retorno2, WSIntegracaoRavex_Retorno2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(Table1, WSIntegracaoRavex_Table1_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(sgrCancelaProgramacaoResult2, WSIntegracaoRavex_sgrCancelaProgramacaoResult2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(sgrEditarProgramacaoResult, WSIntegracaoRavex_sgrEditarProgramacaoResult_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(programacao, WSIntegracaoRavex_programacao_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(DestinatarioProgramacao, WSIntegracaoRavex_DestinatarioProgramacao_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(Viagem, WSIntegracaoRavex_Viagem_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(Anomalia, WSIntegracaoRavex_Anomalia_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(CoordenadaRoteiro, WSIntegracaoRavex_CoordenadaRoteiro_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(Indicadores, WSIntegracaoRavex_Indicadores_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(RoteiroViagem, WSIntegracaoRavex_RoteiroViagem_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(ViagemPlanejada, WSIntegracaoRavex_ViagemPlanejada_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(EntregaPlanejada, WSIntegracaoRavex_EntregaPlanejada_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(StatusVeiculo2, WSIntegracaoRavex_StatusVeiculo2_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(ItemAnomalia, WSIntegracaoRavex_ItemAnomalia_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(NotaEntregue, WSIntegracaoRavex_NotaEntregue_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(Pessoa, WSIntegracaoRavex_Pessoa_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(Motorista, WSIntegracaoRavex_Motorista_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(Item, WSIntegracaoRavex_Item_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(Entrega, WSIntegracaoRavex_Entrega_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(NotaFiscal, WSIntegracaoRavex_NotaFiscal_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(RetornoDevolucao, WSIntegracaoRavex_RetornoDevolucao_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(ItemDevolucao, WSIntegracaoRavex_ItemDevolucao_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(Cliente, WSIntegracaoRavex_Cliente_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(Transportadora, WSIntegracaoRavex_Transportadora_MEMBERS);
KORVA_SOAP_DEFINE_CLASS(Produto, WSIntegracaoRavex_Produto_MEMBERS);
// The element classes name no member list, because their members are those of the class each
// derives from.
KORVA_SOAP_DEFINE_ELEMENT(Retorno);
KORVA_SOAP_DEFINE_ELEMENT(StatusVeiculo);
KORVA_SOAP_DEFINE_ELEMENT(sgrCancelaProgramacaoResult);
KORVA_SOAP_DEFINE_ELEMENT(sgrRetornaReservasClienteResult);
KORVA_SOAP_DEFINE_INTERFACE(SiviraFullWebServiceSoap,
                            WSIntegracaoRavex_SiviraFullWebServiceSoap_OPERATIONS);
// The GET and POST interfaces expand one operations list, so an operation cannot be added to just
// one of them through it.
KORVA_SOAP_DEFINE_INTERFACE(SiviraFullWebServiceHttpGet,
                            WSIntegracaoRavex_SiviraFullWebServiceHttp_OPERATIONS);
KORVA_SOAP_DEFINE_INTERFACE(SiviraFullWebServiceHttpPost,
                            WSIntegracaoRavex_SiviraFullWebServiceHttp_OPERATIONS);

namespace {
// The unnamed namespace gives the binding a counter of its own: the same name in another source
// does not clash with it.
TInitCounter gInitCounter;
}

// The binding's types in registration order (the three interfaces, then the types; a class's
// item names are registered right after it); every type it declares.
#define WSIntegracaoRavex_TYPES \
    SiviraFullWebServiceSoap, SiviraFullWebServiceHttpGet, SiviraFullWebServiceHttpPost,          \
    sgrRetornaReservasClienteResult2, ReturnDataset, ReturnDataset2, ArrayOfEntrega,              \
    ArrayOfTable1, sgrRetornaReservasCliente, sgrRetornaReservasClienteResult,                    \
    ArrayOfDestinatarioProgramacao, sgrAdicionarProgramacaoResult, Retorno2, Retorno, Table1,     \
    sgrCancelaProgramacaoResult2, sgrCancelaProgramacaoResult, sgrEditarProgramacaoResult,        \
    programacao, DestinatarioProgramacao, Viagem, ArrayOfAnomalia2, ArrayOfAnomalia,              \
    ArrayOfItemAnomalia, Anomalia, CoordenadaRoteiro, Indicadores, ArrayOfCoordenadaRoteiro,      \
    RoteiroViagem, ArrayOfEntregaPlanejada, ViagemPlanejada, EntregaPlanejada, StatusVeiculo2,    \
    StatusVeiculo, ItemAnomalia, ArrayOfNotaEntregue2, ArrayOfNotaEntregue, NotaEntregue,         \
    ArrayOfIndicadores, Pessoa, Motorista, Item, ArrayOfNotaFiscal, Entrega, ArrayOfItem,         \
    NotaFiscal, ArrayOfItemDevolucao, RetornoDevolucao, ItemDevolucao, ArrayOfRetornoDevolucao2,  \
    ArrayOfRetornoDevolucao, Cliente, Transportadora, Produto

void Initialization() {
    // Enter decides whether this call has to register. On false the function returns before
    // RegisterTypes, so a repeated call does not register the list again. The counter is entered
    // before the registration starts, not after it has finished.
    if (!gInitCounter.Enter()) return;
    // Passes the 3 interfaces and 51 message types as template arguments, in list order, so a
    // misspelt name in the list fails to compile.
    RegisterTypes<WSIntegracaoRavex_TYPES>();
}

std::span<const TDeclaredType> DeclaredTypes() {
    // Reads the same list as Initialization, so the query and the registration cannot disagree
    // about the set of types or their order.
    return DeclaredTypeList<WSIntegracaoRavex_TYPES>();
}

// Initialization enters the counter even when it registers nothing, so each of its calls is to be
// matched by one call here, not just the first.
void Finalization() { gInitCounter.Leave(); }
std::int32_t InitCount() { return gInitCounter.Value(); }

}  // namespace korva::soap::WSIntegracaoRavex
