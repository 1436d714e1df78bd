#pragma once
// The factoring exception dialog of the parameter editor: a factoring company and the settlement
// type its discounted duplicates get, one row of the editor's factoring list.

#include "C_DetailGrid5.h"
#include "db/Value.h"

namespace korva::ui {
class TDBEdit;
class TDBText;
class TLabel;
class TSpeedButton;
}  // namespace korva::ui

class TF_ParametroDuplicataFactoring : public TF_DetailGrid5 {
public:
    /// Built from the form resource `F_ParametroDuplicataFactoring`, whose controls are bound to the
    /// factoring rows of the editor `F_ParametroFinanceiroDetalhe` (the owner or one of its owners).
    explicit TF_ParametroDuplicataFactoring(korva::ui::TComponent* owner);
    std::string ClassName() const override { return "TF_ParametroDuplicataFactoring"; }
    static const korva::ui::TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }

    korva::ui::TLabel* LBL_TipoBaixa = nullptr;
    korva::ui::TDBEdit* DBEDT_Factoring = nullptr;
    korva::ui::TSpeedButton* BTN_Factoring = nullptr;
    korva::ui::TDBText* DBTXT_Factoring = nullptr;
    korva::ui::TLabel* Label1 = nullptr;
    korva::ui::TDBEdit* DBEDT_TipoBaixa = nullptr;
    korva::ui::TSpeedButton* BTN_TipoBaixaPadrao = nullptr;
    korva::ui::TDBText* DBTXT_TipoBaixa = nullptr;

    /// The base show, then the two codes named by their labels.
    void FormShow(korva::ui::TComponent* Sender);
    /// The factoring companies not yet listed for the row's parameter; the chosen code into the
    /// row, then the edit's exit.
    void BTN_FactoringClick(korva::ui::TComponent* Sender);
    /// The cancellation settlement types of receivables.
    void BTN_TipoBaixaPadraoClick(korva::ui::TComponent* Sender);
    /// The company's name; a code of no company: warning, the focus back, the exit refused.
    void DBEDT_FactoringExit(korva::ui::TComponent* Sender);
    void DBEDT_TipoBaixaExit(korva::ui::TComponent* Sender);
    void DBEDT_FactoringKeyDown(korva::ui::TComponent* Sender, int& Key, unsigned Shift);
    void DBEDT_TipoBaixaKeyDown(korva::ui::TComponent* Sender, int& Key, unsigned Shift);

private:
    bool Travado() const;
    void Escreve(const char* coluna, const korva::db::TValue& valor);
    /// The exit of a code edit: the description is `campo` of `tabela` where `chave` is the code
    /// (and the extra condition holds); none: `mensagem`, the focus back, the exit refused.
    void Saida(const char* coluna, const char* descricao, const char* tabela, const char* campo, const char* chave,
               const char* condicao, korva::ui::TDBEdit* edit, const char* mensagem);
};

/// The dialog while the parameter editor lives (owned by the editor).
extern TF_ParametroDuplicataFactoring* F_ParametroDuplicataFactoring;
