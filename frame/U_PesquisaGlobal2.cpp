#include "U_PesquisaGlobal2.h"

#include <algorithm>

#include <QLineEdit>

#include "BarraFerramentas.h"
#include "core/SysUtils.h"
#include "db/Query.h"
#include "ui/Application.h"
#include "ui/DBCtrls.h"
#include "ui/Menus.h"

using namespace korva;

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

TF_PesquisaGlobal2::TF_PesquisaGlobal2(ui::TComponent* owner)
    : TForm(owner, "F_PesquisaGlobal2"), Query_(std::make_unique<db::TQuery>("Query")) {
    SetCaption("Pesquisa ");
    SetClientSize(705, 440);
    KeyPreview = true;

    ui::TToolBar* bar = barra::CriaBarraFerramentas(this, "ToolBar2");
    B_OK = barra::CriaBotaoBarra(this, bar, "B_OK", "&OK");
    B_Cancela = barra::CriaBotaoBarra(this, bar, "B_Cancela", "&Cancela");
    barra::CriaDivisorBarra(this, bar, "ToolButton1");
    B_Tabela = barra::CriaBotaoBarra(this, bar, "B_Tabela", "&Tabela");
    B_Tabela->SetVisible(false);

    Panel1 = new ui::TPanel(this, "Panel1");
    Panel1->SetParent(this);
    Panel1->SetBounds(0, 37, 705, 54);
    Panel1->SetAlign(ui::TAlign::alTop);
    Word_Search = new ui::TEdit(this, "Word_Search");
    Word_Search->SetParent(Panel1);
    Word_Search->SetBounds(8, 6, 240, 21);
    ComboBox1 = new ui::TComboBox(this, "ComboBox1");
    ComboBox1->SetParent(Panel1);
    ComboBox1->SetBounds(254, 6, 170, 21);
    ComboBox2 = new ui::TComboBox(this, "ComboBox2");
    ComboBox2->SetParent(Panel1);
    ComboBox2->SetBounds(430, 6, 100, 21);
    ComboBox2->SetItems({"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"});
    B_Pesquisa = new ui::TButton(this, "B_Pesquisa");
    B_Pesquisa->SetParent(Panel1);
    B_Pesquisa->SetBounds(540, 4, 90, 25);
    B_Pesquisa->SetCaption("&Pesquisar");
    RadioMaiuscula = new ui::TRadioButton(this, "RadioMaiuscula");
    RadioMaiuscula->SetParent(Panel1);
    RadioMaiuscula->SetBounds(8, 32, 100, 17);
    RadioMaiuscula->SetCaption("&Maiúsculas");
    RadioMaiuscula->SetChecked(true);
    RadioMinuscula = new ui::TRadioButton(this, "RadioMinuscula");
    RadioMinuscula->SetParent(Panel1);
    RadioMinuscula->SetBounds(112, 32, 100, 17);
    RadioMinuscula->SetCaption("Mi&núsculas");
    RadioIdentico = new ui::TRadioButton(this, "RadioIdentico");
    RadioIdentico->SetParent(Panel1);
    RadioIdentico->SetBounds(216, 32, 100, 17);
    RadioIdentico->SetCaption("&Idêntico");

    DataSource1 = new ui::TDataSource(this, "DataSource1");
    Query_->SetDatabaseName("Data_Base");
    DataSource1->SetDataSet(Query_.get());
    DBGrid1 = new ui::TDBGrid(this, "DBGrid1");
    DBGrid1->SetParent(this);
    DBGrid1->SetAlign(ui::TAlign::alClient);
    DBGrid1->ReadOnly = true;
    DBGrid1->SetTitleBold(true);
    DBGrid1->SetDataSource(DataSource1);

    PopupMenu1 = new ui::TPopupMenu(this, "PopupMenu1");
    Pesquisar1 = PopupMenu1->Add("Pesquisar1", "&Pesquisar", "F3");
    PopupMenu1->Add("N1", "-");
    OK1 = PopupMenu1->Add("OK1", "OK", "Enter");
    Cancela1 = PopupMenu1->Add("Cancela1", "Cancela", "Esc");
    PopupMenu2 = new ui::TPopupMenu(this, "PopupMenu2");
    Localizar1 = PopupMenu2->Add("Localizar1", "&Localizar", "Enter");
    pesquisa::AnexaMenu(PopupMenu1, DBGrid1);
    pesquisa::AnexaMenu(PopupMenu2, Panel1);

    OnShow = [this](ui::TComponent* s) { FormShow(s); };
    B_Pesquisa->OnClick = [this](ui::TComponent* s) { B_PesquisaClick(s); };
    B_OK->OnClick = [this](ui::TComponent* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](ui::TComponent* s) { B_CancelaClick(s); };
    DBGrid1->OnDblClick = [this](ui::TComponent* s) { DBGrid1DblClick(s); };
    OK1->OnClick = [this](ui::TComponent* s) { OK1Click(s); };
    Cancela1->OnClick = [this](ui::TComponent* s) { Cancela1Click(s); };
    Pesquisar1->OnClick = [this](ui::TComponent* s) { Pesquisar1Click(s); };
    Localizar1->OnClick = [this](ui::TComponent* s) { Localizar1Click(s); };
    Word_Search->OnKeyDown = [this](ui::TComponent* s, int& key, unsigned shift) { Word_SearchKeyDown(s, key, shift); };
    DBGrid1->OnKeyDown = [this](ui::TComponent* s, int& key, unsigned shift) { DBGrid1KeyDown(s, key, shift); };
    DBGrid1->OnTitleClick = [this](ui::TDBGrid& g, const ui::TColumn& c) { DBGrid1TitleClick(g, c); };
}

TF_PesquisaGlobal2::~TF_PesquisaGlobal2() {
    // The grid and the data source go before the query they show.
    DestroyComponents();
}

db::TValue TF_PesquisaGlobal2::Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                    pgStyle Style) {
    db::TQuery& q = *Query_;
    pesquisa::TFechaQuery fecha(q);
    // The alias is required by the stand-in's server and changes nothing on the ERP's.
    pesquisa::EnvolveInstrucao(q, "SELECT * FROM (", SQL, ") T");
    q.Open();

    if (Style == pgWordSearch) {
        Panel1->SetVisible(true);
        Pesquisar1->SetEnabled(true);
        ComboBox1->SetItems(pesquisa::NomesDasColunas(q));
        ComboBox1->SetItemIndex(DefaultField - 1);
        ComboBox2->SetItemIndex(DefaultOperator - 1);
    } else {
        Panel1->SetVisible(false);
        Pesquisar1->SetEnabled(false);
    }

    if (ShowModal() != ui::mrOk) return {};
    if (ResultField < 1 || ResultField > q.FieldCount()) return {};
    return q.Fields(ResultField - 1).Value();
}

std::string TF_PesquisaGlobal2::Predicado(const std::string& operador, const std::string& valor) {
    return pesquisa::PredicadoPesquisa(operador, valor);
}

void TF_PesquisaGlobal2::FormShow(ui::TComponent*) {
    if (Word_Search->CanFocus()) FocusControl(Word_Search);
}

void TF_PesquisaGlobal2::B_PesquisaClick(ui::TComponent*) {
    // No automatic pick and no row count after a search.
    pesquisa::Localiza(*Query_, pesquisa::ModoCaixaEscolhido(RadioMaiuscula, RadioMinuscula), ComboBox1->Caption(),
                       ComboBox2->Caption(), Word_Search->Text());
}

void TF_PesquisaGlobal2::B_OKClick(ui::TComponent*) { SetModalResult(ui::mrOk); }

void TF_PesquisaGlobal2::B_CancelaClick(ui::TComponent*) { SetModalResult(ui::mrCancel); }

void TF_PesquisaGlobal2::DBGrid1DblClick(ui::TComponent*) { B_OK->Click(); }

void TF_PesquisaGlobal2::OK1Click(ui::TComponent*) { B_OK->Click(); }

void TF_PesquisaGlobal2::Cancela1Click(ui::TComponent*) { B_Cancela->Click(); }

void TF_PesquisaGlobal2::Pesquisar1Click(ui::TComponent*) { B_Pesquisa->Click(); }

void TF_PesquisaGlobal2::Localizar1Click(ui::TComponent*) {
    B_Pesquisa->Click();
    FocusControl(DBGrid1);
}

void TF_PesquisaGlobal2::Word_SearchKeyDown(ui::TComponent*, int& key, unsigned) {
    if (key == ui::VK_RETURN) B_Pesquisa->Click();
}

void TF_PesquisaGlobal2::DBGrid1KeyDown(ui::TComponent*, int& key, unsigned) {
    if (key == ui::VK_RETURN) B_OK->Click();
}

void TF_PesquisaGlobal2::DBGrid1TitleClick(ui::TDBGrid&, const ui::TColumn& column) {
    pesquisa::OrdenaPorTitulo(*Query_, column.FieldName);
}
