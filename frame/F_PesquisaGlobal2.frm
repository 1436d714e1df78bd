# The field search whose every search just lists what it found (TF_PesquisaGlobal2): the tool-bar
# strip, the search panel with the search edit, the column and operator lists, the search button and
# the case options, the list over the dialog's query and the menus of the list and of the panel.
form F_PesquisaGlobal2 TF_PesquisaGlobal2
  Caption = "Pesquisa "
  ClientSize = 705, 440
  KeyPreview = True
  OnShow = FormShow
  TQuery Query
    DatabaseName = "Data_Base"
  end
  TPanel Panel_ToolBar
    Bounds = 0, 0, 705, 37
    Align = alTop
    Color = clWhite
    BevelOuter = False
    TPanel Panel_TopToolBar
      Bounds = 0, 0, 705, 5
      Align = alTop
      Color = clWhite
      BevelOuter = False
    end
    TToolBar ToolBar2
      Bounds = 0, 5, 705, 30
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
      Bounds = 0, 34, 705, 3
      Align = alBottom
      TabOrder = 2
    end
  end
  TPanel Panel1
    Bounds = 0, 37, 705, 54
    Align = alTop
    TabOrder = 1
    PopupMenu = PopupMenu2, WhileFocused
    TEdit Word_Search
      Bounds = 8, 6, 240, 21
      OnKeyDown = Word_SearchKeyDown
    end
    TComboBox ComboBox1
      Bounds = 254, 6, 170, 21
      TabOrder = 1
    end
    TComboBox ComboBox2
      Bounds = 430, 6, 100, 21
      Caption = "Contendo"
      TabOrder = 2
      Items = "Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"
      ItemIndex = 0
    end
    TButton B_Pesquisa
      Bounds = 540, 4, 90, 25
      Caption = "&Pesquisar"
      TabOrder = 3
      OnClick = B_PesquisaClick
    end
    TRadioButton RadioMaiuscula
      Bounds = 8, 32, 100, 17
      Caption = "&Maiúsculas"
      TabOrder = 4
      Checked = True
    end
    TRadioButton RadioMinuscula
      Bounds = 112, 32, 100, 17
      Caption = "Mi&núsculas"
      TabOrder = 5
    end
    TRadioButton RadioIdentico
      Bounds = 216, 32, 100, 17
      Caption = "&Idêntico"
      TabOrder = 6
    end
  end
  TDBGrid DBGrid1
    Bounds = 0, 91, 705, 349
    Align = alClient
    TabOrder = 2
    PopupMenu = PopupMenu1, WhileFocused
    OnDblClick = DBGrid1DblClick
    OnKeyDown = DBGrid1KeyDown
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
    TMenuItem Localizar1
      Caption = "&Localizar"
      ShortCut = "Enter"
      OnClick = Localizar1Click
    end
  end
end
