#pragma once
// The host's cheque-custody forms: the remittance screen, the return list and the return record.
// Their code is the host's; the plug-in compiles this same declaration and reads the members the
// file routines use (queries, data, file names) at the places where this declaration keeps them,
// on objects that the host built. The members that the plug-in reads stand in the order of the
// form resources, and nothing may be inserted before or between them.
//
// The plug-in never creates these forms: it includes this header and links none of their code.
// Every query runs on the database that the host names when it creates the form (the host's own
// connection, not the plug-in's).

#include <memory>
#include <string>

#include "C_DetailGrid2.h"
#include "ui/Forms.h"

namespace korva::db {
class TQuery;
class TUpdateSQL;
}  // namespace korva::db
namespace korva::ui {
class TDataSource;
}

namespace korva::host {

/// The host's file-save dialog: the path the user picked for a text file.
class TSaveDialog final : public korva::ui::TComponent {
public:
    explicit TSaveDialog(korva::ui::TComponent* owner, std::string name = {})
        : TComponent(owner, std::move(name)) {}
    std::string ClassName() const override { return "TSaveDialog"; }
    std::string DefaultExt = "txt";
    std::string Filter = "Arquivos texto (*.txt)|*.txt";
    std::string FileName;
};

}  // namespace korva::host

/// The remittance screen of the custody batches (form resource `F_RemessaCustodiaCheque`).
class TF_RemessaCustodiaCheque : public korva::ui::TForm {
public:
    /// The queries run on the database named `databaseName` (the host's connection).
    TF_RemessaCustodiaCheque(korva::ui::TComponent* owner, const std::string& databaseName);
    ~TF_RemessaCustodiaCheque() override;
    std::string ClassName() const override { return "TF_RemessaCustodiaCheque"; }

    // In the order of the form resource; all owned by the form.
    /// The custody batches of the situation bound to SITUACAO, with their account, agency and
    /// bank; cached updates through `UpdMainTable` (SITUACAO, DATA_ENVIO, USUARIO_ENVIO).
    std::unique_ptr<korva::db::TQuery> Q_MainTable;
    korva::ui::TDataSource* DS_MainTable = nullptr;
    korva::host::TSaveDialog* SaveDialog1 = nullptr;
    /// The cheques of the batch bound to ID_CUSTODIA_CHEQUE, one row per cheque, with the
    /// account's custody data, the line numbers and the batch totals of the remittance file.
    std::unique_ptr<korva::db::TQuery> Q_RemessaChequesCustodia;
    std::unique_ptr<korva::db::TUpdateSQL> UpdMainTable;
    /// Full path of the remittance file to write.
    std::string ArquivoRemessa;
};

/// The list of custody returns (form resource `F_RetornoCustodiaCheque`).
class TF_RetornoCustodiaCheque : public korva::ui::TForm {
public:
    TF_RetornoCustodiaCheque(korva::ui::TComponent* owner, const std::string& databaseName);
    ~TF_RetornoCustodiaCheque() override;
    std::string ClassName() const override { return "TF_RetornoCustodiaCheque"; }

    /// The returns with their account, agency and bank (NOME_ARQUIVO, CODIGO_AGENCIA,
    /// NUMERO_CONTA, ID_CUSTODIA_CHEQUE_RETORNO, ...); cached updates through `UpdMainTable`.
    std::unique_ptr<korva::db::TQuery> Q_MainTable;
    korva::ui::TDataSource* DS_MainTable = nullptr;
    std::unique_ptr<korva::db::TUpdateSQL> UpdMainTable;
};

/// The record of one custody return (form resource `F_RetornoCustodiaChequeDetalhe`), on the
/// record base form: `MainTable` is the list's query, positioned on the return to process.
class TF_RetornoCustodiaChequeDetalhe : public TF_DetailGrid2 {
public:
    TF_RetornoCustodiaChequeDetalhe(korva::ui::TComponent* owner, const std::string& databaseName);
    ~TF_RetornoCustodiaChequeDetalhe() override;
    std::string ClassName() const override { return "TF_RetornoCustodiaChequeDetalhe"; }

    // After the record base form's fields, in the order of the form resource; owned by the form.
    /// The items of the return bound to ID_CUSTODIA_CHEQUE_RETORNO; cached updates through
    /// `UpdRetornoCustodia`, whose insert writes ID_CUSTODIA_RETORNO_ITEM,
    /// ID_CUSTODIA_CHEQUE_RETORNO and ID_CUSTODIA_CHEQUE_ITEM.
    std::unique_ptr<korva::db::TQuery> Q_RetornoCustodia;
    korva::ui::TDataSource* DS_RetornoCustodia = nullptr;
    std::unique_ptr<korva::db::TUpdateSQL> UpdRetornoCustodia;

    /// Opens the items of the return on which `MainTable` stands.
    void AbreItens();
};
