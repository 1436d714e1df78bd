#pragma once

#include <memory>
#include <string>

#include "PesquisaComum.h"
#include "db/Value.h"
#include "db/Params.h"
#include "ui/Forms.h"

namespace korva::db {
class TDataSet;
class TQuery;
}  // namespace korva::db
namespace korva::ui {
class TComboBox;
class TDataSource;
class TDBGrid;
class TEdit;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TRadioButton;
class TSpeedButton;
struct TColumn;
}  // namespace korva::ui

/// The field search dialog that most screens call: lists the rows of any SELECT statement and
/// lets the user narrow them by column, operator, case mode and value. One instance, created at
/// load and reused by every caller.
class TF_PesquisaGlobal5 : public korva::ui::TForm {
public:
    explicit TF_PesquisaGlobal5(korva::ui::TComponent* owner);
    ~TF_PesquisaGlobal5() override;
    std::string ClassName() const override { return "TF_PesquisaGlobal5"; }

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
    /// The comparison part of the search condition (the value only as a quoted literal).
    std::string Predicado(const std::string& operador, const std::string& valor);

    // Not used by this dialog; kept for the callers that set them.
    int ResultField = 0;
    bool WordSearch = false;
    korva::ui::TForm* TableForm = nullptr;

    // Components, owned by the form.
    korva::ui::TPanel* Panel1;
    korva::ui::TEdit* Word_Search;
    korva::ui::TComboBox* ComboBox1;
    korva::ui::TComboBox* ComboBox2;
    korva::ui::TRadioButton* RadioMaiuscula;
    korva::ui::TRadioButton* RadioMinuscula;
    korva::ui::TRadioButton* RadioIdentico;
    korva::ui::TDBGrid* DBGrid1;
    korva::ui::TDataSource* DataSource1;
    korva::ui::TSpeedButton* B_OK;
    korva::ui::TSpeedButton* B_Cancela;
    korva::ui::TSpeedButton* B_Localiza;
    korva::ui::TSpeedButton* B_Tabela;
    korva::ui::TPopupMenu* PopupMenu1;
    korva::ui::TPopupMenu* PopupMenu2;
    korva::ui::TMenuItem* Pesquisar1;
    korva::ui::TMenuItem* OK1;
    korva::ui::TMenuItem* Cancela1;
    korva::ui::TMenuItem* Localizar1;
    /// The dialog's query on "Data_Base".
    korva::db::TQuery& Query() { return *Query_; }

    // Handlers.
    void FormShow(korva::ui::TComponent* sender);
    void QueryAfterOpen(korva::db::TDataSet& dataSet);
    void B_LocalizaClick(korva::ui::TComponent* sender);
    void B_OKClick(korva::ui::TComponent* sender);
    void B_CancelaClick(korva::ui::TComponent* sender);
    void DBGrid1DblClick(korva::ui::TComponent* sender);
    void OK1Click(korva::ui::TComponent* sender);
    void Cancela1Click(korva::ui::TComponent* sender);
    void Pesquisar1Click(korva::ui::TComponent* sender);
    void Localizar1Click(korva::ui::TComponent* sender);
    void Word_SearchChange(korva::ui::TComponent* sender);
    void Word_SearchKeyDown(korva::ui::TComponent* sender, int& key, unsigned shift);
    void DBGrid1TitleClick(korva::ui::TDBGrid& grid, const korva::ui::TColumn& column);

private:
    std::unique_ptr<korva::db::TQuery> Query_;
};

extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
