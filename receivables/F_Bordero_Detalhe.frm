# The bordereau record screen (TF_Bordero_Detalhe), on the record base form: the header, the tabs
# of the negotiation (bank or factoring mode), of the titles and of the credit release, the release
# button of the tool bar, the title edits' menu, the queries of the totals, the formula's
# variables, the account, the product, the release parameter and the ledger account, the
# procedure that generates the release's bank movement and the workbook the interest formula is
# evaluated on. The data-aware controls show the list's rows (F_Bordero.DS_Bordero,
# F_Bordero.DS_Titulo_Receber).
form F_Bordero_Detalhe TF_Bordero_Detalhe inherits F_DetailGrid2
  Caption = "Detalhes Borderô"
  ClientSize = 720, 470
  TQuery Q_CamposFormula
    DatabaseName = "Data_Base"
    SQL = "SELECT * FROM KORVA_FIN.V_VARIAVEIS_CALCULO_CUSTO WHERE OPERACAO = 'DD' ORDER BY ORDEM"
  end
  # A bank account by key, active accounts only (:sequencial_conta_corrente).
  TQuery Q_Conta
    DatabaseName = "Data_Base"
    SQL = "SELECT C.SEQUENCIAL_CONTA_CORRENTE, C.NUMERO_CONTA, C.NOME nome_conta, B.CODIGO_BANCO, B.NOME nome_banco,"
    SQL = "       A.CODIGO_AGENCIA, A.NOME nome_agencia, A.SEQUENCIAL_AGENCIA"
    SQL = "  FROM KORVA_FIN.CONTA_CORRENTE C, KORVA_FIN.AGENCIA A, KORVA_FIN.BANCO B"
    SQL = " WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA AND B.CODIGO_BANCO = A.CODIGO_BANCO"
    SQL = "   AND C.SEQUENCIAL_CONTA_CORRENTE = :sequencial_conta_corrente AND C.ATIVA = 'S'"
  end
  # The company's credit-release parameter (:codigo_empresa).
  TQuery Q_ParametroFinanceiro
    DatabaseName = "Data_Base"
    BeforeOpen = Q_ParametroFinanceiroBeforeOpen
    SQL = "SELECT NVL(GERA_MOVIMENTOBANC_LIB_CREDITO, 0) GERA_MOVIMENTOBANC_LIB_CREDITO, DATA_INCIO_MOVI_LIB_CREDITO"
    SQL = "  FROM KORVA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :codigo_empresa"
  end
  # The newest discount product fitting :DATA, :CODIGO_BANCO, :SEQUENCIAL_CONTA_CORRENTE and, when
  # neither null nor 0, :ID_PRODUTO_FINANCEIRO.
  TQuery Q_ProdutoFinanceiro
    DatabaseName = "Data_Base"
    SQL = "SELECT P.TAXA OUTRAS_TAXAS, P.ID_PRODUTO_FINANCEIRO,"
    SQL = "       KORVA_FIN.VALOR_INDICE(PR.PRODUTO_FINANCEIRO_COD_INDICE, TRUNC(:DATA)) / 100 VALOR_INDICE,"
    SQL = "       P.TARIFA TARIFA_TITULO, P.DESCRICAO, P.ID_ROTINA_CALCULO, R.FORMULA, P.INICIO_VIGENCIA, P.FLOAT_DIAS,"
    SQL = "       P.PERCENTUAL_CDI, P.SPREAD, P.TARIFA, P.TAC, P.TAXA, P.OUTRAS_TARIFAS, R.FORMULA_VALIDA, R.NOME_ROTINA"
    SQL = "  FROM KORVA_FIN.PRODUTO_FINANCEIRO P"
    SQL = "  JOIN KORVA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = P.SEQUENCIAL_CONTA_CORRENTE"
    SQL = "  LEFT JOIN KORVA_FIN.PARAMETROS PR ON PR.CODIGO_EMPRESA = CC.CODIGO_EMPRESA"
    SQL = "  LEFT JOIN KORVA_FIN.ROTINA_CALCULO R ON R.ID_ROTINA_CALCULO = P.ID_ROTINA_CALCULO"
    SQL = " WHERE P.OPERACAO = 'DD' AND P.CODIGO_BANCO = :CODIGO_BANCO"
    SQL = "   AND P.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE AND P.INICIO_VIGENCIA <= :DATA"
    SQL = "   AND (NVL(:ID_PRODUTO_FINANCEIRO, 0) = 0 OR P.ID_PRODUTO_FINANCEIRO = :ID_PRODUTO_FINANCEIRO)"
    SQL = " ORDER BY P.INICIO_VIGENCIA DESC FETCH FIRST 1 ROW ONLY"
  end
  TQuery Q_Total
    DatabaseName = "Data_Base"
    AfterOpen = Q_TotalAfterOpen
    SQL = "SELECT /*PRG# 3470*/ NVL(SUM(VALOR), 0) VALOR_TOTAL, COUNT(1) QTDE FROM KORVA_FIN.V_TITULO_RECEBER"
    SQL = " WHERE SEQUENCIAL_BORDERO = :BORDERO"
    Param = "BORDERO", ftFloat
  end
  # A ledger account by number for the company and the companies that are its branches' heads
  # (:numero_conta, :codigo_empresa).
  TQuery Q_ValidaConta
    DatabaseName = "Data_Base"
    BeforeOpen = Q_ValidaContaBeforeOpen
    SQL = "SELECT /*PRG #4086*/ codigo_conta_contabil,"
    SQL = "       KORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(codigo_conta_contabil) possui_filhos"
    SQL = "  FROM KORVA_FIS.CONTA_CONTABIL"
    SQL = " WHERE CONTA = :numero_conta"
    SQL = "   AND (CODIGO_EMPRESA = :codigo_empresa"
    SQL = "        OR CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F"
    SQL = "                               WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa))"
  end
  TStoredProc SP_GeraMovimento
    DatabaseName = "Data_Base"
    StoredProcName = "KORVA_FIN.PKG_BORDERO.GERA_MOVIMENTO_BANCARIO"
    Param = "P_SEQUENCIAL_BORDERO", ftFloat
    Param = "P_CODIGO_EMPRESA", ftFloat
    Param = "P_CONTA_CORRENTE_MOVIMENTO", ftFloat
    Param = "P_CODIGO_HISTORICO", ftFloat
    Param = "P_CODIGO_CONTA_CONTABIL", ftFloat
    Param = "P_CODIGO_OBJETO_CUSTO", ftFloat
    Param = "P_SEQ_MOVIMENTO_BANCARIO", ftFloat, ptOutput
    Param = "P_DATA_LIBERACAO_MOVIMENTO", ftDateTime
    Param = "P_VALOR_LIQUIDO", ftFloat
  end
  TLabel Label101
    Bounds = 8, 44, 42, 13
    Caption = "Borderô"
    TabOrder = 1
  end
  TDBEdit txtBordero
    Bounds = 8, 59, 80, 21
    TabOrder = 2
    ReadOnly = True
    Color = clBtnFace
    DataSource = F_Bordero.DS_Bordero
    DataField = "SEQUENCIAL_BORDERO"
  end
  TLabel Label102
    Bounds = 96, 44, 27, 13
    Caption = "Data"
    TabOrder = 3
  end
  TcxDBDateEdit DBDateEdit1
    Bounds = 96, 59, 100, 21
    TabOrder = 4
    DataSource = F_Bordero.DS_Bordero
    DataField = "DATA"
    OnExit = DBDateEdit1Exit
  end
  TLabel Label103
    Bounds = 204, 44, 46, 13
    Caption = "Empresa"
    TabOrder = 5
  end
  TDBEdit edtEmpresa
    Bounds = 204, 59, 60, 21
    TabOrder = 6
    DataSource = F_Bordero.DS_Bordero
    DataField = "CODIGO_EMPRESA"
    OnExit = edtEmpresaExit
    OnKeyDown = edtEmpresaKeyDown
  end
  TSpeedButton b_empresa2
    Bounds = 266, 59, 21, 21
    Caption = "..."
    TabOrder = 7
    OnClick = b_empresa2Click
  end
  TLabel Label42
    Bounds = 292, 63, 250, 13
    Caption = ""
    TabOrder = 8
  end
  TLabel Label104
    Bounds = 8, 86, 42, 13
    Caption = "Carteira"
    TabOrder = 9
  end
  TDBEdit edtCarteiraFac
    Bounds = 8, 101, 60, 21
    TabOrder = 10
    DataSource = F_Bordero.DS_Bordero
    DataField = "CODIGO_CARTEIRA"
    OnExit = edtCarteiraFacExit
    OnKeyDown = edtCarteiraFacKeyDown
  end
  TSpeedButton b_carteira
    Bounds = 70, 101, 21, 21
    Caption = "..."
    TabOrder = 11
    OnClick = b_carteiraClick
  end
  TLabel Label6
    Bounds = 96, 105, 190, 13
    Caption = ""
    TabOrder = 12
  end
  TLabel Label105
    Bounds = 290, 86, 95, 13
    Caption = "Quantidade Títulos"
    TabOrder = 13
  end
  TDBEdit edtTotalTitulos
    Bounds = 290, 101, 100, 21
    TabOrder = 14
    DataSource = F_Bordero.DS_Bordero
    DataField = "QTD_TITULOS"
  end
  TLabel Label106
    Bounds = 400, 86, 117, 13
    Caption = "Número Borderô Banco"
    TabOrder = 15
  end
  TDBEdit edtNumBorderoBanco
    Bounds = 400, 101, 150, 21
    TabOrder = 16
    DataSource = F_Bordero.DS_Bordero
    DataField = "NUMERO_BORDERO_BANCO"
  end
  TPageControl PageControl1
    Bounds = 4, 130, 712, 336
    TabOrder = 17
    ActivePage = tbsNegociacoes
    TTabSheet tbsNegociacoes
      Caption = "Negociações"
      TRadioButton RadioButton2
        Bounds = 8, 6, 70, 17
        Caption = "Banco"
        Checked = True
        OnClick = RadioButton2Click
      end
      TRadioButton RadioButton3
        Bounds = 90, 6, 80, 17
        Caption = "Factoring"
        TabOrder = 1
        OnClick = RadioButton3Click
      end
      TGroupBox grbGrupoBanco
        Bounds = 4, 28, 700, 176
        TabOrder = 2
        TLabel Label107
          Bounds = 8, 16, 33, 13
          Caption = "Banco"
        end
        TDBEdit edtBanco
          Bounds = 8, 31, 60, 21
          Enabled = False
          TabOrder = 1
          DataSource = F_Bordero.DS_Bordero
          DataField = "CODIGO_BANCO"
          OnExit = edtBancoExit
          OnKeyDown = edtBancoKeyDown
          OnChange = edtBancoChange
        end
        TSpeedButton b_banco
          Bounds = 70, 31, 21, 21
          Caption = "..."
          TabOrder = 2
          OnClick = b_bancoClick
        end
        TLabel Label8
          Bounds = 96, 35, 190, 13
          Caption = ""
          TabOrder = 3
        end
        TLabel Label108
          Bounds = 290, 16, 77, 13
          Caption = "Conta Corrente"
          TabOrder = 4
        end
        TDBEdit edtContaCorrente
          Bounds = 290, 31, 90, 21
          TabOrder = 5
          DataSource = F_Bordero.DS_Bordero
          DataField = "NUMERO_CONTA"
          OnEnter = edtContaCorrenteEnter
          OnExit = edtContaCorrenteExit
          OnKeyDown = edtContaCorrenteKeyDown
          OnChange = edtContaCorrenteChange
        end
        TSpeedButton btnCC
          Bounds = 382, 31, 21, 21
          Caption = "..."
          TabOrder = 6
          OnClick = btnCCClick
        end
        TDBEdit txtCC
          Bounds = 406, 31, 286, 21
          TabOrder = 7
          ReadOnly = True
          DataSource = F_Bordero.DS_Bordero
          DataField = "NOME_CONTA"
        end
        TLabel Label109
          Bounds = 8, 56, 95, 13
          Caption = "Produto Financeiro"
          TabOrder = 8
        end
        TDBEdit NumEditProdutoFinanceiro
          Bounds = 8, 71, 60, 21
          TabOrder = 9
          DataSource = F_Bordero.DS_Bordero
          DataField = "ID_PRODUTO_FINANCEIRO"
          OnExit = NumEditProdutoFinanceiroExit
          OnKeyDown = NumEditProdutoFinanceiroKeyDown
        end
        TSpeedButton BtnBuscaProdutoFinanceiro
          Bounds = 70, 71, 21, 21
          Caption = "..."
          Hint = "Pesquisa Contas Bancárias"
          TabOrder = 10
          OnClick = BtnBuscaProdutoFinanceiroClick
        end
        TLabel LabelProdutoFinanceiro
          Bounds = 96, 75, 280, 13
          Caption = "<Todos>"
          TabOrder = 11
        end
        TLabel Label110
          Bounds = 406, 56, 26, 13
          Caption = "Taxa"
          TabOrder = 12
        end
        TcxDBCalcEdit txtTaxa
          Bounds = 406, 71, 110, 21
          TabOrder = 13
          DataSource = F_Bordero.DS_Bordero
          DataField = "VALOR_TAXA_BANCO"
        end
        TLabel Label111
          Bounds = 8, 96, 58, 13
          Caption = "Valor Bruto"
          TabOrder = 14
        end
        TcxDBCalcEdit edtValorBruto
          Bounds = 8, 111, 110, 21
          TabOrder = 15
          ReadOnly = True
          DataSource = F_Bordero.DS_Bordero
          DataField = "VALOR_BRUTO"
          Properties.ReadOnly = True
          Style.Color = clBtnFace
          OnExit = edtValorBrutoExit
        end
        TLabel Label112
          Bounds = 124, 96, 29, 13
          Caption = "Juros"
          TabOrder = 16
        end
        TcxDBCalcEdit edtJuros
          Bounds = 124, 111, 110, 21
          TabOrder = 17
          DataSource = F_Bordero.DS_Bordero
          DataField = "VALOR_JUROS"
          OnExit = edtJurosExit
        end
        TLabel Label113
          Bounds = 240, 96, 31, 13
          Caption = "Tarifa"
          TabOrder = 18
        end
        TcxDBCalcEdit edtTarifa
          Bounds = 240, 111, 110, 21
          TabOrder = 19
          DataSource = F_Bordero.DS_Bordero
          DataField = "VALOR_TARIFA"
          OnExit = edtTarifaExit
        end
        TLabel Label114
          Bounds = 356, 96, 52, 13
          Caption = "Recompra"
          TabOrder = 20
        end
        TcxDBCalcEdit edtRecompra
          Bounds = 356, 111, 110, 21
          TabOrder = 21
          DataSource = F_Bordero.DS_Bordero
          DataField = "RECOMPRA"
          OnExit = edtRecompraExit
        end
        TLabel Label115
          Bounds = 472, 96, 66, 13
          Caption = "Outras Taxas"
          TabOrder = 22
        end
        TcxDBCalcEdit edtOutrasTaxas
          Bounds = 472, 111, 110, 21
          TabOrder = 23
          DataSource = F_Bordero.DS_Bordero
          DataField = "OUTRAS_TAXAS"
          OnExit = edtOutrasTaxasExit
        end
        TLabel Label116
          Bounds = 8, 136, 60, 13
          Caption = "Justificativa"
          TabOrder = 24
        end
        TDBEdit edtJustificativa
          Bounds = 8, 151, 460, 21
          TabOrder = 25
          DataSource = F_Bordero.DS_Bordero
          DataField = "JUSTIFICATIVA"
        end
        TLabel Label117
          Bounds = 588, 136, 66, 13
          Caption = "Valor Líquido"
          TabOrder = 26
        end
        TcxDBCalcEdit txtValorLiquido
          Bounds = 588, 151, 110, 21
          TabOrder = 27
          DataSource = F_Bordero.DS_Bordero
          DataField = "VALOR_LIQUIDO"
        end
      end
      TGroupBox grbFactoring
        Bounds = 4, 208, 700, 96
        TabOrder = 3
        TLabel Label118
          Bounds = 8, 16, 48, 13
          Caption = "Factoring"
        end
        TDBEdit DBEdit7
          Bounds = 8, 31, 60, 21
          Enabled = False
          TabOrder = 1
          DataSource = F_Bordero.DS_Bordero
          DataField = "CODIGO_FACTORING"
          OnExit = DBEdit7Exit
          OnKeyDown = DBEdit7KeyDown
        end
        TSpeedButton b_factoring
          Bounds = 70, 31, 21, 21
          Caption = "..."
          TabOrder = 2
          OnClick = b_factoringClick
        end
        TLabel Label10
          Bounds = 96, 35, 300, 13
          Caption = ""
          TabOrder = 3
        end
        TLabel Label119
          Bounds = 8, 54, 26, 13
          Caption = "Taxa"
          TabOrder = 4
        end
        TcxDBCalcEdit edtTaxaFac
          Bounds = 8, 69, 110, 21
          TabOrder = 5
          DataSource = F_Bordero.DS_Bordero
          DataField = "TAXA"
          OnExit = edtTaxaFacExit
        end
        TLabel Label120
          Bounds = 124, 54, 74, 13
          Caption = "Custo Registro"
          TabOrder = 6
        end
        TcxDBCalcEdit edtCustoFac
          Bounds = 124, 69, 110, 21
          TabOrder = 7
          DataSource = F_Bordero.DS_Bordero
          DataField = "CUSTO_REGISTRO"
          OnExit = edtCustoFacExit
        end
        TLabel Label121
          Bounds = 356, 54, 58, 13
          Caption = "Valor Bruto"
          TabOrder = 8
        end
        TcxDBCalcEdit edtValorBrutoFactoring
          Bounds = 356, 69, 110, 21
          TabOrder = 9
          Color = clWhite
          ReadOnly = True
          DataSource = F_Bordero.DS_Bordero
          DataField = "VALOR_BRUTO_ZERO"
          Properties.ReadOnly = True
          OnExit = edtValorBrutoExit
        end
        TLabel Label122
          Bounds = 472, 54, 66, 13
          Caption = "Valor Líquido"
          TabOrder = 10
        end
        TcxDBCalcEdit txtValorLiquidoFactoring
          Bounds = 472, 69, 110, 21
          TabOrder = 11
          DataSource = F_Bordero.DS_Bordero
          DataField = "VALOR_LIQUIDO_ZERO"
        end
      end
    end
    TTabSheet tbsTitulos
      Caption = "Títulos"
      TabOrder = 1
      TcxRadioGroup rgpOpcao
        Bounds = 4, 2, 260, 44
        Caption = "Opção"
        Items = "Título", "Remessa", "Instrução"
        ItemIndex = 0
        Columns = 3
        OnClick = rgpOpcaoPropertiesChange
      end
      TLabel lblTitulo
        Bounds = 272, 6, 31, 13
        Caption = "Título"
        TabOrder = 1
      end
      TEdit edtTitulo
        Bounds = 272, 21, 120, 21
        TabOrder = 2
        PopupMenu = PopupMenu3
        OnKeyPress = edtTituloKeyPress
        OnKeyDown = edtTituloKeyDown
        OnChange = edtTituloChange
      end
      TSpeedButton b_titulo
        Bounds = 394, 21, 21, 21
        Caption = "..."
        TabOrder = 3
        OnClick = b_tituloClick
      end
      TLabel lblRemessa
        Bounds = 272, 6, 47, 13
        Caption = "Remessa"
        Visible = False
        TabOrder = 4
      end
      TEdit edtRemessa
        Bounds = 272, 21, 120, 21
        Visible = False
        TabOrder = 5
        PopupMenu = PopupMenu3
        OnKeyPress = edtRemessaKeyPress
        OnKeyDown = edtRemessaKeyDown
        OnChange = edtRemessaChange
      end
      TSpeedButton b_remessa
        Bounds = 394, 21, 21, 21
        Caption = "..."
        Visible = False
        TabOrder = 6
        OnClick = b_remessaClick
      end
      TLabel lblInstrucao
        Bounds = 272, 6, 50, 13
        Caption = "Instrução"
        Visible = False
        TabOrder = 7
      end
      TEdit edtInstrucao
        Bounds = 272, 21, 120, 21
        Visible = False
        TabOrder = 8
        PopupMenu = PopupMenu3
        OnExit = edtInstrucaoExit
        OnKeyPress = edtInstrucaoKeyPress
        OnKeyDown = edtInstrucaoKeyDown
        OnChange = edtInstrucaoChange
      end
      TSpeedButton b_instrucao
        Bounds = 394, 21, 21, 21
        Caption = "..."
        Visible = False
        TabOrder = 9
        OnClick = b_instrucaoClick
      end
      TButton b_adiciona
        Bounds = 424, 20, 72, 23
        Caption = "&Adiciona"
        Enabled = False
        TabOrder = 10
        OnClick = b_adicionaClick
      end
      TButton b_exclui
        Bounds = 500, 20, 72, 23
        Caption = "&Exclui"
        TabOrder = 11
        OnClick = b_excluiClick
      end
      TSpeedButton b_SelecionarTodos
        Bounds = 4, 48, 21, 21
        Caption = "+"
        Hint = "Selecionar Todos"
        TabOrder = 12
        OnClick = b_SelecionarTodosClick
      end
      TSpeedButton b_DesmarcarTodos
        Bounds = 28, 48, 21, 21
        Caption = "-"
        Hint = "Desmarcar Todos"
        TabOrder = 13
        OnClick = b_DesmarcarTodosClick
      end
      TSpeedButton b_InverterSelecao
        Bounds = 52, 48, 21, 21
        Caption = "~"
        Hint = "Inverter Seleção"
        TabOrder = 14
        OnClick = b_InverterSelecaoClick
      end
      TLabel lblLegenda
        Bounds = 90, 52, 50, 13
        Caption = "Legenda:"
        TabOrder = 15
      end
      TLabel Label9
        Bounds = 142, 52, 260, 13
        Caption = "Título retornado para a Carteira de Cobrança"
        TabOrder = 16
        FontColor = clRed
      end
      TLabel lblTotal
        Bounds = 590, 6, 27, 13
        Caption = "Total"
        TabOrder = 17
      end
      TDBText DBText1
        Bounds = 590, 24, 110, 13
        TabOrder = 18
        DataSource = DS_Total
        DataField = "VALOR_TOTAL"
      end
      TcxGrid grdTitulos
        Bounds = 4, 74, 700, 232
        TabOrder = 19
        View = grdTitulosDBBandedTableView1
      end
    end
    TTabSheet tbsLiberacaoCredito
      Caption = "Liberação Crédito"
      TabOrder = 2
      TLabel Label123
        Bounds = 8, 8, 33, 13
        Caption = "Banco"
      end
      TDBEdit edtBancoMovimento
        Bounds = 8, 23, 60, 21
        Enabled = False
        TabOrder = 1
        DataSource = F_Bordero.DS_Bordero
        DataField = "CODIGO_BANCO_MOVIMENTO"
        OnExit = edtBancoMovimentoExit
        OnKeyDown = edtBancoMovimentoKeyDown
        OnChange = edtBancoMovimentoChange
      end
      TSpeedButton b_banco_movimento
        Bounds = 70, 23, 21, 21
        Caption = "..."
        TabOrder = 2
        OnClick = b_banco_movimentoClick
      end
      TLabel lblBancoMovimento
        Bounds = 96, 27, 250, 13
        Caption = ""
        TabOrder = 3
      end
      TLabel Label124
        Bounds = 8, 48, 77, 13
        Caption = "Conta Corrente"
        TabOrder = 4
      end
      TDBEdit edtContaMovimento
        Bounds = 8, 63, 90, 21
        TabOrder = 5
        DataSource = F_Bordero.DS_Bordero
        DataField = "NUMERO_CONTA_MOVIMENTO"
        OnEnter = edtContaMovimentoEnter
        OnExit = edtContaMovimentoExit
        OnKeyDown = edtContaMovimentoKeyDown
        OnChange = edtContaCorrenteChange
      end
      TSpeedButton btnCCmovimento
        Bounds = 100, 63, 21, 21
        Caption = "..."
        TabOrder = 6
        OnClick = btnCCmovimentoClick
      end
      TDBEdit edtDescContaCorrenteMovimento
        Bounds = 124, 63, 280, 21
        TabOrder = 7
        ReadOnly = True
        DataSource = F_Bordero.DS_Bordero
        DataField = "NOME_CONTA_MOVIMENTO"
      end
      TLabel Label125
        Bounds = 8, 88, 46, 13
        Caption = "Histórico"
        TabOrder = 8
      end
      TDBEdit edtHistorico
        Bounds = 8, 103, 60, 21
        TabOrder = 9
        DataSource = F_Bordero.DS_Bordero
        DataField = "CODIGO_HISTORICO"
        OnExit = edtHistoricoExit
        OnKeyDown = edtHistoricoKeyDown
      end
      TSpeedButton b_historico
        Bounds = 70, 103, 21, 21
        Caption = "..."
        TabOrder = 10
        OnClick = b_historicoClick
      end
      TDBEdit edtDescHistorico
        Bounds = 94, 103, 310, 21
        TabOrder = 11
        ReadOnly = True
        DataSource = F_Bordero.DS_Bordero
        DataField = "DESCRICAO_HISTORICO"
      end
      TLabel Label126
        Bounds = 8, 128, 75, 13
        Caption = "Conta Contábil"
        TabOrder = 12
      end
      TDBEdit edtContaContabil
        Bounds = 8, 143, 90, 21
        TabOrder = 13
        DataSource = F_Bordero.DS_Bordero
        DataField = "CONTA_CONTABIL_MOVIMENTO"
        OnExit = edtContaContabilExit
        OnKeyDown = edtContaContabilKeyDown
      end
      TSpeedButton btnConta
        Bounds = 100, 143, 21, 21
        Caption = "..."
        TabOrder = 14
        OnClick = btnContaClick
      end
      TDBEdit edtDescContaContabil
        Bounds = 124, 143, 280, 21
        TabOrder = 15
        ReadOnly = True
        DataSource = F_Bordero.DS_Bordero
        DataField = "DESCRICAO_CONTABIL_MOVIMENTO"
      end
      TLabel Label127
        Bounds = 8, 168, 67, 13
        Caption = "Objeto Custo"
        TabOrder = 16
      end
      TDBEdit edtObjetoCusto
        Bounds = 8, 183, 60, 21
        TabOrder = 17
        DataSource = F_Bordero.DS_Bordero
        DataField = "CODIGO_OBJETO_CUSTO"
        OnExit = edtObjetoCustoExit
        OnKeyDown = edtObjetoCustoKeyDown
      end
      TSpeedButton btnObjetoCusto
        Bounds = 70, 183, 21, 21
        Caption = "..."
        TabOrder = 18
        OnClick = btnObjetoCustoClick
      end
      TDBEdit edtObjCustoMovimento
        Bounds = 94, 183, 310, 21
        TabOrder = 19
        ReadOnly = True
        DataSource = F_Bordero.DS_Bordero
        DataField = "DESC_OBJETO_CUSTO"
      end
      TLabel Label128
        Bounds = 8, 208, 76, 13
        Caption = "Data Liberação"
        TabOrder = 20
      end
      TcxDBDateEdit edtDataLiberacao
        Bounds = 8, 223, 100, 21
        TabOrder = 21
        DataSource = F_Bordero.DS_Bordero
        DataField = "DATA_LIBERACAO_MOVIMENTO"
        OnExit = DBDateEdit1Exit
      end
      TGroupBox grbMovimento
        Bounds = 420, 8, 280, 150
        Caption = " Movimento Bancário "
        TabOrder = 22
        TLabel Label129
          Bounds = 8, 16, 58, 13
          Caption = "Valor Bruto"
        end
        TcxDBCalcEdit edtValorBrutoMovimento
          Bounds = 8, 31, 110, 21
          TabOrder = 1
          DataSource = F_Bordero.DS_Bordero
          DataField = "VALOR_BRUTO"
        end
        TLabel Label130
          Bounds = 8, 56, 31, 13
          Caption = "Taxas"
          TabOrder = 2
        end
        TEdit txtTaxasMovimento
          Bounds = 8, 71, 110, 21
          Caption = "0,00"
          TabOrder = 3
          ReadOnly = True
          Alignment = taRightJustify
        end
        TLabel Label131
          Bounds = 8, 96, 66, 13
          Caption = "Valor Líquido"
          TabOrder = 4
        end
        TcxDBCalcEdit edtValorLiquidoMovimento
          Bounds = 8, 111, 110, 21
          TabOrder = 5
          DataSource = F_Bordero.DS_Bordero
          DataField = "VALOR_LIQUIDO"
        end
      end
    end
    OnChange = PageControl1Change
  end
  # The release button of the tool bar, made after every control of the tabs: the window passes
  # the focus to it last.
  inherited Panel_ToolBar
    inherited ToolBar1
      TSpeedButton B_Liberacao
        Bounds = 201, 2, 120, 26
        Caption = "&Liberação Crédito"
        Visible = False
        TabOrder = 4
        Font = "Tahoma", 8, Bold
        FontColor = clNavy
        KeepWidth = True
        OnClick = B_LiberacaoClick
      end
    end
  end
  inherited PopupMenu2
    inherited Adiciona1
      OnClick = Adiciona1Click
    end
    inherited Modifica1
      Enabled = False
    end
    inherited Exclui1
      OnClick = Exclui1Click
    end
  end
  TcxGridDBBandedTableView grdTitulosDBBandedTableView1
    DataSource = F_Bordero.DS_Titulo_Receber
    Column = "", "SELECAO"
    Column.CheckBox = True
    Column.Editable = True
    Column = "Remessa Registro", "NUMERO_REMESSA"
    Column = "Esp.", "CODIGO_ESPECIE"
    Column = "Título", "NUMERO_TITULO"
    Column = "Chave", "SEQUENCIAL_TITULO_RECEBER"
    Column = "Cliente", "CODIGO_CLIENTE"
    Column = "Sacado", "DESCRICAO_TITULO"
    Column = "Empenho", "CODIGO_EMPENHO"
    Column = "Valor", "VALOR"
    Column = "Emp.", "CODIGO_EMPRESA"
    Column = "Data Remessa", "DATA_REMESSA"
    Column = "Vencimento", "DATA_VENCIMENTO"
    Column = "Dias Antecipação", "ANTECIPACAO_DIAS_UTEIS"
    Column = "Juros", "VALOR_JUROS"
    Column = "Valor Líquido", "VALOR_LIQUIDO"
    Column = "Usuário", "USUARIO_RETORNO_CARTEIRA"
    Column.BandIndex = 1
    Column = "Data", "DATA_RETORNO_CARTEIRA"
    Column.BandIndex = 1
    Column = "", "RETORNADO_CARTEIRA_COBRANCA"
    Column.Visible = False
    Column.BandIndex = 1
    Band = "Título"
    Band.Width = 900
    Band = "Retorno Carteira Cobrança"
    Band.Width = 160
    OnCustomDrawCell = grdTitulosDBBandedTableView1CustomDrawCell
  end
  TDataSource DS_Total
    DataSet = Q_Total
  end
  TPopupMenu PopupMenu3
    TMenuItem Adiciona2
      Caption = "&Adiciona"
      ShortCut = "Ins"
      OnClick = Adiciona2Click
    end
  end
  # The workbook the interest formula is evaluated on.
  TXLSReadWriteII5 XLS
  end
end
