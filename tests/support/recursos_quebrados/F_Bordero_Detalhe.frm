# The bordereau record screen with a property misspelt: a resource that does not fit its form.
form F_Bordero_Detalhe TF_Bordero_Detalhe inherits F_DetailGrid2
  Caption = "Detalhes Borderô"
  Boundz = 0, 0, 720, 470
end
