#pragma once
// The body the search dialogs share, written once below them: `TPesquisaBase` for all four
// (`TF_PesquisaGlobal`, `TF_PesquisaGlobal2`, `TF_PesquisaGlobal5`, `TF_PesquisaGlobal5Report`)
// and `TPesquisaCampos` for the three field searches among them.

#include <functional>
#include <string>
#include <vector>

#include "PesquisaComum.h"
#include "db/Value.h"
#include "ui/Forms.h"

namespace korva::db {
class TQuery;
class TStrings;
}  // namespace korva::db
namespace korva::ui {
class TComboBox;
class TDataSource;
class TEdit;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TRadioButton;
class TSpeedButton;
}  // namespace korva::ui

/// What every search dialog has: the dialog "Pesquisa " with the white tool-bar strip (OK,
/// Cancel, a divider, the field searches' search button, the hidden table button), the search
/// panel at the top with the search edit, the dialog's query on "Data_Base" with its data source,
/// the pop-up menus of the list (search again, OK, Cancel) and of the search panel (search and go
/// to the list), and the handlers that end the dialog or click a button.
class TPesquisaBase : public korva::ui::TForm {
public:
    ~TPesquisaBase() override;
    static const korva::ui::TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }

    // Components, owned by the form.
    korva::ui::TSpeedButton* B_OK = nullptr;
    korva::ui::TSpeedButton* B_Cancela = nullptr;
    /// The search button of the tool bar ("&Localizar", disabled at start) in the dialogs that
    /// search from it; none in those that search from a button of the search panel.
    korva::ui::TSpeedButton* B_Localiza = nullptr;
    /// Hidden; no action.
    korva::ui::TSpeedButton* B_Tabela = nullptr;
    korva::ui::TPanel* Panel1 = nullptr;
    korva::ui::TEdit* Word_Search = nullptr;
    korva::ui::TDataSource* DataSource1 = nullptr;
    korva::ui::TPopupMenu* PopupMenu1 = nullptr;
    korva::ui::TPopupMenu* PopupMenu2 = nullptr;
    korva::ui::TMenuItem* Pesquisar1 = nullptr;
    korva::ui::TMenuItem* OK1 = nullptr;
    korva::ui::TMenuItem* Cancela1 = nullptr;
    /// The dialog's query on "Data_Base".
    korva::db::TQuery& Query() { return *Query_; }
    /// The same: a component of the dialog's resource, owned by the form.
    korva::db::TQuery* Query_ = nullptr;

    // Handlers.
    void B_OKClick(korva::ui::TComponent* sender);
    void B_CancelaClick(korva::ui::TComponent* sender);
    void OK1Click(korva::ui::TComponent* sender);
    void Cancela1Click(korva::ui::TComponent* sender);
    /// Clicks the dialog's search button.
    void Pesquisar1Click(korva::ui::TComponent* sender);

protected:
    /// The form named `nome`, whose resource the dialog reads into it.
    TPesquisaBase(korva::ui::TComponent* owner, const char* nome);
    /// The control that searches (clicked by `Pesquisar1`, and by Enter in the search edit of the
    /// field searches).
    void UsaBusca(korva::ui::TControl* busca) { busca_ = busca; }

    /// The control that searches.
    korva::ui::TControl* Busca() const { return busca_; }

    /// With the search panel: the panel and the tool bar's search button shown, `Pesquisar1`
    /// enabled; without it all three off.
    void MostraPainel(bool mostra);

private:
    korva::ui::TControl* busca_ = nullptr;
};

/// What the field searches (`TF_PesquisaGlobal2`, `TF_PesquisaGlobal5`,
/// `TF_PesquisaGlobal5Report`) add: the column and operator lists beside the search edit, the row
/// of case options, the search by column, operator, case mode and value, and Enter in the search
/// edit.
class TPesquisaCampos : public TPesquisaBase {
public:
    static const korva::ui::TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    // Components, owned by the form.
    korva::ui::TComboBox* ComboBox1 = nullptr;
    korva::ui::TComboBox* ComboBox2 = nullptr;
    korva::ui::TRadioButton* RadioMaiuscula = nullptr;
    korva::ui::TRadioButton* RadioMinuscula = nullptr;
    korva::ui::TRadioButton* RadioIdentico = nullptr;
    korva::ui::TMenuItem* Localizar1 = nullptr;

    /// The comparison part of the search condition (the value only as a quoted literal).
    std::string Predicado(const std::string& operador, const std::string& valor);

    // Handlers.
    /// Enter clicks the search button.
    void Word_SearchKeyDown(korva::ui::TComponent* sender, int& key, unsigned shift);
    /// The tool bar's search button enabled exactly when there is text to search for.
    void Word_SearchChange(korva::ui::TComponent* sender);

protected:
    using TPesquisaBase::TPesquisaBase;

    /// The column list filled with `colunas`, its entry `DefaultField` - 1 chosen, and the
    /// operator `DefaultOperator` - 1.
    void Escolhas(const std::vector<std::string>& colunas, int DefaultField, int DefaultOperator);
    /// At show: with the search panel (the form's tag 1) the search edit focused with its text
    /// selected, otherwise `lista`.
    void FocaBuscaOuLista(korva::ui::TControl* lista);
    /// The search of the chosen column, operator, case mode and typed text (see
    /// `pesquisa::Localiza`).
    void Localiza(const std::function<void(korva::db::TStrings&)>& acrescenta = {});
    /// Shows the dialog modally; with OK the value of column `ResultField` (1-based) of the
    /// current row, otherwise (or outside the columns) null.
    korva::db::TValue Escolhe(int ResultField);
};
