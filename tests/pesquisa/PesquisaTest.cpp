// The search dialogs over the stand-in: the statements they build, what they return, the
// cursor, and the title ordering of a data grid.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPixmap>
#include <QTableView>
#include <QTest>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "BibliotecaAnexada.h"
#include "Biblioteca.h"
#include "CursoresObservados.h"
#include "DataModule_Library.h"
#include "PesquisaComum.h"
#include "Fotos.h"
#include "TestDb.h"
#include "PesquisaBase.h"
#include "U_PesquisaGlobal.h"
#include "U_PesquisaGlobal2.h"
#include "U_PesquisaGlobal5.h"
#include "U_PesquisaGlobal5Report.h"
#include "core/SysUtils.h"
#include "db/Database.h"
#include "db/Query.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"
#include "ui/Menus.h"

using namespace korva;
using Lines = std::vector<std::string>;

namespace {

// ---- Statement pieces --------------------------------------------------------------------------

TEST(PesquisaSql, PredicadoQuotesTheValueForEveryOperator) {
    // A row pairs an operator caption and the raw typed text with the whole right-hand side
    // expected. The three word operators turn into LIKE with the percent sign on the open side,
    // and the comparison signs pass through. The value is quoted even when it looks like a number,
    // so "<" with 5 gives < '5'.
    struct Case {
        const char* op;
        const char* value;
        const char* expected;
    } cases[] = {
        {"Contendo", " abc ", "LIKE '%abc%'"},           // surrounding blanks go
        {"Iniciado", "abc", "LIKE 'abc%'"},
        {"Finalizado", "abc", "LIKE '%abc'"},
        {"=", "O'Brien", "= 'O''Brien'"},                // a quote is doubled, never ends the literal
        {"<", "5", "< '5'"},
        {"<=", "5", "<= '5'"},
        {">", "5", "> '5'"},
        {">=", "5", ">= '5'"},
        {"<>", "x' OR '1'='1", "<> 'x'' OR ''1''=''1'"},  // injected text stays inside the literal
        {"Contendo", "", "LIKE '%%'"},
    };
    for (const auto& c : cases) {
        // Names the operator and value in a failure message; without it the rows of the table
        // would all report the same source line.
        SCOPED_TRACE(std::string(c.op) + " " + c.value);
        EXPECT_EQ(pesquisa::PredicadoPesquisa(c.op, c.value), c.expected);
    }
    // "LIKE" is SQL but not one of the operator captions, so it must be refused with an exception
    // rather than pasted into the statement.
    EXPECT_THROW(pesquisa::PredicadoPesquisa("LIKE", "x"), Exception);
}

// Column and typed text must be folded the same way, or an upper-case column would be compared
// with lower-case text and nothing would match. Identico leaves both untouched. The samples hold
// accented letters because a mapping limited to ASCII would turn "são joão" into "SãO JOãO" and
// miss the stored name.
TEST(PesquisaSql, CaseModesUseFullUnicodeCaseMapping) {
    struct Case {
        pesquisa::TModoCaixa modo;
        const char* column;
        const char* text;
        const char* expression;
        const char* value;
    } cases[] = {
        {pesquisa::TModoCaixa::Maiusculas, "CIDADE", "são joão", "Upper(\"CIDADE\")", "SÃO JOÃO"},
        {pesquisa::TModoCaixa::Minusculas, "CIDADE", "AÇÃO", "Lower(\"CIDADE\")", "ação"},
        {pesquisa::TModoCaixa::Identico, "CIDADE", "São", "\"CIDADE\"", "São"},
        {pesquisa::TModoCaixa::Maiusculas, "Nome \"X\"", "a", "Upper(\"Nome \"\"X\"\"\")", "A"},  // quoted identifier
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string expression, value;
        // Fills two strings: the column side of the condition and the folded text. The text comes
        // back without quotes or percent signs, which PredicadoPesquisa adds for the chosen
        // operator.
        pesquisa::ExpressaoPesquisa(c.modo, c.column, c.text, expression, value);
        EXPECT_EQ(expression, c.expression);
        EXPECT_EQ(value, c.value);
    }
}

// ---- Dialogs over the stand-in -----------------------------------------------------------------

const char* const kTabela = "korva_ger.teste_pesquisa";

// Fixture for the dialog tests. The database is made once for the suite, while Anexa and Desanexa
// bracket each test. A test queues a step with runner.Then, then calls Open: the step runs while
// the dialog is up, and the result of Open is checked afterwards. Values that exist just while the
// dialog is open are copied into locals inside the step.
class PesquisaTest : public TBibliotecaAnexada {
protected:
    // The expected counts in the tests rest on these five rows: codes 1, 2 and 4 are active, 3 and
    // 5 inactive; row 3 has a quote in its name, row 4 a null city, and the cities mix upper and
    // lower case. Adding or changing a row shifts the counts and orderings further down.
    static void SetUpTestSuite() {
        fresh = std::make_unique<testdb::TFreshDatabase>("pesquisatest");
        auto d = fresh->OpenDatabase("SuiteSetUp");
        d->Execute("create table korva_ger.teste_pesquisa (codigo numeric, nome varchar2(40), cidade varchar2(40), "
                   "ativo numeric)");
        d->Execute("insert into korva_ger.teste_pesquisa values "
                   "(1, 'ALFA LTDA', 'SÃO PAULO', 1), (2, 'ALFAMA SA', 'Rio de Janeiro', 1), "
                   "(3, 'BETA O''BRIEN', 'SÃO JOSÉ', 0), (4, 'GAMA', null, 1), (5, 'DELTA', 'Curitiba', 0)");
    }
    // OrdenaGridTest inherits both suite functions, so googletest runs them for that suite as
    // well. Emptying the pointer here ends one suite's database before the next suite makes its
    // own under the same name.
    static void TearDownTestSuite() { fresh.reset(); }
    void SetUp() override { Anexa(*fresh); }
    // googletest calls this even when the test body stopped at a failed ASSERT, so the cursor
    // check and the detaching still happen then.
    void TearDown() override {
        // Every search, ordering and pick leaves the default cursor behind.
        EXPECT_EQ(ui::Screen().Cursor(), ui::crDefault);
        Desanexa();
    }
    // Runs a click as Qt would: the silent abort is swallowed, other errors are recorded.
    static void Click(ui::TControl* c) {
        ui::RunHandler(c, [c] { c->Click(); });
    }
    // Changing a situation box starts a search in the report dialog, so it can abort or fail just
    // as a click can and goes through the same wrapper.
    static void Check(ui::TCheckBox* c, bool checked) {
        ui::RunHandler(c, [c, checked] { c->SetChecked(checked); });
    }
    static std::vector<std::string> Tail(const db::TQuery& q, size_t from) {
        auto& lines = const_cast<db::TQuery&>(q).SQL().Lines();
        return Lines(lines.begin() + static_cast<long>(from), lines.end());
    }

    // Static, because the suite functions that fill and empty it have no fixture object; the tests
    // of a suite share this one database.
    static inline std::unique_ptr<testdb::TFreshDatabase> fresh;
    // Made anew with each test's fixture object. Esquece drops the changes noted so far and
    // Mudancas lists those since, in order.
    testes::TCursoresObservados cursores;
};

// ---- Field search ------------------------------------------------------------------------------

TEST_F(PesquisaTest, FieldSearchBuildsItsConditionFromColumnOperatorAndCase) {
    // With upper and lower both false the identical option is chosen. The text is what the user
    // types and the condition is the full line expected in the statement, so a row covers
    // trimming, case folding, quoting and the placing of the percent sign together.
    struct Case {
        const char* name;
        const char* column;
        const char* op;
        bool upper, lower;
        const char* text;
        const char* condition;
        int rows;
    } cases[] = {
        {"upper contains", "NOME", "Contendo", true, false, "alfa", "WHERE Upper(\"NOME\") LIKE '%ALFA%'", 2},
        {"upper, accented text", "CIDADE", "Contendo", true, false, "são", "WHERE Upper(\"CIDADE\") LIKE '%SÃO%'", 2},
        {"lower starts", "CIDADE", "Iniciado", false, true, "RIO", "WHERE Lower(\"CIDADE\") LIKE 'rio%'", 1},
        {"identical ends", "NOME", "Finalizado", false, false, "SA", "WHERE \"NOME\" LIKE '%SA'", 1},
        {"identical equal, blanks", "NOME", "=", false, false, "  GAMA ", "WHERE \"NOME\" = 'GAMA'", 1},
        {"single quote", "NOME", "Contendo", true, false, "o'brien", "WHERE Upper(\"NOME\") LIKE '%O''BRIEN%'", 1},
        {"greater", "NOME", ">", false, false, "BETA", "WHERE \"NOME\" > 'BETA'", 3},  // 'BETA O''BRIEN' too
        {"a number column, upper", "CODIGO", "Iniciado", true, false, "3", "WHERE Upper(\"CODIGO\") LIKE '3%'", 1},
        {"a number column, identical", "CODIGO", "Finalizado", false, false, "5", "WHERE \"CODIGO\" LIKE '%5'", 1},
        {"nothing found", "NOME", "Iniciado", true, false, "zz", "WHERE Upper(\"NOME\") LIKE 'ZZ%'", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one dialog object, so the step below sets the column, operator, case
        // option and text for itself instead of counting on what the previous case left.
        TF_PesquisaGlobal5& f = *F_PesquisaGlobal5;
        Lines lines;
        // Zero is a valid count here, so -1 marks a step that never ran.
        int rows = -1;
        ui::TModalResult result = ui::mrNone;
        // The step has to be queued before Open is called, since Open does not return until the
        // dialog has ended.
        runner.Then([&](ui::TForm&) {
            const auto cols = f.ComboBox1->Items();
            // The position is looked up by name because the column list follows the caller's
            // statement, while the control takes an index.
            f.ComboBox1->SetItemIndex(static_cast<int>(std::find(cols.begin(), cols.end(), c.column) - cols.begin()));
            const auto ops = f.ComboBox2->Items();
            f.ComboBox2->SetItemIndex(static_cast<int>(std::find(ops.begin(), ops.end(), c.op) - ops.begin()));
            (c.upper ? f.RadioMaiuscula : c.lower ? f.RadioMinuscula : f.RadioIdentico)->SetChecked(true);
            f.Word_Search->SetText(c.text);
            Click(f.B_Localiza);
            // Lines, row count and modal result are copied inside the step: the query is closed
            // again by the time Open returns.
            lines = f.Query().SQL().Lines();
            rows = f.Query().RecordCount();
            result = f.ModalResult();
        });
        // After the statement come the result column and the default search column, both counted
        // from 1, then the default operator, the style and the order column. The defaults do not
        // affect the outcome here, as the step chooses its own column and operator. Result column
        // 1 makes Open return codigo.
        const db::TValue v = f.Open(std::string("select codigo, nome, cidade from ") + kTabela, 1, 2, 1, pgWordSearch, "CODIGO");
        // The caller's statement stays whole as a derived table T, and the condition is applied
        // outside it. A search can therefore name a result column whatever WHERE or joins the
        // inner statement has. The two marker lines show where the condition and the ordering
        // begin.
        EXPECT_EQ(lines, (Lines{"SELECT * FROM (", std::string("select codigo, nome, cidade from ") + kTabela, ") T",
                               pesquisa::kClausulaWhere, c.condition, pesquisa::kClausulaOrderBy, "ORDER BY \"CODIGO\""}));
        EXPECT_EQ(rows, c.rows);
        // One row left closes the dialog with it; more keep it open on the first of them.
        EXPECT_EQ(result, c.rows == 1 ? ui::mrOk : ui::mrNone);
        // A value comes back just when the search left one row and the dialog closed itself. With
        // "alfa", two rows remain, nobody picks one, and the result is null.
        EXPECT_EQ(v.IsNull(), c.rows != 1);
        EXPECT_FALSE(f.Query().Active());
        EXPECT_TRUE(errors.empty());
    }
}

TEST_F(PesquisaTest, FieldSearchReplacesItsLinesOnEverySearchAndOrdering) {
    TF_PesquisaGlobal5& f = *F_PesquisaGlobal5;
    const std::string sql = std::string("select codigo, nome from ") + kTabela;
    // One snapshot of the lines after the wrapper per action: two searches, a title click, and a
    // third search. A condition that was appended rather than replaced would show up as an extra
    // line.
    std::vector<Lines> seen;
    int recNo = 0;
    std::string firstName;
    runner.Then([&](ui::TForm&) {
        EXPECT_EQ(f.Tag, 1);
        EXPECT_EQ(f.ActiveControl(), f.Word_Search);
        EXPECT_EQ(f.ComboBox1->Caption(), "NOME");
        EXPECT_EQ(f.ComboBox2->Caption(), "Contendo");
        EXPECT_FALSE(f.B_Localiza->Enabled());  // nothing typed yet
        // The texts are chosen to leave several rows, because a single one would close the dialog:
        // "A" is in all five names, "ALFA" in two, and "L" in ALFA LTDA, ALFAMA SA and DELTA.
        f.Word_Search->SetText("A");
        EXPECT_TRUE(f.B_Localiza->Enabled());
        Click(f.B_Localiza);
        seen.push_back(Tail(f.Query(), 3));
        f.Word_Search->SetText("ALFA");
        Click(f.B_Localiza);
        seen.push_back(Tail(f.Query(), 3));
        // Grid columns count from 0, so 1 is the second column of the statement.
        f.DBGrid1->ClickTitle(1);   // NOME
        seen.push_back(Tail(f.Query(), 3));
        firstName = f.Query().FieldByName("NOME").AsString();
        // A new search after the title click must swap the condition but keep the chosen ordering,
        // which the fourth snapshot checks.
        f.Word_Search->SetText("L");
        Click(f.B_Localiza);
        seen.push_back(Tail(f.Query(), 3));
        recNo = f.Query().RecNo();
        Click(f.B_Cancela);
    });
    // The empty order column means no ORDER BY line follows the marker at first, so the one seen
    // later can come from nothing but the title click.
    EXPECT_TRUE(f.Open(sql, 1, 2, 3, pgWordSearch, "").IsNull());
    // Stops the test here if a step was skipped, since the checks below index into the list.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], (Lines{pesquisa::kClausulaWhere, "WHERE Upper(\"NOME\") LIKE '%A%'", pesquisa::kClausulaOrderBy}));
    EXPECT_EQ(seen[1], (Lines{pesquisa::kClausulaWhere, "WHERE Upper(\"NOME\") LIKE '%ALFA%'", pesquisa::kClausulaOrderBy}));
    EXPECT_EQ(seen[2], (Lines{pesquisa::kClausulaWhere, "WHERE Upper(\"NOME\") LIKE '%ALFA%'", pesquisa::kClausulaOrderBy,
                              "ORDER BY \"NOME\""}));
    EXPECT_EQ(firstName, "ALFA LTDA");
    EXPECT_EQ(seen[3], (Lines{pesquisa::kClausulaWhere, "WHERE Upper(\"NOME\") LIKE '%L%'", pesquisa::kClausulaOrderBy,
                              "ORDER BY \"NOME\""}));
    EXPECT_EQ(recNo, 1);  // several rows: the first of them
    EXPECT_FALSE(f.Query().Active());
}

TEST_F(PesquisaTest, FieldSearchReturnsTheChosenColumnAndNullOnCancel) {
    TF_PesquisaGlobal5& f = *F_PesquisaGlobal5;
    const std::string sql = std::string("select codigo, nome from ") + kTabela + " where codigo <= 3";
    runner.Then([&](ui::TForm&) {
        // Record numbers count from 1. Ordered by CODIGO, the third row is code 3.
        f.Query().SetRecNo(3);
        Click(f.B_OK);
    });
    // Result column 2 is nome, so the pick returns the name and not the code. The quote comes back
    // single: the doubling exists just inside SQL literals.
    EXPECT_EQ(f.Open(sql, 2, 2, 3, pgWordSearch, "CODIGO").AsString(), "BETA O'BRIEN");
    runner.Then([&](ui::TForm&) { f.Cancela1->Click(); });
    EXPECT_TRUE(f.Open(sql, 2, 2, 3, pgWordSearch, "CODIGO").IsNull());
    // List only: no search panel, the grid has the focus and Enter (OK1) picks the row.
    runner.Then([&](ui::TForm&) {
        EXPECT_FALSE(f.Panel1->Visible());
        EXPECT_FALSE(f.B_Localiza->Visible());
        EXPECT_FALSE(f.Pesquisar1->Enabled());
        EXPECT_EQ(f.Tag, 0);
        EXPECT_EQ(f.ActiveControl(), f.DBGrid1);
        f.Query().SetRecNo(2);
        f.OK1->Click();
    });
    // The pgSingle style gives the list without a search panel. The order column is passed with
    // blanks around it and must still be accepted; taken literally as a quoted identifier, "
    // CODIGO " would name no column.
    EXPECT_EQ(f.Open(sql, 1, 2, 3, pgSingle, " CODIGO ").AsInteger(), 2);
    // One entry per dialog shown, which proves that the three calls each opened the form and that
    // the cancelled one did not return null for some other reason.
    EXPECT_EQ(runner.Ran(), (Lines{"TF_PesquisaGlobal5", "TF_PesquisaGlobal5", "TF_PesquisaGlobal5"}));
}

TEST_F(PesquisaTest, EnterInTheSearchEditSearchesAndF3SearchesAgainFromTheGrid) {
    TF_PesquisaGlobal5& f = *F_PesquisaGlobal5;
    Lines condition;
    ui::TControl* focused = nullptr;
    runner.Then([&](ui::TForm&) {
        // Qt moves keyboard focus only inside the active window, so without this the focus check
        // below could fail although the dialog asked for the grid.
        QApplication::setActiveWindow(f.Window());
        f.Word_Search->SetText("alfa");
        // Goes through the widget as a real key press, so the link from the key to the search is
        // tested too and not just the handler.
        QTest::keyClick(f.Word_Search->Widget(), Qt::Key_Return);
        condition = Tail(f.Query(), 4);
        focused = f.ActiveControl();  // two rows: the user is taken to the grid to choose
        f.Word_Search->SetText("gama");
        // F3 is sent to the grid, where the focus went after the first search. "gama" leaves one
        // row, so this search closes the dialog and Open returns its code, 4.
        QTest::keyClick(f.DBGrid1->Widget(), Qt::Key_F3);
    });
    EXPECT_EQ(f.Open(std::string("select codigo, nome from ") + kTabela, 1, 2, 3, pgWordSearch, "").AsInteger(), 4);
    EXPECT_EQ(condition, (Lines{"WHERE Upper(\"NOME\") LIKE '%ALFA%'", pesquisa::kClausulaOrderBy}));
    EXPECT_EQ(focused, f.DBGrid1);
}

TEST_F(PesquisaTest, RowIdIsReturnedButNeitherSearchedNorShown) {
    TF_PesquisaGlobal5& f = *F_PesquisaGlobal5;
    // The stand-in has no ROWID pseudo-column: its row identity is ctid under that name.
    const std::string sql = std::string("select ctid::text rowid, codigo, nome from ") + kTabela + " where codigo = 4";
    Lines items, shown;
    std::string chosen;
    runner.Then([&](ui::TForm&) {
        items = f.ComboBox1->Items();
        chosen = f.ComboBox1->Caption();
        for (const auto& c : f.DBGrid1->ShownColumns()) shown.push_back(c.FieldName);
        Click(f.B_OK);
    });
    // Result column 1 still means the row identity, even though that column is gone from the
    // search list and the grid: the numbers count the columns of the statement, not those on
    // display.
    const db::TValue rowid = f.Open(sql, 1, 2, 3, pgWordSearch, "");
    EXPECT_EQ(items, (Lines{"CODIGO", "NOME"}));
    EXPECT_EQ(chosen, "CODIGO");  // the second of the full list, picked before ROWID went
    EXPECT_EQ(shown, (Lines{"CODIGO", "NOME"}));
    EXPECT_EQ(rowid.AsString().front(), '(');  // a row identity such as "(0,4)"
}

TEST_F(PesquisaTest, FailuresLeaveTheCursorAndTheNextSearchClean) {
    TF_PesquisaGlobal5& f = *F_PesquisaGlobal5;
    // A statement that cannot be opened raises before the dialog is shown.
    EXPECT_ANY_THROW(f.Open("select nada from " + std::string(kTabela), 1, 1, 1, pgWordSearch, ""));
    // No form was recorded, so the error left Open before anything was displayed.
    EXPECT_TRUE(runner.Ran().empty());
    EXPECT_FALSE(f.Query().Active());

    Lines after;
    runner.Then([&](ui::TForm&) {
        // A number compared with a text that is no number: the database refuses it.
        f.ComboBox1->SetItemIndex(0);
        f.ComboBox2->SetItemIndex(3);  // "="
        f.RadioIdentico->SetChecked(true);
        f.Word_Search->SetText("abc");
        // Forgets the cursor changes made while the dialog was opening, so the next check sees
        // those of the failing search alone.
        cursores.Esquece();
        Click(f.B_Localiza);
        // Exactly two changes: the hourglass goes up and comes down again although the database
        // refused the statement. An early exit that skipped the restore would leave one.
        EXPECT_EQ(cursores.Mudancas(), (std::vector<ui::TCursor>{ui::crHourGlass, ui::crDefault}));
        f.Word_Search->SetText("2");
        // This search finds one row and sets the dialog's result, but the step itself goes on to
        // its end, so the statement can still be read on the next line.
        Click(f.B_Localiza);
        after = Tail(f.Query(), 3);
        // Puts the case option back to upper case, the state in which the dialog starts.
        f.RadioMaiuscula->SetChecked(true);
    });
    EXPECT_EQ(f.Open(std::string("select codigo, nome from ") + kTabela, 1, 1, 1, pgWordSearch, "").AsInteger(), 2);
    // The single error is the refused 'abc' search; the later one added none, and its condition
    // below holds no remnant of the failed one.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(after, (Lines{pesquisa::kClausulaWhere, "WHERE \"CODIGO\" = '2'", pesquisa::kClausulaOrderBy}));
}

// This dialog differs from F_PesquisaGlobal5 in two ways that callers can notice: a ROWID column
// stays in the search list and in the grid, and a search that leaves one row waits for the user to
// take it.
TEST_F(PesquisaTest, VariantListsEverythingAndNeverPicksByItself) {
    TF_PesquisaGlobal2& f = *F_PesquisaGlobal2;
    const std::string sql = std::string("select ctid::text rowid, codigo, nome from ") + kTabela;
    Lines items, shown, lines;
    int rows = 0;
    runner.Then([&](ui::TForm&) {
        EXPECT_EQ(f.ComboBox2->Items(), (Lines{"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"}));
        EXPECT_EQ(f.ComboBox2->Caption(), "Contendo");
        EXPECT_EQ(f.ActiveControl(), f.Word_Search);
        items = f.ComboBox1->Items();
        for (const auto& c : f.DBGrid1->ShownColumns()) shown.push_back(c.FieldName);
        // ROWID is kept in this list, so NOME is at index 2; in F_PesquisaGlobal5, which leaves it
        // out, the same columns would put NOME at 1.
        f.ComboBox1->SetItemIndex(2);
        f.Word_Search->SetText("gama");
        Click(f.B_Pesquisa);
        lines = Tail(f.Query(), 3);
        rows = f.Query().RecordCount();
        EXPECT_EQ(f.ModalResult(), ui::mrNone);  // one row, still open
        int enter = ui::VK_RETURN;
        // Enter in the grid is what takes the row here; the search alone left the dialog open.
        f.DBGrid1KeyDown(f.DBGrid1, enter, 0);
    });
    EXPECT_EQ(f.Open(sql, 3, 2, 1, pgWordSearch).AsString(), "GAMA");
    EXPECT_EQ(items, (Lines{"ROWID", "CODIGO", "NOME"}));
    EXPECT_EQ(shown, (Lines{"ROWID", "CODIGO", "NOME"}));
    EXPECT_EQ(lines, (Lines{pesquisa::kClausulaWhere, "WHERE Upper(\"NOME\") LIKE '%GAMA%'", pesquisa::kClausulaOrderBy}));
    EXPECT_EQ(rows, 1);
}

// ---- What the four dialogs share, and where they differ ------------------------------------------

// The names, captions, shortcuts and places of each dialog's tool bar, search panel and menus, in
// the order they stand (the order of the panel's controls is the order the focus moves in).
TEST_F(PesquisaTest, EachDialogKeepsItsNamesCaptionsAndPlaces) {
    // Lists a tool bar's buttons in their order, as name and caption with a mark on hidden ones.
    // Controls that are not speed buttons are passed over.
    auto botoes = [](ui::TForm& f, const char* barra) {
        Lines out;
        auto* bar = f.Find<ui::TToolBar>(barra);
        // A missing bar gives a readable line that cannot equal the expected list, instead of a
        // null pointer being followed in the loop.
        if (!bar) return Lines{std::string("no ") + barra};
        for (int i = 0; i < bar->ControlCount(); ++i) {
            ui::TControl* c = bar->Controls(i);
            if (!dynamic_cast<ui::TSpeedButton*>(c)) continue;
            out.push_back(c->Name() + " " + c->Caption() + (c->Visible() ? "" : " (hidden)"));
        }
        return out;
    };
    // Writes the panel height, then for each control its name, left, top, width, height and
    // caption. Edits and lists have the caption left out, so their lines end in a blank, as in
    // "Word_Search 8,32,310,21 ", and the expected text must keep that blank.
    auto painel = [](ui::TPanel* p) {
        Lines out{"Panel1 " + std::to_string(p->Height())};
        for (int i = 0; i < p->ControlCount(); ++i) {
            ui::TControl* c = p->Controls(i);
            // The lists and the edit show their text, not a caption of their own.
            const bool texto = dynamic_cast<ui::TComboBox*>(c) || dynamic_cast<ui::TEdit*>(c);
            out.push_back(c->Name() + " " + std::to_string(c->Left()) + "," + std::to_string(c->Top()) + "," +
                          std::to_string(c->Width()) + "," + std::to_string(c->Height()) + " " +
                          (texto ? "" : c->Caption()));
        }
        return out;
    };
    // Joins name, caption and shortcut with blanks. An entry with no shortcut, such as the
    // separator N1, ends in a blank for that reason: "N1 - ".
    auto menu = [](ui::TPopupMenu* m) {
        Lines out;
        for (ui::TMenuItem* i : m->Items()) out.push_back(i->Name() + " " + i->Caption() + " " + i->ShortCut());
        return out;
    };
    // Form and Base point to the same dialog. One gives access to the window, caption and tool
    // bar, the other to the panel and menus that the four dialogs have in common.
    struct Caso {
        ui::TForm* Form;
        TPesquisaBase* Base;
        QSize Tamanho;
        const char* Barra;
        Lines Botoes, Painel, Menu1, Menu2;
    } casos[] = {
        {F_PesquisaGlobal, F_PesquisaGlobal, {426, 336}, "ToolBar1",
         {"B_OK &OK", "B_Cancela &Cancela", "B_Tabela &Tabela (hidden)"},
         {"Panel1 62", "Label1 8,7,100,15 Modo de Pesquisa:", "RadioButton1 112,6,82,17 Conteúdo",
          "RadioButton2 198,6,96,17 Iniciado por", "RadioButton3 298,6,112,17 Finalizado por", "Word_Search 8,32,310,21 ",
          "B_Pesquisa 326,30,90,25 &Pesquisar"},
         {"Pesquisar1 &Pesquisar F3", "N1 - ", "OK1 OK Enter", "Cancela1 Cancela Esc"},
         {"Pesquisar2 &Localizar Enter"}},
        {F_PesquisaGlobal2, F_PesquisaGlobal2, {705, 440}, "ToolBar2",
         {"B_OK &OK", "B_Cancela &Cancela", "B_Tabela &Tabela (hidden)"},
         {"Panel1 54", "Word_Search 8,6,240,21 ", "ComboBox1 254,6,170,21 ", "ComboBox2 430,6,100,21 ",
          "B_Pesquisa 540,4,90,25 &Pesquisar", "RadioMaiuscula 8,32,100,17 &Maiúsculas",
          "RadioMinuscula 112,32,100,17 Mi&núsculas", "RadioIdentico 216,32,100,17 &Idêntico"},
         {"Pesquisar1 &Pesquisar F3", "N1 - ", "OK1 OK Enter", "Cancela1 Cancela Esc"},
         {"Localizar1 &Localizar Enter"}},
        {F_PesquisaGlobal5, F_PesquisaGlobal5, {540, 438}, "ToolBar2",
         {"B_OK &OK", "B_Cancela &Cancela", "B_Localiza &Localizar", "B_Tabela &Tabela (hidden)"},
         {"Panel1 54", "Word_Search 8,6,240,21 ", "ComboBox1 254,6,170,21 ", "ComboBox2 430,6,100,21 ",
          "RadioMaiuscula 8,32,100,17 &Maiúsculas", "RadioMinuscula 112,32,100,17 Mi&núsculas",
          "RadioIdentico 216,32,100,17 &Idêntico"},
         {"Pesquisar1 &Localizar F3", "N1 - ", "OK1 OK Enter", "Cancela1 Cancela Esc"},
         {"Localizar1 Localizar Enter"}},
        {F_PesquisaGlobal5Report, F_PesquisaGlobal5Report, {526, 380}, "ToolBar2",
         {"B_OK &OK", "B_Cancela &Cancela", "B_Localiza &Localizar", "B_Tabela &Tabela (hidden)"},
         {"Panel1 58", "Word_Search 8,6,170,21 ", "ComboBox1 184,6,130,21 ", "ComboBox2 320,6,90,21 ",
          "RadioMaiuscula 8,34,96,17 &Maiúsculas", "RadioMinuscula 108,34,96,17 Mi&núsculas",
          "RadioIdentico 208,34,96,17 &Idêntico", "pnlAtivo 418,4,100,50 "},
         {"Pesquisar1 &Localizar F3", "OK1 OK Enter", "Cancela1 Cancela Esc"},
         {"Localizar1 Localizar Enter"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Form->ClassName());
        EXPECT_EQ(c.Form->Caption(), "Pesquisa ");
        EXPECT_EQ(c.Form->Window()->size(), c.Tamanho);
        EXPECT_EQ(botoes(*c.Form, c.Barra), c.Botoes);
        EXPECT_EQ(painel(c.Base->Panel1), c.Painel);
        EXPECT_EQ(menu(c.Base->PopupMenu1), c.Menu1);
        EXPECT_EQ(menu(c.Base->PopupMenu2), c.Menu2);
        // The first two dialogs search with B_Pesquisa on the panel and have no B_Localiza on the
        // bar, so the pointer has to be tested before use.
        if (c.Base->B_Localiza) {
            EXPECT_EQ(c.Base->B_Localiza->Hint(), "Localiza um registro");
            EXPECT_FALSE(c.Base->B_Localiza->Enabled());  // until something is typed
        }
    }
    // The case options start on upper case; the word search on "Conteúdo".
    for (TPesquisaCampos* f : std::initializer_list<TPesquisaCampos*>{F_PesquisaGlobal2, F_PesquisaGlobal5,
                                                                      F_PesquisaGlobal5Report}) {
        SCOPED_TRACE(f->ClassName());
        EXPECT_TRUE(f->RadioMaiuscula->Checked());
        EXPECT_FALSE(f->RadioMinuscula->Checked() || f->RadioIdentico->Checked());
    }
    EXPECT_TRUE(F_PesquisaGlobal->RadioButton1->Checked());
    EXPECT_EQ(F_PesquisaGlobal->RadioButton2->Hint(), "Considera o início do campo para executar a pesquisa");
}

// ---- Word search -------------------------------------------------------------------------------

TEST_F(PesquisaTest, WordSearchBindsTheTypedTextAndReturnsThePickedRow) {
    TF_PesquisaGlobal& f = *F_PesquisaGlobal;
    f.Query().SQL().Clear();
    // Unlike the field search, this dialog runs the caller's statement as it stands and passes the
    // typed text as the parameter WORDSEARCH. The statement itself must hold the upper() on the
    // column, as the text is bound in upper case.
    f.Query().SQL().Add(std::string("select codigo, nome, cidade from ") + kTabela +
                        " where upper(nome) like :WORDSEARCH order by codigo");
    f.ResultField = 2;
    f.WordSearch = true;
    // The bound value is checked without SQL quotes: "o'brien" goes in as %O'BRIEN% with its quote
    // single, since a parameter is not part of the statement text. The empty text binds %% and
    // finds all five names.
    struct Step {
        int mode;  // 1 contains, 2 starts, 3 ends
        const char* text;
        const char* bound;
        int rows;
    } steps[] = {
        {1, "", "%%", 5},
        {2, "  alfa ", "ALFA%", 2},
        {3, "ltda", "%LTDA", 1},
        {1, "o'brien", "%O'BRIEN%", 1},
        {1, "ção", "%ÇÃO%", 0},
    };
    std::vector<std::string> bound;
    std::vector<int> rows;
    runner.Then([&](ui::TForm&) {
        EXPECT_TRUE(f.Panel1->Visible());
        EXPECT_TRUE(f.Pesquisar1->Enabled());
        EXPECT_EQ(f.ActiveControl(), f.Word_Search);
        for (const auto& s : steps) {
            // The first step, mode 1 with no text, clicks nothing: it records what opening the
            // dialog has already bound, %% and five rows. The other steps choose an option, type
            // and search.
            if (s.text[0] != 0 || s.mode != 1) {
                (s.mode == 1 ? f.RadioButton1 : s.mode == 2 ? f.RadioButton2 : f.RadioButton3)->SetChecked(true);
                f.Word_Search->SetText(s.text);
                Click(f.B_Pesquisa);
            }
            // The name is written here in another case than in the statement; parameter names
            // match regardless of case.
            bound.push_back(f.Query().ParamByName("WordSearch").AsString());
            rows.push_back(f.Query().RecordCount());
        }
        f.RadioButton2->SetChecked(true);
        f.Word_Search->SetText("alfa");
        // The menu entry runs the same search as the button. "alfa" at the start leaves codes 1
        // and 2 in code order, so record 2 is ALFAMA SA, which the double click then takes.
        f.Pesquisar1->Click();
        f.Query().SetRecNo(2);
        f.DBGrid1DblClick(f.DBGrid1);
    });
    EXPECT_EQ(f.Open().AsString(), "ALFAMA SA");
    for (size_t i = 0; i < std::size(steps); ++i) {
        EXPECT_EQ(bound[i], steps[i].bound) << i;
        EXPECT_EQ(rows[i], steps[i].rows) << i;
    }
    // The values of the picked row, counted from 1, can still be read after the query has closed.
    // A column past the last, 4 out of 3, gives null instead of an error.
    EXPECT_EQ(f.GetResults(1).AsInteger(), 2);
    EXPECT_EQ(f.GetResults(3).AsString(), "Rio de Janeiro");
    EXPECT_TRUE(f.GetResults(4).IsNull());
    EXPECT_FALSE(f.Query().Active());

    // Cancel: null, the query closed, the last pick kept.
    runner.Then([&](ui::TForm&) { f.Cancela1->Click(); });
    EXPECT_TRUE(f.Open().IsNull());
    EXPECT_FALSE(f.Query().Active());
    EXPECT_EQ(f.GetResults(2).AsString(), "ALFAMA SA");

    // Without the word search the panel is hidden and F3 is off.
    f.Query().SQL().Clear();
    // This statement has no WORDSEARCH parameter, so the word search has to be switched off along
    // with it.
    f.Query().SQL().Add(std::string("select codigo from ") + kTabela + " order by codigo");
    f.WordSearch = false;
    f.ResultField = 1;
    runner.Then([&](ui::TForm&) {
        EXPECT_FALSE(f.Panel1->Visible());
        EXPECT_FALSE(f.Pesquisar1->Enabled());
        f.OK1->Click();
    });
    EXPECT_EQ(f.Open().AsInteger(), 1);
}

// ---- Title ordering ----------------------------------------------------------------------------

class OrdenaGridTest : public PesquisaTest {
protected:
    // The base part comes first because the query needs the attached database. Then the query,
    // data source and grid are linked by hand, which gives the ordering function a grid without
    // any search dialog around it.
    void SetUp() override {
        PesquisaTest::SetUp();
        ui::Application()->CreateForm(form);
        q.SetDatabaseName("Data_Base");
        source = new ui::TDataSource(form, "DS");
        source->SetDataSet(&q);
        grid = new ui::TDBGrid(form, "Grid");
        grid->SetParent(form);
        grid->SetDataSource(source);
    }
    // The form goes first, since its grid and data source still point to q. The query is closed
    // next, before the base class detaches the database it reads from.
    void TearDown() override {
        ui::Free(form);
        q.Close();
        PesquisaTest::TearDown();
    }
    // Sets the field name and nothing else, which is all the ordering needs to know about the
    // clicked title.
    ui::TColumn Col(const std::string& name) {
        ui::TColumn c;
        c.FieldName = name;
        return c;
    }
    db::TQuery q;
    ui::TForm* form = nullptr;
    ui::TDataSource* source = nullptr;
    ui::TDBGrid* grid = nullptr;
};

TEST_F(OrdenaGridTest, SplitsAtWhereAndOrderByAndTogglesTheDirection) {
    const std::string from = std::string("select codigo, nome from ") + kTabela;
    struct Case {
        const char* name;
        std::string sql;
        std::vector<std::string> clicks;
        std::string text;  // the statement after the last click
        // 0 means the first row is not checked: the last case ends with no ordering at all, so the
        // database may return the rows in whatever order it likes. In the descending case GAMA
        // comes first, hence 4.
        int first;         // codigo of the first row
    } cases[] = {
        {"no where, no order", from, {"NOME"}, from + "\n order by \"NOME\" ASC /* ORDER ASC */", 1},
        {"same title twice", from, {"NOME", "NOME"},
         from + "\n  order by \"NOME\" DESC /* ORDER DESC */", 4},
        {"three times", from, {"NOME", "NOME", "NOME"}, from + "\n   order by \"NOME\" ASC /* ORDER ASC */", 1},
        {"another title", from, {"NOME", "CODIGO"}, from + "\n  order by \"CODIGO\" ASC /* ORDER ASC */", 1},
        {"where kept, trimmed", from + " WHERE  codigo > 2  order by codigo desc", {"NOME"},
         from + "  where codigo > 2 order by \"NOME\" ASC /* ORDER ASC */", 3},
        {"order already on the column is dropped", from + " order by \"NOME\"", {"NOME"}, from + " ", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        q.Close();
        q.SQL().Clear();
        q.SQL().Add(c.sql);
        q.Open();
        for (const auto& col : c.clicks) OrdenaGridPorTitulo(*grid, Col(col));
        // Text ends each line with a line break, so the expected statement gets one more at its
        // end.
        EXPECT_EQ(q.SQL().Text(), c.text + "\n");
        EXPECT_TRUE(q.Active());
        if (c.first != 0) {
            EXPECT_EQ(q.FieldByName("CODIGO").AsInteger(), c.first);
        }
    }
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(OrdenaGridTest, KeepsParametersRestoresAFailingOrderAndIgnoresOtherDataSets) {
    q.SQL().Add(std::string("select codigo, nome from ") + kTabela + " where codigo >= :minimo");
    q.ParamByName("minimo").SetAsInteger(3);
    q.Open();
    OrdenaGridPorTitulo(*grid, Col("NOME"));
    // Codes 3, 4 and 5 pass the condition, and by name BETA O'BRIEN comes first. The count shows
    // that the parameter still had its value of 3 when the rewritten statement was opened.
    ASSERT_EQ(q.RecordCount(), 3);
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "BETA O'BRIEN");
    EXPECT_EQ(q.ParamByName("minimo").AsInteger(), 3);

    const std::string before = q.SQL().Text();
    cursores.Esquece();
    // Ordering by an unknown column shows one message and then raises the silent abort. The checks
    // that follow require the earlier statement to be back and open again with its rows, so the
    // grid does not end up empty.
    EXPECT_THROW(OrdenaGridPorTitulo(*grid, Col("NAO_EXISTE")), EAbort);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].Text, "Erro no filtro!");
    EXPECT_EQ(messages.Shown()[0].Type, ui::TMsgDlgType::mtError);
    EXPECT_EQ(q.SQL().Text(), before);
    EXPECT_TRUE(q.Active());
    EXPECT_EQ(q.RecordCount(), 3);
    // An empty list has no front or back, so this must stop the test. Only the first and last
    // cursor are fixed; the number of changes in between, while the old statement is restored, is
    // left free.
    ASSERT_FALSE(cursores.Mudancas().empty());
    EXPECT_EQ(cursores.Mudancas().front(), ui::crHourGlass);
    EXPECT_EQ(cursores.Mudancas().back(), ui::crDefault);

    auto* bare = new ui::TDBGrid(form, "Bare");
    OrdenaGridPorTitulo(*bare, Col("NOME"));  // no query behind it: nothing to do
    EXPECT_EQ(q.SQL().Text(), before);
}

// ---- Multi-select search -----------------------------------------------------------------------

TEST_F(PesquisaTest, ReportFindsTheActiveColumnAmongTheResultColumns) {
    // The situation filter must depend on the columns the statement returns, not on its text. The
    // second and third statements contain the word "ativo", in a condition and inside the name
    // inativo_nome, yet neither may show the panel.
    TF_PesquisaGlobal5Report& f = *F_PesquisaGlobal5Report;
    struct Case {
        const char* name;
        std::string sql;
        bool filter;
    } cases[] = {
        {"a result column ATIVO", std::string("select codigo, nome, ativo from ") + kTabela, true},
        {"the word only in a condition", std::string("select codigo, nome from ") + kTabela + " where ativo = 1", false},
        {"the word inside another name", std::string("select codigo, nome inativo_nome from ") + kTabela, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool shown = false;
        Lines tail;
        runner.Then([&](ui::TForm&) {
            shown = f.pnlAtivo->Visible();
            tail = Tail(f.Query(), 3);
            Click(f.B_Cancela);
        });
        // The statement is set again for each case because the call resets the parameters when it
        // ends.
        f.parametrosPesquisa.Sql = c.sql;
        EXPECT_FALSE(f.Open().has_value());
        EXPECT_EQ(shown, c.filter);
        if (c.filter) {
            // The report dialog opens with a search already made: an empty text gives '%%' and the
            // active rows are preselected. The filter line stands after the ordering marker and
            // still extends the WHERE, which works because the marker adds no SQL of its own.
            EXPECT_EQ(tail, (Lines{pesquisa::kClausulaWhere, "WHERE Upper(\"NOME\") LIKE '%%'", pesquisa::kClausulaOrderBy,
                                   " AND \"ATIVO\" = 1 "}));
        }
        EXPECT_TRUE(messages.Shown().empty());
        EXPECT_TRUE(f.parametrosPesquisa.nomeCampoAtivo.empty());  // reset after the call
    }
}

TEST_F(PesquisaTest, ReportSituationBoxesFilterAndAskForOne) {
    TF_PesquisaGlobal5Report& f = *F_PesquisaGlobal5Report;
    const std::string sql = std::string("select codigo, nome, ativo from ") + kTabela;
    std::vector<int> rows;
    std::vector<std::string> last;
    Lines before, after;
    runner.Then([&](ui::TForm&) {
        rows.push_back(f.Query().RecordCount());   // as shown: active rows only
        // With both boxes ticked the filter line is empty and all five rows show; active alone
        // gives codes 1, 2 and 4, inactive alone 3 and 5. That is where the 3, 5, 2 below come
        // from.
        Check(f.chkInativos, true);            // both
        rows.push_back(f.Query().RecordCount());
        last.push_back(f.Query().SQL().Lines().back());
        Check(f.chkAtivos, false);             // inactive only
        rows.push_back(f.Query().RecordCount());
        last.push_back(f.Query().SQL().Lines().back());
        before = f.Query().SQL().Lines();
        // With neither box ticked there is nothing to ask the database for, so the dialog shows a
        // message and the statement stays as it was, which comparing the lines before and after
        // proves.
        Check(f.chkInativos, false);           // neither: asked, nothing searched
        after = f.Query().SQL().Lines();
        Click(f.B_Cancela);
    });
    f.parametrosPesquisa.Sql = sql;
    EXPECT_FALSE(f.Open().has_value());
    EXPECT_EQ(rows, (std::vector<int>{3, 5, 2}));
    EXPECT_EQ(last, (Lines{"", " AND \"ATIVO\" = 0 "}));
    EXPECT_EQ(after, before);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].Text, "Informe uma das situações, \"Ativo\" ou \"Inativo\" !");
    EXPECT_EQ(messages.Shown()[0].Type, ui::TMsgDlgType::mtInformation);
    EXPECT_EQ(messages.Shown()[0].Buttons, ui::mbOK);

    // The next show starts from the boxes left unchecked: set without asking again.
    messages.Clear();
    runner.Then([&](ui::TForm&) {
        EXPECT_TRUE(f.chkAtivos->Checked());
        EXPECT_FALSE(f.chkInativos->Checked());
        EXPECT_EQ(f.Query().RecordCount(), 3);
        Click(f.B_Cancela);
    });
    f.parametrosPesquisa.Sql = sql;
    f.Open();
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(PesquisaTest, ReportMultipleSelectionReturnsTheTickedRowsInOrder) {
    TF_PesquisaGlobal5Report& f = *F_PesquisaGlobal5Report;
    // Has to run before each Open, as the call puts the parameters back to their defaults. The
    // constant column "0 sel" gives each row a place for its tick, starting at 0, and it counts in
    // ResultField: sel is 0, codigo 1, nome 2.
    auto fill = [&] {
        f.parametrosPesquisa.Sql = std::string("select 0 sel, codigo, nome, ativo from ") + kTabela + " order by codigo";
        f.parametrosPesquisa.utilizaMultiplasSelecao = true;
        f.parametrosPesquisa.ResultField = 2;  // from 0: NOME
    };
    // Ticks rows through the query's own edit and post, which changes the fetched rows in memory
    // and not the table.
    auto tick = [&](std::initializer_list<int> recNos) {
        for (int r : recNos) {
            f.Query().SetRecNo(r);
            f.Query().Edit();
            f.Query().FieldByName("SEL").SetAsInteger(1);
            f.Query().Post();
        }
    };
    // Reads the tick column by row, from 1, and column, from 0, without moving the current record.
    // That matters below, where the record number is read right after a call to this.
    auto sel = [&] {
        std::vector<int> out;
        for (int r = 1; r <= f.Query().RecordCount(); ++r)
            out.push_back(static_cast<int>(f.Query().ValueAt(r, 0).AsInteger()));
        return out;
    };
    std::vector<std::vector<int>> marks;
    std::vector<int> clicked;
    int recNo = 0;
    Lines items;
    runner.Then([&](ui::TForm&) {
        EXPECT_TRUE(f.pnlMultiplasSelecao->Visible());
        items = f.ComboBox1->Items();
        // Comes before the ticking because it runs a new search, and newly fetched rows arrive
        // with SEL at 0.
        Check(f.chkInativos, true);  // all five rows
        tick({1, 3, 5});
        marks.push_back(sel());
        f.Query().SetRecNo(2);
        // Inverting 1,0,1,0,1 gives 0,1,0,1,0. It goes through all the rows, yet must leave the
        // user on record 2, where he was.
        Click(f.b_InverterSelecao);
        marks.push_back(sel());
        recNo = f.Query().RecNo();
        Click(f.b_SelecionarTodos);
        marks.push_back(sel());
        Click(f.b_DesmarcarTodos);
        marks.push_back(sel());
        // The user ticks rows in the selection column, and a second click takes a tick off.
        auto* table = static_cast<QTableView*>(f.cxGrid1->Widget());
        // Rows of the view's model count from 0. Rows 0, 2 and 4 are clicked once and row 3 twice,
        // so row 3 ends clear and the marks read 1,0,1,0,1.
        for (int row : {0, 2, 4, 3, 3}) {
            const QRect cell = table->visualRect(table->model()->index(row, 0));
            // The click goes to the viewport because visualRect gives positions in viewport
            // coordinates.
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        }
        clicked = sel();
        Click(f.B_OK);
    });
    fill();
    auto list = f.Open();
    // Taking the value of an empty optional is undefined, so the test must stop here if Open
    // returned none.
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(*list, (Lines{"ALFA LTDA", "BETA O'BRIEN", "DELTA"}));
    EXPECT_EQ(items, (Lines{"CODIGO", "NOME"}));  // neither SEL nor the active column
    EXPECT_EQ(marks, (std::vector<std::vector<int>>{{1, 0, 1, 0, 1}, {0, 1, 0, 1, 0}, {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}}));
    EXPECT_EQ(clicked, (std::vector<int>{1, 0, 1, 0, 1}));
    EXPECT_EQ(recNo, 2);  // back on the row it was on
    EXPECT_FALSE(f.parametrosPesquisa.utilizaMultiplasSelecao);
    EXPECT_TRUE(f.parametrosPesquisa.Sql.empty());
    // The ticks never reached the database.
    db::TQuery check;
    check.SetDatabaseName("Data_Base");
    check.SQL().Add(std::string("select count(*) n from ") + kTabela);
    check.Open();
    EXPECT_EQ(check.FieldByName("N").AsInteger(), 5);

    // A search that leaves one row closes at once with that row, ticked or not.
    runner.Then([&](ui::TForm&) {
        // Index 1 is NOME, since SEL and the active column are not in the list.
        f.ComboBox1->SetItemIndex(1);
        f.Word_Search->SetText("gama");
        Click(f.B_Localiza);
    });
    fill();
    list = f.Open();
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(*list, (Lines{"GAMA"}));

    // A double click ticks the row it is on and takes the ticked rows.
    f.Word_Search->SetText("");  // the typed text stays between calls
    runner.Then([&](ui::TForm&) {
        // The boxes start at active only, so the rows are codes 1, 2 and 4 and the second is
        // ALFAMA SA. Nothing else is ticked, so it comes back alone.
        f.Query().SetRecNo(2);
        f.cxGrid1DBTableView1DblClick(*f.cxGrid1DBTableView1);
    });
    fill();
    list = f.Open();
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(*list, (Lines{"ALFAMA SA"}));
}

TEST_F(PesquisaTest, ReportGridColumnsCancelAndFailures) {
    TF_PesquisaGlobal5Report& f = *F_PesquisaGlobal5Report;
    // Eleven columns without multiple selection: the grid shows the first nine.
    std::string eleven = "select nome";
    // Adds the aliases c2 to c11, which with nome makes eleven distinct column names.
    for (int i = 2; i <= 11; ++i) eleven += ", nome c" + std::to_string(i);
    eleven += std::string(" from ") + kTabela;
    Lines shown;
    runner.Then([&](ui::TForm&) {
        for (const auto& c : f.cxGrid1DBTableView1->VisibleColumns()) shown.push_back(c.FieldName);
        EXPECT_FALSE(f.pnlMultiplasSelecao->Visible());
        Click(f.B_Cancela);
    });
    f.parametrosPesquisa.Sql = eleven;
    // This and the next parameter are set away from their defaults so that the checks after the
    // cancel can tell a reset from a value that was never changed.
    f.parametrosPesquisa.DefaultField = 1;
    f.parametrosPesquisa.ResultField = 4;
    EXPECT_FALSE(f.Open().has_value());
    EXPECT_EQ(shown, (Lines{"NOME", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9"}));
    // Cancel put every parameter back.
    const TParametrosPesquisa reset;
    EXPECT_EQ(f.parametrosPesquisa.ResultField, reset.ResultField);
    EXPECT_EQ(f.parametrosPesquisa.DefaultField, 2);
    EXPECT_EQ(f.parametrosPesquisa.DefaultOperator, 3);
    EXPECT_EQ(f.parametrosPesquisa.Style, pgWordSearch);

    // Without multiple selection the result column counts from 1.
    runner.Then([&](ui::TForm&) {
        // Code 3 is inactive, so both boxes must be ticked before record 3 can be that row.
        Check(f.chkInativos, true);
        f.Query().SetRecNo(3);
        f.OK1->Click();
    });
    f.parametrosPesquisa.Sql = std::string("select codigo, nome, ativo from ") + kTabela + " order by codigo";
    f.parametrosPesquisa.ResultField = 2;
    auto list = f.Open();
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(*list, (Lines{"BETA O'BRIEN"}));

    // A statement the database refuses reaches the exception handler; nothing comes back.
    f.parametrosPesquisa.Sql = "select nada from " + std::string(kTabela);
    f.parametrosPesquisa.DefaultField = 5;
    // F_PesquisaGlobal5 lets such an error out of Open. Here the caller gets an empty result, the
    // error is recorded once, and the parameters are reset just as after a cancel.
    EXPECT_FALSE(f.Open().has_value());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(f.parametrosPesquisa.DefaultField, 2);
    EXPECT_FALSE(f.Query().Active());
}

TEST_F(PesquisaTest, ReportRowColours) {
    TF_PesquisaGlobal5Report& f = *F_PesquisaGlobal5Report;
    std::vector<std::pair<ui::TColor, ui::TColor>> colours;
    runner.Then([&](ui::TForm&) {
        Check(f.chkInativos, true);
        // View rows count from 0: 0 is code 1, active, and 2 is code 3, inactive. Both boxes are
        // ticked above so that the inactive row is in the list.
        for (int row : {0, 2}) {
            for (bool selected : {true, false}) {
                ui::TGridCellDraw cell;
                cell.Row = row;
                cell.Selected = selected;
                cell.FontColor = ui::TColor{0};
                cell.Color = ui::clWindow;
                // Called directly with a prepared cell, so no painting is needed. The handler
                // writes its colours into the cell it is given, and what it leaves alone keeps the
                // start values set above.
                f.cxGrid1DBTableView1CustomDrawCell(cell);
                colours.emplace_back(cell.FontColor, cell.Color);
            }
        }
        Click(f.B_Cancela);
    });
    f.parametrosPesquisa.Sql = std::string("select codigo, nome, ativo from ") + kTabela + " order by codigo";
    f.Open();
    const ui::TColor navy{6956042}, red{0x0000FF};
    // Selection wins over the situation: a selected inactive row gets the same white on navy as an
    // active one, and red text appears just on an inactive row that is not selected.
    EXPECT_EQ(colours, (std::vector<std::pair<ui::TColor, ui::TColor>>{
                           {ui::clWhite, navy}, {ui::clBlack, ui::clWindow},   // row 1: active
                           {ui::clWhite, navy}, {red, ui::clWindow}}));         // row 3: inactive
}

// ---- The picture -------------------------------------------------------------------------------

TEST_F(PesquisaTest, FieldSearchScreenshot) {
    TF_PesquisaGlobal5& f = *F_PesquisaGlobal5;
    QImage shot;
    runner.Then([&](ui::TForm&) {
        f.Word_Search->SetText("são");
        // Index 2 is CIDADE. "são" matches SÃO PAULO and SÃO JOSÉ, and with two rows left the
        // dialog stays open for the picture.
        f.ComboBox1->SetItemIndex(2);
        Click(f.B_Localiza);
        // The picture has to be taken before the cancel, while the window is still up and the
        // query still has its rows.
        shot = f.Window()->grab().toImage();
        Click(f.B_Cancela);
    });
    f.Open(std::string("select codigo, nome, cidade from ") + kTabela, 1, 2, 3, pgWordSearch, "NOME");
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.width(), 540);
    EXPECT_EQ(shot.height(), 438);
    testfoto::Guarda(shot, "pesquisa_global5");
    // The white tool-bar strip, the typed text in the search edit and the rows in the grid.
    EXPECT_EQ(shot.pixelColor(535, 3), QColor(Qt::white));
    // The edit's position is relative to its panel, which starts 37 pixels down the window, so
    // that height is added to get window coordinates.
    const QRect edit(f.Word_Search->Left(), 37 + f.Word_Search->Top(), f.Word_Search->Width(), f.Word_Search->Height());
    // The rectangle is drawn in by 2 pixels on each side to keep the edit's frame out of the
    // count, leaving the typed letters to supply the dark pixels.
    EXPECT_GT(testfoto::Conta(shot, edit.adjusted(2, 2, -2, -2), Qt::black, 100), 10);
    // 37 for the strip above the panel, 54 for the panel and 24 for the titles put the first row
    // at 115.
    const QRect grade(0, 37 + 54 + 24, 540, 60);  // below the titles: the two rows found
    EXPECT_GT(testfoto::Conta(shot, grade, Qt::black, 100), 50);
}

}  // namespace
