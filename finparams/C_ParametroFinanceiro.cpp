/*
 * Builds three form layers from stored resources: a list form, a record editor and a dialog over
 * the same record base. Each layer has a table tying component names to member pointers and a
 * class record joining that table to the base form's class. Its constructor builds the base form
 * first and then reads the resource, which is the step that gives the pointers their components. A
 * deriving class can therefore use them in its own constructor body, but not earlier.
 */
#include "C_ParametroFinanceiro.h"

#include "ui/Controls.h"
#include "ui/DBCtrls.h"
#include "ui/FormResource.h"
#include "ui/Published.h"

using namespace korva;

namespace {

// The text is the component's name in the resource, so renaming a component means changing it here
// too; a member without an entry keeps its nullptr.
constexpr ui::TFieldInfo kCamposCamadaLista[] = {
    ui::Field<&TCF_ParametroFinanceiro::DBGrid1>("DBGrid1"),
};

}  // namespace

const ui::TComponentClass TCF_ParametroFinanceiro::Class{"TCF_ParametroFinanceiro", &TF_EntryGrid5::Class, nullptr, {},
                                                         {}, kCamposCamadaLista};

TCF_ParametroFinanceiro::TCF_ParametroFinanceiro(ui::TComponent* owner, std::string name)
    : TF_EntryGrid5(owner, std::move(name)) {
    // The resource name is fixed here, so a caller that passes another `name` still gets the same
    // layout.
    ui::ReadFormResource(*this, Class, "CF_ParametroFinanceiro");
}

namespace {

constexpr ui::TFieldInfo kCamposCamadaDetalhe[] = {
    ui::Field<&TCF_ParametroFinanceiroDetalhe::Label1>("Label1"),
    ui::Field<&TCF_ParametroFinanceiroDetalhe::DBEdit1>("DBEdit1"),
    ui::Field<&TCF_ParametroFinanceiroDetalhe::SpeedButton1>("SpeedButton1"),
    ui::Field<&TCF_ParametroFinanceiroDetalhe::DBEdit2>("DBEdit2"),
    ui::Field<&TCF_ParametroFinanceiroDetalhe::PageControl1>("PageControl1"),
    ui::Field<&TCF_ParametroFinanceiroDetalhe::TabCobranca>("TabCobranca"),
    ui::Field<&TCF_ParametroFinanceiroDetalhe::TabLiquidacao>("TabLiquidacao"),
    ui::Field<&TCF_ParametroFinanceiroDetalhe::TabVencimentos>("TabVencimentos"),
    ui::Field<&TCF_ParametroFinanceiroDetalhe::TabInstrucoes>("TabInstrucoes"),
    ui::Field<&TCF_ParametroFinanceiroDetalhe::TabGeral>("TabGeral"),
};

}  // namespace

const ui::TComponentClass TCF_ParametroFinanceiroDetalhe::Class{
    "TCF_ParametroFinanceiroDetalhe", &TF_DetailGrid5::Class, nullptr, {}, {}, kCamposCamadaDetalhe};

TCF_ParametroFinanceiroDetalhe::TCF_ParametroFinanceiroDetalhe(ui::TComponent* owner, std::string name)
    : TF_DetailGrid5(owner, std::move(name)) {
    ui::ReadFormResource(*this, Class, "CF_ParametroFinanceiroDetalhe");
}

namespace {

constexpr ui::TFieldInfo kCamposCamadaEmpenho[] = {
    ui::Field<&TCF_ParametroFinanceiroDetalheEmpenho::Label2>("Label2"),
    ui::Field<&TCF_ParametroFinanceiroDetalheEmpenho::DBEdit3>("DBEdit3"),
    ui::Field<&TCF_ParametroFinanceiroDetalheEmpenho::SpeedButton2>("SpeedButton2"),
    ui::Field<&TCF_ParametroFinanceiroDetalheEmpenho::DBText1>("DBText1"),
    ui::Field<&TCF_ParametroFinanceiroDetalheEmpenho::Label1>("Label1"),
    ui::Field<&TCF_ParametroFinanceiroDetalheEmpenho::DBEdit1>("DBEdit1"),
};

}  // namespace

const ui::TComponentClass TCF_ParametroFinanceiroDetalheEmpenho::Class{
    "TCF_ParametroFinanceiroDetalheEmpenho", &TF_DetailGrid5::Class, nullptr, {}, {}, kCamposCamadaEmpenho};

TCF_ParametroFinanceiroDetalheEmpenho::TCF_ParametroFinanceiroDetalheEmpenho(ui::TComponent* owner, std::string name)
    : TF_DetailGrid5(owner, std::move(name)) {
    ui::ReadFormResource(*this, Class, "CF_ParametroFinanceiroDetalheEmpenho");
    // Has to follow the resource read, because DBEdit3 is still nullptr before it.
    FirstTabField = DBEdit3;
}
