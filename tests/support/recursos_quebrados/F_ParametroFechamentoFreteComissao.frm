# The parameter editor's closing-period dialog with a component class missing: a resource that
# does not fit its form.
form F_ParametroFechamentoFreteComissao TF_ParametroFechamentoFreteComissao inherits F_DetailGrid5
  TPainel Panel1
  end
end
