/*
 * Edits the commitment code and description of the current row in the inherited MainTable. The
 * constructor reads the form resource, and the published table supplies the handlers under the
 * names listed there. A code picked in the search and a code typed by hand both end in
 * DBEdit3Exit, so the description comes from the same lookup either way. None of these handlers
 * posts the row.
 */
#include "U_ParametroFinanceiroDetalheEmpenho.h"

#include "EditorParametro.h"
#include "PesquisasParametro.h"
#include "RotinasGlobais.h"
#include "U_PesquisaGlobal5.h"
#include "core/SysUtils.h"
#include "db/DataSet.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"
#include "ui/FormResource.h"
#include "ui/Published.h"

using namespace korva;
using korva::ui::TComponent;

TF_ParametroFinanceiroDetalheEmpenho* F_ParametroFinanceiroDetalheEmpenho = nullptr;

namespace {

constexpr korva::TMethodInfo kHandlersEmpenho[] = {
    korva::Publish<&TF_ParametroFinanceiroDetalheEmpenho::FormShow>("FormShow"),
    korva::Publish<&TF_ParametroFinanceiroDetalheEmpenho::SpeedButton2Click>("SpeedButton2Click"),
    korva::Publish<&TF_ParametroFinanceiroDetalheEmpenho::DBEdit3Exit>("DBEdit3Exit"),
    korva::Publish<&TF_ParametroFinanceiroDetalheEmpenho::DBEdit3KeyDown>("DBEdit3KeyDown"),
};

}  // namespace

const ui::TComponentClass TF_ParametroFinanceiroDetalheEmpenho::Class{
    "TF_ParametroFinanceiroDetalheEmpenho", &TCF_ParametroFinanceiroDetalheEmpenho::Class, nullptr, {}, kHandlersEmpenho, {}};

TF_ParametroFinanceiroDetalheEmpenho::TF_ParametroFinanceiroDetalheEmpenho(IEditorParametro& editor)
    : TCF_ParametroFinanceiroDetalheEmpenho(&editor.Formulario(), "F_ParametroFinanceiroDetalheEmpenho"),
      editor_(editor) {
    ui::ReadFormResource(*this, Class, "F_ParametroFinanceiroDetalheEmpenho");
}

TF_ParametroFinanceiroDetalheEmpenho::~TF_ParametroFinanceiroDetalheEmpenho() {
    // Cleared only while it still points at this dialog, so destroying one instance leaves a
    // reference to another intact.
    if (F_ParametroFinanceiroDetalheEmpenho == this) F_ParametroFinanceiroDetalheEmpenho = nullptr;
}

void TF_ParametroFinanceiroDetalheEmpenho::FormShow(TComponent* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    Label2->SetCaption(editor_.PlanoContasUnificado() == 1 ? "Conta Contábil" : "Empenho");
    // A value an edit refuses is named by its caption.
    ui::NameFieldsByLabels({{DBEdit3, Label2}, {DBEdit1, Label1}});
}

void TF_ParametroFinanceiroDetalheEmpenho::SpeedButton2Click(TComponent* Sender) {
    if (!MainTable || !MainTable->Active()) return;
    db::TQuery* linha = editor_.Formulario().MainTable;
    // The company comes from the editor's own main query, not from this dialog's row, and is 0
    // when that query is missing or closed.
    const long long empresa =
        linha && linha->Active() ? static_cast<long long>(linha->FieldByName("CODIGO_EMPRESA").AsFloat()) : 0;
    const db::TValue codigo = F_PesquisaGlobal5->Open(
        pesquisas_parametro::PesquisaEmpenho("Descrição", editor_.PlanoContasUnificado() == 1, empresa), 1, 1, 1,
        pgWordSearch, "");
    // A null result leaves the row and its state untouched.
    if (codigo.IsNull()) return;
    // Only a browsing dataset is switched to edit; a row already being inserted or edited keeps
    // its state.
    if (MainTable->State() == db::dsBrowse) MainTable->Edit();
    MainTable->FieldByName("CODIGO_EMPENHO").SetValue(codigo);
    // The exit handler reads the code from DBEdit3's text, not from the field, so it has to run
    // after the field is set.
    DBEdit3Exit(Sender);
}

void TF_ParametroFinanceiroDetalheEmpenho::DBEdit3Exit(TComponent*) {
    // A blank code returns before the lookup and keeps the description already in the row.
    if (Trim(DBEdit3->Text()).empty() || !MainTable || !MainTable->Active()) return;
    const db::TValue descricao =
        BuscaValor("KORVA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", "", db::TValue(Trim(DBEdit3->Text())));
    if (MainTable->State() == db::dsBrowse) MainTable->Edit();
    MainTable->FieldByName("DESCRICAO_EMPENHO").SetAsString(descricao.IsNull() ? std::string() : descricao.AsString());
}

void TF_ParametroFinanceiroDetalheEmpenho::DBEdit3KeyDown(TComponent*, int& Key, unsigned) {
    if (Key == ui::VK_F3) SpeedButton2->Click();
}
