/*
 * Drives the modal search dialogs: their handlers and components are published by name for the
 * form resource, clicks become a modal result, and the chosen row's value goes back to the caller.
 * A derived dialog must name its search control through `UsaBusca` before `Pesquisar1` or Enter is
 * used, since both click that control. In a field search, `Localiza` passes `Query_` and the
 * user's choices to the shared search, and `Escolhe` reads the current row of the same query once
 * the dialog ends with OK.
 */
#include "PesquisaBase.h"

#include <QLineEdit>

#include "db/Query.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"
#include "ui/Menus.h"
#include "ui/Published.h"

using namespace korva;

namespace {

constexpr korva::TMethodInfo kBaseHandlers[] = {
    korva::Publish<&TPesquisaBase::B_OKClick>("B_OKClick"),
    korva::Publish<&TPesquisaBase::B_CancelaClick>("B_CancelaClick"),
    korva::Publish<&TPesquisaBase::OK1Click>("OK1Click"),
    korva::Publish<&TPesquisaBase::Cancela1Click>("Cancela1Click"),
    korva::Publish<&TPesquisaBase::Pesquisar1Click>("Pesquisar1Click"),
};
// `B_Localiza` is left out because not every dialog has one; it stays null unless a derived dialog
// fills it. `Query_` is published as "Query", the name the resource uses, as the accessor already
// takes that name in C++.
constexpr ui::TFieldInfo kBaseFields[] = {
    ui::Field<&TPesquisaBase::B_OK>("B_OK"),
    ui::Field<&TPesquisaBase::B_Cancela>("B_Cancela"),
    ui::Field<&TPesquisaBase::B_Tabela>("B_Tabela"),
    ui::Field<&TPesquisaBase::Panel1>("Panel1"),
    ui::Field<&TPesquisaBase::Word_Search>("Word_Search"),
    ui::Field<&TPesquisaBase::DataSource1>("DataSource1"),
    ui::Field<&TPesquisaBase::PopupMenu1>("PopupMenu1"),
    ui::Field<&TPesquisaBase::PopupMenu2>("PopupMenu2"),
    ui::Field<&TPesquisaBase::Pesquisar1>("Pesquisar1"),
    ui::Field<&TPesquisaBase::OK1>("OK1"),
    ui::Field<&TPesquisaBase::Cancela1>("Cancela1"),
    ui::Field<&TPesquisaBase::Query_>("Query"),
};

constexpr korva::TMethodInfo kCamposHandlers[] = {
    korva::Publish<&TPesquisaCampos::Word_SearchKeyDown>("Word_SearchKeyDown"),
    korva::Publish<&TPesquisaCampos::Word_SearchChange>("Word_SearchChange"),
};
constexpr ui::TFieldInfo kCamposFields[] = {
    ui::Field<&TPesquisaCampos::ComboBox1>("ComboBox1"),
    ui::Field<&TPesquisaCampos::ComboBox2>("ComboBox2"),
    ui::Field<&TPesquisaCampos::RadioMaiuscula>("RadioMaiuscula"),
    ui::Field<&TPesquisaCampos::RadioMinuscula>("RadioMinuscula"),
    ui::Field<&TPesquisaCampos::RadioIdentico>("RadioIdentico"),
    ui::Field<&TPesquisaCampos::Localizar1>("Localizar1"),
};

}  // namespace

// Neither reads a resource of its own: each dialog's resource declares the whole dialog.
const ui::TComponentClass TPesquisaBase::Class{"TPesquisaBase", &ui::TForm::Class, nullptr, {}, kBaseHandlers,
                                               kBaseFields};
const ui::TComponentClass TPesquisaCampos::Class{"TPesquisaCampos", &TPesquisaBase::Class, nullptr, {},
                                                 kCamposHandlers, kCamposFields};

TPesquisaBase::TPesquisaBase(ui::TComponent* owner, const char* nome) : TForm(owner, nome) {}

TPesquisaBase::~TPesquisaBase() {
    // The lists and the data source go before the query they show.
    DestroyComponents();
}

void TPesquisaBase::MostraPainel(bool mostra) {
    // Null in dialogs that search from a button of the panel.
    if (B_Localiza) B_Localiza->SetVisible(mostra);
    Panel1->SetVisible(mostra);
    Pesquisar1->SetEnabled(mostra);
}

void TPesquisaBase::B_OKClick(ui::TComponent*) { SetModalResult(ui::mrOk); }
void TPesquisaBase::B_CancelaClick(ui::TComponent*) { SetModalResult(ui::mrCancel); }
// Goes through the button, so menu and tool bar end the dialog by one path.
void TPesquisaBase::OK1Click(ui::TComponent*) { B_OK->Click(); }
void TPesquisaBase::Cancela1Click(ui::TComponent*) { B_Cancela->Click(); }
void TPesquisaBase::Pesquisar1Click(ui::TComponent*) { busca_->Click(); }

// ---- the field searches ----

std::string TPesquisaCampos::Predicado(const std::string& operador, const std::string& valor) {
    return pesquisa::PredicadoPesquisa(operador, valor);
}

void TPesquisaCampos::Escolhas(const std::vector<std::string>& colunas, int DefaultField, int DefaultOperator) {
    ComboBox1->SetItems(colunas);
    // Set after the items, as the index refers to the new list. The defaults count from 1:
    // `DefaultField` 1 chooses entry 0.
    ComboBox1->SetItemIndex(DefaultField - 1);
    ComboBox2->SetItemIndex(DefaultOperator - 1);
}

void TPesquisaCampos::FocaBuscaOuLista(ui::TControl* lista) {
    if (Tag == 1) {
        FocusControl(Word_Search);
        // Selected text is replaced by the first key typed.
        if (auto* e = dynamic_cast<QLineEdit*>(Word_Search->Widget())) e->selectAll();
    } else {
        FocusControl(lista);
    }
}

void TPesquisaCampos::Localiza(const std::function<void(db::TStrings&)>& acrescenta) {
    pesquisa::Localiza(*Query_, pesquisa::ModoCaixaEscolhido(RadioMaiuscula, RadioMinuscula), ComboBox1->Caption(),
                       ComboBox2->Caption(), Word_Search->Text(), acrescenta);
}

db::TValue TPesquisaCampos::Escolhe(int ResultField) {
    // A cancelled dialog and a column out of range both give an empty value, so the caller can't
    // tell them apart.
    if (ShowModal() != ui::mrOk) return {};
    db::TQuery& q = *Query_;
    if (ResultField < 1 || ResultField > q.FieldCount()) return {};
    // Columns count from 1 here and from 0 in the query: `ResultField` 3 reads `Fields(2)`.
    return q.Fields(ResultField - 1).Value();
}

void TPesquisaCampos::Word_SearchKeyDown(ui::TComponent*, int& key, unsigned) {
    if (key == ui::VK_RETURN) Busca()->Click();
}

// Blanks alone count as text, since nothing is trimmed.
void TPesquisaCampos::Word_SearchChange(ui::TComponent*) { B_Localiza->SetEnabled(!Word_Search->Text().empty()); }
