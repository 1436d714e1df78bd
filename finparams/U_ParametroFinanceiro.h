#pragma once
// The financial-parameter list: one row of KORVA_FIN.PARAMETROS per company, with New, Change
// and Delete through the parameter editor, the new-row defaults and the display formats.

#include "C_ParametroFinanceiro.h"

class TF_ParametroFinanceiro : public TCF_ParametroFinanceiro {
public:
    explicit TF_ParametroFinanceiro(korva::ui::TComponent* owner);
    ~TF_ParametroFinanceiro() override;
    std::string ClassName() const override { return "TF_ParametroFinanceiro"; }

    /// New, Change, Delete and the grid's double click, told apart by the sender.
    void B_NovoClick(korva::ui::TComponent* Sender);
    void MainTableAfterOpen(korva::db::TDataSet& DataSet) override;
    void B_PrintClick(korva::ui::TComponent* Sender) override;
    /// The new row's values and its identifier from KORVA_FIN.SQ_PARAMETROS.
    void MainTableAfterInsert(korva::db::TDataSet& DataSet);
};

/// The list while it exists (owned by the application object).
extern TF_ParametroFinanceiro* F_ParametroFinanceiro;
