/*
 * Lets the user pick a row from any SELECT, with optional parameter values and a starting order.
 * Open takes over the values in Parametros, wraps and opens the statement, fills the search panel
 * from its columns and leaves the choice to Escolhe. QueryAfterOpen rebuilds the grid's columns
 * from the dataset that was opened, so the grid follows whatever the caller's statement returns. A
 * ROWID column can be returned to the caller but is neither shown nor offered for searching.
 */
#include "U_PesquisaGlobal5.h"

#include <algorithm>

#include "core/SysUtils.h"
#include "db/Query.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"
#include "ui/FormResource.h"
#include "ui/Menus.h"
#include "ui/Published.h"

using namespace korva;

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

namespace {

constexpr korva::TMethodInfo kHandlers[] = {
    korva::Publish<&TF_PesquisaGlobal5::FormShow>("FormShow"),
    korva::Publish<&TF_PesquisaGlobal5::QueryAfterOpen>("QueryAfterOpen"),
    korva::Publish<&TF_PesquisaGlobal5::B_LocalizaClick>("B_LocalizaClick"),
    korva::Publish<&TF_PesquisaGlobal5::DBGrid1DblClick>("DBGrid1DblClick"),
    korva::Publish<&TF_PesquisaGlobal5::Localizar1Click>("Localizar1Click"),
    korva::Publish<&TF_PesquisaGlobal5::DBGrid1TitleClick>("DBGrid1TitleClick"),
};
constexpr ui::TFieldInfo kFields[] = {
    ui::Field<&TPesquisaBase::B_Localiza>("B_Localiza"),
    ui::Field<&TF_PesquisaGlobal5::DBGrid1>("DBGrid1"),
};

}  // namespace

const ui::TComponentClass TF_PesquisaGlobal5::Class{"TF_PesquisaGlobal5", &TPesquisaCampos::Class, nullptr, {},
                                                    kHandlers, kFields};

TF_PesquisaGlobal5::TF_PesquisaGlobal5(ui::TComponent* owner) : TPesquisaCampos(owner, "F_PesquisaGlobal5") {
    ui::ReadFormResource(*this, Class, "F_PesquisaGlobal5");
    UsaBusca(B_Localiza);
}

db::TValue TF_PesquisaGlobal5::Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                    pgStyle Style, const std::string& OrderField) {
    db::TQuery& q = *Query_;
    pesquisa::TFechaQuery fecha(q);
    // Taken into a local and cleared before anything can raise, so a failed call leaves no values
    // behind for the next caller.
    const db::TParams parametros = std::move(Parametros);
    Parametros.Clear();
    // The alias is required by the stand-in's server and changes nothing on the ERP's.
    pesquisa::EnvolveInstrucao(q, "SELECT * FROM (", SQL, ") T");
    const std::string order = pesquisa::SemBrancos(OrderField);
    // Added after the wrapped subquery, so it orders by a column name the subquery returns, not by
    // one inside the caller's tables.
    if (!order.empty()) q.SQL().Add("ORDER BY " + pesquisa::IdentificadorSql(order));
    // The caller's values; a search that rewrites the statement keeps them (same names).
    for (int i = 0; i < parametros.Count(); ++i)
        if (db::TParam* p = q.Params().FindParam(parametros[i].Name())) {
            // Only names the statement really has get here; a value for an unknown name is
            // ignored.
            p->SetDataType(parametros[i].DataType());
            p->SetValue(parametros[i].Value());
        }
    q.Open();

    const bool painel = Style == pgWordSearch;
    MostraPainel(painel);
    Tag = painel ? 1 : 0;
    if (painel) {
        std::vector<std::string> names = pesquisa::NomesDasColunas(q);
        Escolhas(names, DefaultField, DefaultOperator);
        // ROWID may be selected to be returned, but it is no column to search on; the chosen
        // entry stays the one picked from the full list.
        int rowid = -1;
        for (int i = 0; i < static_cast<int>(names.size()); ++i)
            if (pesquisa::Maiusculas(names[static_cast<size_t>(i)]) == "ROWID") rowid = i;
        if (rowid >= 0) {
            // Read before SetItems replaces the list. With ROWID, NOME, CIDADE and CIDADE chosen
            // (2), removing ROWID (0) moves the choice to 1, still CIDADE. If ROWID itself was
            // chosen, the index stays and now means the following column, or the last one when
            // ROWID was at the end. If ROWID was the only column, the index becomes -1, no choice.
            int chosen = ComboBox1->ItemIndex();
            names.erase(names.begin() + rowid);
            ComboBox1->SetItems(names);
            if (chosen > rowid) --chosen;
            else if (chosen == rowid) chosen = std::min(chosen, static_cast<int>(names.size()) - 1);
            ComboBox1->SetItemIndex(chosen);
        }
    }
    return Escolhe(ResultField);
}

void TF_PesquisaGlobal5::FormShow(ui::TComponent*) { FocaBuscaOuLista(DBGrid1); }

void TF_PesquisaGlobal5::QueryAfterOpen(db::TDataSet& dataSet) {
    std::vector<ui::TColumn> columns;
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        const db::TField& f = dataSet.Fields(i);
        ui::TColumn c;
        c.FieldName = f.FieldName();
        c.Title = f.FieldName();
        // ROWID stays in the column list but hidden; its value is still in the query for Open to
        // return.
        c.Visible = pesquisa::Maiusculas(f.FieldName()) != "ROWID";
        columns.push_back(c);
    }
    DBGrid1->Columns = columns;
    DBGrid1->Reload();
}

void TF_PesquisaGlobal5::B_LocalizaClick(ui::TComponent*) {
    // The search comes first, since EscolheUnica looks at the rows it leaves in the query.
    Localiza();
    pesquisa::EscolheUnica(*Query_, B_OK);
}

void TF_PesquisaGlobal5::DBGrid1DblClick(ui::TComponent*) { B_OK->Click(); }

void TF_PesquisaGlobal5::Localizar1Click(ui::TComponent*) { pesquisa::LocalizaEFocaGrade(this, B_Localiza, DBGrid1); }

void TF_PesquisaGlobal5::DBGrid1TitleClick(ui::TDBGrid&, const ui::TColumn& column) {
    pesquisa::OrdenaPorTitulo(*Query_, column.FieldName);
}
