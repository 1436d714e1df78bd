#pragma once
// The list base form of the financial-parameter screens: a tool bar over one main query, the
// user's rights read at every show, the criteria filter with the criteria kept while the window
// is open, title-click ordering on the statement's comment lines and the listing of the grid.

#include <string>
#include <vector>

#include "MenuLista.h"
#include "db/Query.h"
#include "ui/DBComponents.h"
#include "ui/Forms.h"

namespace korva::lang {
class TsiLang;
}
namespace korva::ui {
class TBevel;
class TDataSource;
class TDBGrid;
class TPanel;
class TSpeedButton;
class TToolBar;
class TToolButton;
class TcxGridDBBandedTableView;
class TcxGridDBColumn;
class TcxGridDBTableView;
struct TColumn;
}  // namespace korva::ui

class TF_FiltroGlobal2;

/// Empties `Target` (closed and opened again) and appends a copy of every row of `Source`,
/// field by field by position. Both have the five criteria columns in the same order.
void CopiaCriterios(korva::db::TQuery& Target, korva::db::TQuery& Source);

class TF_EntryGrid5 : public korva::ui::TForm, public TMenuLista {
public:
    /// Built from the form resource `F_EntryGrid5`, which binds its handlers.
    explicit TF_EntryGrid5(korva::ui::TComponent* owner, std::string name = "F_EntryGrid5");
    ~TF_EntryGrid5() override;
    std::string ClassName() const override { return "TF_EntryGrid5"; }
    static const korva::ui::TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }

    // Components of the form resource after the pop-up menu, in order (owned by the form).
    /// The listed query; the descendant gives its statement and `UPD_MainTable`'s.
    korva::ui::TQueryComponent* MainTable = nullptr;
    korva::ui::TDataSource* DS_MainTable = nullptr;
    korva::ui::TUpdateSQLComponent* UPD_MainTable = nullptr;
    /// The criteria of the last accepted filter, in its cache only.
    korva::ui::TQueryComponent* Q_Criterio_Filtro2 = nullptr;
    korva::ui::TUpdateSQLComponent* Upd_Criterio = nullptr;
    korva::ui::TPanel *Template_Panel1 = nullptr, *Panel_ToolBar = nullptr, *Panel_TopToolBar = nullptr;
    korva::ui::TToolBar* ToolBar1 = nullptr;
    korva::ui::TBevel* Bevel_Panel = nullptr;
    korva::ui::TSpeedButton *B_Novo = nullptr, *B_Altera = nullptr, *B_Exclui = nullptr, *B_Localiza = nullptr,
                            *B_Pesquisa_Principal = nullptr, *B_Filtro = nullptr, *B_Print = nullptr,
                            *B_Sair = nullptr;
    korva::ui::TToolButton *Template_Separator1 = nullptr, *Template_Separator2 = nullptr,
                           *Template_Separator3 = nullptr;
    korva::lang::TsiLang* siLang_F_EntryGrid5 = nullptr;

    // Fields, in order.
    /// The criteria dialog while `B_FiltroClick` runs (owned by the form).
    TF_FiltroGlobal2* F_FiltroGlobal2 = nullptr;
    bool NO_Insert = false, NO_Update = false, NO_Delete = false;
    void* Report = nullptr;  // not used by the base form
    /// The grid Print lists; the descendant sets one (borrowed).
    korva::ui::TDBGrid* Grid = nullptr;
    korva::ui::TcxGridDBTableView* cxGridTV = nullptr;
    korva::ui::TcxGridDBBandedTableView* cxGridBandTV = nullptr;
    std::vector<std::string> ReportFields;  // not used by the base form
    std::string Log_Korva;                  // not used by the base form

    virtual void FormShow(korva::ui::TComponent* Sender);
    /// The handler the resource binds as `FormShow`: runs `FormShow` (a descendant's first) and
    /// hands its failure to the code that showed the form (`FailShow`).
    void FormShowHandler(korva::ui::TComponent* Sender);
    virtual void FormClose(korva::ui::TComponent* Sender, korva::ui::TCloseAction& Action);
    virtual void FormDestroy(korva::ui::TComponent* Sender);
    virtual void FormKeyPress(korva::ui::TComponent* Sender, char& Key);
    virtual void B_SairClick(korva::ui::TComponent* Sender);
    void Novo1Click(korva::ui::TComponent* Sender);
    void Altera1Click(korva::ui::TComponent* Sender);
    void Exclui1Click(korva::ui::TComponent* Sender);
    void Filtro1Click(korva::ui::TComponent* Sender);
    void Imprime1Click(korva::ui::TComponent* Sender);
    void Sair1Click(korva::ui::TComponent* Sender);
    /// Hooks for descendants; empty in the base.
    virtual void B_AlteraClick(korva::ui::TComponent* Sender);
    virtual void B_ExcluiClick(korva::ui::TComponent* Sender);
    void B_LocalizaClick(korva::ui::TComponent* Sender);
    virtual void B_FiltroClick(korva::ui::TComponent* Sender);
    virtual void B_PrintClick(korva::ui::TComponent* Sender);
    virtual void MainTableAfterOpen(korva::db::TDataSet& DataSet);
    virtual void MainTableAfterPost(korva::db::TDataSet& DataSet);
    virtual void MainTableAfterDelete(korva::db::TDataSet& DataSet);
    /// Title-click ordering of a plain grid (ascending, every click).
    void CliqueTitulo(korva::ui::TDBGrid& Grid, const korva::ui::TColumn& Column);
    /// Title-click ordering of a view of the pack: the column the view's controller names as
    /// clicked, descending when it is sorted ascending now, ascending otherwise.
    void CliqueTituloCxGrid(korva::ui::TcxGridDBTableView& pGrid, const korva::ui::TcxGridDBColumn& Column);
    void Ativa_Desativa_Botoes();

private:
    void OrdenaPor(korva::db::TQuery& query, const std::string& campo, const std::string& direcao);
};
