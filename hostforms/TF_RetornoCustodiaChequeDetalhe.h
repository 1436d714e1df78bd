#pragma once
// The host's record form of one cheque-custody return, whose return file the plug-in reads into
// the return's items.
//
// Its code is the host's; the plug-in compiles this same declaration and reads the members the
// file routines use at the places where this declaration keeps them, on an object that the host
// built. The members that the plug-in reads stand in the order of the form resource, and nothing
// may be inserted before or between them. The plug-in never creates the form: it includes this
// header and links none of its code. Every query runs on the database that the host names when
// it creates the form (the host's own connection, not the plug-in's).

#include <string>

#include "C_DetailGrid2.h"
#include "ui/DBComponents.h"
#include "ui/DBCtrls.h"

/// The record of one custody return (form resource `F_RetornoCustodiaChequeDetalhe`), on the
/// record base form: `MainTable` is the list's query, positioned on the return to process.
class TF_RetornoCustodiaChequeDetalhe : public TF_DetailGrid2 {
public:
    TF_RetornoCustodiaChequeDetalhe(korva::ui::TComponent* owner, const std::string& databaseName);
    ~TF_RetornoCustodiaChequeDetalhe() override;
    std::string ClassName() const override { return "TF_RetornoCustodiaChequeDetalhe"; }
    /// Defined with the host's code, which alone makes the form from its resource.
    static const korva::ui::TComponentClass Class;
    const korva::TClass& ClassType() const override;

    // After the record base form's fields, in the order of the form resource; components of the
    // form, owned by it.
    /// The items of the return bound to ID_CUSTODIA_CHEQUE_RETORNO; cached updates through
    /// `UpdRetornoCustodia`, whose insert writes ID_CUSTODIA_RETORNO_ITEM,
    /// ID_CUSTODIA_CHEQUE_RETORNO and ID_CUSTODIA_CHEQUE_ITEM.
    korva::ui::TQueryComponent* Q_RetornoCustodia = nullptr;
    korva::ui::TDataSource* DS_RetornoCustodia = nullptr;
    korva::ui::TUpdateSQLComponent* UpdRetornoCustodia = nullptr;

    /// Opens the items of the return on which `MainTable` stands.
    void AbreItens();
};
