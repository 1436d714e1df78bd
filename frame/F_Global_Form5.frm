# The form with the white tool-bar strip at the top (TF_Global_Form5): the strip, its top panel,
# the tool bar that starts with a white divider of one pixel, and the line under the strip.
form F_Global_Form5 TF_Global_Form5
  Caption = "<Inserir um Título>"
  ClientSize = 398, 210
  Position = poScreenCenter
  BorderStyle = bsSingle
  TPanel Panel_ToolBar
    Bounds = 0, 0, 398, 37
    Align = alTop
    Color = clWhite
    BevelOuter = False
    TPanel Panel_TopToolBar
      Bounds = 0, 0, 398, 5
      Align = alTop
      Color = clWhite
      BevelOuter = False
    end
    TToolBar ToolBar1
      Bounds = 0, 5, 398, 30
      Align = alTop
      TabOrder = 1
      Color = clWhite
      ButtonWidth = 70
      ButtonHeight = 26
      TPanel Panel_Separator_1
        Bounds = 0, 0, 1, 26
        Color = clWhite
        BevelOuter = False
      end
    end
    TBevel Bevel_Panel
      Bounds = 0, 34, 398, 3
      Align = alBottom
      TabOrder = 2
    end
  end
end
