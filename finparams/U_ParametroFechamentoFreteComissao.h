#pragma once
// The row dialog of a freight or commission closing period of the parameter editor, or of an
// exception of one for an entity: the type, the period, the day and month it shows in the cash
// flow and, for an exception, the entity. Its controls are bound to the editor's data sources.

#include "C_DetailGrid5.h"
#include "FechamentoFreteComissao.h"
#include "db/Query.h"

namespace korva::ui {
class TDataSource;
class TDBComboBox;
class TDBEdit;
class TDBLookupComboBox;
class TDBRadioGroup;
class TDBText;
class TLabel;
class TPanel;
class TSpeedButton;
}  // namespace korva::ui

class TF_ParametroFechamentoFreteComissao : public TF_DetailGrid5, public IDialogoFechamento {
public:
    /// Built from the form resource `F_ParametroFechamentoFreteComissao`. `owner` is the parameter
    /// editor: its data sources DS_FechamentoFreteComissao and ds_ExcecaoFechamento (made before the
    /// dialog) are found by name.
    explicit TF_ParametroFechamentoFreteComissao(korva::ui::TComponent* owner);
    ~TF_ParametroFechamentoFreteComissao() override;
    std::string ClassName() const override { return "TF_ParametroFechamentoFreteComissao"; }
    static const korva::ui::TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }

    korva::ui::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    korva::ui::TDBRadioGroup* cxDBRadioGroup1 = nullptr;
    korva::ui::TDBComboBox* DBComboBox1 = nullptr;
    korva::ui::TDBLookupComboBox *DBLookupComboBox1 = nullptr, *DBLookupComboBox2 = nullptr,
                                 *DBLookupComboBox3 = nullptr;
    korva::ui::TPanel* pnlEntidade = nullptr;
    korva::ui::TLabel* Label6 = nullptr;
    korva::ui::TDBEdit* edtEntidade = nullptr;
    korva::ui::TSpeedButton* btnEntidade = nullptr;
    korva::ui::TDBText* txtEntidade = nullptr;
    /// Days 1 to 29, then 31 "Último Dia Mês" (there is no 30); the two display months.
    korva::db::TQuery *Q_Dia = nullptr, *Q_Mes = nullptr;
    korva::ui::TDataSource *DS_Dia = nullptr, *DS_Mes = nullptr;

    /// True: the type and period controls edit the exception rows and the entity panel shows;
    /// false: they edit the company-wide rules and the panel hides.
    void habilitaExcecao(bool Habilita) override;
    TF_DetailGrid5& Formulario() override { return *this; }

    void FormShow(korva::ui::TComponent* Sender);
    void btnEntidadeClick(korva::ui::TComponent* Sender);
    void edtEntidadeExit(korva::ui::TComponent* Sender);
    void edtEntidadeKeyDown(korva::ui::TComponent* Sender, int& Key, unsigned Shift);

private:
    korva::ui::TDataSource* Fonte(const char* nome) const;
};

/// The dialog while its editor lives (created and released by the editor).
extern TF_ParametroFechamentoFreteComissao* F_ParametroFechamentoFreteComissao;
