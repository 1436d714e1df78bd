// The report bases and the listings built from a list screen's grid, over queries of the
// stand-in: which columns print where, landscape and left-out columns, page breaks, the company
// logo, empty data, wrapped texts, and the PDF and page image of a listing.
#include "C_Listagem.h"
#include "C_Listagem5.h"
#include "C_Listagem_p.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <QFontMetricsF>
#include <QImage>

#include "Fotos.h"
#include "Processo.h"
#include "TestDb.h"
#include "core/DateTime.h"
#include "db/Query.h"
#include "report/DataSetRowSource.h"
#include "report/PageModel.h"
#include "report/QuickRep.h"
#include "report/ReportPainter.h"
#include "report/TextLayout_p.h"
#include "ui/Application.h"
#include "ui/DBCtrls.h"
#include "ui/Fonts.h"

using namespace korva;
using report::TAlignment;
using report::TItemKind;
using report::TPageItem;
using report::TPageModel;
using report::TReportPage;
using report::TTextAlign;

namespace {

// About 0.2646 mm: the 190 mm between the margins of an upright A4 page are 718.1 pixels. Form
// positions become page positions as kMargin + pixels * kPx.
constexpr double kPx = report::kMMPerPixel;  // millimetres per form pixel
constexpr double kMargin = 10;               // every margin of the frames, mm

// Matches both name and kind, because one printable can leave several items under its name: a band
// has its background Rect, and a wrapped text has one Text item for each printed line. The
// pointers lead into page.Items, so the page has to outlive them.
std::vector<const TPageItem*> Items(const TReportPage& page, const std::string& name, TItemKind kind = TItemKind::Text) {
    std::vector<const TPageItem*> out;
    for (const TPageItem& item : page.Items)
        if (item.Name == name && item.Kind == kind) out.push_back(&item);
    return out;
}

// The strings are copies, in the order in which the items lie on the page. An absent name gives an
// empty vector, so comparing with a one-element vector also checks that the text printed exactly
// once.
std::vector<std::string> Texts(const TReportPage& page, const std::string& name) {
    std::vector<std::string> out;
    for (const TPageItem* item : Items(page, name)) out.push_back(item->Text);
    return out;
}

/// The names of the printables of a band, in order.
std::vector<std::string> Names(const report::TQRBand& band) {
    std::vector<std::string> out;
    for (int i = 0; i < band.PrintableCount(); ++i) out.push_back(band.Printable(i).Name);
    return out;
}

// The running test's own folder for what it writes.
std::filesystem::path OutputDir() { return testfoto::PastaDoTeste(); }

// Fixture for the listing tests: a database session on company 1, an application object that owns
// the forms and grids, and one query behind one data source. A test opens a query, builds a grid
// on it, hands the grid to a listing and reads the laid-out pages. Previews end up in a vector
// instead of on the screen.
class ListagemTest : public testdb::DatabaseTest {
public:
    void SetUp() override {
        DatabaseTest::SetUp();
        ui::CreateApplication();
        source = new ui::TDataSource(ui::Application(), "DS_MainTable");
        // The hook captures this fixture, so it may not stay installed after the test. The hook it
        // replaces is kept for TearDown to put back.
        previousPreview_ = report::SetDefaultPreviewHook([this](report::TQuickRep& r, const TPageModel& pages) {
            previews.push_back({r.Get<report::TQRLabel>("QRLabel1").Caption, pages.PageCount()});
        });
        // Company 1 has a logo in the test data, which the frame tests count on. The choice
        // belongs to the session, so a test that moves to another company affects every later read
        // in that test.
        Db().Execute("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(1); END;");
    }
    void TearDown() override {
        // Comes first, so that nothing can call into this fixture's previews once the teardown has
        // begun.
        report::SetDefaultPreviewHook(previousPreview_);
        // The application goes before q is closed and before the base's TearDown, so the forms,
        // grids and data source it owns are released while their dataset and connection still
        // exist.
        ui::DestroyApplication();
        q.Close();
        DatabaseTest::TearDown();
    }

    // Can be called again within a test: the query is closed before its text changes, and Clear
    // drops the previous statement, since Add would otherwise append to it. The data source is
    // attached last, when the fields are already known.
    void Open(const std::string& sql) {
        q.Close();
        q.SetDatabaseName("Data_Base");
        q.SQL().Clear();
        q.SQL().Add(sql);
        q.Open();
        source->SetDataSet(&q);
    }
    // Takes TColumn values, which start with the field and then the title. The counter in the name
    // is shared with GridView, so no two grids of a test have the same name under the application.
    ui::TDBGrid* Grid(std::vector<ui::TColumn> columns) {
        auto* grid = new ui::TDBGrid(ui::Application(), "DBGrid" + std::to_string(++grids_));
        grid->SetDataSource(source);
        grid->Columns = std::move(columns);
        return grid;
    }
    // The view class is a parameter because the listing treats a plain table view and a banded one
    // differently, as the column tests show. Its columns start with the title and then the field,
    // the reverse of TColumn.
    template <typename View>
    View* GridView(std::vector<ui::TcxGridDBColumn> columns) {
        auto* view = new View(ui::Application(), "cxGridTV" + std::to_string(++grids_));
        view->SetDataSource(source);
        view->Columns = std::move(columns);
        return view;
    }
    /// Lays the report out on the fixed clock.
    const TPageModel& Prepare(report::TQuickRep& report) {
        // Has to come before Prepare, because the emission date is printed during layout. With the
        // fixed clock it reads 15/12/2026 10:00:00 on every run. The report gets the clock's
        // address, so the clock is a member and not a local.
        report.SetClock(&clock);
        return report.Prepare();
    }

    // The one dataset of the fixture. Opening another statement changes the data under every grid
    // attached to source.
    db::TQuery q;
    ui::TDataSource* source = nullptr;
    TFixedClock clock{EncodeDateTime({2026, 12, 15, 10, 0, 0, 0})};
    struct TPreview {
        std::string Title;
        int Pages;
    };
    // One entry for each preview the hook received, holding the caption of QRLabel1 at that moment
    // and the number of pages laid out.
    std::vector<TPreview> previews;

private:
    report::TPreviewHook previousPreview_;
    // Counts both kinds of grid, so the first table view made after DBGrid1 is cxGridTV2.
    int grids_ = 0;
};

// ---- columns ----

constexpr const char* kTiposSql =
    "select cast(7 as smallint) pequeno, cast(70000 as integer) inteiro, cast(9000000000 as bigint) grande, "
    "cast(1500.75 as numeric(12,2)) valor, 'Texto' texto, timestamp '2026-12-15 08:30:00' momento, "
    "true ativo from dual";

// What one column must look like on paper. Left and Width are form pixels inside the band, not
// millimetres; the test converts them. Texto is the value as printed, with the decimal comma and
// the day first.
struct TColunaEsperada {
    std::string Campo, Titulo;
    double Left, Width;
    TTextAlign AlinhamentoTitulo, AlinhamentoCampo;
    std::string Texto;
};

// One way of building a listing, with the columns it must print. The builder receives the running
// fixture as an argument, so the static table holds no pointer to a fixture that is already gone.
struct TVariante {
    const char* Nome;
    /// Builds the listing from its grid and returns its report and column header band.
    std::function<std::pair<report::TQuickRep*, report::TQRBand*>(ListagemTest&)> Cria;
    // In print order. A grid column that is not listed here must not appear, since the names in
    // the header band are compared as a whole.
    std::vector<TColunaEsperada> Esperado;
};

class ListagemColunas : public ListagemTest {};

// INTEIRO is hidden and TEXTO has alignments that differ from its type's, so the same grid shows
// what each listing respects. TF_Listagem skips the hidden column and keeps the alignments;
// TF_Listagem5 prints it and aligns by field type.
std::vector<ui::TColumn> ColunasDoGrid() {
    ui::TColumn pequeno{"PEQUENO", "Pequeno", 60};
    pequeno.TitleAlignment = ui::TAlignment::taCenter;  // cells keep the field's own alignment
    ui::TColumn inteiro{"INTEIRO", "Inteiro", 70, false};
    ui::TColumn texto{"TEXTO", "Texto", 90};
    // Title right and cells centred: TF_Listagem must print R and C. TF_Listagem5 must ignore both
    // and print L and L, as for any text field from this kind of grid.
    texto.TitleAlignment = ui::TAlignment::taRightJustify;
    texto.Alignment = ui::TAlignment::taCenter;
    ui::TColumn valor{"VALOR", "", 80};  // no title: the field's name
    ui::TColumn momento{"MOMENTO", "Momento", 140};
    ui::TColumn ativo{"ATIVO", "Ativo", 40};
    return {pequeno, inteiro, texto, valor, momento, ativo};
}

// INTEIRO is hidden here too: the plain table view still prints it and the banded view leaves it
// out. GRANDE exists only in this set, so the 64-bit integer is printed through views alone.
std::vector<ui::TcxGridDBColumn> ColunasDaView() {
    return {{"Pequeno", "PEQUENO", 60}, {"Inteiro", "INTEIRO", 70, false}, {"Grande", "GRANDE", 100},
            {"Texto", "TEXTO", 90},     {"Valor", "VALOR", 80},            {"Momento", "MOMENTO", 140},
            {"Ativo", "ATIVO", 40}};
}

// Short names for the expectation tables. In each row the first one is the title's alignment and
// the second the field's.
constexpr TTextAlign L = TTextAlign::Left, R = TTextAlign::Right, C = TTextAlign::Center;

// Lefts: the first column at 1, each next one 10 pixels right of the previous one's right edge.
const std::vector<TVariante>& Variantes() {
    // Built once on first use. The lambdas only run when a test calls them, so no form is created
    // before there is an application object.
    static const std::vector<TVariante> v{
        {"ListagemDoGrid_SoVisiveis_AlinhamentoDasColunas",
         [](ListagemTest& t) {
             auto* f = new TF_Listagem(ui::Application());
             f->CriaRelatorio(t.Grid(ColunasDoGrid()));
             // Both pointers stay usable after the lambda returns, because the form belongs to the
             // application and lives until TearDown.
             return std::pair{&f->QuickRep(), f->ColumnHeaderBand1};
         },
         {{"PEQUENO", "Pequeno", 1, 60, C, R, "7"},
          {"TEXTO", "Texto", 71, 90, R, C, "Texto"},
          {"VALOR", "VALOR", 171, 80, L, R, "1500,75"},
          {"MOMENTO", "Momento", 261, 140, L, L, "15/12/2026 08:30:00"},
          {"ATIVO", "Ativo", 411, 40, L, L, "True"}}},
        {"Listagem5DoGrid_TodasAsColunas_NumerosADireita",
         [](ListagemTest& t) {
             auto* f = new TF_Listagem5(ui::Application());
             // The hidden INTEIRO takes its place: it starts at 71 and is 70 wide, so TEXTO moves
             // from 71 to 71 + 70 + 10 = 151, and everything after it shifts by the same 80
             // pixels.
             f->CriaRelatorio(t.Grid(ColunasDoGrid()));
             return std::pair{&f->QuickRep(), f->ColumnHeaderBand1};
         },
         {{"PEQUENO", "Pequeno", 1, 60, R, R, "7"},
          {"INTEIRO", "Inteiro", 71, 70, R, R, "70000"},
          {"TEXTO", "Texto", 151, 90, L, L, "Texto"},
          {"VALOR", "VALOR", 251, 80, R, R, "1500,75"},
          {"MOMENTO", "Momento", 341, 140, L, L, "15/12/2026 08:30:00"},
          {"ATIVO", "Ativo", 491, 40, L, L, "True"}}},
        {"Listagem5DaView_TodasAsColunas_TextoEDataADireita",
         [](ListagemTest& t) {
             auto* f = new TF_Listagem5(ui::Application());
             // From a view, text and timestamps go to the right as well as numbers, for both title
             // and field. The boolean is the one type here that stays on the left.
             f->CriaRelatorio(t.template GridView<ui::TcxGridDBTableView>(ColunasDaView()));
             return std::pair{&f->QuickRep(), f->ColumnHeaderBand1};
         },
         {{"PEQUENO", "Pequeno", 1, 60, R, R, "7"},
          {"INTEIRO", "Inteiro", 71, 70, R, R, "70000"},
          {"GRANDE", "Grande", 151, 100, R, R, "9000000000"},
          {"TEXTO", "Texto", 261, 90, R, R, "Texto"},
          {"VALOR", "Valor", 361, 80, R, R, "1500,75"},
          {"MOMENTO", "Momento", 451, 140, R, R, "15/12/2026 08:30:00"},
          {"ATIVO", "Ativo", 601, 40, L, L, "True"}}},
        {"Listagem5DaViewEmBandas_SoVisiveis",
         [](ListagemTest& t) {
             auto* f = new TF_Listagem5(ui::Application());
             // Same columns and same listing class as above; only the view type differs. Without
             // INTEIRO, GRANDE starts at 71 instead of 151, and each later column also lies 80
             // pixels further left.
             f->CriaRelatorio(t.template GridView<ui::TcxGridDBBandedTableView>(ColunasDaView()));
             return std::pair{&f->QuickRep(), f->ColumnHeaderBand1};
         },
         {{"PEQUENO", "Pequeno", 1, 60, R, R, "7"},
          {"GRANDE", "Grande", 71, 100, R, R, "9000000000"},
          {"TEXTO", "Texto", 181, 90, R, R, "Texto"},
          {"VALOR", "Valor", 281, 80, R, R, "1500,75"},
          {"MOMENTO", "Momento", 371, 140, R, R, "15/12/2026 08:30:00"},
          {"ATIVO", "Ativo", 521, 40, L, L, "True"}}},
    };
    return v;
}

TEST_F(ListagemColunas, EachVariantPrintsItsColumnsInOrderWidthAndAlignment) {
    // One row with one value of each type. 70000 does not fit in a smallint and 9000000000 does
    // not fit in 32 bits, so a field read through too narrow a type would print a different
    // number.
    Open(kTiposSql);
    for (const TVariante& variante : Variantes()) {
        SCOPED_TRACE(variante.Nome);
        auto [report, header] = variante.Cria(*this);
        std::vector<std::string> expectedNames;
        for (const auto& e : variante.Esperado) expectedNames.push_back("Titulo_" + e.Campo);
        // Checked on the band before layout. The comparison covers order and completeness, so a
        // hidden column that slipped in fails here with its name shown.
        EXPECT_EQ(Names(*header), expectedNames);

        const TPageModel& pages = Prepare(*report);
        // Stops the test if the page is missing, since the next line indexes it without a check.
        ASSERT_EQ(pages.PageCount(), 1);
        const TReportPage& page = pages.Pages[0];
        for (const TColunaEsperada& e : variante.Esperado) {
            SCOPED_TRACE(e.Campo);
            // The listing names its printables after the field, not the title: VALOR without a
            // title is still Titulo_VALOR and Campo_VALOR. With a single data row each name must
            // occur exactly once.
            const auto titles = Items(page, "Titulo_" + e.Campo);
            const auto fields = Items(page, "Campo_" + e.Campo);
            ASSERT_EQ(titles.size(), 1u);
            ASSERT_EQ(fields.size(), 1u);
            EXPECT_EQ(titles[0]->Text, e.Titulo);
            EXPECT_TRUE(titles[0]->Font.Style.Bold);
            EXPECT_EQ(titles[0]->Align, e.AlinhamentoTitulo);
            EXPECT_EQ(fields[0]->Text, e.Texto);
            EXPECT_EQ(fields[0]->Align, e.AlinhamentoCampo);
            // Title and field share the column's left edge and width.
            for (const TPageItem* item : {titles[0], fields[0]}) {
                // For TEXTO in the first variant this is 10 + 71 * 0.2646, about 28.8 mm from the
                // paper's edge.
                EXPECT_NEAR(item->Rect.Left, kMargin + e.Left * kPx, 1e-9);
                EXPECT_NEAR(item->Rect.Width, e.Width * kPx, 1e-9);
            }
            EXPECT_GT(fields[0]->Rect.Top, titles[0]->Rect.Top);
        }
        // Transparent titles on the silver column band: no background of their own.
        EXPECT_TRUE(Items(page, "Titulo_" + variante.Esperado[0].Campo, TItemKind::Rect).empty());
        EXPECT_EQ(Items(page, "ColumnHeaderBand1", TItemKind::Rect).at(0)->Brush.Color, report::clSilver);
    }
}

// Needs neither database nor application: it calls the type rule of the listings directly. Types
// that are not numbers, ftUnknown among them, fall back to the left.
TEST(ListagemAlinhamento, NumberTypesAlignRight) {
    using frame::listagem::AlinhamentoNumerico;
    const std::pair<db::TFieldType, TAlignment> cases[] = {
        {db::ftSmallint, TAlignment::taRightJustify}, {db::ftInteger, TAlignment::taRightJustify},
        {db::ftLargeint, TAlignment::taRightJustify}, {db::ftFloat, TAlignment::taRightJustify},
        {db::ftCurrency, TAlignment::taRightJustify}, {db::ftBCD, TAlignment::taRightJustify},
        {db::ftString, TAlignment::taLeftJustify},    {db::ftDate, TAlignment::taLeftJustify},
        {db::ftDateTime, TAlignment::taLeftJustify},  {db::ftBoolean, TAlignment::taLeftJustify},
        {db::ftMemo, TAlignment::taLeftJustify},      {db::ftUnknown, TAlignment::taLeftJustify},
    };
    for (const auto& [type, expected] : cases) EXPECT_EQ(AlinhamentoNumerico(type), expected) << db::FieldTypeName(type);
}

// ---- landscape and columns left out ----

struct TCasoLargura {
    // Also becomes the name of the test instance, so it has to be unique and made of letters,
    // digits or underscores only.
    const char* Nome;
    std::vector<int> Larguras;  // of the columns A, B, C, D
    bool Paisagem;
    // In print order. A column that has a width above but no entry here is expected to be left
    // out.
    std::vector<std::pair<std::string, double>> Impressas;  // field and left, pixels
};

// Takes WithParamInterface rather than TestWithParam, because ListagemTest already brings the
// gtest Test base and a second one would make it ambiguous.
class ListagemLargura : public ListagemTest, public testing::WithParamInterface<TCasoLargura> {};

TEST_P(ListagemLargura, TurnsToLandscapeAndLeavesOutWhatStillDoesNotFit) {
    const TCasoLargura& caso = GetParam();
    Open("select 'a' a, 'b' b, 'c' c, 'd' d from dual");
    std::vector<ui::TcxGridDBColumn> columns;
    const char* names[] = {"A", "B", "C", "D"};
    // The letter serves as both title and field name, matching the aliases in the query. There are
    // four names, so a case can have four widths at most.
    for (size_t i = 0; i < caso.Larguras.size(); ++i) columns.push_back({names[i], names[i], caso.Larguras[i]});
    auto* f = new TF_Listagem5(ui::Application());
    f->CriaRelatorio(GridView<ui::TcxGridDBTableView>(columns));

    // The orientation is already settled by CriaRelatorio, before any layout. Widths that need
    // more than the upright band turn the page, and only then is a column dropped if it ends
    // beyond the landscape band.
    EXPECT_EQ(f->QuickRep().Page.Orientation, caso.Paisagem ? report::TPrinterOrientation::poLandscape
                                                            : report::TPrinterOrientation::poPortrait);
    std::vector<std::string> printed;
    for (const auto& [field, left] : caso.Impressas) printed.push_back("Titulo_" + field);
    EXPECT_EQ(Names(*f->ColumnHeaderBand1), printed);

    const TReportPage& page = Prepare(f->QuickRep()).Pages.at(0);
    EXPECT_DOUBLE_EQ(page.WidthMM, caso.Paisagem ? 297 : 210);
    for (const auto& [field, left] : caso.Impressas) {
        ASSERT_EQ(Items(page, "Campo_" + field).size(), 1u) << field;
        EXPECT_NEAR(Items(page, "Campo_" + field)[0]->Rect.Left, kMargin + left * kPx, 1e-9) << field;
    }
    // Footer items move with the wider band; the page number stays at the right edge.
    const double shift = caso.Paisagem ? 328 : 0;
    EXPECT_DOUBLE_EQ(f->QRLabel5->Left, 400 + shift);
    EXPECT_DOUBLE_EQ(f->QRSysData1->Left, 462 + shift);
    EXPECT_DOUBLE_EQ(f->QRLabel6->Left, 610 + shift);
    EXPECT_DOUBLE_EQ(f->QRSysData2->Left, 668 + shift);
    EXPECT_NEAR(Items(page, "QRLabel5").at(0)->Rect.Left, kMargin + (400 + shift) * kPx, 1e-9);
    EXPECT_NEAR(Items(page, "QRLabel6").at(0)->Rect.Left, kMargin + (610 + shift) * kPx, 1e-9);
    // Measured from the paper, so it holds in both orientations: 200 mm upright and 287 mm in
    // landscape. The title on the next line ends at the same edge.
    EXPECT_NEAR(Items(page, "QRSysData2").at(0)->Rect.Right(), page.WidthMM - kMargin, 1e-9);
    EXPECT_NEAR(Items(page, "QRLabel1").at(0)->Rect.Right(), page.WidthMM - kMargin, 1e-9);
}

// The band is 718.1 pixels wide in portrait and 1046.9 in landscape.
INSTANTIATE_TEST_SUITE_P(
    Casos, ListagemLargura,
    testing::Values(
        TCasoLargura{"CabeEmRetrato", {100, 200, 150, 200}, false, {{"A", 1}, {"B", 111}, {"C", 321}, {"D", 481}}},
        // C ends at 921: landscape, and everything fits there.
        TCasoLargura{"SoCabeEmPaisagem", {300, 300, 300, 100}, true, {{"A", 1}, {"B", 311}, {"C", 621}, {"D", 931}}},
        // B ends at 811: landscape; C would end at 1121 and is left out; D takes C's place.
        TCasoLargura{"LargaDemaisAteParaPaisagem", {400, 400, 300, 100}, true, {{"A", 1}, {"B", 411}, {"D", 821}}}),
    [](const testing::TestParamInfo<TCasoLargura>& caso) { return std::string(caso.param.Nome); });

// ---- pages, frame and data ----

TEST_F(ListagemTest, PageBreaksRepeatTheFrameAndTheColumnTitles) {
    // 120 rows give two full pages of 51 and a last one of 18, so the test covers full pages, a
    // part-filled one and two breaks.
    Open("select g codigo, 'Cliente ' || g nome from generate_series(1, 120) g order by g");
    // Puts the cursor in the middle of the data. The report must still start at row 1, and the
    // position is checked again at the end.
    q.SetRecNo(7);  // the screen's current row
    auto* f = new TF_Listagem5(ui::Application());
    f->CriaRelatorio(GridView<ui::TcxGridDBTableView>({{"Código", "CODIGO", 60}, {"Nome", "NOME", 200}}));
    f->QRLabel1->Caption = "Listagem Clientes";
    const TPageModel& pages = Prepare(f->QuickRep());

    // A4 less the margins is 1046.9 pixels high; header 66, column titles 20 and footer 30
    // leave 930.9 for details of 18 pixels: 51 rows a page.
    ASSERT_EQ(pages.PageCount(), 3);
    // Runs on across the pages instead of starting over on each, so a row lost or printed twice at
    // a page break makes every later comparison fail.
    int next = 1;
    for (const TReportPage& page : pages.Pages) {
        SCOPED_TRACE(page.Number);
        EXPECT_EQ(Texts(page, "QRLabel1"), std::vector<std::string>{"Listagem Clientes"});
        EXPECT_EQ(Texts(page, "Titulo_CODIGO"), std::vector<std::string>{"Código"});
        EXPECT_EQ(Texts(page, "Titulo_NOME"), std::vector<std::string>{"Nome"});
        EXPECT_EQ(Texts(page, "QRSysData2"), std::vector<std::string>{std::to_string(page.Number)});
        EXPECT_EQ(Texts(page, "QRSysData1"), std::vector<std::string>{"15/12/2026 10:00:00"});
        EXPECT_EQ(Texts(page, "QRLabel4"), std::vector<std::string>{" KORVA - Sistemas Corporativos"});
        const auto codes = Texts(page, "Campo_CODIGO");
        EXPECT_EQ(codes.size(), page.Number < 3 ? 51u : 18u);
        for (const std::string& code : codes) EXPECT_EQ(code, std::to_string(next++));
        // Column titles sit right under the page header on every page.
        EXPECT_NEAR(Items(page, "Titulo_CODIGO").at(0)->Rect.Top, kMargin + 66 * kPx, 1e-9);
        // The listing has no rules.
        EXPECT_TRUE(Items(page, "QRShape2", TItemKind::Line).empty());
        EXPECT_TRUE(Items(page, "ShapeRodape", TItemKind::Line).empty());
    }
    // One past the last code: confirms that all 120 rows were seen, which the comparisons inside
    // the loop would not show if rows were missing at the end.
    EXPECT_EQ(next, 121);
    EXPECT_EQ(Texts(pages.Pages[2], "Campo_NOME").back(), "Cliente 120");
    EXPECT_EQ(q.RecNo(), 7);  // the report read the rows without moving the dataset
}

// Lays out the two base reports by themselves. The test gives neither of them a dataset, and each
// still prints one page with its frame, so whatever is found here comes from the base and not from
// a listing.
TEST_F(ListagemTest, FramesOfTheTwoBasesWithTheirRules) {
    Open("select 1 codigo from dual");
    auto* plain = new TF_Relatorio_Default(ui::Application());
    auto* withLogo = new TF_Relatorio_Default5(ui::Application());
    const TReportPage plainPage = Prepare(plain->QuickRep()).Pages.at(0);
    const TReportPage logoPage = Prepare(withLogo->QuickRep()).Pages.at(0);

    EXPECT_EQ(Texts(plainPage, "QRLabel1"), std::vector<std::string>{"Título do Relatório"});
    EXPECT_EQ(Items(plainPage, "QRLabel1").at(0)->Font.Name, "Tahoma");
    EXPECT_EQ(Items(logoPage, "QRLabel1").at(0)->Font.Name, "Arial");
    EXPECT_DOUBLE_EQ(Items(logoPage, "QRLabel1").at(0)->Font.Size, 14);
    EXPECT_EQ(Texts(plainPage, "QRLabel4"), std::vector<std::string>{"KORVA - Sistemas Corporativos"});
    // The leading blank is part of this base's caption and the plain base has none. TF_Listagem5
    // prints the text with the blank as well.
    EXPECT_EQ(Texts(logoPage, "QRLabel4"), std::vector<std::string>{" KORVA - Sistemas Corporativos"});
    for (const TReportPage* page : {&plainPage, &logoPage}) {
        EXPECT_EQ(Texts(*page, "QRLabel5"), std::vector<std::string>{"Emissão:"});
        EXPECT_EQ(Texts(*page, "QRLabel6"), std::vector<std::string>{"Página:"});
        EXPECT_EQ(Texts(*page, "QRSysData1"), std::vector<std::string>{"15/12/2026 10:00:00"});
        EXPECT_EQ(Texts(*page, "QRSysData2"), std::vector<std::string>{"1"});
    }
    // Header rule and footer rule of each frame.
    EXPECT_EQ(Items(plainPage, "QRShape1", TItemKind::Line).size(), 1u);
    EXPECT_EQ(Items(plainPage, "QRShape2", TItemKind::Line).size(), 1u);
    EXPECT_EQ(Items(logoPage, "QRShape2", TItemKind::Line).size(), 1u);
    EXPECT_EQ(Items(logoPage, "ShapeRodape", TItemKind::Line).size(), 1u);
    EXPECT_EQ(withLogo->QuickRep().ReportTitle, "Visualização");
}

// The plain base's title is Tahoma 14 in a 418-pixel label: measured in the screens' family (as
// the reports now measure it) the longest title of the bordereau listings fits, drawn whole.
TEST_F(ListagemTest, TheBasesTitleFitsItsLabelMeasuredAsOnTheScreens) {
    // With another font in Tahoma's place the widths below would say nothing about the real title,
    // so the test stops here with the name of the package.
    ASSERT_TRUE(ui::MetricCompatibleTahoma()) << "the metric-compatible Tahoma (Debian package fonts-wine) is missing";
    Open("select 1 codigo from dual");
    const std::string titulo = "Relação de Borderôs por Período de Emissão";
    auto* f = new TF_Relatorio_Default(ui::Application());
    f->QRLabel1->Caption = titulo;
    const double largura = f->QRLabel1->Width;
    EXPECT_EQ(largura, 418);
    report::TTextMeasurer medida;
    // The measurer answers in millimetres; dividing by kPx gives form pixels, which can be
    // compared with the label's width and with the screen's measurement.
    const double noRelatorio = medida.WidthMM(QString::fromStdString(titulo), f->QRLabel1->Font()) / kPx;
    const double naTela = QFontMetricsF(ui::ScreenFont("Tahoma", 14)).horizontalAdvance(QString::fromStdString(titulo));
    // At 14 * 96 / 72 = 18.67 pixels instead of 19, the 374 pixels of the screen become about 367
    // in the report, well inside the label's 418.
    EXPECT_NEAR(naTela, 374, 2);
    EXPECT_LE(noRelatorio, largura);
    // The same family: the screens draw 14 points as 19 pixels, a report as 14 * 96 / 72.
    EXPECT_NEAR(noRelatorio, naTela * (14.0 * 96 / 72) / 19, 2) << "the report measures as the screens do";

    // Drawn whole: right of the logo, every dark pixel of the title's line lies inside its label
    // and they span the measured width.
    const TReportPage page = Prepare(f->QuickRep()).Pages.at(0);
    const TPageItem& item = *Items(page, "QRLabel1").at(0);
    // At 96 dots per inch one image pixel is one form pixel, so positions divided by kPx can be
    // used directly as image coordinates.
    const QImage foto = report::RenderPageImage(page, 96);
    testfoto::Guarda(foto, "titulo");
    const int topo = static_cast<int>(item.Rect.Top / kPx), base = static_cast<int>(item.Rect.Bottom() / kPx);
    const double inicio = item.Rect.Left / kPx, fim = item.Rect.Right() / kPx;
    // Right edge of the logo in image pixels. The scan starts after it, because dark pixels of the
    // logo on the same rows would be taken for the title.
    const double logo = kMargin / kPx + f->QRImage1->Left + f->QRImage1->Width;
    // Requires a clear gap of more than 30 pixels between logo and label, so text running out of
    // the label on the left is found by the scan instead of being hidden behind the logo.
    ASSERT_LT(logo, inicio - 30);
    // Start values outside the picture on the opposite sides. If no dark pixel is found they stay
    // crossed, the span is negative and the last check fails, so an unprinted title cannot pass.
    int esquerda = foto.width(), direita = -1;
    for (int y = topo; y <= base; ++y)
        for (int x = static_cast<int>(logo) + 1; x < foto.width(); ++x)
            if (qGray(foto.pixel(x, y)) < 128) {
                esquerda = std::min(esquerda, x);
                direita = std::max(direita, x);
            }
    EXPECT_GE(esquerda, inicio - 1);
    EXPECT_LE(direita, fim + 1);
    // The span of dark pixels is a little different from the measured advance, which includes the
    // blank at the sides of the letters. A title cut off by its label would come out far shorter
    // than 6 pixels allow.
    EXPECT_NEAR(direita - esquerda, noRelatorio, 6);
}

TEST_F(ListagemTest, LogoFromTheCompanyTableReadOncePerReport) {
    Open("select 1 codigo from dual");
    // Only its size matters: 8 x 4 cannot be confused with the company's 2 x 2 bitmap, so the size
    // tells which picture was printed.
    const QImage design(8, 4, QImage::Format_RGB32);  // stands for the design-time picture
    struct TBase {
        const char* Nome;
        std::function<report::TQRImage*()> Cria;
    };
    const TBase bases[] = {
        {"TF_Listagem", [&] {
             auto* f = new TF_Listagem(ui::Application());
             f->CriaRelatorio(Grid({{"CODIGO", "Código", 60}}));
             return f->QRImage1;
         }},
        {"TF_Listagem5", [&] {
             auto* f = new TF_Listagem5(ui::Application());
             f->CriaRelatorio(Grid({{"CODIGO", "Código", 60}}));
             return f->QRImage1;
         }},
    };
    for (const TBase& base : bases) {
        SCOPED_TRACE(base.Nome);
        // Repeated in every round, because the round before leaves the session on company 2.
        Db().Execute("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(1); END;");
        report::TQRImage* logo = base.Cria();
        // Set after the listing is built and before it is laid out, which shows that the logo is
        // fetched during Prepare and replaces whatever picture was there.
        logo->Picture = design;
        report::TQuickRep& report = logo->Parent()->Report();
        auto images = Items(Prepare(report).Pages.at(0), "QRImage1", TItemKind::Image);
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0]->Picture.size(), QSize(2, 2));  // the company's 2 x 2 bitmap
        EXPECT_NEAR(images[0]->Rect.Left, kMargin, 1e-9);   // stretched to its box
        EXPECT_NEAR(images[0]->Rect.Top, kMargin + 2 * kPx, 1e-9);
        EXPECT_NEAR(images[0]->Rect.Width, 150 * kPx, 1e-9);
        EXPECT_NEAR(images[0]->Rect.Height, 56 * kPx, 1e-9);
        // The image's Tag records that the logo has been read: 0 before the first layout, 1 after
        // it. That mark is what the next step relies on.
        EXPECT_EQ(logo->Tag, 1);

        // Printed again after the session moved to a company without a logo: not read again.
        Db().Execute("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(2); END;");
        // Looked up again because the report has been laid out anew. The picture is still 2 x 2
        // although the session is now on company 2.
        images = Items(Prepare(report).Pages.at(0), "QRImage1", TItemKind::Image);
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0]->Picture.size(), QSize(2, 2));

        // A new report for the company without a logo: the logo area stays empty.
        report::TQRImage* empty = base.Cria();
        empty->Picture = design;
        EXPECT_TRUE(Items(Prepare(empty->Parent()->Report()).Pages.at(0), "QRImage1", TItemKind::Image).empty());
        // The design picture is removed from the image itself, not merely skipped in printing. A
        // company without a logo therefore never shows the design-time one.
        EXPECT_TRUE(empty->Picture.isNull());

        // A disabled logo image is left alone.
        report::TQRImage* disabled = base.Cria();
        // Has to be set before Prepare, where the reading happens. The Tag staying at 0 shows that
        // no read was attempted.
        disabled->Enabled = false;
        Prepare(disabled->Parent()->Report());
        EXPECT_EQ(disabled->Tag, 0);
    }
}

TEST_F(ListagemTest, EmptyDatasetPrintsNothingOrOnlyTheFrame) {
    // The false condition yields no rows but still describes the columns, so the listing can be
    // built normally and only the data is missing.
    Open("select codigo_empresa, razao_social from korva_fis.empresa where 1 = 0");
    const std::vector<ui::TColumn> columns{{"CODIGO_EMPRESA", "Código", 60}, {"RAZAO_SOCIAL", "Razão Social", 250}};

    auto* plain = new TF_Listagem(ui::Application());
    plain->CriaRelatorio(Grid(columns));
    // No pages at all, not one empty page: code that takes the first page has to check the count.
    // TF_Listagem5 below differs and prints its frame with the column titles.
    EXPECT_EQ(Prepare(plain->QuickRep()).PageCount(), 0);

    auto* five = new TF_Listagem5(ui::Application());
    five->CriaRelatorio(Grid(columns));
    const TPageModel& pages = Prepare(five->QuickRep());
    ASSERT_EQ(pages.PageCount(), 1);
    const TReportPage& page = pages.Pages[0];
    EXPECT_EQ(Texts(page, "Titulo_RAZAO_SOCIAL"), std::vector<std::string>{"Razão Social"});
    EXPECT_TRUE(Items(page, "Campo_CODIGO_EMPRESA").empty());
    EXPECT_EQ(Texts(page, "QRSysData2"), std::vector<std::string>{"1"});
    EXPECT_EQ(Items(page, "QRImage1", TItemKind::Image).size(), 1u);
}

// Covers both ways of having nothing to list: a grid with columns but no data source, and no view
// at all. CriaRelatorio returns with the bands empty and the report's DataSet unset.
TEST_F(ListagemTest, GridWithoutDatasetLeavesTheListingAlone) {
    auto* grid = new ui::TDBGrid(ui::Application(), "SemDados");
    grid->Columns = {{"CODIGO", "Código", 60}};
    auto* f = new TF_Listagem5(ui::Application());
    f->CriaRelatorio(grid);
    // The cast chooses the overload; a bare nullptr would fit more than one kind of grid.
    f->CriaRelatorio(static_cast<ui::TcxGridDBTableView*>(nullptr));
    EXPECT_EQ(f->ColumnHeaderBand1->PrintableCount(), 0);
    EXPECT_EQ(f->DetailBand1->PrintableCount(), 0);
    EXPECT_EQ(f->QuickRep().DataSet, nullptr);
}

// The suffix goes only to a second form of the same class: TF_Listagem keeps its plain name beside
// two TF_Listagem5.
TEST_F(ListagemTest, SecondListingOpenAtOnceTakesAFreeName) {
    auto* first = new TF_Listagem5(ui::Application());
    auto* second = new TF_Listagem5(ui::Application());
    auto* plain = new TF_Listagem(ui::Application());
    EXPECT_EQ(first->Name(), "F_Listagem5");
    EXPECT_EQ(second->Name(), "F_Listagem5_1");
    EXPECT_EQ(plain->Name(), "F_Listagem");
    // Freeing the first form releases its name, and the third takes it. The second is not renamed,
    // so it can still be found as F_Listagem5_1.
    ui::Free(first);
    auto* third = new TF_Listagem5(ui::Application());
    EXPECT_EQ(third->Name(), "F_Listagem5");
    EXPECT_EQ(ui::Application()->FindComponent("F_Listagem5_1"), second);
}

constexpr const char* kTextoLongo =
    "Cobrança de títulos vencidos em dezembro com juros e multa calculados pelo banco cobrador";

TEST_F(ListagemTest, LongTextIsClippedToItsRowWithoutFragmentsOfASecondLine) {
    // With widths 40, 150 and 40 the description lies from 1 + 40 + 10 = 51 to 201 and the next
    // column starts at 211. The text is far too long for 150 pixels.
    Open(std::string("select 1 codigo, '") + kTextoLongo + "' descricao, 'x' depois from dual");
    auto* f = new TF_Listagem5(ui::Application());
    f->CriaRelatorio(GridView<ui::TcxGridDBTableView>(
        {{"Código", "CODIGO", 40}, {"Descrição", "DESCRICAO", 150}, {"Depois", "DEPOIS", 40}}));
    const TReportPage& page = Prepare(f->QuickRep()).Pages.at(0);
    // The 17-pixel box of the field holds one line: it prints whole; the second line would show
    // only its top under the row, so it is not printed at all.
    const auto lines = Items(page, "Campo_DESCRICAO");
    ASSERT_EQ(lines.size(), 1u);
    const std::string& first = lines[0]->Text;
    // Compares by bytes on both sides, so the accented letters, two bytes each in UTF-8, do not
    // disturb it. The printed line must be an exact beginning of the text.
    EXPECT_EQ(std::string(kTextoLongo).substr(0, first.size()), first);
    EXPECT_EQ(kTextoLongo[first.size()], ' ');  // broken at a blank
    EXPECT_LT(first.size(), std::string(kTextoLongo).size());
    for (const TPageItem* line : lines) {
        EXPECT_TRUE(line->Clipped);
        EXPECT_NEAR(line->Clip.Left, kMargin + 51 * kPx, 1e-9);  // never into the next column
        EXPECT_NEAR(line->Clip.Right(), kMargin + 201 * kPx, 1e-9);
        EXPECT_NEAR(line->Clip.Height, 17 * kPx, 1e-9);
    }
    EXPECT_NEAR(Items(page, "Campo_DEPOIS").at(0)->Rect.Left, kMargin + 211 * kPx, 1e-9);
}

// The opposite of the clipped listing field: with AutoStretch the same text prints whole, and the
// row grows with it. The report has its own detail band on the base instead of columns taken from
// a grid.
TEST_F(ListagemTest, StretchingMemoOfADescendantReportWrapsAndGrowsItsRow) {
    Open(std::string("select g codigo, case when g = 1 then '") + kTextoLongo +
         "' else 'curta' end descricao from generate_series(1, 2) g order by g");
    // A report of a screen on the base with the logo: its own detail band with a growing memo.
    auto* f = new TF_Relatorio_Default5(ui::Application());
    report::TDataSetRowSource rows(q);
    // The band's rows come from the report's DataSet, while each field reads through its own
    // DataSet. All three are set to the same source so that the fields follow the row being
    // printed.
    f->QuickRep().DataSet = &rows;
    auto& detail = f->QuickRep().AddBand("Detalhe", report::TQRBandType::rbDetail);
    detail.Height = 18;
    auto& memo = detail.Add<report::TQRDBText>("DESCRICAO");
    memo.SetBounds(100, 0, 200, 17);
    memo.DataSet = &rows;
    memo.DataField = "DESCRICAO";
    memo.AutoStretch = true;
    auto& code = detail.Add<report::TQRDBText>("CODIGO");
    code.SetBounds(0, 0, 60, 17);
    code.DataSet = &rows;
    code.DataField = "CODIGO";

    const TReportPage& page = Prepare(f->QuickRep()).Pages.at(0);
    const auto lines = Items(page, "DESCRICAO");
    ASSERT_GE(lines.size(), 4u);  // three or more lines of the first row, one of the second
    std::string joined;
    // Joins every line but the last, which belongs to the second row. Wrapping uses up the blank
    // at each break, so putting one blank back must give the original text.
    for (size_t i = 0; i + 1 < lines.size(); ++i) joined += (i ? " " : "") + lines[i]->Text;
    EXPECT_EQ(joined, kTextoLongo);
    EXPECT_EQ(lines.back()->Text, "curta");
    // The second row starts under the last line of the first.
    const auto codes = Items(page, "CODIGO");
    ASSERT_EQ(codes.size(), 2u);
    // The last line of the first row is the one before the final item. If the band had kept its
    // height of 18 pixels, the second code would lie higher and overlap the wrapped text.
    EXPECT_NEAR(codes[1]->Rect.Top, lines[lines.size() - 2]->Rect.Bottom(), 1e-6);
}

// ---- the caller's sequence and the output ----

TEST_F(ListagemTest, CallerSequencePreviewPdfAndPageImage) {
    // Walks through the calls a screen makes, in their order: create, build from the grid, set the
    // title, preview, free. Between preview and free the same report is also written as PDF and as
    // a picture.
    Open("select codigo_empresa, razao_social, nome_fantasia, cnpj from korva_fis.empresa order by 1");
    ui::TColumn codigo{"CODIGO_EMPRESA", "Código", 60};
    codigo.Alignment = ui::TAlignment::taRightJustify;
    ui::TDBGrid* grid = Grid({codigo, {"RAZAO_SOCIAL", "Razão Social", 240}, {"NOME_FANTASIA", "Fantasia", 150},
                              {"CNPJ", "CNPJ", 140}});

    // Create with the application as owner, build from the grid, title, preview, free.
    TF_Listagem* F_Listagem = nullptr;
    ui::Application()->CreateForm(F_Listagem);
    // The form is not passed to the fixture's Prepare here, so the clock is set by hand, ahead of
    // the preview that lays the pages out.
    F_Listagem->QuickRep().SetClock(&clock);
    F_Listagem->CriaRelatorio(grid);
    // Set after CriaRelatorio and before Preview: the hook reads the caption from the report when
    // it is called, and the PDF is expected to carry the same title.
    F_Listagem->QRLabel1->Caption = std::string("Listagem ") + "Empresas";
    F_Listagem->Preview();
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(previews[0].Title, "Listagem Empresas");
    EXPECT_EQ(previews[0].Pages, 1);

    const auto dir = OutputDir();
    const auto pdf = dir / "listagem.pdf";
    F_Listagem->QuickRep().ExportToPdf(pdf.string());
    // The -layout option keeps the columns of a row on one line, which the patterns below need;
    // the final dash sends the text to standard output, where Executa collects it.
    const std::string text = testproc::Executa("pdftotext -layout '" + pdf.string() + "' -").second;
    EXPECT_NE(text.find("Listagem Empresas"), std::string::npos) << text;
    EXPECT_TRUE(std::regex_search(text, std::regex("Código +Razão Social +Fantasia +CNPJ")))
        << text;
    EXPECT_TRUE(std::regex_search(
        text, std::regex("1 +Korva Demonstração Ltda +Korva Demo +11.222.333/0001-81")))
        << text;
    EXPECT_TRUE(std::regex_search(
        text, std::regex("2 +Comércio São João S.A. +São João +44.555.666/0001-72")))
        << text;
    EXPECT_TRUE(std::regex_search(
        text, std::regex("KORVA - Sistemas Corporativos +Emissão: +15/12/2026 10:00:00 +Página: +1")))
        << text;

    // The page as a picture: the silver column band lies where the model puts it.
    const QImage image = F_Listagem->QuickRep().RenderPage(0, 96);
    ASSERT_FALSE(image.isNull());
    image.save(QString::fromStdString((dir / "listagem.png").string()));
    const auto band = Items(F_Listagem->QuickRep().PreparedPages().Pages[0], "ColumnHeaderBand1", TItemKind::Rect);
    ASSERT_EQ(band.size(), 1u);
    // Image pixels per millimetre at 96 dots per inch, about 3.78.
    const double k = 96 / 25.4;
    // Samples 1 mm in from the band's left edge and 0.5 mm below its top, so rounding cannot land
    // on the border. A band starting at 10 mm gives x = 11 * 3.78, cut to 41.
    const int x = static_cast<int>((band[0]->Rect.Left + 1) * k);
    const int y = static_cast<int>((band[0]->Rect.Top + 0.5) * k);
    EXPECT_EQ(report::TColor(image.pixel(x, y)), report::clSilver);
    // Leaves a picture of the PDF page in the test's folder next to the direct rendering. Its
    // result is not checked.
    testproc::Executa("pdftoppm -png -r 72 -f 1 -l 1 '" + pdf.string() + "' '" + (dir / "listagem_pdf").string() + "'");

    // Frees the form and clears the variable, so the caller is not left with a pointer to a form
    // that no longer exists.
    ui::FreeAndNil(F_Listagem);
    EXPECT_EQ(F_Listagem, nullptr);
}

}  // namespace
