#include "U_PesquisaGlobal5.h"

#include <algorithm>

#include "core/SysUtils.h"
#include "db/Query.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"
#include "ui/Menus.h"

using namespace korva;

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

TF_PesquisaGlobal5::TF_PesquisaGlobal5(ui::TComponent* owner)
    : TPesquisaCampos(owner, {"F_PesquisaGlobal5", 540, 438, "ToolBar2", true, 54, "&Localizar", true,
                              "Localizar1", "Localizar"}) {
    CriaLinhaBusca(240, 170, 100, pesquisa::OperadoresPesquisa());
    CriaOpcoesCaixa(32, 104, 100);
    DBGrid1 = CriaGrade();
    Localizar1 = CriaMenus(DBGrid1, Word_Search, B_Localiza);

    OnShow.Bind("FormShow", [this](ui::TComponent* s) { FormShow(s); });
    Query_->AfterOpen.Bind("QueryAfterOpen", [this](db::TDataSet& d) { QueryAfterOpen(d); });
    B_Localiza->OnClick.Bind("B_LocalizaClick", [this](ui::TComponent* s) { B_LocalizaClick(s); });
    DBGrid1->OnDblClick.Bind("DBGrid1DblClick", [this](ui::TComponent* s) { DBGrid1DblClick(s); });
    Localizar1->OnClick.Bind("Localizar1Click", [this](ui::TComponent* s) { Localizar1Click(s); });
    DBGrid1->OnTitleClick.Bind("DBGrid1TitleClick", [this](ui::TDBGrid& g, const ui::TColumn& c) { DBGrid1TitleClick(g, c); });
}

db::TValue TF_PesquisaGlobal5::Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                    pgStyle Style, const std::string& OrderField) {
    db::TQuery& q = *Query_;
    pesquisa::TFechaQuery fecha(q);
    const db::TParams parametros = std::move(Parametros);
    Parametros.Clear();
    // The alias is required by the stand-in's server and changes nothing on the ERP's.
    pesquisa::EnvolveInstrucao(q, "SELECT * FROM (", SQL, ") T");
    const std::string order = pesquisa::SemBrancos(OrderField);
    if (!order.empty()) q.SQL().Add("ORDER BY " + pesquisa::IdentificadorSql(order));
    // The caller's values; a search that rewrites the statement keeps them (same names).
    for (int i = 0; i < parametros.Count(); ++i)
        if (db::TParam* p = q.Params().FindParam(parametros[i].Name())) {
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
        c.Visible = pesquisa::Maiusculas(f.FieldName()) != "ROWID";
        columns.push_back(c);
    }
    DBGrid1->Columns = columns;
    DBGrid1->Reload();
}

void TF_PesquisaGlobal5::B_LocalizaClick(ui::TComponent*) {
    Localiza();
    pesquisa::EscolheUnica(*Query_, B_OK);
}

void TF_PesquisaGlobal5::DBGrid1DblClick(ui::TComponent*) { B_OK->Click(); }

void TF_PesquisaGlobal5::Localizar1Click(ui::TComponent*) { pesquisa::LocalizaEFocaGrade(this, B_Localiza, DBGrid1); }

void TF_PesquisaGlobal5::DBGrid1TitleClick(ui::TDBGrid&, const ui::TColumn& column) {
    pesquisa::OrdenaPorTitulo(*Query_, column.FieldName);
}
