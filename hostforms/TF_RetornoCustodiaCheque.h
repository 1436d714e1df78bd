#pragma once
// The host's list of cheque-custody returns.
//
// Its code is the host's; the plug-in compiles this same declaration and reads the members the
// file routines use at the places where this declaration keeps them, on an object that the host
// built. The members that the plug-in reads stand in the order of the form resource, and nothing
// may be inserted before or between them. The plug-in never creates the form: it includes this
// header and links none of its code. Every query runs on the database that the host names when
// it creates the form (the host's own connection, not the plug-in's).

#include <string>

#include "ui/DBComponents.h"
#include "ui/DBCtrls.h"
#include "ui/Forms.h"

/// The list of custody returns (form resource `F_RetornoCustodiaCheque`).
class TF_RetornoCustodiaCheque : public korva::ui::TForm {
public:
    TF_RetornoCustodiaCheque(korva::ui::TComponent* owner, const std::string& databaseName);
    ~TF_RetornoCustodiaCheque() override;
    std::string ClassName() const override { return "TF_RetornoCustodiaCheque"; }
    /// Defined with the host's code, which alone makes the form from its resource.
    static const korva::ui::TComponentClass Class;
    const korva::TClass& ClassType() const override;

    /// The returns with their account, agency and bank (NOME_ARQUIVO, CODIGO_AGENCIA,
    /// NUMERO_CONTA, ID_CUSTODIA_CHEQUE_RETORNO, ...); cached updates through `UpdMainTable`.
    // In the order of the form resource; all components of the form, owned by it.
    korva::ui::TQueryComponent* Q_MainTable = nullptr;
    korva::ui::TDataSource* DS_MainTable = nullptr;
    korva::ui::TUpdateSQLComponent* UpdMainTable = nullptr;
};
