# The filter dialog of the list screens (TF_FiltroGlobal): the tool-bar strip with OK and Cancel,
# the criterion page (the columns, the criterion, clearing and restoring it, the operator buttons)
# and the order page (the columns, the chosen order, adding and removing, descending). The
# column lists are filled from the filtered query each time the dialog filters.
form F_FiltroGlobal TF_FiltroGlobal
  Caption = "Filtro"
  ClientSize = 477, 348
  Position = poScreenCenter
  TQuery Query1
    DatabaseName = "Data_Base"
  end
  TPanel Panel_ToolBar
    Bounds = 0, 0, 477, 37
    Align = alTop
    Color = clWhite
    BevelOuter = False
    TPanel Panel_TopToolBar
      Bounds = 0, 0, 477, 5
      Align = alTop
      Color = clWhite
      BevelOuter = False
    end
    TToolBar ToolBar1
      Bounds = 0, 5, 477, 30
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
        OnClick = B_OKClick
      end
      TSpeedButton B_Cancela
        Bounds = 71, 2, 70, 26
        Caption = "&Cancela"
        TabOrder = 2
        OnClick = B_CancelaClick
      end
    end
    TBevel Bevel_Panel
      Bounds = 0, 34, 477, 3
      Align = alBottom
      TabOrder = 2
    end
  end
  TPageControl PageControl1
    Bounds = 0, 37, 477, 311
    Align = alClient
    TabOrder = 1
    ActivePage = TabSheet1
    TTabSheet TabSheet1
      Caption = "Critério de Seleção"
      TLabel Label1
        Bounds = 8, 4, 120, 13
        Caption = "Campos disponíveis"
      end
      TListBox ListFieldWhere
        Bounds = 8, 20, 150, 250
        TabOrder = 1
        OnDblClick = ListFieldWhereDblClick
        Sorted = True
      end
      TLabel Label2
        Bounds = 166, 4, 120, 13
        Caption = "Critério"
        TabOrder = 2
      end
      TMemo MemoWhere
        Bounds = 166, 20, 295, 110
        TabOrder = 3
      end
      TSpeedButton SpeedButton1
        Bounds = 166, 134, 70, 22
        Caption = "&Limpar"
        TabOrder = 4
        OnClick = SpeedButton1Click
      end
      TSpeedButton SpeedButton2
        Bounds = 240, 134, 70, 22
        Caption = "&Restaurar"
        TabOrder = 5
        OnClick = SpeedButton2Click
      end
      TGroupBox GroupBox1
        Bounds = 166, 160, 295, 110
        Caption = "Operadores"
        TabOrder = 6
        TSpeedButton SB_Operador1
          Bounds = 8, 16, 32, 22
          Caption = "="
          Hint = "Igual"
          OnClick = OperadorClick
        end
        TSpeedButton SB_Operador2
          Bounds = 43, 16, 32, 22
          Caption = "<>"
          Hint = "Diferente"
          TabOrder = 1
          OnClick = OperadorClick
        end
        TSpeedButton SB_Operador3
          Bounds = 78, 16, 32, 22
          Caption = "<"
          Hint = "Menor"
          TabOrder = 2
          OnClick = OperadorClick
        end
        TSpeedButton SB_Operador4
          Bounds = 113, 16, 32, 22
          Caption = ">"
          Hint = "Maior"
          TabOrder = 3
          OnClick = OperadorClick
        end
        TSpeedButton SB_Operador5
          Bounds = 148, 16, 32, 22
          Caption = "<="
          Hint = "Menor ou Igual"
          TabOrder = 4
          OnClick = OperadorClick
        end
        TSpeedButton SB_Operador6
          Bounds = 183, 16, 32, 22
          Caption = ">="
          Hint = "Maior ou Igual"
          TabOrder = 5
          OnClick = OperadorClick
        end
        TSpeedButton SB_Operador7
          Bounds = 218, 16, 32, 22
          Caption = "("
          Hint = "Abre Parênteses"
          TabOrder = 6
          OnClick = OperadorClick
        end
        TSpeedButton SB_Operador8
          Bounds = 253, 16, 32, 22
          Caption = ")"
          Hint = "Fecha Parênteses"
          TabOrder = 7
          OnClick = OperadorClick
        end
        TSpeedButton SB_Operador9
          Bounds = 8, 44, 90, 22
          Caption = "E"
          TabOrder = 8
          OnClick = OperadorClick
        end
        TSpeedButton SB_Operador10
          Bounds = 102, 44, 90, 22
          Caption = "OU"
          TabOrder = 9
          OnClick = OperadorClick
        end
        TSpeedButton SB_Operador11
          Bounds = 196, 44, 90, 22
          Caption = "Iniciado por"
          TabOrder = 10
          OnClick = OperadorClick
        end
        TSpeedButton SB_Operador12
          Bounds = 8, 70, 90, 22
          Caption = "Contendo"
          TabOrder = 11
          OnClick = OperadorClick
        end
        TSpeedButton SB_Operador13
          Bounds = 102, 70, 90, 22
          Caption = "Finalizado por"
          TabOrder = 12
          OnClick = OperadorClick
        end
        TSpeedButton SB_Operador14
          Bounds = 196, 70, 90, 22
          Caption = "Período"
          TabOrder = 13
          OnClick = OperadorClick
        end
      end
    end
    TTabSheet TabSheet2
      Caption = "Classificação"
      TabOrder = 1
      TLabel Label3
        Bounds = 8, 4, 120, 13
        Caption = "Campos disponíveis"
      end
      TListBox ListFieldOrder
        Bounds = 8, 20, 180, 250
        TabOrder = 1
        OnDblClick = ListFieldOrderDblClick
        Sorted = True
      end
      TLabel Label4
        Bounds = 284, 4, 120, 13
        Caption = "Classificar por"
        TabOrder = 2
      end
      TListBox ListFieldOrderSelect
        Bounds = 284, 20, 180, 250
        TabOrder = 3
        OnDblClick = ListFieldOrderSelectDblClick
      end
      TSpeedButton B_adiciona
        Bounds = 194, 60, 84, 24
        Caption = "&Adiciona >>"
        TabOrder = 4
        OnClick = B_adicionaClick
      end
      TSpeedButton B_Remove
        Bounds = 194, 90, 84, 24
        Caption = "<< &Remove"
        TabOrder = 5
        OnClick = B_RemoveClick
      end
      TCheckBox ckDesc
        Bounds = 194, 124, 90, 17
        Caption = "Decrescente"
        TabOrder = 6
      end
    end
  end
end
