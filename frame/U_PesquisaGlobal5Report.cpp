/*
 * Lets the user pick one row, or tick several, from a caller's SELECT and returns the chosen
 * values as a list of strings. The caller fills parametrosPesquisa and calls Open, which binds the
 * grid's fixed columns to the statement's columns and runs the dialog. FormShow makes the first
 * search with active rows only, and each later search reopens the statement and adds the typed
 * condition and the active or inactive one. Ticks live in the query's SEL field, which clicks and
 * the selection buttons edit and Open reads at the end. The parameters are reset after each use,
 * so every call must fill them again.
 */
#include "U_PesquisaGlobal5Report.h"

#include <algorithm>

#include <QTableView>

#include "core/SysUtils.h"
#include "db/Query.h"
#include "db/Strings.h"
#include "db/UpdateSQL.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"
#include "ui/Dialogs.h"
#include "ui/FormResource.h"
#include "ui/Menus.h"
#include "ui/Published.h"

using namespace korva;

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace {

// Highest grid position that takes a column of the statement. With multiple selection, positions 0
// to 9 hold ten columns; otherwise position 0 is left out and 1 to 9 hold nine. Further columns
// are not shown.
constexpr int kColunasDeDados = 9;
constexpr ui::TColor kFundoSelecionado{6956042};  // red 10, green 36, blue 106
// Red is the lowest byte of a colour value, as in the constant above.
constexpr ui::TColor kVermelho{0x000000FF};

constexpr korva::TMethodInfo kPesquisaGlobal5ReportHandlers[] = {
    korva::Publish<&TF_PesquisaGlobal5Report::FormCreate>("FormCreate"),
    korva::Publish<&TF_PesquisaGlobal5Report::FormShow>("FormShow"),
    korva::Publish<&TF_PesquisaGlobal5Report::FormCloseQuery>("FormCloseQuery"),
    korva::Publish<&TF_PesquisaGlobal5Report::B_LocalizaClick>("B_LocalizaClick"),
    korva::Publish<&TF_PesquisaGlobal5Report::Localizar1Click>("Localizar1Click"),
    korva::Publish<&TF_PesquisaGlobal5Report::chkAtivosClick>("chkAtivosClick"),
    korva::Publish<&TF_PesquisaGlobal5Report::chkInativosClick>("chkInativosClick"),
    korva::Publish<&TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick>("cxGrid1DBTableView1DblClick"),
    korva::Publish<&TF_PesquisaGlobal5Report::cxGrid1DBTableView1CustomDrawCell>("cxGrid1DBTableView1CustomDrawCell"),
    korva::Publish<&TF_PesquisaGlobal5Report::b_SelecionarTodosClick>("b_SelecionarTodosClick"),
    korva::Publish<&TF_PesquisaGlobal5Report::b_DesmarcarTodosClick>("b_DesmarcarTodosClick"),
    korva::Publish<&TF_PesquisaGlobal5Report::b_InverterSelecaoClick>("b_InverterSelecaoClick"),
};
constexpr ui::TFieldInfo kPesquisaGlobal5ReportFields[] = {
    ui::Field<&TPesquisaBase::B_Localiza>("B_Localiza"),
    ui::Field<&TF_PesquisaGlobal5Report::pnlAtivo>("pnlAtivo"),
    ui::Field<&TF_PesquisaGlobal5Report::chkAtivos>("chkAtivos"),
    ui::Field<&TF_PesquisaGlobal5Report::chkInativos>("chkInativos"),
    ui::Field<&TF_PesquisaGlobal5Report::pnlMultiplasSelecao>("pnlMultiplasSelecao"),
    ui::Field<&TF_PesquisaGlobal5Report::b_SelecionarTodos>("b_SelecionarTodos"),
    ui::Field<&TF_PesquisaGlobal5Report::b_DesmarcarTodos>("b_DesmarcarTodos"),
    ui::Field<&TF_PesquisaGlobal5Report::b_InverterSelecao>("b_InverterSelecao"),
    ui::Field<&TF_PesquisaGlobal5Report::cxGrid1>("cxGrid1"),
    ui::Field<&TF_PesquisaGlobal5Report::cxGrid1DBTableView1>("cxGrid1DBTableView1"),
    ui::Field<&TF_PesquisaGlobal5Report::UPD_Query>("UPD_Query"),
};

}  // namespace

const ui::TComponentClass TF_PesquisaGlobal5Report::Class{"TF_PesquisaGlobal5Report", &TPesquisaCampos::Class,
                                                          nullptr, {}, kPesquisaGlobal5ReportHandlers,
                                                          kPesquisaGlobal5ReportFields};

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(ui::TComponent* owner)
    : TPesquisaCampos(owner, "F_PesquisaGlobal5Report") {
    ui::ReadFormResource(*this, Class, "F_PesquisaGlobal5Report");
    UsaBusca(B_Localiza);
    // A click in the selection column ticks the row: the list's own signal, which the view has
    // no event for.
    auto* table = static_cast<QTableView*>(cxGrid1->Widget());
    // The table is also the connection's context object, so the connection ends with the widget
    // and the captured dialog is not called through it afterwards.
    QObject::connect(table, &QAbstractItemView::clicked, table, [this](const QModelIndex& index) {
        ui::RunHandler(cxGrid1, [this, index] { cxGrid1CellClick(index.row(), index.column()); });
    });
}

TF_PesquisaGlobal5Report::~TF_PesquisaGlobal5Report() {
    // The components go while the dialog is whole.
    DestroyComponents();
}

// Assigning a fresh structure returns every field to its default, including fields added later.
void TF_PesquisaGlobal5Report::ResetaParametros() { parametrosPesquisa = TParametrosPesquisa{}; }

void TF_PesquisaGlobal5Report::FormCreate(ui::TComponent*) { ResetaParametros(); }

// Runs the caller's statement without any search condition. Open uses it for the first list and
// B_LocalizaClick as the starting point of each search.
void TF_PesquisaGlobal5Report::AbreInstrucao() {
    db::TQuery& q = *Query_;
    pesquisa::EnvolveInstrucao(q, "SELECT T.*  FROM (", parametrosPesquisa.Sql, ") T ");
    q.Open();
}

// An empty optional means the user cancelled or an error was reported here. An engaged but empty
// list means the dialog was accepted with several rows listed and none ticked.
std::optional<std::vector<std::string>> TF_PesquisaGlobal5Report::Open() {
    std::optional<std::vector<std::string>> resultado;
    db::TQuery& q = *Query_;
    try {
        // Inside the try, so the guard has already run when the handler below reports an error.
        pesquisa::TFechaQuery fecha(q);
        TParametrosPesquisa& p = parametrosPesquisa;
        const bool multipla = p.utilizaMultiplasSelecao;
        auto& cols = cxGrid1DBTableView1->Columns;
        pnlMultiplasSelecao->SetVisible(multipla);

        AbreInstrucao();
        // The active column is one the statement returns, not a word somewhere in its text.
        if (p.nomeCampoAtivo.empty() && q.FindField("ATIVO")) p.nomeCampoAtivo = "ATIVO";
        // The panel's visibility doubles as the flag for an active column: the search and the cell
        // drawing both test it before they use nomeCampoAtivo.
        pnlAtivo->SetVisible(!p.nomeCampoAtivo.empty());
        cols[kColunaAtivo].FieldName = p.nomeCampoAtivo;
        MostraPainel(true);

        std::vector<std::string> names = pesquisa::NomesDasColunas(q);
        // The dialog is reused, so bindings of the previous statement are removed first. Otherwise
        // a statement with fewer columns would leave old field names in the remaining positions.
        for (int c = 0; c < kColunaAtivo; ++c) {
            cols[static_cast<size_t>(c)].FieldName.clear();
            cols[static_cast<size_t>(c)].Visible = false;
        }
        for (int i = 0; i < static_cast<int>(names.size()); ++i) {
            // With multiple selection, SEL, CODIGO, NOME go to positions 0, 1, 2, so the statement
            // has to list SEL first for the ticks to land in the selection column. Without it,
            // CODIGO, NOME go to 1 and 2.
            const int c = multipla ? i : i + 1;
            if (c > kColunasDeDados) break;
            auto& col = cols[static_cast<size_t>(c)];
            col.FieldName = names[static_cast<size_t>(i)];
            col.Caption = names[static_cast<size_t>(i)];
            // The active column is told by colour, not shown as a column of its own.
            col.Visible = p.nomeCampoAtivo.empty() || pesquisa::Maiusculas(col.FieldName) != p.nomeCampoAtivo;
        }
        // The active column has its own check boxes, so it is not offered as a search column. Only
        // the statement's name is upper-cased in the comparison, so a caller's nomeCampoAtivo has
        // to be in upper case to match.
        for (int i = static_cast<int>(names.size()) - 1; i >= 0; --i)
            if (!p.nomeCampoAtivo.empty() && pesquisa::Maiusculas(names[static_cast<size_t>(i)]) == p.nomeCampoAtivo) {
                names.erase(names.begin() + i);
                break;
            }
        if (multipla) {
            cols[kColunaSelecao].Caption.clear();
            cols[kColunaSelecao].Visible = true;
        }
        // Many columns: each as wide as its contents; a few: they share the grid's width.
        cols[kColunaSelecao].Width = 30;
        for (int c = kColunaSelecao + 1; c < kColunaAtivo; ++c) cols[static_cast<size_t>(c)].Width = 0;
        cxGrid1DBTableView1->OptionsView.ColumnAutoWidth = names.size() <= 3;
        // SEL holds the ticks and is no column to search on.
        names.erase(std::remove_if(names.begin(), names.end(), [](const std::string& n) { return pesquisa::Maiusculas(n) == "SEL"; }),
                    names.end());
        Escolhas(names, p.DefaultField, p.DefaultOperator);
        Tag = 1;
        cxGrid1DBTableView1->SetDataSource(DataSource1);  // shows the columns as now bound
        if (names.size() > 3) cxGrid1DBTableView1->ApplyBestFit();

        if (ShowModal() != ui::mrOk) {
            ResetaParametros();
            return resultado;
        }
        std::vector<std::string> lista;
        if (multipla) {
            // ResultField counts the columns without SEL. In SEL, CODIGO, NOME the value 2 is
            // index 2, NOME; in the single mode CODIGO, NOME the same 2 is index 1, again NOME.
            const int coluna = p.ResultField;
            q.First();
            // A single row is returned whether or not it is ticked, so accepting it needs no tick.
            if (q.RecordCount() == 1) {
                lista.push_back(q.Fields(coluna).AsString());
            } else {
                // The field is looked up once and gives the value of whichever row the loop stands
                // on.
                db::TField& sel = q.FieldByName("SEL");
                for (; !q.Eof(); q.Next())
                    if (sel.AsInteger() == 1) lista.push_back(q.Fields(coluna).AsString());
            }
        } else {
            lista.push_back(q.Fields(p.ResultField - 1).AsString());
        }
        resultado = std::move(lista);
        // Only now, because p refers to this same structure and is read up to the line that fills
        // the list.
        ResetaParametros();
    } catch (...) {
        // The error is shown here and not passed on, so the caller sees the same empty result as
        // for a cancel.
        ResetaParametros();
        ui::Application()->HandleException(this, std::current_exception());
    }
    return resultado;
}

void TF_PesquisaGlobal5Report::FormShow(ui::TComponent*) {
    FocaBuscaOuLista(cxGrid1);
    // Both boxes are set before the one search runs, so that no state in between asks the
    // user to choose a situation.
    ajustandoSituacoes_ = true;
    chkInativos->SetChecked(false);
    chkAtivos->SetChecked(true);
    ajustandoSituacoes_ = false;
    // Called explicitly because the handlers of both boxes were held back while they were being
    // set.
    B_LocalizaClick(this);
}

void TF_PesquisaGlobal5Report::FormCloseQuery(ui::TComponent*, bool&) {
    // After an accept the parameters must survive the closing, since Open still reads ResultField
    // and the selection mode from them.
    if (ModalResult() != ui::mrOk) ResetaParametros();
}

void TF_PesquisaGlobal5Report::B_LocalizaClick(ui::TComponent*) {
    pesquisa::ExigeSemNul(Word_Search->Text());
    const TParametrosPesquisa& p = parametrosPesquisa;
    const bool filtro = pnlAtivo->Visible();
    // The test comes before the statement is reopened, so a refused search leaves the current list
    // and its ticks untouched.
    if (filtro && !chkAtivos->Checked() && !chkInativos->Checked()) {
        ui::MessageDlg("Informe uma das situações, \"Ativo\" ou \"Inativo\" !", ui::TMsgDlgType::mtInformation, ui::mbOK);
        return;
    }
    db::TQuery& q = *Query_;
    {
        // The inner block ends the wait cursor once the plain statement is open, before Localiza
        // starts.
        ui::THourGlass hourGlass;
        AbreInstrucao();  // drops the ticks of the previous list
    }
    Localiza([&](db::TStrings& sql) {
        // The situation line continues the condition after the ORDER BY comment line.
        if (!filtro) return;
        const std::string ativo = pesquisa::IdentificadorSql(p.nomeCampoAtivo);
        // For an active column ATIVO, only the first box gives a line comparing it with 1 and only
        // the second a line comparing it with 0. Both boxes give a blank line, which restricts
        // nothing. The leading AND relies on a condition already standing in the statement.
        if (chkAtivos->Checked() && !chkInativos->Checked()) sql.Add(" AND " + ativo + " = 1 ");
        else if (!chkAtivos->Checked() && chkInativos->Checked()) sql.Add(" AND " + ativo + " = 0 ");
        else sql.Add("");
    });
    pesquisa::EscolheUnica(q, B_OK);
}

void TF_PesquisaGlobal5Report::Localizar1Click(ui::TComponent*) {
    pesquisa::LocalizaEFocaGrade(this, B_Localiza, cxGrid1);
}

void TF_PesquisaGlobal5Report::chkAtivosClick(ui::TComponent* sender) {
    // Setting a box from code also gets here, and the flag keeps FormShow from searching in
    // between.
    if (!ajustandoSituacoes_) B_LocalizaClick(sender);
}

void TF_PesquisaGlobal5Report::chkInativosClick(ui::TComponent* sender) {
    if (!ajustandoSituacoes_) B_LocalizaClick(sender);
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick(ui::TcxGridDBTableView&) {
    db::TQuery& q = *Query_;
    // Without a row there is nothing to accept, so the double click does nothing.
    if (!q.Active() || q.IsEmpty()) return;
    if (parametrosPesquisa.utilizaMultiplasSelecao) {
        q.Edit();
        // Set to 1, not toggled, so a row that was already ticked stays in the result. Rows ticked
        // earlier are returned along with it.
        q.FieldByName("SEL").SetAsInteger(1);
        q.Post();
    }
    B_OK->Click();
}

void TF_PesquisaGlobal5Report::cxGrid1CellClick(int row, int column) {
    db::TQuery& q = *Query_;
    // The selection column is the first one shown, and only with multiple selection.
    if (!parametrosPesquisa.utilizaMultiplasSelecao || column != 0 || !q.Active() || row < 0 || row >= q.RecordCount())
        return;
    // Grid rows count from 0 and records from 1, so row 0 is record 1. The move is needed because
    // the edit works on the current record.
    q.SetRecNo(row + 1);
    db::TField& sel = q.FieldByName("SEL");
    // Anything other than 1 counts as unticked and becomes 1.
    const int novo = sel.AsInteger() == 1 ? 0 : 1;
    q.Edit();
    sel.SetAsInteger(novo);
    q.Post();
}

// A valor of 0 or more is written to every listed row; a negative one inverts each row, turning 0
// into 1 and any other value into 0.
void TF_PesquisaGlobal5Report::MarcaTodos(int valor) {
    db::TQuery& q = *Query_;
    if (!q.Active() || q.IsEmpty()) return;
    // The loop leaves the query at its end, so the record number is kept to return the user to the
    // same row.
    const int atual = q.RecNo();
    db::TField& sel = q.FieldByName("SEL");
    for (q.First(); !q.Eof(); q.Next()) {
        const int novo = valor >= 0 ? valor : (sel.AsInteger() == 0 ? 1 : 0);
        q.Edit();
        sel.SetAsInteger(novo);
        q.Post();
    }
    q.SetRecNo(atual);
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick(ui::TComponent*) { MarcaTodos(1); }
void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick(ui::TComponent*) { MarcaTodos(0); }
void TF_PesquisaGlobal5Report::b_InverterSelecaoClick(ui::TComponent*) { MarcaTodos(-1); }

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1CustomDrawCell(ui::TGridCellDraw& cell) {
    // Tested first, so a selected cell is white on dark blue even when its row is inactive.
    if (cell.Selected) {
        cell.FontColor = ui::clWhite;
        cell.Color = kFundoSelecionado;
        return;
    }
    cell.FontColor = ui::clBlack;
    if (!pnlAtivo->Visible()) return;
    db::TQuery& q = *Query_;
    // The grid may be painted while the query is closed, or the named column may not be in the
    // statement; the cell then stays black.
    const db::TField* ativo = q.Active() ? q.FindField(parametrosPesquisa.nomeCampoAtivo) : nullptr;
    if (!ativo) return;
    // The value is asked for by record number, row 0 being record 1, so painting does not move the
    // query's current row. Only "1" counts as active; a 0 is drawn in red.
    if (q.ValueAt(cell.Row + 1, ativo->Index()).AsString() != "1") cell.FontColor = kVermelho;
}
