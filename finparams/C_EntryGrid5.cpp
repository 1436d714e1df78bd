/*
 * Runs a list window over MainTable: showing it reads the rights and opens the query, and each
 * open, post or delete reported to its handlers recomputes which buttons and menu items are
 * enabled. The filter dialog and the title clicks both rewrite the SQL text of the query, using
 * comment lines in it as markers for where the criteria and the ordering begin, so those markers
 * must survive each rewrite. Accepted criteria live in Q_Criterio_Filtro2 between two uses of the
 * dialog. Descendants supply the statement, the grid to print and the edit and delete actions.
 */
#include "C_EntryGrid5.h"

#include "C_FiltroGlobal2.h"
#include "C_Listagem5.h"
#include "DataModule_Library.h"
#include "Direitos.h"
#include "PesquisaComum.h"
#include "RotinasGlobais.h"
#include "core/SysUtils.h"
#include "db/Strings.h"
#include "lang/SiLang.h"
#include "report/QRPrintables.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"
#include "ui/DBComponents.h"
#include "ui/FormResource.h"
#include "ui/Menus.h"
#include "ui/Published.h"

using namespace korva;
using namespace korva::ui;

// Works for the criteria queries because their statement returns no rows, so closing and reopening
// Target empties it. Columns are paired by position and the loop stops at the shorter row. Source
// is left at its end.
void CopiaCriterios(db::TQuery& Target, db::TQuery& Source) {
    Target.Close();
    Target.Open();
    for (Source.First(); !Source.Eof(); Source.Next()) {
        Target.Append();
        for (int i = 0; i < Source.FieldCount() && i < Target.FieldCount(); ++i)
            Target.Fields(i).SetValue(Source.Fields(i).Value());
        Target.Post();
    }
}

namespace {

// The string FormShow is bound to FormShowHandler, not to the virtual FormShow, so an exception
// from a descendant's show also passes through the handler's catch. The strings must match the
// names used in the form resource.
constexpr korva::TMethodInfo kHandlersEntryGrid5[] = {
    korva::Publish<&TF_EntryGrid5::FormShowHandler>("FormShow"),
    korva::Publish<&TF_EntryGrid5::FormClose>("FormClose"),
    korva::Publish<&TF_EntryGrid5::FormDestroy>("FormDestroy"),
    korva::Publish<&TF_EntryGrid5::FormKeyPress>("FormKeyPress"),
    korva::Publish<&TF_EntryGrid5::B_SairClick>("B_SairClick"),
    korva::Publish<&TF_EntryGrid5::Novo1Click>("Novo1Click"),
    korva::Publish<&TF_EntryGrid5::Altera1Click>("Altera1Click"),
    korva::Publish<&TF_EntryGrid5::Exclui1Click>("Exclui1Click"),
    korva::Publish<&TF_EntryGrid5::Filtro1Click>("Filtro1Click"),
    korva::Publish<&TF_EntryGrid5::Imprime1Click>("Imprime1Click"),
    korva::Publish<&TF_EntryGrid5::Sair1Click>("Sair1Click"),
    korva::Publish<&TF_EntryGrid5::B_AlteraClick>("B_AlteraClick"),
    korva::Publish<&TF_EntryGrid5::B_ExcluiClick>("B_ExcluiClick"),
    korva::Publish<&TF_EntryGrid5::B_LocalizaClick>("B_LocalizaClick"),
    korva::Publish<&TF_EntryGrid5::B_FiltroClick>("B_FiltroClick"),
    korva::Publish<&TF_EntryGrid5::B_PrintClick>("B_PrintClick"),
    korva::Publish<&TF_EntryGrid5::MainTableAfterOpen>("MainTableAfterOpen"),
    korva::Publish<&TF_EntryGrid5::MainTableAfterPost>("MainTableAfterPost"),
    korva::Publish<&TF_EntryGrid5::MainTableAfterDelete>("MainTableAfterDelete"),
    korva::Publish<&TF_EntryGrid5::CliqueTitulo>("CliqueTitulo"),
    korva::Publish<&TF_EntryGrid5::CliqueTituloCxGrid>("CliqueTituloCxGrid"),
};
constexpr ui::TFieldInfo kCamposProprios5[] = {
    ui::Field<&TF_EntryGrid5::MainTable>("MainTable"),
    ui::Field<&TF_EntryGrid5::DS_MainTable>("DS_MainTable"),
    ui::Field<&TF_EntryGrid5::UPD_MainTable>("UPD_MainTable"),
    ui::Field<&TF_EntryGrid5::Q_Criterio_Filtro2>("Q_Criterio_Filtro2"),
    ui::Field<&TF_EntryGrid5::Upd_Criterio>("Upd_Criterio"),
    ui::Field<&TF_EntryGrid5::Template_Panel1>("Template_Panel1"),
    ui::Field<&TF_EntryGrid5::Panel_ToolBar>("Panel_ToolBar"),
    ui::Field<&TF_EntryGrid5::Panel_TopToolBar>("Panel_TopToolBar"),
    ui::Field<&TF_EntryGrid5::ToolBar1>("ToolBar1"),
    ui::Field<&TF_EntryGrid5::Bevel_Panel>("Bevel_Panel"),
    ui::Field<&TF_EntryGrid5::B_Novo>("B_Novo"),
    ui::Field<&TF_EntryGrid5::B_Altera>("B_Altera"),
    ui::Field<&TF_EntryGrid5::B_Exclui>("B_Exclui"),
    ui::Field<&TF_EntryGrid5::B_Localiza>("B_Localiza"),
    ui::Field<&TF_EntryGrid5::B_Pesquisa_Principal>("B_Pesquisa_Principal"),
    ui::Field<&TF_EntryGrid5::B_Filtro>("B_Filtro"),
    ui::Field<&TF_EntryGrid5::B_Print>("B_Print"),
    ui::Field<&TF_EntryGrid5::B_Sair>("B_Sair"),
    ui::Field<&TF_EntryGrid5::Template_Separator1>("Template_Separator1"),
    ui::Field<&TF_EntryGrid5::Template_Separator2>("Template_Separator2"),
    ui::Field<&TF_EntryGrid5::Template_Separator3>("Template_Separator3"),
    ui::Field<&TF_EntryGrid5::siLang_F_EntryGrid5>("siLang_F_EntryGrid5"),
};
// Puts the fields of the pop-up menu, shared through TMenuLista, ahead of the form's own.
constexpr auto kCamposEntryGrid5 = ui::Fields(kCamposMenuLista<TF_EntryGrid5>, kCamposProprios5);

}  // namespace

const TComponentClass TF_EntryGrid5::Class{"TF_EntryGrid5", &TForm::Class, nullptr, {}, kHandlersEntryGrid5, kCamposEntryGrid5};

TF_EntryGrid5::TF_EntryGrid5(TComponent* owner, std::string name) : TForm(owner, std::move(name)) {
    // Has to run before the lines below, which use the siLang_F_EntryGrid5 pointer it fills.
    ReadFormResource(*this, Class, "F_EntryGrid5");
    siLang_F_EntryGrid5->OnChangeLanguage = [this](lang::TsiLang& t) { t.Apply(*this); };
    // The data module may not exist; the form then keeps its texts without being tied to the
    // shared dispatcher.
    if (DataModule_Library) siLang_F_EntryGrid5->SetDispatcher(DataModule_Library->siLangDispatcher_Main);
}

TF_EntryGrid5::~TF_EntryGrid5() = default;

void TF_EntryGrid5::FormShowHandler(TComponent* sender) {
    // A failing show (the rights query, the open) reaches the code that showed the form.
    try {
        // A virtual call, so an override in a descendant runs inside this try block.
        FormShow(sender);
    } catch (...) {
        FailShow(std::current_exception());
    }
}

void TF_EntryGrid5::FormShow(TComponent*) {
    // Closing and reopening drops the criteria rows left in the cache, so each show starts with an
    // empty filter.
    Q_Criterio_Filtro2->Close();
    Q_Criterio_Filtro2->Open();
    Application()->ProcessMessages();
    // The flags must be set before MainTable opens, because the open can run MainTableAfterOpen,
    // which works out the buttons from them.
    const direitos::TDireitos d = direitos::LeDireitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
    Realign();
    MainTable->Open();
    // Called here as well, so the buttons are right even when the open did not run the event
    // handler.
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose(TComponent*, TCloseAction&) { Q_Criterio_Filtro2->Close(); }

void TF_EntryGrid5::FormDestroy(TComponent*) { MainTable->Close(); }

void TF_EntryGrid5::FormKeyPress(TComponent*, char& Key) {
    if (Key != 13) return;
    TControl* ativo = ActiveControl();
    if (auto* grid = dynamic_cast<TDBGrid*>(ativo)) {
        const int colunas = static_cast<int>(grid->ShownColumns().size());
        // Enter walks along the columns and wraps round: with 4 shown columns, index 1 goes to 2
        // and index 3 goes back to 0. Key is left as it is on this path.
        grid->SetSelectedIndex(grid->SelectedIndex() >= colunas - 1 ? 0 : grid->SelectedIndex() + 1);
        return;
    }
    // The key is consumed before the focus moves on, so Enter acts as Tab and is not handled a
    // second time by the control.
    Key = 0;
    SelectNext(ativo, true);
}

void TF_EntryGrid5::B_SairClick(TComponent*) { Close(); }
// The menu items click the tool bar buttons, so both ways run one handler, including one a
// descendant puts on the button.
void TF_EntryGrid5::Novo1Click(TComponent*) { B_Novo->Click(); }
void TF_EntryGrid5::Altera1Click(TComponent*) { B_Altera->Click(); }
void TF_EntryGrid5::Exclui1Click(TComponent*) { B_Exclui->Click(); }
void TF_EntryGrid5::Filtro1Click(TComponent*) { B_Filtro->Click(); }
void TF_EntryGrid5::Imprime1Click(TComponent*) { B_Print->Click(); }
void TF_EntryGrid5::Sair1Click(TComponent*) { B_Sair->Click(); }
void TF_EntryGrid5::B_AlteraClick(TComponent*) {}
void TF_EntryGrid5::B_ExcluiClick(TComponent*) {}
void TF_EntryGrid5::B_LocalizaClick(TComponent*) { FocusControl(nullptr); }

void TF_EntryGrid5::MainTableAfterOpen(db::TDataSet&) { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterPost(db::TDataSet&) { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterDelete(db::TDataSet&) { Ativa_Desativa_Botoes(); }

// Derives the state of the buttons from the rights and from whether the query has rows, then
// copies it to the menu items. NO_Update plays no part here. It is cheap to repeat and must run
// after any change to the flags or to the number of rows.
void TF_EntryGrid5::Ativa_Desativa_Botoes() {
    B_Novo->SetEnabled(!NO_Insert);
    const bool linhas = MainTable->Active() && !MainTable->IsEmpty();
    // A hidden button keeps its state.
    if (linhas) {
        if (B_Altera->Visible()) B_Altera->SetEnabled(true);
        if (B_Print->Visible()) B_Print->SetEnabled(true);
        if (B_Exclui->Visible() && !NO_Delete) B_Exclui->SetEnabled(true);
        // Applies to a hidden button too, unlike the lines above, so the menu item copied from it
        // below is disabled as well.
        if (NO_Delete) B_Exclui->SetEnabled(false);
    } else {
        if (B_Altera->Visible()) B_Altera->SetEnabled(false);
        if (B_Exclui->Visible()) B_Exclui->SetEnabled(false);
        if (B_Print->Visible()) B_Print->SetEnabled(false);
    }
    // Copied last, from the final button states. A hidden button passes on the state it kept.
    Novo1->SetEnabled(B_Novo->Enabled());
    Altera1->SetEnabled(B_Altera->Enabled());
    Exclui1->SetEnabled(B_Exclui->Enabled());
    Imprime1->SetEnabled(B_Print->Enabled());
}

void TF_EntryGrid5::B_FiltroClick(TComponent*) {
    ui::CreateForm(F_FiltroGlobal2, this);
    // Frees the dialog and clears the member on every way out, including an exception from Filtro.
    struct Libera {
        TF_FiltroGlobal2*& f;
        ~Libera() { FreeAndNil(f); }
    } libera{F_FiltroGlobal2};
    if (!Q_Criterio_Filtro2->Active()) Q_Criterio_Filtro2->Open();
    // The dialog works on a copy, so cancelling it or failing in it leaves the kept criteria
    // untouched.
    CopiaCriterios(*F_FiltroGlobal2->Q_Criterio, *Q_Criterio_Filtro2);
    F_FiltroGlobal2->Filtro(*MainTable);
    // OK is set only once the list has been reopened with the new criteria, so what is kept here
    // matches what the list shows.
    if (F_FiltroGlobal2->OK) CopiaCriterios(*Q_Criterio_Filtro2, *F_FiltroGlobal2->Q_Criterio);
}

// Replaces the ordering of the statement and reopens the query. The direction comes with its own
// leading space, as in " DESC", or empty for the database's default.
void TF_EntryGrid5::OrdenaPor(db::TQuery& query, const std::string& campo, const std::string& direcao) {
    THourGlass espera;
    db::TStrings& sql = query.SQL();
    // Looked up in the whole text, before the old ordering is cut off.
    const bool temWhere = sql.Text().find(pesquisa::kClausulaWhere) != std::string::npos;
    std::vector<std::string> linhas = sql.Lines();
    const int ordem = pesquisa::UltimaLinhaCom(sql, pesquisa::kClausulaOrderBy);
    if (ordem > 0) linhas.resize(static_cast<size_t>(ordem));
    // The criteria marker must stand before the ordering marker, because the filter dialog takes
    // off the ordering part first and looks for the criteria marker in what is left.
    if (!temWhere) linhas.push_back(pesquisa::kClausulaWhere);
    linhas.push_back(pesquisa::kClausulaOrderBy);
    linhas.push_back("ORDER BY " + IdentificadorSql(campo) + direcao);
    // The lines were prepared in a copy, so the text changes only after the query is closed.
    query.Close();
    sql = linhas;
    query.Open();
}

void TF_EntryGrid5::CliqueTitulo(TDBGrid& grid, const TColumn& Column) {
    auto* query = dynamic_cast<db::TQuery*>(grid.DataSet());
    // A grid without a dataset, or over one that is no TQuery, has no statement to reorder, so the
    // click is ignored.
    if (!query) return;
    OrdenaPor(*query, Column.FieldName, "");
}

void TF_EntryGrid5::CliqueTituloCxGrid(TcxGridDBTableView& pGrid, const TcxGridDBColumn&) {
    // The view of that name on this form, and the column its controller names as clicked.
    auto* view = dynamic_cast<TcxGridDBTableView*>(FindComponent(pGrid.Name()));
    if (!view) return;
    TcxGridDBColumn* coluna = view->ClickedColumn();
    auto* query = dynamic_cast<db::TQuery*>(view->DataSet());
    if (!coluna || !query) return;
    // Read before the loop below, which resets the sort mark of every column, the clicked one
    // included.
    const bool ascendente = coluna->SortOrder == TcxDataSortOrder::soAscending;
    const std::string campo = coluna->FieldName;
    for (TcxGridDBColumn& c : view->Columns) c.SortOrder = TcxDataSortOrder::soNone;
    // A column marked ascending turns descending; one marked descending or not sorted turns
    // ascending. Clicking the same title three times from unsorted gives ASC, DESC, ASC.
    coluna->SortOrder = ascendente ? TcxDataSortOrder::soDescending : TcxDataSortOrder::soAscending;
    OrdenaPor(*query, campo, ascendente ? " DESC" : " ASC");
}

void TF_EntryGrid5::B_PrintClick(TComponent*) {
    // Leaves before the listing form is created when the descendant has set no grid.
    if (!Grid && !cxGridTV && !cxGridBandTV) return;
    TF_Listagem5* listagem = nullptr;
    Application()->CreateForm(listagem);
    struct Libera {
        TF_Listagem5*& r;
        ~Libera() { FreeAndNil(r); }
    } libera{listagem};
    // The first pointer set wins, in this order: the plain grid, the table view, the banded view.
    if (Grid) listagem->CriaRelatorio(Grid);
    else if (cxGridTV) listagem->CriaRelatorio(cxGridTV);
    else listagem->CriaRelatorio(cxGridBandTV);
    listagem->QRLabel1->Caption = siLang_F_EntryGrid5->Text("IDS_0", "String") + Caption();
    listagem->Preview();
}
