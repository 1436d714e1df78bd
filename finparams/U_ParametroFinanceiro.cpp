#include "U_ParametroFinanceiro.h"

#include "ParametroFinanceiroColunas.h"
#include "RegrasParametro.h"
#include "RotinasGlobais.h"
#include "U_ParametroFinanceiroDetalhe.h"
#include "core/SysUtils.h"
#include "db/DataSet.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"

using namespace korva;

TF_ParametroFinanceiro* F_ParametroFinanceiro = nullptr;

TF_ParametroFinanceiro::TF_ParametroFinanceiro(ui::TComponent* owner)
    : TCF_ParametroFinanceiro(owner, "F_ParametroFinanceiro") {
    SetCaption("Parâmetros Financeiro");
    B_Localiza->SetVisible(false);
    MainTable->SQL() = parametros::InstrucaoLista();
    UPD_MainTable->ModifySQL().SetText(parametros::InstrucaoAlteracao());
    UPD_MainTable->InsertSQL().SetText(parametros::InstrucaoInclusao());
    UPD_MainTable->DeleteSQL().SetText(parametros::InstrucaoExclusao());
    MainTable->AfterInsert.Bind("MainTableAfterInsert", [this](db::TDataSet& ds) { MainTableAfterInsert(ds); });
    MainTable->BeforePost.Bind("MainTableBeforePost", [this](db::TDataSet& ds) { MainTableBeforePost(ds); });
    MainTable->BeforeDelete.Bind("MainTableBeforeDelete", [this](db::TDataSet& ds) { MainTableBeforeDelete(ds); });
    Q_ValidaConta.Name = "Q_ValidaConta";
    Q_ValidaConta.SetDatabaseName("Data_Base");
    Q_ValidaConta.SQL() = regras_parametro::InstrucaoValidaConta();
    DBGrid1->ReadOnly = true;
    DBGrid1->OnDblClick.Bind("B_NovoClick", [this](ui::TComponent* s) { B_NovoClick(s); });
    DBGrid1->OnTitleClick.Bind("CliqueTitulo", [this](ui::TDBGrid& g, const ui::TColumn& c) { CliqueTitulo(g, c); });
    B_Novo->OnClick.Bind("B_NovoClick", [this](ui::TComponent* s) { B_NovoClick(s); });
    B_Altera->OnClick.Bind("B_NovoClick", [this](ui::TComponent* s) { B_NovoClick(s); });
    B_Exclui->OnClick.Bind("B_NovoClick", [this](ui::TComponent* s) { B_NovoClick(s); });
}

TF_ParametroFinanceiro::~TF_ParametroFinanceiro() {
    if (F_ParametroFinanceiro == this) F_ParametroFinanceiro = nullptr;
}

void TF_ParametroFinanceiro::B_NovoClick(ui::TComponent* Sender) {
    // Delete asks nothing on a row of a company the user may not enter.
    if (Sender == B_Exclui) regras_parametro::ExigeEmpresaDaLinha(MainTable);
    F_ParametroFinanceiroDetalhe = new TF_ParametroFinanceiroDetalhe(this, DS_MainTable);
    F_ParametroFinanceiroDetalhe->AfterConstruction();
    struct Libera {
        ~Libera() { FreeAndNil(F_ParametroFinanceiroDetalhe); }
    } libera;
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
    Grid = DBGrid1;
    TF_EntryGrid5::B_PrintClick(Sender);
}

void TF_ParametroFinanceiro::MainTableAfterInsert(db::TDataSet& DataSet) {
    DataSet.FieldByName("OBRIGATORIO_OBJETO_CUSTO").SetAsInteger(0);
    DataSet.FieldByName("HABILITA_NAO_APROVAR").SetAsInteger(1);
    DataSet.FieldByName("ID_PARAMETRO").SetAsFloat(ProximoSequencial("KORVA_FIN.SQ_PARAMETROS"));
    parametros::ValoresNovaLinha(DataSet, DataServidor());
    if (F_ParametroFinanceiroDetalhe) F_ParametroFinanceiroDetalhe->habilitaInstrucaoPDV(false);
}

void TF_ParametroFinanceiro::MainTableBeforeDelete(db::TDataSet& DataSet) { regras_parametro::ExigeEmpresaDaLinha(&DataSet); }

void TF_ParametroFinanceiro::MainTableBeforePost(db::TDataSet& DataSet) {
    if (VisaoEditor) {
        regras_parametro::Valida(DataSet, Q_ValidaConta, *VisaoEditor);
        return;
    }
    if (F_ParametroFinanceiroDetalhe) {
        regras_parametro::Valida(DataSet, Q_ValidaConta, *F_ParametroFinanceiroDetalhe);
        return;
    }
    regras_parametro::Valida(DataSet, Q_ValidaConta, *regras_parametro::VisaoSemEditor());
}
