#include "U_ParametroFinanceiroDetalheEmpenho.h"

#include "EditorParametro.h"
#include "PesquisasParametro.h"
#include "RotinasGlobais.h"
#include "U_PesquisaGlobal5.h"
#include "core/SysUtils.h"
#include "db/DataSet.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"

using namespace korva;
using korva::ui::TComponent;

TF_ParametroFinanceiroDetalheEmpenho* F_ParametroFinanceiroDetalheEmpenho = nullptr;

TF_ParametroFinanceiroDetalheEmpenho::TF_ParametroFinanceiroDetalheEmpenho(IEditorParametro& editor,
                                                                           ui::TDataSource* empenhos)
    : TCF_ParametroFinanceiroDetalheEmpenho(&editor.Formulario(), "F_ParametroFinanceiroDetalheEmpenho"),
      editor_(editor) {
    DBEdit3->SetDataSource(empenhos);
    DBText1->SetDataSource(empenhos);
    DBEdit1->SetDataSource(empenhos);
    SpeedButton2->OnClick.Bind("SpeedButton2Click", [this](TComponent* s) { SpeedButton2Click(s); });
    DBEdit3->OnExit.Bind("DBEdit3Exit", [this](TComponent* s) { DBEdit3Exit(s); });
    DBEdit3->OnKeyDown.Bind("DBEdit3KeyDown", [this](TComponent* s, int& k, unsigned sh) { DBEdit3KeyDown(s, k, sh); });
    OnShow.Bind("FormShow", [this](TComponent* s) { FormShow(s); });
}

TF_ParametroFinanceiroDetalheEmpenho::~TF_ParametroFinanceiroDetalheEmpenho() {
    if (F_ParametroFinanceiroDetalheEmpenho == this) F_ParametroFinanceiroDetalheEmpenho = nullptr;
}

void TF_ParametroFinanceiroDetalheEmpenho::FormShow(TComponent* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    Label2->SetCaption(editor_.PlanoContasUnificado() == 1 ? "Conta Contábil" : "Empenho");
}

void TF_ParametroFinanceiroDetalheEmpenho::SpeedButton2Click(TComponent* Sender) {
    if (!MainTable || !MainTable->Active()) return;
    db::TQuery* linha = editor_.Formulario().MainTable;
    const long long empresa =
        linha && linha->Active() ? static_cast<long long>(linha->FieldByName("CODIGO_EMPRESA").AsFloat()) : 0;
    const db::TValue codigo = F_PesquisaGlobal5->Open(
        pesquisas_parametro::PesquisaEmpenho("Descrição", editor_.PlanoContasUnificado() == 1, empresa), 1, 1, 1,
        pgWordSearch, "");
    if (codigo.IsNull()) return;
    if (MainTable->State() == db::dsBrowse) MainTable->Edit();
    MainTable->FieldByName("CODIGO_EMPENHO").SetValue(codigo);
    DBEdit3Exit(Sender);
}

void TF_ParametroFinanceiroDetalheEmpenho::DBEdit3Exit(TComponent*) {
    if (Trim(DBEdit3->Text()).empty() || !MainTable || !MainTable->Active()) return;
    const db::TValue descricao =
        BuscaValor("KORVA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", "", db::TValue(Trim(DBEdit3->Text())));
    if (MainTable->State() == db::dsBrowse) MainTable->Edit();
    MainTable->FieldByName("DESCRICAO_EMPENHO").SetAsString(descricao.IsNull() ? std::string() : descricao.AsString());
}

void TF_ParametroFinanceiroDetalheEmpenho::DBEdit3KeyDown(TComponent*, int& Key, unsigned) {
    if (Key == ui::VK_F3) SpeedButton2->Click();
}
