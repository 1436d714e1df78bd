/*
 * Lets the user pick a row from any SELECT and returns one column of it. Open wraps the caller's
 * statement as a subquery and opens it before anything is shown, so a faulty statement raises
 * straight to the caller. The opened query then supplies the column names for the search panel,
 * and Escolhe gives the result. While the dialog is up, the search button goes through Localiza
 * and a title click reorders the same query.
 */
#include "U_PesquisaGlobal2.h"

#include "db/Query.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"
#include "ui/FormResource.h"
#include "ui/Menus.h"
#include "ui/Published.h"

using namespace korva;

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

namespace {

constexpr korva::TMethodInfo kHandlers[] = {
    korva::Publish<&TF_PesquisaGlobal2::FormShow>("FormShow"),
    korva::Publish<&TF_PesquisaGlobal2::B_PesquisaClick>("B_PesquisaClick"),
    korva::Publish<&TF_PesquisaGlobal2::DBGrid1DblClick>("DBGrid1DblClick"),
    korva::Publish<&TF_PesquisaGlobal2::Localizar1Click>("Localizar1Click"),
    korva::Publish<&TF_PesquisaGlobal2::DBGrid1KeyDown>("DBGrid1KeyDown"),
    korva::Publish<&TF_PesquisaGlobal2::DBGrid1TitleClick>("DBGrid1TitleClick"),
};
constexpr ui::TFieldInfo kFields[] = {
    ui::Field<&TF_PesquisaGlobal2::B_Pesquisa>("B_Pesquisa"),
    ui::Field<&TF_PesquisaGlobal2::DBGrid1>("DBGrid1"),
};

}  // namespace

const ui::TComponentClass TF_PesquisaGlobal2::Class{"TF_PesquisaGlobal2", &TPesquisaCampos::Class, nullptr, {},
                                                    kHandlers, kFields};

TF_PesquisaGlobal2::TF_PesquisaGlobal2(ui::TComponent* owner) : TPesquisaCampos(owner, "F_PesquisaGlobal2") {
    ui::ReadFormResource(*this, Class, "F_PesquisaGlobal2");
    // Needs the button that reading the resource has just assigned.
    UsaBusca(B_Pesquisa);
}

db::TValue TF_PesquisaGlobal2::Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                    pgStyle Style) {
    db::TQuery& q = *Query_;
    // Declared before the query is opened, so it also acts when opening raises. On a normal return
    // the result is computed before the guard is destroyed.
    pesquisa::TFechaQuery fecha(q);
    // The alias is required by the stand-in's server and changes nothing on the ERP's.
    pesquisa::EnvolveInstrucao(q, "SELECT * FROM (", SQL, ") T");
    q.Open();

    MostraPainel(Style == pgWordSearch);
    // Filled only for pgWordSearch; in any other style the panel is hidden and both defaults are
    // ignored.
    if (Style == pgWordSearch) Escolhas(pesquisa::NomesDasColunas(q), DefaultField, DefaultOperator);
    return Escolhe(ResultField);
}

void TF_PesquisaGlobal2::FormShow(ui::TComponent*) {
    // With the search panel hidden the edit cannot take the focus, and the focus is left where it
    // is.
    if (Word_Search->CanFocus()) FocusControl(Word_Search);
}

void TF_PesquisaGlobal2::B_PesquisaClick(ui::TComponent*) {
    // No automatic pick and no row count after a search.
    Localiza();
}

void TF_PesquisaGlobal2::DBGrid1DblClick(ui::TComponent*) { B_OK->Click(); }

void TF_PesquisaGlobal2::Localizar1Click(ui::TComponent*) {
    B_Pesquisa->Click();
    FocusControl(DBGrid1);
}

void TF_PesquisaGlobal2::DBGrid1KeyDown(ui::TComponent*, int& key, unsigned) {
    // Enter in the grid accepts the row just as a double click does.
    if (key == ui::VK_RETURN) B_OK->Click();
}

void TF_PesquisaGlobal2::DBGrid1TitleClick(ui::TDBGrid&, const ui::TColumn& column) {
    pesquisa::OrdenaPorTitulo(*Query_, column.FieldName);
}
