#pragma once
// The list base form: the rows of a main query with New, Change, Delete, Filter, Print and Close
// from a tool bar and a pop-up menu, the user's rights on the screen, title-click ordering and
// the refresh of one row after a record form saved it. New, Change and Delete are the
// descendant's business; the base form gives the buttons and the rights.

#include <string>
#include <vector>

#include "MenuLista.h"
#include "ui/Forms.h"

namespace korva::db {
class TQuery;
}
namespace korva::ui {
class TBevel;
class TDBGrid;
class TPanel;
class TSpeedButton;
class TToolBar;
class TToolButton;
class TcxGridDBBandedTableView;
class TcxGridDBTableView;
struct TColumn;
}

class TF_EntryGrid2 : public korva::ui::TForm, public TMenuLista {
public:
    explicit TF_EntryGrid2(korva::ui::TComponent* owner, std::string name = "F_EntryGrid2");
    ~TF_EntryGrid2() override;
    std::string ClassName() const override { return "TF_EntryGrid2"; }

    /// The pop-up menu's items after those of every list base form.
    korva::ui::TMenuItem *N3, *Permisses1;
    korva::ui::TPanel* Panel_ToolBar;
    korva::ui::TToolBar* ToolBar1;
    korva::ui::TSpeedButton *B_Novo, *B_Altera, *B_Exclui;
    korva::ui::TToolButton* ToolButton5;
    korva::ui::TSpeedButton *B_Filtro, *B_Print;
    korva::ui::TToolButton* ToolButton6;
    korva::ui::TSpeedButton* B_Sair;
    korva::ui::TPanel* Panel_TopToolBar;
    korva::ui::TBevel* Bevel_Panel;

    std::string SQL_INICIAL_Filtro;
    std::string ULTIMO_CRITERIO_Filtro;
    std::string ULTIMO_ORDER_BY_Filtro;
    std::string ULTIMA_CONDICAO_EXTRA;
    bool NO_Insert = false, NO_Update = false, NO_Delete = false;
    /// The query filters and title orderings rewrite (borrowed; the main table when unset).
    korva::db::TQuery* MainTableFiltro = nullptr;
    void* Report = nullptr;  // not used by the base form
    /// Exactly one of the three is set by the descendant: the grid that Print lists (borrowed).
    korva::ui::TDBGrid* Grid = nullptr;
    korva::ui::TcxGridDBTableView* cxGridTV = nullptr;
    korva::ui::TcxGridDBBandedTableView* cxGridBandTV = nullptr;
    /// The listed query (borrowed; the descendant sets it when it is created).
    korva::db::TQuery* MainTable = nullptr;
    std::vector<std::string> ReportFields;  // not used by the base form
    std::string Log_Korva;                  // not used by the base form

    void SetMaintableFiltro(korva::db::TQuery* Query) { MainTableFiltro = Query; }
    std::string GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
    std::string GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }
    /// The last criterion and order with this extra condition, without showing the dialog.
    void AplicaFiltro(const std::string& Condicao);
    /// Orders the grid's query by the column (ascending, then descending on the next click).
    void OnCliqueTitulo(korva::ui::TDBGrid& grid, const korva::ui::TColumn& column);
    /// Reloads the main table's current row from the database (only that row).
    void AtualizaValueFields(const std::string& pChaveUnica);

    virtual void FormCreate(korva::ui::TComponent* sender);
    virtual void FormShow(korva::ui::TComponent* sender);
    virtual void FormDestroy(korva::ui::TComponent* sender);
    virtual void FormKeyPress(korva::ui::TComponent* sender, char& key);
    virtual void B_AlteraClick(korva::ui::TComponent* sender);
    /// Checks the delete right; descendants delete after the inherited call.
    virtual void B_ExcluiClick(korva::ui::TComponent* sender);
    virtual void B_FiltroClick(korva::ui::TComponent* sender);
    virtual void B_PrintClick(korva::ui::TComponent* sender);
    virtual void B_SairClick(korva::ui::TComponent* sender);

private:
    void Filtrar(bool oculto, const std::string* condicao);
};
