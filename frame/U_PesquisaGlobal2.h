#pragma once

#include <string>

#include "PesquisaBase.h"
#include "db/Value.h"

namespace korva::ui {
class TButton;
class TDBGrid;
struct TColumn;
}  // namespace korva::ui

/// The variant of the field search dialog with the search button in the search panel: lists
/// the rows of any SELECT statement and lets the user narrow them by column, operator, case mode
/// and value; every search just lists what it found. One instance, created at load.
class TF_PesquisaGlobal2 : public TPesquisaCampos {
public:
    explicit TF_PesquisaGlobal2(korva::ui::TComponent* owner);
    std::string ClassName() const override { return "TF_PesquisaGlobal2"; }
    static const korva::ui::TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }

    /// Shows the rows of `SQL` (wrapped as a subquery) and returns the value of column
    /// `ResultField` (1-based) of the chosen row, or null when the user cancels. `DefaultField`
    /// and `DefaultOperator` are the 1-based positions preselected in the column and operator
    /// lists. A statement that cannot be opened raises before the dialog is shown.
    korva::db::TValue Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                           pgStyle Style);

    // Not used by this dialog; kept for the callers that set them.
    int ResultField = 0;
    bool WordSearch = false;
    korva::ui::TForm* TableForm = nullptr;

    // Components, owned by the form.
    korva::ui::TButton* B_Pesquisa = nullptr;
    korva::ui::TDBGrid* DBGrid1 = nullptr;

    // Handlers.
    void FormShow(korva::ui::TComponent* sender);
    void B_PesquisaClick(korva::ui::TComponent* sender);
    void DBGrid1DblClick(korva::ui::TComponent* sender);
    void Localizar1Click(korva::ui::TComponent* sender);
    void DBGrid1KeyDown(korva::ui::TComponent* sender, int& key, unsigned shift);
    void DBGrid1TitleClick(korva::ui::TDBGrid& grid, const korva::ui::TColumn& column);
};

extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
