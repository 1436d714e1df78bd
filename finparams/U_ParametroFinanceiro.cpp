#include "U_ParametroFinanceiro.h"

#include "ParametroFinanceiroColunas.h"
#include "RegrasParametro.h"
#include "RotinasGlobais.h"
#include "U_ParametroFinanceiroDetalhe.h"
#include "core/SysUtils.h"
#include "db/DataSet.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"
#include "ui/FormResource.h"
#include "ui/Published.h"

using namespace korva;

TF_ParametroFinanceiro* F_ParametroFinanceiro = nullptr;

namespace {

constexpr korva::TMethodInfo kHandlersLista[] = {
    korva::Publish<&TF_ParametroFinanceiro::B_NovoClick>("B_NovoClick"),
    korva::Publish<&TF_ParametroFinanceiro::MainTableAfterInsert>("MainTableAfterInsert"),
    korva::Publish<&TF_ParametroFinanceiro::MainTableBeforePost>("MainTableBeforePost"),
    korva::Publish<&TF_ParametroFinanceiro::MainTableBeforeDelete>("MainTableBeforeDelete"),
};
constexpr ui::TFieldInfo kCamposLista[] = {
    ui::Field<&TF_ParametroFinanceiro::Q_ValidaConta>("Q_ValidaConta"),
};

}  // namespace

const ui::TComponentClass TF_ParametroFinanceiro::Class{"TF_ParametroFinanceiro", &TCF_ParametroFinanceiro::Class,
                                                        nullptr, {}, kHandlersLista, kCamposLista};

TF_ParametroFinanceiro::TF_ParametroFinanceiro(ui::TComponent* owner)
    : TCF_ParametroFinanceiro(owner, "F_ParametroFinanceiro") {
    ui::ReadFormResource(*this, Class, "F_ParametroFinanceiro");
}

TF_ParametroFinanceiro::~TF_ParametroFinanceiro() {
    // Another instance may have taken the global by now, so it is cleared only when it still
    // points here.
    if (F_ParametroFinanceiro == this) F_ParametroFinanceiro = nullptr;
}

void TF_ParametroFinanceiro::B_NovoClick(ui::TComponent* Sender) {
    // Delete asks nothing on a row of a company the user may not enter.
    if (Sender == B_Exclui) regras_parametro::ExigeEmpresaDaLinha(MainTable);
    // An editor that cannot be made refuses the action with its failure.
    ui::CreateForm(F_ParametroFinanceiroDetalhe, this);
    // The destructor frees the editor also when the action below leaves by an exception. It sets
    // the pointer back to null too, which MainTableBeforePost relies on to know that no editor is
    // open.
    struct Libera {
        ~Libera() { FreeAndNil(F_ParametroFinanceiroDetalhe); }
    } libera;
    // The editor works on this list's own MainTable, so its posts and deletes run through the
    // events below.
    if (Sender == B_Novo) F_ParametroFinanceiroDetalhe->NovoRegistro(*MainTable);
    else if (Sender == B_Altera || Sender == DBGrid1) F_ParametroFinanceiroDetalhe->AlteraRegistro(*MainTable);
    else if (Sender == B_Exclui) F_ParametroFinanceiroDetalhe->ExcluiRegistro(*MainTable, true, 0);
}

void TF_ParametroFinanceiro::MainTableAfterOpen(db::TDataSet& DataSet) {
    TF_EntryGrid5::MainTableAfterOpen(DataSet);
    for (const char* campo : {"PERCENTUAL_MORA_DIARIA", "VALOR_LIMITE_COBRANCA", "TOLERANCIA_ACORDO", "TOLERANCIA_AC_PAGAR"})
        DataSet.FieldByName(campo).DisplayFormat = "##,###,##0.00";
    for (const char* campo : {"DIA_INICIO_HISTORICO_CLIENTE", "DIA_FIM_HISTORICO_CLIENTE"})
        DataSet.FieldByName(campo).DisplayFormat = "#,###";
}

void TF_ParametroFinanceiro::B_PrintClick(ui::TComponent* Sender) {
    // Set before the base handler runs, so that it finds this grid there.
    Grid = DBGrid1;
    TF_EntryGrid5::B_PrintClick(Sender);
}

void TF_ParametroFinanceiro::MainTableAfterInsert(db::TDataSet& DataSet) {
    DataSet.FieldByName("OBRIGATORIO_OBJETO_CUSTO").SetAsInteger(0);
    DataSet.FieldByName("HABILITA_NAO_APROVAR").SetAsInteger(1);
    // The row gets its identifier at insert and not at post, so the value is there while the row
    // is still being typed.
    DataSet.FieldByName("ID_PARAMETRO").SetAsFloat(ProximoSequencial("KORVA_FIN.SQ_PARAMETROS"));
    parametros::ValoresNovaLinha(DataSet, DataServidor());
    // A row can be inserted with no editor open, hence the test. With one, the two instruction
    // edits start read-only.
    if (F_ParametroFinanceiroDetalhe) F_ParametroFinanceiroDetalhe->habilitaInstrucaoPDV(false);
}

// The check sits on the table event as well as on the button, so a delete that does not come from
// the button is held to it too.
void TF_ParametroFinanceiro::MainTableBeforeDelete(db::TDataSet& DataSet) { regras_parametro::ExigeEmpresaDaLinha(&DataSet); }

void TF_ParametroFinanceiro::MainTableBeforePost(db::TDataSet& DataSet) {
    // An explicitly set view wins over the open editor. Without either, the checks run against the
    // view made for the case of no editor, so a post from code gets the same rules.
    if (VisaoEditor) {
        regras_parametro::Valida(DataSet, *Q_ValidaConta, *VisaoEditor);
        return;
    }
    if (F_ParametroFinanceiroDetalhe) {
        regras_parametro::Valida(DataSet, *Q_ValidaConta, *F_ParametroFinanceiroDetalhe);
        return;
    }
    regras_parametro::Valida(DataSet, *Q_ValidaConta, *regras_parametro::VisaoSemEditor());
}
