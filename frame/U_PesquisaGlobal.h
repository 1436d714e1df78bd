#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PesquisaBase.h"
#include "db/Value.h"

namespace korva::ui {
class TButton;
class TDBGrid;
class TLabel;
class TRadioButton;
struct TColumn;
}  // namespace korva::ui

/// The word-search dialog: the caller writes the whole query, with a parameter `WordSearch` for
/// the text the user types, and gets the chosen row's value. The dialog's query is the caller's
/// (its statement is empty until the caller fills it). One instance, created at load and reused
/// by every caller.
class TF_PesquisaGlobal : public TPesquisaBase {
public:
    explicit TF_PesquisaGlobal(korva::ui::TComponent* owner);
    std::string ClassName() const override { return "TF_PesquisaGlobal"; }
    static const korva::ui::TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }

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
    korva::ui::TLabel* Label1 = nullptr;
    korva::ui::TRadioButton* RadioButton1 = nullptr;
    korva::ui::TRadioButton* RadioButton2 = nullptr;
    korva::ui::TRadioButton* RadioButton3 = nullptr;
    korva::ui::TButton* B_Pesquisa = nullptr;
    korva::ui::TDBGrid* DBGrid1 = nullptr;
    korva::ui::TMenuItem* Pesquisar2 = nullptr;

    // Handlers.
    void FormShow(korva::ui::TComponent* sender);
    void B_PesquisaClick(korva::ui::TComponent* sender);
    void DBGrid1DblClick(korva::ui::TComponent* sender);
    void DBGrid1TitleClick(korva::ui::TDBGrid& grid, const korva::ui::TColumn& column);
    void Pesquisar2Click(korva::ui::TComponent* sender);

    /// The text bound to `WordSearch`: the typed text trimmed and upper-cased, with "%" as the
    /// chosen mode asks.
    std::string ValorPesquisa() const;

private:
    void AplicaValorPesquisa();

    std::vector<korva::db::TValue> Results;
};

extern TF_PesquisaGlobal* F_PesquisaGlobal;

/// Orders the grid's query by the clicked column: ascending, or descending when it was already
/// ascending on that column. The statement is split at its first "where" and "order by"; the
/// parameters keep their values. When the ordered statement fails, "Erro no filtro!" is shown,
/// the previous statement is opened again and the action ends silently. A grid whose dataset is
/// not a query is left alone. The default cursor is restored on every exit.
void OrdenaGridPorTitulo(korva::ui::TDBGrid& grid, const korva::ui::TColumn& column);
