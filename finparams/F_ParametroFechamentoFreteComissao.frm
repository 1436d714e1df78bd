# The row dialog of a freight or commission closing period of the parameter editor, or of an
# exception of one for an entity (TF_ParametroFechamentoFreteComissao). The type and period controls
# start bound to the editor's closing rows with the entity panel hidden; habilitaExcecao binds them
# to the exception rows and shows the panel. The day list has no 30: 31 is the month's last day.
form F_ParametroFechamentoFreteComissao TF_ParametroFechamentoFreteComissao inherits F_DetailGrid5
  Caption = "Detalhes Fechamento  Fretes e Comissões"
  ClientSize = 440, 290
  OnShow = FormShow
  TQuery Q_Dia
    DatabaseName = "Data_Base"
    SQL = "SELECT 1 CODIGO, '1' DESCRICAO FROM DUAL UNION ALL"
    SQL = "SELECT 2 CODIGO, '2' DESCRICAO FROM DUAL UNION ALL"
    SQL = "SELECT 3 CODIGO, '3' DESCRICAO FROM DUAL UNION ALL"
    SQL = "SELECT 4 CODIGO, '4' DESCRICAO FROM DUAL UNION ALL"
    SQL = "SELECT 5 CODIGO, '5' DESCRICAO FROM DUAL UNION ALL"
    SQL = "SELECT 6 CODIGO, '6' DESCRICAO FROM DUAL UNION ALL"
    SQL = "SELECT 7 CODIGO, '7' DESCRICAO FROM DUAL UNION ALL"
    SQL = "SELECT 8 CODIGO, '8' DESCRICAO FROM DUAL UNION ALL"
    SQL = "SELECT 9 CODIGO, '9' DESCRICAO FROM DUAL UNION ALL"
    SQL = "SELECT 10 CODIGO, '10' DESCRICAO FROM DUAL UNION ALL"
    SQL = "SELECT 11 CODIGO, '11' DESCRICAO FROM DUAL UNION ALL"
    SQL = "SELECT 12 CODIGO, '12' DESCRICAO FROM DUAL UNION ALL"
    SQL = "SELECT 13 CODIGO, '13' DESCRICAO FROM DUAL UNION ALL"
    SQL = "SELECT 14 CODIGO, '14' DESCRICAO FROM DUAL UNION ALL"
    SQL = "SELECT 15 CODIGO, '15' DESCRICAO FROM DUAL UNION ALL"
    SQL = "SELECT 16 CODIGO, '16' DESCRICAO FROM DUAL UNION ALL"
    SQL = "SELECT 17 CODIGO, '17' DESCRICAO FROM DUAL UNION ALL"
    SQL = "SELECT 18 CODIGO, '18' DESCRICAO FROM DUAL UNION ALL"
    SQL = "SELECT 19 CODIGO, '19' DESCRICAO FROM DUAL UNION ALL"
    SQL = "SELECT 20 CODIGO, '20' DESCRICAO FROM DUAL UNION ALL"
    SQL = "SELECT 21 CODIGO, '21' DESCRICAO FROM DUAL UNION ALL"
    SQL = "SELECT 22 CODIGO, '22' DESCRICAO FROM DUAL UNION ALL"
    SQL = "SELECT 23 CODIGO, '23' DESCRICAO FROM DUAL UNION ALL"
    SQL = "SELECT 24 CODIGO, '24' DESCRICAO FROM DUAL UNION ALL"
    SQL = "SELECT 25 CODIGO, '25' DESCRICAO FROM DUAL UNION ALL"
    SQL = "SELECT 26 CODIGO, '26' DESCRICAO FROM DUAL UNION ALL"
    SQL = "SELECT 27 CODIGO, '27' DESCRICAO FROM DUAL UNION ALL"
    SQL = "SELECT 28 CODIGO, '28' DESCRICAO FROM DUAL UNION ALL"
    SQL = "SELECT 29 CODIGO, '29' DESCRICAO FROM DUAL UNION ALL"
    SQL = "SELECT 31 CODIGO, 'Último Dia Mês' DESCRICAO FROM DUAL"
  end
  TQuery Q_Mes
    DatabaseName = "Data_Base"
    SQL = "SELECT 'A' CODIGO, 'Mês Atual' DESCRICAO FROM DUAL UNION ALL"
    SQL = "SELECT 'P' CODIGO, 'Próximo Mês' DESCRICAO FROM DUAL"
  end
  TDBRadioGroup cxDBRadioGroup1
    Bounds = 8, 44, 424, 108
    Caption = "Tipo"
    TabOrder = 1
    Items = "Frete Compra", "Frete Venda", "Comissão Compra", "Comissão Venda"
    DataSource = F_ParametroFinanceiroDetalhe.DS_FechamentoFreteComissao
    DataField = "TIPO"
    Values = "FC", "FV", "CC", "CV"
  end
  TLabel Label1
    Bounds = 8, 166, 60, 13
    Caption = "Período"
    TabOrder = 2
  end
  TDBComboBox DBComboBox1
    Bounds = 80, 162, 60, 21
    TabOrder = 3
    Items = "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29"
    DataSource = F_ParametroFinanceiroDetalhe.DS_FechamentoFreteComissao
    DataField = "DIA_INICIAL_PERIODO"
  end
  TLabel Label2
    Bounds = 148, 166, 12, 13
    Caption = "a"
    TabOrder = 4
  end
  TDBLookupComboBox DBLookupComboBox1
    Bounds = 164, 162, 130, 21
    TabOrder = 5
    DataSource = F_ParametroFinanceiroDetalhe.DS_FechamentoFreteComissao
    DataField = "DIA_FINAL_PERIODO"
    ListSource = DS_Dia
    KeyField = "CODIGO"
    ListField = "DESCRICAO"
  end
  TLabel Label3
    Bounds = 8, 196, 150, 13
    Caption = "Data Exibição Fluxo Caixa"
    TabOrder = 6
  end
  TDBLookupComboBox DBLookupComboBox3
    Bounds = 164, 192, 130, 21
    TabOrder = 7
    DataSource = F_ParametroFinanceiroDetalhe.DS_FechamentoFreteComissao
    DataField = "DIA_EXIBIR_FLUXO"
    ListSource = DS_Dia
    KeyField = "CODIGO"
    ListField = "DESCRICAO"
  end
  TLabel Label4
    Bounds = 300, 196, 8, 13
    Caption = "/"
    TabOrder = 8
  end
  TDBLookupComboBox DBLookupComboBox2
    Bounds = 312, 192, 120, 21
    TabOrder = 9
    DataSource = F_ParametroFinanceiroDetalhe.DS_FechamentoFreteComissao
    DataField = "MES_EXIBIR_FLUXO"
    ListSource = DS_Mes
    KeyField = "CODIGO"
    ListField = "DESCRICAO"
  end
  TPanel pnlEntidade
    Bounds = 0, 224, 440, 30
    Visible = False
    TabOrder = 10
    BevelOuter = False
    TLabel Label6
      Bounds = 8, 8, 60, 13
      Caption = "Entidade"
    end
    TDBEdit edtEntidade
      Bounds = 80, 4, 70, 21
      TabOrder = 1
      OnExit = edtEntidadeExit
      OnKeyDown = edtEntidadeKeyDown
      DataSource = F_ParametroFinanceiroDetalhe.ds_ExcecaoFechamento
      DataField = "CODIGO_ENTIDADE"
    end
    TSpeedButton btnEntidade
      Bounds = 152, 4, 21, 21
      Caption = "..."
      TabOrder = 2
      OnClick = btnEntidadeClick
    end
    TDBText txtEntidade
      Bounds = 178, 8, 256, 13
      TabOrder = 3
      DataSource = F_ParametroFinanceiroDetalhe.ds_ExcecaoFechamento
      DataField = "NOME"
      Font = "Tahoma", 8, Bold
      FontColor = clNavy
    end
  end
  TDataSource DS_Dia
    DataSet = Q_Dia
  end
  TDataSource DS_Mes
    DataSet = Q_Mes
  end
end
