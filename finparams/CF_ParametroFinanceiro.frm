# The financial-parameter list's layer over the list base form (TCF_ParametroFinanceiro): the grid
# of company codes and names over the listed rows. The list (F_ParametroFinanceiro) binds the
# handlers and gives the statements.
form CF_ParametroFinanceiro TCF_ParametroFinanceiro inherits F_EntryGrid5
  TDBGrid DBGrid1
    Bounds = 0, 37, 560, 303
    Align = alClient
    TabOrder = 1
    DataSource = DS_MainTable
    TitleBold = True
    Column = "CODIGO_EMPRESA"
    Column.Title = "Código"
    Column.Width = 64
    Column = "RAZAO_SOCIAL"
    Column.Title = "Empresa"
    Column.Width = 420
  end
end
