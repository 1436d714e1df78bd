#include "C_ParametroFinanceiro.h"

#include <QLabel>

#include "ui/Controls.h"
#include "ui/DBCtrls.h"

using namespace korva;

TCF_ParametroFinanceiro::TCF_ParametroFinanceiro(ui::TComponent* owner, std::string name)
    : TF_EntryGrid5(owner, std::move(name)) {
    DBGrid1 = new ui::TDBGrid(this, "DBGrid1");
    DBGrid1->SetParent(this);
    DBGrid1->SetBounds(0, 37, 560, 303);
    DBGrid1->SetAlign(ui::TAlign::alClient);
    DBGrid1->SetDataSource(DS_MainTable);
    DBGrid1->SetTitleBold(true);
    ui::TColumn codigo;
    codigo.FieldName = "CODIGO_EMPRESA";
    codigo.Title = "Código";
    codigo.Width = 64;
    ui::TColumn empresa;
    empresa.FieldName = "RAZAO_SOCIAL";
    empresa.Title = "Empresa";
    empresa.Width = 420;
    DBGrid1->Columns = {codigo, empresa};
}

TCF_ParametroFinanceiroDetalhe::TCF_ParametroFinanceiroDetalhe(ui::TComponent* owner, std::string name)
    : TF_DetailGrid5(owner, std::move(name)) {}

TCF_ParametroFinanceiroDetalheEmpenho::TCF_ParametroFinanceiroDetalheEmpenho(ui::TComponent* owner, std::string name)
    : TF_DetailGrid5(owner, std::move(name)) {
    SetCaption("Detalhes Empenho");
    SetClientSize(430, 112);
    Label2 = new ui::TLabel(this, "Label2");
    Label2->SetParent(this);
    Label2->SetBounds(8, 55, 150, 13);
    Label2->SetCaption("Empenho");
    static_cast<QLabel*>(Label2->Widget())->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DBEdit3 = new ui::TDBEdit(this, "DBEdit3");
    DBEdit3->SetParent(this);
    DBEdit3->SetBounds(164, 52, 80, 21);
    DBEdit3->SetDataField("CODIGO_EMPENHO");
    SpeedButton2 = new ui::TSpeedButton(this, "SpeedButton2");
    SpeedButton2->SetParent(this);
    SpeedButton2->SetBounds(246, 52, 21, 21);
    SpeedButton2->SetCaption("...");
    DBText1 = new ui::TDBText(this, "DBText1");
    DBText1->SetParent(this);
    DBText1->SetBounds(272, 55, 150, 13);
    DBText1->SetDataField("DESCRICAO_EMPENHO");
    DBText1->Widget()->setStyleSheet("color: #000080; font-weight: bold;");
    Label1 = new ui::TLabel(this, "Label1");
    Label1->SetParent(this);
    Label1->SetBounds(8, 83, 150, 13);
    Label1->SetCaption("Dias Minimo para Vencimento");
    static_cast<QLabel*>(Label1->Widget())->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DBEdit1 = new ui::TDBEdit(this, "DBEdit1");
    DBEdit1->SetParent(this);
    DBEdit1->SetBounds(164, 80, 60, 21);
    DBEdit1->SetDataField("DIAS_MINIMO_VENCIMENTO");
    FirstTabField = DBEdit3;
}
