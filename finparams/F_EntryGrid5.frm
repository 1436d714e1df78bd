# The list base form of Paramira (TF_EntryGrid5): the pop-up menu of every list, the listed query
# with its update object, the criteria of the last filter kept in a query of their own, the white
# tool-bar strip with New, Change, Delete, Locate, Search, Filter, Print and Exit, and the
# translations.
form F_EntryGrid5 TF_EntryGrid5
  Caption = "EntryGrid5"
  ClientSize = 560, 340
  Position = poScreenCenter
  PopupMenu = PopupMenu1
  OnShow = FormShow
  OnClose = FormClose
  OnDestroy = FormDestroy
  OnKeyPress = FormKeyPress
  TPopupMenu PopupMenu1
    TMenuItem Novo1
      Caption = "&Novo"
      ShortCut = "Ins"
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
  end
  TQuery MainTable
    DatabaseName = "Data_Base"
    CachedUpdates = True
    UpdateObject = UPD_MainTable
    AfterOpen = MainTableAfterOpen
    AfterPost = MainTableAfterPost
    AfterDelete = MainTableAfterDelete
  end
  TDataSource DS_MainTable
    DataSet = MainTable
  end
  TUpdateSQL UPD_MainTable
  end
  TQuery Q_Criterio_Filtro2
    DatabaseName = "Data_Base"
    SQL = "SELECT CAST(RPAD(' ', 2) AS VARCHAR(2)) CONECTOR, CAST(RPAD(' ', 30) AS VARCHAR(30)) CAMPO, CAST(RPAD(' ', 15) AS VARCHAR(15)) OPERADOR, CAST(RPAD(' ', 40) AS VARCHAR(40)) VALOR1, CAST(RPAD(' ', 40) AS VARCHAR(40)) VALOR2 FROM DUAL where 1 = 0"
    CachedUpdates = True
    UpdateObject = Upd_Criterio
  end
  TUpdateSQL Upd_Criterio
    ModifySQL = "/* inserido para permitir alterar */"
    InsertSQL = "/* inserido para permitir inserir */"
    DeleteSQL = "/* inserido para permitir excluir */"
  end
  TPanel Template_Panel1
    Bounds = 0, 0, 560, 37
    Align = alTop
    BevelOuter = False
    TPanel Panel_ToolBar
      Bounds = 0, 0, 560, 37
      Align = alClient
      Color = clWhite
      BevelOuter = False
      TPanel Panel_TopToolBar
        Bounds = 0, 0, 560, 5
        Align = alTop
        Color = clWhite
        BevelOuter = False
      end
      TToolBar ToolBar1
        Bounds = 0, 5, 560, 30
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
        TToolButton Template_Separator1
          Bounds = 202, 4, 8, 22
          TabOrder = 4
        end
        TSpeedButton B_Localiza
          Bounds = 210, 2, 67, 26
          Caption = "&Localiza"
          Hint = "Localiza um registro"
          TabOrder = 5
          OnClick = B_LocalizaClick
        end
        TSpeedButton B_Pesquisa_Principal
          Bounds = 277, 2, 67, 26
          Caption = "&Pesquisa"
          Hint = "Localiza um registro"
          Visible = False
          TabOrder = 6
        end
        TSpeedButton B_Filtro
          Bounds = 277, 2, 67, 26
          Caption = "&Filtro"
          Hint = "Filtra os dados"
          TabOrder = 7
          OnClick = B_FiltroClick
        end
        TToolButton Template_Separator2
          Bounds = 344, 4, 8, 22
          TabOrder = 8
        end
        TSpeedButton B_Print
          Bounds = 352, 2, 67, 26
          Caption = "&Imprime"
          Hint = "Imprime relatório de conferência"
          TabOrder = 9
          OnClick = B_PrintClick
        end
        TToolButton Template_Separator3
          Bounds = 419, 4, 8, 22
          TabOrder = 10
        end
        TSpeedButton B_Sair
          Bounds = 427, 2, 67, 26
          Caption = "&Sair"
          Hint = "Fechar a janela"
          TabOrder = 11
          OnClick = B_SairClick
        end
      end
      TBevel Bevel_Panel
        Bounds = 0, 34, 560, 3
        Align = alBottom
        TabOrder = 2
      end
    end
  end
  TsiLang siLang_F_EntryGrid5
    LangNames = "Portuguese", "Spanish", "English"
    Text = "B_Novo", "Caption", "&Novo", "&Nuevo", "&New"
    Text = "B_Novo", "Hint", "Cria um novo registro", "Crea un nuevo registro", "Creates a new record"
    Text = "B_Altera", "Caption", "&Altera", "&Modifica", "&Change"
    Text = "B_Altera", "Hint", "Altera o registro corrente", "Modifica el registro corriente", "Changes the current record"
    Text = "B_Exclui", "Caption", "&Exclui", "&Elimina", "&Delete"
    Text = "B_Exclui", "Hint", "Exclui o registro corrente", "Elimina el registro corriente", "Deletes the current record"
    Text = "B_Localiza", "Caption", "&Localiza", "&Localiza", "&Locate"
    Text = "B_Localiza", "Hint", "Localiza um registro", "Localiza un registro", "Locates a record"
    Text = "B_Pesquisa_Principal", "Caption", "&Pesquisa", "&Busca", "&Search"
    Text = "B_Pesquisa_Principal", "Hint", "Localiza um registro", "Localiza un registro", "Locates a record"
    Text = "B_Filtro", "Caption", "&Filtro", "&Filtro", "&Filter"
    Text = "B_Filtro", "Hint", "Filtra os dados", "Filtra los datos", "Filters the data"
    Text = "B_Print", "Caption", "&Imprime", "&Imprime", "&Print"
    Text = "B_Print", "Hint", "Imprime relatório de conferência", "Imprime informe de conferencia", "Prints a check report"
    Text = "B_Sair", "Caption", "&Sair", "&Salir", "&Exit"
    Text = "B_Sair", "Hint", "Fechar a janela", "Cerrar la ventana", "Closes the window"
    Text = "Novo1", "Caption", "&Novo", "&Nuevo", "&New"
    Text = "Altera1", "Caption", "&Altera", "&Modifica", "&Change"
    Text = "Exclui1", "Caption", "&Exclui", "&Elimina", "&Delete"
    Text = "Filtro1", "Caption", "&Filtro", "&Filtro", "&Filter"
    Text = "Imprime1", "Caption", "&Imprime", "&Imprime", "&Print"
    Text = "Sair1", "Caption", "&Sair", "&Salir", "&Exit"
    Text = "IDS_0", "String", "Listagem ", "Listado", "Report"
  end
end
