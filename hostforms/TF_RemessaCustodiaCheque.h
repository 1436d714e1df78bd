#pragma once
// The host's remittance screen of the cheque-custody batches, whose remittance file the plug-in
// writes (the queries, the file name).
//
// Its code is the host's; the plug-in compiles this same declaration and reads the members the
// file routines use at the places where this declaration keeps them, on an object that the host
// built. The members that the plug-in reads stand in the order of the form resource, and nothing
// may be inserted before or between them. The plug-in never creates the form: it includes this
// header and links none of its code. Every query runs on the database that the host names when
// it creates the form (the host's own connection, not the plug-in's).

#include <string>

#include "TSaveDialog.h"
#include "ui/DBComponents.h"
#include "ui/DBCtrls.h"
#include "ui/Forms.h"

/// The remittance screen of the custody batches (form resource `F_RemessaCustodiaCheque`).
class TF_RemessaCustodiaCheque : public korva::ui::TForm {
public:
    /// The queries run on the database named `databaseName` (the host's connection).
    TF_RemessaCustodiaCheque(korva::ui::TComponent* owner, const std::string& databaseName);
    ~TF_RemessaCustodiaCheque() override;
    std::string ClassName() const override { return "TF_RemessaCustodiaCheque"; }
    /// Defined with the host's code, which alone makes the form from its resource.
    static const korva::ui::TComponentClass Class;
    const korva::TClass& ClassType() const override;

    // In the order of the form resource; all components of the form, owned by it.
    /// The custody batches of the situation bound to SITUACAO, with their account, agency and
    /// bank; cached updates through `UpdMainTable` (SITUACAO, DATA_ENVIO, USUARIO_ENVIO).
    korva::ui::TQueryComponent* Q_MainTable = nullptr;
    korva::ui::TDataSource* DS_MainTable = nullptr;
    korva::host::TSaveDialog* SaveDialog1 = nullptr;
    /// The cheques of the batch bound to ID_CUSTODIA_CHEQUE, one row per cheque, with the
    /// account's custody data, the line numbers and the batch totals of the remittance file.
    korva::ui::TQueryComponent* Q_RemessaChequesCustodia = nullptr;
    korva::ui::TUpdateSQLComponent* UpdMainTable = nullptr;
    /// Full path of the remittance file to write.
    std::string ArquivoRemessa;
};
