#pragma once

#include <memory>
#include <string>
#include <vector>

#include "db/Value.h"
#include "ui/Forms.h"

namespace korva::db {
class TDataSet;
class TQuery;
}  // namespace korva::db
namespace korva::ui {
class TButton;
class TDataSource;
class TDBGrid;
class TEdit;
class TLabel;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TRadioButton;
class TSpeedButton;
struct TColumn;
}  // namespace korva::ui

/// The word-search dialog: the caller writes the whole query, with a parameter `WordSearch` for
/// the text the user types, and gets the chosen row's value. One instance, created at load and
/// reused by every caller.
class TF_PesquisaGlobal : public korva::ui::TForm {
public:
    explicit TF_PesquisaGlobal(korva::ui::TComponent* owner);
    ~TF_PesquisaGlobal() override;
    std::string ClassName() const override { return "TF_PesquisaGlobal"; }

    /// Shows the dialog over the caller's query and returns the chosen row's value of column
    /// `ResultField` (1-based), or null when the user cancels. The query is closed afterwards.
    korva::db::TValue Open();
    /// A column (1-based) of the row last picked; null outside the columns or before any pick.
    korva::db::TValue GetResults(int index) const;

    /// The 1-based column whose value `Open` returns.
    int ResultField = 1;
    /// The query has the parameter `WordSearch` and the search panel is shown.
    bool WordSearch = false;
    /// Not used.
    korva::ui::TForm* TableForm = nullptr;

    // Components, owned by the form.
    korva::ui::TSpeedButton* B_OK;
    korva::ui::TSpeedButton* B_Cancela;
    korva::ui::TSpeedButton* B_Tabela;
    korva::ui::TPanel* Panel1;
    korva::ui::TLabel* Label1;
    korva::ui::TRadioButton* RadioButton1;
    korva::ui::TRadioButton* RadioButton2;
    korva::ui::TRadioButton* RadioButton3;
    korva::ui::TEdit* Word_Search;
    korva::ui::TButton* B_Pesquisa;
    korva::ui::TDBGrid* DBGrid1;
    korva::ui::TDataSource* DataSource1;
    korva::ui::TPopupMenu* PopupMenu1;
    korva::ui::TPopupMenu* PopupMenu2;
    korva::ui::TMenuItem* Pesquisar1;
    korva::ui::TMenuItem* OK1;
    korva::ui::TMenuItem* Cancela1;
    korva::ui::TMenuItem* Pesquisar2;
    /// The caller's query on "Data_Base" (its SQL is empty until the caller fills it).
    korva::db::TQuery& Query() { return *Query_; }

    // Handlers.
    void FormShow(korva::ui::TComponent* sender);
    void B_PesquisaClick(korva::ui::TComponent* sender);
    void B_OKClick(korva::ui::TComponent* sender);
    void B_CancelaClick(korva::ui::TComponent* sender);
    void DBGrid1DblClick(korva::ui::TComponent* sender);
    void DBGrid1TitleClick(korva::ui::TDBGrid& grid, const korva::ui::TColumn& column);
    void Pesquisar1Click(korva::ui::TComponent* sender);
    void OK1Click(korva::ui::TComponent* sender);
    void Cancela1Click(korva::ui::TComponent* sender);
    void Pesquisar2Click(korva::ui::TComponent* sender);

    /// The text bound to `WordSearch`: the typed text trimmed and upper-cased, with "%" as the
    /// chosen mode asks.
    std::string ValorPesquisa() const;

private:
    void AplicaValorPesquisa();

    std::unique_ptr<korva::db::TQuery> Query_;
    std::vector<korva::db::TValue> Results;
};

extern TF_PesquisaGlobal* F_PesquisaGlobal;

/// Orders the grid's query by the clicked column: ascending, or descending when it was already
/// ascending on that column. The statement is split at its first "where" and "order by"; the
/// parameters keep their values. When the ordered statement fails, "Erro no filtro!" is shown,
/// the previous statement is opened again and the action ends silently. A grid whose dataset is
/// not a query is left alone. The default cursor is restored on every exit.
void OrdenaGridPorTitulo(korva::ui::TDBGrid& grid, const korva::ui::TColumn& column);
