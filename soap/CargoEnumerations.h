#pragma once
// The enumerations of the cargo platform's schema: one value list per enumeration, named
// CARGO_ENUM_<XML name>_VALUES, in schema order (the first value has ordinal 0), each value
// under its own name. A value whose name is no ASCII identifier, or whose name is a setting
// of the library (the customer segment), is given as VT(identifier, name).

// ---- Dominio.Enumeradores ----

#define CARGO_ENUM_FormaAverbacaoCTE_VALUES(V, VT) \
    V(Definitiva) V(Provisoria)

// Types the SeguradoraAverbacao member of DadosAverbacao. It resembles the SeguradoraAverbacao
// enumeration further down, and the two agree on every ordinal except 2, so a cast between them
// would go wrong for that value alone.
#define CARGO_ENUM_IntegradoraAverbacao_VALUES(V, VT)              \
    V(NaoDefinido) V(ATM) V(Quorum) V(PortoSeguro) V(ELT) V(Senig)

#define CARGO_ENUM_OpcaoSimNao_VALUES(V, VT) \
    V(Nao) V(Sim) V(Todos)

#define CARGO_ENUM_StatusAverbacaoCTe_VALUES(V, VT)                               \
    V(Pendente) V(Sucesso) V(Cancelado) V(Enviado) V(AgEmissao) V(AgCancelamento) \
    V(Rejeicao) V(Todos)

#define CARGO_ENUM_StatusCCe_VALUES(V, VT)                          \
    V(EmDigitacao) V(Pendente) V(Enviado) V(Autorizado) V(Rejeicao)

// Ordinals do not follow the course of a document: Cancelado is 8, yet EmitidoContingencia is 10
// and AguardandoCompraValePedagio is 11. Compare with named values, not with less-than or
// greater-than.
#define CARGO_ENUM_StatusMDFe_VALUES(V, VT)                                        \
    V(Todos) V(EmDigitacao) V(Pendente) V(Enviado) V(Autorizado) V(EmEncerramento) \
    V(Encerrado) V(EmCancelamento) V(Cancelado) V(Rejeicao) V(EmitidoContingencia) \
    V(AguardandoCompraValePedagio) V(EventoInclusaoMotoristaEnviado)

// Producao is 1 and Homologacao is 2, with Nenhum at 0, so a zero-initialised value selects
// neither environment.
#define CARGO_ENUM_TipoAmbiente_VALUES(V, VT) \
    V(Nenhum) V(Producao) V(Homologacao)

#define CARGO_ENUM_TipoAverbacaoCTe_VALUES(V, VT) \
    V(Autorizacao) V(Cancelamento)

#define CARGO_ENUM_TipoCampoCCe_VALUES(V, VT)         \
    V(Texto) V(Inteiro) V(Decimal) V(Selecao) V(Data)

// Enabled for WSNFe and WSMDFe but not for WSCargas or WSCTe, so a record shared by all four
// bindings cannot use it as the table stands.
#define CARGO_ENUM_TipoCompraValePedagio_VALUES(V, VT) \
    V(Nenhum) V(Cartao) V(Tag) V(Cupom)

#define CARGO_ENUM_TipoCTE_VALUES(V, VT)                        \
    V(Todos) V(Normal) V(Complemento) V(Anulacao) V(Substituto)

// CTe is ordinal 1 here, while TipoDocumentoCTe below has NF at 1. Only NFe, ordinal 0, has the
// same number in both lists.
#define CARGO_ENUM_TipoDocumentoAnulacao_VALUES(V, VT) \
    V(NFe) V(CTe) V(CTouNF)

#define CARGO_ENUM_TipoDocumentoAverbacao_VALUES(V, VT) \
    V(Conhecimento) V(OrdemServico)

#define CARGO_ENUM_TipoDocumentoCTe_VALUES(V, VT) \
    V(NFe) V(NF) V(Outros)

#define CARGO_ENUM_TipoImpressao_VALUES(V, VT) \
    V(Retrato) V(Paisagem)

// The underscore in A_Pagar belongs to the value name. Ordinal 0 is Pago, so a member left at zero
// reads as paid rather than as unknown.
#define CARGO_ENUM_TipoPagamento_VALUES(V, VT) \
    V(Pago) V(A_Pagar) V(Outros)

// There is no neutral value: zero is Fisica, and a zero-initialised member cannot be told from a
// deliberate choice of a natural person.
#define CARGO_ENUM_TipoPessoa_VALUES(V, VT) \
    V(Fisica) V(Juridica)

#define CARGO_ENUM_TipoPropostaFeeder_VALUES(V, VT) \
    V(Mercosul) V(Alianca) V(HSBR) V(Outros)

#define CARGO_ENUM_TipoProprietarioVeiculo_VALUES(V, VT) \
    V(TACAgregado) V(TACIndependente) V(Outros)

#define CARGO_ENUM_TipoRateioProdutos_VALUES(V, VT) \
    V(Nenhum) V(Peso) V(Valor)

// Types ResponsavelSeguro in the Seguro record. TipoTomador below has the same first four parties,
// but each sits one place later because NaoInformado takes 0: Remetente is 0 here and 1 there,
// Destinatario 3 here and 4 there.
#define CARGO_ENUM_TipoSeguro_VALUES(V, VT)                                \
    V(Remetente) V(Expedidor) V(Recebedor) V(Destinatario) V(Emitente_CTE) \
    V(Tomador_Servico)

// One of three service lists with similar names and different numbering: Redespacho is 2 here, 3
// in TipoServicoCarga and 6 in TipoServicoMultimodal. The subcontracting value is also spelled
// differently in each, so even a conversion by name needs an explicit mapping.
#define CARGO_ENUM_TipoServico_VALUES(V, VT)                                                 \
    V(Normal) V(SubContratacao) V(Redespacho) V(RedIntermediario) V(ServVinculadoMultimodal) \
    V(TransporteDePessoas) V(TransporteDeValores) V(ExcessoDeBagagem)

// NaoInformado holds 0, so an unset payer can be recognised here, which TipoSeguro does not allow.
#define CARGO_ENUM_TipoTomador_VALUES(V, VT)                                                \
    V(NaoInformado) V(Remetente) V(Expedidor) V(Recebedor) V(Destinatario) V(Intermediario) \
    V(Outros)

// WSCargas and WSCTe know this enumeration as UnidadeMedida2, while WSNFe and WSMDFe use the
// standard name. The single name is still written in parentheses in the table, the same form used
// for pairs. M3 and M3_ST are separate values, 0 and 6.
#define CARGO_ENUM_UnidadeMedida_VALUES(V, VT)       \
    V(M3) V(KG) V(TON) V(UN) V(LT) V(MMBTU) V(M3_ST)

// ---- Dominio.ObjetosDeValor.Enumerador ----

#define CARGO_ENUM_OrgaoEmissorRG_VALUES(V, VT)                                            \
    V(Nenhum) V(SSP) V(CNH) V(MMA) V(DIC) V(POF) V(IFP) V(POM) V(IPF) V(SES) V(MAE) V(MEX) \
    V(SJS) V(SJ) V(SPTC) V(SECC) V(SEJUSP)

// ---- Dominio.ObjetosDeValor.Embarcador.Enumeradores ----

#define CARGO_ENUM_AcondicionamentoCarga_VALUES(V, VT)                        \
    V(NaoDefinido) V(Paletizado) V(Estivado) V(Pendurado) V(Granel) V(Outros)

#define CARGO_ENUM_ClassificacaoNFe_VALUES(V, VT)                                            \
    V(Todos) V(SemClassificacao) V(Revenda) V(NaoRevenda) V(NFEletronicos) V(GrandesVolumes) \
    V(MateriaPrima) V(Retira) V(VM)

// Domingo is 0 and Sabado is 6, which matches tm_wday in the C library. Delphi's DayOfWeek counts
// Sunday as 1, so its result needs one subtracted before it is used as an ordinal. This is also
// the only enumeration with an array type, ArrayOfDiaSemana, whose elements are plain values and
// not pointers.
#define CARGO_ENUM_DiaSemana_VALUES(V, VT)                                \
    V(Domingo) V(Segunda) V(Terca) V(Quarta) V(Quinta) V(Sexta) V(Sabado)

#define CARGO_ENUM_DirecaoViagemMultimodal_VALUES(V, VT) \
    V(Todos) V(Norte) V(Sul) V(Leste) V(Oeste)

#define CARGO_ENUM_Escolaridade_VALUES(V, VT)                                   \
    V(SemInstrucaoFormal) V(EnsinoFundamental) V(EnsinoMedio) V(EnsinoSuperior) \
    V(PosGraduacao) V(Mestrado) V(Doutorado)

// Outros comes first, so a zero-initialised value reads as "other" rather than as Solteiro, which
// is 1. Motorista marks its EstadoCivil member Nillable, so the XML can also say that there is no
// value.
#define CARGO_ENUM_EstadoCivil_VALUES(V, VT)                             \
    V(Outros) V(Solteiro) V(Casado) V(Divorciado) V(Desquitado) V(Viuvo)

#define CARGO_ENUM_FerroviaResponsavel_VALUES(V, VT) \
    V(FerroviaOrigem) V(FerroviaDestino)

// PagamentoMaritimo holds the same three terms after a leading NaoDefinido, so Collect is 0 here
// and 1 there. Copying the number would turn Prepaid, 1 here, into Collect.
#define CARGO_ENUM_FretePrepaid_VALUES(V, VT) \
    V(Collect) V(Prepaid) V(PrepaidAbroad)

#define CARGO_ENUM_IndicadorIE_VALUES(V, VT)                     \
    V(ContribuinteICMS) V(ContribuinteIsento) V(NaoContribuinte)

// Coleta is 1 both here and in TipoPedido, but Entrega is 2 here and 0 there, so a cast that looks
// right for collections fails for deliveries.
#define CARGO_ENUM_IndicativoColetaEntrega_VALUES(V, VT) \
    V(NaoInformado) V(Coleta) V(Entrega)

// The ordinal is not the number in the name: Im01 is 0, Im15 is 14, and Im99 follows directly as
// 15. Subtracting one works up to Im15 but would give 98 for the last value.
#define CARGO_ENUM_InformacaoManuseio_VALUES(V, VT)                                         \
    V(Im01) V(Im02) V(Im03) V(Im04) V(Im05) V(Im06) V(Im07) V(Im08) V(Im09) V(Im10) V(Im11) \
    V(Im12) V(Im13) V(Im14) V(Im15) V(Im99)

// The first three values match TipoPagamento in name and number. NaoDefinido is added at the end
// as 3, so the undefined case is not the zero value and has to be set explicitly.
#define CARGO_ENUM_ModalidadePagamentoFrete_VALUES(V, VT) \
    V(Pago) V(A_Pagar) V(Outros) V(NaoDefinido)

// PortoPorta and PortaPorto differ by one swapped vowel and stand next to each other as 1 and 2.
// Mixing them up still compiles and reverses the direction of the service.
#define CARGO_ENUM_ModalPropostaMultimodal_VALUES(V, VT)              \
    V(Nenhum) V(PortoPorta) V(PortaPorto) V(PortaPorta) V(PortoPorto)

#define CARGO_ENUM_ModeloNotaFiscal_VALUES(V, VT) \
    V(NFModelo01Avulsa) V(Produtor)

#define CARGO_ENUM_ModoCompraValePedagioTarget_VALUES(V, VT)                       \
    V(CartaoTarget) V(PedagioTagViaFacil) V(PedagioTagVeloe) V(PedagioTagMoveMais)

#define CARGO_ENUM_PagamentoMaritimo_VALUES(V, VT)        \
    V(NaoDefinido) V(Collect) V(Prepaid) V(PrepaidAbroad)

#define CARGO_ENUM_ParametroRateioFormula_VALUES(V, VT)                                \
    V(todos) V(peso) V(distancia) V(porNotaFiscal) V(ValorMercadoria) V(porCTe)        \
    V(porValorCTe) V(MetroCubico) V(porFracionadaTonelada) V(porFracionadaMetroCubico) \
    V(PesoLiquido) V(Volume)

#define CARGO_ENUM_RegimeTributario_VALUES(V, VT)                     \
    V(NaoInformado) V(SimplesNacional) V(LucroReal) V(LucroPresumido)

// Types Responsavel in ApoliceSeguro and is enabled for WSCTe only, like that record. It has two
// values and no neutral one, so zero means Transportador.
#define CARGO_ENUM_ResponsavelSeguro_VALUES(V, VT) \
    V(Transportador) V(Embarcador)

// Zero is Cancelada, a finished cancellation. A result variable that is only zero-initialised
// therefore looks like success, so it should not be read before the service has filled it.
#define CARGO_ENUM_RetornoSolicitacaoCancelamento_VALUES(V, VT)                    \
    V(Cancelada) V(EmCancelamento) V(CancelamentoRejeitado) V(AguardandoAprovacao)

// Used by ApoliceSeguro, whereas DadosAverbacao types its member of the same name with
// IntegradoraAverbacao. Both lists have six values, which lets a wrong cast pass any range check.
#define CARGO_ENUM_SeguradoraAverbacao_VALUES(V, VT)                 \
    V(NaoDefinido) V(ATM) V(Bradesco) V(PortoSeguro) V(ELT) V(Senig)

#define CARGO_ENUM_SituacaoAlteracaoPedido_VALUES(V, VT)                                \
    V(AguardandoAprovacao) V(AguardandoAprovacaoTransportador) V(Aprovada) V(Reprovada)

// Todas is 0, although this enumeration also types a single record's SituacaoFechamento; a zero
// there reads as "all" and not as EmAberto, which is 1.
#define CARGO_ENUM_SituacaoAverbacaoFechamento_VALUES(V, VT) \
    V(Todas) V(EmAberto) V(EmFechamento) V(Finalizada)

// The numbers do not measure progress: Cancelada is 2, while FinalizandoCancelamento is 11 and
// SolicitacaoReprovada is 13. A test such as "at least Cancelada" would accept waiting and
// rejected states too.
#define CARGO_ENUM_SituacaoCancelamentoCarga_VALUES(V, VT)                                 \
    V(AgConfirmacao) V(EmCancelamento) V(Cancelada) V(RejeicaoCancelamento) V(Anulada)     \
    V(Reprovada) V(AgCancelamentoMDFe) V(AgCancelamentoAverbacaoMDFe) V(AgCancelamentoCTe) \
    V(AgCancelamentoAverbacaoCTe) V(AgIntegracao) V(FinalizandoCancelamento)               \
    V(AgAprovacaoSolicitacao) V(SolicitacaoReprovada)

#define CARGO_ENUM_SituacaoCanhoto_VALUES(V, VT)                             \
    V(Todas) V(Pendente) V(Justificado) V(RecebidoFisicamente) V(Extraviado) \
    V(EntregueMotorista) V(EnviadoCliente) V(RecebidoCliente) V(Cancelado)

// Todas sits near the end as ordinal 15 and is followed by PermiteCTeManual, 16. Neither the first
// nor the last value can be taken for the catch-all, and a loop over real states has to skip 15.
#define CARGO_ENUM_SituacaoCarga_VALUES(V, VT)                                               \
    V(NaLogistica) V(Nova) V(CalculoFrete) V(AgTransportador) V(AgNFe) V(PendeciaDocumentos) \
    V(AgImpressaoDocumentos) V(ProntoTransporte) V(EmTransporte) V(LiberadoPagamento)        \
    V(Encerrada) V(Cancelada) V(AgIntegracao) V(EmTransbordo) V(Anulada) V(Todas)            \
    V(PermiteCTeManual)

// The first three values, Autorizada, Cancelada and Denegada, share ordinals 0 to 2 with
// SituacaoNFeSefaz, but from 3 upward nothing corresponds there. Anulado, 10, and
// AnuladoGerencialmente, 17, are separate states, so a check for annulled documents may need both.
#define CARGO_ENUM_SituacaoCTeSefaz_VALUES(V, VT)                                   \
    V(Autorizada) V(Cancelada) V(Denegada) V(Rejeitada) V(Pendente) V(Enviada)      \
    V(Inutilizada) V(EmDigitacao) V(EmCancelamento) V(EmInutilizacao) V(Anulado)    \
    V(AguardandoAssinatura) V(AguardandoAssinaturaCancelamento)                     \
    V(AguardandoAssinaturaInutilizacao) V(AguardandoEmissaoEmail) V(AguardandoNFSe) \
    V(ContingenciaFSDA) V(AnuladoGerencialmente)

// AgAprovocao is spelled this way in the row and becomes the identifier consumers see; changing it
// breaks every use of that name. Cancelada is 5 here but 8, as Cancelado, in SituacaoCanhoto.
#define CARGO_ENUM_SituacaoDigitalizacaoCanhoto_VALUES(V, VT)        \
    V(Todas) V(PendenteDigitalizacao) V(AgAprovocao) V(Digitalizado) \
    V(DigitalizacaoRejeitada) V(Cancelada)

#define CARGO_ENUM_SituacaoDocumento_VALUES(V, VT)             \
    V(NaoLocalizado) V(Aprovado) V(Rejeitado) V(Inconsistente)

// Fechado is 1 and EmFechamento is 4, so the state in progress comes after the finished one and
// ordinals cannot be used to sort by stage.
#define CARGO_ENUM_SituacaoFatura_VALUES(V, VT)                                           \
    V(EmAntamento) V(Fechado) V(Cancelado) V(Liquidado) V(EmFechamento) V(EmCancelamento) \
    V(SemRegraAprovacao) V(AguardandoAprovacao) V(AprovacaoRejeitada)

// Zero is SemSitaucao, the value for no status, spelled as the identifier requires.
// DesativadoCriadoComErro, the last of nine values, is 8.
#define CARGO_ENUM_SituacaoFilial_VALUES(V, VT)                                         \
    V(SemSitaucao) V(RecibidoDeMRDR) V(RequisitoDeCompra) V(PrecoPadraoEstimado)        \
    V(ProntoTodosUsuarios) V(IntencaoDescontinuar) V(EmDescontinuacao) V(Descontinuado) \
    V(DesativadoCriadoComErro)

#define CARGO_ENUM_SituacaoNFeSefaz_VALUES(V, VT) \
    V(Autorizada) V(Cancelada) V(Denegada)

#define CARGO_ENUM_SituacaoRetornoFreteRota_VALUES(V, VT)                   \
    V(Todos) V(FreteValido) V(TabelaNaoEncontrada) V(NaoEncontrouTipoCarga) \
    V(NaoEncontrouModeloVeicularCarga) V(MaisQueUmaTabelaParaRota)

#define CARGO_ENUM_SituacaoTrackingDocumentacao_VALUES(V, VT) \
    V(Todos) V(SemRegistros) V(TodosRegistros)

// EXPCancelada stands in the middle as 3, with further stages up to PVGerado, 7, after it, so a
// range test over later stages has to start above it.
#define CARGO_ENUM_StatusEXP_VALUES(V, VT)                                             \
    V(NaoDefinido) V(AguardandoDistrib) V(PEGerado) V(EXPCancelada) V(PEParcialGerado) \
    V(EXPEXPParcialDistrib) V(Distrib) V(PVGerado)

// The values are masculine, Autorizado and Cancelado, unlike Autorizada and Cancelada in
// SituacaoNFeSefaz. The numbers agree for these two, but a lookup by text from one list in the
// other finds nothing.
#define CARGO_ENUM_StatusNfe_VALUES(V, VT) \
    V(Autorizado) V(Cancelado)

#define CARGO_ENUM_StatusPedidoEmbarcador_VALUES(V, VT)                         \
    V(Todos) V(NaoDefinido) V(Aberto) V(BloqueadoPorRegra) V(BloqueadoPorVerba) \
    V(AguardandoSalesForce) V(Liberado) V(Encerrado)

#define CARGO_ENUM_StatusTitulo_VALUES(V, VT)                                             \
    V(Todos) V(EmAberto) V(Atrazada) V(Quitada) V(Cancelado) V(EmNegociacao) V(Bloqueado)

#define CARGO_ENUM_TipoArea_VALUES(V, VT) \
    V(Raio) V(Poligono) V(Ponto)

#define CARGO_ENUM_TipoCalculoCargaFracionada_VALUES(V, VT) \
    V(Nenhum) V(Tonelada) V(MetroCubito)

// Zero is Cancelamento, so a request whose type was never set would ask for a cancellation instead
// of an annulment.
#define CARGO_ENUM_TipoCancelamentoCarga_VALUES(V, VT) \
    V(Cancelamento) V(Anulacao)

#define CARGO_ENUM_TipoCanhoto_VALUES(V, VT)              \
    V(Todos) V(NFe) V(Avulso) V(CTeSubcontratacao) V(CTe)

#define CARGO_ENUM_TipoCarroceria_VALUES(V, VT)                                           \
    V(NaoAplicavel) V(Aberta) V(FechadaBau) V(Graneleira) V(PortaContainer) V(Utilitario) \
    V(Sider) V(Todos)

#define CARGO_ENUM_TipoCobrancaMultimodal_VALUES(V, VT)                              \
    V(Nenhum) V(BLLongoCurso) V(NotaFiscalServico) V(CTeRodoviario) V(CTeMultimodal) \
    V(CTEAquaviario)

#define CARGO_ENUM_TipoComercial_VALUES(V, VT)                                             \
    V(NaoComercial) V(Vendedor) V(Gerente) V(Supervisor) V(GerenteNacional) V(GerenteRede) \
    V(GerenteArea) V(Promotor) V(SupervisorDanone)

#define CARGO_ENUM_TipoComponenteFrete_VALUES(V, VT)                               \
    V(TODOS) V(ICMS) V(PEDAGIO) V(DESCARGA) V(FRETE) V(ADVALOREM) V(ISS) V(OUTROS) \
    V(ValorKM) V(ValorKMExcedente) V(CLIENTE) V(PISCONFIS) V(INCONSISTENTE)

// Poupanca needs VT because the wire name contains a cedilla, which the identifier avoids. The
// bytes of that literal depend on the file's encoding and the compiler's character set, so saving
// the file in another encoding can change the name that is sent. VT takes a place in the order
// like V does: Poupanca is 2 and Salario 3.
#define CARGO_ENUM_TipoContaBanco_VALUES(V, VT)               \
    V(Nenhum) V(Corrente) VT(Poupanca, "Poupança") V(Salario)

#define CARGO_ENUM_TipoDocumentoRetorno_VALUES(V, VT) \
    V(Nenhum) V(PDF) V(XML) V(Todos)

#define CARGO_ENUM_TipoEmissaoCTeDocumentos_VALUES(V, VT)                   \
    V(NaoInformado) V(EmitePorPedidoAgrupado) V(EmitePorNotaFiscalAgrupada) \
    V(EmitePorNotaFiscalIndividual) V(EmitePorPedidoIndividual)             \
    V(EmitePorNotaFiscalAgrupadaEntrePedidos)

#define CARGO_ENUM_TipoFavorecidoCIOT_VALUES(V, VT) \
    V(Transportador) V(Motorista)

#define CARGO_ENUM_TipoFilial_VALUES(V, VT) \
    V(Filial) V(Matriz) V(Agencia)

#define CARGO_ENUM_TipoIMO_VALUES(V, VT)     \
    V(Todos) V(ApenasIMO) V(TodosDocumentos)

// Zero is UsarPadrao, which defers to the default instead of forcing inclusion or exclusion. WSCTe
// is the one binding without this enumeration.
#define CARGO_ENUM_TipoInclusaoPedagioBaseCalculoICMS_VALUES(V, VT) \
    V(UsarPadrao) V(SempreIncluir) V(NuncaIncluir)

// TipoModalMDFe is not a prefix of this list: it drops Aereo, so Aquaviario is 3 here and 2 there.
// Rodoviario is 1 in both, which can hide a wrong cast in road-only tests.
#define CARGO_ENUM_TipoModal_VALUES(V, VT)                                                   \
    V(Todos) V(Rodoviario) V(Aereo) V(Aquaviario) V(Ferroviario) V(Dutoviario) V(Multimodal)

#define CARGO_ENUM_TipoModalMDFe_VALUES(V, VT) \
    V(Todos) V(Rodoviario) V(Aquaviario)

#define CARGO_ENUM_TipoModeloVeicularCarga_VALUES(V, VT)        \
    V(SemModeloVeicular) V(Todos) V(Geral) V(Reboque) V(Tracao)

#define CARGO_ENUM_TipoMotorista_VALUES(V, VT) \
    V(Todos) V(Proprio) V(Terceiro)

#define CARGO_ENUM_TipoNotaFiscalIntegrada_VALUES(V, VT) \
    V(Faturamento) V(RemessaPallet)

#define CARGO_ENUM_TipoOperacaoNotaFiscal_VALUES(V, VT) \
    V(Entrada) V(Saida)

#define CARGO_ENUM_TipoOutroDocumento_VALUES(V, VT) \
    V(Declaracao) V(Dutoviario) V(Outros)

#define CARGO_ENUM_TipoPagamentoCIOT_VALUES(V, VT)    \
    V(SemPgto) V(Cartao) V(Deposito) V(Transferencia)

// The order follows no rule of kinship or alphabet, so new values belong at the end, where they
// leave existing ordinals alone. Nenhum is 0 and Outro is 1, keeping "none" apart from "other".
#define CARGO_ENUM_TipoParentesco_VALUES(V, VT)                                             \
    V(Nenhum) V(Outro) V(Pai) V(Mae) V(Filhos) V(Irmao) V(Avo) V(Neto) V(Tio) V(Sobrinho)   \
    V(Bisavo) V(Bisneto) V(Primo) V(Trisavo) V(Trineto) V(TioAvo) V(SobrinhoNeto) V(Esposo)

#define CARGO_ENUM_TipoPedido_VALUES(V, VT) \
    V(Entrega) V(Coleta) V(Reentrega)

#define CARGO_ENUM_TipoProbe_VALUES(V, VT) \
    V(NaoDefinido) V(Probe) V(Termografo)

// TakePayFeeder and TAkePayCabotagem differ in the case of their second letter. Both are
// identifiers as they stand, so aligning them would break code that uses the existing name.
#define CARGO_ENUM_TipoPropostaMultimodal_VALUES(V, VT)                            \
    V(Nenhum) V(CargaFechada) V(CargaFracionada) V(Feeder) V(VAS) V(TakePayFeeder) \
    V(TAkePayCabotagem) V(NoShowCabotagem) V(FaturamentoContabilidade)

#define CARGO_ENUM_TipoPropriedadeContainer_VALUES(V, VT) \
    V(Nenhum) V(Proprio) V(Soc)

#define CARGO_ENUM_TipoPropriedadeVeiculo_VALUES(V, VT) \
    V(Proprio) V(Terceiros)

#define CARGO_ENUM_TipoRodado_VALUES(V, VT)                                           \
    V(NaoAplicavel) V(Truck) V(Toco) V(CavaloMecanico) V(VAN) V(Utilitario) V(Outros)

// NaoInformado is the last value, 8, not the first. Zero is Normal, so an unset service type
// passes for an ordinary one unless 8 is assigned.
#define CARGO_ENUM_TipoServicoCarga_VALUES(V, VT)                                     \
    V(Normal) V(SubContratada) V(NormalESubContratada) V(Redespacho)                  \
    V(RedespachoIntermediario) V(SVMProprio) V(SVMTerceiro) V(Feeder) V(NaoInformado)

// The two linked services are listed third party first: VinculadoMultimodalTerceiro is 4 and
// VinculadoMultimodalProprio is 5, while TipoServicoCarga puts SVMProprio, 5, before SVMTerceiro,
// 6.
#define CARGO_ENUM_TipoServicoMultimodal_VALUES(V, VT)                         \
    V(Nenhum) V(Normal) V(Subcontratacao) V(RedespachoIntermediario)           \
    V(VinculadoMultimodalTerceiro) V(VinculadoMultimodalProprio) V(Redespacho)

#define CARGO_ENUM_TipoTipoSubareaCliente_VALUES(V, VT)                                  \
    V(Portaria) V(Patio) V(Estacionamento) V(Balanca) V(Carregamento) V(Descarregamento)

#define CARGO_ENUM_TipoTrackingDocumentacao_VALUES(V, VT) \
    V(Todos) V(Cabotagem) V(Feeder)

#define CARGO_ENUM_TipoTrafego_VALUES(V, VT)             \
    V(Proprio) V(Mutuo) V(Rodoferroviario) V(Rodoviario)

#define CARGO_ENUM_TipoUltimoPontoRoteirizacao_VALUES(V, VT) \
    V(Todos) V(Retornando) V(AteOrigem) V(PontoMaisDistante)

#define CARGO_ENUM_TipoVeiculo_VALUES(V, VT) \
    V(Tracao) V(Reboque)

#define CARGO_ENUM_UnidadeDeMedidaCTeAereo_VALUES(V, VT)         \
    V(Quilograma) V(QuilogramaBruto) V(Litros) V(TI) V(Unidades)

#define CARGO_ENUM_UsoMaterial_VALUES(V, VT)                         \
    V(Revenda) V(ContinuacaoProcessamento) V(Consumo) V(Imobilizado)

#define CARGO_ENUM_Vazio_VALUES(V, VT) \
    V(Todos) V(Ida) V(Volta)

// Outros is 38, well inside the list, with 17 more values after it, so it cannot serve as an upper
// bound. LancamentoDeLinhas, 50, uses VT for its cedilla; its literal depends on file encoding in
// the same way as the one in TipoContaBanco.
#define CARGO_ENUM_TipoEmbarcacao_VALUES(V, VT)                                              \
    V(Nenhum) V(Alvarenga) V(Barcaca) V(BarcacaPropulsada) V(Cargueiro) V(CatamaraMisto)     \
    V(CatamaraPassageiros) V(ChataCargueira) V(ChataGraneleira) V(ChataMista) V(ChataTanque) \
    V(Empurrador) V(Estimulacao) V(FerryBoat) V(Flotel) V(Flutuante) V(CabreaGuindaste)      \
    V(LanchaMista) V(LanchaPassageiros) V(LanchaPratico) V(ManuseioDeEspias) V(Pesquisa)     \
    V(Rebocador) V(Suprimento) V(Transbordador) V(CargaPesada) V(Frigorifico) V(Glp)         \
    V(Graneleiro) V(MineroPetroleiro) V(MultiProposito) V(NavioCisterna) V(Passageiros)      \
    V(Petroleiro) V(PortaConteiner) V(TanqueQuimico) V(RoRo) V(Draga) V(Outros) V(Balsa)     \
    V(Dsv) V(Swath) V(Rov) V(Ahts) V(Ut4000) V(Ut750) V(Rsv) V(TanqueGlp) V(PatrolVessel)    \
    V(TanqueGnl) VT(LancamentoDeLinhas, "LançamentoDeLinhas") V(BarcoAMotor)                 \
    V(BalsaMotorizada) V(Mpsv) V(Pesqueiro) V(Psv)

// Two VT rows take their names from function calls rather than literals, because the text depends
// on the customer segment setting. A consumer must treat the second argument as an expression:
// stringising it would produce the source text of the call, not the name. The leading :: makes the
// lookup start at global scope wherever the list is expanded. Positions stay fixed whatever the
// setting: SegmentoFourKites is 40, and Segmento is fifth from the end. The enumeration is enabled
// for WSCargas only.
#define CARGO_ENUM_TipoIntegracao_VALUES(V, VT)                                             \
    V(NaoInformada) V(NaoPossuiIntegracao) V(Avior) V(FTP) V(Email) V(Avon) V(Natura)       \
    V(OpenTech) V(AngelLira) V(SemParar) V(BrasilRisk) V(Buonny) V(NOX) V(Carrefour)        \
    V(GoldenService) V(GPA) V(CIOT) V(BuonnyRNTRC) V(Ortec) V(APIGoogle)                    \
    V(VazuzErivarerevCIOT) V(Magalog) V(MundialRisk) V(DiariaMotoristaProprio)              \
    V(Piracanjuba) V(OnixSat) V(Trafegus) V(Marfrig) V(Minerva) V(Sascar) V(Logiun)         \
    V(InteliPost) V(GPAMDFe) V(Target) V(Raster) V(GPAEscrituracaoCTe) V(VazuzErivarerev)   \
    V(MagalogMDFe) V(Omnilink) V(Autotrac)                                                  \
    VT(SegmentoFourKites, ::korva::soap::CustomerSegmentFollowedBy("FourKites")) V(Digibee) \
    V(Sighra) V(Telerisco) V(Krona) V(CargoX) V(BrasilRiskGestao) V(PH) V(Infolog) V(Ravex) \
    V(SmartTracking) V(MagalogEscrituracao) V(Riachuelo) V(Boticario) V(MercadoLivre)       \
    V(Repom) V(MixTelematics) V(SaintGobain) V(Toledo) V(A52) V(Intercement) V(Adagio)      \
    V(PagBem) V(Trizy) V(ANTT) V(Qbit) V(AX) V(Sefaz) V(Positron) V(Ultragaz) V(GVSAT)      \
    V(Kaboo) V(SAD) V(Correios) V(SystemSat) V(Getrak) V(Michelin) V(KuehneNagel)           \
    V(Dansales) V(DBTrans) V(Emillenium) V(DTe) V(MicDta) V(VTEX) V(TelhaNorte) V(Vtrack)   \
    V(QualP) V(CadastrosMulti) V(Totvs) V(Gadle) V(Cobasi) V(A2) V(Pamcard) V(Onetrust)     \
    V(MarfrigOrdemEmbarque) V(InforDoc) V(Sintegra) V(Isis) V(Magalu) V(GSW) V(DPA)         \
    V(DPACiot) V(CTASmart) V(Havan) V(Frota162) V(Dexco) V(Spytruck) V(Intercab) V(Link)    \
    V(RastreamentoCSX) V(Traffilog) V(Protheus)                                             \
    VT(Segmento, ::korva::soap::CustomerSegment()) V(NSTech) V(Simonetti) V(Marisa) V(Deca)

// ---- the tables (CargoBinding.h) ----

// The enumerations: T(W, namespace, XML name, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_ENUMERATIONS(T, W)                                                                                    \
    T(W, Dominio_Enumeradores,    FormaAverbacaoCTE,                  STD,              STD, STD,              NO)  \
    T(W, Dominio_Enumeradores,    IntegradoraAverbacao,               NO,               NO,  STD,              NO)  \
    T(W, Dominio_Enumeradores,    OpcaoSimNao,                        STD,              NO,  STD,              NO)  \
    T(W, Dominio_Enumeradores,    StatusAverbacaoCTe,                 STD,              NO,  STD,              NO)  \
    T(W, Dominio_Enumeradores,    StatusCCe,                          NO,               NO,  STD,              NO)  \
    T(W, Dominio_Enumeradores,    StatusMDFe,                         STD,              NO,  STD,              STD) \
    T(W, Dominio_Enumeradores,    TipoAmbiente,                       STD,              NO,  STD,              NO)  \
    T(W, Dominio_Enumeradores,    TipoAverbacaoCTe,                   STD,              NO,  STD,              NO)  \
    T(W, Dominio_Enumeradores,    TipoCampoCCe,                       NO,               NO,  STD,              NO)  \
    T(W, Dominio_Enumeradores,    TipoCompraValePedagio,              NO,               STD, NO,               STD) \
    T(W, Dominio_Enumeradores,    TipoCTE,                            STD,              NO,  STD,              NO)  \
    T(W, Dominio_Enumeradores,    TipoDocumentoAnulacao,              STD,              NO,  STD,              NO)  \
    T(W, Dominio_Enumeradores,    TipoDocumentoAverbacao,             STD,              STD, NO,               NO)  \
    T(W, Dominio_Enumeradores,    TipoDocumentoCTe,                   STD,              NO,  STD,              NO)  \
    T(W, Dominio_Enumeradores,    TipoImpressao,                      STD,              NO,  STD,              NO)  \
    T(W, Dominio_Enumeradores,    TipoPagamento,                      STD,              STD, STD,              NO)  \
    T(W, Dominio_Enumeradores,    TipoPessoa,                         STD,              STD, STD,              STD) \
    T(W, Dominio_Enumeradores,    TipoPropostaFeeder,                 STD,              STD, STD,              NO)  \
    T(W, Dominio_Enumeradores,    TipoProprietarioVeiculo,            STD,              STD, STD,              STD) \
    T(W, Dominio_Enumeradores,    TipoRateioProdutos,                 STD,              NO,  NO,               NO)  \
    T(W, Dominio_Enumeradores,    TipoSeguro,                         STD,              NO,  STD,              NO)  \
    T(W, Dominio_Enumeradores,    TipoServico,                        STD,              NO,  STD,              NO)  \
    T(W, Dominio_Enumeradores,    TipoTomador,                        STD,              STD, STD,              NO)  \
    T(W, Dominio_Enumeradores,    UnidadeMedida,                      (UnidadeMedida2), STD, (UnidadeMedida2), STD) \
    T(W, Enumerador,              OrgaoEmissorRG,                     STD,              STD, STD,              STD) \
    T(W, Embarcador_Enumeradores, AcondicionamentoCarga,              STD,              NO,  NO,               NO)  \
    T(W, Embarcador_Enumeradores, ClassificacaoNFe,                   STD,              STD, NO,               NO)  \
    T(W, Embarcador_Enumeradores, DiaSemana,                          STD,              NO,  NO,               NO)  \
    T(W, Embarcador_Enumeradores, DirecaoViagemMultimodal,            STD,              STD, STD,              STD) \
    T(W, Embarcador_Enumeradores, Escolaridade,                       STD,              STD, STD,              STD) \
    T(W, Embarcador_Enumeradores, EstadoCivil,                        STD,              STD, STD,              STD) \
    T(W, Embarcador_Enumeradores, FerroviaResponsavel,                STD,              NO,  STD,              NO)  \
    T(W, Embarcador_Enumeradores, FretePrepaid,                       STD,              NO,  NO,               NO)  \
    T(W, Embarcador_Enumeradores, IndicadorIE,                        STD,              STD, STD,              STD) \
    T(W, Embarcador_Enumeradores, IndicativoColetaEntrega,            STD,              NO,  NO,               NO)  \
    T(W, Embarcador_Enumeradores, InformacaoManuseio,                 STD,              NO,  STD,              NO)  \
    T(W, Embarcador_Enumeradores, ModalidadePagamentoFrete,           STD,              STD, NO,               NO)  \
    T(W, Embarcador_Enumeradores, ModalPropostaMultimodal,            STD,              STD, STD,              STD) \
    T(W, Embarcador_Enumeradores, ModeloNotaFiscal,                   STD,              NO,  STD,              NO)  \
    T(W, Embarcador_Enumeradores, ModoCompraValePedagioTarget,        STD,              STD, STD,              STD) \
    T(W, Embarcador_Enumeradores, PagamentoMaritimo,                  STD,              NO,  NO,               NO)  \
    T(W, Embarcador_Enumeradores, ParametroRateioFormula,             STD,              STD, STD,              STD) \
    T(W, Embarcador_Enumeradores, RegimeTributario,                   STD,              STD, STD,              STD) \
    T(W, Embarcador_Enumeradores, ResponsavelSeguro,                  NO,               NO,  STD,              NO)  \
    T(W, Embarcador_Enumeradores, RetornoSolicitacaoCancelamento,     STD,              STD, NO,               NO)  \
    T(W, Embarcador_Enumeradores, SeguradoraAverbacao,                NO,               NO,  STD,              NO)  \
    T(W, Embarcador_Enumeradores, SituacaoAlteracaoPedido,            STD,              NO,  NO,               NO)  \
    T(W, Embarcador_Enumeradores, SituacaoAverbacaoFechamento,        NO,               NO,  STD,              NO)  \
    T(W, Embarcador_Enumeradores, SituacaoCancelamentoCarga,          STD,              NO,  NO,               NO)  \
    T(W, Embarcador_Enumeradores, SituacaoCanhoto,                    STD,              STD, NO,               NO)  \
    T(W, Embarcador_Enumeradores, SituacaoCarga,                      STD,              NO,  NO,               NO)  \
    T(W, Embarcador_Enumeradores, SituacaoCTeSefaz,                   STD,              NO,  STD,              NO)  \
    T(W, Embarcador_Enumeradores, SituacaoDigitalizacaoCanhoto,       STD,              STD, NO,               NO)  \
    T(W, Embarcador_Enumeradores, SituacaoDocumento,                  NO,               NO,  STD,              NO)  \
    T(W, Embarcador_Enumeradores, SituacaoFatura,                     NO,               NO,  STD,              NO)  \
    T(W, Embarcador_Enumeradores, SituacaoFilial,                     STD,              STD, NO,               NO)  \
    T(W, Embarcador_Enumeradores, SituacaoNFeSefaz,                   STD,              STD, NO,               NO)  \
    T(W, Embarcador_Enumeradores, SituacaoRetornoFreteRota,           STD,              NO,  NO,               NO)  \
    T(W, Embarcador_Enumeradores, SituacaoTrackingDocumentacao,       STD,              NO,  NO,               NO)  \
    T(W, Embarcador_Enumeradores, StatusEXP,                          STD,              NO,  NO,               NO)  \
    T(W, Embarcador_Enumeradores, StatusNfe,                          NO,               STD, NO,               NO)  \
    T(W, Embarcador_Enumeradores, StatusPedidoEmbarcador,             STD,              NO,  NO,               NO)  \
    T(W, Embarcador_Enumeradores, StatusTitulo,                       NO,               NO,  STD,              NO)  \
    T(W, Embarcador_Enumeradores, TipoArea,                           STD,              NO,  NO,               NO)  \
    T(W, Embarcador_Enumeradores, TipoCalculoCargaFracionada,         STD,              NO,  NO,               NO)  \
    T(W, Embarcador_Enumeradores, TipoCancelamentoCarga,              STD,              NO,  NO,               NO)  \
    T(W, Embarcador_Enumeradores, TipoCanhoto,                        STD,              STD, NO,               NO)  \
    T(W, Embarcador_Enumeradores, TipoCarroceria,                     STD,              STD, STD,              STD) \
    T(W, Embarcador_Enumeradores, TipoCobrancaMultimodal,             STD,              STD, STD,              STD) \
    T(W, Embarcador_Enumeradores, TipoComercial,                      STD,              NO,  NO,               NO)  \
    T(W, Embarcador_Enumeradores, TipoComponenteFrete,                STD,              STD, STD,              NO)  \
    T(W, Embarcador_Enumeradores, TipoContaBanco,                     STD,              STD, STD,              STD) \
    T(W, Embarcador_Enumeradores, TipoDocumentoRetorno,               NO,               NO,  STD,              STD) \
    T(W, Embarcador_Enumeradores, TipoEmissaoCTeDocumentos,           STD,              STD, STD,              STD) \
    T(W, Embarcador_Enumeradores, TipoFavorecidoCIOT,                 STD,              STD, STD,              STD) \
    T(W, Embarcador_Enumeradores, TipoFilial,                         STD,              STD, NO,               NO)  \
    T(W, Embarcador_Enumeradores, TipoIMO,                            STD,              NO,  NO,               NO)  \
    T(W, Embarcador_Enumeradores, TipoInclusaoPedagioBaseCalculoICMS, STD,              STD, NO,               STD) \
    T(W, Embarcador_Enumeradores, TipoModal,                          STD,              NO,  STD,              NO)  \
    T(W, Embarcador_Enumeradores, TipoModalMDFe,                      NO,               NO,  NO,               STD) \
    T(W, Embarcador_Enumeradores, TipoModeloVeicularCarga,            STD,              STD, STD,              STD) \
    T(W, Embarcador_Enumeradores, TipoMotorista,                      STD,              STD, STD,              STD) \
    T(W, Embarcador_Enumeradores, TipoNotaFiscalIntegrada,            NO,               STD, NO,               NO)  \
    T(W, Embarcador_Enumeradores, TipoOperacaoNotaFiscal,             STD,              STD, NO,               NO)  \
    T(W, Embarcador_Enumeradores, TipoOutroDocumento,                 STD,              NO,  STD,              NO)  \
    T(W, Embarcador_Enumeradores, TipoPagamentoCIOT,                  STD,              STD, STD,              STD) \
    T(W, Embarcador_Enumeradores, TipoParentesco,                     STD,              STD, STD,              STD) \
    T(W, Embarcador_Enumeradores, TipoPedido,                         STD,              NO,  NO,               NO)  \
    T(W, Embarcador_Enumeradores, TipoProbe,                          STD,              NO,  NO,               NO)  \
    T(W, Embarcador_Enumeradores, TipoPropostaMultimodal,             STD,              STD, STD,              STD) \
    T(W, Embarcador_Enumeradores, TipoPropriedadeContainer,           STD,              STD, STD,              NO)  \
    T(W, Embarcador_Enumeradores, TipoPropriedadeVeiculo,             STD,              STD, STD,              STD) \
    T(W, Embarcador_Enumeradores, TipoRodado,                         STD,              STD, STD,              STD) \
    T(W, Embarcador_Enumeradores, TipoServicoCarga,                   STD,              STD, NO,               NO)  \
    T(W, Embarcador_Enumeradores, TipoServicoMultimodal,              STD,              STD, STD,              STD) \
    T(W, Embarcador_Enumeradores, TipoTipoSubareaCliente,             STD,              NO,  NO,               NO)  \
    T(W, Embarcador_Enumeradores, TipoTrackingDocumentacao,           STD,              NO,  NO,               NO)  \
    T(W, Embarcador_Enumeradores, TipoTrafego,                        STD,              NO,  STD,              NO)  \
    T(W, Embarcador_Enumeradores, TipoUltimoPontoRoteirizacao,        STD,              NO,  NO,               NO)  \
    T(W, Embarcador_Enumeradores, TipoVeiculo,                        STD,              STD, STD,              STD) \
    T(W, Embarcador_Enumeradores, UnidadeDeMedidaCTeAereo,            STD,              NO,  STD,              NO)  \
    T(W, Embarcador_Enumeradores, UsoMaterial,                        STD,              STD, NO,               NO)  \
    T(W, Embarcador_Enumeradores, Vazio,                              STD,              NO,  NO,               NO)  \
    T(W, Embarcador_Enumeradores, TipoEmbarcacao,                     STD,              STD, STD,              STD) \
    T(W, Embarcador_Enumeradores, TipoIntegracao,                     STD,              NO,  NO,               NO)

// The one array of an enumeration: T(W, namespace, XML name, element type, WSCargas, WSNFe,
// WSCTe, WSMDFe).
#define CARGO_ENUMERATIONS_ARRAYS(T, W)                                                                      \
    T(W, Embarcador_Enumeradores, ArrayOfDiaSemana, xs::Embarcador_Enumeradores::DiaSemana, STD, NO, NO, NO)
