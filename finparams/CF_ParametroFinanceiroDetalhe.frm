# The parameter editor's layer over the record base form (TCF_ParametroFinanceiroDetalhe): the company
# header (the code bound to the list's rows with its search button, and the company's name shown
# only), the page control with the first five tabs of the parameter row, and the commitment query
# with its update statements. The editor (F_ParametroFinanceiroDetalhe) adds the other two tabs, the
# controls of every tab, the other queries and lists, and binds the handlers.
form CF_ParametroFinanceiroDetalhe TCF_ParametroFinanceiroDetalhe inherits F_DetailGrid5
  ClientSize = 1000, 720
  TQuery Q_Parametros_Empenho
    DatabaseName = "Data_Base"
    CachedUpdates = True
    SQL = "SELECT /*PRG #4087*/ PE.ID_PARAMETROS_EMPENHO, PE.ID_PARAMETRO, PE.DIAS_MINIMO_VENCIMENTO, PE.CODIGO_EMPENHO,"
    SQL = "       E.DESCRICAO DESCRICAO_EMPENHO"
    SQL = "  FROM KORVA_FIN.PARAMETROS_EMPENHO PE, KORVA_FIN.PARAMETROS P, KORVA_GER.EMPENHO E"
    SQL = " WHERE P.ID_PARAMETRO = :ID_PARAMETRO"
    SQL = "   AND P.ID_PARAMETRO = PE.ID_PARAMETRO"
    SQL = "   AND E.CODIGO_EMPENHO = PE.CODIGO_EMPENHO"
    UpdateObject = Upd_Parametros_Empenho
  end
  TUpdateSQL Upd_Parametros_Empenho
    InsertSQL = "INSERT /*PRG #4087*/ INTO KORVA_FIN.PARAMETROS_EMPENHO (ID_PARAMETROS_EMPENHO, ID_PARAMETRO, CODIGO_EMPENHO, DIAS_MINIMO_VENCIMENTO)"
    InsertSQL = " VALUES (:ID_PARAMETROS_EMPENHO, :ID_PARAMETRO, :CODIGO_EMPENHO, :DIAS_MINIMO_VENCIMENTO)"
    ModifySQL = "UPDATE /*PRG #4087*/ KORVA_FIN.PARAMETROS_EMPENHO SET ID_PARAMETROS_EMPENHO = :ID_PARAMETROS_EMPENHO, ID_PARAMETRO = :ID_PARAMETRO, CODIGO_EMPENHO = :CODIGO_EMPENHO, DIAS_MINIMO_VENCIMENTO = :DIAS_MINIMO_VENCIMENTO"
    ModifySQL = " WHERE ID_PARAMETROS_EMPENHO = :OLD_ID_PARAMETROS_EMPENHO"
    DeleteSQL = "DELETE /*PRG #4087*/ FROM KORVA_FIN.PARAMETROS_EMPENHO WHERE ID_PARAMETROS_EMPENHO = :OLD_ID_PARAMETROS_EMPENHO"
  end
  TLabel Label1
    Bounds = 8, 44, 60, 13
    Caption = "Empresa"
    TabOrder = 1
  end
  TDBEdit DBEdit1
    Bounds = 8, 58, 64, 21
    TabOrder = 2
    DataSource = F_ParametroFinanceiro.DS_MainTable
    DataField = "CODIGO_EMPRESA"
  end
  TSpeedButton SpeedButton1
    Bounds = 74, 58, 21, 21
    Caption = "..."
    TabOrder = 3
  end
  TDBEdit DBEdit2
    Bounds = 98, 58, 500, 21
    TabStop = False
    TabOrder = 4
    ReadOnly = True
    Color = clBtnFace
    DataSource = F_ParametroFinanceiro.DS_MainTable
    DataField = "RAZAO_SOCIAL"
  end
  TPageControl PageControl1
    Bounds = 0, 86, 1000, 634
    TabOrder = 5
    TTabSheet TabCobranca
      Caption = "Cobrança"
    end
    TTabSheet TabLiquidacao
      Caption = "Liquidação Títulos"
      TabOrder = 1
    end
    TTabSheet TabVencimentos
      Caption = "Vencimentos"
      TabOrder = 2
    end
    TTabSheet TabInstrucoes
      Caption = "Instruções"
      TabOrder = 3
    end
    TTabSheet TabGeral
      Caption = "Geral"
      TabOrder = 4
    end
  end
end
