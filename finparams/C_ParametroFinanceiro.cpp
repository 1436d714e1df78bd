#include "C_ParametroFinanceiro.h"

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
    : TF_DetailGrid5(owner, std::move(name)) {}
