#pragma once

#include <optional>
#include <string>
#include <vector>

#include "PesquisaBase.h"

namespace korva::db {
class TUpdateSQL;
}  // namespace korva::db
namespace korva::ui {
class TCheckBox;
class TcxGrid;
class TcxGridDBTableView;
struct TGridCellDraw;
}  // namespace korva::ui

/// What the caller of the multi-select search dialog fills before every call; reset after each.
struct TParametrosPesquisa {
    /// The caller's SELECT statement.
    std::string Sql;
    /// Which column's text to return: counted from 1 without multiple selection, from 0 with it
    /// (so 1 is the first column after `SEL`).
    int ResultField = 1;
    /// 1-based position of the column preselected for the search.
    int DefaultField = 2;
    /// 1-based position of the preselected operator (3: "Contendo").
    int DefaultOperator = 3;
    /// Name, in upper case, of the 0/1 column telling active rows (1) from inactive ones; empty:
    /// a result column named ATIVO, when there is one.
    std::string nomeCampoAtivo;
    /// Not used by the dialog.
    pgStyle Style = pgWordSearch;
    /// Multiple selection through a numeric first column `SEL` (1 when ticked).
    bool utilizaMultiplasSelecao = false;
};

/// The search dialog for report criteria: the field search with an optional active/inactive
/// filter and an optional multiple selection. One instance, created at load and owned by the
/// application object.
class TF_PesquisaGlobal5Report : public TPesquisaCampos {
public:
    explicit TF_PesquisaGlobal5Report(korva::ui::TComponent* owner);
    ~TF_PesquisaGlobal5Report() override;
    std::string ClassName() const override { return "TF_PesquisaGlobal5Report"; }
    static const korva::ui::TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }

    TParametrosPesquisa parametrosPesquisa;

    /// Shows the rows of `parametrosPesquisa.Sql` and returns the texts of the chosen rows'
    /// result column (a new list the caller owns), or nothing when the user cancels. Any failure
    /// goes to the application's exception handler; the parameters are reset in every case.
    std::optional<std::vector<std::string>> Open();
    /// Back to the values of a new record.
    void ResetaParametros();

    /// Grid column positions.
    static constexpr int kColunaSelecao = 0;
    static constexpr int kColunaAtivo = 10;

    // Components, owned by the form.
    korva::ui::TPanel* pnlAtivo = nullptr;
    korva::ui::TCheckBox* chkAtivos = nullptr;
    korva::ui::TCheckBox* chkInativos = nullptr;
    korva::ui::TPanel* pnlMultiplasSelecao = nullptr;
    korva::ui::TSpeedButton* b_SelecionarTodos = nullptr;
    korva::ui::TSpeedButton* b_DesmarcarTodos = nullptr;
    korva::ui::TSpeedButton* b_InverterSelecao = nullptr;
    korva::ui::TcxGrid* cxGrid1 = nullptr;
    korva::ui::TcxGridDBTableView* cxGrid1DBTableView1 = nullptr;
    /// The update object of the dialog's query (which has cached updates): no statements, so the
    /// ticks of the selection column never reach the database.
    korva::db::TUpdateSQL* UPD_Query = nullptr;

    // Handlers.
    void FormCreate(korva::ui::TComponent* sender);
    void FormShow(korva::ui::TComponent* sender);
    void FormCloseQuery(korva::ui::TComponent* sender, bool& canClose);
    void B_LocalizaClick(korva::ui::TComponent* sender);
    void Localizar1Click(korva::ui::TComponent* sender);
    void chkAtivosClick(korva::ui::TComponent* sender);
    void chkInativosClick(korva::ui::TComponent* sender);
    void cxGrid1DBTableView1DblClick(korva::ui::TcxGridDBTableView& sender);
    void b_SelecionarTodosClick(korva::ui::TComponent* sender);
    void b_DesmarcarTodosClick(korva::ui::TComponent* sender);
    void b_InverterSelecaoClick(korva::ui::TComponent* sender);
    /// A click on a cell: in the selection column it ticks the row, or takes its tick off.
    void cxGrid1CellClick(int row, int column);
    /// The colours of a cell's row: white on dark blue when it is the selected row; otherwise
    /// black, or red while the active filter is shown and the row's active column is not "1".
    void cxGrid1DBTableView1CustomDrawCell(korva::ui::TGridCellDraw& cell);

private:
    void AbreInstrucao();
    /// Sets SEL on every row: 1, 0, or the opposite of what it holds (-1).
    void MarcaTodos(int valor);

    bool ajustandoSituacoes_ = false;
};

extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;
