// Page model of band reports: page breaks, empty data, disabled and skipped bands, header and
// footer options, system data.

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "report/QuickRep.h"
#include "ReportTestUtil.h"

namespace korva::report {
namespace {

using test::Clients;
using test::ItemsNamed;
using test::TextsNamed;
using test::TListing;

// The rows are numbered through the whole report, so the test catches a row lost or printed twice
// at a page break as well as a wrong count on a page.
TEST(ReportLayout, PageBreaksRepeatPageAndColumnHeaders) {
    TListRowSource data = Clients(100);
    TListing listing(&data);
    const TPageModel model = listing.Report.Prepare();

    // Body area per page: 297 - 10 (top) - 20 (header) - 8 (columns) ... 277 (footer at 277):
    // 239 mm hold 47 rows of 5 mm; 100 rows give 47 + 47 + 6.
    ASSERT_EQ(model.PageCount(), 3);
    const int expectedRows[] = {47, 47, 6};
    // Carried over from page to page and not reset, so the first row of page 2 must be "Cliente
    // 48" and that of page 3 "Cliente 95".
    int next = 1;
    for (int p = 0; p < 3; ++p) {
        const TReportPage& page = model.Pages[static_cast<size_t>(p)];
        EXPECT_EQ(page.Number, p + 1);
        EXPECT_EQ(TextsNamed(page, "Titulo"), std::vector<std::string>{"Listagem de Clientes"});
        ASSERT_EQ(ItemsNamed(page, "TituloNome").size(), 1u);
        // The top margin of 10, the page header of 20 and the label's own offset of 1 inside its
        // band give 31.
        EXPECT_DOUBLE_EQ(ItemsNamed(page, "TituloNome")[0]->Rect.Top, 10 + 20 + 1);
        // The column header's silver background is on every page.
        ASSERT_EQ(ItemsNamed(page, "Colunas", TItemKind::Rect).size(), 1u);
        const auto rows = ItemsNamed(page, "CampoNome");
        // The count is asserted before the rows are walked, so a wrong page break stops the test
        // here instead of flooding it with shifted names.
        ASSERT_EQ(static_cast<int>(rows.size()), expectedRows[p]);
        for (size_t r = 0; r < rows.size(); ++r, ++next) {
            EXPECT_EQ(rows[r]->Text, "Cliente " + std::to_string(next));
            // The first row starts at 10 + 20 + 8 = 38. Row 47 (r = 46) starts at 268 and ends at
            // 273; a 48th would end at 278, past the footer's top at 277.
            EXPECT_NEAR(rows[r]->Rect.Top, 38 + 5.0 * static_cast<double>(r), 1e-9);
            EXPECT_LE(rows[r]->Rect.Top + 5, 277 + 1e-9);
        }
        EXPECT_EQ(TextsNamed(page, "Pagina"), std::vector<std::string>{"Página: " + std::to_string(p + 1)});
        // The footer band is 10 high and sits on the bottom margin of 10, so it starts at 277; the
        // label is 2 lower, at 279.
        EXPECT_NEAR(ItemsNamed(page, "Pagina")[0]->Rect.Top, 297 - 10 - 10 + 2, 1e-9);
    }
    // One past the last row: the 100 clients were each met once and in order.
    EXPECT_EQ(next, 101);
}

TEST(ReportLayout, FieldsTakeItsPositionAndAlignment) {
    TListRowSource data = Clients(1);
    TListing listing(&data);
    // The page is copied out of the model, because the model is a temporary that ends with this
    // statement. The item pointers used below point into this copy.
    const TReportPage page = listing.Report.Prepare().Pages.at(0);
    const TPageItem& code = *ItemsNamed(page, "CampoCodigo").at(0);
    // Positions in the model count from the edge of the paper: the left margin of 10 plus the
    // field's own 1.
    EXPECT_DOUBLE_EQ(code.Rect.Left, 10 + 1);
    EXPECT_DOUBLE_EQ(code.Rect.Width, 20);
    EXPECT_EQ(code.Align, TTextAlign::Right);
    EXPECT_EQ(code.Font.Name, "Arial");
}

// Name becomes the suffix of the generated test's name, so it has to be unique in the suite and
// made of letters, digits or underscores. Pages is the count expected from Prepare.
struct TEmptyCase {
    const char* Name;
    bool PrintIfEmpty;
    int Pages;
};

class EmptyDataSource : public testing::TestWithParam<TEmptyCase> {};

// With no rows, PrintIfEmpty decides between no page at all and one page that holds the title, the
// column header, the summary and the footer, but no detail.
TEST_P(EmptyDataSource, PrintsFrameOnlyWhenAsked) {
    TListRowSource data = Clients(0);
    TListing listing(&data);
    listing.Report.PrintIfEmpty = GetParam().PrintIfEmpty;
    auto& summary = listing.Report.AddBand("Resumo", TQRBandType::rbSummary);
    summary.Height = 10;
    summary.Add<TQRLabel>("Total").Caption = "Total: 0";
    const TPageModel model = listing.Report.Prepare();
    ASSERT_EQ(model.PageCount(), GetParam().Pages);
    // The case that prints nothing ends here; the checks below read Pages[0], which an empty model
    // does not have.
    if (model.PageCount() == 0) return;
    const TReportPage& page = model.Pages[0];
    EXPECT_TRUE(ItemsNamed(page, "CampoNome").empty());
    EXPECT_EQ(TextsNamed(page, "Titulo").size(), 1u);
    EXPECT_EQ(TextsNamed(page, "TituloNome").size(), 1u);
    ASSERT_EQ(TextsNamed(page, "Total").size(), 1u);
    EXPECT_DOUBLE_EQ(ItemsNamed(page, "Total")[0]->Rect.Top, 38);  // right under the column header
    EXPECT_EQ(TextsNamed(page, "Pagina"), std::vector<std::string>{"Página: 1"});
}

INSTANTIATE_TEST_SUITE_P(Cases, EmptyDataSource,
                         testing::Values(TEmptyCase{"NothingPrinted", false, 0}, TEmptyCase{"FrameBands", true, 1}),
                         [](const auto& tc) { return std::string(tc.param.Name); });

// A report without a data set differs from one whose data set is empty: its detail band prints
// once, even with PrintIfEmpty off.
TEST(ReportLayout, NoDataSourceMakesOnePass) {
    TQuickRep report;
    report.PrintIfEmpty = false;
    auto& detail = report.AddBand("Detalhe", TQRBandType::rbDetail);
    detail.Add<TQRLabel>("Texto").Caption = "uma vez";
    const TPageModel model = report.Prepare();
    ASSERT_EQ(model.PageCount(), 1);
    EXPECT_EQ(TextsNamed(model.Pages[0], "Texto"), std::vector<std::string>{"uma vez"});
}

// Two ways to leave a band out are compared: BeforePrint clearing its flag during the run, and
// Enabled set to false beforehand. In both the next band moves up into the room.
TEST(ReportLayout, DisabledBandAndSkippedBandTakeNoRoom) {
    TQuickRep report;
    report.Page.TopMargin = 10;
    auto& title = report.AddBand("Titulo", TQRBandType::rbTitle);
    title.Height = 30;
    title.Add<TQRLabel>("TextoTitulo").Caption = "titulo";
    auto& skipped = report.AddBand("Pulada", TQRBandType::rbDetail);
    skipped.Height = 25;
    skipped.Add<TQRLabel>("TextoPulada").Caption = "pulada";
    // The band is still visited, but clearing the flag drops its texts and its height of 25
    // together.
    skipped.BeforePrint = [](TQRBand&, bool& print) { print = false; };
    auto& last = report.AddBand("Ultima", TQRBandType::rbSummary);
    last.Add<TQRLabel>("TextoUltima").Caption = "ultima";

    TPageModel model = report.Prepare();
    EXPECT_TRUE(ItemsNamed(model.Pages[0], "TextoPulada").empty());
    // The summary follows the title directly, at 40; had the skipped band kept its room it would
    // be at 65.
    EXPECT_DOUBLE_EQ(ItemsNamed(model.Pages[0], "TextoUltima").at(0)->Rect.Top, 10 + 30);

    // The same report is prepared again, so Prepare must read Enabled anew and keep nothing of the
    // first run's positions.
    title.Enabled = false;
    model = report.Prepare();
    EXPECT_TRUE(ItemsNamed(model.Pages[0], "TextoTitulo").empty());
    EXPECT_DOUBLE_EQ(ItemsNamed(model.Pages[0], "TextoUltima").at(0)->Rect.Top, 10);
}

// The handler runs once for each row, printed or not, with the source already on that row and
// before the band's texts are taken. That order lets a caption set in it show on the same row.
TEST(ReportLayout, BeforePrintSeesCurrentRowAndCanChangeTexts) {
    TListRowSource data = Clients(6);
    TListing listing(&data);
    auto& flag = listing.Detail->Add<TQRLabel>("Marca");
    flag.SetBounds(120, 0, 30, 5);
    int calls = 0;
    // Captures by reference are fine here because the source and the counter outlive the call of
    // Prepare below.
    listing.Detail->BeforePrint = [&](TQRBand& band, bool& print) {
        ++calls;
        const int code = std::stoi(data.FieldText("CODIGO"));
        print = code % 2 == 1;  // odd rows only
        // The codes run from 1 to 6. Rows 1, 3 and 5 print, and of these just 5 is above 3, hence
        // two "pequeno" and one "grande".
        band.Report().Get<TQRLabel>("Marca").Caption = code > 3 ? "grande" : "pequeno";
    };
    const TReportPage page = listing.Report.Prepare().Pages.at(0);
    // Six calls for three printed rows: a row left out still goes through the handler.
    EXPECT_EQ(calls, 6);
    EXPECT_EQ(TextsNamed(page, "CampoCodigo"), (std::vector<std::string>{"1", "3", "5"}));
    EXPECT_EQ(TextsNamed(page, "Marca"), (std::vector<std::string>{"pequeno", "pequeno", "grande"}));
    const auto rows = ItemsNamed(page, "CampoCodigo");
    EXPECT_DOUBLE_EQ(rows[1]->Rect.Top - rows[0]->Rect.Top, 5);  // no gap for the skipped row
}

// Clearing the flag at the level of the report gives a model without pages, although there are
// three rows to print.
TEST(ReportLayout, ReportBeforePrintCanCancel) {
    TListRowSource data = Clients(3);
    TListing listing(&data);
    listing.Report.BeforePrint = [](TQuickRep&, bool& print) { print = false; };
    EXPECT_EQ(listing.Report.Prepare().PageCount(), 0);
}

// Each flag is copied to the report's option of the same name; Name serves as the suffix of the
// generated test's name.
struct THeaderFooterCase {
    const char* Name;
    bool FirstPageHeader, LastPageFooter;
};

class HeaderFooterOptions : public testing::TestWithParam<THeaderFooterCase> {};

// Each option touches one end of the report: the second page keeps its header and the first page
// its footer in every case.
TEST_P(HeaderFooterOptions, FirstAndLastPage) {
    const auto& c = GetParam();
    // With the first header, page 1 takes 47 rows and page 2 the other 13. Without it the body
    // starts at 18 and 259 mm hold 51 rows, leaving 9. Both ways give two pages, so the count
    // asserted below suits the four cases.
    TListRowSource data = Clients(60);  // two pages
    TListing listing(&data);
    listing.Report.FirstPageHeader = c.FirstPageHeader;
    listing.Report.LastPageFooter = c.LastPageFooter;
    const TPageModel model = listing.Report.Prepare();
    ASSERT_EQ(model.PageCount(), 2);
    EXPECT_EQ(TextsNamed(model.Pages[0], "Titulo").size(), c.FirstPageHeader ? 1u : 0u);
    EXPECT_EQ(TextsNamed(model.Pages[1], "Titulo").size(), 1u);
    EXPECT_EQ(TextsNamed(model.Pages[0], "Pagina").size(), 1u);
    EXPECT_EQ(TextsNamed(model.Pages[1], "Pagina").size(), c.LastPageFooter ? 1u : 0u);
    // Without the first page's header the column header moves up to the top margin.
    EXPECT_DOUBLE_EQ(ItemsNamed(model.Pages[0], "TituloNome").at(0)->Rect.Top, c.FirstPageHeader ? 31 : 11);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeaderFooterOptions,
                         testing::Values(THeaderFooterCase{"Both", true, true}, THeaderFooterCase{"NoFirstHeader", false, true},
                                         THeaderFooterCase{"NoLastFooter", true, false},
                                         THeaderFooterCase{"Neither", false, false}),
                         [](const auto& tc) { return std::string(tc.param.Name); });

// The fixed clock makes the printed date and time exact strings. The report is given a pointer to
// it, so the clock must live until Prepare has run.
TEST(ReportLayout, SystemDataUsesClockAndFormatSettings) {
    TFixedClock clock(EncodeDateTime({2026, 3, 7, 14, 5, 9, 0}));
    TQuickRep report;
    report.SetClock(&clock);
    report.ReportTitle = "Visualização";
    auto& band = report.AddBand("Rodape", TQRBandType::rbPageFooter);
    const std::pair<const char*, TQRSysDataType> kinds[] = {
        {"Data", TQRSysDataType::qrsDate},          {"Hora", TQRSysDataType::qrsTime},
        {"DataHora", TQRSysDataType::qrsDateTime},  {"Titulo", TQRSysDataType::qrsReportTitle},
        {"Numero", TQRSysDataType::qrsDetailNo},    {"Contagem", TQRSysDataType::qrsDetailCount},
    };
    for (const auto& [name, kind] : kinds) band.Add<TQRSysData>(name).Data = kind;
    // Text is put in front of the value, as in "Emissão: 07/03/2026"; the other fields leave it
    // unset and print the bare value.
    report.Get<TQRSysData>("Data").Text = "Emissão: ";
    const TReportPage page = report.Prepare().Pages.at(0);
    EXPECT_EQ(TextsNamed(page, "Data"), std::vector<std::string>{"Emissão: 07/03/2026"});
    EXPECT_EQ(TextsNamed(page, "Hora"), std::vector<std::string>{"14:05:09"});
    EXPECT_EQ(TextsNamed(page, "DataHora"), std::vector<std::string>{"07/03/2026 14:05:09"});
    EXPECT_EQ(TextsNamed(page, "Titulo"), std::vector<std::string>{"Visualização"});
    // Detail number and count are both 1 although the report has neither a data set nor a detail
    // band.
    EXPECT_EQ(TextsNamed(page, "Numero"), std::vector<std::string>{"1"});
    EXPECT_EQ(TextsNamed(page, "Contagem"), std::vector<std::string>{"1"});
}

// A sub-detail with a data set prints once for each of its rows; one without prints once, unless
// its own PrintIfEmpty is off.
TEST(ReportLayout, SubDetailPrintsPerRowOrOnceWhenEmpty) {
    TListRowSource items({"ITEM"});
    items.AddRow({"a"});
    items.AddRow({"b"});
    TQuickRep report;
    auto& sub = report.AddSubDetail("Itens");
    sub.Height = 6;
    // The band's DataSet drives the repetition, while the field has its own DataSet that says
    // where its text is read; both are set to the same source.
    sub.DataSet = &items;
    auto& field = sub.Add<TQRDBText>("CampoItem");
    field.DataSet = &items;
    field.DataField = "ITEM";
    auto& fixed = report.AddSubDetail("Fixa");
    fixed.Height = 6;
    fixed.Add<TQRLabel>("TextoFixo").Caption = "fixo";

    TReportPage page = report.Prepare().Pages.at(0);
    EXPECT_EQ(TextsNamed(page, "CampoItem"), (std::vector<std::string>{"a", "b"}));
    // The two rows of "Itens" take 2 x 6 = 12 below the top margin of 10, so the fixed band starts
    // at 22.
    EXPECT_DOUBLE_EQ(ItemsNamed(page, "TextoFixo").at(0)->Rect.Top, 10 + 12);

    // Unlike the detail of a report without a data set, which ignores the report's PrintIfEmpty, a
    // sub-detail without one obeys its own flag and disappears.
    fixed.PrintIfEmpty = false;
    page = report.Prepare().Pages.at(0);
    EXPECT_TRUE(TextsNamed(page, "TextoFixo").empty());
}

// Both bands would fit on one page, so the second page can come from ForceNewPage alone. The
// forced band starts at the top margin.
TEST(ReportLayout, ForceNewPage) {
    TQuickRep report;
    report.AddBand("Um", TQRBandType::rbTitle).Add<TQRLabel>("A").Caption = "a";
    auto& second = report.AddBand("Dois", TQRBandType::rbSummary);
    second.Add<TQRLabel>("B").Caption = "b";
    second.ForceNewPage = true;
    const TPageModel model = report.Prepare();
    ASSERT_EQ(model.PageCount(), 2);
    EXPECT_DOUBLE_EQ(ItemsNamed(model.Pages[1], "B").at(0)->Rect.Top, 10);
}

// The new component's Left is worked out when it is added, from the edges the others have at that
// moment; in an empty band it is 1.
TEST(ReportLayout, AddPrintablePlacesTenUnitsRightOfTheRightmost) {
    TQuickRep report;
    auto& band = report.AddBand("Colunas", TQRBandType::rbColumnHeader);
    auto& first = band.AddPrintable<TQRLabel>("L1");
    EXPECT_DOUBLE_EQ(first.Left, 1);
    first.Width = 50;
    auto& second = band.AddPrintable<TQRLabel>("L2");
    // The first label starts at 1 and is 50 wide, so its edge is at 51 and the next one goes 10
    // further, to 61.
    EXPECT_DOUBLE_EQ(second.Left, 61);
    second.Width = 5;
    first.Width = 80;  // the rightmost edge counts, not the last one added
    // The first label now ends at 1 + 80 = 81 and the second at 61 + 5 = 66; the larger edge plus
    // 10 gives 91.
    EXPECT_DOUBLE_EQ(band.AddPrintable<TQRLabel>("L3").Left, 91);
    // Removal takes the component out of the band's count and out of the report's search by name;
    // L1 and L3 are left.
    band.Remove(second);
    EXPECT_EQ(report.FindComponent("L2"), nullptr);
    EXPECT_EQ(band.PrintableCount(), 2);
}

// Items stand in the page in drawing order, so a later one covers an earlier one where they
// overlap, as the logo and the name do here.
TEST(ReportLayout, DrawOrderAlignToBandAndFrames) {
    TQuickRep report;  // band width 190 mm
    auto& band = report.AddBand("Banda", TQRBandType::rbTitle);
    auto& logo = band.Add<TQRShape>("Logo");
    logo.SetBounds(0, 0, 30, 10);
    auto& name = band.Add<TQRLabel>("Nome");
    name.SetBounds(0, 0, 30, 10);
    name.Caption = "Banco";
    name.Frame.DrawLeft = name.Frame.DrawRight = true;
    auto& right = band.Add<TQRLabel>("Direita");
    right.SetBounds(5, 12, 40, 6);
    right.AlignToBand = true;
    right.Alignment = TAlignment::taRightJustify;
    right.Caption = "x";

    // Prepares the report anew at each call, so a change of order shows in the next result. Runs
    // of the same name are folded into one, since a label can give several items: background, text
    // and frame lines.
    auto order = [&] {
        std::vector<std::string> names;
        const TPageModel model = report.Prepare();
        for (const TPageItem& item : model.Pages.at(0).Items)
            if (names.empty() || names.back() != item.Name) names.push_back(item.Name);
        return names;
    };
    EXPECT_EQ(order(), (std::vector<std::string>{"Logo", "Nome", "Direita"}));
    // The component goes to the end of the order and the others keep their relative places;
    // SendToBack does the same towards the start.
    logo.BringToFront();
    EXPECT_EQ(order(), (std::vector<std::string>{"Nome", "Direita", "Logo"}));
    right.SendToBack();
    EXPECT_EQ(order(), (std::vector<std::string>{"Direita", "Nome", "Logo"}));

    const TReportPage page = report.Prepare().Pages.at(0);
    // AlignToBand with right justification overrides the Left of 5 given above: the label's right
    // edge meets the band's at 200, so its left is 160.
    EXPECT_DOUBLE_EQ(ItemsNamed(page, "Direita").at(0)->Rect.Left, 10 + 190 - 40);
    // The opaque label's white background and its two frame lines.
    EXPECT_EQ(ItemsNamed(page, "Nome", TItemKind::Rect).size(), 1u);
    // The left line comes before the right one. They stand at the label's edges, 10 and 10 + 30 =
    // 40, and run its full height of 10.
    const auto lines = ItemsNamed(page, "Nome", TItemKind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[0]->Rect.Left, 10);
    EXPECT_DOUBLE_EQ(lines[1]->Rect.Left, 40);
    EXPECT_DOUBLE_EQ(lines[0]->Rect.Height, 10);
}

// The accounting-inconsistency list: millimetres, a header of 38.1, a 3.7 mm detail whose
// description grows with its text, a 5 mm footer, margins 6.35 and 19.05 at the bottom.
TEST(ReportLayout, StretchedDetailsMoveWholeToTheNextPage) {
    // Long enough to wrap to more than two lines in a field 85.5 wide at size 8, which the check
    // on linesPerRow relies on.
    const std::string description =
        "ORA-20001: conta contábil 1.1.2.01 sem centro de custo para a empresa 1 no lançamento do "
        "documento de venda; verifique o cadastro de integração contábil da espécie antes de reprocessar";
    TListRowSource data({"CODIGO_EMPRESA", "DESCRICAO_ERRO"});
    // Even unstretched, 80 rows need 80 x 3.7 = 296 mm, and a page offers 228.5 between header and
    // footer, so a page break is certain.
    for (int i = 1; i <= 80; ++i) data.AddRow({std::to_string(i), description});
    TQuickRep report("Relatorio");
    report.DataSet = &data;
    report.Page.LeftMargin = report.Page.RightMargin = report.Page.TopMargin = 6.35;
    report.Page.BottomMargin = 19.05;
    report.AddBand("Cabecalho", TQRBandType::rbPageHeader).Height = 38.1;
    auto& detail = report.AddBand("Detalhe", TQRBandType::rbDetail);
    // The height before stretching; the memo's wrapped text makes the printed band taller, row by
    // row.
    detail.Height = 3.7;
    auto& code = detail.Add<TQRDBText>("CODIGO_EMPRESA");
    code.SetBounds(0.5, 0, 11.1, 3.7);
    code.DataSet = &data;
    code.DataField = "CODIGO_EMPRESA";
    auto& memo = detail.Add<TQRDBText>("DESCRICAO_ERRO");
    memo.SetBounds(108.0, 0, 85.5, 3.7);
    memo.Font().Size = 8;
    // This is what makes the band grow with the text; the code field beside it stays a single
    // line.
    memo.AutoStretch = true;
    memo.DataSet = &data;
    memo.DataField = "DESCRICAO_ERRO";
    report.AddBand("Rodape", TQRBandType::rbPageFooter).Height = 5.0;

    const TPageModel model = report.Prepare();
    // The top of the footer, 272.95, which is the lowest point a detail line may reach.
    const double limit = 297 - 19.05 - 5.0;
    ASSERT_GT(model.PageCount(), 1);
    size_t linesPerRow = 0;
    int rows = 0;
    for (const TReportPage& page : model.Pages) {
        const auto codes = ItemsNamed(page, "CODIGO_EMPRESA");
        const auto lines = ItemsNamed(page, "DESCRICAO_ERRO");
        // Guards the division and the indexing below, which need at least one row on the page.
        ASSERT_FALSE(codes.empty());
        EXPECT_NEAR(codes[0]->Rect.Top, 6.35 + 38.1, 1e-9);
        // Taken from the first page and then required of the others. The division drops a
        // remainder, but the comparison below finds it: 100 lines for 33 codes would give 3, and
        // 99 is not 100.
        if (linesPerRow == 0) linesPerRow = lines.size() / codes.size();
        EXPECT_GT(linesPerRow, 2u);
        // Every row keeps all its lines on its page, above the footer.
        EXPECT_EQ(lines.size(), codes.size() * linesPerRow);
        for (const TPageItem* line : lines) EXPECT_LE(line->Rect.Bottom(), limit + 1e-9);
        // The band is as tall as the wrapped description: rows follow at that pitch.
        const double lineHeight = lines[1]->Rect.Top - lines[0]->Rect.Top;
        // Written as r + 1 < size so that a page with a single row makes no comparison and the
        // unsigned size is not reduced below zero.
        for (size_t r = 0; r + 1 < codes.size(); ++r)
            EXPECT_NEAR(codes[r + 1]->Rect.Top - codes[r]->Rect.Top, lineHeight * static_cast<double>(linesPerRow), 1e-9);
        rows += static_cast<int>(codes.size());
    }
    // A row moved to the next page must be counted there and nowhere else, so the pages add up to
    // the number of rows added.
    EXPECT_EQ(rows, 80);
}

// Each value is converted to millimetres and back. The first check is loose because the table is
// rounded to two places (718 x 25.4 / 96 = 189.97); the round trip must be nearly exact.
TEST(ReportUnits, ConversionTable) {
    struct TCase {
        double Value;
        TQRUnit Unit;
        double MM;
    };
    const TCase cases[] = {
        {96, TQRUnit::Pixels, 25.4},  // 96 form pixels are one inch
        {718, TQRUnit::Pixels, 189.97}, {794, TQRUnit::Pixels, 210.08},
        {1, TQRUnit::Inches, 25.4},    {72, TQRUnit::Points, 25.4},
        {6.35, TQRUnit::MM, 6.35},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(ToMillimetres(c.Value, c.Unit), c.MM, 0.005) << c.Value;
        EXPECT_NEAR(FromMillimetres(ToMillimetres(c.Value, c.Unit), c.Unit), c.Value, 1e-9);
    }
}

// The band's width is worked out from the page each time it is asked for, so changes made after
// the band was added show at once.
TEST(ReportLayout, BandWidthFollowsOrientationAndUnits) {
    TQuickRep report;
    report.Page.LeftMargin = report.Page.RightMargin = 10;
    auto& band = report.AddBand("DetailBand1", TQRBandType::rbDetail);
    EXPECT_DOUBLE_EQ(band.Width(), 190);
    report.Units = TQRUnit::Pixels;
    // 190 mm x 96 / 25.4 = 718.11 pixels.
    EXPECT_NEAR(band.Width(), 718.1, 0.05);
    // Landscape swaps the sides of the sheet: 297 - 20 = 277 mm of width, or 1046.93 pixels.
    // WidthMM and HeightMM stay in millimetres whatever Units says.
    report.Page.Orientation = TPrinterOrientation::poLandscape;
    EXPECT_NEAR(band.Width(), 1046.93, 0.05);  // 328.8 pixels wider
    EXPECT_DOUBLE_EQ(report.Page.WidthMM(), 297);
    EXPECT_DOUBLE_EQ(report.Page.HeightMM(), 210);
}

// Find and Get search by name and then check the class. On a wrong class Find returns null and Get
// raises, so Get suits callers that cannot go on without the component.
TEST(ReportLayout, FindComponentIgnoresCaseAndChecksClass) {
    TQuickRep report("TBoleto");
    auto& band = report.AddBand("bandDetalhe", TQRBandType::rbSummary);
    band.Add<TQRLabel>("txtNomeBanco3");
    EXPECT_EQ(report.Find<TQRLabel>("TXTNOMEBANCO3"), &report.Get<TQRLabel>("txtNomeBanco3"));
    EXPECT_EQ(report.Find<TQRBand>("banddetalhe"), &band);
    EXPECT_EQ(report.Find<TQRImage>("txtNomeBanco3"), nullptr);
    EXPECT_THROW(report.Get<TQRMemo>("txtNomeBanco3"), EReportError);
}

// The wrong name is accepted when it is assigned; the error comes from Prepare, when the field is
// read for the row.
TEST(ReportLayout, UnknownFieldRaises) {
    TListRowSource data = Clients(1);
    TListing listing(&data);
    listing.Report.Get<TQRDBText>("CampoNome").DataField = "NAO_EXISTE";
    EXPECT_THROW(listing.Report.Prepare(), EReportError);
}

}  // namespace
}  // namespace korva::report
