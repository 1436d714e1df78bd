#include "U_PesquisaGlobal2.h"

#include "db/Query.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"
#include "ui/Menus.h"

using namespace korva;

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

TF_PesquisaGlobal2::TF_PesquisaGlobal2(ui::TComponent* owner)
    : TPesquisaCampos(owner, {"F_PesquisaGlobal2", 705, 440, "ToolBar2", false, 54, "&Pesquisar", true,
                              "Localizar1", "&Localizar"}) {
    KeyPreview = true;
    CriaLinhaBusca(240, 170, 100, {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"});
    B_Pesquisa = NoPainel<ui::TButton>("B_Pesquisa", 540, 4, 90, 25);
    B_Pesquisa->SetCaption("&Pesquisar");
    CriaOpcoesCaixa(32, 104, 100);
    DBGrid1 = CriaGrade();
    Localizar1 = CriaMenus(DBGrid1, Panel1, B_Pesquisa);

    OnShow.Bind("FormShow", [this](ui::TComponent* s) { FormShow(s); });
    B_Pesquisa->OnClick.Bind("B_PesquisaClick", [this](ui::TComponent* s) { B_PesquisaClick(s); });
    DBGrid1->OnDblClick.Bind("DBGrid1DblClick", [this](ui::TComponent* s) { DBGrid1DblClick(s); });
    Localizar1->OnClick.Bind("Localizar1Click", [this](ui::TComponent* s) { Localizar1Click(s); });
    DBGrid1->OnKeyDown.Bind("DBGrid1KeyDown", [this](ui::TComponent* s, int& key, unsigned shift) { DBGrid1KeyDown(s, key, shift); });
    DBGrid1->OnTitleClick.Bind("DBGrid1TitleClick", [this](ui::TDBGrid& g, const ui::TColumn& c) { DBGrid1TitleClick(g, c); });
}

db::TValue TF_PesquisaGlobal2::Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                    pgStyle Style) {
    db::TQuery& q = *Query_;
    pesquisa::TFechaQuery fecha(q);
    // The alias is required by the stand-in's server and changes nothing on the ERP's.
    pesquisa::EnvolveInstrucao(q, "SELECT * FROM (", SQL, ") T");
    q.Open();

    MostraPainel(Style == pgWordSearch);
    if (Style == pgWordSearch) Escolhas(pesquisa::NomesDasColunas(q), DefaultField, DefaultOperator);
    return Escolhe(ResultField);
}

void TF_PesquisaGlobal2::FormShow(ui::TComponent*) {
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
    if (key == ui::VK_RETURN) B_OK->Click();
}

void TF_PesquisaGlobal2::DBGrid1TitleClick(ui::TDBGrid&, const ui::TColumn& column) {
    pesquisa::OrdenaPorTitulo(*Query_, column.FieldName);
}
