#include "TF_RemessaCustodiaCheque.h"
#include "TF_RetornoCustodiaCheque.h"

#include "db/Query.h"
#include "db/UpdateSQL.h"
#include "ui/DBCtrls.h"

using namespace korva;

namespace {

std::unique_ptr<db::TQuery> NovaQuery(const std::string& name, const std::string& databaseName) {
    auto q = std::make_unique<db::TQuery>(name);
    q->SetDatabaseName(databaseName);
    return q;
}

}  // namespace

TF_RemessaCustodiaCheque::TF_RemessaCustodiaCheque(ui::TComponent* owner, const std::string& databaseName)
    : TForm(owner, "F_RemessaCustodiaCheque") {
    SetCaption("Remessa de Cheques para Custódia");
    Q_MainTable = NovaQuery("Q_MainTable", databaseName);
    Q_MainTable->SQL().SetText(
        "SELECT C.ID_CUSTODIA_CHEQUE, C.CODIGO_EMPRESA, C.CODIGO_CONTA, C.SITUACAO, C.DATA_ENVIO,\n"
        "       C.USUARIO_ENVIO, CC.NUMERO_CONTA, CC.DIGITO, CC.NOME, A.CODIGO_AGENCIA,\n"
        "       B.CODIGO_BANCO, B.NOME NOME_BANCO\n"
        "  FROM KORVA_FIN.CUSTODIA_CHEQUE C, KORVA_FIN.CONTA_CORRENTE CC, KORVA_FIN.AGENCIA A,\n"
        "       KORVA_FIN.BANCO B\n"
        " WHERE CC.SEQUENCIAL_CONTA_CORRENTE = C.CODIGO_CONTA\n"
        "   AND A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA\n"
        "   AND B.CODIGO_BANCO = A.CODIGO_BANCO\n"
        "   AND C.SITUACAO = :SITUACAO\n"
        " ORDER BY C.ID_CUSTODIA_CHEQUE");
    DS_MainTable = new ui::TDataSource(this, "DS_MainTable");
    DS_MainTable->SetDataSet(Q_MainTable.get());
    SaveDialog1 = new host::TSaveDialog(this, "SaveDialog1");
    Q_RemessaChequesCustodia = NovaQuery("Q_RemessaChequesCustodia", databaseName);
    // One row per cheque; the line numbers (header = 1) and the totals of the file come with
    // every row. Values in cents as 13 digits.
    Q_RemessaChequesCustodia->SQL().SetText(
        "SELECT CC.CODIGO_EMPRESA_CUSTODIA, CC.NUMERO_CONTA, CC.DIGITO, CC.CODIGO_FILIAL_CUSTODIA,\n"
        "       A.CODIGO_AGENCIA, CP.CODIGO_BARRA,\n"
        "       TO_CHAR(ROUND(CP.VALOR * 100), 'FM0000000000000') VALOR_CHEQUE,\n"
        "       CP.DATA, CP.VENCIMENTO, CP.CODIGO_CLIENTE_EMITENTE, CL.CGC, CL.TIPO_PESSOA,\n"
        "       I.ID_CUSTODIA_CHEQUE, I.ID_CUSTODIA_CHEQUE_ITEM,\n"
        "       ROW_NUMBER() OVER (ORDER BY I.ID_CUSTODIA_CHEQUE_ITEM) + 1 SEQUENCIAL_LINHA,\n"
        "       COUNT(*) OVER () QTDE_REGISTROS,\n"
        "       TO_CHAR(ROUND(SUM(CP.VALOR) OVER () * 100), 'FM0000000000000') VALOR_TOTAL,\n"
        "       COUNT(*) OVER () + 2 TOTAL_LINHAS\n"
        "  FROM KORVA_FIN.CUSTODIA_CHEQUE_ITEM I\n"
        "  JOIN KORVA_FIN.CUSTODIA_CHEQUE C ON C.ID_CUSTODIA_CHEQUE = I.ID_CUSTODIA_CHEQUE\n"
        "  JOIN KORVA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = C.CODIGO_CONTA\n"
        "  JOIN KORVA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA\n"
        "  JOIN KORVA_FIN.CHEQUE_PRE CP ON CP.SEQUENCIAL_CHEQUE_PRE = I.SEQUENCIAL_CHEQUE_PRE\n"
        "  LEFT JOIN KORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = CP.CODIGO_CLIENTE_EMITENTE\n"
        " WHERE I.ID_CUSTODIA_CHEQUE = :ID_CUSTODIA_CHEQUE\n"
        " ORDER BY I.ID_CUSTODIA_CHEQUE_ITEM");
    UpdMainTable = std::make_unique<db::TUpdateSQL>();
    UpdMainTable->ModifySQL().SetText(
        "UPDATE KORVA_FIN.CUSTODIA_CHEQUE\n"
        "   SET SITUACAO = :SITUACAO, DATA_ENVIO = :DATA_ENVIO, USUARIO_ENVIO = :USUARIO_ENVIO\n"
        " WHERE ID_CUSTODIA_CHEQUE = :OLD_ID_CUSTODIA_CHEQUE");
    Q_MainTable->SetCachedUpdates(true);
    Q_MainTable->SetUpdateObject(UpdMainTable.get());
}

TF_RemessaCustodiaCheque::~TF_RemessaCustodiaCheque() {
    // The data source and the update object are borrowed by the queries: detach them first.
    DS_MainTable->SetDataSet(nullptr);
    Q_MainTable->Close();
    Q_MainTable->SetUpdateObject(nullptr);
    Q_RemessaChequesCustodia->Close();
}

TF_RetornoCustodiaCheque::TF_RetornoCustodiaCheque(ui::TComponent* owner, const std::string& databaseName)
    : TForm(owner, "F_RetornoCustodiaCheque") {
    SetCaption("Retorno de Cheques em Custódia");
    Q_MainTable = NovaQuery("Q_MainTable", databaseName);
    Q_MainTable->SQL().SetText(
        "SELECT R.ID_CUSTODIA_CHEQUE_RETORNO, R.CODIGO_EMPRESA, R.CODIGO_CONTA, R.NOME_ARQUIVO,\n"
        "       R.DATA_RETORNO, CC.NUMERO_CONTA, CC.DIGITO, CC.NOME, A.CODIGO_AGENCIA,\n"
        "       B.CODIGO_BANCO, B.NOME NOME_BANCO\n"
        "  FROM KORVA_FIN.CUSTODIA_CHEQUE_RETORNO R, KORVA_FIN.CONTA_CORRENTE CC, KORVA_FIN.AGENCIA A,\n"
        "       KORVA_FIN.BANCO B\n"
        " WHERE CC.SEQUENCIAL_CONTA_CORRENTE = R.CODIGO_CONTA\n"
        "   AND A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA\n"
        "   AND B.CODIGO_BANCO = A.CODIGO_BANCO\n"
        " ORDER BY R.ID_CUSTODIA_CHEQUE_RETORNO");
    DS_MainTable = new ui::TDataSource(this, "DS_MainTable");
    DS_MainTable->SetDataSet(Q_MainTable.get());
    UpdMainTable = std::make_unique<db::TUpdateSQL>();
    UpdMainTable->InsertSQL().SetText(
        "INSERT INTO KORVA_FIN.CUSTODIA_CHEQUE_RETORNO\n"
        "  (ID_CUSTODIA_CHEQUE_RETORNO, CODIGO_EMPRESA, CODIGO_CONTA, NOME_ARQUIVO, DATA_RETORNO)\n"
        "VALUES (:ID_CUSTODIA_CHEQUE_RETORNO, :CODIGO_EMPRESA, :CODIGO_CONTA, :NOME_ARQUIVO, :DATA_RETORNO)");
    UpdMainTable->ModifySQL().SetText(
        "UPDATE KORVA_FIN.CUSTODIA_CHEQUE_RETORNO\n"
        "   SET CODIGO_CONTA = :CODIGO_CONTA, NOME_ARQUIVO = :NOME_ARQUIVO, DATA_RETORNO = :DATA_RETORNO\n"
        " WHERE ID_CUSTODIA_CHEQUE_RETORNO = :OLD_ID_CUSTODIA_CHEQUE_RETORNO");
    UpdMainTable->DeleteSQL().SetText(
        "DELETE KORVA_FIN.CUSTODIA_CHEQUE_RETORNO WHERE ID_CUSTODIA_CHEQUE_RETORNO = :OLD_ID_CUSTODIA_CHEQUE_RETORNO");
    Q_MainTable->SetCachedUpdates(true);
    Q_MainTable->SetUpdateObject(UpdMainTable.get());
}

TF_RetornoCustodiaCheque::~TF_RetornoCustodiaCheque() {
    DS_MainTable->SetDataSet(nullptr);
    Q_MainTable->Close();
    Q_MainTable->SetUpdateObject(nullptr);
}
