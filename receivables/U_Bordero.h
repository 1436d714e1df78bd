#pragma once
// The bordereau list: the bordereaux of one company (or of every company the user may work on),
// New, Change and Delete through the record screen `TF_Bordero_Detalhe`, and the two datasets
// both screens work on: the bordereau query `Q_Bordero` (the record screen's main table) and the
// titles query `Q_Titulo_Receber`. The list also holds the save-time validation of a bordereau
// (`Q_Bordero`'s before-post handler) and the remittance guard `verificaRemessa`.

#include <string>

#include "C_EntryGrid2.h"

namespace korva::db {
class TDataSet;
class TValue;
}  // namespace korva::db
namespace korva::ui {
class TDataSource;
class TDBLookupComboBox;
class TLabel;
class TPanel;
class TQueryComponent;
class TUpdateSQLComponent;
class TcxGrid;
class TcxGridDBTableView;
}  // namespace korva::ui

class TF_Bordero_Detalhe;

class TF_Bordero : public TF_EntryGrid2 {
public:
    /// Built from the form resource `F_Bordero` (on the list base form's); the owner (the
    /// application object) runs `FormCreate` after construction.
    explicit TF_Bordero(korva::ui::TComponent* owner, std::string name = "F_Bordero");
    ~TF_Bordero() override;
    std::string ClassName() const override { return "TF_Bordero"; }
    static const korva::ui::TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }

    // Components, owned by the form.
    korva::ui::TPanel* Panel1 = nullptr;
    korva::ui::TLabel* Label1 = nullptr;
    korva::ui::TDBLookupComboBox* DBLookupComboBox1 = nullptr;
    korva::ui::TcxGrid* grdBordero = nullptr;
    korva::ui::TcxGridDBTableView* grdBorderoDBTableView1 = nullptr;
    korva::ui::TDataSource* DS_Bordero = nullptr;
    korva::ui::TDataSource* DS_Titulo_Receber = nullptr;
    korva::ui::TDataSource* DSEmpresa = nullptr;
    korva::ui::TUpdateSQLComponent* Upd_Bordero = nullptr;
    korva::ui::TUpdateSQLComponent* Upd_Titulo_Receber = nullptr;
    korva::ui::TQueryComponent* Q_Bordero = nullptr;
    korva::ui::TQueryComponent* Q_Titulo_Receber = nullptr;
    korva::ui::TQueryComponent* Q_Empresa = nullptr;

    /// The record screen, made in `FormCreate` and owned by this form.
    TF_Bordero_Detalhe* F_Bordero_Detalhe = nullptr;

    /// False (after a warning box) when an instruction of the bordereau went out in a
    /// remittance; with `titulo` other than 0, only that title's instructions count.
    bool verificaRemessa(double titulo, double bordero);
    /// True when an active discount product (operation 'DD') fits the bordereau's bank,
    /// account, date (starting strictly earlier) and product, each only when set.
    bool ValidaDataProdutoFinanceiro();

    // Handlers bound by name.
    void FormCreate(korva::ui::TComponent* Sender) override;
    void FormShow(korva::ui::TComponent* Sender) override;
    void FormDestroy(korva::ui::TComponent* Sender) override;
    void DBLookupComboBox1Click(korva::ui::TComponent* Sender);
    void B_NovoClick(korva::ui::TComponent* Sender);
    void B_AlteraClick(korva::ui::TComponent* Sender) override;
    void B_ExcluiClick(korva::ui::TComponent* Sender) override;
    void B_PrintClick(korva::ui::TComponent* Sender) override;
    void grdBorderoDBTableView1DblClick(korva::ui::TcxGridDBTableView& Sender);
    void Q_BorderoAfterOpen(korva::db::TDataSet& DataSet);
    void Q_BorderoAfterInsert(korva::db::TDataSet& DataSet);
    void Q_BorderoBeforePost(korva::db::TDataSet& DataSet);
    void Q_BorderoBeforeDelete(korva::db::TDataSet& DataSet);
    void Q_Titulo_ReceberAfterOpen(korva::db::TDataSet& DataSet);

    /// The account key in field `conta` belongs to the bank in field `banco` and the company.
    bool ContaPertence(const char* conta, const char* banco);
    /// True when the stored row of bordereau `bordero` is released (its release date is set, or
    /// it holds the key of the bank movement its release made); false for no key or no row.
    bool BorderoLiberado(const korva::db::TValue& bordero);

private:
    /// A released bordereau is not deleted: a warning box and the silent abort.
    void RecusaSeLiberado(const korva::db::TValue& bordero);
    void MostraCampoLiberacao(korva::ui::TControl* campo);
    void VerificaPermissaoEmpresa();
};

/// The list form of this library while it exists (set when it is created through the
/// application object, cleared when it is freed). Borrowed.
extern TF_Bordero* F_Bordero;
