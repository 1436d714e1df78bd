#include "PesquisaBase.h"

#include <QLineEdit>

#include "BarraFerramentas.h"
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

TPesquisaBase::TPesquisaBase(ui::TComponent* owner, const char* nome) : TForm(owner, nome), feitio_{} {}

TPesquisaBase::TPesquisaBase(ui::TComponent* owner, const TFeitio& feitio)
    : TForm(owner, feitio.Recurso),
      Query_(nullptr),
      queryDoCodigo_(std::make_unique<db::TQuery>("Query")),
      feitio_(feitio) {
    Query_ = queryDoCodigo_.get();
    SetCaption("Pesquisa ");
    SetClientSize(feitio.Largura, feitio.Altura);

    ui::TToolBar* bar = barra::CriaBarraFerramentas(this, feitio.Barra);
    barra::CriaOkCancela(this, bar, B_OK, B_Cancela);
    barra::CriaDivisorBarra(this, bar, "ToolButton1");
    if (feitio.Localiza) {
        B_Localiza = barra::CriaBotaoBarra(this, bar, "B_Localiza", "&Localizar");
        B_Localiza->SetHint("Localiza um registro");
        B_Localiza->SetEnabled(false);
    }
    B_Tabela = barra::CriaBotaoBarra(this, bar, "B_Tabela", "&Tabela");
    B_Tabela->SetVisible(false);

    Panel1 = new ui::TPanel(this, "Panel1");
    Panel1->SetParent(this);
    Panel1->SetBounds(0, 37, feitio.Largura, feitio.AlturaPainel);
    Panel1->SetAlign(ui::TAlign::alTop);

    Query_->SetDatabaseName("Data_Base");
    DataSource1 = new ui::TDataSource(this, "DataSource1");
    DataSource1->SetDataSet(Query_);
}

TPesquisaBase::~TPesquisaBase() {
    // The lists and the data source go before the query they show.
    DestroyComponents();
}

void TPesquisaBase::CriaBusca(int left, int top, int width) {
    Word_Search = NoPainel<ui::TEdit>("Word_Search", left, top, width, 21);
}

ui::TDBGrid* TPesquisaBase::CriaGrade() {
    auto* grade = new ui::TDBGrid(this, "DBGrid1");
    grade->SetParent(this);
    grade->SetAlign(ui::TAlign::alClient);
    grade->ReadOnly = true;
    grade->SetTitleBold(true);
    grade->SetDataSource(DataSource1);
    return grade;
}

ui::TMenuItem* TPesquisaBase::CriaMenus(ui::TControl* lista, ui::TControl* painel, ui::TControl* busca) {
    busca_ = busca;
    PopupMenu1 = new ui::TPopupMenu(this, "PopupMenu1");
    Pesquisar1 = PopupMenu1->Add("Pesquisar1", feitio_.Pesquisar, "F3");
    if (feitio_.Divisor) PopupMenu1->Add("N1", "-");
    OK1 = PopupMenu1->Add("OK1", "OK", "Enter");
    Cancela1 = PopupMenu1->Add("Cancela1", "Cancela", "Esc");
    PopupMenu2 = new ui::TPopupMenu(this, "PopupMenu2");
    ui::TMenuItem* item = PopupMenu2->Add(feitio_.NomeBusca, feitio_.Busca, "Enter");
    pesquisa::AnexaMenu(PopupMenu1, lista);
    pesquisa::AnexaMenu(PopupMenu2, painel);

    B_OK->OnClick.Bind("B_OKClick", [this](ui::TComponent* s) { B_OKClick(s); });
    B_Cancela->OnClick.Bind("B_CancelaClick", [this](ui::TComponent* s) { B_CancelaClick(s); });
    OK1->OnClick.Bind("OK1Click", [this](ui::TComponent* s) { OK1Click(s); });
    Cancela1->OnClick.Bind("Cancela1Click", [this](ui::TComponent* s) { Cancela1Click(s); });
    Pesquisar1->OnClick.Bind("Pesquisar1Click", [this](ui::TComponent* s) { Pesquisar1Click(s); });
    return item;
}

void TPesquisaBase::MostraPainel(bool mostra) {
    if (B_Localiza) B_Localiza->SetVisible(mostra);
    Panel1->SetVisible(mostra);
    Pesquisar1->SetEnabled(mostra);
}

void TPesquisaBase::B_OKClick(ui::TComponent*) { SetModalResult(ui::mrOk); }
void TPesquisaBase::B_CancelaClick(ui::TComponent*) { SetModalResult(ui::mrCancel); }
void TPesquisaBase::OK1Click(ui::TComponent*) { B_OK->Click(); }
void TPesquisaBase::Cancela1Click(ui::TComponent*) { B_Cancela->Click(); }
void TPesquisaBase::Pesquisar1Click(ui::TComponent*) { busca_->Click(); }

// ---- the field searches ----

std::string TPesquisaCampos::Predicado(const std::string& operador, const std::string& valor) {
    return pesquisa::PredicadoPesquisa(operador, valor);
}

void TPesquisaCampos::CriaLinhaBusca(int busca, int coluna, int operador, const std::vector<std::string>& operadores) {
    const int x1 = 8 + busca + 6, x2 = x1 + coluna + 6;
    CriaBusca(8, 6, busca);
    ComboBox1 = NoPainel<ui::TComboBox>("ComboBox1", x1, 6, coluna, 21);
    ComboBox2 = NoPainel<ui::TComboBox>("ComboBox2", x2, 6, operador, 21);
    ComboBox2->SetItems(operadores);
    Word_Search->OnKeyDown.Bind("Word_SearchKeyDown",
                                [this](ui::TComponent* s, int& key, unsigned shift) { Word_SearchKeyDown(s, key, shift); });
    if (B_Localiza) Word_Search->OnChange.Bind("Word_SearchChange", [this](ui::TComponent* s) { Word_SearchChange(s); });
}

void TPesquisaCampos::CriaOpcoesCaixa(int top, int passo, int largura) {
    RadioMaiuscula = NoPainel<ui::TRadioButton>("RadioMaiuscula", 8, top, largura, 17);
    RadioMaiuscula->SetCaption("&Maiúsculas");
    RadioMaiuscula->SetChecked(true);
    RadioMinuscula = NoPainel<ui::TRadioButton>("RadioMinuscula", 8 + passo, top, largura, 17);
    RadioMinuscula->SetCaption("Mi&núsculas");
    RadioIdentico = NoPainel<ui::TRadioButton>("RadioIdentico", 8 + 2 * passo, top, largura, 17);
    RadioIdentico->SetCaption("&Idêntico");
}

void TPesquisaCampos::Escolhas(const std::vector<std::string>& colunas, int DefaultField, int DefaultOperator) {
    ComboBox1->SetItems(colunas);
    ComboBox1->SetItemIndex(DefaultField - 1);
    ComboBox2->SetItemIndex(DefaultOperator - 1);
}

void TPesquisaCampos::FocaBuscaOuLista(ui::TControl* lista) {
    if (Tag == 1) {
        FocusControl(Word_Search);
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
    if (ShowModal() != ui::mrOk) return {};
    db::TQuery& q = *Query_;
    if (ResultField < 1 || ResultField > q.FieldCount()) return {};
    return q.Fields(ResultField - 1).Value();
}

void TPesquisaCampos::Word_SearchKeyDown(ui::TComponent*, int& key, unsigned) {
    if (key == ui::VK_RETURN) Busca()->Click();
}

void TPesquisaCampos::Word_SearchChange(ui::TComponent*) { B_Localiza->SetEnabled(!Word_Search->Text().empty()); }
