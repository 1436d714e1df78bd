#include "C_ParametroFinanceiro.h"

#include <QWidget>

#include "ui/Controls.h"
#include "ui/DBCtrls.h"
#include "ui/FormResource.h"
#include "ui/Published.h"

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

namespace {

constexpr ui::TFieldInfo kCamposEmpenho[] = {
    ui::Field<&TCF_ParametroFinanceiroDetalheEmpenho::Label2>("Label2"),
    ui::Field<&TCF_ParametroFinanceiroDetalheEmpenho::DBEdit3>("DBEdit3"),
    ui::Field<&TCF_ParametroFinanceiroDetalheEmpenho::SpeedButton2>("SpeedButton2"),
    ui::Field<&TCF_ParametroFinanceiroDetalheEmpenho::DBText1>("DBText1"),
    ui::Field<&TCF_ParametroFinanceiroDetalheEmpenho::Label1>("Label1"),
    ui::Field<&TCF_ParametroFinanceiroDetalheEmpenho::DBEdit1>("DBEdit1"),
};

}  // namespace

const ui::TComponentClass TCF_ParametroFinanceiroDetalheEmpenho::Class{
    "TCF_ParametroFinanceiroDetalheEmpenho", &TF_DetailGrid5::Class, nullptr, {}, {}, kCamposEmpenho};

TCF_ParametroFinanceiroDetalheEmpenho::TCF_ParametroFinanceiroDetalheEmpenho(ui::TComponent* owner, std::string name)
    : TF_DetailGrid5(owner, std::move(name)) {
    ui::ReadFormResource(*this, Class, "CF_ParametroFinanceiroDetalheEmpenho");
    // The description in bold navy.
    DBText1->Widget()->setStyleSheet("color: #000080; font-weight: bold;");
    FirstTabField = DBEdit3;
}
