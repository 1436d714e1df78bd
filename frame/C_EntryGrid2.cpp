#include "C_EntryGrid2.h"

#include "BarraFerramentas.h"
#include "C_Listagem.h"
#include "C_Listagem5.h"
#include "Direitos.h"
#include "PesquisaComum.h"
#include "RotinasGlobais.h"
#include "U_FiltroGlobal.h"
#include "core/SysUtils.h"
#include "db/Query.h"
#include "db/SqlReader.h"
#include "db/UpdateSQL.h"
#include "report/QRPrintables.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"
#include "ui/Dialogs.h"
#include "ui/Menus.h"

using namespace korva;
using namespace korva::ui;

namespace {


}  // namespace

TF_EntryGrid2::TF_EntryGrid2(TComponent* owner, std::string name) : TForm(owner, std::move(name)) {
    SetCaption("F_EntryGrid2");
    KeyPreview = true;
    Position = ui::TPosition::poScreenCenter;
    CriaMenuLista(this, "Insert");
    N3 = PopupMenu1->Add("N3", "-");
    Permisses1 = PopupMenu1->Add("Permisses1", "Permissões");
    SetPopupMenu(PopupMenu1);

    ToolBar1 = barra::CriaBarraFerramentas(this, "ToolBar1", Panel_ToolBar, Panel_TopToolBar, Bevel_Panel);
    ToolBar1->ButtonWidth = 67;
    ToolBar1->ButtonHeight = 26;
    auto botao = [this](const char* nome, const char* caption, const char* hint) {
        TSpeedButton* b = barra::CriaBotaoBarra(this, ToolBar1, nome, caption);
        b->SetHint(hint);
        return b;
    };
    B_Novo = botao("B_Novo", "&Novo", "Cria um novo registro");
    B_Altera = botao("B_Altera", "&Altera", "Altera o registro corrente");
    B_Exclui = botao("B_Exclui", "&Exclui", "Exclui o registro corrente");
    barra::CriaDivisorBarra(this, ToolBar1, "ToolButton5");
    ToolButton5 = Find<TToolButton>("ToolButton5");
    B_Filtro = botao("B_Filtro", "&Filtro", "Filtra os dados");
    B_Print = botao("B_Print", "&Imprime", "Imprime relatório de conferência");
    B_Print->SetEnabled(false);  // a descendant enables it
    barra::CriaDivisorBarra(this, ToolBar1, "ToolButton6");
    ToolButton6 = Find<TToolButton>("ToolButton6");
    B_Sair = botao("B_Sair", "&Sair", "Fechar a tela");

    OnCreate = [this](TComponent* s) { FormCreate(s); };
    // A failing show (the rights query) reaches the code that showed the form, and the list is
    // not left open over its closed table.
    OnShow = [this](TComponent* s) {
        try {
            FormShow(s);
        } catch (...) {
            FailShow(std::current_exception());
        }
    };
    OnDestroy = [this](TComponent* s) { FormDestroy(s); };
    OnKeyPress = [this](TComponent* s, char& k) { FormKeyPress(s, k); };
    B_Altera->OnClick = [this](TComponent* s) { B_AlteraClick(s); };
    B_Exclui->OnClick = [this](TComponent* s) { B_ExcluiClick(s); };
    B_Filtro->OnClick = [this](TComponent* s) { B_FiltroClick(s); };
    B_Print->OnClick = [this](TComponent* s) { B_PrintClick(s); };
    B_Sair->OnClick = [this](TComponent* s) { B_SairClick(s); };
    Novo1->OnClick = [this](TComponent*) { B_Novo->Click(); };
    Altera1->OnClick = [this](TComponent*) { B_Altera->Click(); };
    Exclui1->OnClick = [this](TComponent*) { B_Exclui->Click(); };
    Filtro1->OnClick = [this](TComponent*) { B_Filtro->Click(); };
    Imprime1->OnClick = [this](TComponent*) { B_Print->Click(); };
    Sair1->OnClick = [this](TComponent*) { B_Sair->Click(); };
}

TF_EntryGrid2::~TF_EntryGrid2() = default;

void TF_EntryGrid2::FormCreate(TComponent*) {}

void TF_EntryGrid2::FormShow(TComponent*) {
    if (!MainTableFiltro) MainTableFiltro = MainTable;
    if (MainTableFiltro) SQL_INICIAL_Filtro = MainTableFiltro->SQL().Text();
    Application()->ProcessMessages();
    const direitos::TDireitos d = direitos::LeDireitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
    B_Novo->SetEnabled(!NO_Insert);
    B_Altera->SetCaption(NO_Update ? "&Visualiza" : "&Altera");
    B_Exclui->SetEnabled(!NO_Delete);
    Novo1->SetEnabled(B_Novo->Enabled());
    Altera1->SetEnabled(B_Altera->Enabled());
    Exclui1->SetEnabled(B_Exclui->Enabled());
    if (MainTable) MainTable->Open();
}

void TF_EntryGrid2::FormDestroy(TComponent*) {
    if (MainTable) MainTable->Close();
}

void TF_EntryGrid2::FormKeyPress(TComponent*, char& key) {
    if (key != 13) return;
    key = 0;
    SelectNext(ActiveControl());
}

void TF_EntryGrid2::B_AlteraClick(TComponent*) {}

void TF_EntryGrid2::B_ExcluiClick(TComponent*) {
    // The right is checked where rows are deleted, not only by the button's state.
    if (NO_Delete) direitos::Recusa(direitos::kSemExclusao);
}

void TF_EntryGrid2::B_SairClick(TComponent*) { Close(); }

void TF_EntryGrid2::Filtrar(bool oculto, const std::string* condicao) {
    if (!MainTableFiltro) return;
    const std::string anterior = MainTableFiltro->SQL().Text();
    Application()->CreateForm(F_FiltroGlobal);
    struct FreeDialog {
        ~FreeDialog() { FreeAndNil(F_FiltroGlobal); }
    } freeDialog;
    F_FiltroGlobal->SQL_MAINTABLE = SQL_INICIAL_Filtro;
    F_FiltroGlobal->MemoWhere->SetText(ULTIMO_CRITERIO_Filtro);
    F_FiltroGlobal->CONDICAO_EXTRA = condicao ? *condicao : ULTIMA_CONDICAO_EXTRA;
    F_FiltroGlobal->SetOrdemSelecionada(ULTIMO_ORDER_BY_Filtro);
    const std::string novo = F_FiltroGlobal->Filtro(*MainTableFiltro, oculto);
    const std::vector<TParametroFiltro> parametros = F_FiltroGlobal->ParametersValues;
    const std::string criterio = F_FiltroGlobal->MemoWhere->Text();
    const std::string ordem = F_FiltroGlobal->OrdemSelecionada();
    const std::string extra = F_FiltroGlobal->CONDICAO_EXTRA;
    if (AsciiUpper(Trim(novo)) == AsciiUpper(Trim(anterior))) return;
    ULTIMO_CRITERIO_Filtro = criterio;
    ULTIMO_ORDER_BY_Filtro = ordem;
    if (condicao) ULTIMA_CONDICAO_EXTRA = extra;
    THourGlass wait;
    MainTableFiltro->Close();
    MainTableFiltro->SQL().Clear();
    MainTableFiltro->SQL().Add(novo);
    for (const TParametroFiltro& p : parametros) {
        if (db::TParam* param = MainTableFiltro->Params().FindParam(p.Nome)) {
            param->SetDataType(p.Tipo);
            param->SetValue(p.Valor);
        }
    }
    MainTableFiltro->Open();
}

void TF_EntryGrid2::B_FiltroClick(TComponent*) { Filtrar(false, nullptr); }

void TF_EntryGrid2::AplicaFiltro(const std::string& Condicao) { Filtrar(true, &Condicao); }

void TF_EntryGrid2::OnCliqueTitulo(TDBGrid& grid, const TColumn& column) {
    THourGlass wait;
    auto* query = dynamic_cast<db::TQuery*>(grid.DataSet());
    if (!query) return;
    const std::string campo = IdentificadorSql(column.FieldName);
    std::string texto = query->SQL().Text();
    const std::string direcao = texto.find("ORDER BY " + campo + " ASC /* ORDER ASC */") != std::string::npos
                                    ? " DESC /* ORDER DESC */"
                                    : " ASC /* ORDER ASC */";
    // The comment line, read as the server reads the text: the same words inside a literal of
    // a filter are no place to cut.
    const size_t marca = db::FindCommentLine(texto, pesquisa::kClausulaOrderBy);
    if (marca != std::string::npos) texto = texto.substr(0, marca);
    else texto = "SELECT * FROM (" + texto + ") X";
    const std::vector<std::string> anterior = query->SQL().Lines();
    query->Close();
    query->SQL().SetText(texto);
    // A text cut at the comment line may end in a line of its own or in the middle of one.
    if (query->SQL().Count() > 0 && Trim(query->SQL()[query->SQL().Count() - 1]).empty())
        query->SQL().Delete(query->SQL().Count() - 1);
    query->SQL().Add(pesquisa::kClausulaOrderBy);
    query->SQL().Add("ORDER BY " + campo + direcao);
    try {
        query->Open();
    } catch (...) {
        // The failure goes on to the error form; the list shows its rows as before.
        query->SQL() = anterior;
        try {
            query->Open();
        } catch (...) {
        }
        throw;
    }
    if (query == MainTableFiltro) ULTIMO_ORDER_BY_Filtro = campo;
}

void TF_EntryGrid2::AtualizaValueFields(const std::string& pChaveUnica) {
    if (!MainTable || !MainTable->Active()) return;
    if (!IsSqlIdentifier(pChaveUnica)) throw Exception("Nome de coluna inválido: " + pChaveUnica);
    db::TQuery q;
    q.SetDatabaseName("Data_Base");
    // The stand-in's server wants a name for a subquery in FROM; the ERP's accepts either.
    q.SQL().Add("SELECT * FROM ( " + SQL_INICIAL_Filtro + " ) X");
    q.SQL().Add(" WHERE " + pChaveUnica + " = :pChaveUnica");
    for (int i = 0; i < q.ParamCount(); ++i) {
        db::TParam& p = q.Params()[i];
        if (SameTextAscii(p.Name(), "pChaveUnica")) {
            const db::TField& key = MainTable->FieldByName(pChaveUnica);
            p.SetDataType(key.DataType());
            p.SetValue(key.Value());
        } else if (i < MainTable->ParamCount()) {
            p.SetDataType(MainTable->Params()[i].DataType());
            p.SetValue(MainTable->Params()[i].Value());
        }
    }
    q.Open();
    if (q.IsEmpty()) return;
    // Only this row takes the database's values; other cached changes stay pending.
    std::vector<db::TValue> values;
    for (int i = 0; i < MainTable->FieldCount(); ++i)
        values.push_back(i < q.FieldCount() ? q.Fields(i).Value() : db::TValue());
    MainTable->CheckBrowseMode();
    MainTable->RefreshRecord(values);
}

void TF_EntryGrid2::B_PrintClick(TComponent*) {
    if (Grid) {
        TF_Listagem* listagem = nullptr;
        Application()->CreateForm(listagem);
        struct FreeReport {
            TF_Listagem*& r;
            ~FreeReport() { FreeAndNil(r); }
        } freeReport{listagem};
        listagem->CriaRelatorio(Grid);
        listagem->QRLabel1->Caption = "Listagem " + Caption();
        listagem->Preview();
    } else if (cxGridTV || cxGridBandTV) {
        TF_Listagem5* listagem = nullptr;
        Application()->CreateForm(listagem);
        struct FreeReport {
            TF_Listagem5*& r;
            ~FreeReport() { FreeAndNil(r); }
        } freeReport{listagem};
        if (cxGridTV) listagem->CriaRelatorio(cxGridTV);
        else listagem->CriaRelatorio(cxGridBandTV);
        listagem->QRLabel1->Caption = "Listagem " + Caption();
        listagem->Preview();
    }
}
