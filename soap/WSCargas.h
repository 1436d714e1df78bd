/*
 * Declares a SOAP client interface and its data types almost wholly through macros: one expansion
 * brings in the types, and a single list of operations supplies the interface. Both macros expand
 * inside the WSCargas namespace, so what they declare stays apart from like-named types of other
 * bindings. The types have to come first, because the operation signatures name them. At run time
 * the work starts with Initialization, which registers the interface and then walks the numbered
 * RegisterTypes procedures in turn, while DeclaredTypes hands out a read-only view of the declared
 * types. The registration functions take no arguments and return nothing, so they work on state
 * held outside this header.
 */
#pragma once
// Binding unit WSCargas: the cargo platform's load service. It declares its column of the
// cargo platform's schema tables (CargoSchema.h, CargoBinding.h): the types it holds, under its
// own names, and the service's interface; its initialization registers the interface and every
// type in the binding's order.

#include <cstdint>
#include <span>

#include "BindingRegistration.h"
#include "CargoBinding.h"
#include "CargoSchema.h"

namespace korva::soap::WSCargas {

// Expanded inside the namespace, so whatever it introduces is scoped to this binding. Keep it
// ahead of the type and interface declarations: the operation list writes Integer, Boolean,
// string, TXSDecimal and the ns:: constants without further qualification, and names in a macro
// body are looked up where the macro is expanded, not where it is defined. Those short names
// therefore have to be visible by the time the interface is declared below.
KORVA_SOAP_BINDING_ALIASES();
// The argument picks this binding's own names from the shared tables, and the operation list
// depends on exactly these spellings. A trailing digit is part of the type's identity:
// BuscarDocumentacao takes Protocolos3 under ns::Embarcador_Documentos, while ConfirmarFrete takes
// Protocolos4 under ns::WebService_Carga, and GerarCarregamento takes Carregamento3 where
// GerarEncaixeRetira takes Carregamento4. Swapping two such names changes the parameter's type and
// leaves it paired with the wrong namespace. Object types appear in the list as pointers, whereas
// the ArrayOf types and the enumeration FormaAverbacaoCTE are written without one.
KORVA_CARGO_DECLARE_TYPES(WSCargas);

// ICargas, the client interface of the load service: its 101 operations in slot order, each with
// its method information and the registration column of its parameters (Binding.h).
#define WSCargas_ICargas_OPERATIONS(OP)                                                                              \
    OP(GerarEncaixeRetira, RetornoOfArrayOfProtocolosVQbIXuKl2*,                                                     \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Carregamento4*, carregamentoIntegracao, R(ns::WebService_Carregamento_EncaixeRetira, Nillable)))           \
    OP(AtualizarPLPeObejtoPostalCorreios, RetornoOfboolean2*,                                                        \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(ArrayOfPostagemCorreios, postagensCorreios, R(ns::WebService_Carga, Nillable, "PostagemCorreios")))        \
    OP(RecebimentoBooking, RetornoOfboolean2*,                                                                       \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Booking2*, booking, R(ns::WebService_Carga, Nillable)))                                                    \
    OP(SolicitarPreCalculoCarga, RetornoOfboolean2*,                                                                 \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(CargaPreCalculoFrete2*, cargaIntegracaoPreCalculo, R(ns::WebService_Carga, Nillable)))                     \
    OP(InformarRotaCarga, RetornoOfboolean2*,                                                                        \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(CargaRotaFrete2*, rotaFrete, R(ns::WebService_Carga, Nillable)))                                           \
    OP(IntegrarValePedagioCarga, RetornoOfboolean2*,                                                                 \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(ValePedagio2*, integracaoValePedagio, R(ns::WebService_Carga, Nillable)))                                  \
    OP(InformarDadosTransporteCarga, RetornoOfboolean2*,                                                             \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(DadosTransporte2*, dadosTransporte, R(ns::WebService_Carga, Nillable)))                                    \
    OP(InformarEmbarqueContainer, RetornoOfboolean2*,                                                                \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(EmbarqueContainer2*, embarqueContainer, R(ns::WebService_Carga, Nillable)))                                \
    OP(GerarCarregamento, RetornoOfint2*,                                                                            \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Carregamento3*, carregamento, R(ns::Embarcador_Carga, Nillable)))                                          \
    OP(AjustarDatasPedido, RetornoOfboolean2*,                                                                       \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(AjusteDatasPedido2*, ajusteDatasPedido, R(ns::WebService_Carga, Nillable)))                                \
    OP(CallbackIntegracaoBooking, RetornoOfboolean2*,                                                                \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(RetornoBooking2*, retornoBooking, R(ns::WebService_Carga, Nillable)))                                      \
    OP(SalvarDocumentoTransporte, RetornoOfint2*,                                                                    \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(DocumentoTransporte2*, documentoTransporte, R(ns::WebService_Rest, Nillable)))                             \
    OP(AdicionarCargaCompleta, RetornoOfint2*,                                                                       \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(CargaIntegracaoCompleta2*, cargaIntegracaoCompleta, R(ns::WebService_Carga, Nillable)))                    \
    OP(EnviarCancelamentoCarga, RetornoOfboolean2*,                                                                  \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(EnvioCancelamentoCarga2*, envioCancelamentoCarga, R(ns::WebService_CargaCancelamento, Nillable)))          \
    OP(EnviarCargaDocumentos, RetornoOfboolean2*,                                                                    \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(CargaDocumentos2*, cargaDocumentos, R(ns::WebService_Carga, Nillable)))                                    \
    OP(ConfirmarFrete, RetornoOfboolean2*,                                                                           \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Protocolos4*, protocolo, R(ns::WebService_Carga, Nillable)))                                               \
    OP(InformarSeparacaoMercadoria, RetornoOfboolean2*,                                                              \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, protocolo),                                                                                       \
       In(Integer, percentualSeparacao),                                                                             \
       In(Boolean, separacaoMercadoriaConfirmada))                                                                   \
    OP(SalvarNavioViagemDirecao, RetornoOfboolean2*,                                                                 \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Viagem2*, viagem, R(ns::Embarcador_Carga, Nillable)))                                                      \
    OP(AlterarQuantidadeContainerBooking, RetornoOfboolean2*,                                                        \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, novaQuantidade),                                                                                  \
       In(string, numeroBooking, R("", Nillable)))                                                                   \
    OP(BuscarCargasPorTransportador, RetornoOfArrayOfCargaVQbIXuKl2*,                                                \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)))                                                    \
    OP(BuscarCargasPorTransportadorV2, RetornoOfArrayOfCargaVQbIXuKl2*,                                              \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Boolean, naoRetornarCargasComplementares, R("", Nillable)))                                                \
    OP(ConfirmarIntegracaoCargaTransportador, RetornoOfstring2*,                                                     \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, protocolo))                                                                                       \
    OP(EncerrarCarga, RetornoOfboolean2*,                                                                            \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, protocoloIntegracaoCarga),                                                                        \
       In(string, ObservacaoEncerramento, R("", Nillable)))                                                          \
    OP(BuscaTiposDeOperacao, RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2*,                                     \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, inicio),                                                                                          \
       In(Integer, limite))                                                                                          \
    OP(BuscarModelosVeiculares, RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2*,                                \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, inicio),                                                                                          \
       In(Integer, limite))                                                                                          \
    OP(BuscarTiposDeCargaEmbarcador, RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2*,                      \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, inicio),                                                                                          \
       In(Integer, limite))                                                                                          \
    OP(ConsultarCargaAtivaPorNumero, RetornoOfProtocolosVQbIXuKl2*,                                                  \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(string, numeroCarga, R("", Nillable)))                                                                     \
    OP(AtualizarPedido, RetornoOfboolean2*,                                                                          \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(CargaIntegracao2*, dadosIntegracao, R(ns::WebService_Carga, Nillable)),                                    \
       In(Integer, protocoloCarga),                                                                                  \
       In(Integer, protocoloPedido))                                                                                 \
    OP(AdicionarCarga, RetornoOfProtocolosVQbIXuKl2*,                                                                \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(CargaIntegracao2*, cargaIntegracao, R(ns::WebService_Carga, Nillable)))                                    \
    OP(AdicionarAgrupamentoDeCargas, RetornoOfint2*,                                                                 \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Agrupador2*, Agrupador, R(ns::WebService_Carga_Agrupamento, Nillable)))                                    \
    OP(AgruparCargas, RetornoOfint2*,                                                                                \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(ArrayOfint, ProtocoloCargas, R(ns::SerializationArrays, Nillable, "int")))                                 \
    OP(AtualizarCarga, RetornoOfboolean2*,                                                                           \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(CargaIntegracao2*, cargaIntegracao, R(ns::WebService_Carga, Nillable)),                                    \
       In(Protocolos4*, protocolo, R(ns::WebService_Carga, Nillable)))                                               \
    OP(AtualizarValorFrete, RetornoOfboolean2*,                                                                      \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Protocolos4*, protocolo, R(ns::WebService_Carga, Nillable)),                                               \
       In(FreteValor2*, valorFrete, R(ns::Embarcador_Frete, Nillable)))                                              \
    OP(AtualizarStatusPreCarga, RetornoOfboolean2*,                                                                  \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Protocolos4*, protocolo, R(ns::WebService_Carga, Nillable)),                                               \
       In(ArrayOfAtualizacaoStatusEtapa, etapas, R(ns::WebService_GestaoPatio, Nillable, "AtualizacaoStatusEtapa"))) \
    OP(AtualizarRolagemCarga, RetornoOfboolean2*,                                                                    \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(CargaAtualizacaoRolagem2*, cargaAtualizacaoRolagem, R(ns::WebService_Carga, Nillable)),                    \
       In(Protocolos4*, protocolo, R(ns::WebService_Carga, Nillable)))                                               \
    OP(BuscarCarga, RetornoOfArrayOfCargaIntegracaoVQbIXuKl2*,                                                       \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Protocolos4*, protocolo, R(ns::WebService_Carga, Nillable)))                                               \
    OP(BuscarCargasAgrupadasAguardandoIntegracao, RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2*,       \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)))                                                    \
    OP(ConfirmarIntegracaoCargasAgrupadas, RetornoOfboolean2*,                                                       \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(ArrayOfint, ListaProtocoloCarga, R(ns::SerializationArrays, Nillable, "int")))                             \
    OP(BuscarSituacaoCarga, RetornoOfArrayOfCargaSituacaoVQbIXuKl2*,                                                 \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Protocolos4*, protocolo, R(ns::WebService_Carga, Nillable)))                                               \
    OP(BuscarDocumentacao, RetornoOfArrayOfDocumentacaooGuvdyq52*,                                                   \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Protocolos3*, protocolo, R(ns::Embarcador_Documentos, Nillable)))                                          \
    OP(BuscarDocumentacoesPendentesIntegracao, RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2*,                     \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, inicio),                                                                                          \
       In(Integer, limite))                                                                                          \
    OP(BuscarCargasPendentesIntegracao, RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2*,                            \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, inicio),                                                                                          \
       In(Integer, limite),                                                                                          \
       In(string, codigoIntegracaoTipoOperacao, R("", Nillable)),                                                    \
       In(string, codigoIntegracaoFilial, R("", Nillable)))                                                          \
    OP(BuscarCargasRedespachoPendenteIntegracao, RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2*,                   \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, inicio),                                                                                          \
       In(Integer, limite))                                                                                          \
    OP(AdicionarPedido, RetornoOfProtocolosVQbIXuKl2*,                                                               \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Protocolos4*, protocolo, R(ns::WebService_Carga, Nillable)),                                               \
       In(CargaIntegracao2*, cargaIntegracao, R(ns::WebService_Carga, Nillable)))                                    \
    OP(TransferirPedidoEntreCargas, RetornoOfboolean2*,                                                              \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Protocolos4*, protocoloOriginal, R(ns::WebService_Carga, Nillable)),                                       \
       In(Protocolos4*, protocoloFinal, R(ns::WebService_Carga, Nillable)))                                          \
    OP(RemoverPedido, RetornoOfboolean2*,                                                                            \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Protocolos4*, protocolo, R(ns::WebService_Carga, Nillable)))                                               \
    OP(ConfirmarIntegracaoCarga, RetornoOfboolean2*,                                                                 \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Protocolos4*, protocolo, R(ns::WebService_Carga, Nillable)))                                               \
    OP(FecharCarga, RetornoOfboolean2*,                                                                              \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, protocoloIntegracaoCarga))                                                                        \
    OP(AverbarCarga, RetornoOfboolean2*,                                                                             \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, protocoloIntegracaoCarga),                                                                        \
       In(Integer, codigoBooking),                                                                                   \
       In(string, numeroBooking, R("", Nillable)),                                                                   \
       In(Integer, codigoOrdemServico),                                                                              \
       In(string, numeroOrgemServico, R("", Nillable)),                                                              \
       In(FormaAverbacaoCTE, forma, R(ns::Dominio_Enumeradores, 0)),                                                 \
       In(TXSDecimal*, novoValorMercadoria))                                                                         \
    OP(BloquearCancelamentoCarga, RetornoOfboolean2*,                                                                \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, protocoloIntegracaoCarga),                                                                        \
       In(Integer, codigoBooking),                                                                                   \
       In(string, numeroBooking, R("", Nillable)),                                                                   \
       In(Integer, codigoOrdemServico),                                                                              \
       In(string, numeroOrgemServico, R("", Nillable)))                                                              \
    OP(InformarSinitroAvariaCarga, RetornoOfboolean2*,                                                               \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, protocoloIntegracaoCarga),                                                                        \
       In(Integer, codigoBooking),                                                                                   \
       In(string, numeroBooking, R("", Nillable)),                                                                   \
       In(Integer, codigoOrdemServico),                                                                              \
       In(string, numeroOrgemServico, R("", Nillable)),                                                              \
       In(string, chaveCTe, R("", Nillable)))                                                                        \
    OP(BuscarCargasAguardandoConfirmacaoCancelamento, RetornoOfPaginacaoOfint51p1vPsU2*,                             \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, inicio),                                                                                          \
       In(Integer, limite))                                                                                          \
    OP(ConfirmarRecebimentoCancelamentoCarga, RetornoOfboolean2*,                                                    \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, protocoloIntegracaoCarga))                                                                        \
    OP(SolicitarCancelamentoDaCarga, RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2*,                              \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, protocoloIntegracaoCarga),                                                                        \
       In(string, motivoDoCancelamento, R("", Nillable)),                                                            \
       In(string, usuarioERPSolicitouCancelamento, R("", Nillable)))                                                 \
    OP(SolicitarCancelamentoDosDocumentosDaCarga, RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2*,                 \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, protocoloIntegracaoCarga),                                                                        \
       In(string, motivoDoCancelamento, R("", Nillable)),                                                            \
       In(string, usuarioERPSolicitouCancelamento, R("", Nillable)))                                                 \
    OP(SolicitarCancelamentoDoPedido, RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2*,                             \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, protocoloIntegracaoPedido),                                                                       \
       In(string, motivoDoCancelamento, R("", Nillable)))                                                            \
    OP(ConsultarDetalhesCancelamentoDaCarga, RetornoOfCargaCancelamentoVQbIXuKl2*,                                   \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, protocoloIntegracaoCarga))                                                                        \
    OP(ConsultarDetalhesCancelamentoDocumentosDaCarga, RetornoOfCargaCancelamentoVQbIXuKl2*,                         \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, protocoloIntegracaoCarga))                                                                        \
    OP(ConsultarRateioFreteProdutos, RetornoOfArrayOfRateioFreteProdutoknUzgH842*,                                   \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Protocolos4*, protocolo, R(ns::WebService_Carga, Nillable)))                                               \
    OP(BuscarCargaPorCodigosIntegracao, RetornoOfArrayOfCargaIntegracaoVQbIXuKl2*,                                   \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(CodigosIntegracao2*, codigosIntegracao, R(ns::WebService_Carga, Nillable)))                                \
    OP(BuscarResumoCargaPorCodigosIntegracao, RetornoOfCargapqvO6z3K2*,                                              \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(CodigosIntegracao2*, codigosIntegracao, R(ns::WebService_Carga, Nillable)))                                \
    OP(BuscarCarregamentoEmMontagemPendenteIntegracao, RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2*,           \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, inicio),                                                                                          \
       In(Integer, limite))                                                                                          \
    OP(BuscarCarregamentosPendentesIntegracao, RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2*,                   \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, inicio),                                                                                          \
       In(Integer, limite))                                                                                          \
    OP(BuscarPreCarga, RetornoOfCarregamentoPreCargaYCIsJlsP2*,                                                      \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, protocoloPreCarga))                                                                               \
    OP(ConfirmarIntegracaoCarregamento, RetornoOfboolean2*,                                                          \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, protocolo))                                                                                       \
    OP(ConfirmarIntegracaoCarregamentoEmMontagem, RetornoOfboolean2*,                                                \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, protocolo))                                                                                       \
    OP(VincularCargas, RetornoOfboolean2*,                                                                           \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(ArrayOfProtocolos2, protocolos, R(ns::WebService_Carga, Nillable, "Protocolos")))                          \
    OP(BloquearCargaFilaCarregamento, RetornoOfboolean2*,                                                            \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, protocolo))                                                                                       \
    OP(LiberarCargaFilaCarregamento, RetornoOfboolean2*,                                                             \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, protocolo))                                                                                       \
    OP(LiberarEmissaoSemNFe, RetornoOfboolean2*,                                                                     \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, protocoloIntegracaoCarga))                                                                        \
    OP(SolicitarEnvioEmailDocumentosDaCarga, RetornoOfboolean2*,                                                     \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, protocoloIntegracaoCarga),                                                                        \
       In(string, emails, R("", Nillable)))                                                                          \
    OP(ConfirmarImpressaoCarga, RetornoOfboolean2*,                                                                  \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, protocolo))                                                                                       \
    OP(ConfirmarIntegracaoCargaComCanhotosDigitalizados, RetornoOfboolean2*,                                         \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, protocolo))                                                                                       \
    OP(AlterarNumeroCarga, RetornoOfboolean2*,                                                                       \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, protocoloCarga),                                                                                  \
       In(string, numeroCarga, R("", Nillable)))                                                                     \
    OP(RemoverOutrosNumerosCarga, RetornoOfboolean2*,                                                                \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, protocoloCarga),                                                                                  \
       In(string, numeroCarga, R("", Nillable)))                                                                     \
    OP(ConsultarCargaPedido, RetornoOfboolean2*,                                                                     \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, protocoloPedido))                                                                                 \
    OP(InformarInicioViagemCarga, RetornoOfboolean2*,                                                                \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, protocoloCarga),                                                                                  \
       In(string, dataHora, R("", Nillable)))                                                                        \
    OP(BuscarCargasCanceladasPorTransportador, RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2*,                         \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)))                                                    \
    OP(ConfirmarIntegracaoCancelamentoTransportador, RetornoOfstring2*,                                              \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, protocolo))                                                                                       \
    OP(BuscarDiarioBordo, RetornoOfstring2*,                                                                         \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, protocoloCarga))                                                                                  \
    OP(AlterarPedido, RetornoOfboolean2*,                                                                            \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(AlteracaoPedido2*, alteracaoPedido, R(ns::WebService_Pedido, Nillable)))                                   \
    OP(AtualizarModeloVeicularCarga, RetornoOfboolean2*,                                                             \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(ModeloVeicular2*, modeloVeicular, R(ns::Embarcador_Carga, Nillable)),                                      \
       In(Protocolos4*, protocolo, R(ns::WebService_Carga, Nillable)))                                               \
    OP(BuscarReciboValePedagio, RetornoOfstring2*,                                                                   \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, protocoloCarga))                                                                                  \
    OP(BuscarListaReciboValePedagio, RetornoOfArrayOfstringuHEDJ7Dj2*,                                               \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, protocoloCarga))                                                                                  \
    OP(BuscarDocumentoCIOT, RetornoOfstring2*,                                                                       \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, protocoloCarga))                                                                                  \
    OP(ConsultarAlteracoesPedidosFinalizadas, RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2*,          \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, inicio),                                                                                          \
       In(Integer, limite))                                                                                          \
    OP(BuscarCargasComCanhotosDigitalizados, RetornoOfPaginacaoOfint51p1vPsU2*,                                      \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, inicio),                                                                                          \
       In(Integer, limite))                                                                                          \
    OP(CriarFaixaTemperatura, RetornoOfboolean2*,                                                                    \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(string, codigoIntegracao, R("", Nillable)),                                                                \
       In(string, descricao, R("", Nillable)),                                                                       \
       In(TXSDecimal*, faixaInicial),                                                                                \
       In(TXSDecimal*, faixaFinal))                                                                                  \
    OP(AtualizarFaixaTemperatura, RetornoOfboolean2*,                                                                \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(string, codigoIntegracao, R("", Nillable)),                                                                \
       In(string, descricao, R("", Nillable)),                                                                       \
       In(TXSDecimal*, faixaInicial, R("", Nillable)),                                                               \
       In(TXSDecimal*, faixaFinal, R("", Nillable)))                                                                 \
    OP(BuscarEDINotfisCargas, RetornoOfArrayOfEDINotfisYCIsJlsP2*,                                                   \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(string, dataHoraInicio, R("", Nillable)))                                                                  \
    OP(BuscarAgrupamentoCarga, RetornoOfAgrupamentoCargaYCIsJlsP2*,                                                  \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, protocoloCarga))                                                                                  \
    OP(ConfirmarConsultaAlteracoesPedidosFinalizadas, RetornoOfboolean2*,                                            \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(ArrayOfint, protocolosIntegracaoPedido, R(ns::SerializationArrays, Nillable, "int")))                      \
    OP(BuscarCargaPedidoDestinado, RetornoOfArrayOfCargaVQbIXuKl2*,                                                  \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)))                                                    \
    OP(BuscarDetalhesValePedagio, RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2*,                                 \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, protocoloCarga))                                                                                  \
    OP(ConfirmarIntegracaoCargaPedidoDestinado, RetornoOfboolean2*,                                                  \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, protocolo))                                                                                       \
    OP(DisponibilizarCargaPedidosDestinadoParaSeparacao, RetornoOfboolean2*,                                         \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(ArrayOfPedido, pedidos, R(ns::WebService_Carga, Nillable, "Pedido")))                                      \
    OP(BuscarCargaPorTransportador, RetornoOfCargaVQbIXuKl2*,                                                        \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Integer, protocoloCarga))                                                                                  \
    OP(SalvarProduto, RetornoOfboolean2*,                                                                            \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(Produto3*, produto, R(ns::Embarcador_Pedido, Nillable)))                                                   \
    OP(IniciarViagem, RetornoOfboolean2*,                                                                            \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(string, chaveCTe, R("", Nillable)),                                                                        \
       In(string, dataInicioViagem, R("", Nillable)),                                                                \
       In(string, nomeEmpurrador, R("", Nillable)))                                                                  \
    OP(FinalizarViagem, RetornoOfboolean2*,                                                                          \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(string, chaveCTe, R("", Nillable)),                                                                        \
       In(string, dataFinalViagem, R("", Nillable)))                                                                 \
    OP(AtualizarPrevisaoEntrega, RetornoOfboolean2*,                                                                 \
       Ret(Optional | Nillable, R(ns::VUR_WebService, Nillable)),                                                    \
       In(string, chaveCTe, R("", Nillable)),                                                                        \
       In(string, dataPrevisaoEntrega, R("", Nillable)))
// The operation list is passed by name, without parentheses, so this macro decides what OP, Ret
// and In become. Position in the list is the slot: an entry inserted before RecebimentoBooking,
// now third, moves it and all later ones down by one. R carries namespace, flags and, for array
// parameters, the element name, such as "int" for ProtocoloCargas; its parentheses keep those
// commas from splitting the entry. A parameter may omit R, as faixaInicial does in
// CriarFaixaTemperatura but not in AtualizarFaixaTemperatura, where it is Nillable. With
// FecharCarga in the placeholder, the action pattern reads "ICargas/FecharCarga".
KORVA_SOAP_INTERFACE(ICargas, "{84AE44A1-D31A-3469-0250-07F89224BC94}", ns::DefaultService, "utf-8",
                     "ICargas/%operationName%", ioDocument, WSCargas_ICargas_OPERATIONS);

// Including this header only declares the function; the registrations happen when it is called. It
// covers the interface and all seven type blocks in one call, so a caller has no need to run the
// RegisterTypes procedures as well. It returns nothing, so the caller gets no status from the
// signature.
void Initialization();
// Takes no argument naming what to undo, so like Initialization it can act only on state kept
// outside its parameters, and it applies to this binding's namespace alone: other bindings have to
// be finalized through their own functions.
void Finalization();
// Returns a signed 32-bit value by copy, so a number read earlier does not follow later calls to
// Initialization or Finalization; read it again when the current value matters.
std::int32_t InitCount();
/// The registration of the binding's types, in 7 procedures called in this order by the
/// initialization, after the interface: 100, 100, 100, 100, 100, 100, 48 types.
void RegisterTypes1();
// Blocks continue one another, so a type's place in the whole order gives its procedure: for a
// place n counted from 1, it is (n - 1) / 100 + 1 in integer division. Place 100 gives 99 / 100 +
// 1 = 1, the last entry of the first procedure, and place 101 gives 100 / 100 + 1 = 2, the first
// entry here. This one thus covers places 101 to 200. Moving a type between blocks changes its
// place in the binding's order, not just where its code sits.
void RegisterTypes2();
void RegisterTypes3();
// Covers places 301 to 400, since three blocks of 100 go before it. Calling a block by itself
// registers only its own share and skips the interface and the earlier blocks, so the full order
// is obtained only through Initialization.
void RegisterTypes4();
void RegisterTypes5();
void RegisterTypes6();
// The short last block: six blocks of 100 put 600 types ahead of it, and its 48 fill places 601 to
// 648, the end of the order. A type appended to the binding belongs here, at place 649, which
// leaves the places of all the others unchanged; one inserted earlier shifts everything behind it,
// and keeping the blocks at 100 would then push one type over each following block boundary. The
// counts stated above the first procedure have to be kept in step with either change.
void RegisterTypes7();
/// Every type the binding declares, its interface included.
std::span<const TDeclaredType> DeclaredTypes();
/// The initialization registers the binding's whole order.
inline constexpr bool kOrderComplete = true;

}  // namespace korva::soap::WSCargas
