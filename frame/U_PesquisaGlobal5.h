#pragma once

#include <string>

#include "PesquisaBase.h"
#include "db/Params.h"
#include "db/Value.h"

namespace korva::db {
class TDataSet;
}  // namespace korva::db
namespace korva::ui {
class TDBGrid;
struct TColumn;
}  // namespace korva::ui

/// The field search dialog that most screens call: lists the rows of any SELECT statement and
/// lets the user narrow them by column, operator, case mode and value. One instance, created at
/// load and reused by every caller.
class TF_PesquisaGlobal5 : public TPesquisaCampos {
public:
    explicit TF_PesquisaGlobal5(korva::ui::TComponent* owner);
    std::string ClassName() const override { return "TF_PesquisaGlobal5"; }
    static const korva::ui::TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }

    /// Shows the rows of `SQL` (wrapped as a subquery) and returns the value of column
    /// `ResultField` (1-based) of the chosen row, or null when the user cancels. `DefaultField`
    /// and `DefaultOperator` are the 1-based positions preselected in the column and operator
    /// lists; `OrderField`, when not blank, is the column (as the query names it) to order by at
    /// start. A statement that cannot be opened raises before the dialog is shown.
    korva::db::TValue Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                           pgStyle Style, const std::string& OrderField);
    /// Values for parameters the caller's statement names (":EMPRESA"), bound at `Open` and kept
    /// through the searches; `Open` empties the list when it returns, so each call sets its own.
    korva::db::TParams Parametros;

    // Not used by this dialog; kept for the callers that set them.
    int ResultField = 0;
    bool WordSearch = false;
    korva::ui::TForm* TableForm = nullptr;

    // Components, owned by the form.
    korva::ui::TDBGrid* DBGrid1 = nullptr;

    // Handlers.
    void FormShow(korva::ui::TComponent* sender);
    void QueryAfterOpen(korva::db::TDataSet& dataSet);
    void B_LocalizaClick(korva::ui::TComponent* sender);
    void DBGrid1DblClick(korva::ui::TComponent* sender);
    void Localizar1Click(korva::ui::TComponent* sender);
    void DBGrid1TitleClick(korva::ui::TDBGrid& grid, const korva::ui::TColumn& column);
};

extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
