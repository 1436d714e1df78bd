#pragma once
// The filter dialog of the list base form: a selection criterion (a condition over the listed
// query's columns) and a sort order, checked against the database and returned as the new SQL of
// the listed query.

#include <string>
#include <vector>

#include "RotinasGlobais.h"
#include "db/Query.h"
#include "db/Value.h"
#include "ui/Forms.h"

namespace korva::ui {
class TCheckBox;
class TGroupBox;
class TLabel;
class TListBox;
class TMemo;
class TPageControl;
class TPanel;
class TQueryComponent;
class TSpeedButton;
class TTabSheet;
class TToolBar;
class TBevel;
}

/// One parameter of the filtered query: value, name and data type.
struct TParametroFiltro {
    korva::db::TValue Valor;
    std::string Nome;
    korva::db::TFieldType Tipo = korva::db::ftUnknown;
};

class TF_FiltroGlobal : public korva::ui::TForm {
public:
    explicit TF_FiltroGlobal(korva::ui::TComponent* owner);
    ~TF_FiltroGlobal() override;
    std::string ClassName() const override { return "TF_FiltroGlobal"; }
    static const korva::ui::TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }

    // Components, owned by the form (names of the form resource `F_FiltroGlobal`).
    korva::ui::TPanel* Panel_ToolBar = nullptr;
    korva::ui::TPanel* Panel_TopToolBar = nullptr;
    korva::ui::TToolBar* ToolBar1 = nullptr;
    korva::ui::TBevel* Bevel_Panel = nullptr;
    korva::ui::TSpeedButton* B_OK = nullptr;
    korva::ui::TSpeedButton* B_Cancela = nullptr;
    korva::ui::TPageControl* PageControl1 = nullptr;
    korva::ui::TTabSheet* TabSheet1 = nullptr;
    korva::ui::TTabSheet* TabSheet2 = nullptr;
    korva::ui::TLabel* Label1 = nullptr;
    korva::ui::TLabel* Label2 = nullptr;
    korva::ui::TListBox* ListFieldWhere = nullptr;
    korva::ui::TMemo* MemoWhere = nullptr;
    korva::ui::TSpeedButton* SpeedButton1 = nullptr;
    korva::ui::TSpeedButton* SpeedButton2 = nullptr;
    korva::ui::TGroupBox* GroupBox1 = nullptr;
    korva::ui::TLabel* Label3 = nullptr;
    korva::ui::TLabel* Label4 = nullptr;
    korva::ui::TListBox* ListFieldOrder = nullptr;
    korva::ui::TListBox* ListFieldOrderSelect = nullptr;
    korva::ui::TSpeedButton* B_adiciona = nullptr;
    korva::ui::TSpeedButton* B_Remove = nullptr;
    korva::ui::TCheckBox* ckDesc = nullptr;
    /// The operator buttons ("=", "<>", ..., "Período"), in the order of the form resource.
    std::vector<korva::ui::TSpeedButton*> Operadores;
    /// Tests the criterion on the database.
    korva::ui::TQueryComponent* Query1 = nullptr;

    std::string SQLCommand;     // not used
    std::string ResultCommand;  // the resulting SQL
    std::vector<TParametroFiltro> ParametersValues;
    int ParametersCount = 0;
    std::string Valor;          // not used
    std::string SQL_MAINTABLE;  // the SQL to filter, set by the caller
    std::string CONDICAO_EXTRA; // the caller's extra condition

    /// Filters the caller's query: shown (the user's choice) or hidden (`Oculto`: the kept
    /// criterion is accepted at once). The new SQL, or the query's SQL unchanged on cancel.
    std::string Filtro(korva::db::TQuery& query, bool Oculto);

    std::string Expressao(const std::string& caption, const std::string& operador);
    std::string ExpressaoLike(int tipo);
    /// The chosen sort list as a comma list.
    std::string OrdemSelecionada() const;
    void SetOrdemSelecionada(const std::string& commaList);

    void B_OKClick(korva::ui::TComponent* sender);
    void B_CancelaClick(korva::ui::TComponent* sender);
    void SpeedButton1Click(korva::ui::TComponent* sender);
    void SpeedButton2Click(korva::ui::TComponent* sender);
    void B_adicionaClick(korva::ui::TComponent* sender);
    void B_RemoveClick(korva::ui::TComponent* sender);
    void ListFieldOrderDblClick(korva::ui::TComponent* sender);
    void ListFieldOrderSelectDblClick(korva::ui::TComponent* sender);
    void ListFieldWhereDblClick(korva::ui::TComponent* sender);
    /// The handler of every operator button: the operator of the button's caption.
    void OperadorClick(korva::ui::TComponent* sender);

private:
    /// The value typed for a column, written for SQL by the field's type.
    std::string FormataValor(const std::string& campo, const std::string& valor) const;
    /// The column selected in ListFieldWhere, or empty.
    std::string CampoSelecionado() const;
    void Acrescenta(const std::string& texto);
    /// Appends the operator captioned `caption` ("=", "E", "Período", ...) to the criterion.
    void AplicaOperador(const std::string& caption);

    korva::db::TQuery* MTable = nullptr;  // borrowed: the caller's query
    std::string StrWhere;
};

/// The filter dialog while a list form filters (owned by the application object).
extern TF_FiltroGlobal* F_FiltroGlobal;

