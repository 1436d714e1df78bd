# The list base form of Bordalis (TF_EntryGrid2): the pop-up menu of every list with the rights
# item, and the white tool-bar strip with New, Change, Delete, Filter, Print and Exit.
form F_EntryGrid2 TF_EntryGrid2
  Caption = "F_EntryGrid2"
  Position = poScreenCenter
  KeyPreview = True
  PopupMenu = PopupMenu1
  OnCreate = FormCreate
  OnShow = FormShow
  OnDestroy = FormDestroy
  OnKeyPress = FormKeyPress
  TPopupMenu PopupMenu1
    TMenuItem Novo1
      Caption = "&Novo"
      ShortCut = "Insert"
      OnClick = Novo1Click
    end
    TMenuItem Altera1
      Caption = "&Altera"
      ShortCut = "Alt+Enter"
      OnClick = Altera1Click
    end
    TMenuItem Exclui1
      Caption = "&Exclui"
      ShortCut = "Ctrl+Del"
      OnClick = Exclui1Click
    end
    TMenuItem N1
      Caption = "-"
    end
    TMenuItem Filtro1
      Caption = "&Filtro"
      ShortCut = "Ctrl+F"
      OnClick = Filtro1Click
    end
    TMenuItem Imprime1
      Caption = "&Imprime"
      ShortCut = "Ctrl+P"
      OnClick = Imprime1Click
    end
    TMenuItem N2
      Caption = "-"
    end
    TMenuItem Sair1
      Caption = "&Sair"
      ShortCut = "Alt+F4"
      OnClick = Sair1Click
    end
    TMenuItem N3
      Caption = "-"
    end
    TMenuItem Permisses1
      Caption = "Permissões"
    end
  end
  TPanel Panel_ToolBar
    Bounds = 0, 0, 640, 37
    Align = alTop
    Color = clWhite
    BevelOuter = False
    TPanel Panel_TopToolBar
      Bounds = 0, 0, 640, 5
      Align = alTop
      Color = clWhite
      BevelOuter = False
    end
    TToolBar ToolBar1
      Bounds = 0, 5, 640, 30
      Align = alTop
      TabOrder = 1
      Color = clWhite
      ButtonWidth = 67
      ButtonHeight = 26
      TPanel Panel_Separator_1
        Bounds = 0, 0, 1, 26
        Color = clWhite
        BevelOuter = False
      end
      TSpeedButton B_Novo
        Bounds = 1, 2, 67, 26
        Caption = "&Novo"
        Hint = "Cria um novo registro"
        TabOrder = 1
      end
      TSpeedButton B_Altera
        Bounds = 68, 2, 67, 26
        Caption = "&Altera"
        Hint = "Altera o registro corrente"
        TabOrder = 2
        OnClick = B_AlteraClick
      end
      TSpeedButton B_Exclui
        Bounds = 135, 2, 67, 26
        Caption = "&Exclui"
        Hint = "Exclui o registro corrente"
        TabOrder = 3
        OnClick = B_ExcluiClick
      end
      TToolButton ToolButton5
        Bounds = 202, 4, 8, 22
        TabOrder = 4
      end
      TSpeedButton B_Filtro
        Bounds = 210, 2, 67, 26
        Caption = "&Filtro"
        Hint = "Filtra os dados"
        TabOrder = 5
        OnClick = B_FiltroClick
      end
      TSpeedButton B_Print
        Bounds = 277, 2, 67, 26
        Caption = "&Imprime"
        Hint = "Imprime relatório de conferência"
        Enabled = False
        TabOrder = 6
        OnClick = B_PrintClick
      end
      TToolButton ToolButton6
        Bounds = 344, 4, 8, 22
        TabOrder = 7
      end
      TSpeedButton B_Sair
        Bounds = 352, 2, 67, 26
        Caption = "&Sair"
        Hint = "Fechar a tela"
        TabOrder = 8
        OnClick = B_SairClick
      end
    end
    TBevel Bevel_Panel
      Bounds = 0, 34, 640, 3
      Align = alBottom
      TabOrder = 2
    end
  end
end
