# The factoring exception dialog of the parameter editor (TF_ParametroDuplicataFactoring): a
# factoring company and the settlement type its discounted duplicates get, each a code edit with its
# search button and description, bound to the editor's factoring rows.
form F_ParametroDuplicataFactoring TF_ParametroDuplicataFactoring inherits F_DetailGrid5
  Caption = "Detalhe Desconto Duplicata Factoring"
  ClientSize = 430, 120
  TLabel LBL_TipoBaixa
    Bounds = 8, 53, 100, 13
    Caption = "Factoring"
    TabOrder = 1
  end
  TDBEdit DBEDT_Factoring
    Bounds = 108, 50, 60, 21
    TabOrder = 2
    OnExit = DBEDT_FactoringExit
    OnKeyDown = DBEDT_FactoringKeyDown
    DataSource = F_ParametroFinanceiroDetalhe.DS_DuplicataFactoring
    DataField = "CODIGO_FACTORING"
  end
  TSpeedButton BTN_Factoring
    Bounds = 170, 50, 21, 21
    Caption = "..."
    TabOrder = 3
    OnClick = BTN_FactoringClick
  end
  TDBText DBTXT_Factoring
    Bounds = 196, 53, 226, 15
    TabOrder = 4
    DataSource = F_ParametroFinanceiroDetalhe.DS_DuplicataFactoring
    DataField = "NOME_FACTORING"
    Font = "Tahoma", 8, Bold
    FontColor = clNavy
  end
  TLabel Label1
    Bounds = 8, 83, 100, 13
    Caption = "Tipo Baixa Padrão"
    TabOrder = 5
  end
  TDBEdit DBEDT_TipoBaixa
    Bounds = 108, 80, 60, 21
    TabOrder = 6
    OnExit = DBEDT_TipoBaixaExit
    OnKeyDown = DBEDT_TipoBaixaKeyDown
    DataSource = F_ParametroFinanceiroDetalhe.DS_DuplicataFactoring
    DataField = "TIPO_BAIXA"
  end
  TSpeedButton BTN_TipoBaixaPadrao
    Bounds = 170, 80, 21, 21
    Caption = "..."
    TabOrder = 7
    OnClick = BTN_TipoBaixaPadraoClick
  end
  TDBText DBTXT_TipoBaixa
    Bounds = 196, 83, 226, 15
    TabOrder = 8
    DataSource = F_ParametroFinanceiroDetalhe.DS_DuplicataFactoring
    DataField = "DESCRICAO_TIPO_BAIXA"
    Font = "Tahoma", 8, Bold
    FontColor = clNavy
  end
end
