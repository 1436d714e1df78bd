# The error dialog (TF_Erro): no border, white, centred on the screen; the background picture over
# the whole client area, the icon above the memo that shows the ERP's message, the OK button and the
# memo's menu that copies the texts; the form's texts per language (the lost connection).
form F_Erro TF_Erro
  Caption = "Mensagem"
  Color = clWhite
  ClientSize = 479, 208
  Position = poScreenCenter
  BorderStyle = bsNone
  TImage Image1
    Bounds = 0, 0, 479, 208
    Picture = "erro_fundo.png"
  end
  TImage Image2
    Bounds = 164, 14, 48, 48
    TabOrder = 1
    Picture = "erro_icone.png"
  end
  TMemo Memo1
    Bounds = 159, 71, 305, 90
    TabOrder = 2
    Color = clWhite
    Font = "Arial", 10
    FontColor = clNavy
    PopupMenu = PopupMenu1, Window
    ReadOnly = True
    BorderStyle = bsNone
  end
  TSpeedButton SpeedButton1
    Bounds = 270, 169, 100, 25
    Caption = "&OK"
    TabOrder = 3
    Font = "Tahoma", 8, Bold
    Flat = False
    OnClick = SpeedButton1Click
  end
  TPopupMenu PopupMenu1
    TMenuItem Copiarinformaestcnicas1
      Caption = "Copiar informações técnicas"
      OnClick = Copiarinformaestcnicas1Click
    end
    TMenuItem Fechar1
      Caption = "Fechar"
      ShortCut = "Enter"
      OnClick = SpeedButton1Click
    end
  end
  TsiLang siLang_F_Erro
    LangNames = "Portuguese", "Spanish", "English"
    Text = "IDS_0", "String", "A conexão com o banco de dados foi perdida", "Se perdió la conexión con la base de datos", "The connection to the database was lost"
  end
end
