#pragma once
// The financial-parameter list: one row of KORVA_FIN.PARAMETROS per company, with New, Change
// and Delete through the parameter editor, the new-row defaults and the display formats.

#include "C_ParametroFinanceiro.h"
#include "db/Query.h"

namespace regras_parametro {
class IVisaoEditor;
}

class TF_ParametroFinanceiro : public TCF_ParametroFinanceiro {
public:
    /// Built from the form resource `F_ParametroFinanceiro`.
    explicit TF_ParametroFinanceiro(korva::ui::TComponent* owner);
    ~TF_ParametroFinanceiro() override;
    std::string ClassName() const override { return "TF_ParametroFinanceiro"; }
    static const korva::ui::TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }

    /// New, Change, Delete and the grid's double click, told apart by the sender.
    void B_NovoClick(korva::ui::TComponent* Sender);
    void MainTableAfterOpen(korva::db::TDataSet& DataSet) override;
    void B_PrintClick(korva::ui::TComponent* Sender) override;
    /// The new row's values and its identifier from KORVA_FIN.SQ_PARAMETROS.
    void MainTableAfterInsert(korva::db::TDataSet& DataSet);
    /// The row's codes turned into stored keys, the defaults and the checks before it is posted
    /// (a failing check ends the post silently after its message).
    void MainTableBeforePost(korva::db::TDataSet& DataSet);
    /// A row is deleted only from a company the user may enter, whoever deletes it.
    void MainTableBeforeDelete(korva::db::TDataSet& DataSet);

    /// Code and children of a ledger account number of the row's company (or of a company that
    /// has it as a branch).
    korva::db::TQuery* Q_ValidaConta = nullptr;
    /// What the checks see of the editor; null: the open editor (or none when it is not open).
    /// Borrowed.
    regras_parametro::IVisaoEditor* VisaoEditor = nullptr;
};

/// The list while it exists (owned by the application object).
extern TF_ParametroFinanceiro* F_ParametroFinanceiro;
