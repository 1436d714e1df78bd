# The financial-parameter editor (TF_ParametroFinanceiroDetalhe), on its layer
# (CF_ParametroFinanceiroDetalhe: the company header, the first five tabs and the commitment query):
# the last two tabs and the controls of every tab of the parameter row, every control bound to the list's rows
# (F_ParametroFinanceiro.DS_MainTable), with the grids, buttons and menus of the lists kept beside the
# row (the commitments, fixed due days and authorising users of "Vencimentos", the closing periods
# and their exceptions of "Fluxo de Caixa", the factoring exceptions of "Negociação Desconto
# Título"), with the queries and update statements of the commitments, days, users, closing periods
# and their exceptions and factoring exceptions, the closing periods' overlap check and copy block,
# and the lists' handlers (the editor's, each running its list's).
#
# A control that edits a column is named after it: its edit, check box or radio group (DBEdit_,
# DBCheckBox_, cxDBCheckBox_, DBRadioGroup_, DBMemo_, DBSpinEdit_, DBDateEdit_, DBLookupComboBox_
# and the column), its caption (Label_), a code's search button (SpeedButton_) and the description
# shown beside the code (DBEditDescricao_); the shared handlers (CaixaClick, CodigoClick,
# CodigoExit, CodigoKeyDown) act on the column of the control that runs them.
#
# The tabs and groups come first, then the controls tab by tab (continued blocks), then the lists:
# the window passes the focus in the order the components are made when a page holding it hides.
# The page control's change is bound once its tabs are made; the base's menu runs the
# commitments' list.
form F_ParametroFinanceiroDetalhe TF_ParametroFinanceiroDetalhe inherits CF_ParametroFinanceiroDetalhe
  Caption = "Detalhe Parâmetro Financeiro"
  OnCreate = FormCreate
  OnShow = FormShow
  OnActivate = FormActivate
  TQuery Q_Conta
    DatabaseName = "Data_Base"
    SQL = "SELECT C.sequencial_conta_corrente, C.numero_conta, C.nome nome_conta, B.codigo_banco, B.nome nome_banco, A.codigo_agencia, A.nome nome_agencia, A.sequencial_agencia"
    SQL = "  FROM korva_fin.conta_corrente C JOIN korva_fin.agencia A ON A.sequencial_agencia = C.sequencial_agencia JOIN korva_fin.banco B ON B.codigo_banco = A.codigo_banco"
    SQL = " WHERE C.ativa = 'S' AND C.sequencial_conta_corrente = :ID"
  end
  TQuery Q_CopiarExcecao
    DatabaseName = "Data_Base"
    SQL = "DECLARE"
    SQL = "  V_QTDE NUMBER := 0;"
    SQL = "BEGIN"
    SQL = "  SELECT COUNT(*) INTO V_QTDE"
    SQL = "    FROM KORVA_FIN.FECHAMENTO_COMISSAO_FRETE O"
    SQL = "   WHERE O.ID_FECHAMENTO_COMISSAO_FRETE = :ID_FECHAMENTO_COMISSAO_FRETE"
    SQL = "     AND O.DIA_INICIAL_PERIODO > O.DIA_FINAL_PERIODO;"
    SQL = "  IF V_QTDE > 0 THEN"
    SQL = "    RAISE_APPLICATION_ERROR(-20002, 'O dia inicial do período não pode ser maior que o dia final!');"
    SQL = "  END IF;"
    SQL = "  SELECT COUNT(*) INTO V_QTDE"
    SQL = "    FROM KORVA_FIN.FECHAMENTO_COMISSAO_FRETE O, KORVA_FIN.FECHAMENTO_COMISSAO_FRETE F"
    SQL = "   WHERE O.ID_FECHAMENTO_COMISSAO_FRETE = :ID_FECHAMENTO_COMISSAO_FRETE"
    SQL = "     AND F.CODIGO_EMPRESA = O.CODIGO_EMPRESA"
    SQL = "     AND F.TIPO = O.TIPO"
    SQL = "     AND F.ID_ENTIDADE IS NOT NULL"
    SQL = "     AND (:ID_ENTIDADE = 0 OR F.ID_ENTIDADE = :ID_ENTIDADE)"
    SQL = "     AND ((O.DIA_INICIAL_PERIODO BETWEEN F.DIA_INICIAL_PERIODO AND F.DIA_FINAL_PERIODO)"
    SQL = "          OR (O.DIA_FINAL_PERIODO BETWEEN F.DIA_INICIAL_PERIODO AND F.DIA_FINAL_PERIODO)"
    SQL = "          OR (O.DIA_INICIAL_PERIODO < F.DIA_INICIAL_PERIODO AND F.DIA_FINAL_PERIODO < O.DIA_FINAL_PERIODO));"
    SQL = "  IF V_QTDE > 0 THEN"
    SQL = "    RAISE_APPLICATION_ERROR(-20001, 'Fechamento de Comissão já cadastrado para este período, empresa, entidade e tipo!!');"
    SQL = "  END IF;"
    SQL = "  INSERT INTO KORVA_FIN.FECHAMENTO_COMISSAO_FRETE (ID_FECHAMENTO_COMISSAO_FRETE, CODIGO_EMPRESA, TIPO,"
    SQL = "         DIA_INICIAL_PERIODO, DIA_FINAL_PERIODO, DIA_EXIBIR_FLUXO, MES_EXIBIR_FLUXO, ID_ENTIDADE)"
    SQL = "  SELECT KORVA_FIN.SQ_FECHAMENTO_COMISSAO_FRETE.NEXTVAL, O.CODIGO_EMPRESA, O.TIPO, O.DIA_INICIAL_PERIODO,"
    SQL = "         O.DIA_FINAL_PERIODO, O.DIA_EXIBIR_FLUXO, O.MES_EXIBIR_FLUXO, :ID_ENTIDADE"
    SQL = "    FROM KORVA_FIN.FECHAMENTO_COMISSAO_FRETE O"
    SQL = "   WHERE O.ID_FECHAMENTO_COMISSAO_FRETE = :ID_FECHAMENTO_COMISSAO_FRETE;"
    SQL = "  COMMIT;"
    SQL = "END;"
  end
  TQuery Q_DiaVectoFixo
    DatabaseName = "Data_Base"
    CachedUpdates = True
    BeforeOpen = Q_DiaVectoFixoBeforeOpen
    AfterInsert = Q_DiaVectoFixoAfterInsert
    BeforePost = Q_DiaVectoFixoBeforePost
    AfterPost = Q_DiaVectoFixoAfterPost
    BeforeDelete = Q_DiaVectoFixoBeforeDelete
    SQL = "SELECT * FROM KORVA_FIN.PARAMETROS_DIAS_FIXOS_VECTO"
    SQL = " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"
    SQL = " ORDER BY DIA_VECTO"
    UpdateObject = UPD_DiaVectoFixo
  end
  TUpdateSQL UPD_DiaVectoFixo
    InsertSQL = "INSERT INTO KORVA_FIN.PARAMETROS_DIAS_FIXOS_VECTO (ID_PARAMETROS_DIAS_FIXOS_VECTO, CODIGO_EMPRESA, DIA_VECTO)"
    InsertSQL = " VALUES (:ID_PARAMETROS_DIAS_FIXOS_VECTO, :CODIGO_EMPRESA, :DIA_VECTO)"
    ModifySQL = "UPDATE KORVA_FIN.PARAMETROS_DIAS_FIXOS_VECTO SET ID_PARAMETROS_DIAS_FIXOS_VECTO = :ID_PARAMETROS_DIAS_FIXOS_VECTO, CODIGO_EMPRESA = :CODIGO_EMPRESA, DIA_VECTO = :DIA_VECTO"
    ModifySQL = " WHERE ID_PARAMETROS_DIAS_FIXOS_VECTO = :OLD_ID_PARAMETROS_DIAS_FIXOS_VECTO"
    DeleteSQL = "DELETE FROM KORVA_FIN.PARAMETROS_DIAS_FIXOS_VECTO WHERE ID_PARAMETROS_DIAS_FIXOS_VECTO = :OLD_ID_PARAMETROS_DIAS_FIXOS_VECTO"
  end
  TQuery Q_DuplicataFactoring
    DatabaseName = "Data_Base"
    CachedUpdates = True
    BeforeOpen = Q_DuplicataFactoringBeforeOpen
    AfterOpen = Q_DuplicataFactoringAfterOpen
    AfterInsert = Q_DuplicataFactoringAfterInsert
    BeforePost = Q_DuplicataFactoringBeforePost
    BeforeDelete = Q_DuplicataFactoringBeforeDelete
    SQL = "SELECT DP_FAC.*, FCT.RAZAO_SOCIAL NOME_FACTORING, TB.DESCRICAO DESCRICAO_TIPO_BAIXA"
    SQL = "  FROM KORVA_FIN.DESCONTO_DUPLICATA_FACTORING DP_FAC, KORVA_FIN.PARAMETROS P, KORVA_FIN.TIPO_BAIXA TB,"
    SQL = "       KORVA_FIN.FACTORING FCT"
    SQL = " WHERE DP_FAC.ID_PARAMETRO = P.ID_PARAMETRO"
    SQL = "   AND DP_FAC.TIPO_BAIXA = TB.CODIGO_TIPO_BAIXA"
    SQL = "   AND DP_FAC.CODIGO_FACTORING = FCT.CODIGO_FACTORING"
    SQL = "   AND DP_FAC.ID_PARAMETRO = :ID_PARAMETRO"
    UpdateObject = UPD_DuplicataFactoring
  end
  TUpdateSQL UPD_DuplicataFactoring
    InsertSQL = "INSERT INTO KORVA_FIN.DESCONTO_DUPLICATA_FACTORING (ID_DESCONTO_DUPLICATA_FACTORIN, ID_PARAMETRO, CODIGO_FACTORING, TIPO_BAIXA) VALUES (:ID_DESCONTO_DUPLICATA_FACTORIN, :ID_PARAMETRO, :CODIGO_FACTORING, :TIPO_BAIXA)"
    ModifySQL = "UPDATE KORVA_FIN.DESCONTO_DUPLICATA_FACTORING SET ID_PARAMETRO = :ID_PARAMETRO, CODIGO_FACTORING = :CODIGO_FACTORING, TIPO_BAIXA = :TIPO_BAIXA WHERE ID_DESCONTO_DUPLICATA_FACTORIN = :OLD_ID_DESCONTO_DUPLICATA_FACTORIN"
    DeleteSQL = "DELETE FROM KORVA_FIN.DESCONTO_DUPLICATA_FACTORING WHERE ID_DESCONTO_DUPLICATA_FACTORIN = :OLD_ID_DESCONTO_DUPLICATA_FACTORIN"
  end
  TQuery Q_ExcecaoFechamento
    DatabaseName = "Data_Base"
    CachedUpdates = True
    AfterInsert = Q_ExcecaoFechamentoAfterInsert
    BeforePost = Q_ExcecaoFechamentoBeforePost
    AfterPost = Q_ExcecaoFechamentoAfterPost
    BeforeDelete = Q_ExcecaoFechamentoBeforeDelete
    SQL = "SELECT /*PRG #4087*/ F.*,"
    SQL = "       DECODE(F.TIPO, 'FC', 'Frete Compra', 'FV', 'Frete Venda', 'CC', 'Comissão Compra', 'CV', 'Comissão Venda') descricao_tipo,"
    SQL = "       TO_CHAR(F.DIA_INICIAL_PERIODO) || ' a ' || CASE WHEN F.DIA_FINAL_PERIODO > 29 THEN 'Último Dia Mês' ELSE TO_CHAR(F.DIA_FINAL_PERIODO) END periodo_fechamento,"
    SQL = "       CASE WHEN F.DIA_EXIBIR_FLUXO > 29 THEN 'Último Dia Mês' ELSE TO_CHAR(F.DIA_EXIBIR_FLUXO) END || DECODE(F.MES_EXIBIR_FLUXO, 'A', '/Mês Atual', '/Próximo Mês') data_exibir_fluxo,"
    SQL = "       e.codigo_entidade, e.nome, 0 selecionado"
    SQL = "  FROM korva_fin.fechamento_comissao_frete F, korva_ven.entidade e"
    SQL = " WHERE e.id_entidade = f.id_entidade"
    SQL = "   AND F.codigo_empresa = :codigo_empresa"
    SQL = " ORDER BY E.CODIGO_ENTIDADE, F.TIPO, F.DIA_INICIAL_PERIODO"
    UpdateObject = udt_ExcecaoFechamento
  end
  TUpdateSQL udt_ExcecaoFechamento
    InsertSQL = "INSERT INTO korva_fin.fechamento_comissao_frete (ID_FECHAMENTO_COMISSAO_FRETE, CODIGO_EMPRESA, TIPO, DIA_INICIAL_PERIODO, DIA_FINAL_PERIODO, DIA_EXIBIR_FLUXO, MES_EXIBIR_FLUXO, ID_ENTIDADE) VALUES (:ID_FECHAMENTO_COMISSAO_FRETE, :CODIGO_EMPRESA, :TIPO, :DIA_INICIAL_PERIODO, :DIA_FINAL_PERIODO, :DIA_EXIBIR_FLUXO, :MES_EXIBIR_FLUXO, :ID_ENTIDADE)"
    ModifySQL = "UPDATE korva_fin.fechamento_comissao_frete SET CODIGO_EMPRESA = :CODIGO_EMPRESA, TIPO = :TIPO, DIA_INICIAL_PERIODO = :DIA_INICIAL_PERIODO, DIA_FINAL_PERIODO = :DIA_FINAL_PERIODO, DIA_EXIBIR_FLUXO = :DIA_EXIBIR_FLUXO, MES_EXIBIR_FLUXO = :MES_EXIBIR_FLUXO, ID_ENTIDADE = :ID_ENTIDADE WHERE ID_FECHAMENTO_COMISSAO_FRETE = :OLD_ID_FECHAMENTO_COMISSAO_FRETE"
    DeleteSQL = "DELETE FROM korva_fin.fechamento_comissao_frete WHERE ID_FECHAMENTO_COMISSAO_FRETE = :OLD_ID_FECHAMENTO_COMISSAO_FRETE"
  end
  TQuery Q_FechamentoFreteComissao
    DatabaseName = "Data_Base"
    CachedUpdates = True
    AfterInsert = Q_FechamentoFreteComissaoAfterInsert
    BeforePost = Q_FechamentoFreteComissaoBeforePost
    BeforeDelete = Q_FechamentoFreteComissaoBeforeDelete
    SQL = "SELECT /*PRG #4087*/ F.*,"
    SQL = "       DECODE(F.TIPO, 'FC', 'Frete Compra', 'FV', 'Frete Venda', 'CC', 'Comissão Compra', 'CV', 'Comissão Venda') descricao_tipo,"
    SQL = "       TO_CHAR(F.DIA_INICIAL_PERIODO) || ' a ' || CASE WHEN F.DIA_FINAL_PERIODO > 29 THEN 'Último Dia Mês' ELSE TO_CHAR(F.DIA_FINAL_PERIODO) END periodo_fechamento,"
    SQL = "       CASE WHEN F.DIA_EXIBIR_FLUXO > 29 THEN 'Último Dia Mês' ELSE TO_CHAR(F.DIA_EXIBIR_FLUXO) END || DECODE(F.MES_EXIBIR_FLUXO, 'A', '/Mês Atual', '/Próximo Mês') data_exibir_fluxo"
    SQL = "  FROM korva_fin.fechamento_comissao_frete F"
    SQL = " WHERE F.codigo_empresa = :codigo_empresa"
    SQL = "   AND f.id_entidade IS NULL"
    SQL = " ORDER BY F.TIPO, F.DIA_INICIAL_PERIODO"
    UpdateObject = Upd_FechamentoFreteComissao
  end
  TUpdateSQL Upd_FechamentoFreteComissao
    InsertSQL = "INSERT INTO korva_fin.fechamento_comissao_frete (ID_FECHAMENTO_COMISSAO_FRETE, CODIGO_EMPRESA, TIPO, DIA_INICIAL_PERIODO, DIA_FINAL_PERIODO, DIA_EXIBIR_FLUXO, MES_EXIBIR_FLUXO) VALUES (:ID_FECHAMENTO_COMISSAO_FRETE, :CODIGO_EMPRESA, :TIPO, :DIA_INICIAL_PERIODO, :DIA_FINAL_PERIODO, :DIA_EXIBIR_FLUXO, :MES_EXIBIR_FLUXO)"
    ModifySQL = "UPDATE korva_fin.fechamento_comissao_frete SET CODIGO_EMPRESA = :CODIGO_EMPRESA, TIPO = :TIPO, DIA_INICIAL_PERIODO = :DIA_INICIAL_PERIODO, DIA_FINAL_PERIODO = :DIA_FINAL_PERIODO, DIA_EXIBIR_FLUXO = :DIA_EXIBIR_FLUXO, MES_EXIBIR_FLUXO = :MES_EXIBIR_FLUXO WHERE ID_FECHAMENTO_COMISSAO_FRETE = :OLD_ID_FECHAMENTO_COMISSAO_FRETE"
    DeleteSQL = "DELETE FROM korva_fin.fechamento_comissao_frete WHERE ID_FECHAMENTO_COMISSAO_FRETE = :OLD_ID_FECHAMENTO_COMISSAO_FRETE"
  end
  inherited Q_Parametros_Empenho
    BeforeOpen = Q_Parametros_EmpenhoBeforeOpen
    AfterInsert = Q_Parametros_EmpenhoAfterInsert
    BeforePost = Q_Parametros_EmpenhoBeforePost
    BeforeDelete = Q_Parametros_EmpenhoBeforeDelete
  end
  TQuery Q_ValidaFechamento
    DatabaseName = "Data_Base"
    SQL = "SELECT /*PRG #4087*/ F.* FROM korva_fin.fechamento_comissao_frete F"
    SQL = " WHERE f.codigo_empresa = :codigo_empresa"
    SQL = "   AND TIPO = :tipo"
    SQL = "   AND nvl(id_entidade, 0) = nvl(:id_entidade, 0)"
    SQL = "   AND f.id_fechamento_comissao_frete <> :id_fechamento_comissao_frete"
    SQL = "   AND ((:dia_inicial BETWEEN f.dia_inicial_periodo AND f.dia_final_periodo)"
    SQL = "        OR (:dia_diafinal BETWEEN f.dia_inicial_periodo AND f.dia_final_periodo)"
    SQL = "        OR (:dia_inicial < f.dia_inicial_periodo AND f.dia_final_periodo < :dia_diafinal))"
  end
  TQuery Qr_MotivoBloqueio
    DatabaseName = "Data_Base"
    SQL = "SELECT codigo_bloqueio, motivo_bloqueio FROM korva_fin.v_bloqueio_desbloqueio_cliente WHERE codigo_bloqueio NOT IN (1, 6, 8, 9) AND tipo_motivo IN (2, 3) ORDER BY codigo_bloqueio"
  end
  TQuery Qr_UsuariosAutorizaVencimento
    DatabaseName = "Data_Base"
    CachedUpdates = True
    BeforeOpen = Qr_UsuariosAutorizaVencimentoBeforeOpen
    AfterOpen = Qr_UsuariosAutorizaVencimentoAfterOpen
    AfterInsert = Qr_UsuariosAutorizaVencimentoAfterInsert
    BeforePost = Qr_UsuariosAutorizaVencimentoBeforePost
    AfterPost = Qr_UsuariosAutorizaVencimentoAfterPost
    BeforeDelete = Qr_UsuariosAutorizaVencimentoBeforeDelete
    SQL = "select u.id_usuarios_autoriza_vecto, u.id_parametro, u.usuario"
    SQL = "  from korva_fin.usuarios_autoriza_vencimento u"
    SQL = " where u.id_parametro = :id_parametro"
    UpdateObject = Upd_UsuariosAutorizaVencimento
  end
  TUpdateSQL Upd_UsuariosAutorizaVencimento
    InsertSQL = "INSERT INTO KORVA_FIN.USUARIOS_AUTORIZA_VENCIMENTO (ID_USUARIOS_AUTORIZA_VECTO, ID_PARAMETRO, USUARIO)"
    InsertSQL = " VALUES (:ID_USUARIOS_AUTORIZA_VECTO, :ID_PARAMETRO, :USUARIO)"
    ModifySQL = "UPDATE KORVA_FIN.USUARIOS_AUTORIZA_VENCIMENTO SET ID_USUARIOS_AUTORIZA_VECTO = :ID_USUARIOS_AUTORIZA_VECTO, ID_PARAMETRO = :ID_PARAMETRO, USUARIO = :USUARIO"
    ModifySQL = " WHERE ID_USUARIOS_AUTORIZA_VECTO = :OLD_ID_USUARIOS_AUTORIZA_VECTO"
    DeleteSQL = "DELETE FROM KORVA_FIN.USUARIOS_AUTORIZA_VENCIMENTO WHERE ID_USUARIOS_AUTORIZA_VECTO = :OLD_ID_USUARIOS_AUTORIZA_VECTO"
  end
  TDataSource DS_MotivoBloqueio
    DataSet = Qr_MotivoBloqueio
  end
  inherited DBEdit1
    OnExit = CodigoExit
    OnKeyDown = CodigoKeyDown
  end
  inherited SpeedButton1
    OnClick = CodigoClick
  end
  inherited PageControl1
    TTabSheet TabFluxoCaixa
      Caption = "Fluxo de Caixa"
      TabOrder = 5
    end
    TTabSheet TabBoaVista
      Caption = "Integração Boa Vista"
      TabOrder = 6
    end
    inherited TabCobranca
      TGroupBox GrupoCadastroCheques
        Bounds = 4, 2, 491, 50
        Caption = "Cadastro Cheques"
      end
      TGroupBox GrupoImpressaoCheques
        Bounds = 4, 56, 491, 126
        Caption = "Impressão Cheques"
        TabOrder = 1
        TGroupBox GrupoPedidosTroca
          Bounds = 8, 42, 475, 76
          Caption = "Pedidos Troca"
        end
      end
      TGroupBox GrupoArquivosRemessa
        Bounds = 499, 2, 491, 172
        Caption = "Arquivos Remessa/Retorno"
        TabOrder = 2
      end
    end
    inherited TabLiquidacao
      TGroupBox GrupoReceber
        Bounds = 4, 2, 491, 380
        Caption = "Contas a Receber"
      end
      TGroupBox GrupoPagar
        Bounds = 499, 2, 491, 380
        Caption = "Contas a Pagar"
        TabOrder = 1
      end
      TPageControl PageLiquidacao
        Bounds = 2, 410, 990, 192
        TabOrder = 2
        TTabSheet TabEspecies
          Caption = "Espécies de Título"
        end
        TTabSheet TabIdentificacao
          Caption = "Identificação Crédito"
          TabOrder = 1
        end
        TTabSheet TabAcordos
          Caption = "Acordos Comerciais"
          TabOrder = 2
          TPageControl PageAcordos
            Bounds = 2, 2, 978, 160
            TTabSheet TabAcordoReceber
              Caption = "Título a Receber"
            end
            TTabSheet TabAcordoPagar
              Caption = "Título a Pagar"
              TabOrder = 1
            end
          end
        end
      end
    end
    inherited TabVencimentos
      TGroupBox GrupoPagarReceber
        Bounds = 4, 2, 491, 92
        Caption = "Pagar/Receber"
      end
      TGroupBox GrupoComissao
        Bounds = 499, 2, 491, 92
        Caption = "Comissão"
        TabOrder = 1
      end
      TGroupBox GrupoVencPagar
        Bounds = 4, 98, 986, 504
        Caption = "Pagar"
        TabOrder = 2
        TGroupBox GrupoDiasFixos
          Bounds = 486, 14, 492, 250
          Heading = cxDBCheckBox_UTILIZA_CTRL_VECTO_DIAS_FIXOS
        end
      end
    end
    inherited TabInstrucoes
      TGroupBox GrupoTipoInstrucao
        Bounds = 4, 2, 986, 266
        Caption = "Tipo de Instrução"
      end
      TGroupBox GrupoConvenioPDV
        Bounds = 4, 304, 986, 94
        Caption = "Convênio PDV"
        TabOrder = 1
      end
    end
    inherited TabGeral
      TPageControl PageGeral
        Bounds = 2, 2, 990, 282
        TTabSheet TabGeralReceber
          Caption = "Títulos a Receber"
        end
        TTabSheet TabGeralPagar
          Caption = "Títulos a Pagar"
          TabOrder = 1
          TGroupBox GrupoProdutosFinanceiro
            Bounds = 4, 128, 560, 50
            Caption = "Produtos Financeiro"
          end
        end
        TTabSheet TabBancario
          Caption = "Bancário"
          TabOrder = 2
        end
        TTabSheet TabCheques
          Caption = "Cheques"
          TabOrder = 3
        end
        TTabSheet TabNegociacao
          Caption = "Negociação Desconto Título"
          TabOrder = 4
          TGroupBox GrupoGeraMovimento
            Bounds = 4, 32, 490, 80
            Heading = DBCheckBox_GERA_MOVIMENTOBANC_LIB_CREDITO
          end
        end
        TTabSheet TabAprovacao
          Caption = "Aprovação Financeira"
          TabOrder = 5
        end
      end
      TGroupBox GrupoClientes
        Bounds = 4, 288, 490, 226
        Caption = "Clientes"
        TabOrder = 1
        TGroupBox GrupoPeriodo
          Bounds = 8, 44, 474, 174
          Caption = "Período de Consulta do Histórico"
          TGroupBox GrupoInicial
            Bounds = 8, 18, 458, 72
            Caption = "Inicial"
          end
          TGroupBox GrupoFinal
            Bounds = 8, 94, 458, 72
            Caption = "Final"
            TabOrder = 1
          end
        end
      end
      TGroupBox GrupoIndicadores
        Bounds = 498, 288, 492, 44
        Caption = "Indicadores Econômicos"
        TabOrder = 2
      end
      TGroupBox GrupoSufixo
        Bounds = 498, 336, 492, 48
        Caption = " Sufixo Parcelas "
        TabOrder = 3
      end
      TGroupBox GrupoCredito
        Bounds = 498, 388, 492, 90
        Caption = "Crédito "
        TabOrder = 4
      end
      TGroupBox GrupoMovimentacao
        Bounds = 4, 518, 490, 48
        Caption = "Movimentação"
        TabOrder = 5
      end
      TGroupBox GrupoFormatoEmail
        Bounds = 498, 482, 492, 48
        Caption = "Formato E-mail / Web"
        TabOrder = 6
      end
    end
    continued TabFluxoCaixa
      TGroupBox GrupoWebService
        Bounds = 4, 50, 380, 118
        Caption = "Web Service"
      end
    end
    continued TabBoaVista
      TGroupBox GrupoRemessa
        Bounds = 4, 2, 491, 96
        Caption = "  Remessa  "
      end
      TGroupBox GrupoRetorno
        Bounds = 499, 2, 491, 304
        Caption = "  Retorno  "
        TabOrder = 1
        TGroupBox GrupoBloqueios
          Bounds = 8, 18, 475, 204
          Caption = "  Ativar Bloqueios  "
        end
      end
    end
    inherited TabCobranca
      continued GrupoCadastroCheques
        TLabel Label_CODIGO_ESPECIE
          Bounds = 8, 21, 78, 13
          Caption = "Espécie Cheque"
        end
        TDBEdit DBEdit_CODIGO_ESPECIE
          Bounds = 110, 18, 56, 21
          TabOrder = 1
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "CODIGO_ESPECIE"
          OnExit = CodigoExit
          OnKeyDown = CodigoKeyDown
        end
        TSpeedButton SpeedButton_CODIGO_ESPECIE
          Bounds = 168, 18, 21, 21
          Caption = "..."
          TabOrder = 2
          OnClick = CodigoClick
        end
        TDBEdit DBEditDescricao_CODIGO_ESPECIE
          Bounds = 192, 18, 291, 21
          TabStop = False
          TabOrder = 3
          ReadOnly = True
          Color = clBtnFace
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "DESCRICAO_ESPECIE_CHEQUE"
        end
      end
      continued GrupoImpressaoCheques
        TDBCheckBox DBCheckBox_IMPRIMIR_VALOR_EXTENSO
          Bounds = 8, 18, 163, 18
          Caption = "Reimprimir Valor no Extenso"
          TabOrder = 1
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "IMPRIMIR_VALOR_EXTENSO"
          OnClick = CaixaClick
        end
        continued GrupoPedidosTroca
          TLabel Label_CODIGO_HISTORICO_CHEQUE_TROCA
            Bounds = 8, 21, 44, 13
            Caption = "Histórico"
          end
          TDBEdit DBEdit_CODIGO_HISTORICO_CHEQUE_TROCA
            Bounds = 100, 18, 56, 21
            TabOrder = 1
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "CODIGO_HISTORICO_CHEQUE_TROCA"
          end
          TSpeedButton SpeedButton_CODIGO_HISTORICO_CHEQUE_TROCA
            Bounds = 158, 18, 21, 21
            Caption = "..."
            TabOrder = 2
          end
          TDBEdit DBEditDescricao_CODIGO_HISTORICO_CHEQUE_TROCA
            Bounds = 182, 18, 285, 21
            TabStop = False
            TabOrder = 3
            ReadOnly = True
            Color = clBtnFace
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "DESCRICAO_HISTORICO_CHE_TROCA"
          end
          TLabel Label_CODIGO_ESPECIE_CHEQUE_TROCA
            Bounds = 8, 45, 38, 13
            Caption = "Espécie"
            TabOrder = 4
          end
          TDBEdit DBEdit_CODIGO_ESPECIE_CHEQUE_TROCA
            Bounds = 100, 42, 68, 21
            TabOrder = 5
            MaxLength = 6
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "CODIGO_ESPECIE_CHEQUE_TROCA"
          end
        end
      end
      continued GrupoArquivosRemessa
        TLabel Label_BANCO_PADRAO
          Bounds = 8, 21, 68, 13
          Caption = "Banco Padrão"
        end
        TDBEdit DBEdit_BANCO_PADRAO
          Bounds = 110, 18, 56, 21
          TabOrder = 1
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "BANCO_PADRAO"
        end
        TSpeedButton SpeedButton_BANCO_PADRAO
          Bounds = 168, 18, 21, 21
          Caption = "..."
          TabOrder = 2
        end
        TDBEdit DBEditDescricao_BANCO_PADRAO
          Bounds = 192, 18, 291, 21
          TabStop = False
          TabOrder = 3
          ReadOnly = True
          Color = clBtnFace
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "NOME_BANCO"
        end
        TLabel Label_CODIGO_HISTORICO
          Bounds = 8, 45, 44, 13
          Caption = "Histórico"
          TabOrder = 4
        end
        TDBEdit DBEdit_CODIGO_HISTORICO
          Bounds = 110, 42, 56, 21
          TabOrder = 5
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "CODIGO_HISTORICO"
        end
        TSpeedButton SpeedButton_CODIGO_HISTORICO
          Bounds = 168, 42, 21, 21
          Caption = "..."
          TabOrder = 6
        end
        TDBEdit DBEditDescricao_CODIGO_HISTORICO
          Bounds = 192, 42, 291, 21
          TabStop = False
          TabOrder = 7
          ReadOnly = True
          Color = clBtnFace
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "DESCRICAO_HISTORICO"
        end
        TLabel Label_NUMERO_CONTA
          Bounds = 8, 69, 75, 13
          Caption = "Conta Corrente"
          TabOrder = 8
        end
        TDBEdit DBEdit_NUMERO_CONTA
          Bounds = 110, 66, 56, 21
          TabOrder = 9
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "NUMERO_CONTA"
        end
        TSpeedButton SpeedButton_NUMERO_CONTA
          Bounds = 168, 66, 21, 21
          Caption = "..."
          TabOrder = 10
        end
        TDBEdit DBEditDescricao_NUMERO_CONTA
          Bounds = 192, 66, 291, 21
          TabStop = False
          TabOrder = 11
          ReadOnly = True
          Color = clBtnFace
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "NOME_CONTA_CORRENTE"
        end
        TLabel Label_CODIGO_TIPO_BAIXA
          Bounds = 8, 93, 52, 13
          Caption = "Tipo Baixa"
          TabOrder = 12
        end
        TDBEdit DBEdit_CODIGO_TIPO_BAIXA
          Bounds = 110, 90, 56, 21
          TabOrder = 13
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "CODIGO_TIPO_BAIXA"
        end
        TSpeedButton SpeedButton_CODIGO_TIPO_BAIXA
          Bounds = 168, 90, 21, 21
          Caption = "..."
          TabOrder = 14
        end
        TDBEdit DBEditDescricao_CODIGO_TIPO_BAIXA
          Bounds = 192, 90, 291, 21
          TabStop = False
          TabOrder = 15
          ReadOnly = True
          Color = clBtnFace
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "DESCRICAO_TIPO_BAIXA"
        end
        TLabel Label_DIRETORIO_REMESSA
          Bounds = 8, 117, 94, 13
          Caption = "Diretório Remessa "
          TabOrder = 16
        end
        TDBEdit DBEdit_DIRETORIO_REMESSA
          Bounds = 110, 114, 373, 21
          TabOrder = 17
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "DIRETORIO_REMESSA"
        end
        TLabel Label_DIRETORIO_RETORNO
          Bounds = 8, 141, 85, 13
          Caption = "Diretório Retorno"
          TabOrder = 18
        end
        TDBEdit DBEdit_DIRETORIO_RETORNO
          Bounds = 110, 138, 373, 21
          TabOrder = 19
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "DIRETORIO_RETORNO"
        end
      end
    end
    inherited TabLiquidacao
      continued GrupoReceber
        TLabel Label_CONTA_RA1
          Bounds = 8, 49, 60, 13
          Caption = "Acréscimo 1"
        end
        TDBEdit DBEdit_CONTA_RA1
          Bounds = 70, 46, 48, 21
          TabOrder = 1
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "CONTA_RA1"
          OnExit = CodigoExit
          OnKeyDown = CodigoKeyDown
        end
        TSpeedButton SpeedButton_CONTA_RA1
          Bounds = 120, 46, 21, 21
          Caption = "..."
          TabOrder = 2
          OnClick = CodigoClick
        end
        TDBEdit DBEditDescricao_CONTA_RA1
          Bounds = 70, 69, 350, 21
          TabStop = False
          TabOrder = 3
          ReadOnly = True
          Color = clBtnFace
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "DESCRICAO_RA1"
        end
        TDBCheckBox DBCheckBox_REC_ACRESCIMO1_MULTA
          Bounds = 150, 46, 52, 18
          Caption = "Multa"
          TabOrder = 4
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "REC_ACRESCIMO1_MULTA"
          OnClick = CaixaClick
        end
        TDBCheckBox DBCheckBox_REC_ACRESCIMO1_MORA
          Bounds = 204, 46, 81, 18
          Caption = "Mora Diária"
          TabOrder = 5
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "REC_ACRESCIMO1_MORA"
          OnClick = CaixaClick
        end
        TDBCheckBox DBCheckBox_REC_ACRESCIMO1_PERMITE_VALOR
          Bounds = 432, 46, 18, 18
          TabOrder = 6
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "REC_ACRESCIMO1_PERMITE_VALOR"
          OnClick = CaixaClick
        end
        TDBCheckBox DBCheckBox_REC_ACRESCIMO1_PERMITE_CONTA
          Bounds = 458, 46, 18, 18
          TabOrder = 7
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "REC_ACRESCIMO1_PERMITE_CONTA"
          OnClick = CaixaClick
        end
        TLabel Label_CONTA_RA2
          Bounds = 8, 95, 60, 13
          Caption = "Acréscimo 2"
          TabOrder = 8
        end
        TDBEdit DBEdit_CONTA_RA2
          Bounds = 70, 92, 48, 21
          TabOrder = 9
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "CONTA_RA2"
          OnExit = CodigoExit
          OnKeyDown = CodigoKeyDown
        end
        TSpeedButton SpeedButton_CONTA_RA2
          Bounds = 120, 92, 21, 21
          Caption = "..."
          TabOrder = 10
          OnClick = CodigoClick
        end
        TDBEdit DBEditDescricao_CONTA_RA2
          Bounds = 70, 115, 350, 21
          TabStop = False
          TabOrder = 11
          ReadOnly = True
          Color = clBtnFace
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "DESCRICAO_RA2"
        end
        TDBCheckBox DBCheckBox_REC_ACRESCIMO2_MULTA
          Bounds = 150, 92, 52, 18
          Caption = "Multa"
          TabOrder = 12
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "REC_ACRESCIMO2_MULTA"
          OnClick = CaixaClick
        end
        TDBCheckBox DBCheckBox_REC_ACRESCIMO2_MORA
          Bounds = 204, 92, 81, 18
          Caption = "Mora Diária"
          TabOrder = 13
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "REC_ACRESCIMO2_MORA"
          OnClick = CaixaClick
        end
        TDBCheckBox DBCheckBox_REC_ACRESCIMO2_PERMITE_VALOR
          Bounds = 432, 92, 18, 18
          TabOrder = 14
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "REC_ACRESCIMO2_PERMITE_VALOR"
          OnClick = CaixaClick
        end
        TDBCheckBox DBCheckBox_REC_ACRESCIMO2_PERMITE_CONTA
          Bounds = 458, 92, 18, 18
          TabOrder = 15
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "REC_ACRESCIMO2_PERMITE_CONTA"
          OnClick = CaixaClick
        end
        TLabel Label_CONTA_RD1
          Bounds = 8, 141, 56, 13
          Caption = "Desconto 1"
          TabOrder = 16
        end
        TDBEdit DBEdit_CONTA_RD1
          Bounds = 70, 138, 48, 21
          TabOrder = 17
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "CONTA_RD1"
          OnExit = CodigoExit
          OnKeyDown = CodigoKeyDown
        end
        TSpeedButton SpeedButton_CONTA_RD1
          Bounds = 120, 138, 21, 21
          Caption = "..."
          TabOrder = 18
          OnClick = CodigoClick
        end
        TDBEdit DBEditDescricao_CONTA_RD1
          Bounds = 70, 161, 350, 21
          TabStop = False
          TabOrder = 19
          ReadOnly = True
          Color = clBtnFace
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "DESCRICAO_RD1"
        end
        TDBCheckBox DBCheckBox_REC_DESCONTO1_DESCONTO_ATE
          Bounds = 150, 138, 90, 18
          Caption = "Desconto Até"
          TabOrder = 20
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "REC_DESCONTO1_DESCONTO_ATE"
          OnClick = CaixaClick
        end
        TDBCheckBox DBCheckBox_REC_ABATE_COMISSAO_DESC1
          Bounds = 242, 138, 160, 18
          Caption = "Gerar Abatimento Comissão"
          TabOrder = 21
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "REC_ABATE_COMISSAO_DESC1"
          OnClick = CaixaClick
        end
        TDBCheckBox DBCheckBox_REC_DESCONTO1_PERMITE_VALOR
          Bounds = 432, 138, 18, 18
          TabOrder = 22
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "REC_DESCONTO1_PERMITE_VALOR"
          OnClick = CaixaClick
        end
        TDBCheckBox DBCheckBox_REC_DESCONTO1_PERMITE_CONTA
          Bounds = 458, 138, 18, 18
          TabOrder = 23
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "REC_DESCONTO1_PERMITE_CONTA"
          OnClick = CaixaClick
        end
        TLabel Label_CONTA_RD2
          Bounds = 8, 187, 56, 13
          Caption = "Desconto 2"
          TabOrder = 24
        end
        TDBEdit DBEdit_CONTA_RD2
          Bounds = 70, 184, 48, 21
          TabOrder = 25
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "CONTA_RD2"
          OnExit = CodigoExit
          OnKeyDown = CodigoKeyDown
        end
        TSpeedButton SpeedButton_CONTA_RD2
          Bounds = 120, 184, 21, 21
          Caption = "..."
          TabOrder = 26
          OnClick = CodigoClick
        end
        TDBEdit DBEditDescricao_CONTA_RD2
          Bounds = 70, 207, 350, 21
          TabStop = False
          TabOrder = 27
          ReadOnly = True
          Color = clBtnFace
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "DESCRICAO_RD2"
        end
        TDBCheckBox DBCheckBox_REC_DESCONTO2_DESCONTO_ATE
          Bounds = 150, 184, 90, 18
          Caption = "Desconto Até"
          TabOrder = 28
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "REC_DESCONTO2_DESCONTO_ATE"
          OnClick = CaixaClick
        end
        TDBCheckBox DBCheckBox_REC_ABATE_COMISSAO_DESC2
          Bounds = 242, 184, 160, 18
          Caption = "Gerar Abatimento Comissão"
          TabOrder = 29
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "REC_ABATE_COMISSAO_DESC2"
          OnClick = CaixaClick
        end
        TDBCheckBox DBCheckBox_REC_DESCONTO2_PERMITE_VALOR
          Bounds = 432, 184, 18, 18
          TabOrder = 30
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "REC_DESCONTO2_PERMITE_VALOR"
          OnClick = CaixaClick
        end
        TDBCheckBox DBCheckBox_REC_DESCONTO2_PERMITE_CONTA
          Bounds = 458, 184, 18, 18
          TabOrder = 31
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "REC_DESCONTO2_PERMITE_CONTA"
          OnClick = CaixaClick
        end
        TLabel Label_NUMERO_CONTA_JUROS_BOLETO
          Bounds = 8, 233, 61, 13
          Caption = "Juros Boleto"
          TabOrder = 32
        end
        TDBEdit DBEdit_NUMERO_CONTA_JUROS_BOLETO
          Bounds = 156, 230, 56, 21
          TabOrder = 33
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "NUMERO_CONTA_JUROS_BOLETO"
          OnExit = CodigoExit
          OnKeyDown = CodigoKeyDown
        end
        TSpeedButton SpeedButton_NUMERO_CONTA_JUROS_BOLETO
          Bounds = 214, 230, 21, 21
          Caption = "..."
          TabOrder = 34
          OnClick = CodigoClick
        end
        TDBEdit DBEditDescricao_NUMERO_CONTA_JUROS_BOLETO
          Bounds = 238, 230, 245, 21
          TabStop = False
          TabOrder = 35
          ReadOnly = True
          Color = clBtnFace
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "DESC_CONTA_JUROS_BOLETO"
        end
        TcxDBCheckBox cxDBCheckBox_APROVACAO_LIQ_CANCEL_RECEBER
          Bounds = 8, 254, 337, 18
          Caption = "Necessita aprovação workflow para liquidação por cancelamento"
          TabOrder = 36
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "APROVACAO_LIQ_CANCEL_RECEBER"
          OnClick = CaixaClick
        end
        TLabel Label_ID_AUTO_TEXTO_REPROVA_RECEBER
          Bounds = 8, 277, 144, 13
          Caption = "Auto texto quando reprovado"
          TabOrder = 37
        end
        TDBEdit DBEdit_ID_AUTO_TEXTO_REPROVA_RECEBER
          Bounds = 156, 274, 56, 21
          TabOrder = 38
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "ID_AUTO_TEXTO_REPROVA_RECEBER"
          OnExit = CodigoExit
          OnKeyDown = CodigoKeyDown
        end
        TSpeedButton SpeedButton_ID_AUTO_TEXTO_REPROVA_RECEBER
          Bounds = 214, 274, 21, 21
          Caption = "..."
          TabOrder = 39
          OnClick = CodigoClick
        end
        TDBEdit DBEditDescricao_ID_AUTO_TEXTO_REPROVA_RECEBER
          Bounds = 238, 274, 245, 21
          TabStop = False
          TabOrder = 40
          ReadOnly = True
          Color = clBtnFace
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "descricao_auto_texto_Rec"
        end
      end
      continued GrupoPagar
        TLabel Label_CONTA_PA1
          Bounds = 8, 49, 60, 13
          Caption = "Acréscimo 1"
        end
        TDBEdit DBEdit_CONTA_PA1
          Bounds = 70, 46, 48, 21
          TabOrder = 1
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "CONTA_PA1"
          OnExit = CodigoExit
          OnKeyDown = CodigoKeyDown
        end
        TSpeedButton SpeedButton_CONTA_PA1
          Bounds = 120, 46, 21, 21
          Caption = "..."
          TabOrder = 2
          OnClick = CodigoClick
        end
        TDBEdit DBEditDescricao_CONTA_PA1
          Bounds = 70, 69, 350, 21
          TabStop = False
          TabOrder = 3
          ReadOnly = True
          Color = clBtnFace
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "DESCRICAO_PA1"
        end
        TDBCheckBox DBCheckBox_PAG_ACRESCIMO1_MULTA
          Bounds = 150, 46, 52, 18
          Caption = "Multa"
          TabOrder = 4
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "PAG_ACRESCIMO1_MULTA"
          OnClick = CaixaClick
        end
        TDBCheckBox DBCheckBox_PAG_ACRESCIMO1_MORA
          Bounds = 204, 46, 51, 18
          Caption = "Juros"
          TabOrder = 5
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "PAG_ACRESCIMO1_MORA"
          OnClick = CaixaClick
        end
        TDBCheckBox DBCheckBox_PAG_ACRESCIMO1_OUTROS
          Bounds = 257, 46, 96, 18
          Caption = "Outros Acresc."
          TabOrder = 6
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "PAG_ACRESCIMO1_OUTROS"
          OnClick = CaixaClick
        end
        TDBCheckBox DBCheckBox_PAG_ACRESCIMO1_PERMITE_VALOR
          Bounds = 432, 46, 18, 18
          TabOrder = 7
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "PAG_ACRESCIMO1_PERMITE_VALOR"
          OnClick = CaixaClick
        end
        TDBCheckBox DBCheckBox_PAG_ACRESCIMO1_PERMITE_CONTA
          Bounds = 458, 46, 18, 18
          TabOrder = 8
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "PAG_ACRESCIMO1_PERMITE_CONTA"
          OnClick = CaixaClick
        end
        TLabel Label_CONTA_PA2
          Bounds = 8, 95, 60, 13
          Caption = "Acréscimo 2"
          TabOrder = 9
        end
        TDBEdit DBEdit_CONTA_PA2
          Bounds = 70, 92, 48, 21
          TabOrder = 10
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "CONTA_PA2"
          OnExit = CodigoExit
          OnKeyDown = CodigoKeyDown
        end
        TSpeedButton SpeedButton_CONTA_PA2
          Bounds = 120, 92, 21, 21
          Caption = "..."
          TabOrder = 11
          OnClick = CodigoClick
        end
        TDBEdit DBEditDescricao_CONTA_PA2
          Bounds = 70, 115, 350, 21
          TabStop = False
          TabOrder = 12
          ReadOnly = True
          Color = clBtnFace
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "DESCRICAO_PA2"
        end
        TDBCheckBox DBCheckBox_PAG_ACRESCIMO2_MULTA
          Bounds = 150, 92, 52, 18
          Caption = "Multa"
          TabOrder = 13
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "PAG_ACRESCIMO2_MULTA"
          OnClick = CaixaClick
        end
        TDBCheckBox DBCheckBox_PAG_ACRESCIMO2_MORA
          Bounds = 204, 92, 51, 18
          Caption = "Juros"
          TabOrder = 14
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "PAG_ACRESCIMO2_MORA"
          OnClick = CaixaClick
        end
        TDBCheckBox DBCheckBox_PAG_ACRESCIMO2_OUTROS
          Bounds = 257, 92, 96, 18
          Caption = "Outros Acresc."
          TabOrder = 15
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "PAG_ACRESCIMO2_OUTROS"
          OnClick = CaixaClick
        end
        TDBCheckBox DBCheckBox_PAG_ACRESCIMO2_PERMITE_VALOR
          Bounds = 432, 92, 18, 18
          TabOrder = 16
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "PAG_ACRESCIMO2_PERMITE_VALOR"
          OnClick = CaixaClick
        end
        TDBCheckBox DBCheckBox_PAG_ACRESCIMO2_PERMITE_CONTA
          Bounds = 458, 92, 18, 18
          TabOrder = 17
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "PAG_ACRESCIMO2_PERMITE_CONTA"
          OnClick = CaixaClick
        end
        TLabel Label_CONTA_PD1
          Bounds = 8, 141, 56, 13
          Caption = "Desconto 1"
          TabOrder = 18
        end
        TDBEdit DBEdit_CONTA_PD1
          Bounds = 70, 138, 48, 21
          TabOrder = 19
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "CONTA_PD1"
          OnExit = CodigoExit
          OnKeyDown = CodigoKeyDown
        end
        TSpeedButton SpeedButton_CONTA_PD1
          Bounds = 120, 138, 21, 21
          Caption = "..."
          TabOrder = 20
          OnClick = CodigoClick
        end
        TDBEdit DBEditDescricao_CONTA_PD1
          Bounds = 70, 161, 350, 21
          TabStop = False
          TabOrder = 21
          ReadOnly = True
          Color = clBtnFace
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "DESCRICAO_PD1"
        end
        TDBCheckBox DBCheckBox_PAG_DESCONTO1_DESCONTO_ATE
          Bounds = 150, 138, 90, 18
          Caption = "Desconto Até"
          TabOrder = 22
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "PAG_DESCONTO1_DESCONTO_ATE"
          OnClick = CaixaClick
        end
        TDBCheckBox DBCheckBox_PAG_DESCONTO1_DESCONTO_DIARIO
          Bounds = 242, 138, 102, 18
          Caption = "Desconto Diário"
          TabOrder = 23
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "PAG_DESCONTO1_DESCONTO_DIARIO"
          OnClick = CaixaClick
        end
        TDBCheckBox DBCheckBox_PAG_DESCONTO1_ABATIMENTO
          Bounds = 346, 138, 81, 18
          Caption = "Abatimento"
          TabOrder = 24
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "PAG_DESCONTO1_ABATIMENTO"
          OnClick = CaixaClick
        end
        TDBCheckBox DBCheckBox_PAG_DESCONTO1_PERMITE_VALOR
          Bounds = 432, 138, 18, 18
          TabOrder = 25
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "PAG_DESCONTO1_PERMITE_VALOR"
          OnClick = CaixaClick
        end
        TDBCheckBox DBCheckBox_PAG_DESCONTO1_PERMITE_CONTA
          Bounds = 458, 138, 18, 18
          TabOrder = 26
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "PAG_DESCONTO1_PERMITE_CONTA"
          OnClick = CaixaClick
        end
        TLabel Label_CONTA_PD2
          Bounds = 8, 187, 56, 13
          Caption = "Desconto 2"
          TabOrder = 27
        end
        TDBEdit DBEdit_CONTA_PD2
          Bounds = 70, 184, 48, 21
          TabOrder = 28
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "CONTA_PD2"
          OnExit = CodigoExit
          OnKeyDown = CodigoKeyDown
        end
        TSpeedButton SpeedButton_CONTA_PD2
          Bounds = 120, 184, 21, 21
          Caption = "..."
          TabOrder = 29
          OnClick = CodigoClick
        end
        TDBEdit DBEditDescricao_CONTA_PD2
          Bounds = 70, 207, 350, 21
          TabStop = False
          TabOrder = 30
          ReadOnly = True
          Color = clBtnFace
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "DESCRICAO_PD2"
        end
        TDBCheckBox DBCheckBox_PAG_DESCONTO2_DESCONTO_ATE
          Bounds = 150, 184, 90, 18
          Caption = "Desconto Até"
          TabOrder = 31
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "PAG_DESCONTO2_DESCONTO_ATE"
          OnClick = CaixaClick
        end
        TDBCheckBox DBCheckBox_PAG_DESCONTO2_DESCONTO_DIARIO
          Bounds = 242, 184, 102, 18
          Caption = "Desconto Diário"
          TabOrder = 32
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "PAG_DESCONTO2_DESCONTO_DIARIO"
          OnClick = CaixaClick
        end
        TDBCheckBox DBCheckBox_PAG_DESCONTO2_ABATIMENTO
          Bounds = 346, 184, 81, 18
          Caption = "Abatimento"
          TabOrder = 33
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "PAG_DESCONTO2_ABATIMENTO"
          OnClick = CaixaClick
        end
        TDBCheckBox DBCheckBox_PAG_DESCONTO2_PERMITE_VALOR
          Bounds = 432, 184, 18, 18
          TabOrder = 34
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "PAG_DESCONTO2_PERMITE_VALOR"
          OnClick = CaixaClick
        end
        TDBCheckBox DBCheckBox_PAG_DESCONTO2_PERMITE_CONTA
          Bounds = 458, 184, 18, 18
          TabOrder = 35
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "PAG_DESCONTO2_PERMITE_CONTA"
          OnClick = CaixaClick
        end
        TLabel Label_VALOR_LIMITE_COBRANCA
          Bounds = 8, 233, 137, 13
          Caption = "Valor Limite Cobrança Tarifa"
          TabOrder = 36
        end
        TDBEdit DBEdit_VALOR_LIMITE_COBRANCA
          Bounds = 156, 230, 120, 21
          TabOrder = 37
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "VALOR_LIMITE_COBRANCA"
        end
        TDBCheckBox DBCheckBox_AGRUPAR_FORNECEDOR_LIQUIDACAO
          Bounds = 8, 254, 244, 18
          Caption = "Agrupar Fornecedores no Mesmo Documento"
          TabOrder = 38
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "AGRUPAR_FORNECEDOR_LIQUIDACAO"
          OnClick = CaixaClick
        end
        TDBCheckBox DBCheckBox_LIQUIDA_VARIOS_CHEQUES
          Bounds = 272, 254, 178, 18
          Caption = "Liquidação com Vários Cheques"
          TabOrder = 39
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "LIQUIDA_VARIOS_CHEQUES"
          OnClick = CaixaClick
        end
        TDBCheckBox DBCheckBox_UTILIZA_LIBERACAO_PAGAMENTO
          Bounds = 8, 274, 255, 18
          Caption = "Utilizar Controle para Liberação de Pagamentos"
          TabOrder = 40
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "UTILIZA_LIBERACAO_PAGAMENTO"
          OnClick = CaixaClick
        end
        TDBCheckBox DBCheckBox_PERMITE_PAGAMENTO_ANTECIPADO
          Bounds = 272, 274, 177, 18
          Caption = "Permite Pagamento Antecipado"
          TabOrder = 41
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "PERMITE_PAGAMENTO_ANTECIPADO"
          OnClick = CaixaClick
        end
        TDBCheckBox DBCheckBox_BLOQUEA_PAGAMENTO_VALOR_MAIOR
          Bounds = 8, 294, 294, 18
          Caption = "Bloquear Pagamento c/ Valor acima do Valor Atualizado"
          TabOrder = 42
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "BLOQUEA_PAGAMENTO_VALOR_MAIOR"
          OnClick = CaixaClick
        end
        TDBCheckBox DBCheckBox_UTILIZA_EMPRESA_LOCAL_CC
          Bounds = 8, 314, 335, 18
          Caption = "Selecionar Empresa Local conforme Conta Corrente Selecionada"
          TabOrder = 43
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "UTILIZA_EMPRESA_LOCAL_CC"
          OnClick = CaixaClick
        end
        TcxDBCheckBox cxDBCheckBox_APROVACAO_LIQ_CANCEL_PAGAR
          Bounds = 8, 334, 337, 18
          Caption = "Necessita aprovação workflow para liquidação por cancelamento"
          TabOrder = 44
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "APROVACAO_LIQ_CANCEL_PAGAR"
          OnClick = CaixaClick
        end
        TLabel Label_ID_AUTO_TEXTO_REPROVA_PAGAR
          Bounds = 8, 357, 144, 13
          Caption = "Auto texto quando reprovado"
          TabOrder = 45
        end
        TDBEdit DBEdit_ID_AUTO_TEXTO_REPROVA_PAGAR
          Bounds = 156, 354, 56, 21
          TabOrder = 46
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "ID_AUTO_TEXTO_REPROVA_PAGAR"
          OnExit = CodigoExit
          OnKeyDown = CodigoKeyDown
        end
        TSpeedButton SpeedButton_ID_AUTO_TEXTO_REPROVA_PAGAR
          Bounds = 214, 354, 21, 21
          Caption = "..."
          TabOrder = 47
          OnClick = CodigoClick
        end
        TDBEdit DBEditDescricao_ID_AUTO_TEXTO_REPROVA_PAGAR
          Bounds = 238, 354, 245, 21
          TabStop = False
          TabOrder = 48
          ReadOnly = True
          Color = clBtnFace
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "descricao_auto_texto_Pag"
        end
      end
      TDBCheckBox DBCheckBox_GERAR_INSTRUCAO_BAIXA_BANCO
        Bounds = 12, 384, 291, 18
        Caption = "Gerar instrução de retirada do banco automaticamente"
        TabOrder = 3
        DataSource = F_ParametroFinanceiro.DS_MainTable
        DataField = "GERAR_INSTRUCAO_BAIXA_BANCO"
        OnClick = CaixaClick
      end
      TLabel Label_CODIGO_INSTRUCAO_BAIXA_BANCO
        Bounds = 310, 387, 84, 13
        Caption = "Código Instrução"
        TabOrder = 4
      end
      TDBEdit DBEdit_CODIGO_INSTRUCAO_BAIXA_BANCO
        Bounds = 398, 384, 56, 21
        TabOrder = 5
        DataSource = F_ParametroFinanceiro.DS_MainTable
        DataField = "CODIGO_INSTRUCAO_BAIXA_BANCO"
        OnExit = CodigoExit
        OnKeyDown = CodigoKeyDown
      end
      TSpeedButton SpeedButton_CODIGO_INSTRUCAO_BAIXA_BANCO
        Bounds = 456, 384, 21, 21
        Caption = "..."
        TabOrder = 6
        OnClick = CodigoClick
      end
      TDBEdit DBEditDescricao_CODIGO_INSTRUCAO_BAIXA_BANCO
        Bounds = 480, 384, 190, 21
        TabStop = False
        TabOrder = 7
        ReadOnly = True
        Color = clBtnFace
        DataSource = F_ParametroFinanceiro.DS_MainTable
        DataField = "instrucao_cobranca_descricao"
      end
      TcxDBCheckBox cxDBCheckBox_UTILIZA_COMPENSACAO_FINANCEIRA
        Bounds = 680, 384, 284, 18
        Caption = "Utiliza Compensação Financeira (Encontro de Contas)"
        TabOrder = 8
        DataSource = F_ParametroFinanceiro.DS_MainTable
        DataField = "UTILIZA_COMPENSACAO_FINANCEIRA"
        OnClick = CaixaClick
      end
      continued PageLiquidacao
        continued TabEspecies
          TLabel Label_CODIGO_ESPECIE_CONVERSAO
            Bounds = 8, 9, 123, 13
            Caption = "Espécie Título Conversão"
          end
          TDBEdit DBEdit_CODIGO_ESPECIE_CONVERSAO
            Bounds = 180, 6, 56, 21
            TabOrder = 1
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "CODIGO_ESPECIE_CONVERSAO"
            OnExit = CodigoExit
            OnKeyDown = CodigoKeyDown
          end
          TSpeedButton SpeedButton_CODIGO_ESPECIE_CONVERSAO
            Bounds = 238, 6, 21, 21
            Caption = "..."
            TabOrder = 2
            OnClick = CodigoClick
          end
          TDBEdit DBEditDescricao_CODIGO_ESPECIE_CONVERSAO
            Bounds = 262, 6, 320, 21
            TabStop = False
            TabOrder = 3
            ReadOnly = True
            Color = clBtnFace
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "DESCRICAO_ESPECIE_CONVERSAO"
          end
          TLabel Label_CODIGO_ESPECIE_PROMISSORIA
            Bounds = 8, 33, 154, 13
            Caption = "Espécie Título Nota Promissória"
            TabOrder = 4
          end
          TDBEdit DBEdit_CODIGO_ESPECIE_PROMISSORIA
            Bounds = 180, 30, 56, 21
            TabOrder = 5
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "CODIGO_ESPECIE_PROMISSORIA"
            OnExit = CodigoExit
            OnKeyDown = CodigoKeyDown
          end
          TSpeedButton SpeedButton_CODIGO_ESPECIE_PROMISSORIA
            Bounds = 238, 30, 21, 21
            Caption = "..."
            TabOrder = 6
            OnClick = CodigoClick
          end
          TDBEdit DBEditDescricao_CODIGO_ESPECIE_PROMISSORIA
            Bounds = 262, 30, 320, 21
            TabStop = False
            TabOrder = 7
            ReadOnly = True
            Color = clBtnFace
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "DESCRICAO_ESPECIE_PROMISSORIA"
          end
          TLabel Label_CODIGO_HISTORICO_TROCO_CHEQUE
            Bounds = 8, 57, 114, 13
            Caption = "Histórico Troco Cheque"
            TabOrder = 8
          end
          TDBEdit DBEdit_CODIGO_HISTORICO_TROCO_CHEQUE
            Bounds = 180, 54, 56, 21
            TabOrder = 9
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "CODIGO_HISTORICO_TROCO_CHEQUE"
            OnExit = CodigoExit
            OnKeyDown = CodigoKeyDown
          end
          TSpeedButton SpeedButton_CODIGO_HISTORICO_TROCO_CHEQUE
            Bounds = 238, 54, 21, 21
            Caption = "..."
            TabOrder = 10
            OnClick = CodigoClick
          end
          TDBEdit DBEditDescricao_CODIGO_HISTORICO_TROCO_CHEQUE
            Bounds = 262, 54, 320, 21
            TabStop = False
            TabOrder = 11
            ReadOnly = True
            Color = clBtnFace
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "DESCR_HISTORICO_TROCO_CHEQUE"
          end
        end
        continued TabIdentificacao
          TDBRadioGroup DBRadioGroup_DATA_IDENTIFICACAO_CI
            Bounds = 8, 6, 300, 64
            Caption = "Data da Liquidação Crédito Indefinido"
            Items = "Entrada do Crédito", "Identificação do Crédito"
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "DATA_IDENTIFICACAO_CI"
            Values = "E", "I"
          end
        end
        continued TabAcordos
          continued PageAcordos
            continued TabAcordoReceber
              TLabel Label_CODIGO_TIPO_BAIXA_ACORDO
                Bounds = 8, 9, 68, 13
                Caption = "Tipo de Baixa"
              end
              TDBEdit DBEdit_CODIGO_TIPO_BAIXA_ACORDO
                Bounds = 130, 6, 56, 21
                TabOrder = 1
                DataSource = F_ParametroFinanceiro.DS_MainTable
                DataField = "CODIGO_TIPO_BAIXA_ACORDO"
                OnExit = CodigoExit
                OnKeyDown = CodigoKeyDown
              end
              TSpeedButton SpeedButton_CODIGO_TIPO_BAIXA_ACORDO
                Bounds = 188, 6, 21, 21
                Caption = "..."
                TabOrder = 2
                OnClick = CodigoClick
              end
              TDBEdit DBEditDescricao_CODIGO_TIPO_BAIXA_ACORDO
                Bounds = 212, 6, 320, 21
                TabStop = False
                TabOrder = 3
                ReadOnly = True
                Color = clBtnFace
                DataSource = F_ParametroFinanceiro.DS_MainTable
                DataField = "desc_tipo_baixa_acordo"
              end
              TLabel Label_HISTORICO_BANCARIO_ACORDO
                Bounds = 8, 33, 89, 13
                Caption = "Histórico Bancário"
                TabOrder = 4
              end
              TDBEdit DBEdit_HISTORICO_BANCARIO_ACORDO
                Bounds = 130, 30, 56, 21
                TabOrder = 5
                DataSource = F_ParametroFinanceiro.DS_MainTable
                DataField = "HISTORICO_BANCARIO_ACORDO"
                OnExit = CodigoExit
                OnKeyDown = CodigoKeyDown
              end
              TSpeedButton SpeedButton_HISTORICO_BANCARIO_ACORDO
                Bounds = 188, 30, 21, 21
                Caption = "..."
                TabOrder = 6
                OnClick = CodigoClick
              end
              TDBEdit DBEditDescricao_HISTORICO_BANCARIO_ACORDO
                Bounds = 212, 30, 320, 21
                TabStop = False
                TabOrder = 7
                ReadOnly = True
                Color = clBtnFace
                DataSource = F_ParametroFinanceiro.DS_MainTable
                DataField = "desc_historico_acordo"
              end
              TLabel Label_NUMERO_CONTA_ACORDO
                Bounds = 8, 57, 75, 13
                Caption = "Conta Corrente"
                TabOrder = 8
              end
              TDBEdit DBEdit_NUMERO_CONTA_ACORDO
                Bounds = 130, 54, 56, 21
                TabOrder = 9
                DataSource = F_ParametroFinanceiro.DS_MainTable
                DataField = "NUMERO_CONTA_ACORDO"
                OnExit = CodigoExit
                OnKeyDown = CodigoKeyDown
                OnChange = ContaAcordoChange
              end
              TSpeedButton SpeedButton_NUMERO_CONTA_ACORDO
                Bounds = 188, 54, 21, 21
                Caption = "..."
                TabOrder = 10
                OnClick = CodigoClick
              end
              TDBEdit DBEditDescricao_NUMERO_CONTA_ACORDO
                Bounds = 212, 54, 320, 21
                TabStop = False
                TabOrder = 11
                ReadOnly = True
                Color = clBtnFace
                DataSource = F_ParametroFinanceiro.DS_MainTable
                DataField = "nome_conta_acordo"
              end
              TLabel Label_TOLERANCIA_ACORDO
                Bounds = 8, 81, 51, 13
                Caption = "Tolerância"
                TabOrder = 12
              end
              TDBEdit DBEdit_TOLERANCIA_ACORDO
                Bounds = 130, 78, 120, 21
                TabOrder = 13
                DataSource = F_ParametroFinanceiro.DS_MainTable
                DataField = "TOLERANCIA_ACORDO"
              end
            end
            continued TabAcordoPagar
              TLabel Label_CODIGO_TIPO_BAIXA_AC_PAGAR
                Bounds = 8, 9, 68, 13
                Caption = "Tipo de Baixa"
              end
              TDBEdit DBEdit_CODIGO_TIPO_BAIXA_AC_PAGAR
                Bounds = 130, 6, 56, 21
                TabOrder = 1
                DataSource = F_ParametroFinanceiro.DS_MainTable
                DataField = "CODIGO_TIPO_BAIXA_AC_PAGAR"
                OnExit = CodigoExit
                OnKeyDown = CodigoKeyDown
              end
              TSpeedButton SpeedButton_CODIGO_TIPO_BAIXA_AC_PAGAR
                Bounds = 188, 6, 21, 21
                Caption = "..."
                TabOrder = 2
                OnClick = CodigoClick
              end
              TDBEdit DBEditDescricao_CODIGO_TIPO_BAIXA_AC_PAGAR
                Bounds = 212, 6, 320, 21
                TabStop = False
                TabOrder = 3
                ReadOnly = True
                Color = clBtnFace
                DataSource = F_ParametroFinanceiro.DS_MainTable
                DataField = "DESC_TIPO_BAIXA_AC_PAGAR"
              end
              TLabel Label_HISTORICO_BANCARIO_AC_PAGAR
                Bounds = 8, 33, 89, 13
                Caption = "Histórico Bancário"
                TabOrder = 4
              end
              TDBEdit DBEdit_HISTORICO_BANCARIO_AC_PAGAR
                Bounds = 130, 30, 56, 21
                TabOrder = 5
                DataSource = F_ParametroFinanceiro.DS_MainTable
                DataField = "HISTORICO_BANCARIO_AC_PAGAR"
                OnExit = CodigoExit
                OnKeyDown = CodigoKeyDown
              end
              TSpeedButton SpeedButton_HISTORICO_BANCARIO_AC_PAGAR
                Bounds = 188, 30, 21, 21
                Caption = "..."
                TabOrder = 6
                OnClick = CodigoClick
              end
              TDBEdit DBEditDescricao_HISTORICO_BANCARIO_AC_PAGAR
                Bounds = 212, 30, 320, 21
                TabStop = False
                TabOrder = 7
                ReadOnly = True
                Color = clBtnFace
                DataSource = F_ParametroFinanceiro.DS_MainTable
                DataField = "desc_historico_ac_pagar"
              end
              TLabel Label_NUMERO_CONTA_AC_PAGAR
                Bounds = 8, 57, 75, 13
                Caption = "Conta Corrente"
                TabOrder = 8
              end
              TDBEdit DBEdit_NUMERO_CONTA_AC_PAGAR
                Bounds = 130, 54, 56, 21
                TabOrder = 9
                DataSource = F_ParametroFinanceiro.DS_MainTable
                DataField = "NUMERO_CONTA_AC_PAGAR"
                OnExit = CodigoExit
                OnKeyDown = CodigoKeyDown
                OnChange = ContaAcordoChange
              end
              TSpeedButton SpeedButton_NUMERO_CONTA_AC_PAGAR
                Bounds = 188, 54, 21, 21
                Caption = "..."
                TabOrder = 10
                OnClick = CodigoClick
              end
              TDBEdit DBEditDescricao_NUMERO_CONTA_AC_PAGAR
                Bounds = 212, 54, 320, 21
                TabStop = False
                TabOrder = 11
                ReadOnly = True
                Color = clBtnFace
                DataSource = F_ParametroFinanceiro.DS_MainTable
                DataField = "nome_conta_ac_pagar"
              end
              TLabel Label_TOLERANCIA_AC_PAGAR
                Bounds = 8, 81, 51, 13
                Caption = "Tolerância"
                TabOrder = 12
              end
              TDBEdit DBEdit_TOLERANCIA_AC_PAGAR
                Bounds = 130, 78, 120, 21
                TabOrder = 13
                DataSource = F_ParametroFinanceiro.DS_MainTable
                DataField = "TOLERANCIA_AC_PAGAR"
              end
            end
          end
        end
      end
    end
    inherited TabVencimentos
      continued GrupoPagarReceber
        TLabel Label_DIAS_VENCIMENTO_FUTURO_PAGAR
          Bounds = 8, 21, 231, 13
          Caption = "Vencimento Original Número Dias Futuro Pagar"
        end
        TDBEdit DBEdit_DIAS_VENCIMENTO_FUTURO_PAGAR
          Bounds = 256, 18, 120, 21
          TabOrder = 1
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "DIAS_VENCIMENTO_FUTURO_PAGAR"
        end
        TLabel Label_DIAS_VENCIMENTO_FUTURO_RECEBER
          Bounds = 8, 45, 242, 13
          Caption = "Vencimento Original Número Dias Futuro Receber"
          TabOrder = 2
        end
        TDBEdit DBEdit_DIAS_VENCIMENTO_FUTURO_RECEBER
          Bounds = 256, 42, 120, 21
          TabOrder = 3
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "DIAS_VENCIMENTO_FUTURO_RECEBER"
        end
      end
      continued GrupoComissao
        TLabel Label_VENCIMENTO_COMISSAO_A_LIBERAR
          Bounds = 8, 21, 185, 13
          Caption = "Dia Previsto Para Comissões A Liberar"
        end
        TDBDateEdit DBDateEdit_VENCIMENTO_COMISSAO_A_LIBERAR
          Bounds = 200, 18, 90, 21
          TabOrder = 1
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "VENCIMENTO_COMISSAO_A_LIBERAR"
        end
        TLabel Label_VENCIMENTO_COMISSAO_LIBERADA
          Bounds = 8, 45, 188, 13
          Caption = "Dia Previsto Para Comissões Liberadas"
          TabOrder = 2
        end
        TDBDateEdit DBDateEdit_VENCIMENTO_COMISSAO_LIBERADA
          Bounds = 200, 42, 90, 21
          TabOrder = 3
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "VENCIMENTO_COMISSAO_LIBERADA"
        end
        TDBCheckBox DBCheckBox_CONSIDERA_DESCONTO_TITULO
          Bounds = 8, 66, 167, 18
          Caption = "Considera Desconto do Título"
          TabOrder = 4
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "CONSIDERA_DESCONTO_TITULO"
          OnClick = CaixaClick
        end
      end
      continued GrupoVencPagar
        TLabel Label_DIAS_MINIMO_VENCIMENTO
          Bounds = 8, 21, 150, 13
          Caption = "Dias Mínimos para Vencimento"
          TabOrder = 1
        end
        TDBEdit DBEdit_DIAS_MINIMO_VENCIMENTO
          Bounds = 170, 18, 120, 21
          TabOrder = 2
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "DIAS_MINIMO_VENCIMENTO"
        end
        TDBCheckBox DBCheckBox_PRORROGACAO_VENCIMENTO_PAGAR
          Bounds = 8, 42, 360, 18
          Caption = "Permite prorrogação de vencimento na conversão de título a pagar   "
          TabOrder = 3
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "PRORROGACAO_VENCIMENTO_PAGAR"
          OnClick = CaixaClick
        end
        TDBCheckBox DBCheckBox_CONCATENA_DESC_ITENS_OBS_TIT
          Bounds = 8, 62, 309, 18
          Caption = "Incluir Descrição do Item nas Observações do Título Pagar"
          TabOrder = 4
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "CONCATENA_DESC_ITENS_OBS_TIT"
          OnClick = CaixaClick
        end
        continued GrupoDiasFixos
          TcxDBCheckBox cxDBCheckBox_UTILIZA_CTRL_VECTO_DIAS_FIXOS
            Bounds = 8, 0, 241, 16
            Caption = "Utiliza controle de Vencimento em dias Fixos"
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "UTILIZA_CTRL_VECTO_DIAS_FIXOS"
            OnClick = CaixaClick
          end
          TLabel Label_OCORRENCIA_PAGAR_DIAS_FIXOS
            Bounds = 8, 25, 85, 13
            Caption = "Ocorrência Pagar"
            TabOrder = 1
          end
          TDBEdit DBEdit_OCORRENCIA_PAGAR_DIAS_FIXOS
            Bounds = 100, 22, 56, 21
            Hint = "Ocorrência que será utilizada para prorrogação do vencimento"
            TabOrder = 2
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "OCORRENCIA_PAGAR_DIAS_FIXOS"
            OnExit = CodigoExit
          end
          TSpeedButton SpeedButton_OCORRENCIA_PAGAR_DIAS_FIXOS
            Bounds = 158, 22, 21, 21
            Caption = "..."
            TabOrder = 3
            OnClick = CodigoClick
          end
          TDBEdit DBEditDescricao_OCORRENCIA_PAGAR_DIAS_FIXOS
            Bounds = 182, 22, 302, 21
            TabStop = False
            TabOrder = 4
            ReadOnly = True
            Color = clBtnFace
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "desc_ocorrencia_dias_fixos"
          end
        end
      end
    end
    inherited TabInstrucoes
      continued GrupoTipoInstrucao
        TLabel Label_CODIGO_INSTRUCAO_COBRANCA
          Bounds = 8, 21, 96, 13
          Caption = "Instrução Cobrança"
        end
        TDBEdit DBEdit_CODIGO_INSTRUCAO_COBRANCA
          Bounds = 340, 18, 56, 21
          TabOrder = 1
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "CODIGO_INSTRUCAO_COBRANCA"
          OnExit = CodigoExit
          OnKeyDown = CodigoKeyDown
        end
        TSpeedButton SpeedButton_CODIGO_INSTRUCAO_COBRANCA
          Bounds = 398, 18, 21, 21
          Caption = "..."
          TabOrder = 2
          OnClick = CodigoClick
        end
        TDBEdit DBEditDescricao_CODIGO_INSTRUCAO_COBRANCA
          Bounds = 422, 18, 320, 21
          TabStop = False
          TabOrder = 3
          ReadOnly = True
          Color = clBtnFace
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "INSTRUCAO_COBRANCA"
        end
        TLabel Label_CODIGO_INSTRUCAO_PARCIAL
          Bounds = 8, 45, 188, 13
          Caption = "Instrução parcial s/envio para o Banco"
          TabOrder = 4
        end
        TDBEdit DBEdit_CODIGO_INSTRUCAO_PARCIAL
          Bounds = 340, 42, 56, 21
          TabOrder = 5
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "CODIGO_INSTRUCAO_PARCIAL"
          OnExit = CodigoExit
          OnKeyDown = CodigoKeyDown
        end
        TSpeedButton SpeedButton_CODIGO_INSTRUCAO_PARCIAL
          Bounds = 398, 42, 21, 21
          Caption = "..."
          TabOrder = 6
          OnClick = CodigoClick
        end
        TDBEdit DBEditDescricao_CODIGO_INSTRUCAO_PARCIAL
          Bounds = 422, 42, 320, 21
          TabStop = False
          TabOrder = 7
          ReadOnly = True
          Color = clBtnFace
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "INSTRUCAO_PARCIAL"
        end
        TLabel Label_CODIGO_INSTRUCAO_INTEGRAL
          Bounds = 8, 69, 193, 13
          Caption = "Instrução integral s/envio para o Banco"
          TabOrder = 8
        end
        TDBEdit DBEdit_CODIGO_INSTRUCAO_INTEGRAL
          Bounds = 340, 66, 56, 21
          TabOrder = 9
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "CODIGO_INSTRUCAO_INTEGRAL"
          OnExit = CodigoExit
          OnKeyDown = CodigoKeyDown
        end
        TSpeedButton SpeedButton_CODIGO_INSTRUCAO_INTEGRAL
          Bounds = 398, 66, 21, 21
          Caption = "..."
          TabOrder = 10
          OnClick = CodigoClick
        end
        TDBEdit DBEditDescricao_CODIGO_INSTRUCAO_INTEGRAL
          Bounds = 422, 66, 320, 21
          TabStop = False
          TabOrder = 11
          ReadOnly = True
          Color = clBtnFace
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "INSTRUCAO_INTEGRAL"
        end
        TLabel Label_INSTRUCAO_PARCIAL_DEPOSITO
          Bounds = 8, 93, 188, 13
          Caption = "Instrução parcial c/envio para o Banco"
          TabOrder = 12
        end
        TDBEdit DBEdit_INSTRUCAO_PARCIAL_DEPOSITO
          Bounds = 340, 90, 56, 21
          TabOrder = 13
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "INSTRUCAO_PARCIAL_DEPOSITO"
          OnExit = CodigoExit
          OnKeyDown = CodigoKeyDown
        end
        TSpeedButton SpeedButton_INSTRUCAO_PARCIAL_DEPOSITO
          Bounds = 398, 90, 21, 21
          Caption = "..."
          TabOrder = 14
          OnClick = CodigoClick
        end
        TDBEdit DBEditDescricao_INSTRUCAO_PARCIAL_DEPOSITO
          Bounds = 422, 90, 320, 21
          TabStop = False
          TabOrder = 15
          ReadOnly = True
          Color = clBtnFace
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "DESCRICAO_PARCIAL_DEPOSITO"
        end
        TLabel Label_INSTRUCAO_INTEGRAL_DEPOSITO
          Bounds = 8, 117, 192, 13
          Caption = "Instrução integral c/envio para o banco"
          TabOrder = 16
        end
        TDBEdit DBEdit_INSTRUCAO_INTEGRAL_DEPOSITO
          Bounds = 340, 114, 56, 21
          TabOrder = 17
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "INSTRUCAO_INTEGRAL_DEPOSITO"
          OnExit = CodigoExit
          OnKeyDown = CodigoKeyDown
        end
        TSpeedButton SpeedButton_INSTRUCAO_INTEGRAL_DEPOSITO
          Bounds = 398, 114, 21, 21
          Caption = "..."
          TabOrder = 18
          OnClick = CodigoClick
        end
        TDBEdit DBEditDescricao_INSTRUCAO_INTEGRAL_DEPOSITO
          Bounds = 422, 114, 320, 21
          TabStop = False
          TabOrder = 19
          ReadOnly = True
          Color = clBtnFace
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "DESCRICAO_INTEGRAL_DEPOSITO"
        end
        TLabel Label_BONIFICACAO
          Bounds = 8, 141, 121, 13
          Caption = "Instrução de Bonificação"
          TabOrder = 20
        end
        TDBEdit DBEdit_BONIFICACAO
          Bounds = 340, 138, 56, 21
          TabOrder = 21
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "BONIFICACAO"
          OnExit = CodigoExit
          OnKeyDown = CodigoKeyDown
        end
        TSpeedButton SpeedButton_BONIFICACAO
          Bounds = 398, 138, 21, 21
          Caption = "..."
          TabOrder = 22
          OnClick = CodigoClick
        end
        TDBEdit DBEditDescricao_BONIFICACAO
          Bounds = 422, 138, 320, 21
          TabStop = False
          TabOrder = 23
          ReadOnly = True
          Color = clBtnFace
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "DESCRICAO_BONIFICACAO"
        end
        TLabel Label_CLASSIFICACAO_SEM_ENVIO
          Bounds = 8, 165, 325, 13
          Caption = "Instrução de Quebra de Peso e Classificação s/ envio para o Banco"
          TabOrder = 24
        end
        TDBEdit DBEdit_CLASSIFICACAO_SEM_ENVIO
          Bounds = 340, 162, 56, 21
          TabOrder = 25
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "CLASSIFICACAO_SEM_ENVIO"
          OnExit = CodigoExit
          OnKeyDown = CodigoKeyDown
        end
        TSpeedButton SpeedButton_CLASSIFICACAO_SEM_ENVIO
          Bounds = 398, 162, 21, 21
          Caption = "..."
          TabOrder = 26
          OnClick = CodigoClick
        end
        TDBEdit DBEditDescricao_CLASSIFICACAO_SEM_ENVIO
          Bounds = 422, 162, 320, 21
          TabStop = False
          TabOrder = 27
          ReadOnly = True
          Color = clBtnFace
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "DESCRICAO_CLASSIF_SEM_ENVIO"
        end
        TLabel Label_CLASSIFICACAO_COM_ENVIO
          Bounds = 8, 189, 325, 13
          Caption = "Instrução de Quebra de Peso e Classificação c/ envio para o Banco"
          TabOrder = 28
        end
        TDBEdit DBEdit_CLASSIFICACAO_COM_ENVIO
          Bounds = 340, 186, 56, 21
          TabOrder = 29
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "CLASSIFICACAO_COM_ENVIO"
          OnExit = CodigoExit
          OnKeyDown = CodigoKeyDown
        end
        TSpeedButton SpeedButton_CLASSIFICACAO_COM_ENVIO
          Bounds = 398, 186, 21, 21
          Caption = "..."
          TabOrder = 30
          OnClick = CodigoClick
        end
        TDBEdit DBEditDescricao_CLASSIFICACAO_COM_ENVIO
          Bounds = 422, 186, 320, 21
          TabStop = False
          TabOrder = 31
          ReadOnly = True
          Color = clBtnFace
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "DESCRICAO_CLASSIF_COM_ENVIO"
        end
        TLabel Label_DEVOLUCAO_OUTRA_VENDA_S_ENVIO
          Bounds = 8, 213, 284, 13
          Caption = "Instrução com Abatimento Outra Venda s/ Envio ao Banco"
          TabOrder = 32
        end
        TDBEdit DBEdit_DEVOLUCAO_OUTRA_VENDA_S_ENVIO
          Bounds = 340, 210, 56, 21
          TabOrder = 33
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "DEVOLUCAO_OUTRA_VENDA_S_ENVIO"
          OnExit = CodigoExit
          OnKeyDown = CodigoKeyDown
        end
        TSpeedButton SpeedButton_DEVOLUCAO_OUTRA_VENDA_S_ENVIO
          Bounds = 398, 210, 21, 21
          Caption = "..."
          TabOrder = 34
          OnClick = CodigoClick
        end
        TDBEdit DBEditDescricao_DEVOLUCAO_OUTRA_VENDA_S_ENVIO
          Bounds = 422, 210, 320, 21
          TabStop = False
          TabOrder = 35
          ReadOnly = True
          Color = clBtnFace
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "DESC_DEV_OUTRA_VENDA_SEM_ENVIO"
        end
        TLabel Label_DEVOLUCAO_OUTRA_VENDA_C_ENVIO
          Bounds = 8, 237, 284, 13
          Caption = "Instrução com Abatimento Outra Venda c/ Envio ao Banco"
          TabOrder = 36
        end
        TDBEdit DBEdit_DEVOLUCAO_OUTRA_VENDA_C_ENVIO
          Bounds = 340, 234, 56, 21
          TabOrder = 37
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "DEVOLUCAO_OUTRA_VENDA_C_ENVIO"
          OnExit = CodigoExit
          OnKeyDown = CodigoKeyDown
        end
        TSpeedButton SpeedButton_DEVOLUCAO_OUTRA_VENDA_C_ENVIO
          Bounds = 398, 234, 21, 21
          Caption = "..."
          TabOrder = 38
          OnClick = CodigoClick
        end
        TDBEdit DBEditDescricao_DEVOLUCAO_OUTRA_VENDA_C_ENVIO
          Bounds = 422, 234, 320, 21
          TabStop = False
          TabOrder = 39
          ReadOnly = True
          Color = clBtnFace
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "DESC_DEV_OUTRA_VENDA_COM_ENVIO"
        end
      end
      TLabel Label_CODIGO_BAIXA_DEV_INTEGRAL
        Bounds = 12, 279, 159, 13
        Caption = "Código Baixa Devolução Integral"
        TabOrder = 2
      end
      TDBEdit DBEdit_CODIGO_BAIXA_DEV_INTEGRAL
        Bounds = 344, 276, 56, 21
        TabOrder = 3
        DataSource = F_ParametroFinanceiro.DS_MainTable
        DataField = "CODIGO_BAIXA_DEV_INTEGRAL"
        OnExit = CodigoExit
        OnKeyDown = CodigoKeyDown
      end
      TSpeedButton SpeedButton_CODIGO_BAIXA_DEV_INTEGRAL
        Bounds = 402, 276, 21, 21
        Caption = "..."
        TabOrder = 4
        OnClick = CodigoClick
      end
      TDBEdit DBEditDescricao_CODIGO_BAIXA_DEV_INTEGRAL
        Bounds = 426, 276, 320, 21
        TabStop = False
        TabOrder = 5
        ReadOnly = True
        Color = clBtnFace
        DataSource = F_ParametroFinanceiro.DS_MainTable
        DataField = "DESCRICAO_BAIXA_DEV_INTEGRAL"
      end
      continued GrupoConvenioPDV
        TDBCheckBox DBCheckBox_CONV_ALTERA_VENCIMENTODESATIVA
          Bounds = 8, 18, 304, 18
          Caption = "Alterar o Vencimento do Título ao Desativar o conveniado"
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "CONV_ALTERA_VENCIMENTODESATIVA"
          OnClick = CaixaClick
        end
        TLabel Label_CONV_COD_INSTRUCAO_VENCIMENTO
          Bounds = 8, 41, 186, 13
          Caption = "Instrução de Alteração do Vencimento"
          TabOrder = 1
        end
        TDBEdit DBEdit_CONV_COD_INSTRUCAO_VENCIMENTO
          Bounds = 340, 38, 56, 21
          TabOrder = 2
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "CONV_COD_INSTRUCAO_VENCIMENTO"
          OnExit = CodigoExit
          OnKeyDown = CodigoKeyDown
        end
        TSpeedButton SpeedButton_CONV_COD_INSTRUCAO_VENCIMENTO
          Bounds = 398, 38, 21, 21
          Caption = "..."
          TabOrder = 3
          OnClick = CodigoClick
        end
        TDBEdit DBEditDescricao_CONV_COD_INSTRUCAO_VENCIMENTO
          Bounds = 422, 38, 320, 21
          TabStop = False
          TabOrder = 4
          ReadOnly = True
          Color = clBtnFace
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "DESC_INST_PDV_VENCIMENTO"
        end
        TLabel Label_CONV_COD_INSTRUCAO_VCTORIGINAL
          Bounds = 8, 65, 227, 13
          Caption = "Instrução de Alteração do Vencimento Original"
          TabOrder = 5
        end
        TDBEdit DBEdit_CONV_COD_INSTRUCAO_VCTORIGINAL
          Bounds = 340, 62, 56, 21
          TabOrder = 6
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "CONV_COD_INSTRUCAO_VCTORIGINAL"
          OnExit = CodigoExit
          OnKeyDown = CodigoKeyDown
        end
        TSpeedButton SpeedButton_CONV_COD_INSTRUCAO_VCTORIGINAL
          Bounds = 398, 62, 21, 21
          Caption = "..."
          TabOrder = 7
          OnClick = CodigoClick
        end
        TDBEdit DBEditDescricao_CONV_COD_INSTRUCAO_VCTORIGINAL
          Bounds = 422, 62, 320, 21
          TabStop = False
          TabOrder = 8
          ReadOnly = True
          Color = clBtnFace
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "DESC_INST_PDV_VCTO_ORIGINAL"
        end
      end
    end
    inherited TabGeral
      continued PageGeral
        continued TabGeralReceber
          TLabel Label_FILTRO_ESPECIE_TITULO
            Bounds = 8, 9, 130, 13
            Caption = "Espécie Registro Duplicata"
          end
          TDBMemo DBMemo_FILTRO_ESPECIE_TITULO
            Bounds = 190, 6, 140, 60
            TabOrder = 1
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "FILTRO_ESPECIE_TITULO"
            OnKeyDown = DBMemo_FILTRO_ESPECIE_TITULOKeyDown
          end
          TLabel Label_TIPO_BAIXA_PERDA_MERCANTIL
            Bounds = 8, 73, 77, 13
            Caption = "Perda Mercantil"
            TabOrder = 2
          end
          TDBEdit DBEdit_TIPO_BAIXA_PERDA_MERCANTIL
            Bounds = 190, 70, 56, 21
            TabOrder = 3
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "TIPO_BAIXA_PERDA_MERCANTIL"
            OnExit = CodigoExit
            OnKeyDown = CodigoKeyDown
          end
          TSpeedButton SpeedButton_TIPO_BAIXA_PERDA_MERCANTIL
            Bounds = 248, 70, 21, 21
            Caption = "..."
            TabOrder = 4
            OnClick = CodigoClick
          end
          TDBEdit DBEditDescricao_TIPO_BAIXA_PERDA_MERCANTIL
            Bounds = 272, 70, 256, 21
            TabStop = False
            TabOrder = 5
            ReadOnly = True
            Color = clBtnFace
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "DESCRICAO_TIPO_BAIXA_MERCANTIL"
          end
          TLabel Label_TIPO_BAIXA_JURIDICO
            Bounds = 8, 97, 39, 13
            Caption = "Jurídico"
            TabOrder = 6
          end
          TDBEdit DBEdit_TIPO_BAIXA_JURIDICO
            Bounds = 190, 94, 56, 21
            TabOrder = 7
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "TIPO_BAIXA_JURIDICO"
            OnExit = CodigoExit
            OnKeyDown = CodigoKeyDown
          end
          TSpeedButton SpeedButton_TIPO_BAIXA_JURIDICO
            Bounds = 248, 94, 21, 21
            Caption = "..."
            TabOrder = 8
            OnClick = CodigoClick
          end
          TDBEdit DBEditDescricao_TIPO_BAIXA_JURIDICO
            Bounds = 272, 94, 256, 21
            TabStop = False
            TabOrder = 9
            ReadOnly = True
            Color = clBtnFace
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "DESCRICAO_TIPO_BAIXA_JURIDICO"
          end
          TLabel Label_OBJETO_CUSTO_ORCAMENTO
            Bounds = 8, 121, 122, 13
            Caption = "Objeto Custo Orçamento"
            TabOrder = 10
          end
          TDBEdit DBEdit_OBJETO_CUSTO_ORCAMENTO
            Bounds = 190, 118, 56, 21
            TabOrder = 11
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "OBJETO_CUSTO_ORCAMENTO"
            OnExit = CodigoExit
            OnKeyDown = CodigoKeyDown
          end
          TSpeedButton SpeedButton_OBJETO_CUSTO_ORCAMENTO
            Bounds = 248, 118, 21, 21
            Caption = "..."
            TabOrder = 12
            OnClick = CodigoClick
          end
          TDBEdit DBEditDescricao_OBJETO_CUSTO_ORCAMENTO
            Bounds = 272, 118, 256, 21
            TabStop = False
            TabOrder = 13
            ReadOnly = True
            Color = clBtnFace
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "DESC_OBJETO_CUSTO_ORCAMENTO"
          end
          TLabel Label_CODIGO_ESPECIE_TITULO_DIF
            Bounds = 8, 145, 176, 13
            Caption = "Espécie Título Diferença Pagamento"
            TabOrder = 14
          end
          TDBEdit DBEdit_CODIGO_ESPECIE_TITULO_DIF
            Bounds = 190, 142, 56, 21
            TabOrder = 15
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "CODIGO_ESPECIE_TITULO_DIF"
            OnExit = CodigoExit
            OnKeyDown = CodigoKeyDown
          end
          TSpeedButton SpeedButton_CODIGO_ESPECIE_TITULO_DIF
            Bounds = 248, 142, 21, 21
            Caption = "..."
            TabOrder = 16
            OnClick = CodigoClick
          end
          TDBEdit DBEditDescricao_CODIGO_ESPECIE_TITULO_DIF
            Bounds = 272, 142, 256, 21
            TabStop = False
            TabOrder = 17
            ReadOnly = True
            Color = clBtnFace
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "DESC_ESP_TITULO_DIF"
          end
          TLabel Label_TIPO_BAIXA_COMPLEMENTO_BOLETO
            Bounds = 8, 169, 106, 13
            Caption = "Tipo Baixa Conversão"
            TabOrder = 18
          end
          TDBEdit DBEdit_TIPO_BAIXA_COMPLEMENTO_BOLETO
            Bounds = 190, 166, 56, 21
            Hint = "Tipo de Baixa  utilizado para Boleto Complementar e Substituto."
            TabOrder = 19
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "TIPO_BAIXA_COMPLEMENTO_BOLETO"
            OnExit = CodigoExit
            OnKeyDown = CodigoKeyDown
          end
          TSpeedButton SpeedButton_TIPO_BAIXA_COMPLEMENTO_BOLETO
            Bounds = 248, 166, 21, 21
            Caption = "..."
            TabOrder = 20
            OnClick = CodigoClick
          end
          TDBEdit DBEditDescricao_TIPO_BAIXA_COMPLEMENTO_BOLETO
            Bounds = 272, 166, 256, 21
            TabStop = False
            TabOrder = 21
            ReadOnly = True
            Color = clBtnFace
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "DESC_TIPO_BAIXA_COMPLEMENTO"
          end
          TLabel Label_ID_AUTO_TEXTO_REPROVA
            Bounds = 8, 193, 150, 13
            Caption = "Auto Texto Quando Reprovado"
            TabOrder = 22
          end
          TDBEdit DBEdit_ID_AUTO_TEXTO_REPROVA
            Bounds = 190, 190, 56, 21
            TabOrder = 23
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "ID_AUTO_TEXTO_REPROVA"
            OnExit = CodigoExit
            OnKeyDown = CodigoKeyDown
          end
          TSpeedButton SpeedButton_ID_AUTO_TEXTO_REPROVA
            Bounds = 248, 190, 21, 21
            Caption = "..."
            TabOrder = 24
            OnClick = CodigoClick
          end
          TDBEdit DBEditDescricao_ID_AUTO_TEXTO_REPROVA
            Bounds = 272, 190, 256, 21
            TabStop = False
            TabOrder = 25
            ReadOnly = True
            Color = clBtnFace
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "NOME_AUTO_TEXTO_REPROVA"
          end
          TDBCheckBox DBCheckBox_NECESSITA_AGENTE
            Bounds = 536, 6, 226, 18
            Caption = "Obrigar preenchimento do campo Agente"
            TabOrder = 26
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "NECESSITA_AGENTE"
            OnClick = CaixaClick
          end
          TDBCheckBox DBCheckBox_CODIGO_ESPECIE_COBRANCA
            Bounds = 536, 26, 110, 18
            Caption = "Espécie Cobrança"
            Enabled = False
            TabOrder = 27
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "CODIGO_ESPECIE_COBRANCA"
            OnClick = CaixaClick
          end
          TDBCheckBox DBCheckBox_JUROS_MORA
            Bounds = 536, 46, 78, 18
            Caption = "Juros Mora"
            Enabled = False
            TabOrder = 28
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "JUROS_MORA"
            OnClick = CaixaClick
          end
          TDBCheckBox DBCheckBox_OBRIGATORIO_OBJETO_CUSTO
            Bounds = 536, 66, 162, 18
            Caption = "Obrigatório Objeto de Custo"
            TabOrder = 29
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "OBRIGATORIO_OBJETO_CUSTO"
            OnClick = CaixaClick
          end
          TDBCheckBox DBCheckBox_OBRIG_APROV_RECEBER_MANUAIS
            Bounds = 536, 86, 284, 18
            Caption = "Obrigatório Aprovação dos Títulos a Receber Manuais"
            TabOrder = 30
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "OBRIG_APROV_RECEBER_MANUAIS"
            OnClick = CaixaClick
          end
        end
        continued TabGeralPagar
          TLabel Label_EMPENHO_CONVERSAO_PAGAR
            Bounds = 8, 9, 151, 13
            Caption = "Empenho para Conversão"
            TabOrder = 1
          end
          TDBEdit DBEdit_EMPENHO_CONVERSAO_PAGAR
            Bounds = 180, 6, 56, 21
            TabOrder = 2
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "EMPENHO_CONVERSAO_PAGAR"
            OnExit = CodigoExit
            OnKeyDown = CodigoKeyDown
          end
          TSpeedButton SpeedButton_EMPENHO_CONVERSAO_PAGAR
            Bounds = 238, 6, 21, 21
            Caption = "..."
            TabOrder = 3
            OnClick = CodigoClick
          end
          TDBEdit DBEditDescricao_EMPENHO_CONVERSAO_PAGAR
            Bounds = 262, 6, 320, 21
            TabStop = False
            TabOrder = 4
            ReadOnly = True
            Color = clBtnFace
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "DESCRICAO_EMPENHO"
          end
          TLabel Label_DATA_INICIO_OCORRENCIA_PAGAR
            Bounds = 8, 33, 115, 13
            Caption = "Data Inicio Ocorrências"
            TabOrder = 5
          end
          TDBDateEdit DBDateEdit_DATA_INICIO_OCORRENCIA_PAGAR
            Bounds = 180, 30, 90, 21
            TabOrder = 6
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "DATA_INICIO_OCORRENCIA_PAGAR"
          end
          TLabel Label_OCORRENCIA_ADIANTAMENTO
            Bounds = 8, 57, 149, 13
            Caption = "Ocorrência para Adiantamento"
            TabOrder = 7
          end
          TDBEdit DBEdit_OCORRENCIA_ADIANTAMENTO
            Bounds = 180, 54, 56, 21
            TabOrder = 8
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "OCORRENCIA_ADIANTAMENTO"
            OnExit = CodigoExit
            OnKeyDown = CodigoKeyDown
          end
          TSpeedButton SpeedButton_OCORRENCIA_ADIANTAMENTO
            Bounds = 238, 54, 21, 21
            Caption = "..."
            TabOrder = 9
            OnClick = CodigoClick
          end
          TDBEdit DBEditDescricao_OCORRENCIA_ADIANTAMENTO
            Bounds = 262, 54, 320, 21
            TabStop = False
            TabOrder = 10
            ReadOnly = True
            Color = clBtnFace
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "DESC_OCORRENCIA_ADIANTAMENTO"
          end
          TDBCheckBox DBCheckBox_EMITE_AVISO_SALDO_ADIANTAMENTO
            Bounds = 8, 78, 341, 18
            Caption = "Emitir Mensagem de Saldo Adiantamento na Liquidação de Título"
            TabOrder = 11
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "EMITE_AVISO_SALDO_ADIANTAMENTO"
            OnClick = CaixaClick
          end
          TLabel Label_CODIGO_EMPRESA_LOCAL_TIT_PAGAR
            Bounds = 8, 101, 109, 13
            Caption = "Empresa Local Padrão"
            TabOrder = 12
          end
          TDBEdit DBEdit_CODIGO_EMPRESA_LOCAL_TIT_PAGAR
            Bounds = 180, 98, 56, 21
            TabOrder = 13
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "CODIGO_EMPRESA_LOCAL_TIT_PAGAR"
            OnExit = CodigoExit
            OnKeyDown = CodigoKeyDown
          end
          TSpeedButton SpeedButton_CODIGO_EMPRESA_LOCAL_TIT_PAGAR
            Bounds = 238, 98, 21, 21
            Caption = "..."
            TabOrder = 14
            OnClick = CodigoClick
          end
          TDBEdit DBEditDescricao_CODIGO_EMPRESA_LOCAL_TIT_PAGAR
            Bounds = 262, 98, 320, 21
            TabStop = False
            TabOrder = 15
            ReadOnly = True
            Color = clBtnFace
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "RAZAO_EMPRESA_LOCAL"
          end
          continued GrupoProdutosFinanceiro
            TLabel Label_PRODUTO_FINANCEIRO_COD_INDICE
              Bounds = 8, 21, 32, 13
              Caption = "Índice"
            end
            TDBEdit DBEdit_PRODUTO_FINANCEIRO_COD_INDICE
              Bounds = 60, 18, 56, 21
              TabOrder = 1
              DataSource = F_ParametroFinanceiro.DS_MainTable
              DataField = "PRODUTO_FINANCEIRO_COD_INDICE"
              OnExit = CodigoExit
              OnKeyDown = CodigoKeyDown
            end
            TSpeedButton SpeedButton_PRODUTO_FINANCEIRO_COD_INDICE
              Bounds = 118, 18, 21, 21
              Caption = "..."
              TabOrder = 2
              OnClick = CodigoClick
            end
            TDBEdit DBEditDescricao_PRODUTO_FINANCEIRO_COD_INDICE
              Bounds = 142, 18, 320, 21
              TabStop = False
              TabOrder = 3
              ReadOnly = True
              Color = clBtnFace
              DataSource = F_ParametroFinanceiro.DS_MainTable
              DataField = "desc_indice_produto"
            end
          end
        end
        continued TabBancario
          TDBRadioGroup DBRadioGroup_FORMA_SALDO_SEM_CHEQUE_PRE
            Bounds = 8, 6, 300, 64
            Caption = "Forma Composição Saldo Sem Cheque Pré"
            Items = "Vencimento", "Compensação"
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "FORMA_SALDO_SEM_CHEQUE_PRE"
            Values = "V", "C"
          end
          TDBCheckBox DBCheckBox_BLOQUEAR_ALTERACAO_EXTRATO_IMP
            Bounds = 8, 74, 286, 18
            Caption = "Bloquear alteração nos Extratos Bancários importados"
            TabOrder = 1
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "BLOQUEAR_ALTERACAO_EXTRATO_IMP"
            OnClick = CaixaClick
          end
        end
        continued TabCheques
          TLabel Label_CODIGO_ESPECIE#2
            Bounds = 8, 9, 78, 13
            Caption = "Espécie Cheque"
          end
          TDBEdit DBEdit_CODIGO_ESPECIE#2
            Bounds = 110, 6, 56, 21
            TabOrder = 1
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "CODIGO_ESPECIE"
            OnExit = CodigoExit
            OnKeyDown = CodigoKeyDown
          end
          TSpeedButton SpeedButton_CODIGO_ESPECIE#2
            Bounds = 168, 6, 21, 21
            Caption = "..."
            TabOrder = 2
            OnClick = CodigoClick
          end
          TDBEdit DBEditDescricao_CODIGO_ESPECIE#2
            Bounds = 192, 6, 320, 21
            TabStop = False
            TabOrder = 3
            ReadOnly = True
            Color = clBtnFace
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "DESCRICAO_ESPECIE_CHEQUE"
          end
          TDBCheckBox DBCheckBox_IMPRIMIR_VALOR_EXTENSO#2
            Bounds = 8, 30, 163, 18
            Caption = "Reimprimir Valor no Extenso"
            TabOrder = 4
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "IMPRIMIR_VALOR_EXTENSO"
            OnClick = CaixaClick
          end
        end
        continued TabNegociacao
          TLabel Label_TIPO_BAIXA_DESCONTO_DUPLICATA
            Bounds = 8, 9, 89, 13
            Caption = "Tipo Baixa Padrão"
            TabOrder = 1
          end
          TDBEdit DBEdit_TIPO_BAIXA_DESCONTO_DUPLICATA
            Bounds = 130, 6, 56, 21
            TabOrder = 2
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "TIPO_BAIXA_DESCONTO_DUPLICATA"
            OnExit = CodigoExit
            OnKeyDown = CodigoKeyDown
          end
          TSpeedButton SpeedButton_TIPO_BAIXA_DESCONTO_DUPLICATA
            Bounds = 188, 6, 21, 21
            Caption = "..."
            TabOrder = 3
            OnClick = CodigoClick
          end
          TDBEdit DBEditDescricao_TIPO_BAIXA_DESCONTO_DUPLICATA
            Bounds = 212, 6, 280, 21
            TabStop = False
            TabOrder = 4
            ReadOnly = True
            Color = clBtnFace
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "DESC_TIPO_BAIXA_DUPLICATA"
          end
          continued GrupoGeraMovimento
            TDBCheckBox DBCheckBox_GERA_MOVIMENTOBANC_LIB_CREDITO
              Bounds = 8, 0, 272, 16
              Caption = " Gera Movimento Bancário na Liberação do Crédito"
              DataSource = F_ParametroFinanceiro.DS_MainTable
              DataField = "GERA_MOVIMENTOBANC_LIB_CREDITO"
              OnClick = CaixaClick
            end
            TLabel Label_CONTA_TAXA
              Bounds = 8, 25, 98, 13
              Caption = "Conta Contábil Taxa"
              TabOrder = 1
            end
            TDBEdit DBEdit_CONTA_TAXA
              Bounds = 120, 22, 56, 21
              TabOrder = 2
              DataSource = F_ParametroFinanceiro.DS_MainTable
              DataField = "CONTA_TAXA"
              OnExit = CodigoExit
              OnKeyDown = CodigoKeyDown
            end
            TSpeedButton SpeedButton_CONTA_TAXA
              Bounds = 178, 22, 21, 21
              Caption = "..."
              TabOrder = 3
              OnClick = CodigoClick
            end
            TDBEdit DBEditDescricao_CONTA_TAXA
              Bounds = 202, 22, 280, 21
              TabStop = False
              TabOrder = 4
              ReadOnly = True
              Color = clBtnFace
              DataSource = F_ParametroFinanceiro.DS_MainTable
              DataField = "DESCRICAO_CONTA_TAXA"
            end
            TLabel Label_DATA_INCIO_MOVI_LIB_CREDITO
              Bounds = 8, 49, 100, 13
              Caption = "Data Inicio Processo"
              TabOrder = 5
            end
            TDBDateEdit DBDateEdit_DATA_INCIO_MOVI_LIB_CREDITO
              Bounds = 120, 46, 90, 21
              TabOrder = 6
              DataSource = F_ParametroFinanceiro.DS_MainTable
              DataField = "DATA_INCIO_MOVI_LIB_CREDITO"
            end
          end
        end
        continued TabAprovacao
          TLabel Label_QTDE_APROVACAO_FINANCEIRA
            Bounds = 8, 9, 111, 13
            Caption = "Quantidade Aprovação"
          end
          TDBSpinEdit DBSpinEdit_QTDE_APROVACAO_FINANCEIRA
            Bounds = 130, 6, 120, 21
            TabOrder = 1
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "QTDE_APROVACAO_FINANCEIRA"
            MinValue = 1
            MaxValue = 3
          end
          TDBCheckBox DBCheckBox_HABILITA_NAO_APROVAR
            Bounds = 8, 30, 238, 18
            Caption = "Habilitar botão de não aprovação de títulos "
            TabOrder = 2
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "HABILITA_NAO_APROVAR"
            OnClick = CaixaClick
          end
          TDBCheckBox DBCheckBox_APROVA_TITULO_FECHAMENTO_NOTA
            Bounds = 8, 50, 384, 18
            Caption = "Utiliza Aprovação de Títulos a Pagar no Fechamento das Notas de Entrada"
            TabOrder = 3
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "APROVA_TITULO_FECHAMENTO_NOTA"
            OnClick = CaixaClick
          end
          TDBCheckBox DBCheckBox_PERMITE_APROVACAO_CRIADOR
            Bounds = 8, 70, 512, 18
            Caption = "Permite Aprovação de Títulos, Movimentação Bancária ou Instrução Conforme Hierarquia do Usuário"
            TabOrder = 4
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "PERMITE_APROVACAO_CRIADOR"
            OnClick = CaixaClick
          end
          TDBCheckBox DBCheckBox_APROVA_TITULO_VENCIDO
            Bounds = 8, 90, 213, 18
            Caption = "Permite Aprovação de Títulos Vencidos"
            TabOrder = 5
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "APROVA_TITULO_VENCIDO"
            OnClick = CaixaClick
          end
          TDBCheckBox DBCheckBox_ALTERA_TITULO_PAGAR
            Bounds = 8, 110, 217, 18
            Caption = "Alterar Títulos já vistados ou aprovados"
            TabOrder = 6
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "ALTERA_TITULO_PAGAR"
            OnClick = CaixaClick
          end
        end
      end
      continued GrupoClientes
        TLabel Label_PERCENTUAL_MORA_DIARIA
          Bounds = 8, 21, 111, 13
          Caption = "Percentual Mora Diária"
          TabOrder = 1
        end
        TDBEdit DBEdit_PERCENTUAL_MORA_DIARIA
          Bounds = 130, 18, 120, 21
          TabOrder = 2
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "PERCENTUAL_MORA_DIARIA"
        end
        continued GrupoPeriodo
          continued GrupoInicial
            TLabel Label_DATA_INICIO_HISTORICO_CLIENTE
              Bounds = 8, 21, 32, 13
              Caption = "Desde"
              Visible = False
            end
            TDBDateEdit DBDateEdit_DATA_INICIO_HISTORICO_CLIENTE
              Bounds = 88, 18, 90, 21
              TabOrder = 1
              DataSource = F_ParametroFinanceiro.DS_MainTable
              DataField = "DATA_INICIO_HISTORICO_CLIENTE"
            end
            TLabel Label_DIA_INICIO_HISTORICO_CLIENTE
              Bounds = 8, 45, 50, 13
              Caption = "Anterior à"
              Visible = False
              TabOrder = 2
            end
            TDBEdit DBEdit_DIA_INICIO_HISTORICO_CLIENTE
              Bounds = 88, 42, 52, 21
              Enabled = False
              TabOrder = 3
              MaxLength = 4
              DataSource = F_ParametroFinanceiro.DS_MainTable
              DataField = "DIA_INICIO_HISTORICO_CLIENTE"
            end
          end
          continued GrupoFinal
            TLabel Label_DATA_FIM_HISTORICO_CLIENTE
              Bounds = 8, 21, 18, 13
              Caption = "Até"
              Visible = False
            end
            TDBDateEdit DBDateEdit_DATA_FIM_HISTORICO_CLIENTE
              Bounds = 88, 18, 90, 21
              TabOrder = 1
              DataSource = F_ParametroFinanceiro.DS_MainTable
              DataField = "DATA_FIM_HISTORICO_CLIENTE"
            end
            TLabel Label_DIA_FIM_HISTORICO_CLIENTE
              Bounds = 8, 45, 26, 13
              Caption = "Após"
              Visible = False
              TabOrder = 2
            end
            TDBEdit DBEdit_DIA_FIM_HISTORICO_CLIENTE
              Bounds = 88, 42, 52, 21
              Enabled = False
              TabOrder = 3
              MaxLength = 4
              DataSource = F_ParametroFinanceiro.DS_MainTable
              DataField = "DIA_FIM_HISTORICO_CLIENTE"
            end
          end
        end
      end
      continued GrupoIndicadores
        TDBCheckBox DBCheckBox_UTILIZA_INDICE_FUTURO
          Bounds = 8, 18, 123, 18
          Caption = "Utiliza Índice Futuro"
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "UTILIZA_INDICE_FUTURO"
          OnClick = CaixaClick
        end
      end
      continued GrupoSufixo
        TLabel Label_SEPARADOR_SUFIXO_PARCELA
          Bounds = 8, 21, 51, 13
          Caption = "Separador"
        end
        TDBEdit DBEdit_SEPARADOR_SUFIXO_PARCELA
          Bounds = 70, 18, 36, 21
          TabOrder = 1
          MaxLength = 2
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "SEPARADOR_SUFIXO_PARCELA"
          OnKeyPress = SeparadorKeyPress
        end
        TLabel Label_FORMATO_SUFIXO_PARCELA
          Bounds = 130, 21, 42, 13
          Caption = "Formato"
          TabOrder = 2
        end
        TDBEdit DBEdit_FORMATO_SUFIXO_PARCELA
          Bounds = 176, 18, 44, 21
          TabOrder = 3
          MaxLength = 3
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "FORMATO_SUFIXO_PARCELA"
          OnKeyPress = SomenteDigitosKeyPress
        end
      end
      continued GrupoCredito
        TDBCheckBox DBCheckBox_UTILIZA_CISP
          Bounds = 8, 18, 81, 18
          Caption = "Utiliza CISP"
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "UTILIZA_CISP"
          OnClick = CaixaClick
        end
        TDBCheckBox DBCheckBox_SOLICITA_MOTIVO_ALT_LIMITE_CRE
          Bounds = 8, 38, 264, 18
          Caption = "Solicitar motivo de alteração do Limite de Crédito"
          TabOrder = 1
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "SOLICITA_MOTIVO_ALT_LIMITE_CRE"
          OnClick = CaixaClick
        end
        TLabel Label_PRAZO_AVALIACAO_CREDITO
          Bounds = 8, 61, 143, 13
          Caption = "Prazo de avaliação do crédito"
          TabOrder = 2
        end
        TDBEdit DBEdit_PRAZO_AVALIACAO_CREDITO
          Bounds = 160, 58, 52, 21
          TabOrder = 3
          MaxLength = 4
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "PRAZO_AVALIACAO_CREDITO"
          OnKeyPress = SomenteDigitosKeyPress
        end
      end
      continued GrupoMovimentacao
        TLabel Label_DIAS_FUTURO_MOVIMENTACAO
          Bounds = 8, 21, 189, 13
          Caption = "Limite dias futuro para Movimentações"
        end
        TDBEdit DBEdit_DIAS_FUTURO_MOVIMENTACAO
          Bounds = 200, 18, 120, 21
          TabOrder = 1
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "DIAS_FUTURO_MOVIMENTACAO"
        end
      end
      continued GrupoFormatoEmail
        TLabel Label_ID_AUTO_TEXTO_INADIMPLENCIA
          Bounds = 8, 21, 125, 13
          Caption = "Auto Texto Inadimplencia"
        end
        TDBEdit DBEdit_ID_AUTO_TEXTO_INADIMPLENCIA
          Bounds = 140, 18, 56, 21
          TabOrder = 1
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "ID_AUTO_TEXTO_INADIMPLENCIA"
          OnExit = CodigoExit
          OnKeyDown = CodigoKeyDown
        end
        TSpeedButton SpeedButton_ID_AUTO_TEXTO_INADIMPLENCIA
          Bounds = 198, 18, 21, 21
          Caption = "..."
          TabOrder = 2
          OnClick = CodigoClick
        end
        TDBEdit DBEditDescricao_ID_AUTO_TEXTO_INADIMPLENCIA
          Bounds = 222, 18, 262, 21
          TabStop = False
          TabOrder = 3
          ReadOnly = True
          Color = clBtnFace
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "DESCRICAO_AUTO_TEXTO_INAD"
        end
      end
    end
    continued TabFluxoCaixa
      TDBCheckBox DBCheckBox_SALDO_MANUAL_FLUXO
        Bounds = 8, 6, 90, 18
        Caption = "Saldo Manual"
        TabOrder = 1
        DataSource = F_ParametroFinanceiro.DS_MainTable
        DataField = "SALDO_MANUAL_FLUXO"
        OnClick = CaixaClick
      end
      TDBCheckBox DBCheckBox_INCLUIR_TITULO_PENDENTE_FLUXO
        Bounds = 8, 26, 282, 18
        Caption = "Incluir Titulos a Pagar Pendentes de Visto/Aprovação"
        TabOrder = 2
        DataSource = F_ParametroFinanceiro.DS_MainTable
        DataField = "INCLUIR_TITULO_PENDENTE_FLUXO"
        OnClick = CaixaClick
      end
      continued GrupoWebService
        TLabel Label_IP_WEBSERVICE_FLUXO_CAIXA
          Bounds = 8, 21, 12, 13
          Caption = "IP"
        end
        TDBEdit DBEdit_IP_WEBSERVICE_FLUXO_CAIXA
          Bounds = 60, 18, 120, 21
          TabOrder = 1
          MaxLength = 60
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "IP_WEBSERVICE_FLUXO_CAIXA"
        end
        TLabel Label_PORTA_WEBSERVICE_FLUXO_CAIXA
          Bounds = 8, 45, 27, 13
          Caption = "Porta"
          TabOrder = 2
        end
        TDBEdit DBEdit_PORTA_WEBSERVICE_FLUXO_CAIXA
          Bounds = 60, 42, 120, 21
          TabOrder = 3
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "PORTA_WEBSERVICE_FLUXO_CAIXA"
        end
        TLabel Label_USUARIO_WEBSERVICE_FLUXO_CAIXA
          Bounds = 8, 69, 38, 13
          Caption = "Usuário"
          TabOrder = 4
        end
        TDBEdit DBEdit_USUARIO_WEBSERVICE_FLUXO_CAIXA
          Bounds = 60, 66, 120, 21
          TabOrder = 5
          MaxLength = 60
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "USUARIO_WEBSERVICE_FLUXO_CAIXA"
        end
        TLabel Label_SENHA_WEBSERVICE_FLUXO_CAIXA
          Bounds = 8, 93, 32, 13
          Caption = "Senha"
          TabOrder = 6
        end
        TDBEdit DBEdit_SENHA_WEBSERVICE_FLUXO_CAIXA
          Bounds = 60, 90, 120, 21
          TabOrder = 7
          MaxLength = 60
          PasswordChar = "*"
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "SENHA_WEBSERVICE_FLUXO_CAIXA"
        end
      end
    end
    continued TabBoaVista
      continued GrupoRemessa
        TLabel Label_BOAVISTA_CLIENTE
          Bounds = 8, 21, 120, 13
          Caption = "Código Cliente Boa Vista"
        end
        TDBEdit DBEdit_BOAVISTA_CLIENTE
          Bounds = 140, 18, 120, 21
          TabOrder = 1
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "BOAVISTA_CLIENTE"
        end
        TLabel Label_BOAVISTA_USUARIO
          Bounds = 8, 45, 38, 13
          Caption = "Usuário"
          TabOrder = 2
        end
        TDBEdit DBEdit_BOAVISTA_USUARIO
          Bounds = 140, 42, 120, 21
          TabOrder = 3
          MaxLength = 30
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "BOAVISTA_USUARIO"
        end
        TLabel Label_BOAVISTA_PREFIXO
          Bounds = 8, 69, 35, 13
          Caption = "Prefixo"
          TabOrder = 4
        end
        TDBEdit DBEdit_BOAVISTA_PREFIXO
          Bounds = 140, 66, 120, 21
          TabOrder = 5
          MaxLength = 10
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "BOAVISTA_PREFIXO"
        end
      end
      continued GrupoRetorno
        continued GrupoBloqueios
          TDBCheckBox DBCheckBox_BV_BLOQUEIO_PENDENCIAS
            Bounds = 8, 18, 199, 18
            Caption = "Pendências e Restrições Financeiras"
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "BV_BLOQUEIO_PENDENCIAS"
            OnClick = CaixaClick
          end
          TDBCheckBox DBCheckBox_BV_BLOQUEIO_CHQ_SEM_FUNDO
            Bounds = 8, 38, 125, 18
            Caption = "Cheques Sem Fundo"
            TabOrder = 1
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "BV_BLOQUEIO_CHQ_SEM_FUNDO"
            OnClick = CaixaClick
          end
          TDBCheckBox DBCheckBox_BV_BLOQUEIO_PROTESTOS
            Bounds = 8, 58, 70, 18
            Caption = "Protestos"
            TabOrder = 2
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "BV_BLOQUEIO_PROTESTOS"
            OnClick = CaixaClick
          end
          TDBCheckBox DBCheckBox_BV_BLOQUEIO_SOCIOS_ADM
            Bounds = 8, 78, 210, 18
            Caption = "Alteração de Sócios e Administradores"
            TabOrder = 3
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "BV_BLOQUEIO_SOCIOS_ADM"
            OnClick = CaixaClick
          end
          TDBCheckBox DBCheckBox_BV_BLOQUEIO_ENDERECO
            Bounds = 8, 98, 134, 18
            Caption = "Alteração de Endereço"
            TabOrder = 4
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "BV_BLOQUEIO_ENDERECO"
            OnClick = CaixaClick
          end
          TDBCheckBox DBCheckBox_BV_BLOQUEIO_REC_FALENCIA
            Bounds = 8, 118, 139, 18
            Caption = "Recuperação e Falência"
            TabOrder = 5
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "BV_BLOQUEIO_REC_FALENCIA"
            OnClick = CaixaClick
          end
          TDBCheckBox DBCheckBox_BV_BLOQUEIO_CONSULTAS
            Bounds = 8, 138, 72, 18
            Caption = "Consultas"
            TabOrder = 6
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "BV_BLOQUEIO_CONSULTAS"
            OnClick = CaixaClick
          end
          TDBCheckBox DBCheckBox_BV_BLOQUEIO_ACOES_JUDICIAIS
            Bounds = 8, 158, 97, 18
            Caption = "Ações Judiciais"
            TabOrder = 7
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "BV_BLOQUEIO_ACOES_JUDICIAIS"
            OnClick = CaixaClick
          end
          TDBCheckBox DBCheckBox_BV_BLOQUEIO_PARTIC_EMPRESAS
            Bounds = 8, 178, 187, 18
            Caption = "Participação em Outras Empresas"
            TabOrder = 8
            DataSource = F_ParametroFinanceiro.DS_MainTable
            DataField = "BV_BLOQUEIO_PARTIC_EMPRESAS"
            OnClick = CaixaClick
          end
        end
        TLabel Label_BV_CODIGO_MOTIVO_BLOQUEIO
          Bounds = 8, 231, 79, 13
          Caption = "Motivo Bloqueio"
          TabOrder = 1
        end
        TDBLookupComboBox DBLookupComboBox_BV_CODIGO_MOTIVO_BLOQUEIO
          Bounds = 110, 228, 300, 21
          TabOrder = 2
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "BV_CODIGO_MOTIVO_BLOQUEIO"
          ListSource = DS_MotivoBloqueio
          KeyField = "CODIGO_BLOQUEIO"
          ListField = "MOTIVO_BLOQUEIO"
        end
        TDBCheckBox DBCheckBox_BV_ALTERAR_SITUACAO_BLOQUEIO
          Bounds = 8, 252, 118, 18
          Caption = "Situação do Cliente"
          TabOrder = 3
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "BV_ALTERAR_SITUACAO_BLOQUEIO"
          OnClick = CaixaClick
        end
        TLabel Label_CODIGO_SITUACAO
          Bounds = 8, 275, 59, 13
          Caption = "Alterar para"
          TabOrder = 4
        end
        TDBEdit DBEdit_CODIGO_SITUACAO
          Bounds = 110, 272, 56, 21
          Enabled = False
          TabOrder = 5
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "CODIGO_SITUACAO"
          OnExit = CodigoExit
          OnKeyDown = CodigoKeyDown
        end
        TSpeedButton SpeedButton_CODIGO_SITUACAO
          Bounds = 168, 272, 21, 21
          Caption = "..."
          Enabled = False
          TabOrder = 6
          OnClick = CodigoClick
        end
        TDBEdit DBEditDescricao_CODIGO_SITUACAO
          Bounds = 192, 272, 291, 21
          TabStop = False
          TabOrder = 7
          ReadOnly = True
          Color = clBtnFace
          DataSource = F_ParametroFinanceiro.DS_MainTable
          DataField = "DESCRICAO_SITUACAO_CLIENTE"
        end
      end
    end
    inherited TabLiquidacao
      continued GrupoReceber
        TLabel LabelCabecalhoReceber1
          Bounds = 400, 16, 86, 13
          Caption = "Permite Modificar"
          TabOrder = 41
        end
        TLabel LabelCabecalhoReceber2
          Bounds = 70, 30, 73, 13
          Caption = "Conta Contábil"
          TabOrder = 42
        end
        TLabel LabelCabecalhoReceber3
          Bounds = 150, 30, 43, 13
          Caption = "Inclusão"
          TabOrder = 43
        end
        TLabel LabelCabecalhoReceber4
          Bounds = 428, 30, 26, 13
          Caption = "Valor"
          TabOrder = 44
        end
        TLabel LabelCabecalhoReceber5
          Bounds = 454, 30, 30, 13
          Caption = "Conta"
          TabOrder = 45
        end
      end
      continued GrupoPagar
        TLabel LabelCabecalhoPagar1
          Bounds = 400, 16, 86, 13
          Caption = "Permite Modificar"
          TabOrder = 49
        end
        TLabel LabelCabecalhoPagar2
          Bounds = 70, 30, 73, 13
          Caption = "Conta Contábil"
          TabOrder = 50
        end
        TLabel LabelCabecalhoPagar3
          Bounds = 150, 30, 43, 13
          Caption = "Inclusão"
          TabOrder = 51
        end
        TLabel LabelCabecalhoPagar4
          Bounds = 428, 30, 26, 13
          Caption = "Valor"
          TabOrder = 52
        end
        TLabel LabelCabecalhoPagar5
          Bounds = 454, 30, 30, 13
          Caption = "Conta"
          TabOrder = 53
        end
      end
      continued PageLiquidacao
        continued TabAcordos
          continued PageAcordos
            continued TabAcordoReceber
              TLabel LabelMoeda_TOLERANCIA_ACORDO
                Bounds = 111, 81, 15, 13
                Caption = "R$"
                TabOrder = 14
              end
            end
            continued TabAcordoPagar
              TLabel LabelMoeda_TOLERANCIA_AC_PAGAR
                Bounds = 111, 81, 15, 13
                Caption = "R$"
                TabOrder = 14
              end
            end
          end
        end
      end
    end
    inherited TabGeral
      continued GrupoClientes
        continued GrupoPeriodo
          continued GrupoInicial
            TRadioButton rbDesde
              Bounds = 8, 19, 76, 18
              Caption = "Desde"
              TabOrder = 4
              Checked = True
              OnClick = HistoricoClick
              OnDblClick = HistoricoClick
            end
            TRadioButton rbAnterior
              Bounds = 8, 43, 76, 18
              Caption = "Anterior à"
              TabOrder = 5
              OnClick = HistoricoClick
              OnDblClick = HistoricoClick
            end
          end
          continued GrupoFinal
            TRadioButton rbAte
              Bounds = 8, 19, 76, 18
              Caption = "Até"
              TabOrder = 4
              Checked = True
              OnClick = HistoricoClick
              OnDblClick = HistoricoClick
            end
            TRadioButton rbApos
              Bounds = 8, 43, 76, 18
              Caption = "Após"
              TabOrder = 5
              OnClick = HistoricoClick
              OnDblClick = HistoricoClick
            end
          end
          continued GrupoInicial
            TLabel lbDiasInicio
              Bounds = 146, 45, 92, 13
              Caption = "dias da data atual."
              Enabled = False
              TabOrder = 6
            end
          end
          continued GrupoFinal
            TLabel lbDiasFim
              Bounds = 146, 45, 92, 13
              Caption = "dias da data atual."
              Enabled = False
              TabOrder = 6
            end
          end
        end
      end
      continued PageGeral
        continued TabGeralReceber
          TSpeedButton SpeedButtonAdicionaEspecie
            Bounds = 334, 6, 21, 21
            Caption = "..."
            TabOrder = 31
            OnClick = SpeedButtonAdicionaEspecieClick
          end
          TSpeedButton SpeedButtonLimpaEspecie
            Bounds = 334, 30, 21, 21
            Caption = "X"
            TabOrder = 32
            OnClick = SpeedButtonLimpaEspecieClick
          end
        end
      end
    end
  end
  TDataSource DS_Parametros_Empenho
    DataSet = Q_Parametros_Empenho
  end
  TDataSource DS_DiaVectoFixo
    DataSet = Q_DiaVectoFixo
  end
  TDataSource DS_UsuariosAutorizaVencimento
    DataSet = Qr_UsuariosAutorizaVencimento
  end
  inherited PageControl1
    inherited TabVencimentos
      continued GrupoVencPagar
        TDBGrid DBGrid1
          Bounds = 8, 88, 470, 190
          TabOrder = 5
          PopupMenu = PopupMenu2, WhileFocused
          DataSource = DS_Parametros_Empenho
          ReadOnly = True
          Column = "CODIGO_EMPENHO"
          Column.Title = "Código"
          Column.Width = 70
          Column = "DESCRICAO_EMPENHO"
          Column.Title = "Empenho"
          Column.Width = 250
          Column = "DIAS_MINIMO_VENCIMENTO"
          Column.Title = "Dias Min. Vencimento"
          Column.Width = 120
          OnTitleClick = CliqueTitulo
        end
        continued GrupoDiasFixos
          TDBGrid gridDiasVectoFixo
            Bounds = 8, 56, 200, 186
            TabOrder = 5
            PopupMenu = PopupMenu4, WhileFocused
            DataSource = DS_DiaVectoFixo
            ReadOnly = True
            Editing = True
            Column = "DIA_VECTO"
            Column.Title = "Dias Fixos Vencimento"
            Column.Width = 150
            OnTitleClick = CliqueTitulo
          end
        end
      end
    end
  end
  TPopupMenu PopupMenu4
    TMenuItem AdicionaDia1
      Caption = "&Adiciona"
      ShortCut = "Ins"
      OnClick = btnAdicionaDiaClick
    end
    TMenuItem ModificaDia1
      Caption = "&Modifica"
      Visible = False
    end
    TMenuItem ExcluiDia1
      Caption = "&Exclui"
      ShortCut = "Ctrl+Del"
      OnClick = btnExcluiDiaClick
    end
  end
  inherited PageControl1
    inherited TabVencimentos
      continued GrupoVencPagar
        continued GrupoDiasFixos
          TSpeedButton btnAdicionaDia
            Bounds = 216, 56, 76, 22
            Caption = "Adiciona"
            Enabled = False
            TabOrder = 6
            OnClick = btnAdicionaDiaClick
          end
          TSpeedButton btnExcluiDia
            Bounds = 216, 82, 76, 22
            Caption = "Exclui"
            Enabled = False
            TabOrder = 7
            OnClick = btnExcluiDiaClick
          end
        end
        TGroupBox GrupoUsuarios
          Bounds = 8, 284, 470, 212
          Caption = "Usuários que Autorizam Vencimento menor que o permitido"
          TabOrder = 6
          TDBGrid DBGrd_UsuariosAutorizaVencimento
            Bounds = 8, 18, 370, 186
            DataSource = DS_UsuariosAutorizaVencimento
            ReadOnly = True
            Column = "USUARIO"
            Column.Title = "Usuário"
            Column.Width = 250
            OnTitleClick = CliqueTitulo
          end
          TSpeedButton btnAdicionaUsuario
            Bounds = 386, 18, 76, 22
            Caption = "Adiciona"
            TabOrder = 1
            OnClick = btnAdicionaUsuarioClick
          end
          TSpeedButton btnExcluiUsuario
            Bounds = 386, 44, 76, 22
            Caption = "Exclui"
            TabOrder = 2
            OnClick = btnExcluiUsuarioClick
          end
        end
      end
    end
  end
  TDataSource DS_FechamentoFreteComissao
    DataSet = Q_FechamentoFreteComissao
  end
  TDataSource ds_ExcecaoFechamento
    DataSet = Q_ExcecaoFechamento
  end
  inherited PageControl1
    continued TabFluxoCaixa
      TGroupBox gbFechamento
        Bounds = 388, 4, 602, 190
        Caption = "Fechamento Fretes e Comissões"
        TabOrder = 3
        TSpeedButton btnAdicionaFechamento
          Bounds = 8, 18, 60, 22
          Caption = "Adiciona"
          Hint = "Adiciona"
          OnClick = btnAdicionaFechamentoClick
        end
        TSpeedButton btnAlteraFechamento
          Bounds = 70, 18, 60, 22
          Caption = "Altera"
          Hint = "Altera"
          TabOrder = 1
          OnClick = btnAlteraFechamentoClick
        end
        TSpeedButton btnExcluiFechamento
          Bounds = 132, 18, 60, 22
          Caption = "Exclui"
          Hint = "Exclui"
          TabOrder = 2
          OnClick = btnExcluiFechamentoClick
        end
        TDBGrid DBGrid2
          Bounds = 8, 44, 586, 138
          TabOrder = 3
          PopupMenu = PopupMenu3, Window
          DataSource = DS_FechamentoFreteComissao
          ReadOnly = True
          Column = "DESCRICAO_TIPO"
          Column.Title = "Tipo"
          Column = "PERIODO_FECHAMENTO"
          Column.Title = "Período Fechamento"
          Column = "DATA_EXIBIR_FLUXO"
          Column.Title = "Dia Exibição Fluxo Caixa"
          OnDblClick = DBGrid2DblClick
        end
      end
    end
  end
  TPopupMenu PopupMenu3
    TMenuItem Adiciona3
      Caption = "Adiciona"
      ShortCut = "Ins"
      OnClick = Adiciona3Click
    end
    TMenuItem Modifica3
      Caption = "Modifica"
      ShortCut = "Enter"
      OnClick = Modifica3Click
    end
    TMenuItem Exclui3
      Caption = "Exclui"
      ShortCut = "Ctrl+Del"
      OnClick = Exclui3Click
    end
  end
  inherited PageControl1
    continued TabFluxoCaixa
      TGroupBox gbExcecao
        Bounds = 4, 198, 986, 404
        Caption = "Exceção por Entidade"
        TabOrder = 4
        TSpeedButton btnAdicionaExcecao
          Bounds = 8, 18, 60, 22
          Caption = "Adiciona"
          Hint = "Adiciona"
          OnClick = btnAdicionaExcecaoClick
        end
        TSpeedButton btnAlteraExcecao
          Bounds = 70, 18, 60, 22
          Caption = "Altera"
          Hint = "Altera"
          TabOrder = 1
          OnClick = btnAlteraExcecaoClick
        end
        TSpeedButton btnExcluiExcecao
          Bounds = 132, 18, 60, 22
          Caption = "Exclui"
          Hint = "Exclui"
          TabOrder = 2
          OnClick = btnExcluiExcecaoClick
        end
        TSpeedButton btnCopiarExcecao
          Bounds = 194, 18, 100, 22
          Caption = "Copiar Exceção"
          Hint = "Copiar Exceção"
          TabOrder = 3
          OnClick = btnCopiarExcecaoClick
        end
      end
    end
  end
  TcxGridDBTableView grdExcecaoDBTableView1
    DataSource = ds_ExcecaoFechamento
    Column = "...", "SELECIONADO"
    Column.Width = 24
    Column.CheckBox = True
    Column.Editable = True
    Column = "Código", "CODIGO_ENTIDADE"
    Column = "Entidade", "NOME"
    Column = "Tipo", "DESCRICAO_TIPO"
    Column = "Período Fechamento", "PERIODO_FECHAMENTO"
    Column = "Dia Exibição Fluxo Caixa", "DATA_EXIBIR_FLUXO"
    OptionsView.ColumnAutoWidth = True
    OnDblClick = grdExcecaoDBTableView1DblClick
  end
  inherited PageControl1
    continued TabFluxoCaixa
      continued gbExcecao
        TcxGrid grdExcecao
          Bounds = 8, 44, 970, 352
          TabOrder = 4
          View = grdExcecaoDBTableView1
        end
      end
    end
  end
  TDataSource DS_DuplicataFactoring
    DataSet = Q_DuplicataFactoring
  end
  inherited PageControl1
    inherited TabGeral
      continued PageGeral
        continued TabNegociacao
          TGroupBox GrupoFactoring
            Bounds = 500, 2, 482, 250
            Caption = "Exceções por Factoring"
            TabOrder = 5
            TcxGrid GridFactoring
              Bounds = 8, 18, 424, 224
              PopupMenu = PopupMenuFactoring, Window
              View = GridFactoringDBTableView
            end
          end
        end
      end
    end
  end
  TcxGridDBTableView GridFactoringDBTableView
    DataSource = DS_DuplicataFactoring
    Column = "Factoring", "CODIGO_FACTORING"
    Column = "Nome", "NOME_FACTORING"
    Column = "Tipo Baixa", "TIPO_BAIXA"
    Column = "Descrição", "DESCRICAO_TIPO_BAIXA"
    OptionsView.ColumnAutoWidth = True
    OptionsView.NoDataToDisplayInfoText = "<Sem dados para exibição>"
  end
  inherited PageControl1
    inherited TabGeral
      continued PageGeral
        continued TabNegociacao
          continued GrupoFactoring
            TSpeedButton BTN_AdicionarFactoring
              Bounds = 440, 18, 32, 24
              Caption = "+"
              Hint = "Adicionar Exceção Factoring"
              TabOrder = 1
              OnClick = BTN_AdicionarFactoringClick
            end
            TSpeedButton BTN_AlterarFactoring
              Bounds = 440, 46, 32, 24
              Caption = "..."
              Hint = "Alterar Exceção Factoring"
              Enabled = False
              TabOrder = 2
              OnClick = BTN_AlterarFactoringClick
            end
            TSpeedButton BTN_ExcluirFactoring
              Bounds = 440, 74, 32, 24
              Caption = "-"
              Hint = "Excluir Exceção Factoring"
              Enabled = False
              TabOrder = 3
              OnClick = BTN_ExcluirFactoringClick
            end
          end
        end
      end
    end
  end
  TPopupMenu PopupMenuFactoring
    TMenuItem AdicionaFactoring1
      Caption = "&Adiciona"
      ShortCut = "Ins"
      OnClick = AdicionaFactoring1Click
    end
    TMenuItem ModificaFactoring1
      Caption = "&Modifica"
      ShortCut = "Enter"
      Enabled = False
      OnClick = ModificaFactoring1Click
    end
    TMenuItem ExcluiFactoring1
      Caption = "&Exclui"
      ShortCut = "Ctrl+Del"
      Enabled = False
      OnClick = ExcluiFactoring1Click
    end
  end
  inherited PageControl1
    OnChange = PageControl1Change
  end
  inherited PopupMenu2
    inherited Adiciona1
      OnClick = Adiciona1Click
    end
    inherited Modifica1
      OnClick = Modifica1Click
    end
    inherited Exclui1
      OnClick = Exclui1Click
    end
  end
end
