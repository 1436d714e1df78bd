#include "U_ParametroFinanceiroDetalhe.h"

#include "U_ParametroFinanceiro.h"
#include "ui/DBCtrls.h"

using namespace korva;

TF_ParametroFinanceiroDetalhe* F_ParametroFinanceiroDetalhe = nullptr;

TF_ParametroFinanceiroDetalhe::TF_ParametroFinanceiroDetalhe(ui::TComponent* owner)
    : TCF_ParametroFinanceiroDetalhe(owner, "F_ParametroFinanceiroDetalhe") {
    SetCaption("Detalhe Parâmetro Financeiro");
    SetClientSize(620, 120);
    Label1 = new ui::TLabel(this, "Label1");
    Label1->SetParent(this);
    Label1->SetBounds(8, 48, 60, 13);
    Label1->SetCaption("Empresa");
    ui::TDataSource* fonte = F_ParametroFinanceiro ? F_ParametroFinanceiro->DS_MainTable : nullptr;
    DBEdit1 = new ui::TDBEdit(this, "DBEdit1");
    DBEdit1->SetParent(this);
    DBEdit1->SetBounds(8, 64, 64, 21);
    DBEdit1->SetDataSource(fonte);
    DBEdit1->SetDataField("CODIGO_EMPRESA");
    DBEdit2 = new ui::TDBEdit(this, "DBEdit2");
    DBEdit2->SetParent(this);
    DBEdit2->SetBounds(76, 64, 530, 21);
    DBEdit2->SetDataSource(fonte);
    DBEdit2->SetDataField("RAZAO_SOCIAL");
    DBEdit2->SetReadOnly(true);
    DBEdit2->SetTabStop(false);
    FirstTabField = DBEdit1;
}

TF_ParametroFinanceiroDetalhe::~TF_ParametroFinanceiroDetalhe() {
    if (F_ParametroFinanceiroDetalhe == this) F_ParametroFinanceiroDetalhe = nullptr;
}

void TF_ParametroFinanceiroDetalhe::habilitaInstrucaoPDV(bool) {}
