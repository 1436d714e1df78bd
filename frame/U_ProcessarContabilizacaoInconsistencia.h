#pragma once
// The list of accounting inconsistencies that the error form shows for an error of the ERP's
// online accounting posting, with its printed report.

#include <memory>
#include <string>

#include "C_Global_Form5.h"

namespace korva::db {
class TQuery;
}
namespace korva::report {
class TQuickRep;
class TRowSource;
}  // namespace korva::report
namespace korva::ui {
class TDataSource;
class TLabel;
class TPanel;
class TcxGrid;
class TcxGridDBTableView;
}  // namespace korva::ui

/// "Inconsistências Contábeis": the rows of KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO in a grid
/// with a row count under "Empresa", and `B_Imprime`, which prints `Relatorio`. Created on
/// demand through the application object (reference `F_ProcessarContabilizacaoInconsistencia`,
/// cleared when the form is freed).
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(korva::ui::TComponent* owner);
    ~TF_ProcessarContabilizacaoInconsistencia() override;
    std::string ClassName() const override { return "TF_ProcessarContabilizacaoInconsistencia"; }
    static const korva::ui::TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }

    /// The company and period lines of the report, set by `FormCreate`.
    std::string sEmpresaContabil;
    std::string sPeriodoContabil;

    /// On "Data_Base", opened when the form is created.
    korva::db::TQuery* Q_Inconsistencia = nullptr;
    korva::ui::TDataSource* DS_Inconsistencia = nullptr;
    korva::ui::TcxGrid* cxGrid1 = nullptr;
    korva::ui::TcxGridDBTableView* cxGrid1DBTableView1 = nullptr;
    /// The grid's footer: the row count under the column "Empresa", as "Total:<n>".
    korva::ui::TPanel* cxGrid1Footer = nullptr;
    korva::ui::TLabel* cxGrid1FooterEmpresa = nullptr;
    korva::ui::TSpeedButton* B_Imprime = nullptr;

    /// The report over `Q_Relatorio`, laid out from its resource text. Owned.
    std::unique_ptr<korva::report::TQuickRep> Relatorio;
    /// The report's pipeline: the rows of `DS_Inconsistencia`. Owned.
    std::unique_ptr<korva::report::TRowSource> Q_Relatorio;
    /// Where `ImprimeRelatorio` sends the report: "Screen" (the preview, the default) or
    /// "Printer".
    std::string RelatorioDeviceType = "Screen";

    void FormCreate(korva::ui::TComponent* sender) override;
    void FormShow(korva::ui::TComponent* sender) override;
    /// Sets the report's device to the printer and prints.
    void B_ImprimeClick(korva::ui::TComponent* sender);
    /// Copies the company and the period into the report's labels.
    void RelatorioBeforePrint(korva::report::TQuickRep& sender, bool& printReport);
    /// Prints the report to its device: the preview for "Screen", the printer for "Printer".
    void ImprimeRelatorio();

    /// The footer's text: "Total:" and the row count with thousands separators.
    std::string RodapeTotal() const;
    /// The report's resource text.
    static const char* LayoutRelatorio();

private:
    void AtualizaRodape();
};

/// The form while it exists (null otherwise).
extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;
