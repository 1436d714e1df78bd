# The commitment dialog of the parameter editor (TF_ParametroFinanceiroDetalheEmpenho): the handlers
# of the layer's commitment search and code edit, and the show that names the code's label.
form F_ParametroFinanceiroDetalheEmpenho TF_ParametroFinanceiroDetalheEmpenho inherits CF_ParametroFinanceiroDetalheEmpenho
  OnShow = FormShow
  inherited DBEdit3
    OnExit = DBEdit3Exit
    OnKeyDown = DBEdit3KeyDown
  end
  inherited SpeedButton2
    OnClick = SpeedButton2Click
  end
end
