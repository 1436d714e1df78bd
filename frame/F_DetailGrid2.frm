# The record base form of Bordalis (TF_DetailGrid2): the pop-up menus of the form and of a
# descendant's detail grid, the translations, and the white tool-bar strip with New, Save and Exit.
form F_DetailGrid2 TF_DetailGrid2
  Caption = "F_DetailGrid2"
  ClientSize = 420, 260
  Position = poScreenCenter
  BorderIcons = biSystemMenu, biMinimize
  KeyPreview = True
  PopupMenu = PopupMenu1
  OnCreate = FormCreate
  OnShow = FormShow
  OnActivate = FormActivate
  OnClose = FormClose
  OnKeyPress = FormKeyPress
  TPopupMenu PopupMenu1
    TMenuItem Novo1
      Caption = "&Novo"
      ShortCut = "Ins"
      OnClick = Novo1Click
    end
    TMenuItem Grava1
      Caption = "&Grava"
      ShortCut = "Ctrl+S"
      OnClick = Grava1Click
    end
    TMenuItem N1
      Caption = "-"
    end
    TMenuItem Sair1
      Caption = "&Sair"
      ShortCut = "Esc"
      OnClick = Sair1Click
    end
  end
  TPopupMenu PopupMenu2
    TMenuItem Adiciona1
      Caption = "&Adiciona"
      ShortCut = "Ins"
    end
    TMenuItem Modifica1
      Caption = "&Modifica"
      ShortCut = "Alt+Enter"
    end
    TMenuItem Exclui1
      Caption = "&Exclui"
      ShortCut = "Ctrl+Del"
    end
  end
  TsiLang siLang_F_DetailGrid2
    LangNames = "Portuguese", "Spanish", "English"
    Text = "B_Novo", "Caption", "&Novo", "&Nuevo", "&New"
    Text = "B_Grava", "Caption", "&Grava", "&Graba", "&Save"
    Text = "B_Sair", "Caption", "&Sair", "&Salir", "&Exit"
    Text = "Novo1", "Caption", "&Novo", "&Nuevo", "&New"
    Text = "Grava1", "Caption", "&Grava", "&Graba", "&Save"
    Text = "Sair1", "Caption", "&Sair", "&Salir", "&Exit"
    Text = "Adiciona1", "Caption", "&Adiciona", "&Agrega", "&Add"
    Text = "Modifica1", "Caption", "&Modifica", "&Modifica", "&Modify"
    Text = "Exclui1", "Caption", "&Exclui", "&Elimina", "&Delete"
    Text = "B_Novo", "Hint", "Grava e insere um novo registro", "Graba e inserta un nuevo registro", "Saves and inserts a new record"
    Text = "B_Grava", "Hint", "Grava e fecha a tela", "Graba y cierra la pantalla", "Saves and closes the screen"
    Text = "B_Sair", "Hint", "Fechar a tela", "Cerrar la pantalla", "Closes the screen"
  end
  TPanel Panel_ToolBar
    Bounds = 0, 0, 420, 37
    Align = alTop
    Color = clWhite
    BevelOuter = False
    TPanel Panel_TopToolBar
      Bounds = 0, 0, 420, 5
      Align = alTop
      Color = clWhite
      BevelOuter = False
    end
    TToolBar ToolBar1
      Bounds = 0, 5, 420, 30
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
        Hint = "Grava e insere um novo registro"
        TabOrder = 1
        Font = "Tahoma", 8, Bold
        FontColor = clNavy
        OnClick = B_NovoClick
      end
      TSpeedButton B_Grava
        Bounds = 68, 2, 67, 26
        Caption = "&Grava"
        Hint = "Grava e fecha a tela"
        TabOrder = 2
        Font = "Tahoma", 8, Bold
        FontColor = clNavy
        OnClick = B_GravaClick
      end
      TSpeedButton B_Sair
        Bounds = 135, 2, 67, 26
        Caption = "&Sair"
        Hint = "Fechar a tela"
        TabOrder = 3
        Font = "Tahoma", 8, Bold
        FontColor = clNavy
        OnClick = B_SairClick
      end
    end
    TBevel Bevel_Panel
      Bounds = 0, 34, 420, 3
      Align = alBottom
      TabOrder = 2
    end
  end
end
