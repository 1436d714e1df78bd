// The host's record form of one custody return, on the record base form.
#include "TF_RetornoCustodiaChequeDetalhe.h"

#include "db/Query.h"
#include "db/UpdateSQL.h"
#include "ui/DBCtrls.h"

using namespace korva;

TF_RetornoCustodiaChequeDetalhe::TF_RetornoCustodiaChequeDetalhe(ui::TComponent* owner,
                                                                 const std::string& databaseName)
    : TF_DetailGrid2(owner, "F_RetornoCustodiaChequeDetalhe") {
    SetCaption("Retorno de Cheques em Custódia");
    Q_RetornoCustodia = std::make_unique<db::TQuery>("Q_RetornoCustodia");
    Q_RetornoCustodia->SetDatabaseName(databaseName);
    Q_RetornoCustodia->SQL().SetText(
        "SELECT RI.ID_CUSTODIA_RETORNO_ITEM, RI.ID_CUSTODIA_CHEQUE_RETORNO, RI.ID_CUSTODIA_CHEQUE_ITEM\n"
        "  FROM KORVA_FIN.CUSTODIA_CHEQUE_RETORNO_ITEM RI\n"
        " WHERE RI.ID_CUSTODIA_CHEQUE_RETORNO = :ID_CUSTODIA_CHEQUE_RETORNO\n"
        " ORDER BY RI.ID_CUSTODIA_RETORNO_ITEM");
    DS_RetornoCustodia = new ui::TDataSource(this, "DS_RetornoCustodia");
    DS_RetornoCustodia->SetDataSet(Q_RetornoCustodia.get());
    UpdRetornoCustodia = std::make_unique<db::TUpdateSQL>();
    UpdRetornoCustodia->InsertSQL().SetText(
        "INSERT INTO KORVA_FIN.CUSTODIA_CHEQUE_RETORNO_ITEM\n"
        "  (ID_CUSTODIA_RETORNO_ITEM, ID_CUSTODIA_CHEQUE_RETORNO, ID_CUSTODIA_CHEQUE_ITEM)\n"
        "VALUES (:ID_CUSTODIA_RETORNO_ITEM, :ID_CUSTODIA_CHEQUE_RETORNO, :ID_CUSTODIA_CHEQUE_ITEM)");
    UpdRetornoCustodia->DeleteSQL().SetText(
        "DELETE KORVA_FIN.CUSTODIA_CHEQUE_RETORNO_ITEM WHERE ID_CUSTODIA_RETORNO_ITEM = :OLD_ID_CUSTODIA_RETORNO_ITEM");
    Q_RetornoCustodia->SetCachedUpdates(true);
    Q_RetornoCustodia->SetUpdateObject(UpdRetornoCustodia.get());
}

TF_RetornoCustodiaChequeDetalhe::~TF_RetornoCustodiaChequeDetalhe() {
    DS_RetornoCustodia->SetDataSet(nullptr);
    Q_RetornoCustodia->Close();
    Q_RetornoCustodia->SetUpdateObject(nullptr);
}

void TF_RetornoCustodiaChequeDetalhe::AbreItens() {
    Q_RetornoCustodia->Close();
    Q_RetornoCustodia->ParamByName("ID_CUSTODIA_CHEQUE_RETORNO")
        .SetValue(MainTable->FieldByName("ID_CUSTODIA_CHEQUE_RETORNO").Value());
    Q_RetornoCustodia->Open();
}
