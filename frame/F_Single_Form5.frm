# The plain screens' base (TF_Single_Form5): sizeable, black text, the keys seen by the form first;
# the close button in the tool bar and Escape in the pop-up menu.
form F_Single_Form5 TF_Single_Form5 inherits F_Global_Form5
  BorderStyle = bsSizeable
  FontColor = clBlack
  KeyPreview = True
  PopupMenu = PopupMenu3
  OnCreate = FormCreate
  OnShow = FormShow
  OnDestroy = FormDestroy
  OnKeyPress = FormKeyPress
  inherited Panel_ToolBar
    inherited ToolBar1
      TSpeedButton B_Sair
        Bounds = 1, 2, 70, 26
        Caption = "&Sair"
        Hint = "Fechar a tela"
        TabOrder = 1
        Font = "Tahoma", 8, Bold
        FontColor = clNavy
        Glyph = "sair.png"
        OnClick = B_SairClick
      end
    end
  end
  TPopupMenu PopupMenu3
    TMenuItem Sair1
      Caption = "&Sair"
      ShortCut = "Esc"
      OnClick = Sair1Click
    end
  end
end
