#pragma once
// The middle layer of the financial-parameter screens: one class per screen carrying only its
// form resource (components and layout) over the base form; the screen class derives from it
// and adds the handlers.

#include "C_DetailGrid5.h"
#include "C_EntryGrid5.h"

namespace korva::ui {
class TDBEdit;
class TDBGrid;
class TDBText;
class TLabel;
class TPageControl;
class TSpeedButton;
class TTabSheet;
}  // namespace korva::ui

/// The list: the base list form with the grid of codes and company names (`CF_ParametroFinanceiro`).
class TCF_ParametroFinanceiro : public TF_EntryGrid5 {
public:
    explicit TCF_ParametroFinanceiro(korva::ui::TComponent* owner, std::string name = "CF_ParametroFinanceiro");
    std::string ClassName() const override { return "TCF_ParametroFinanceiro"; }
    static const korva::ui::TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    /// A plain data grid with the titled columns "Código" and "Empresa" (owned by the form).
    korva::ui::TDBGrid* DBGrid1 = nullptr;
};

/// The parameter editor's layer over the record base form (`CF_ParametroFinanceiroDetalhe`): the
/// company header, the page control with the first five tabs and the commitment query with its
/// update statements.
class TCF_ParametroFinanceiroDetalhe : public TF_DetailGrid5 {
public:
    explicit TCF_ParametroFinanceiroDetalhe(korva::ui::TComponent* owner,
                                            std::string name = "CF_ParametroFinanceiroDetalhe");
    std::string ClassName() const override { return "TCF_ParametroFinanceiroDetalhe"; }
    static const korva::ui::TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }

    korva::ui::TLabel* Label1 = nullptr;
    /// The company code (CODIGO_EMPRESA), its search button and its name (RAZAO_SOCIAL, shown only).
    korva::ui::TDBEdit* DBEdit1 = nullptr;
    korva::ui::TSpeedButton* SpeedButton1 = nullptr;
    korva::ui::TDBEdit* DBEdit2 = nullptr;
    korva::ui::TPageControl* PageControl1 = nullptr;
    korva::ui::TTabSheet *TabCobranca = nullptr, *TabLiquidacao = nullptr, *TabVencimentos = nullptr,
                         *TabInstrucoes = nullptr, *TabGeral = nullptr;
};

/// The commitment dialog's resource over the record base form (`CF_ParametroFinanceiroDetalheEmpenho`):
/// the commitment code with its search button and description, and its own minimum due days, bound
/// to the editor's commitment rows.
class TCF_ParametroFinanceiroDetalheEmpenho : public TF_DetailGrid5 {
public:
    explicit TCF_ParametroFinanceiroDetalheEmpenho(korva::ui::TComponent* owner,
                                                   std::string name = "CF_ParametroFinanceiroDetalheEmpenho");
    std::string ClassName() const override { return "TCF_ParametroFinanceiroDetalheEmpenho"; }
    static const korva::ui::TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    korva::ui::TLabel* Label2 = nullptr;
    korva::ui::TDBEdit* DBEdit3 = nullptr;
    korva::ui::TSpeedButton* SpeedButton2 = nullptr;
    korva::ui::TDBText* DBText1 = nullptr;
    korva::ui::TLabel* Label1 = nullptr;
    korva::ui::TDBEdit* DBEdit1 = nullptr;
};
