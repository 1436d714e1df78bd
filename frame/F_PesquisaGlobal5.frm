# The field search that picks the only row found (TF_PesquisaGlobal5): the tool-bar strip with its
# search button, the search panel with the search edit, the column and operator lists and the case
# options, the list over the dialog's query and the menus of the list and of the search edit.
form F_PesquisaGlobal5 TF_PesquisaGlobal5
  Caption = "Pesquisa "
  ClientSize = 540, 438
  OnShow = FormShow
  TQuery Query
    DatabaseName = "Data_Base"
    AfterOpen = QueryAfterOpen
  end
  TPanel Panel_ToolBar
    Bounds = 0, 0, 540, 37
    Align = alTop
    Color = clWhite
    BevelOuter = False
    TPanel Panel_TopToolBar
      Bounds = 0, 0, 540, 5
      Align = alTop
      Color = clWhite
      BevelOuter = False
    end
    TToolBar ToolBar2
      Bounds = 0, 5, 540, 30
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
      TSpeedButton B_Localiza
        Bounds = 149, 2, 70, 26
        Caption = "&Localizar"
        Hint = "Localiza um registro"
        Enabled = False
        TabOrder = 4
        OnClick = B_LocalizaClick
      end
      TSpeedButton B_Tabela
        Bounds = 219, 2, 70, 26
        Caption = "&Tabela"
        Visible = False
        TabOrder = 5
      end
    end
    TBevel Bevel_Panel
      Bounds = 0, 34, 540, 3
      Align = alBottom
      TabOrder = 2
    end
  end
  TPanel Panel1
    Bounds = 0, 37, 540, 54
    Align = alTop
    TabOrder = 1
    TEdit Word_Search
      Bounds = 8, 6, 240, 21
      PopupMenu = PopupMenu2, WhileFocused
      OnKeyDown = Word_SearchKeyDown
      OnChange = Word_SearchChange
    end
    TComboBox ComboBox1
      Bounds = 254, 6, 170, 21
      TabOrder = 1
    end
    TComboBox ComboBox2
      Bounds = 430, 6, 100, 21
      Caption = "Iniciado"
      TabOrder = 2
      Items = "Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"
      ItemIndex = 0
    end
    TRadioButton RadioMaiuscula
      Bounds = 8, 32, 100, 17
      Caption = "&Maiúsculas"
      TabOrder = 3
      Checked = True
    end
    TRadioButton RadioMinuscula
      Bounds = 112, 32, 100, 17
      Caption = "Mi&núsculas"
      TabOrder = 4
    end
    TRadioButton RadioIdentico
      Bounds = 216, 32, 100, 17
      Caption = "&Idêntico"
      TabOrder = 5
    end
  end
  TDBGrid DBGrid1
    Bounds = 0, 91, 540, 347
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
      Caption = "&Localizar"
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
      Caption = "Localizar"
      ShortCut = "Enter"
      OnClick = Localizar1Click
    end
  end
end
