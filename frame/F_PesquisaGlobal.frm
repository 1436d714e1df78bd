# The word search (TF_PesquisaGlobal): the tool-bar strip, the search panel with the search modes,
# the search edit and its button, the list over the caller's query (its statement is the caller's)
# and the menus of the list and of the panel.
form F_PesquisaGlobal TF_PesquisaGlobal
  Caption = "Pesquisa "
  ClientSize = 426, 336
  Position = poScreenCenter
  OnShow = FormShow
  TQuery Query
    DatabaseName = "Data_Base"
  end
  TPanel Panel_ToolBar
    Bounds = 0, 0, 426, 37
    Align = alTop
    Color = clWhite
    BevelOuter = False
    TPanel Panel_TopToolBar
      Bounds = 0, 0, 426, 5
      Align = alTop
      Color = clWhite
      BevelOuter = False
    end
    TToolBar ToolBar1
      Bounds = 0, 5, 426, 30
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
      TToolButton ToolButton1
        Bounds = 141, 4, 8, 22
        TabOrder = 3
      end
      TSpeedButton B_Tabela
        Bounds = 149, 2, 70, 26
        Caption = "&Tabela"
        Visible = False
        TabOrder = 4
      end
    end
    TBevel Bevel_Panel
      Bounds = 0, 34, 426, 3
      Align = alBottom
      TabOrder = 2
    end
  end
  TPanel Panel1
    Bounds = 0, 37, 426, 62
    Align = alTop
    TabOrder = 1
    PopupMenu = PopupMenu2, WhileFocused
    TLabel Label1
      Bounds = 8, 7, 100, 15
      Caption = "Modo de Pesquisa:"
    end
    TRadioButton RadioButton1
      Bounds = 112, 6, 82, 17
      Caption = "Conteúdo"
      Hint = "Considera o conteúdo do campo para executar a pesquisa"
      TabOrder = 1
      Checked = True
    end
    TRadioButton RadioButton2
      Bounds = 198, 6, 96, 17
      Caption = "Iniciado por"
      Hint = "Considera o início do campo para executar a pesquisa"
      TabOrder = 2
    end
    TRadioButton RadioButton3
      Bounds = 298, 6, 112, 17
      Caption = "Finalizado por"
      Hint = "Considera o final do campo para executar a pesquisa"
      TabOrder = 3
    end
    TEdit Word_Search
      Bounds = 8, 32, 310, 21
      TabOrder = 4
    end
    TButton B_Pesquisa
      Bounds = 326, 30, 90, 25
      Caption = "&Pesquisar"
      TabOrder = 5
      OnClick = B_PesquisaClick
    end
  end
  TDBGrid DBGrid1
    Bounds = 0, 99, 426, 237
    Align = alClient
    TabOrder = 2
    PopupMenu = PopupMenu1, WhileFocused
    OnDblClick = DBGrid1DblClick
    DataSource = DataSource1
    ReadOnly = True
    TitleBold = True
    OnTitleClick = DBGrid1TitleClick
  end
  TDataSource DataSource1
    DataSet = Query
  end
  TPopupMenu PopupMenu1
    TMenuItem Pesquisar1
      Caption = "&Pesquisar"
      ShortCut = "F3"
      OnClick = Pesquisar1Click
    end
    TMenuItem N1
      Caption = "-"
    end
    TMenuItem OK1
      Caption = "OK"
      ShortCut = "Enter"
      OnClick = OK1Click
    end
    TMenuItem Cancela1
      Caption = "Cancela"
      ShortCut = "Esc"
      OnClick = Cancela1Click
    end
  end
  TPopupMenu PopupMenu2
    TMenuItem Pesquisar2
      Caption = "&Localizar"
      ShortCut = "Enter"
      OnClick = Pesquisar2Click
    end
  end
end
