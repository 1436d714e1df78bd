#include "C_EntryGrid5.h"

#include "BarraFerramentas.h"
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
#include "ui/Menus.h"

using namespace korva;
using namespace korva::ui;

namespace {

// Texts of the form in the three interface languages.
const lang::TsiLang::TEntry kTextosLista[] = {
    {"B_Novo", "Caption", {"&Novo", "&Nuevo", "&New"}},
    {"B_Novo", "Hint", {"Cria um novo registro", "Crea un nuevo registro", "Creates a new record"}},
    {"B_Altera", "Caption", {"&Altera", "&Modifica", "&Change"}},
    {"B_Altera", "Hint", {"Altera o registro corrente", "Modifica el registro corriente", "Changes the current record"}},
    {"B_Exclui", "Caption", {"&Exclui", "&Elimina", "&Delete"}},
    {"B_Exclui", "Hint", {"Exclui o registro corrente", "Elimina el registro corriente", "Deletes the current record"}},
    {"B_Localiza", "Caption", {"&Localiza", "&Localiza", "&Locate"}},
    {"B_Localiza", "Hint", {"Localiza um registro", "Localiza un registro", "Locates a record"}},
    {"B_Pesquisa_Principal", "Caption", {"&Pesquisa", "&Busca", "&Search"}},
    {"B_Pesquisa_Principal", "Hint", {"Localiza um registro", "Localiza un registro", "Locates a record"}},
    {"B_Filtro", "Caption", {"&Filtro", "&Filtro", "&Filter"}},
    {"B_Filtro", "Hint", {"Filtra os dados", "Filtra los datos", "Filters the data"}},
    {"B_Print", "Caption", {"&Imprime", "&Imprime", "&Print"}},
    {"B_Print", "Hint", {"Imprime relatório de conferência", "Imprime informe de conferencia", "Prints a check report"}},
    {"B_Sair", "Caption", {"&Sair", "&Salir", "&Exit"}},
    {"B_Sair", "Hint", {"Fechar a janela", "Cerrar la ventana", "Closes the window"}},
    {"Novo1", "Caption", {"&Novo", "&Nuevo", "&New"}},
    {"Altera1", "Caption", {"&Altera", "&Modifica", "&Change"}},
    {"Exclui1", "Caption", {"&Exclui", "&Elimina", "&Delete"}},
    {"Filtro1", "Caption", {"&Filtro", "&Filtro", "&Filter"}},
    {"Imprime1", "Caption", {"&Imprime", "&Imprime", "&Print"}},
    {"Sair1", "Caption", {"&Sair", "&Salir", "&Exit"}},
    {"IDS_0", "String", {"Listagem ", "Listado", "Report"}},
};

}  // namespace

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

TF_EntryGrid5::TF_EntryGrid5(TComponent* owner, std::string name) : TForm(owner, std::move(name)) {
    SetCaption("EntryGrid5");
    SetClientSize(560, 340);
    Position = ui::TPosition::poScreenCenter;
    CriaMenuLista(this, "Ins");
    SetPopupMenu(PopupMenu1);

    MainTable.Name = "MainTable";
    MainTable.SetDatabaseName("Data_Base");
    MainTable.SetCachedUpdates(true);
    MainTable.SetUpdateObject(&UPD_MainTable);
    MainTable.AfterOpen = [this](db::TDataSet& ds) { MainTableAfterOpen(ds); };
    MainTable.AfterPost = [this](db::TDataSet& ds) { MainTableAfterPost(ds); };
    MainTable.AfterDelete = [this](db::TDataSet& ds) { MainTableAfterDelete(ds); };
    DS_MainTable = new TDataSource(this, "DS_MainTable");
    DS_MainTable->SetDataSet(&MainTable);
    PreparaCriterios(Q_Criterio_Filtro2, Upd_Criterio, "Q_Criterio_Filtro2");

    Template_Panel1 = new TPanel(this, "Template_Panel1");
    Template_Panel1->SetParent(this);
    Template_Panel1->SetBounds(0, 0, 560, 37);
    Template_Panel1->SetAlign(TAlign::alTop);
    Template_Panel1->BevelOuter = false;
    ToolBar1 = barra::CriaBarraFerramentas(this, "ToolBar1", Panel_ToolBar, Panel_TopToolBar, Bevel_Panel);
    Panel_ToolBar->SetParent(Template_Panel1);
    Panel_ToolBar->SetAlign(TAlign::alClient);
    ToolBar1->ButtonWidth = 67;
    auto botao = [this](const char* nome, const char* caption, const char* hint) {
        TSpeedButton* b = barra::CriaBotaoBarra(this, ToolBar1, nome, caption);
        b->SetHint(hint);
        return b;
    };
    auto divisor = [this](const char* nome) {
        barra::CriaDivisorBarra(this, ToolBar1, nome);
        return Find<TToolButton>(nome);
    };
    B_Novo = botao("B_Novo", "&Novo", "Cria um novo registro");
    B_Altera = botao("B_Altera", "&Altera", "Altera o registro corrente");
    B_Exclui = botao("B_Exclui", "&Exclui", "Exclui o registro corrente");
    Template_Separator1 = divisor("Template_Separator1");
    B_Localiza = botao("B_Localiza", "&Localiza", "Localiza um registro");
    B_Pesquisa_Principal = botao("B_Pesquisa_Principal", "&Pesquisa", "Localiza um registro");
    B_Pesquisa_Principal->SetVisible(false);
    B_Filtro = botao("B_Filtro", "&Filtro", "Filtra os dados");
    Template_Separator2 = divisor("Template_Separator2");
    B_Print = botao("B_Print", "&Imprime", "Imprime relatório de conferência");
    Template_Separator3 = divisor("Template_Separator3");
    B_Sair = botao("B_Sair", "&Sair", "Fechar a janela");

    siLang_F_EntryGrid5 = new lang::TsiLang(this, "siLang_F_EntryGrid5", {"Portuguese", "Spanish", "English"});
    siLang_F_EntryGrid5->AddTexts(kTextosLista);
    siLang_F_EntryGrid5->OnChangeLanguage = [this](lang::TsiLang& t) { t.Apply(*this); };
    if (DataModule_Library) siLang_F_EntryGrid5->SetDispatcher(DataModule_Library->siLangDispatcher_Main);

    // A failing show (the rights query, the open) reaches the code that showed the form.
    OnShow = [this](TComponent* s) {
        try {
            FormShow(s);
        } catch (...) {
            FailShow(std::current_exception());
        }
    };
    OnClose = [this](TComponent* s, TCloseAction& a) { FormClose(s, a); };
    OnDestroy = [this](TComponent* s) { FormDestroy(s); };
    OnKeyPress = [this](TComponent* s, char& k) { FormKeyPress(s, k); };
    B_Altera->OnClick = [this](TComponent* s) { B_AlteraClick(s); };
    B_Exclui->OnClick = [this](TComponent* s) { B_ExcluiClick(s); };
    B_Localiza->OnClick = [this](TComponent* s) { B_LocalizaClick(s); };
    B_Filtro->OnClick = [this](TComponent* s) { B_FiltroClick(s); };
    B_Print->OnClick = [this](TComponent* s) { B_PrintClick(s); };
    B_Sair->OnClick = [this](TComponent* s) { B_SairClick(s); };
    Novo1->OnClick = [this](TComponent* s) { Novo1Click(s); };
    Altera1->OnClick = [this](TComponent* s) { Altera1Click(s); };
    Exclui1->OnClick = [this](TComponent* s) { Exclui1Click(s); };
    Filtro1->OnClick = [this](TComponent* s) { Filtro1Click(s); };
    Imprime1->OnClick = [this](TComponent* s) { Imprime1Click(s); };
    Sair1->OnClick = [this](TComponent* s) { Sair1Click(s); };
}

TF_EntryGrid5::~TF_EntryGrid5() { DS_MainTable->SetDataSet(nullptr); }

void TF_EntryGrid5::FormShow(TComponent*) {
    Q_Criterio_Filtro2.Close();
    Q_Criterio_Filtro2.Open();
    Application()->ProcessMessages();
    const direitos::TDireitos d = direitos::LeDireitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
    Realign();
    MainTable.Open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose(TComponent*, TCloseAction&) { Q_Criterio_Filtro2.Close(); }

void TF_EntryGrid5::FormDestroy(TComponent*) { MainTable.Close(); }

void TF_EntryGrid5::FormKeyPress(TComponent*, char& Key) {
    if (Key != 13) return;
    TControl* ativo = ActiveControl();
    if (auto* grid = dynamic_cast<TDBGrid*>(ativo)) {
        const int colunas = static_cast<int>(grid->ShownColumns().size());
        grid->SetSelectedIndex(grid->SelectedIndex() >= colunas - 1 ? 0 : grid->SelectedIndex() + 1);
        return;
    }
    Key = 0;
    SelectNext(ativo, true);
}

void TF_EntryGrid5::B_SairClick(TComponent*) { Close(); }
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

void TF_EntryGrid5::Ativa_Desativa_Botoes() {
    B_Novo->SetEnabled(!NO_Insert);
    const bool linhas = MainTable.Active() && !MainTable.IsEmpty();
    // A hidden button keeps its state.
    if (linhas) {
        if (B_Altera->Visible()) B_Altera->SetEnabled(true);
        if (B_Print->Visible()) B_Print->SetEnabled(true);
        if (B_Exclui->Visible() && !NO_Delete) B_Exclui->SetEnabled(true);
        if (NO_Delete) B_Exclui->SetEnabled(false);
    } else {
        if (B_Altera->Visible()) B_Altera->SetEnabled(false);
        if (B_Exclui->Visible()) B_Exclui->SetEnabled(false);
        if (B_Print->Visible()) B_Print->SetEnabled(false);
    }
    Novo1->SetEnabled(B_Novo->Enabled());
    Altera1->SetEnabled(B_Altera->Enabled());
    Exclui1->SetEnabled(B_Exclui->Enabled());
    Imprime1->SetEnabled(B_Print->Enabled());
}

void TF_EntryGrid5::B_FiltroClick(TComponent*) {
    F_FiltroGlobal2 = new TF_FiltroGlobal2(this);
    F_FiltroGlobal2->AfterConstruction();
    struct Libera {
        TF_FiltroGlobal2*& f;
        ~Libera() { FreeAndNil(f); }
    } libera{F_FiltroGlobal2};
    if (!Q_Criterio_Filtro2.Active()) Q_Criterio_Filtro2.Open();
    CopiaCriterios(*F_FiltroGlobal2->Q_Criterio, Q_Criterio_Filtro2);
    F_FiltroGlobal2->Filtro(MainTable);
    if (F_FiltroGlobal2->OK) CopiaCriterios(Q_Criterio_Filtro2, *F_FiltroGlobal2->Q_Criterio);
}

void TF_EntryGrid5::OrdenaPor(db::TQuery& query, const std::string& campo, const std::string& direcao) {
    THourGlass espera;
    db::TStrings& sql = query.SQL();
    const bool temWhere = sql.Text().find(pesquisa::kClausulaWhere) != std::string::npos;
    std::vector<std::string> linhas = sql.Lines();
    const int ordem = pesquisa::UltimaLinhaCom(sql, pesquisa::kClausulaOrderBy);
    if (ordem > 0) linhas.resize(static_cast<size_t>(ordem));
    if (!temWhere) linhas.push_back(pesquisa::kClausulaWhere);
    linhas.push_back(pesquisa::kClausulaOrderBy);
    linhas.push_back("ORDER BY " + IdentificadorSql(campo) + direcao);
    query.Close();
    sql = linhas;
    query.Open();
}

void TF_EntryGrid5::CliqueTitulo(TDBGrid& grid, const TColumn& Column) {
    auto* query = dynamic_cast<db::TQuery*>(grid.DataSet());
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
    const bool ascendente = coluna->SortOrder == TcxDataSortOrder::soAscending;
    const std::string campo = coluna->FieldName;
    for (TcxGridDBColumn& c : view->Columns) c.SortOrder = TcxDataSortOrder::soNone;
    coluna->SortOrder = ascendente ? TcxDataSortOrder::soDescending : TcxDataSortOrder::soAscending;
    OrdenaPor(*query, campo, ascendente ? " DESC" : " ASC");
}

void TF_EntryGrid5::B_PrintClick(TComponent*) {
    if (!Grid && !cxGridTV && !cxGridBandTV) return;
    TF_Listagem5* listagem = nullptr;
    Application()->CreateForm(listagem);
    struct Libera {
        TF_Listagem5*& r;
        ~Libera() { FreeAndNil(r); }
    } libera{listagem};
    if (Grid) listagem->CriaRelatorio(Grid);
    else if (cxGridTV) listagem->CriaRelatorio(cxGridTV);
    else listagem->CriaRelatorio(cxGridBandTV);
    listagem->QRLabel1->Caption = siLang_F_EntryGrid5->Text("IDS_0", "String") + Caption();
    listagem->Preview();
}
