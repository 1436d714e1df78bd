# The commitment dialog's layer over the record base form (TCF_ParametroFinanceiroDetalheEmpenho):
# the commitment code with its search button and description, and its own minimum due days, bound
# to the parameter editor's commitment rows. The dialog (F_ParametroFinanceiroDetalheEmpenho) binds
# the handlers.
form CF_ParametroFinanceiroDetalheEmpenho TCF_ParametroFinanceiroDetalheEmpenho inherits F_DetailGrid5
  Caption = "Detalhes Empenho"
  ClientSize = 430, 112
  TLabel Label2
    Bounds = 8, 55, 150, 13
    Caption = "Empenho"
    TabOrder = 1
    Alignment = taRightJustify
  end
  TDBEdit DBEdit3
    Bounds = 164, 52, 80, 21
    TabOrder = 2
    DataSource = F_ParametroFinanceiroDetalhe.DS_Parametros_Empenho
    DataField = "CODIGO_EMPENHO"
  end
  TSpeedButton SpeedButton2
    Bounds = 246, 52, 21, 21
    Caption = "..."
    TabOrder = 3
  end
  TDBText DBText1
    Bounds = 272, 55, 150, 13
    TabOrder = 4
    DataSource = F_ParametroFinanceiroDetalhe.DS_Parametros_Empenho
    DataField = "DESCRICAO_EMPENHO"
    Font = "Tahoma", 8, Bold
    FontColor = clNavy
  end
  TLabel Label1
    Bounds = 8, 83, 150, 13
    Caption = "Dias Minimo para Vencimento"
    TabOrder = 5
    Alignment = taRightJustify
  end
  TDBEdit DBEdit1
    Bounds = 164, 80, 60, 21
    TabOrder = 6
    DataSource = F_ParametroFinanceiroDetalhe.DS_Parametros_Empenho
    DataField = "DIAS_MINIMO_VENCIMENTO"
  end
end
