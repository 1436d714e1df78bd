// The host's record form of one custody return, on the record base form.
#include "TF_RetornoCustodiaChequeDetalhe.h"

#include "ui/FormResource.h"
#include "ui/Published.h"

using namespace korva;

namespace {

// Lists only the members this class adds; Class below names TF_DetailGrid2::Class as its parent
// for the inherited ones.
constexpr ui::TFieldInfo kCampos[] = {
    ui::Field<&TF_RetornoCustodiaChequeDetalhe::Q_RetornoCustodia>("Q_RetornoCustodia"),
    ui::Field<&TF_RetornoCustodiaChequeDetalhe::DS_RetornoCustodia>("DS_RetornoCustodia"),
    ui::Field<&TF_RetornoCustodiaChequeDetalhe::UpdRetornoCustodia>("UpdRetornoCustodia"),
};

}  // namespace

const ui::TComponentClass TF_RetornoCustodiaChequeDetalhe::Class{"TF_RetornoCustodiaChequeDetalhe", &TF_DetailGrid2::Class,
                                                                 nullptr, {}, {}, kCampos};
const korva::TClass& TF_RetornoCustodiaChequeDetalhe::ClassType() const { return Class; }

TF_RetornoCustodiaChequeDetalhe::TF_RetornoCustodiaChequeDetalhe(ui::TComponent* owner,
                                                                 const std::string& databaseName)
    : TF_DetailGrid2(owner, "F_RetornoCustodiaChequeDetalhe") {
    ui::ReadFormResource(*this, Class, "F_RetornoCustodiaChequeDetalhe");
    Q_RetornoCustodia->SetDatabaseName(databaseName);  // the host's connection
}

TF_RetornoCustodiaChequeDetalhe::~TF_RetornoCustodiaChequeDetalhe() {
    // The item query and its update object are destroyed right after this body, UpdRetornoCustodia
    // first, so the links to them are cut while both still exist.
    DS_RetornoCustodia->SetDataSet(nullptr);
    Q_RetornoCustodia->Close();
    Q_RetornoCustodia->SetUpdateObject(nullptr);
}

// Serves both the first opening and a reread: Retorno calls it before the plug-in runs and again
// after CommitUpdates. MainTable must already be set and stand on the wanted return, since its
// current row supplies the key.
void TF_RetornoCustodiaChequeDetalhe::AbreItens() {
    Q_RetornoCustodia->Close();
    Q_RetornoCustodia->ParamByName("ID_CUSTODIA_CHEQUE_RETORNO")
        .SetValue(MainTable->FieldByName("ID_CUSTODIA_CHEQUE_RETORNO").Value());
    Q_RetornoCustodia->Open();
}
