# The record base form of Paramira (TF_DetailGrid5): the pop-up menus of the form and of a
# descendant's detail grid, the translations with the questions the form asks, and the white
# tool-bar strip with New, Save and Exit between their dividers.
form F_DetailGrid5 TF_DetailGrid5
  Caption = "F_DetailGrid5"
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
      ShortCut = "Enter"
    end
    TMenuItem Exclui1
      Caption = "&Exclui"
      ShortCut = "Ctrl+Del"
    end
  end
  TsiLang siLang_F_DetailGrid5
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
    Text = "B_Novo", "Hint", "Gravar e inserir um registro", "Grabar e insertar un registro", "Save and insert a record"
    Text = "B_Grava", "Hint", "Gravar e fechar a tela", "Grabar y cerrar la pantalla", "Save and close the screen"
    Text = "B_Sair", "Hint", "Fechar a janela", "Cerrar la ventana", "Close the window"
    Text = "IDS_0", "String", "Deseja excluir registro?", "Desea borrar el registro?", "Do you delete record?"
    Text = "IDS_1", "String", "Dados alterados. Deseja gravar o registro?", "Desea gravar el registro?", "Do you save record?"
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
        Hint = "Gravar e inserir um registro"
        TabOrder = 1
        OnClick = B_NovoClick
      end
      TToolButton Template_Separator1
        Bounds = 68, 4, 8, 22
        TabOrder = 2
      end
      TSpeedButton B_Grava
        Bounds = 76, 2, 67, 26
        Caption = "&Grava"
        Hint = "Gravar e fechar a tela"
        TabOrder = 3
        OnClick = B_GravaClick
      end
      TToolButton Template_Separator2
        Bounds = 143, 4, 8, 22
        TabOrder = 4
      end
      TSpeedButton B_Sair
        Bounds = 151, 2, 67, 26
        Caption = "&Sair"
        Hint = "Fechar a janela"
        TabOrder = 5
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
