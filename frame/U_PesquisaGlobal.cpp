/*
 * Runs a modal search over a query whose statement the caller supplies, and reorders a grid's
 * query when a column title is clicked. Open shows the form, and FormShow then opens the query,
 * first binding the empty search text when WordSearch is set. A later search binds the typed text
 * and runs the same statement again. On mrOk the current row is copied into Results while the
 * query is still open, which is what lets GetResults answer after the dialog has ended.
 * ResultField and WordSearch keep their last setting between uses, so a caller sets both before
 * Open.
 */
#include "U_PesquisaGlobal.h"

#include <algorithm>

#include "core/SysUtils.h"
#include "db/Query.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"
#include "ui/FormResource.h"
#include "ui/Menus.h"
#include "ui/Published.h"

using namespace korva;

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

namespace {

constexpr korva::TMethodInfo kPesquisaGlobalHandlers[] = {
    korva::Publish<&TF_PesquisaGlobal::FormShow>("FormShow"),
    korva::Publish<&TF_PesquisaGlobal::B_PesquisaClick>("B_PesquisaClick"),
    korva::Publish<&TF_PesquisaGlobal::DBGrid1DblClick>("DBGrid1DblClick"),
    korva::Publish<&TF_PesquisaGlobal::DBGrid1TitleClick>("DBGrid1TitleClick"),
    korva::Publish<&TF_PesquisaGlobal::Pesquisar2Click>("Pesquisar2Click"),
};
constexpr ui::TFieldInfo kPesquisaGlobalFields[] = {
    ui::Field<&TF_PesquisaGlobal::Label1>("Label1"),
    ui::Field<&TF_PesquisaGlobal::RadioButton1>("RadioButton1"),
    ui::Field<&TF_PesquisaGlobal::RadioButton2>("RadioButton2"),
    ui::Field<&TF_PesquisaGlobal::RadioButton3>("RadioButton3"),
    ui::Field<&TF_PesquisaGlobal::B_Pesquisa>("B_Pesquisa"),
    ui::Field<&TF_PesquisaGlobal::DBGrid1>("DBGrid1"),
    ui::Field<&TF_PesquisaGlobal::Pesquisar2>("Pesquisar2"),
};

}  // namespace

const ui::TComponentClass TF_PesquisaGlobal::Class{"TF_PesquisaGlobal", &TPesquisaBase::Class, nullptr, {},
                                                   kPesquisaGlobalHandlers, kPesquisaGlobalFields};

TF_PesquisaGlobal::TF_PesquisaGlobal(ui::TComponent* owner) : TPesquisaBase(owner, "F_PesquisaGlobal") {
    // B_Pesquisa is null until the resource has been read, so UsaBusca has to come after it.
    ui::ReadFormResource(*this, Class, "F_PesquisaGlobal");
    UsaBusca(B_Pesquisa);
}

// For " abc " the three modes give "%ABC%" (contains), "ABC%" (begins with) and "%ABC" (ends
// with). An empty box gives "%%" or "%", which a LIKE matches with any text that is not null.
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
    // The instance is reused, so the text of the previous use is cleared before it can be bound to
    // the new caller's query.
    Word_Search->SetText("");
    // The panel is shown or hidden before the focus moves, because a hidden edit cannot take the
    // focus.
    MostraPainel(WordSearch);
    if (WordSearch) {
        FocusControl(Word_Search);
        AplicaValorPesquisa();
    } else {
        FocusControl(DBGrid1);
    }
    ui::THourGlass hourGlass;
    // Closing first makes Open run the statement again with the value just bound.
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
    // The guard acts at every return, including a cancel, so the row has to be read before the
    // function ends.
    pesquisa::TFechaQuery fecha(*Query_);
    if (ShowModal() != ui::mrOk) return {};
    db::TQuery& q = *Query_;
    std::vector<db::TValue> values;
    for (int i = 0; i < q.FieldCount(); ++i) values.push_back(q.Fields(i).Value());
    Results = values;
    // With three columns, ResultField 2 returns Results[1], while 0 or 4 returns null. Results is
    // already filled by then, so GetResults still works. A cancel leaves the row of the earlier
    // pick in place.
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

    // The lines are kept to put the old statement back on failure; the joined text is what gets
    // split.
    const std::vector<std::string> oldLines = q->SQL().Lines();
    const std::string text = q->SQL().Text();
    // A copy by value, because the query's own parameter list belongs to the statement that is
    // about to be replaced.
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
        // "where" has 5 letters and the separator after it makes 6; likewise "order by" is 8 and
        // 1, hence 9 below. The limit at the end keeps substr in range when the text stops right
        // after the keyword.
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
    // The comment written behind the direction records the state between clicks. The first click
    // on a column writes ASC with its mark, the second finds that mark and writes DESC, and the
    // third no longer finds it and writes ASC again.
    const std::string direction = text.find(" order by " + quoted + " ASC /* ORDER ASC */") != std::string::npos
                                      ? " DESC /* ORDER DESC */"
                                      : " ASC /* ORDER ASC */";
    if (pesquisa::SemBrancos(orderPart) != quoted) novo += " order by " + quoted + direction;

    // Values go back by name, and a name the current statement lacks is skipped.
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
        // A silent abort passes on without the message below.
        throw;
    } catch (const std::exception&) {
        ui::MessageDlg("Erro no filtro!", ui::TMsgDlgType::mtError, ui::mbOK);
        // The order matters: the old statement first, then its parameter values, then the
        // reopening that uses both. Abort then ends the click without a second message.
        q->SQL() = oldLines;
        restoreParams();
        q->Close();
        q->Open();
        Abort();
    }
}
