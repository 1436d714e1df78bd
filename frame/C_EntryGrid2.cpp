/*
 * Runs a list screen over a query it does not own: it shows the rows under the user's rights, then
 * filters, orders, prints or refreshes them. FormShow has to run first, because it captures the
 * statement in SQL_INICIAL_Filtro that Filtrar and AtualizaValueFields build on. Filtrar and
 * OnCliqueTitulo both close the query, replace its text and open it again. They share
 * ULTIMO_ORDER_BY_Filtro, so a column chosen by title click on the filter query becomes the order
 * handed to the next filter.
 */
#include "C_EntryGrid2.h"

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
#include "ui/FormResource.h"
#include "ui/Menus.h"
#include "ui/Published.h"

using namespace korva;
using namespace korva::ui;

namespace {

// The strings are the names under which handlers are bound, so a renamed method must keep its
// string. "FormShow" is the one entry whose method has another name: it leads to FormShowHandler,
// which wraps the virtual FormShow.
constexpr korva::TMethodInfo kHandlersEntryGrid2[] = {
    korva::Publish<&TF_EntryGrid2::FormCreate>("FormCreate"),
    korva::Publish<&TF_EntryGrid2::FormShowHandler>("FormShow"),
    korva::Publish<&TF_EntryGrid2::FormDestroy>("FormDestroy"),
    korva::Publish<&TF_EntryGrid2::FormKeyPress>("FormKeyPress"),
    korva::Publish<&TF_EntryGrid2::B_AlteraClick>("B_AlteraClick"),
    korva::Publish<&TF_EntryGrid2::B_ExcluiClick>("B_ExcluiClick"),
    korva::Publish<&TF_EntryGrid2::B_FiltroClick>("B_FiltroClick"),
    korva::Publish<&TF_EntryGrid2::B_PrintClick>("B_PrintClick"),
    korva::Publish<&TF_EntryGrid2::B_SairClick>("B_SairClick"),
    korva::Publish<&TF_EntryGrid2::Novo1Click>("Novo1Click"),
    korva::Publish<&TF_EntryGrid2::Altera1Click>("Altera1Click"),
    korva::Publish<&TF_EntryGrid2::Exclui1Click>("Exclui1Click"),
    korva::Publish<&TF_EntryGrid2::Filtro1Click>("Filtro1Click"),
    korva::Publish<&TF_EntryGrid2::Imprime1Click>("Imprime1Click"),
    korva::Publish<&TF_EntryGrid2::Sair1Click>("Sair1Click"),
    korva::Publish<&TF_EntryGrid2::OnCliqueTitulo>("OnCliqueTitulo"),
};
constexpr ui::TFieldInfo kCamposProprios2[] = {
    ui::Field<&TF_EntryGrid2::N3>("N3"),
    ui::Field<&TF_EntryGrid2::Permisses1>("Permisses1"),
    ui::Field<&TF_EntryGrid2::Panel_ToolBar>("Panel_ToolBar"),
    ui::Field<&TF_EntryGrid2::ToolBar1>("ToolBar1"),
    ui::Field<&TF_EntryGrid2::B_Novo>("B_Novo"),
    ui::Field<&TF_EntryGrid2::B_Altera>("B_Altera"),
    ui::Field<&TF_EntryGrid2::B_Exclui>("B_Exclui"),
    ui::Field<&TF_EntryGrid2::ToolButton5>("ToolButton5"),
    ui::Field<&TF_EntryGrid2::B_Filtro>("B_Filtro"),
    ui::Field<&TF_EntryGrid2::B_Print>("B_Print"),
    ui::Field<&TF_EntryGrid2::ToolButton6>("ToolButton6"),
    ui::Field<&TF_EntryGrid2::B_Sair>("B_Sair"),
    ui::Field<&TF_EntryGrid2::Panel_TopToolBar>("Panel_TopToolBar"),
    ui::Field<&TF_EntryGrid2::Bevel_Panel>("Bevel_Panel"),
};
// Joins the menu fields shared by the list forms with this form's own, so that a single table
// serves the class description below.
constexpr auto kCamposEntryGrid2 = ui::Fields(kCamposMenuLista<TF_EntryGrid2>, kCamposProprios2);

}  // namespace

const TComponentClass TF_EntryGrid2::Class{"TF_EntryGrid2", &TForm::Class, nullptr, {}, kHandlersEntryGrid2, kCamposEntryGrid2};

TF_EntryGrid2::TF_EntryGrid2(TComponent* owner, std::string name) : TForm(owner, std::move(name)) {
    ReadFormResource(*this, Class, "F_EntryGrid2");
}

TF_EntryGrid2::~TF_EntryGrid2() = default;

void TF_EntryGrid2::FormCreate(TComponent*) {}

void TF_EntryGrid2::FormShowHandler(TComponent* sender) {
    // A failing show (the rights query) reaches the code that showed the form, and the list is
    // not left open over its closed table.
    try {
        // A virtual call, so a descendant's FormShow runs inside this try block and its exceptions
        // take the same way out.
        FormShow(sender);
    } catch (...) {
        FailShow(std::current_exception());
    }
}

void TF_EntryGrid2::FormShow(TComponent*) {
    // A descendant must have set MainTable by now. Unless it chose a separate query for filters,
    // the listed query is also the one that gets filtered.
    if (!MainTableFiltro) MainTableFiltro = MainTable;
    // This text is the base for every later filter and row refresh, so it has to be read before
    // Filtrar or OnCliqueTitulo rewrites the query.
    if (MainTableFiltro) SQL_INICIAL_Filtro = MainTableFiltro->SQL().Text();
    Application()->ProcessMessages();
    const direitos::TDireitos d = direitos::LeDireitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
    B_Novo->SetEnabled(!NO_Insert);
    // Without the update right the button stays usable and only its caption changes, unlike New
    // and Delete, which are disabled.
    B_Altera->SetCaption(NO_Update ? "&Visualiza" : "&Altera");
    B_Exclui->SetEnabled(!NO_Delete);
    // The menu items copy the state of their buttons, so these lines must follow the ones that set
    // the buttons.
    Novo1->SetEnabled(B_Novo->Enabled());
    Altera1->SetEnabled(B_Altera->Enabled());
    Exclui1->SetEnabled(B_Exclui->Enabled());
    // Opened last: if reading the rights throws, the query has not been opened by this method.
    if (MainTable) MainTable->Open();
}

void TF_EntryGrid2::FormDestroy(TComponent*) {
    // MainTable is borrowed, so it must still exist when the form is destroyed; it is closed here
    // but not freed.
    if (MainTable) MainTable->Close();
}

void TF_EntryGrid2::FormKeyPress(TComponent*, char& key) {
    if (key != 13) return;
    // Clearing the key consumes Enter, so the focused control does not act on it as well as losing
    // the focus.
    key = 0;
    SelectNext(ActiveControl());
}

void TF_EntryGrid2::B_AlteraClick(TComponent*) {}

void TF_EntryGrid2::B_ExcluiClick(TComponent*) {
    // The right is checked where rows are deleted, not only by the button's state.
    if (NO_Delete) direitos::Recusa(direitos::kSemExclusao);
}

void TF_EntryGrid2::B_SairClick(TComponent*) { Close(); }
void TF_EntryGrid2::Novo1Click(TComponent*) { B_Novo->Click(); }
void TF_EntryGrid2::Altera1Click(TComponent*) { B_Altera->Click(); }
void TF_EntryGrid2::Exclui1Click(TComponent*) { B_Exclui->Click(); }
void TF_EntryGrid2::Filtro1Click(TComponent*) { B_Filtro->Click(); }
void TF_EntryGrid2::Imprime1Click(TComponent*) { B_Print->Click(); }
void TF_EntryGrid2::Sair1Click(TComponent*) { B_Sair->Click(); }

// Common path of the filter button and AplicaFiltro. A null condicao keeps the last extra
// condition; a given one replaces it. For example, after AplicaFiltro("A = 1") has changed the
// statement, a click on the filter button passes null and the dialog starts again with the
// condition remembered from that call.
void TF_EntryGrid2::Filtrar(bool oculto, const std::string* condicao) {
    if (!MainTableFiltro) return;
    const std::string anterior = MainTableFiltro->SQL().Text();
    Application()->CreateForm(F_FiltroGlobal);
    // Frees the dialog on every way out: the early return below, an exception from the filter or
    // the query, and the normal end.
    struct FreeDialog {
        ~FreeDialog() { FreeAndNil(F_FiltroGlobal); }
    } freeDialog;
    // The dialog gets the initial statement, not the current one, so a new criterion does not pile
    // up on the previous one. The last criterion and order are handed over separately.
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
    // The criterion and order are remembered only once the statement is known to have changed, and
    // before the query is reopened.
    ULTIMO_CRITERIO_Filtro = criterio;
    ULTIMO_ORDER_BY_Filtro = ordem;
    if (condicao) ULTIMA_CONDICAO_EXTRA = extra;
    THourGlass wait;
    MainTableFiltro->Close();
    MainTableFiltro->SQL().Clear();
    MainTableFiltro->SQL().Add(novo);
    // While its statement carries the typed criterion, the list reads where the server refuses
    // any change, the rows its cursor reads later included.
    MainTableFiltro->RefuseWrites = !Trim(criterio).empty();
    // Values can be set only after the new text is in place, and must be there before Open. A
    // parameter that the statement does not contain is skipped.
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

// Orders by wrapping the statement once and then replacing only its tail. Say the text is SELECT *
// FROM T and the identifier is NOME. The first click gives SELECT * FROM (SELECT * FROM T) X, the
// marker line and ORDER BY NOME ASC. The second finds that ascending clause, cuts at the marker
// and appends DESC; the third finds no ascending clause and returns to ASC. Another column starts
// at ASC.
void TF_EntryGrid2::OnCliqueTitulo(TDBGrid& grid, const TColumn& column) {
    THourGlass wait;
    auto* query = dynamic_cast<db::TQuery*>(grid.DataSet());
    if (!query) return;
    const std::string campo = IdentificadorSql(column.FieldName);
    std::string texto = query->SQL().Text();
    // The test looks for the exact text that this method writes, trailing comment included, so
    // both places must change together.
    const std::string direcao = texto.find("ORDER BY " + campo + " ASC /* ORDER ASC */") != std::string::npos
                                    ? " DESC /* ORDER DESC */"
                                    : " ASC /* ORDER ASC */";
    // The comment line, read as the server reads the text: the same words inside a literal of
    // a filter are no place to cut.
    const size_t marca = db::FindCommentLine(texto, pesquisa::kClausulaOrderBy);
    // A marker means the text was already ordered this way, so cutting there avoids another level
    // of subquery at each click.
    if (marca != std::string::npos) texto = texto.substr(0, marca);
    else texto = "SELECT * FROM (" + texto + ") X";
    // Kept before the query is touched, so that the old statement can be put back if the new one
    // fails to open.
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
        // A second failure is swallowed on purpose: the first exception is the one rethrown below.
        try {
            query->Open();
        } catch (...) {
        }
        throw;
    }
    // Only the column is remembered, without its direction, and only when the ordered query is the
    // one that filters rewrite.
    if (query == MainTableFiltro) ULTIMO_ORDER_BY_Filtro = campo;
}

// Reads the current row again by wrapping the initial statement and selecting on its key column,
// then copies the values into the cached record. Does nothing while the main table is unset or
// closed.
void TF_EntryGrid2::AtualizaValueFields(const std::string& pChaveUnica) {
    if (!MainTable || !MainTable->Active()) return;
    // The column name is joined into the statement, where a parameter cannot stand for it, so
    // anything but a plain identifier is refused.
    if (!IsSqlIdentifier(pChaveUnica)) throw Exception("Nome de coluna inválido: " + pChaveUnica);
    db::TQuery q;
    q.SetDatabaseName("Data_Base");
    // The stand-in's server wants a name for a subquery in FROM; the ERP's accepts either.
    q.SQL().Add("SELECT * FROM ( " + SQL_INICIAL_Filtro + " ) X");
    q.SQL().Add(" WHERE " + pChaveUnica + " = :pChaveUnica");
    // The key parameter takes its value from the current row. The others are matched by position:
    // parameter 0 of the wrapped statement takes the value of the main table's parameter 0, and so
    // on.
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
    // No row found, for example because the record was deleted meanwhile: the list keeps the
    // values it has.
    if (q.IsEmpty()) return;
    // Only this row takes the database's values; other cached changes stay pending.
    std::vector<db::TValue> values;
    // Values are paired by field position, so both statements must return their columns in the
    // same order. A main table field beyond the last one read gets an empty value.
    for (int i = 0; i < MainTable->FieldCount(); ++i)
        values.push_back(i < q.FieldCount() ? q.Fields(i).Value() : db::TValue());
    MainTable->CheckBrowseMode();
    MainTable->RefreshRecord(values);
}

// The first grid pointer that is set decides the report: Grid, then cxGridTV, then cxGridBandTV.
// With none set, nothing is printed.
void TF_EntryGrid2::B_PrintClick(TComponent*) {
    if (Grid) {
        TF_Listagem* listagem = nullptr;
        Application()->CreateForm(listagem);
        // Holds a reference to the pointer and frees the report when the block ends, even if
        // building or previewing it throws.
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
        // The pointer's type picks the overload, and with it the columns: the plain view lists
        // them all, the banded view only the visible ones.
        if (cxGridTV) listagem->CriaRelatorio(cxGridTV);
        else listagem->CriaRelatorio(cxGridBandTV);
        listagem->QRLabel1->Caption = "Listagem " + Caption();
        listagem->Preview();
    }
}
