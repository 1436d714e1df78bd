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
    /// Built from the form resource `F_EntryGrid2`, which binds its handlers.
    explicit TF_EntryGrid2(korva::ui::TComponent* owner, std::string name = "F_EntryGrid2");
    ~TF_EntryGrid2() override;
    std::string ClassName() const override { return "TF_EntryGrid2"; }
    static const korva::ui::TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }

    /// The pop-up menu's items after those of every list base form.
    korva::ui::TMenuItem *N3 = nullptr, *Permisses1 = nullptr;
    korva::ui::TPanel* Panel_ToolBar = nullptr;
    korva::ui::TToolBar* ToolBar1 = nullptr;
    korva::ui::TSpeedButton *B_Novo = nullptr, *B_Altera = nullptr, *B_Exclui = nullptr;
    korva::ui::TToolButton* ToolButton5 = nullptr;
    korva::ui::TSpeedButton *B_Filtro = nullptr, *B_Print = nullptr;
    korva::ui::TToolButton* ToolButton6 = nullptr;
    korva::ui::TSpeedButton* B_Sair = nullptr;
    korva::ui::TPanel* Panel_TopToolBar = nullptr;
    korva::ui::TBevel* Bevel_Panel = nullptr;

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
    /// The menu items click their buttons.
    void Novo1Click(korva::ui::TComponent* sender);
    void Altera1Click(korva::ui::TComponent* sender);
    void Exclui1Click(korva::ui::TComponent* sender);
    void Filtro1Click(korva::ui::TComponent* sender);
    void Imprime1Click(korva::ui::TComponent* sender);
    void Sair1Click(korva::ui::TComponent* sender);
    /// The handler the resource binds as `FormShow`: runs `FormShow` (a descendant's first) and
    /// hands its failure to the code that showed the form (`FailShow`).
    void FormShowHandler(korva::ui::TComponent* sender);

private:
    void Filtrar(bool oculto, const std::string* condicao);
};
