#include "U_PesquisaGlobal5.h"

#include <algorithm>

#include <QLineEdit>

#include "BarraFerramentas.h"
#include "core/SysUtils.h"
#include "db/Query.h"
#include "ui/Application.h"
#include "ui/DBCtrls.h"
#include "ui/Menus.h"

using namespace korva;

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

TF_PesquisaGlobal5::TF_PesquisaGlobal5(ui::TComponent* owner)
    : TForm(owner, "F_PesquisaGlobal5"), Query_(std::make_unique<db::TQuery>("Query")) {
    SetCaption("Pesquisa ");
    SetClientSize(540, 438);

    ui::TToolBar* bar = barra::CriaBarraFerramentas(this, "ToolBar2");
    B_OK = barra::CriaBotaoBarra(this, bar, "B_OK", "&OK");
    B_Cancela = barra::CriaBotaoBarra(this, bar, "B_Cancela", "&Cancela");
    barra::CriaDivisorBarra(this, bar, "ToolButton1");
    B_Localiza = barra::CriaBotaoBarra(this, bar, "B_Localiza", "&Localizar");
    B_Localiza->SetHint("Localiza um registro");
    B_Localiza->SetEnabled(false);
    B_Tabela = barra::CriaBotaoBarra(this, bar, "B_Tabela", "&Tabela");
    B_Tabela->SetVisible(false);

    Panel1 = new ui::TPanel(this, "Panel1");
    Panel1->SetParent(this);
    Panel1->SetBounds(0, 37, 540, 54);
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
    ComboBox2->SetItems(pesquisa::OperadoresPesquisa());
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
    Pesquisar1 = PopupMenu1->Add("Pesquisar1", "&Localizar", "F3");
    PopupMenu1->Add("N1", "-");
    OK1 = PopupMenu1->Add("OK1", "OK", "Enter");
    Cancela1 = PopupMenu1->Add("Cancela1", "Cancela", "Esc");
    PopupMenu2 = new ui::TPopupMenu(this, "PopupMenu2");
    Localizar1 = PopupMenu2->Add("Localizar1", "Localizar", "Enter");
    pesquisa::AnexaMenu(PopupMenu1, DBGrid1);
    pesquisa::AnexaMenu(PopupMenu2, Word_Search);

    OnShow = [this](ui::TComponent* s) { FormShow(s); };
    Query_->AfterOpen = [this](db::TDataSet& d) { QueryAfterOpen(d); };
    B_Localiza->OnClick = [this](ui::TComponent* s) { B_LocalizaClick(s); };
    B_OK->OnClick = [this](ui::TComponent* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](ui::TComponent* s) { B_CancelaClick(s); };
    DBGrid1->OnDblClick = [this](ui::TComponent* s) { DBGrid1DblClick(s); };
    OK1->OnClick = [this](ui::TComponent* s) { OK1Click(s); };
    Cancela1->OnClick = [this](ui::TComponent* s) { Cancela1Click(s); };
    Pesquisar1->OnClick = [this](ui::TComponent* s) { Pesquisar1Click(s); };
    Localizar1->OnClick = [this](ui::TComponent* s) { Localizar1Click(s); };
    Word_Search->OnChange = [this](ui::TComponent* s) { Word_SearchChange(s); };
    Word_Search->OnKeyDown = [this](ui::TComponent* s, int& key, unsigned shift) { Word_SearchKeyDown(s, key, shift); };
    DBGrid1->OnTitleClick = [this](ui::TDBGrid& g, const ui::TColumn& c) { DBGrid1TitleClick(g, c); };
}

TF_PesquisaGlobal5::~TF_PesquisaGlobal5() {
    // The grid and the data source go before the query they show.
    DestroyComponents();
}

db::TValue TF_PesquisaGlobal5::Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                    pgStyle Style, const std::string& OrderField) {
    db::TQuery& q = *Query_;
    pesquisa::TFechaQuery fecha(q);
    const db::TParams parametros = std::move(Parametros);
    Parametros.Clear();
    // The alias is required by the stand-in's server and changes nothing on the ERP's.
    pesquisa::EnvolveInstrucao(q, "SELECT * FROM (", SQL, ") T");
    const std::string order = pesquisa::SemBrancos(OrderField);
    if (!order.empty()) q.SQL().Add("ORDER BY " + pesquisa::IdentificadorSql(order));
    // The caller's values; a search that rewrites the statement keeps them (same names).
    for (int i = 0; i < parametros.Count(); ++i)
        if (db::TParam* p = q.Params().FindParam(parametros[i].Name())) {
            p->SetDataType(parametros[i].DataType());
            p->SetValue(parametros[i].Value());
        }
    q.Open();

    if (Style == pgWordSearch) {
        B_Localiza->SetVisible(true);
        Panel1->SetVisible(true);
        Pesquisar1->SetEnabled(true);
        std::vector<std::string> names = pesquisa::NomesDasColunas(q);
        ComboBox1->SetItems(names);
        ComboBox1->SetItemIndex(DefaultField - 1);
        // ROWID may be selected to be returned, but it is no column to search on; the chosen
        // entry stays the one picked from the full list.
        int rowid = -1;
        for (int i = 0; i < static_cast<int>(names.size()); ++i)
            if (pesquisa::Maiusculas(names[static_cast<size_t>(i)]) == "ROWID") rowid = i;
        if (rowid >= 0) {
            int chosen = ComboBox1->ItemIndex();
            names.erase(names.begin() + rowid);
            ComboBox1->SetItems(names);
            if (chosen > rowid) --chosen;
            else if (chosen == rowid) chosen = std::min(chosen, static_cast<int>(names.size()) - 1);
            ComboBox1->SetItemIndex(chosen);
        }
        ComboBox2->SetItemIndex(DefaultOperator - 1);
        Tag = 1;
    } else {
        B_Localiza->SetVisible(false);
        Panel1->SetVisible(false);
        Pesquisar1->SetEnabled(false);
        Tag = 0;
    }

    if (ShowModal() != ui::mrOk) return {};
    if (ResultField < 1 || ResultField > q.FieldCount()) return {};
    return q.Fields(ResultField - 1).Value();
}

std::string TF_PesquisaGlobal5::Predicado(const std::string& operador, const std::string& valor) {
    return pesquisa::PredicadoPesquisa(operador, valor);
}

void TF_PesquisaGlobal5::FormShow(ui::TComponent*) {
    if (Tag == 1) {
        FocusControl(Word_Search);
        if (auto* e = dynamic_cast<QLineEdit*>(Word_Search->Widget())) e->selectAll();
    } else {
        FocusControl(DBGrid1);
    }
}

void TF_PesquisaGlobal5::QueryAfterOpen(db::TDataSet& dataSet) {
    std::vector<ui::TColumn> columns;
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        const db::TField& f = dataSet.Fields(i);
        ui::TColumn c;
        c.FieldName = f.FieldName();
        c.Title = f.FieldName();
        c.Visible = pesquisa::Maiusculas(f.FieldName()) != "ROWID";
        columns.push_back(c);
    }
    DBGrid1->Columns = columns;
    DBGrid1->Reload();
}

void TF_PesquisaGlobal5::B_LocalizaClick(ui::TComponent*) {
    db::TQuery& q = *Query_;
    pesquisa::Localiza(q, pesquisa::ModoCaixaEscolhido(RadioMaiuscula, RadioMinuscula), ComboBox1->Caption(),
                       ComboBox2->Caption(), Word_Search->Text());
    pesquisa::EscolheUnica(q, B_OK);
}

void TF_PesquisaGlobal5::B_OKClick(ui::TComponent*) { SetModalResult(ui::mrOk); }

void TF_PesquisaGlobal5::B_CancelaClick(ui::TComponent*) { SetModalResult(ui::mrCancel); }

void TF_PesquisaGlobal5::DBGrid1DblClick(ui::TComponent*) { B_OK->Click(); }

void TF_PesquisaGlobal5::OK1Click(ui::TComponent*) { B_OK->Click(); }

void TF_PesquisaGlobal5::Cancela1Click(ui::TComponent*) { B_Cancela->Click(); }

void TF_PesquisaGlobal5::Pesquisar1Click(ui::TComponent*) { B_Localiza->Click(); }

void TF_PesquisaGlobal5::Localizar1Click(ui::TComponent*) { pesquisa::LocalizaEFocaGrade(this, B_Localiza, DBGrid1); }

void TF_PesquisaGlobal5::Word_SearchChange(ui::TComponent*) { B_Localiza->SetEnabled(!Word_Search->Text().empty()); }

void TF_PesquisaGlobal5::Word_SearchKeyDown(ui::TComponent*, int& key, unsigned) {
    if (key == ui::VK_RETURN) B_Localiza->Click();
}

void TF_PesquisaGlobal5::DBGrid1TitleClick(ui::TDBGrid&, const ui::TColumn& column) {
    pesquisa::OrdenaPorTitulo(*Query_, column.FieldName);
}
