/*
 * Builds the remittance and return-list forms from their form resources and takes them apart
 * again. Each field table ties component names to members; each constructor first reads the
 * resource, which fills those members, and then gives the queries the caller's database name. No
 * query is opened here: the caller binds any parameters and opens them. The destructors cut the
 * links between components before the members are destroyed.
 */
#include "TF_RemessaCustodiaCheque.h"
#include "TF_RetornoCustodiaCheque.h"

#include "ui/FormResource.h"
#include "ui/Published.h"

using namespace korva;

namespace {

constexpr ui::TFieldInfo kCamposRemessa[] = {
    ui::Field<&TF_RemessaCustodiaCheque::Q_MainTable>("Q_MainTable"),
    ui::Field<&TF_RemessaCustodiaCheque::DS_MainTable>("DS_MainTable"),
    ui::Field<&TF_RemessaCustodiaCheque::SaveDialog1>("SaveDialog1"),
    ui::Field<&TF_RemessaCustodiaCheque::Q_RemessaChequesCustodia>("Q_RemessaChequesCustodia"),
    ui::Field<&TF_RemessaCustodiaCheque::UpdMainTable>("UpdMainTable"),
};

constexpr ui::TFieldInfo kCamposRetorno[] = {
    ui::Field<&TF_RetornoCustodiaCheque::Q_MainTable>("Q_MainTable"),
    ui::Field<&TF_RetornoCustodiaCheque::DS_MainTable>("DS_MainTable"),
    ui::Field<&TF_RetornoCustodiaCheque::UpdMainTable>("UpdMainTable"),
};

}  // namespace

// The null stands where TSaveDialog's class gives its creator function; this form is made with
// new, and its constructor also needs a database name.
const ui::TComponentClass TF_RemessaCustodiaCheque::Class{"TF_RemessaCustodiaCheque", &ui::TForm::Class, nullptr, {}, {},
                                                          kCamposRemessa};
const korva::TClass& TF_RemessaCustodiaCheque::ClassType() const { return Class; }

TF_RemessaCustodiaCheque::TF_RemessaCustodiaCheque(ui::TComponent* owner, const std::string& databaseName)
    : TForm(owner, "F_RemessaCustodiaCheque") {
    // The query pointers are null until this call has filled them, so the lines below depend on
    // it.
    ui::ReadFormResource(*this, Class, "F_RemessaCustodiaCheque");
    // The host's connection, which the host names.
    Q_MainTable->SetDatabaseName(databaseName);
    Q_RemessaChequesCustodia->SetDatabaseName(databaseName);
}

TF_RemessaCustodiaCheque::~TF_RemessaCustodiaCheque() {
    // The data source and the update object are borrowed by the queries: detach them first.
    DS_MainTable->SetDataSet(nullptr);
    Q_MainTable->Close();
    // UpdMainTable is declared after Q_MainTable and so is destroyed before it; without this call
    // the query would be left pointing at a freed object.
    Q_MainTable->SetUpdateObject(nullptr);
    Q_RemessaChequesCustodia->Close();
}

const ui::TComponentClass TF_RetornoCustodiaCheque::Class{"TF_RetornoCustodiaCheque", &ui::TForm::Class, nullptr, {}, {},
                                                          kCamposRetorno};
const korva::TClass& TF_RetornoCustodiaCheque::ClassType() const { return Class; }

TF_RetornoCustodiaCheque::TF_RetornoCustodiaCheque(ui::TComponent* owner, const std::string& databaseName)
    : TForm(owner, "F_RetornoCustodiaCheque") {
    ui::ReadFormResource(*this, Class, "F_RetornoCustodiaCheque");
    Q_MainTable->SetDatabaseName(databaseName);  // the host's connection
}

// The body runs while the members still exist, so the links can be cut here.
TF_RetornoCustodiaCheque::~TF_RetornoCustodiaCheque() {
    DS_MainTable->SetDataSet(nullptr);
    Q_MainTable->Close();
    Q_MainTable->SetUpdateObject(nullptr);
}
