// Display formats where users see numbers: grid cells, data-aware edits and report fields, over
// the stand-in's numeric columns; and what grids paint (the drawing hook, check boxes, the
// current row, fitted columns).
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

#include "TestDb.h"
#include "db/Query.h"
#include "report/DataSetRowSource.h"
#include "ui/Application.h"
#include "ui/DBCtrls.h"
#include "ui/Forms.h"

using namespace korva;
using namespace korva::ui;

namespace {

// Runs small one-query lists through the form controls and compares what they show with expected
// text, colours and widths. The case table feeds one parameterised test, where a value and its
// format go into a query, through a data source to the controls, and back as text. The derived
// fixture reuses the same form, query and source for tests on focus, painting and column widths.
// The form must exist before a query is opened through the helper, because the data source is
// created on it.
struct TCaso {
    const char* Nome;
    const char* Valor;    // SQL literal of the value
    // Written with a comma for thousands and a point for decimals, while the text comes out the
    // other way round: "##,###,##0.00" turns 1500.75 into 1.500,75. An empty format leaves the
    // number ungrouped, as 1500,75.
    const char* Formato;  // the field's display format
    const char* Texto;    // what users see
};

// Zero, negative, thousands and the "#,###" that writes zero as nothing.
const TCaso kCasos[] = {
    {"money", "1500.75", "##,###,##0.00", "1.500,75"},
    {"whole money", "320", "##,###,##0.00", "320,00"},
    {"cents", "99.99", "#,###,###,##0.00", "99,99"},
    {"zero money", "0", "##,###,##0.00", "0,00"},
    {"negative", "-1234.5", "##,###,##0.00", "-1.234,50"},
    {"millions", "1234567.891", "#,###,###,##0.00", "1.234.567,89"},
    {"days", "12", "##,###,##0", "12"},
    {"empty zero", "0", "#,###", ""},
    {"thousand days", "1500", "#,###", "1.500"},
    {"no format", "1500.75", "", "1500,75"},
    {"no format whole", "320", "", "320"},
    {"null", "null", "##,###,##0.00", ""},
};

class DisplayFormatTest : public testdb::DatabaseTest, public testing::WithParamInterface<TCaso> {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        CreateApplication();
        Application()->CreateForm(form);
    }
    // The application goes first, then the query closes, and the database fixture ends last. The
    // query is a member because the data source keeps a pointer to it after the test body has
    // returned.
    void TearDown() override {
        DestroyApplication();
        q.Close();
        DatabaseTest::TearDown();
    }
    // The value is joined into the SQL as it stands, so a case can pass null as well as a number.
    // The cast keeps three decimals, so 1234567.891 reaches the field whole and the format does
    // the rounding to 1.234.567,89.
    void Abre(const std::string& valor, const std::string& formato) {
        q.SetDatabaseName("Data_Base");
        q.SQL().Add("select 1 codigo, cast(" + valor + " as numeric(15,3)) valor from dual");
        // The hook stays in the query after this method returns, so it holds its own copy of the
        // format; a reference would dangle. It must be set before the open that runs it.
        q.AfterOpen = [formato](db::TDataSet& d) { d.FieldByName("VALOR").DisplayFormat = formato; };
        q.Open();
        source = new TDataSource(form, "DS");
        source->SetDataSet(&q);
    }
    db::TQuery q;
    TForm* form = nullptr;
    TDataSource* source = nullptr;
};

TEST_P(DisplayFormatTest, GridCellEditAndReportFieldWriteTheSameText) {
    const TCaso& c = GetParam();
    Abre(c.Valor, c.Formato);
    auto* grid = new TDBGrid(form, "Grid");
    grid->SetParent(form);
    grid->SetDataSource(source);
    auto* edit = new TDBEdit(form, "E_Valor");
    edit->SetParent(form);
    edit->SetDataSource(source);
    edit->SetDataField("VALOR");
    auto* other = new TEdit(form, "Other");
    other->SetParent(form);
    auto* cx = new TcxGrid(form, "cxGrid");
    cx->SetParent(form);
    auto* view = new TcxGridDBTableView(form, "View");
    view->Columns = {{"Valor", "VALOR"}};
    cx->SetView(view);
    view->SetDataSource(source);

    // The plain grid has no columns set and shows the whole select, so VALOR is column 1 after
    // CODIGO. The view below lists VALOR alone, which makes it column 0 there.
    EXPECT_EQ(grid->CellText(0, 1), c.Texto);
    EXPECT_EQ(cx->CellText(0, 0), c.Texto);
    EXPECT_EQ(edit->Text(), c.Texto);
    EXPECT_EQ(q.FieldByName("VALOR").DisplayText(), c.Texto);
    report::TDataSetRowSource rows(q);
    rows.First();
    EXPECT_EQ(rows.FieldText("VALOR"), c.Texto);
    // Numbers stand to the right in the grid and the edit.
    EXPECT_EQ(grid->CellDraw(0, 1).Alignment, TAlignment::taRightJustify);
    // Masked with AlignRight because a Qt alignment can also carry a vertical flag.
    EXPECT_TRUE(static_cast<QLineEdit*>(edit->Widget())->alignment() & Qt::AlignRight);
}

INSTANTIATE_TEST_SUITE_P(Valores, DisplayFormatTest, testing::ValuesIn(kCasos),
                         [](const testing::TestParamInfo<TCaso>& i) {
                             // Test names in googletest must be unique and free of spaces: "zero
                             // money" becomes "zero_money". Two cases whose names differ only in a
                             // space and an underscore would clash.
                             std::string n = i.param.Nome;
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

// Tests here use TEST_F, so they have no parameter and must not call GetParam.
class GridPaintTest : public DisplayFormatTest {};

TEST_F(GridPaintTest, EditOffersThePlainNumberWhileFocusedAndReadsTypedTextBack) {
    Abre("1500.75", "##,###,##0.00");
    q.SetCachedUpdates(true);
    auto* edit = new TDBEdit(form, "E_Valor");
    edit->SetParent(form);
    edit->SetDataSource(source);
    edit->SetDataField("VALOR");
    // Gives the focus somewhere to go, since leaving the edit is what brings the formatted text
    // back.
    auto* other = new TEdit(form, "Other");
    other->SetParent(form);
    form->Show();
    EXPECT_EQ(edit->Text(), "1.500,75");
    form->FocusControl(edit);
    EXPECT_EQ(edit->Text(), "1500,75");  // what reads back as typed
    form->FocusControl(other);
    EXPECT_EQ(edit->Text(), "1.500,75");
    // The text changed on entering and again on leaving, but nothing was typed, so nothing may
    // wait to be written to the field.
    EXPECT_FALSE(edit->HasPendingText());
}

TEST_F(GridPaintTest, DrawingHookSeesEachCellAndItsChangesArePainted) {
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("select g codigo, case when g = 2 then 1 else 0 end sel, 'linha ' || g texto "
                "from generate_series(1, 3) g order by g");
    q.Open();
    source = new TDataSource(form, "DS");
    source->SetDataSet(&q);
    auto* cx = new TcxGrid(form, "cxGrid");
    cx->SetParent(form);
    cx->SetBounds(0, 0, 300, 120);
    auto* view = new TcxGridDBTableView(form, "View");
    TcxGridDBColumn sel{"", "SEL"};
    sel.CheckBox.Active = true;
    view->Columns = {sel, {"Código", "CODIGO"}, {"Texto", "TEXTO"}};
    std::vector<std::pair<int, int>> seen;
    view->OnCustomDrawCell = [&](TGridCellDraw& d) {
        seen.emplace_back(d.Row, d.Column);
        // Row 2 is the third record, as grid rows count from 0. The current row is left alone so
        // that its white text stays.
        if (d.Row == 2 && !d.Selected) d.FontColor = TColor{0x000000FF};  // red
    };
    cx->SetView(view);
    view->SetDataSource(source);
    // Record numbers count from 1, so record 2 is grid row 1, also the one row whose SEL is 1.
    q.SetRecNo(2);

    const TGridCellDraw atual = cx->CellDraw(1, 2);
    EXPECT_TRUE(atual.Selected);
    EXPECT_EQ(atual.Color, clHighlight);
    EXPECT_EQ(atual.FontColor, clWhite);
    const TGridCellDraw outra = cx->CellDraw(2, 2);
    EXPECT_FALSE(outra.Selected);
    EXPECT_EQ(outra.Color, clWindow);
    EXPECT_EQ(outra.FontColor, TColor{0x000000FF});
    EXPECT_EQ(outra.Text, "linha 3");
    EXPECT_EQ(cx->CellDraw(0, 0).Checked, false);
    EXPECT_EQ(cx->CellDraw(1, 0).Checked, true);
    EXPECT_TRUE(cx->CellDraw(1, 0).CheckBox);
    EXPECT_NE(std::find(seen.begin(), seen.end(), std::make_pair(2, 2)), seen.end());

    // Painted: the current row in the selection colour, the red text of row 3.
    form->Show();
    const QImage img = cx->Widget()->grab().toImage();
    auto* table = static_cast<QTableView*>(cx->Widget());
    // Cell rectangles are relative to the viewport, but the grabbed image covers the whole widget
    // with its header and frame, so they are shifted by this offset.
    const QPoint off = table->viewport()->mapTo(table, QPoint(0, 0));
    const QRect atualRect = table->visualRect(table->model()->index(1, 2)).translated(off);
    // Sampled one pixel in from the left edge, to hit the background rather than the text.
    EXPECT_EQ(img.pixelColor(atualRect.left() + 1, atualRect.center().y()), QColor(10, 36, 106));
    const QRect vermelha = table->visualRect(table->model()->index(2, 2)).translated(off);
    bool red = false;
    for (int x = vermelha.left(); x < vermelha.right(); ++x)
        for (int y = vermelha.top(); y < vermelha.bottom(); ++y) {
            const QColor px = img.pixelColor(x, y);
            // Smoothed glyph edges blend into the white background, so one strongly red pixel is
            // enough: (255, 0, 0) counts, while a half blend of (255, 128, 128) does not.
            red = red || (px.red() > 150 && px.green() < 90 && px.blue() < 90);
        }
    EXPECT_TRUE(red);
}

TEST_F(GridPaintTest, ColumnsFitTheirTitlesAndContentsOrTheFieldsDisplayWidth) {
    q.SetDatabaseName("Data_Base");
    // Each column is widened by a different thing: the first by its title, the second by its
    // contents, the third by the display width of 20, as both "x" and its title are shorter.
    q.SQL().Add("select 1 ave_con, 'Um texto bem mais comprido que o título' go_empi, 'x' curto from dual");
    q.AfterOpen = [](db::TDataSet& d) { d.FieldByName("CURTO").DisplayWidth = 20; };
    q.Open();
    source = new TDataSource(form, "DS");
    source->SetDataSet(&q);
    auto* grid = new TDBGrid(form, "Grid");
    grid->SetParent(form);
    grid->SetDataSource(source);
    auto* table = static_cast<QTableView*>(grid->Widget());
    QFont bold = table->horizontalHeader()->font();
    bold.setBold(true);
    const QFontMetrics title(bold), cell(table->font());
    EXPECT_GE(table->columnWidth(0), title.horizontalAdvance("AVE_CON"));
    EXPECT_GE(table->columnWidth(1), cell.horizontalAdvance("Um texto bem mais comprido que o título"));
    EXPECT_GE(table->columnWidth(2), 20 * cell.horizontalAdvance('0'));
    EXPECT_LE(table->rowHeight(0), cell.height() + 6);  // one line per row
    // Titles stand as the column says (left by default), not centred.
    EXPECT_EQ(table->model()->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>() &
                  Qt::AlignHorizontal_Mask,
              Qt::AlignLeft);
    // The printed listing gets the widths the screen shows.
    const auto shown = grid->ShownColumns();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1].Width, table->columnWidth(1));
    // So does a pack grid's view; a hidden column without a width of its own prints at the
    // default width.
    auto* cx = new TcxGrid(form, "cxGrid");
    cx->SetParent(form);
    auto* view = new TcxGridDBTableView(form, "View");
    TcxGridDBColumn oculta{"Curto", "CURTO"};
    oculta.Visible = false;
    view->Columns = {{"Longo", "GO_EMPI"}, oculta};
    cx->SetView(view);
    view->SetDataSource(source);
    const auto all = view->AllColumns();
    // Hidden columns are listed too, in their own place, so the count is 2. It is asserted because
    // the lines below index the list.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].Width, static_cast<QTableView*>(cx->Widget())->columnWidth(0));
    EXPECT_GE(all[0].Width, cell.horizontalAdvance("Um texto bem mais comprido que o título"));
    // The field's display width of 20 does not count here; the hidden column still gets the
    // default.
    EXPECT_EQ(all[1].Width, kDefaultColumnWidth);
}

}  // namespace
