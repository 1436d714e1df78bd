# The criteria filter of the financial-parameter list (TF_FiltroGlobal2): the criteria rows in the
# cache of their query, the tool-bar strip with OK and Cancel, the header of the row grid and the
# grid of row panels (connector, field, operator, two values) with its navigator. The field list
# is filled when the dialog opens, from the list query's fields.
form F_FiltroGlobal2 TF_FiltroGlobal2
  Caption = "Filtro"
  ClientSize = 585, 317
  Position = poScreenCenter
  TDataSource DS_Criterio
    DataSet = Q_Criterio
  end
  TQuery Q_Criterio
    DatabaseName = "Data_Base"
    CachedUpdates = True
    AfterInsert = Q_CriterioAfterInsert
    SQL = "SELECT CAST(RPAD(' ', 2) AS VARCHAR(2)) CONECTOR, CAST(RPAD(' ', 30) AS VARCHAR(30)) CAMPO, CAST(RPAD(' ', 15) AS VARCHAR(15)) OPERADOR, CAST(RPAD(' ', 40) AS VARCHAR(40)) VALOR1, CAST(RPAD(' ', 40) AS VARCHAR(40)) VALOR2 FROM DUAL where 1 = 0"
    UpdateObject = Upd_Criterio
  end
  TUpdateSQL Upd_Criterio
    InsertSQL = "/* inserido para permitir inserir */"
    ModifySQL = "/* inserido para permitir alterar */"
    DeleteSQL = "/* inserido para permitir excluir */"
  end
  TQuery QryTeste
    DatabaseName = "Data_Base"
  end
  TPanel Panel_ToolBar
    Bounds = 0, 0, 585, 37
    Align = alTop
    Color = clWhite
    BevelOuter = False
    TPanel Panel_TopToolBar
      Bounds = 0, 0, 585, 5
      Align = alTop
      Color = clWhite
      BevelOuter = False
    end
    TToolBar ToolBar1
      Bounds = 0, 5, 585, 30
      Align = alTop
      TabOrder = 1
      Color = clWhite
      TPanel Panel_Separator_1
        Bounds = 0, 0, 1, 26
        Color = clWhite
        BevelOuter = False
      end
      TSpeedButton B_OK
        Bounds = 1, 2, 70, 26
        Caption = "&OK"
        TabOrder = 1
        OnClick = B_OK1Click
      end
      TSpeedButton B_Cancela
        Bounds = 71, 2, 70, 26
        Caption = "&Cancela"
        TabOrder = 2
        OnClick = B_Cancela1Click
      end
    end
    TBevel Bevel_Panel
      Bounds = 0, 34, 585, 3
      Align = alBottom
      TabOrder = 2
    end
  end
  TPanel Panel1
    Bounds = 0, 37, 585, 280
    Align = alClient
    TabOrder = 1
    TPanel Panel2
      Bounds = 0, 0, 585, 38
      Align = alTop
      TLabel Label5
        Bounds = 8, 3, 140, 13
        Caption = "Critério de Seleção"
        Font = "Tahoma", 8, Bold
      end
      TLabel Label1
        Bounds = 56, 21, 140, 13
        Caption = "Campo"
        TabOrder = 1
      end
      TLabel Label2
        Bounds = 222, 21, 140, 13
        Caption = "Operador"
        TabOrder = 2
      end
      TLabel Label3
        Bounds = 330, 21, 140, 13
        Caption = "Valor"
        TabOrder = 3
      end
    end
    TDBCtrlGrid DBCtrlGrid1
      Bounds = 0, 38, 585, 216
      TabOrder = 1
      DataSource = DS_Criterio
      RowCount = 8
      inherited DBCtrlGrid1Panel
        Bounds = 0, 0, 640, 480
        Visible = False
        BevelOuter = False
        TDBComboBox DBComboBox3
          Bounds = 4, 3, 46, 21
          Items = "E", "OU"
          DataSource = DS_Criterio
          DataField = "CONECTOR"
        end
        TDBComboBox DBComboBox1
          Bounds = 52, 3, 166, 21
          TabOrder = 1
          DataSource = DS_Criterio
          DataField = "CAMPO"
        end
        TDBComboBox DBComboBox2
          Bounds = 220, 3, 106, 21
          TabOrder = 2
          Items = "CONTENDO", "DENTRO", "DIFERENTE", "ENTRE", "FINALIZADO", "IGUAL", "INICIADO", "MAIOR", "MAIOR IGUAL", "MENOR", "MENOR IGUAL", "NULO"
          OnChange = DBComboBox2Change
          DataSource = DS_Criterio
          DataField = "OPERADOR"
        end
        TDBEdit DBEdit1
          Bounds = 328, 3, 124, 21
          TabOrder = 3
          OnClick = DBEdit1Click
          DataSource = DS_Criterio
          DataField = "VALOR1"
        end
        TDBEdit DBEdit2
          Bounds = 454, 3, 124, 21
          TabOrder = 4
          OnClick = DBEdit2Click
          OnDblClick = DBEdit2Click
          OnEnter = DBEdit2Click
          DataSource = DS_Criterio
          DataField = "VALOR2"
        end
      end
    end
    TDBNavigator DBNavigator1
      Bounds = 4, 256, 60, 22
      TabOrder = 2
      DataSource = DS_Criterio
      VisibleButtons = nbInsert, nbDelete
      ConfirmDelete = False
    end
  end
end
