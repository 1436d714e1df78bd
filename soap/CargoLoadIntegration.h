#pragma once
// The cargo platform's the load-integration record (see CargoBinding.h): one member list per
// record, CARGO_<namespace>_<XML name>_MEMBERS, naming every non-scalar type by its schema
// identity, xs::<namespace>::<XML name>; then the tables of the records and arrays with
// their names in each cargo binding.

#define CARGO_WebService_Carga_CargaIntegracao_MEMBERS(M, A)                                                                                        \
    M(AcondicionamentoCarga,                     xs::Embarcador_Enumeradores::AcondicionamentoCarga,      Optional | Nillable)                      \
    M(Adicional1,                                string,                                                  Optional | Nillable)                      \
    M(Adicional2,                                string,                                                  Optional | Nillable)                      \
    M(Adicional3,                                string,                                                  Optional | Nillable)                      \
    M(Adicional4,                                string,                                                  Optional | Nillable)                      \
    M(Adicional5,                                string,                                                  Optional | Nillable)                      \
    M(Adicional6,                                string,                                                  Optional | Nillable)                      \
    M(Adicional7,                                string,                                                  Optional | Nillable)                      \
    M(AntecipacaoICMS,                           Boolean,                                                 Optional)                                 \
    M(Averbacao,                                 xs::Embarcador_Carga::Averbacao*,                        Optional | Nillable)                      \
    A(BlocosCarregamento,                        xs::Embarcador_Carga::ArrayOfBlocoCarregamento,          Optional | Nillable, "BlocoCarregamento") \
    M(CFOP,                                      Integer,                                                 Optional)                                 \
    A(CNPJsDestinatariosNaoAutorizados,          xs::SerializationArrays::ArrayOfstring,                  Optional | Nillable, "string")            \
    A(CTes,                                      xs::Embarcador_CTe::ArrayOfCTe,                          Optional | Nillable, "CTe")               \
    M(CanalEntrega,                              xs::Embarcador_Pedido::CanalEntrega*,                    Optional | Nillable)                      \
    M(CanalVenda,                                xs::Embarcador_Pedido::CanalVenda*,                      Optional | Nillable)                      \
    M(CargaDePreCarga,                           Boolean,                                                 Optional)                                 \
    M(CargaPaletizada,                           Boolean,                                                 Optional)                                 \
    M(CargaRefrigeradaPrecisaEnergia,            Boolean,                                                 Optional)                                 \
    M(CentroCusto,                               xs::Embarcador_Carga::CentroCusto*,                      Optional | Nillable)                      \
    A(ChavesCTes,                                xs::SerializationArrays::ArrayOfstring,                  Optional | Nillable, "string")            \
    M(ClienteAdicional,                          xs::Embarcador_Pessoas::Pessoa*,                         Optional | Nillable)                      \
    M(ClienteDonoContainer,                      xs::Embarcador_Pessoas::Pessoa*,                         Optional | Nillable)                      \
    M(ClientePropostaComercial,                  xs::Embarcador_Pessoas::Pessoa*,                         Optional | Nillable)                      \
    M(ClusterRota,                               string,                                                  Optional | Nillable)                      \
    M(CodigoAgrupamento,                         string,                                                  Optional | Nillable)                      \
    M(CodigoAgrupamentoCarregamento,             string,                                                  Optional | Nillable)                      \
    M(CodigoBooking,                             Integer,                                                 Optional)                                 \
    M(CodigoIntegracaoRota,                      string,                                                  Optional | Nillable)                      \
    M(CodigoOrdemServico,                        Integer,                                                 Optional)                                 \
    M(CodigoPedidoCliente,                       string,                                                  Optional | Nillable)                      \
    M(Companhia,                                 string,                                                  Optional | Nillable)                      \
    M(CondicaoExpedicao,                         string,                                                  Optional | Nillable)                      \
    M(Container,                                 xs::Embarcador_Carga::Container*,                        Optional | Nillable)                      \
    M(ContainerADefinir,                         Boolean,                                                 Optional)                                 \
    M(ContemCargaPerigosa,                       Boolean,                                                 Optional)                                 \
    M(ContemCargaRefrigerada,                    Boolean,                                                 Optional)                                 \
    M(CubagemTotal,                              TXSDecimal*,                                             Optional)                                 \
    M(DadosTransporteMaritimo,                   xs::WebService_Carga::DadosTransporteMaritimo*,          Optional | Nillable)                      \
    M(DataAgendamento,                           string,                                                  Optional | Nillable)                      \
    M(DataAnulacaoCarga,                         string,                                                  Optional | Nillable)                      \
    M(DataCancelamentoCarga,                     string,                                                  Optional | Nillable)                      \
    M(DataColeta,                                string,                                                  Optional | Nillable)                      \
    M(DataCriacaoCarga,                          string,                                                  Optional | Nillable)                      \
    M(DataCriacaoRemessa,                        string,                                                  Optional | Nillable)                      \
    M(DataCriacaoVenda,                          string,                                                  Optional | Nillable)                      \
    M(DataEstufagem,                             string,                                                  Optional | Nillable)                      \
    M(DataFinalAcerto,                           string,                                                  Optional | Nillable)                      \
    M(DataFinalCarregamento,                     string,                                                  Optional | Nillable)                      \
    M(DataInclusaoBooking,                       string,                                                  Optional | Nillable)                      \
    M(DataInclusaoPCP,                           string,                                                  Optional | Nillable)                      \
    M(DataInicialAcerto,                         string,                                                  Optional | Nillable)                      \
    M(DataInicioCarregamento,                    string,                                                  Optional | Nillable)                      \
    M(DataInicioViagem,                          string,                                                  Optional | Nillable)                      \
    M(DataPrevisaoChegadaDestinatario,           string,                                                  Optional | Nillable)                      \
    M(DataPrevisaoEntrega,                       string,                                                  Optional | Nillable)                      \
    M(DataPrevisaoInicioViagem,                  string,                                                  Optional | Nillable)                      \
    M(DataSeparacaoMercadoria,                   string,                                                  Optional | Nillable)                      \
    M(DataTerminoCarregamento,                   string,                                                  Optional | Nillable)                      \
    M(DataUltimaLiberacao,                       string,                                                  Optional | Nillable)                      \
    M(DataValidade,                              string,                                                  Optional | Nillable)                      \
    M(DeliveryTerm,                              string,                                                  Optional | Nillable)                      \
    M(Deposito,                                  xs::Embarcador_Pedido::Deposito*,                        Optional | Nillable)                      \
    M(DescricaoCarrierNavioViagem,               string,                                                  Optional | Nillable)                      \
    M(DescricaoRota,                             string,                                                  Optional | Nillable)                      \
    M(DescricaoTipoPropostaFeeder,               string,                                                  Optional | Nillable)                      \
    M(Despachante,                               xs::WebService_Carga::Despachante*,                      Optional | Nillable)                      \
    M(Destinatario,                              xs::Embarcador_Pessoas::Pessoa*,                         Optional | Nillable)                      \
    M(Destino,                                   xs::Embarcador_Localidade::Endereco*,                    Optional | Nillable)                      \
    M(DetalheEntrega,                            xs::Embarcador_Carga::TipoDetalhe*,                      Optional | Nillable)                      \
    M(DiasItinerario,                            Integer,                                                 Optional)                                 \
    A(DiasRestricaoEntrega,                      xs::Embarcador_Enumeradores::ArrayOfDiaSemana,           Optional | Nillable, "DiaSemana")         \
    M(DiasUteisPrazoTransportador,               Integer,                                                 Optional)                                 \
    M(Distancia,                                 TXSDecimal*,                                             Optional)                                 \
    A(Distribuicoes,                             xs::Embarcador_Carga::ArrayOfDistribuicao,               Optional | Nillable, "Distribuicao")      \
    M(Doca,                                      xs::Embarcador_Carga::Doca*,                             Optional | Nillable)                      \
    M(ETA,                                       string,                                                  Optional | Nillable)                      \
    M(ETS,                                       string,                                                  Optional | Nillable)                      \
    M(Embarcador,                                xs::Embarcador_Pessoas::Pessoa*,                         Optional | Nillable)                      \
    M(Embarque,                                  string,                                                  Optional | Nillable)                      \
    M(EmpresaResponsavel,                        xs::Embarcador_Carga::EmpresaResponsavel*,               Optional | Nillable)                      \
    M(EntregaAgendada,                           Boolean,                                                 Optional)                                 \
    M(Especie,                                   xs::WebService_Carga::Especie*,                          Optional | Nillable)                      \
    M(ExecaoCab,                                 Boolean,                                                 Optional | Nillable)                      \
    M(Expedidor,                                 xs::Embarcador_Pessoas::Pessoa*,                         Optional | Nillable)                      \
    M(FaixaTemperatura,                          xs::Embarcador_Carga::FaixaTemperatura*,                 Optional | Nillable)                      \
    M(FecharCargaAutomaticamente,                Boolean,                                                 Optional)                                 \
    M(Filial,                                    xs::Embarcador_Filial::Filial*,                          Optional | Nillable)                      \
    M(FilialVenda,                               xs::Embarcador_Filial::Filial*,                          Optional | Nillable)                      \
    M(FormaAverbacaoCTE,                         xs::Dominio_Enumeradores::FormaAverbacaoCTE,             Optional | Nillable)                      \
    M(FreeDeten,                                 Integer,                                                 Optional)                                 \
    M(FreteNegociado,                            xs::Embarcador_Carga::FreteNegociado*,                   Optional | Nillable)                      \
    M(FreteRota,                                 xs::Embarcador_Frete::FreteRota*,                        Optional | Nillable)                      \
    M(Fronteira,                                 xs::Embarcador_Logistica::Fronteira*,                    Optional | Nillable)                      \
    M(FuncionarioGerente,                        xs::Embarcador_Carga::Funcionario*,                      Optional | Nillable)                      \
    M(FuncionarioSupervisor,                     xs::Embarcador_Carga::Funcionario*,                      Optional | Nillable)                      \
    M(FuncionarioVendedor,                       xs::Embarcador_Carga::Funcionario*,                      Optional | Nillable)                      \
    M(GrupoFreteMaterial,                        string,                                                  Optional | Nillable)                      \
    M(HoraPrevisaoEntrega,                       string,                                                  Optional | Nillable)                      \
    M(HorarioEntrega,                            xs::Embarcador_Carga::TipoDetalhe*,                      Optional | Nillable)                      \
    M(IDLoteTrizy,                               Integer,                                                 Optional)                                 \
    M(IDPropostaTrizy,                           Integer,                                                 Optional)                                 \
    M(IMOClasse,                                 string,                                                  Optional | Nillable)                      \
    M(IMOSequencia,                              string,                                                  Optional | Nillable)                      \
    M(IMOUnidade,                                string,                                                  Optional | Nillable)                      \
    M(IdAutorizacao,                             string,                                                  Optional | Nillable)                      \
    M(IdentificacaoAdicional,                    string,                                                  Optional | Nillable)                      \
    M(ImpressoraNumero,                          string,                                                  Optional | Nillable)                      \
    M(InLand,                                    xs::WebService_Carga::InLand*,                           Optional | Nillable)                      \
    M(IndicadorPOF,                              string,                                                  Optional | Nillable)                      \
    M(IndicativoColetaEntrega,                   xs::Embarcador_Enumeradores::IndicativoColetaEntrega,    Optional)                                 \
    M(KMAsfaltoAteDestino,                       TXSDecimal*,                                             Optional)                                 \
    M(KMChaoAteDestino,                          TXSDecimal*,                                             Optional)                                 \
    A(Lacres,                                    xs::SerializationArrays::ArrayOfstring,                  Optional | Nillable, "string")            \
    M(MasterBL,                                  string,                                                  Optional | Nillable)                      \
    M(ModeloVeicular,                            xs::Embarcador_Carga::ModeloVeicular*,                   Optional | Nillable)                      \
    A(Motoristas,                                xs::Embarcador_Carga::ArrayOfMotorista,                  Optional | Nillable, "Motorista")         \
    M(NaoAtualizarDadosDoPedido,                 Boolean,                                                 Optional)                                 \
    M(NaoGlobalizarPedido,                       Boolean,                                                 Optional)                                 \
    M(Navio,                                     string,                                                  Optional | Nillable)                      \
    M(NavioViagem,                               xs::WebService_Carga::NavioViagem*,                      Optional | Nillable)                      \
    M(NecessarioAjudante,                        Boolean,                                                 Optional)                                 \
    M(NecessitaAverbacao,                        Boolean,                                                 Optional)                                 \
    A(NotasFiscais,                              xs::Embarcador_NFe::ArrayOfNotaFiscal,                   Optional | Nillable, "NotaFiscal")        \
    M(NumeroAcerto,                              Integer,                                                 Optional)                                 \
    M(NumeroAutorizacaoColetaEntrega,            string,                                                  Optional | Nillable)                      \
    M(NumeroBL,                                  string,                                                  Optional | Nillable)                      \
    M(NumeroBooking,                             string,                                                  Optional | Nillable)                      \
    M(NumeroCE,                                  string,                                                  Optional | Nillable)                      \
    M(NumeroCIOT,                                string,                                                  Optional | Nillable)                      \
    M(NumeroCarga,                               string,                                                  Optional | Nillable)                      \
    M(NumeroCombis,                              TXSDecimal*,                                             Optional)                                 \
    M(NumeroCombisPagas,                         TXSDecimal*,                                             Optional)                                 \
    M(NumeroControlePedido,                      string,                                                  Optional | Nillable)                      \
    M(NumeroDIEmbarque,                          string,                                                  Optional | Nillable)                      \
    M(NumeroEXP,                                 string,                                                  Optional | Nillable)                      \
    M(NumeroEntregasFinais,                      Integer,                                                 Optional)                                 \
    M(NumeroLacre1,                              string,                                                  Optional | Nillable)                      \
    M(NumeroLacre2,                              string,                                                  Optional | Nillable)                      \
    M(NumeroLacre3,                              string,                                                  Optional | Nillable)                      \
    M(NumeroOSMae,                               string,                                                  Optional | Nillable)                      \
    M(NumeroOrdem,                               string,                                                  Optional | Nillable)                      \
    M(NumeroOrdemServico,                        string,                                                  Optional | Nillable)                      \
    M(NumeroPager,                               string,                                                  Optional | Nillable)                      \
    M(NumeroPaletes,                             Integer,                                                 Optional)                                 \
    M(NumeroPaletesFracionado,                   TXSDecimal*,                                             Optional)                                 \
    M(NumeroPaletesPagos,                        TXSDecimal*,                                             Optional)                                 \
    M(NumeroPedidoCliente,                       string,                                                  Optional | Nillable)                      \
    M(NumeroPedidoDevolucao,                     string,                                                  Optional | Nillable)                      \
    M(NumeroPedidoEmbarcador,                    string,                                                  Optional | Nillable)                      \
    M(NumeroPedidoICT,                           string,                                                  Optional | Nillable)                      \
    M(NumeroPedidoProvisorio,                    string,                                                  Optional | Nillable)                      \
    M(NumeroPedidoTrocaNota,                     string,                                                  Optional | Nillable)                      \
    M(NumeroPreCarga,                            string,                                                  Optional | Nillable)                      \
    M(NumeroRastreioCorreios,                    string,                                                  Optional | Nillable)                      \
    M(NumeroSemiPaletes,                         TXSDecimal*,                                             Optional)                                 \
    M(NumeroSemiPaletesPagos,                    TXSDecimal*,                                             Optional)                                 \
    M(Observacao,                                string,                                                  Optional | Nillable)                      \
    M(ObservacaoCTe,                             string,                                                  Optional | Nillable)                      \
    M(ObservacaoInterna,                         string,                                                  Optional | Nillable)                      \
    M(ObservacaoLocalEntrega,                    string,                                                  Optional | Nillable)                      \
    M(ObservacaoProposta,                        string,                                                  Optional | Nillable)                      \
    M(ObservacaoTransportador,                   string,                                                  Optional | Nillable)                      \
    M(Onda,                                      string,                                                  Optional | Nillable)                      \
    M(OperadorCargaCPF,                          string,                                                  Optional | Nillable)                      \
    M(OperadorCargaEmail,                        string,                                                  Optional | Nillable)                      \
    M(OperadorCargaNome,                         string,                                                  Optional | Nillable)                      \
    M(Ordem,                                     string,                                                  Optional | Nillable)                      \
    M(OrdemColeta,                               Integer,                                                 Optional)                                 \
    M(OrdemColetaProgramada,                     Integer,                                                 Optional)                                 \
    M(OrdemEntrega,                              Integer,                                                 Optional)                                 \
    M(Origem,                                    xs::Embarcador_Localidade::Endereco*,                    Optional | Nillable)                      \
    M(PagamentoMaritimo,                         xs::Embarcador_Enumeradores::PagamentoMaritimo,          Optional | Nillable)                      \
    M(ParametroIdentificacaoCliente,             string,                                                  Optional | Nillable)                      \
    M(PedidoDeDevolucao,                         Boolean,                                                 Optional)                                 \
    M(PedidoDeSVMTerceiro,                       Boolean,                                                 Optional)                                 \
    M(PedidoPallet,                              Boolean,                                                 Optional)                                 \
    M(PedidoTrocaNota,                           Boolean,                                                 Optional)                                 \
    M(PercentualADValorem,                       TXSDecimal*,                                             Optional)                                 \
    M(PeriodoEntrega,                            xs::Embarcador_Carga::TipoDetalhe*,                      Optional | Nillable)                      \
    M(PermiteQuebraPedidoMultiplosCarregamentos, Boolean,                                                 Optional)                                 \
    M(PesoBruto,                                 TXSDecimal*,                                             Optional)                                 \
    M(PesoLiquido,                               TXSDecimal*,                                             Optional)                                 \
    M(PesoTotalPaletes,                          TXSDecimal*,                                             Optional)                                 \
    M(PontoPartida,                              xs::Embarcador_Pessoas::Pessoa*,                         Optional | Nillable)                      \
    M(PortoChegada,                              string,                                                  Optional | Nillable)                      \
    M(PortoDestino,                              xs::Embarcador_Carga::Porto*,                            Optional | Nillable)                      \
    M(PortoOrigem,                               xs::Embarcador_Carga::Porto*,                            Optional | Nillable)                      \
    M(PortoSaida,                                string,                                                  Optional | Nillable)                      \
    M(PortoViagemDestino,                        xs::WebService_Carga::PortoViagem*,                      Optional | Nillable)                      \
    M(PortoViagemOrigem,                         xs::WebService_Carga::PortoViagem*,                      Optional | Nillable)                      \
    M(PossuiGenset,                              Boolean,                                                 Optional)                                 \
    M(PossuiPendenciaRoteirizacao,               Boolean,                                                 Optional)                                 \
    M(PrevisaoEntregaTransportador,              string,                                                  Optional | Nillable)                      \
    M(ProcessamentoEspecial,                     xs::Embarcador_Carga::TipoDetalhe*,                      Optional | Nillable)                      \
    M(ProdutoPredominante,                       xs::Embarcador_Pedido::Produto*,                         Optional | Nillable)                      \
    M(ProdutoVolumoso,                           Boolean,                                                 Optional)                                 \
    A(Produtos,                                  xs::Embarcador_Pedido::ArrayOfProduto,                   Optional | Nillable, "Produto")           \
    M(PropostaComercial,                         xs::Embarcador_Carga::PropostaComercial*,                Optional | Nillable)                      \
    M(ProtocoloCarga,                            Integer,                                                 Optional)                                 \
    M(ProtocoloCotacao,                          Int64,                                                   Optional)                                 \
    M(ProtocoloPedido,                           Integer,                                                 Optional)                                 \
    M(ProvedorOS,                                xs::Embarcador_Pessoas::Pessoa*,                         Optional | Nillable)                      \
    M(QuantidadeConhecimentosTaxaDocumentacao,   Integer,                                                 Optional)                                 \
    M(QuantidadeContainerBooking,                Integer,                                                 Optional)                                 \
    M(QuantidadeTipoContainerReserva,            Integer,                                                 Optional)                                 \
    M(QuantidadeVolumes,                         Integer,                                                 Optional)                                 \
    M(RealizarCobrancaTaxaDocumentacao,          Boolean,                                                 Optional)                                 \
    M(Recebedor,                                 xs::Embarcador_Pessoas::Pessoa*,                         Optional | Nillable)                      \
    M(RefEXPTransferencia,                       string,                                                  Optional | Nillable)                      \
    M(RegiaoDestino,                             xs::Embarcador_Localidade::Regiao*,                      Optional | Nillable)                      \
    M(Remetente,                                 xs::Embarcador_Pessoas::Pessoa*,                         Optional | Nillable)                      \
    M(Reserva,                                   string,                                                  Optional | Nillable)                      \
    M(RestricaoEntrega,                          string,                                                  Optional | Nillable)                      \
    M(Resumo,                                    string,                                                  Optional | Nillable)                      \
    M(RotaEmbarcador,                            string,                                                  Optional | Nillable)                      \
    M(SenhaAgendamentoEntrega,                   string,                                                  Optional | Nillable)                      \
    M(SituacaoCarga,                             xs::Embarcador_Enumeradores::SituacaoCarga,              Optional)                                 \
    M(StatusEXP,                                 xs::Embarcador_Enumeradores::StatusEXP,                  Optional | Nillable)                      \
    M(StatusPedidoEmbarcador,                    xs::Embarcador_Enumeradores::StatusPedidoEmbarcador,     Optional | Nillable)                      \
    M(TaraContainer,                             Integer,                                                 Optional)                                 \
    M(Temperatura,                               string,                                                  Optional | Nillable)                      \
    M(TemperaturaObservacao,                     string,                                                  Optional | Nillable)                      \
    M(TerminalPortoDestino,                      xs::Embarcador_Carga::TerminalPorto*,                    Optional | Nillable)                      \
    M(TerminalPortoOrigem,                       xs::Embarcador_Carga::TerminalPorto*,                    Optional | Nillable)                      \
    M(TipoCalculoCargaFracionada,                xs::Embarcador_Enumeradores::TipoCalculoCargaFracionada, Optional | Nillable)                      \
    M(TipoCargaEmbarcador,                       xs::Embarcador_Carga::TipoCargaEmbarcador*,              Optional | Nillable)                      \
    M(TipoContainerReserva,                      xs::Embarcador_Carga::TipoContainer*,                    Optional | Nillable)                      \
    M(TipoDocumentoAverbacao,                    xs::Dominio_Enumeradores::TipoDocumentoAverbacao,        Optional | Nillable)                      \
    M(TipoEmbarque,                              string,                                                  Optional | Nillable)                      \
    M(TipoOperacao,                              xs::Embarcador_Carga::TipoOperacao*,                     Optional | Nillable)                      \
    M(TipoPagamento,                             xs::Dominio_Enumeradores::TipoPagamento,                 Optional)                                 \
    M(TipoPedido,                                xs::Embarcador_Enumeradores::TipoPedido,                 Optional | Nillable)                      \
    M(TipoProbe,                                 xs::Embarcador_Enumeradores::TipoProbe,                  Optional | Nillable)                      \
    M(TipoPropostaFeeder,                        xs::Dominio_Enumeradores::TipoPropostaFeeder,            Optional | Nillable)                      \
    M(TipoRateioProdutos,                        xs::Dominio_Enumeradores::TipoRateioProdutos,            Optional)                                 \
    M(TipoSeguro,                                string,                                                  Optional | Nillable)                      \
    M(TipoServico,                               string,                                                  Optional | Nillable)                      \
    M(TipoServicoCarga,                          xs::Embarcador_Enumeradores::TipoServicoCarga,           Optional | Nillable)                      \
    M(TipoTomador,                               xs::Dominio_Enumeradores::TipoTomador,                   Optional)                                 \
    M(Tomador,                                   xs::Embarcador_Pessoas::Pessoa*,                         Optional | Nillable)                      \
    A(Transbordo,                                xs::Embarcador_Carga::ArrayOfTransbordo,                 Optional | Nillable, "Transbordo")        \
    M(TransportadoraEmitente,                    xs::Embarcador_Pessoas::Empresa*,                        Optional | Nillable)                      \
    M(UsarOutroEnderecoDestino,                  Boolean,                                                 Optional)                                 \
    M(UsarOutroEnderecoOrigem,                   Boolean,                                                 Optional)                                 \
    M(UsuarioCriacaoRemessa,                     string,                                                  Optional | Nillable)                      \
    M(UtilizarTipoTomadorInformado,              Boolean,                                                 Optional)                                 \
    M(ValidarNumeroContainer,                    Boolean,                                                 Optional)                                 \
    M(ValorCusteioSVM,                           TXSDecimal*,                                             Optional)                                 \
    M(ValorCustoFrete,                           TXSDecimal*,                                             Optional)                                 \
    M(ValorDescarga,                             TXSDecimal*,                                             Optional)                                 \
    M(ValorFrete,                                xs::Embarcador_Frete::FreteValor*,                       Optional | Nillable)                      \
    M(ValorFreteCalculado,                       Boolean,                                                 Optional)                                 \
    M(ValorFreteCobradoCliente,                  TXSDecimal*,                                             Optional)                                 \
    M(ValorFreteFilialEmissora,                  xs::Embarcador_Frete::FreteValor*,                       Optional | Nillable)                      \
    M(ValorFreteInformativo,                     TXSDecimal*,                                             Optional)                                 \
    M(ValorPedagio,                              TXSDecimal*,                                             Optional)                                 \
    M(ValorTaxaDocumento,                        TXSDecimal*,                                             Optional)                                 \
    M(ValorTaxaFeeder,                           TXSDecimal*,                                             Optional)                                 \
    M(ValorTotalPaletes,                         TXSDecimal*,                                             Optional)                                 \
    M(ValorTotalPedido,                          TXSDecimal*,                                             Optional)                                 \
    M(Veiculo,                                   xs::Embarcador_Frota::Veiculo*,                          Optional | Nillable)                      \
    M(VeiculoDaNota,                             xs::Embarcador_Frota::Veiculo*,                          Optional | Nillable)                      \
    M(Vendedor,                                  string,                                                  Optional | Nillable)                      \
    M(ViaTransporte,                             xs::WebService_Carga::ViaTransporte*,                    Optional | Nillable)                      \
    M(Viagem,                                    xs::Embarcador_Carga::Viagem*,                           Optional | Nillable)                      \
    M(ViagemJaFoiFinalizada,                     Boolean,                                                 Optional)                                 \
    M(ViagemLongoCurso,                          xs::Embarcador_Carga::Viagem*,                           Optional | Nillable)                      \
    M(ZonaTransporte,                            xs::Embarcador_Carga::TipoDetalhe*,                      Optional | Nillable)

// The records: T(W, namespace, XML name, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_LOADINTEGRATION_RECORDS(T, W)                  \
    T(W, WebService_Carga, CargaIntegracao, STD, NO, NO, NO)

// The arrays: T(W, namespace, XML name, element type, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_LOADINTEGRATION_ARRAYS(T, W)                                                                  \
    T(W, WebService_Carga, ArrayOfCargaIntegracao, xs::WebService_Carga::CargaIntegracao*, STD, NO, NO, NO)
