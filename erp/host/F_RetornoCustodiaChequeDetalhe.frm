# The host's record form of one cheque-custody return (TF_RetornoCustodiaChequeDetalhe), on the
# record base form: the return's items, which the plug-in's return reader appends. The components
# stand in the order of the form's declaration; the query runs on the connection the host names.
form F_RetornoCustodiaChequeDetalhe TF_RetornoCustodiaChequeDetalhe inherits F_DetailGrid2
  Caption = "Retorno de Cheques em Custódia"
  TQuery Q_RetornoCustodia
    CachedUpdates = True
    SQL = "SELECT RI.ID_CUSTODIA_RETORNO_ITEM, RI.ID_CUSTODIA_CHEQUE_RETORNO, RI.ID_CUSTODIA_CHEQUE_ITEM"
    SQL = "  FROM KORVA_FIN.CUSTODIA_CHEQUE_RETORNO_ITEM RI"
    SQL = " WHERE RI.ID_CUSTODIA_CHEQUE_RETORNO = :ID_CUSTODIA_CHEQUE_RETORNO"
    SQL = " ORDER BY RI.ID_CUSTODIA_RETORNO_ITEM"
    UpdateObject = UpdRetornoCustodia
  end
  TDataSource DS_RetornoCustodia
    DataSet = Q_RetornoCustodia
  end
  TUpdateSQL UpdRetornoCustodia
    InsertSQL = "INSERT INTO KORVA_FIN.CUSTODIA_CHEQUE_RETORNO_ITEM"
    InsertSQL = "  (ID_CUSTODIA_RETORNO_ITEM, ID_CUSTODIA_CHEQUE_RETORNO, ID_CUSTODIA_CHEQUE_ITEM)"
    InsertSQL = "VALUES (:ID_CUSTODIA_RETORNO_ITEM, :ID_CUSTODIA_CHEQUE_RETORNO, :ID_CUSTODIA_CHEQUE_ITEM)"
    DeleteSQL = "DELETE KORVA_FIN.CUSTODIA_CHEQUE_RETORNO_ITEM WHERE ID_CUSTODIA_RETORNO_ITEM = :OLD_ID_CUSTODIA_RETORNO_ITEM"
  end
end
