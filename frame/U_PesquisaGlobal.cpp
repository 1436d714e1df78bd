#include "U_PesquisaGlobal.h"

#include <algorithm>

#include "BarraFerramentas.h"
#include "PesquisaComum.h"
#include "core/SysUtils.h"
#include "db/Query.h"
#include "ui/Application.h"
#include "ui/DBCtrls.h"
#include "ui/Menus.h"

using namespace korva;

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

TF_PesquisaGlobal::TF_PesquisaGlobal(ui::TComponent* owner)
    : TForm(owner, "F_PesquisaGlobal"), Query_(std::make_unique<db::TQuery>("Query")) {
    SetCaption("Pesquisa ");
    SetClientSize(426, 336);

    ui::TToolBar* bar = barra::CriaBarraFerramentas(this, "ToolBar1");
    B_OK = barra::CriaBotaoBarra(this, bar, "B_OK", "&OK");
    B_Cancela = barra::CriaBotaoBarra(this, bar, "B_Cancela", "&Cancela");
    barra::CriaDivisorBarra(this, bar, "ToolButton1");
    B_Tabela = barra::CriaBotaoBarra(this, bar, "B_Tabela", "&Tabela");
    B_Tabela->SetVisible(false);

    Panel1 = new ui::TPanel(this, "Panel1");
    Panel1->SetParent(this);
    Panel1->SetBounds(0, 37, 426, 62);
    Panel1->SetAlign(ui::TAlign::alTop);
    Label1 = new ui::TLabel(this, "Label1");
    Label1->SetParent(Panel1);
    Label1->SetBounds(8, 7, 100, 15);
    Label1->SetCaption("Modo de Pesquisa:");
    RadioButton1 = new ui::TRadioButton(this, "RadioButton1");
    RadioButton1->SetParent(Panel1);
    RadioButton1->SetBounds(112, 6, 82, 17);
    RadioButton1->SetCaption("Conteúdo");
    RadioButton1->SetHint("Considera o conteúdo do campo para executar a pesquisa");
    RadioButton1->SetChecked(true);
    RadioButton2 = new ui::TRadioButton(this, "RadioButton2");
    RadioButton2->SetParent(Panel1);
    RadioButton2->SetBounds(198, 6, 96, 17);
    RadioButton2->SetCaption("Iniciado por");
    RadioButton2->SetHint("Considera o início do campo para executar a pesquisa");
    RadioButton3 = new ui::TRadioButton(this, "RadioButton3");
    RadioButton3->SetParent(Panel1);
    RadioButton3->SetBounds(298, 6, 112, 17);
    RadioButton3->SetCaption("Finalizado por");
    RadioButton3->SetHint("Considera o final do campo para executar a pesquisa");
    Word_Search = new ui::TEdit(this, "Word_Search");
    Word_Search->SetParent(Panel1);
    Word_Search->SetBounds(8, 32, 310, 21);
    B_Pesquisa = new ui::TButton(this, "B_Pesquisa");
    B_Pesquisa->SetParent(Panel1);
    B_Pesquisa->SetBounds(326, 30, 90, 25);
    B_Pesquisa->SetCaption("&Pesquisar");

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
    Pesquisar2 = PopupMenu2->Add("Pesquisar2", "&Localizar", "Enter");
    pesquisa::AnexaMenu(PopupMenu1, DBGrid1);
    pesquisa::AnexaMenu(PopupMenu2, Panel1);

    OnShow = [this](ui::TComponent* s) { FormShow(s); };
    B_Pesquisa->OnClick = [this](ui::TComponent* s) { B_PesquisaClick(s); };
    B_OK->OnClick = [this](ui::TComponent* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](ui::TComponent* s) { B_CancelaClick(s); };
    DBGrid1->OnDblClick = [this](ui::TComponent* s) { DBGrid1DblClick(s); };
    DBGrid1->OnTitleClick = [this](ui::TDBGrid& g, const ui::TColumn& c) { DBGrid1TitleClick(g, c); };
    Pesquisar1->OnClick = [this](ui::TComponent* s) { Pesquisar1Click(s); };
    OK1->OnClick = [this](ui::TComponent* s) { OK1Click(s); };
    Cancela1->OnClick = [this](ui::TComponent* s) { Cancela1Click(s); };
    Pesquisar2->OnClick = [this](ui::TComponent* s) { Pesquisar2Click(s); };
}

TF_PesquisaGlobal::~TF_PesquisaGlobal() { DestroyComponents(); }

std::string TF_PesquisaGlobal::ValorPesquisa() const {
    const std::string text = pesquisa::Maiusculas(pesquisa::SemBrancos(Word_Search->Text()));
    if (RadioButton1->Checked()) return "%" + text + "%";
    if (RadioButton2->Checked()) return text + "%";
    return "%" + text;
}

void TF_PesquisaGlobal::AplicaValorPesquisa() {
    // The typed text is only ever a bound value, and a whole one.
    pesquisa::ExigeSemNul(Word_Search->Text());
    Query_->ParamByName("WordSearch").SetAsString(ValorPesquisa());
}

void TF_PesquisaGlobal::FormShow(ui::TComponent*) {
    Pesquisar1->SetEnabled(WordSearch);
    Word_Search->SetText("");
    if (WordSearch) {
        Panel1->SetVisible(true);
        FocusControl(Word_Search);
        AplicaValorPesquisa();
    } else {
        Panel1->SetVisible(false);
        FocusControl(DBGrid1);
    }
    ui::THourGlass hourGlass;
    Query_->Close();
    Query_->Open();
}

void TF_PesquisaGlobal::B_PesquisaClick(ui::TComponent*) {
    ui::THourGlass hourGlass;
    AplicaValorPesquisa();
    Query_->Close();
    Query_->Open();
}

db::TValue TF_PesquisaGlobal::Open() {
    pesquisa::TFechaQuery fecha(*Query_);
    if (ShowModal() != ui::mrOk) return {};
    db::TQuery& q = *Query_;
    std::vector<db::TValue> values;
    for (int i = 0; i < q.FieldCount(); ++i) values.push_back(q.Fields(i).Value());
    Results = values;
    if (ResultField < 1 || ResultField > static_cast<int>(Results.size())) return {};
    return Results[static_cast<size_t>(ResultField - 1)];
}

db::TValue TF_PesquisaGlobal::GetResults(int index) const {
    if (index < 1 || index > static_cast<int>(Results.size())) return {};
    return Results[static_cast<size_t>(index - 1)];
}

void TF_PesquisaGlobal::B_OKClick(ui::TComponent*) { SetModalResult(ui::mrOk); }
void TF_PesquisaGlobal::B_CancelaClick(ui::TComponent*) { SetModalResult(ui::mrCancel); }
void TF_PesquisaGlobal::DBGrid1DblClick(ui::TComponent*) { B_OK->Click(); }
void TF_PesquisaGlobal::DBGrid1TitleClick(ui::TDBGrid& grid, const ui::TColumn& column) {
    OrdenaGridPorTitulo(grid, column);
}
void TF_PesquisaGlobal::Pesquisar1Click(ui::TComponent*) { B_Pesquisa->Click(); }
void TF_PesquisaGlobal::OK1Click(ui::TComponent*) { B_OK->Click(); }
void TF_PesquisaGlobal::Cancela1Click(ui::TComponent*) { B_Cancela->Click(); }
void TF_PesquisaGlobal::Pesquisar2Click(ui::TComponent*) {
    B_Pesquisa->Click();
    FocusControl(DBGrid1);
}

namespace {

std::string MinusculasAscii(std::string s) {
    // Byte for byte, so that positions found in it are positions in the original text.
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace

void OrdenaGridPorTitulo(ui::TDBGrid& grid, const ui::TColumn& column) {
    ui::THourGlass hourGlass;
    auto* q = dynamic_cast<db::TQuery*>(grid.DataSet());
    if (!q) return;

    const std::vector<std::string> oldLines = q->SQL().Lines();
    const std::string text = q->SQL().Text();
    db::TParams params;
    for (int i = 0; i < q->Params().Count(); ++i) {
        const db::TParam& p = q->Params()[i];
        params.CreateParam(p.DataType(), p.Name(), p.ParamType()).SetValue(p.Value());
    }

    const std::string lower = MinusculasAscii(text);
    const size_t w = lower.find("where");
    const size_t o = lower.find("order by");
    // The end of the text less its final line break.
    const size_t end = !text.empty() && text.back() == '\n' ? text.size() - 1 : text.size();

    std::string head;
    if (w != std::string::npos) head = text.substr(0, w);
    else if (o != std::string::npos) head = text.substr(0, o);
    else head = text;

    std::string wherePart;
    if (w != std::string::npos) {
        const size_t from = std::min(w + 6, end);
        const size_t to = o != std::string::npos && o > from ? o : (o != std::string::npos ? from : end);
        wherePart = text.substr(from, to - from);
    }
    std::string orderPart;
    if (o != std::string::npos) {
        const size_t from = std::min(o + 9, end);
        orderPart = text.substr(from, end - from);
    }

    const std::string quoted = pesquisa::IdentificadorSql(column.FieldName);
    std::string novo = head;
    wherePart = pesquisa::SemBrancos(wherePart);
    if (!wherePart.empty()) novo += " where " + wherePart;
    const std::string direction = text.find(" order by " + quoted + " ASC /* ORDER ASC */") != std::string::npos
                                      ? " DESC /* ORDER DESC */"
                                      : " ASC /* ORDER ASC */";
    if (pesquisa::SemBrancos(orderPart) != quoted) novo += " order by " + quoted + direction;

    auto restoreParams = [&] {
        for (int i = 0; i < params.Count(); ++i)
            if (db::TParam* p = q->Params().FindParam(params[i].Name())) p->SetValue(params[i].Value());
    };
    try {
        q->SQL().Clear();
        q->SQL().Add(novo);
        restoreParams();
        q->Close();
        q->Open();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        ui::MessageDlg("Erro no filtro!", ui::TMsgDlgType::mtError, ui::mbOK);
        q->SQL() = oldLines;
        restoreParams();
        q->Close();
        q->Open();
        Abort();
    }
}
