#pragma once
// The bordereau record screen: one bordereau of the list's `Q_Bordero` edited in place, in bank
// or factoring mode, with its titles and its credit release. Every data-aware control is bound
// to the list's data sources, so the screen edits the list's current row.
//
// Built here: the header, the three tabs with the controls that the list's save validation and
// the mode on change touch, the two modes' bindings, the parameter and ledger-account queries.

#include <memory>
#include <string>

#include "C_DetailGrid2.h"

namespace korva::db {
class TDataSet;
class TQuery;
}  // namespace korva::db
namespace korva::ui {
class TDBEdit;
class TEdit;
class TGroupBox;
class TLabel;
class TPageControl;
class TRadioButton;
class TTabSheet;
class TcxDBCalcEdit;
class TcxDBDateEdit;
}  // namespace korva::ui

class TF_Bordero;

class TF_Bordero_Detalhe : public TF_DetailGrid2 {
public:
    /// Builds the form's components (form resource `F_Bordero_Detalhe`), bound to the list's
    /// data sources. `lista` is borrowed: it owns this form.
    TF_Bordero_Detalhe(korva::ui::TComponent* owner, TF_Bordero* lista);
    ~TF_Bordero_Detalhe() override;
    std::string ClassName() const override { return "TF_Bordero_Detalhe"; }

    // Header.
    korva::ui::TDBEdit* txtBordero = nullptr;
    korva::ui::TcxDBDateEdit* DBDateEdit1 = nullptr;
    korva::ui::TDBEdit* edtEmpresa = nullptr;
    korva::ui::TLabel* Label42 = nullptr;
    korva::ui::TDBEdit* edtCarteiraFac = nullptr;
    korva::ui::TLabel* Label6 = nullptr;
    korva::ui::TDBEdit* edtTotalTitulos = nullptr;
    korva::ui::TDBEdit* edtNumBorderoBanco = nullptr;

    korva::ui::TPageControl* PageControl1 = nullptr;
    korva::ui::TTabSheet* tbsNegociacoes = nullptr;
    korva::ui::TTabSheet* tbsTitulos = nullptr;
    korva::ui::TTabSheet* tbsLiberacaoCredito = nullptr;

    // Negotiations tab.
    korva::ui::TRadioButton* RadioButton2 = nullptr;  ///< bank mode
    korva::ui::TRadioButton* RadioButton3 = nullptr;  ///< factoring mode
    korva::ui::TGroupBox* grbGrupoBanco = nullptr;
    korva::ui::TDBEdit* edtBanco = nullptr;
    korva::ui::TLabel* Label8 = nullptr;
    korva::ui::TDBEdit* edtContaCorrente = nullptr;
    korva::ui::TDBEdit* txtCC = nullptr;
    korva::ui::TDBEdit* NumEditProdutoFinanceiro = nullptr;
    korva::ui::TLabel* LabelProdutoFinanceiro = nullptr;
    korva::ui::TcxDBCalcEdit* txtTaxa = nullptr;
    korva::ui::TcxDBCalcEdit* edtValorBruto = nullptr;
    korva::ui::TcxDBCalcEdit* edtJuros = nullptr;
    korva::ui::TcxDBCalcEdit* edtTarifa = nullptr;
    korva::ui::TcxDBCalcEdit* edtRecompra = nullptr;
    korva::ui::TcxDBCalcEdit* edtOutrasTaxas = nullptr;
    korva::ui::TDBEdit* edtJustificativa = nullptr;
    korva::ui::TcxDBCalcEdit* txtValorLiquido = nullptr;
    korva::ui::TGroupBox* grbFactoring = nullptr;
    korva::ui::TDBEdit* DBEdit7 = nullptr;
    korva::ui::TLabel* Label10 = nullptr;
    korva::ui::TcxDBCalcEdit* edtTaxaFac = nullptr;
    korva::ui::TcxDBCalcEdit* edtCustoFac = nullptr;
    korva::ui::TcxDBCalcEdit* edtValorBrutoFactoring = nullptr;
    korva::ui::TcxDBCalcEdit* txtValorLiquidoFactoring = nullptr;

    // Credit-release tab.
    korva::ui::TDBEdit* edtBancoMovimento = nullptr;
    korva::ui::TLabel* lblBancoMovimento = nullptr;
    korva::ui::TDBEdit* edtContaMovimento = nullptr;
    korva::ui::TDBEdit* edtDescContaCorrenteMovimento = nullptr;
    korva::ui::TDBEdit* edtHistorico = nullptr;
    korva::ui::TDBEdit* edtDescHistorico = nullptr;
    korva::ui::TDBEdit* edtContaContabil = nullptr;
    korva::ui::TDBEdit* edtDescContaContabil = nullptr;
    korva::ui::TDBEdit* edtObjetoCusto = nullptr;
    korva::ui::TDBEdit* edtObjCustoMovimento = nullptr;
    korva::ui::TcxDBDateEdit* edtDataLiberacao = nullptr;
    korva::ui::TEdit* txtTaxasMovimento = nullptr;

    /// The company's credit-release parameter (:codigo_empresa from the bordereau).
    std::unique_ptr<korva::db::TQuery> Q_ParametroFinanceiro;
    /// A ledger account by number for the company and the companies it lists as branches of it
    /// (:numero_conta; :codigo_empresa from the bordereau).
    std::unique_ptr<korva::db::TQuery> Q_ValidaConta;

    /// True in bank mode.
    bool ModoBanco() const;
    /// The credit release applies to the bordereau: parameter 1 and a start date not later
    /// than the bordereau's date (an empty start date counts as the earliest). Opens the
    /// parameter query when it is closed.
    bool LiberacaoAplicavel();

    // Handlers bound by name.
    virtual void RadioButton2Click(korva::ui::TComponent* Sender);
    virtual void RadioButton3Click(korva::ui::TComponent* Sender);
    void Q_ParametroFinanceiroBeforeOpen(korva::db::TDataSet& DataSet);
    void Q_ValidaContaBeforeOpen(korva::db::TDataSet& DataSet);
    /// Enables the controls from the mode, the titles and the release state.
    virtual void AtualizaControles();

private:
    void LigaModo(bool banco);
    void EmpresaDoBordero(korva::db::TQuery& q);
    TF_Bordero* lista_;
};

/// The record screen while the list keeps it (cleared when it is freed). Borrowed.
extern TF_Bordero_Detalhe* F_Bordero_Detalhe;
