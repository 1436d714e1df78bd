#pragma once
// The commitment dialog of the parameter editor: one row of the editor's commitment list (a
// commitment and its own minimum due days), saved in a transaction of its own. The editor's
// sub-lists create it, keep it in its global and release it with themselves.

#include "C_ParametroFinanceiro.h"

class IEditorParametro;

class TF_ParametroFinanceiroDetalheEmpenho : public TCF_ParametroFinanceiroDetalheEmpenho {
public:
    /// Built from the form resource `F_ParametroFinanceiroDetalheEmpenho`. Owned by the editor
    /// (borrowed; it outlives the dialog), whose commitment rows its controls are bound to.
    explicit TF_ParametroFinanceiroDetalheEmpenho(IEditorParametro& editor);
    ~TF_ParametroFinanceiroDetalheEmpenho() override;
    std::string ClassName() const override { return "TF_ParametroFinanceiroDetalheEmpenho"; }
    static const korva::ui::TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }

    /// The base show, then the label after the chart of accounts.
    void FormShow(korva::ui::TComponent* Sender);
    /// The commitment search; the chosen code into the row, then the exit.
    void SpeedButton2Click(korva::ui::TComponent* Sender);
    /// The commitment's description, empty when no commitment has the code.
    void DBEdit3Exit(korva::ui::TComponent* Sender);
    void DBEdit3KeyDown(korva::ui::TComponent* Sender, int& Key, unsigned Shift);

private:
    IEditorParametro& editor_;
};

/// The dialog while the editor lives (owned by the editor).
extern TF_ParametroFinanceiroDetalheEmpenho* F_ParametroFinanceiroDetalheEmpenho;
