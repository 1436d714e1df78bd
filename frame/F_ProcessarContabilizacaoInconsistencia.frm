# The accounting inconsistencies (TF_ProcessarContabilizacaoInconsistencia, a plain screen): the
# print button beside the close button, the list of the inconsistency table over its whole client
# area below the tool bar, and under it the footer that counts the rows under "Empresa".
form F_ProcessarContabilizacaoInconsistencia TF_ProcessarContabilizacaoInconsistencia inherits F_Single_Form5
  Caption = "Inconsistências Contábeis"
  ClientSize = 780, 420
  TQuery Q_Inconsistencia
    DatabaseName = "Data_Base"
    SQL = "select i.*,"
    SQL = "       substr(i.descricao_erro, 1, 250) descricao"
    SQL = "  from korva_fis.inconsistencia_contabilizacao i"
    SQL = "order by i.data,"
    SQL = "         i.especie"
  end
  inherited Panel_ToolBar
    inherited ToolBar1
      TSpeedButton B_Imprime
        Bounds = 71, 2, 70, 26
        Caption = "&Imprime"
        Hint = "Imprimir a relação"
        TabOrder = 2
        Font = "Tahoma", 8, Bold
        FontColor = clNavy
        Glyph = "imprime.png"
        OnClick = B_ImprimeClick
      end
    end
  end
  TPanel cxGrid1Footer
    Bounds = 0, 400, 780, 20
    Align = alBottom
    TabOrder = 1
    Color = clBtnFace
    TLabel cxGrid1FooterEmpresa
      Bounds = 4, 2, 200, 16
    end
  end
  TcxGrid cxGrid1
    Bounds = 0, 37, 780, 363
    Align = alClient
    TabOrder = 2
    View = cxGrid1DBTableView1
  end
  TDataSource DS_Inconsistencia
    DataSet = Q_Inconsistencia
  end
  TcxGridDBTableView cxGrid1DBTableView1
    DataSource = DS_Inconsistencia
    Column = "Empresa", "CODIGO_EMPRESA"
    Column.Width = 60
    Column = "Data", "DATA"
    Column.Width = 140
    Column = "Chave", "CHAVE"
    Column.Width = 70
    Column = "Espécie", "ESPECIE"
    Column.Width = 140
    Column = "Documento", "DOCUMENTO"
    Column.Width = 90
    Column = "Descrição", "DESCRICAO"
    Column.Width = 250
  end
end
