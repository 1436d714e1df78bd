/*
 * Edits a closing period or an exception to one with a single set of controls, which
 * habilitaExcecao points at one of the owner's two data sources. The lookup lists are run again at
 * each show. The entity of an exception is typed or picked, and both ways end in edtEntidadeExit,
 * which turns the code into the stored key and the name or refuses it. The owner's sources must
 * exist before habilitaExcecao is called, since they are found by name.
 */
#include "U_ParametroFechamentoFreteComissao.h"

#include "FechamentoFreteComissao.h"
#include "RotinasGlobais.h"
#include "U_PesquisaGlobal5.h"
#include "core/SysUtils.h"
#include "db/DataSet.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"
#include "ui/DBEditors.h"
#include "ui/Dialogs.h"
#include "ui/FormResource.h"
#include "ui/Published.h"

using namespace korva;
using namespace korva::ui;

TF_ParametroFechamentoFreteComissao* F_ParametroFechamentoFreteComissao = nullptr;

namespace {

constexpr korva::TMethodInfo kHandlersFechamento[] = {
    korva::Publish<&TF_ParametroFechamentoFreteComissao::FormShow>("FormShow"),
    korva::Publish<&TF_ParametroFechamentoFreteComissao::btnEntidadeClick>("btnEntidadeClick"),
    korva::Publish<&TF_ParametroFechamentoFreteComissao::edtEntidadeExit>("edtEntidadeExit"),
    korva::Publish<&TF_ParametroFechamentoFreteComissao::edtEntidadeKeyDown>("edtEntidadeKeyDown"),
};
constexpr TFieldInfo kCamposFechamento[] = {
    Field<&TF_ParametroFechamentoFreteComissao::Label1>("Label1"),
    Field<&TF_ParametroFechamentoFreteComissao::Label2>("Label2"),
    Field<&TF_ParametroFechamentoFreteComissao::Label3>("Label3"),
    Field<&TF_ParametroFechamentoFreteComissao::Label4>("Label4"),
    Field<&TF_ParametroFechamentoFreteComissao::cxDBRadioGroup1>("cxDBRadioGroup1"),
    Field<&TF_ParametroFechamentoFreteComissao::DBComboBox1>("DBComboBox1"),
    Field<&TF_ParametroFechamentoFreteComissao::DBLookupComboBox1>("DBLookupComboBox1"),
    Field<&TF_ParametroFechamentoFreteComissao::DBLookupComboBox2>("DBLookupComboBox2"),
    Field<&TF_ParametroFechamentoFreteComissao::DBLookupComboBox3>("DBLookupComboBox3"),
    Field<&TF_ParametroFechamentoFreteComissao::pnlEntidade>("pnlEntidade"),
    Field<&TF_ParametroFechamentoFreteComissao::Label6>("Label6"),
    Field<&TF_ParametroFechamentoFreteComissao::edtEntidade>("edtEntidade"),
    Field<&TF_ParametroFechamentoFreteComissao::btnEntidade>("btnEntidade"),
    Field<&TF_ParametroFechamentoFreteComissao::txtEntidade>("txtEntidade"),
    Field<&TF_ParametroFechamentoFreteComissao::Q_Dia>("Q_Dia"),
    Field<&TF_ParametroFechamentoFreteComissao::Q_Mes>("Q_Mes"),
    Field<&TF_ParametroFechamentoFreteComissao::DS_Dia>("DS_Dia"),
    Field<&TF_ParametroFechamentoFreteComissao::DS_Mes>("DS_Mes"),
};

}  // namespace

const TComponentClass TF_ParametroFechamentoFreteComissao::Class{
    "TF_ParametroFechamentoFreteComissao", &TF_DetailGrid5::Class, nullptr, {}, kHandlersFechamento, kCamposFechamento};

TF_ParametroFechamentoFreteComissao::TF_ParametroFechamentoFreteComissao(TComponent* owner)
    : TF_DetailGrid5(owner, "F_ParametroFechamentoFreteComissao") {
    ReadFormResource(*this, Class, "F_ParametroFechamentoFreteComissao");
    // Set after the resource is read, because the radio group pointer is null before that.
    FirstTabField = cxDBRadioGroup1;
}

TF_ParametroFechamentoFreteComissao::~TF_ParametroFechamentoFreteComissao() {
    // The sources let go of the day and month queries before the components are destroyed, so
    // neither is left pointing at a query that has gone.
    DS_Dia->SetDataSet(nullptr);
    DS_Mes->SetDataSet(nullptr);
    // The global is cleared only when it points at this instance, so destroying one dialog cannot
    // wipe the pointer to another.
    if (F_ParametroFechamentoFreteComissao == this) F_ParametroFechamentoFreteComissao = nullptr;
}

TDataSource* TF_ParametroFechamentoFreteComissao::Fonte(const char* nome) const {
    // The result is null without an owner, for an unknown name, and for a component that is not a
    // data source.
    return Owner() ? dynamic_cast<TDataSource*>(Owner()->FindComponent(nome)) : nullptr;
}

void TF_ParametroFechamentoFreteComissao::habilitaExcecao(bool Habilita) {
    // Both lists use the same column names, so changing the source is enough to switch the dialog
    // from rules to exceptions. A caller must choose the mode before showing a row, or the
    // controls stay on the list used last.
    TDataSource* fonte = Fonte(Habilita ? "ds_ExcecaoFechamento" : "DS_FechamentoFreteComissao");
    cxDBRadioGroup1->SetDataSource(fonte);
    cxDBRadioGroup1->SetDataField("TIPO");
    DBComboBox1->SetDataSource(fonte);
    DBComboBox1->SetDataField("DIA_INICIAL_PERIODO");
    DBLookupComboBox1->SetDataSource(fonte);
    DBLookupComboBox1->SetDataField("DIA_FINAL_PERIODO");
    // The numbers of the lookup boxes do not follow the column order: box 3 holds the display day
    // and box 2 the display month.
    DBLookupComboBox3->SetDataSource(fonte);
    DBLookupComboBox3->SetDataField("DIA_EXIBIR_FLUXO");
    DBLookupComboBox2->SetDataSource(fonte);
    DBLookupComboBox2->SetDataField("MES_EXIBIR_FLUXO");
    pnlEntidade->SetVisible(Habilita);
}

void TF_ParametroFechamentoFreteComissao::FormShow(TComponent* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    // Closing first makes Open run the query again, so a dialog kept alive between shows does not
    // present the old list.
    Q_Dia->Close();
    Q_Dia->Open();
    Q_Mes->Close();
    Q_Mes->Open();
    // The boxes are refreshed after both queries are open, since their lists come from these.
    for (TDBLookupComboBox* c : {DBLookupComboBox1, DBLookupComboBox2, DBLookupComboBox3}) c->Refresh();
    // A value the edit refuses is named by its caption.
    NameFieldsByLabels({{edtEntidade, Label6}});
}

void TF_ParametroFechamentoFreteComissao::btnEntidadeClick(TComponent* Sender) {
    // The row is reached through the edit's field and not through MainTable; an edit bound to no
    // field ends the search here.
    db::TDataSet* linha = edtEntidade->Field() ? &edtEntidade->Field()->DataSet() : nullptr;
    if (!linha) return;
    const db::TValue valor = F_PesquisaGlobal5->Open(fechamento::InstrucaoPesquisaEntidade(), 1, 2, 3, pgWordSearch, "");
    if (valor.IsNull()) return;
    if (linha->State() == db::dsBrowse) linha->Edit();
    linha->FieldByName("CODIGO_ENTIDADE").SetValue(valor);
    // The search sets the code alone; the key and the name come from the exit.
    edtEntidadeExit(Sender);
}

void TF_ParametroFechamentoFreteComissao::edtEntidadeExit(TComponent*) {
    db::TField* codigo = edtEntidade->Field();
    if (!codigo) return;
    db::TDataSet& linha = codigo->DataSet();
    // Edit state comes first because each path below writes to the row, also the one for an empty
    // code.
    if (linha.State() == db::dsBrowse) linha.Edit();
    const std::string texto = Trim(codigo->AsString());
    // Empty is tested before the number is read. Both an empty code and 0 mean no entity, and the
    // key is cleared with the name so that the row does not keep the previous entity.
    if (texto.empty() || codigo->AsFloat() == 0) {
        linha.FieldByName("ID_ENTIDADE").Clear();
        linha.FieldByName("NOME").Clear();
        return;
    }
    const db::TValue nome = BuscaValor("KORVA_VEN.ENTIDADE", "NOME", "CODIGO_ENTIDADE", "", codigo->Value());
    // For an unknown code the key and name are emptied before the message, then Abort refuses the
    // exit. The typed code itself stays in the row to be corrected.
    if (nome.IsNull()) {
        linha.FieldByName("ID_ENTIDADE").Clear();
        linha.FieldByName("NOME").Clear();
        MessageDlg("Entidade não localizada!", TMsgDlgType::mtWarning, mbOK);
        Abort();
    }
    linha.FieldByName("NOME").SetValue(nome);
    // A second lookup by the same code fetches the key; it runs only once the name has proved that
    // the entity exists.
    linha.FieldByName("ID_ENTIDADE")
        .SetValue(BuscaValor("KORVA_VEN.ENTIDADE", "ID_ENTIDADE", "CODIGO_ENTIDADE", "", codigo->Value()));
}

void TF_ParametroFechamentoFreteComissao::edtEntidadeKeyDown(TComponent*, int& Key, unsigned) {
    if (Key == VK_F3) btnEntidade->Click();
}
