# The search for report criteria (TF_PesquisaGlobal5Report): the search panel with the search edit,
# the column and operator lists, the case options and the active/inactive filter; the tool-bar strip
# with its search button; the selection buttons at the bottom; the list with its selection column,
# nine data columns and the hidden active column over the dialog's query, whose update object has no
# statements (the ticks stay in the cache); the menus of the list and of the search edit.
form F_PesquisaGlobal5Report TF_PesquisaGlobal5Report
  Caption = "Pesquisa "
  ClientSize = 526, 380
  OnCreate = FormCreate
  OnShow = FormShow
  OnCloseQuery = FormCloseQuery
  TQuery Query
    DatabaseName = "Data_Base"
    CachedUpdates = True
    UpdateObject = UPD_Query
  end
  TUpdateSQL UPD_Query
  end
  TPanel Panel_ToolBar
    Bounds = 0, 0, 526, 37
    Align = alTop
    Color = clWhite
    BevelOuter = False
    TPanel Panel_TopToolBar
      Bounds = 0, 0, 526, 5
      Align = alTop
      Color = clWhite
      BevelOuter = False
    end
    TToolBar ToolBar2
      Bounds = 0, 5, 526, 30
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
      Bounds = 0, 34, 526, 3
      Align = alBottom
      TabOrder = 2
    end
  end
  TPanel Panel1
    Bounds = 0, 37, 526, 58
    Align = alTop
    TabOrder = 1
    TEdit Word_Search
      Bounds = 8, 6, 170, 21
      PopupMenu = PopupMenu2, WhileFocused
      OnKeyDown = Word_SearchKeyDown
      OnChange = Word_SearchChange
    end
    TComboBox ComboBox1
      Bounds = 184, 6, 130, 21
      TabOrder = 1
    end
    TComboBox ComboBox2
      Bounds = 320, 6, 90, 21
      Caption = "Iniciado"
      TabOrder = 2
      Items = "Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"
      ItemIndex = 0
    end
    TRadioButton RadioMaiuscula
      Bounds = 8, 34, 96, 17
      Caption = "&Maiúsculas"
      TabOrder = 3
      Checked = True
    end
    TRadioButton RadioMinuscula
      Bounds = 108, 34, 96, 17
      Caption = "Mi&núsculas"
      TabOrder = 4
    end
    TRadioButton RadioIdentico
      Bounds = 208, 34, 96, 17
      Caption = "&Idêntico"
      TabOrder = 5
    end
    TPanel pnlAtivo
      Bounds = 418, 4, 100, 50
      TabOrder = 6
      TCheckBox chkAtivos
        Bounds = 8, 4, 84, 17
        Caption = "Ativos"
        # Checked before its handler is bound: the state the resource gives runs no search.
        Checked = True
        OnClick = chkAtivosClick
      end
      TCheckBox chkInativos
        Bounds = 8, 26, 84, 17
        Caption = "Inativos"
        TabOrder = 1
        OnClick = chkInativosClick
      end
    end
  end
  TPanel pnlMultiplasSelecao
    Bounds = 0, 348, 526, 32
    Align = alBottom
    TabOrder = 2
    TSpeedButton b_SelecionarTodos
      Bounds = 4, 3, 110, 26
      Caption = "Todos"
      Hint = "Selecionar Todos"
      OnClick = b_SelecionarTodosClick
    end
    TSpeedButton b_DesmarcarTodos
      Bounds = 118, 3, 110, 26
      Caption = "Nenhum"
      Hint = "Desmarcar Todos"
      TabOrder = 1
      OnClick = b_DesmarcarTodosClick
    end
    TSpeedButton b_InverterSelecao
      Bounds = 232, 3, 110, 26
      Caption = "Inverter"
      Hint = "Inverter Seleção"
      TabOrder = 2
      OnClick = b_InverterSelecaoClick
    end
  end
  TcxGrid cxGrid1
    Bounds = 0, 95, 526, 253
    Align = alClient
    TabOrder = 3
    PopupMenu = PopupMenu1, WhileFocused
    View = cxGrid1DBTableView1
  end
  TDataSource DataSource1
    DataSet = Query
  end
  TcxGridDBTableView cxGrid1DBTableView1
    DataSource = DataSource1
    Column = "Sel", ""
    Column.Width = 30
    Column.CheckBox = True
    Column.ValueChecked = "1"
    Column.ValueUnchecked = "0"
    Column = "", ""
    Column.HeaderAlignment = taCenter
    Column = "", ""
    Column.HeaderAlignment = taCenter
    Column = "", ""
    Column.HeaderAlignment = taCenter
    Column = "", ""
    Column.HeaderAlignment = taCenter
    Column = "", ""
    Column.HeaderAlignment = taCenter
    Column = "", ""
    Column.HeaderAlignment = taCenter
    Column = "", ""
    Column.HeaderAlignment = taCenter
    Column = "", ""
    Column.HeaderAlignment = taCenter
    Column = "", ""
    Column.HeaderAlignment = taCenter
    Column = "", ""
    Column.Visible = False
    OnDblClick = cxGrid1DBTableView1DblClick
    OnCustomDrawCell = cxGrid1DBTableView1CustomDrawCell
  end
  TPopupMenu PopupMenu1
    TMenuItem Pesquisar1
      Caption = "&Localizar"
      ShortCut = "F3"
      OnClick = Pesquisar1Click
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
