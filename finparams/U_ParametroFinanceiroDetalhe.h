#pragma once
// The parameter editor: edits the list's current row through the list's data source.

#include "C_ParametroFinanceiro.h"

namespace korva::ui {
class TDBEdit;
class TLabel;
}

class TF_ParametroFinanceiroDetalhe : public TCF_ParametroFinanceiroDetalhe {
public:
    explicit TF_ParametroFinanceiroDetalhe(korva::ui::TComponent* owner);
    ~TF_ParametroFinanceiroDetalhe() override;
    std::string ClassName() const override { return "TF_ParametroFinanceiroDetalhe"; }

    korva::ui::TLabel* Label1 = nullptr;
    /// The company code (CODIGO_EMPRESA) and its name (RAZAO_SOCIAL, shown only).
    korva::ui::TDBEdit* DBEdit1 = nullptr;
    korva::ui::TDBEdit* DBEdit2 = nullptr;

    /// Switches the point-of-sale agreement instruction fields on or off.
    void habilitaInstrucaoPDV(bool habilita);
};

/// The editor while the list runs an operation (owned by the list).
extern TF_ParametroFinanceiroDetalhe* F_ParametroFinanceiroDetalhe;
