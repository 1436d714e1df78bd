#include "U_PesquisaGlobal.h"

#include <algorithm>

#include "core/SysUtils.h"
#include "db/Query.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"
#include "ui/Menus.h"

using namespace korva;

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

TF_PesquisaGlobal::TF_PesquisaGlobal(ui::TComponent* owner)
    : TPesquisaBase(owner, {"F_PesquisaGlobal", 426, 336, "ToolBar1", false, 62, "&Pesquisar", true, "Pesquisar2",
                            "&Localizar"}) {
    Position = ui::TPosition::poScreenCenter;
    Label1 = NoPainel<ui::TLabel>("Label1", 8, 7, 100, 15);
    Label1->SetCaption("Modo de Pesquisa:");
    auto modo = [this](const char* nome, const char* caption, const char* hint, int left, int width) {
        auto* b = NoPainel<ui::TRadioButton>(nome, left, 6, width, 17);
        b->SetCaption(caption);
        b->SetHint(hint);
        return b;
    };
    RadioButton1 = modo("RadioButton1", "Conteúdo", "Considera o conteúdo do campo para executar a pesquisa", 112, 82);
    RadioButton1->SetChecked(true);
    RadioButton2 = modo("RadioButton2", "Iniciado por", "Considera o início do campo para executar a pesquisa", 198, 96);
    RadioButton3 = modo("RadioButton3", "Finalizado por", "Considera o final do campo para executar a pesquisa", 298, 112);
    CriaBusca(8, 32, 310);
    B_Pesquisa = NoPainel<ui::TButton>("B_Pesquisa", 326, 30, 90, 25);
    B_Pesquisa->SetCaption("&Pesquisar");
    DBGrid1 = CriaGrade();
    Pesquisar2 = CriaMenus(DBGrid1, Panel1, B_Pesquisa);

    OnShow.Bind("FormShow", [this](ui::TComponent* s) { FormShow(s); });
    B_Pesquisa->OnClick.Bind("B_PesquisaClick", [this](ui::TComponent* s) { B_PesquisaClick(s); });
    DBGrid1->OnDblClick.Bind("DBGrid1DblClick", [this](ui::TComponent* s) { DBGrid1DblClick(s); });
    DBGrid1->OnTitleClick.Bind("DBGrid1TitleClick", [this](ui::TDBGrid& g, const ui::TColumn& c) { DBGrid1TitleClick(g, c); });
    Pesquisar2->OnClick.Bind("Pesquisar2Click", [this](ui::TComponent* s) { Pesquisar2Click(s); });
}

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
    Word_Search->SetText("");
    MostraPainel(WordSearch);
    if (WordSearch) {
        FocusControl(Word_Search);
        AplicaValorPesquisa();
    } else {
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

void TF_PesquisaGlobal::DBGrid1DblClick(ui::TComponent*) { B_OK->Click(); }
void TF_PesquisaGlobal::DBGrid1TitleClick(ui::TDBGrid& grid, const ui::TColumn& column) {
    OrdenaGridPorTitulo(grid, column);
}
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
