// Reports read from resource texts: settings, bands and components as data, handlers bound
// by name, errors that name the line.

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "report/QuickRep.h"
#include "report/ReportResource.h"
#include "ReportTestUtil.h"

namespace korva::report {
namespace {

using test::Clients;
using test::ItemsNamed;
using test::TextsNamed;

// Builds reports from resource text, read from a fixture file or a string, and checks them at two
// stages. First the loaded objects are looked up by name with Get and their properties compared;
// then Prepare lays the report out and the items of its first page are compared. Data, handlers
// and captions set in code have to go in between, because Prepare works from them. The
// parameterised cases load broken texts and compare the whole error message.
const std::string kFixtures = KORVA_REPORT_FIXTURES;

TEST(ReportResource, ListingFrameFromFile) {
    TQuickRep report;
    LoadReportResource(report, kFixtures + "/listagem.rpt");
    EXPECT_EQ(report.Name, "F_Listagem5");
    EXPECT_EQ(report.Units, TQRUnit::Pixels);
    EXPECT_EQ(report.ReportTitle, "Visualização");
    EXPECT_EQ(report.BandCount(), 4);
    EXPECT_EQ(report.Get<TQRBand>("ColumnHeaderBand1").BandType, TQRBandType::rbColumnHeader);
    EXPECT_EQ(report.Get<TQRBand>("ColumnHeaderBand1").Color, clSilver);
    const TQRLabel& title = report.Get<TQRLabel>("QRLabel1");
    EXPECT_EQ(title.Caption, "Título do Relatório");
    EXPECT_EQ(title.Alignment, TAlignment::taRightJustify);
    EXPECT_FALSE(title.ParentFont);
    // A disabled component is still created and found by name. It is only left off the page, as
    // the check on QRShape2 after Prepare shows.
    EXPECT_FALSE(report.Get<TQRShape>("QRShape2").Enabled);
    // The blank before KORVA belongs to the quoted text and has to survive loading.
    EXPECT_EQ(report.Get<TQRLabel>("QRLabel4").Caption, " KORVA - Sistemas Corporativos");
    EXPECT_EQ(report.Get<TQRSysData>("QRSysData2").Data, TQRSysDataType::qrsPageNumber);

    // The caller's sequence of a listing: columns added in code, handlers bound by name.
    TListRowSource data = Clients(3);
    // The report steps through the rows while the Campo field reads its column, so both need the
    // same source. It is a local and has to be alive when Prepare runs.
    report.DataSet = &data;
    auto& header = report.Get<TQRBand>("ColumnHeaderBand1").AddPrintable<TQRLabel>();
    header.Caption = "Nome";
    header.Font().Style.Bold = true;
    auto& field = report.Get<TQRBand>("DetailBand1").AddPrintable<TQRDBText>("Campo");
    field.DataSet = &data;
    field.DataField = "NOME";
    int reportCalls = 0, bandCalls = 0;
    // The result of 1 shows that the handler name was matched in the loaded report. The lambdas
    // count through references to locals, so both counters have to be alive when Prepare calls
    // them.
    EXPECT_EQ(report.BindReportBeforePrint("QuickRepBeforePrint", [&](TQuickRep&, bool&) { ++reportCalls; }), 1);
    EXPECT_EQ(report.BindBeforePrint("QRBand2BeforePrint", [&](TQRBand&, bool&) { ++bandCalls; }), 1);
    report.Get<TQRLabel>("QRLabel1").Caption = "Listagem Clientes";
    // A fixed clock makes the printed time predictable: QRSysData1 must read 15/12/2026 09:30:00.
    TFixedClock clock(EncodeDateTime({2026, 12, 15, 9, 30, 0, 0}));
    report.SetClock(&clock);

    // The page is copied because the model Prepare returns is a temporary; a reference into it
    // would dangle after this statement.
    const TReportPage page = report.Prepare().Pages.at(0);
    EXPECT_EQ(reportCalls, 1);
    EXPECT_EQ(bandCalls, 1);
    EXPECT_EQ(TextsNamed(page, "Campo"), (std::vector<std::string>{"Cliente 1", "Cliente 2", "Cliente 3"}));
    EXPECT_EQ(TextsNamed(page, "QRSysData1"), std::vector<std::string>{"15/12/2026 09:30:00"});
    EXPECT_EQ(TextsNamed(page, "QRSysData2"), std::vector<std::string>{"1"});
    // ItemsNamed looks for text items by default. Without the Line kind this check would pass even
    // if the shape had been drawn.
    EXPECT_TRUE(ItemsNamed(page, "QRShape2", TItemKind::Line).empty());
    // Positions in form pixels: the detail starts under the 60-pixel header and the 20-pixel
    // column header, 10 mm down the page; the title is aligned to the band's right edge.
    EXPECT_NEAR(ItemsNamed(page, "Campo").at(0)->Rect.Top, 10 + 80 * kMMPerPixel, 1e-9);
    EXPECT_NEAR(ItemsNamed(page, "QRLabel1").at(0)->Rect.Right(), 200, 1e-9);
}

TEST(ReportResource, SlipBandsPicturesAndMemo) {
    const auto dir = std::filesystem::temp_directory_path() / "korva_report_resource";
    std::filesystem::create_directories(dir);
    QImage logo(132, 32, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    // The picture has to be on disk before the load, which raises an error for a picture it cannot
    // read.
    ASSERT_TRUE(logo.save(QString::fromStdString((dir / "itau.png").string())));
    // In a raw string the backslashes reach the loader as written, so the loader itself has to
    // turn the escaped quotes of the second memo line into plain ones. Repeated Line entries are
    // collected in their order.
    const std::string text = R"(report TBoleto
  Units = Pixels
  TopMargin = 5
  BottomMargin = 0
band QRBandComprovanteEntrega Title
  Height = 187
  Enabled = False
band QRFichaRegistro SubDetail
  Height = 339
  PrintIfEmpty = True
  TQRLabel txtNomeBanco2
    Bounds = 0, 1, 136, 30
    Font = "Arial", 10, Bold
    Alignment = Center
    Frame = Left, Right
    Caption = "txtNomeBanco"
  TQRImage imgNomeBancoItau2
    Bounds = -4, -1, 132, 32
    Picture = "itau.png"
  TQRShape QRShape2
    Bounds = -1, 333, 721, 2
    Shape = HorLine
    PenStyle = Dot
band bandDetalhe Summary
  Height = 378
  BeforePrint = bandDetalheBeforePrint
  TQRMemo txtInstrucoes3
    Bounds = 8, 145, 502, 105
    Font = "Arial", 7
    FullJustify = True
    Line = "Linha 1"
    Line = "Linha \"2\""
)";
    TQuickRep report;
    // The third argument is the name used in error messages, the fourth the folder where itau.png
    // is looked up.
    LoadReportResourceText(report, text, "boleto.rpt", dir.string());
    EXPECT_FALSE(report.Get<TQRBand>("QRBandComprovanteEntrega").Enabled);
    EXPECT_TRUE(report.Get<TQRSubDetail>("QRFichaRegistro").PrintIfEmpty);
    const TQRLabel& name = report.Get<TQRLabel>("txtNomeBanco2");
    // Only the sides listed after Frame are switched on, so the top stays off.
    EXPECT_TRUE(name.Frame.DrawLeft && name.Frame.DrawRight && !name.Frame.DrawTop);
    // Font() is not callable on a const label, hence the cast. It is valid because the report, and
    // the label it holds, are not const objects.
    const TQRFont& nameFont = const_cast<TQRLabel&>(name).Font();
    EXPECT_TRUE(nameFont.Style.Bold);
    EXPECT_EQ(nameFont.Size, 10);
    EXPECT_EQ(report.Get<TQRImage>("imgNomeBancoItau2").Picture.size(), QSize(132, 32));
    EXPECT_EQ(report.Get<TQRShape>("QRShape2").Pen.Style, TPenStyle::psDot);
    EXPECT_EQ(report.Get<TQRMemo>("txtInstrucoes3").Lines, (std::vector<std::string>{"Linha 1", "Linha \"2\""}));
    EXPECT_EQ(report.BindBeforePrint("bandDetalheBeforePrint", [](TQRBand&, bool&) {}), 1);

    const TReportPage page = report.Prepare().Pages.at(0);
    // The title band is off: the registration copy starts at the 5 mm top margin.
    EXPECT_NEAR(ItemsNamed(page, "txtNomeBanco2").at(0)->Rect.Top, 5 + kMMPerPixel, 1e-9);
    EXPECT_EQ(ItemsNamed(page, "imgNomeBancoItau2", TItemKind::Image).size(), 1u);
}

// One broken text with its exact message. Name becomes the test's suffix, so it has to be unique
// and made of letters and digits.
struct TErrorCase {
    const char* Name;
    const char* Text;
    const char* Message;
};

class ResourceErrors : public testing::TestWithParam<TErrorCase> {};

TEST_P(ResourceErrors, NameTheLine) {
    TQuickRep report;
    try {
        LoadReportResourceText(report, GetParam().Text, "form.rpt", "");
        // FAIL returns from the test without throwing, so a load that raises nothing is reported
        // here and does not reach the handler below.
        FAIL() << "no error";
    } catch (const EReportResourceError& e) {
        EXPECT_EQ(e.Message(), GetParam().Message);
    }
}

// Lines count from 1, and the number is that of the offending line, not of the band or component
// it belongs to. Some cases pin finer rules: a comma separates values, so 1,5 is two values and
// not a bad number; names differing only in case, L and l, are duplicates; and a text may start
// with a band, without a report line.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResourceErrors,
    testing::Values(
        TErrorCase{"UnknownProperty", "report R\n  Units = Pixels\n  Colour = clRed\n", "form.rpt(3): unknown property 'Colour'"},
        TErrorCase{"UnknownClass", "report R\nband B Detail\n  TQRChart C\n", "form.rpt(3): unknown statement or class 'TQRChart'"},
        TErrorCase{"ComponentOutsideBand", "report R\nTQRLabel L\n", "form.rpt(2): component 'L' outside a band"},
        TErrorCase{"BadNumber", "report R\nband B Detail\n  Height = 1,5\n", "form.rpt(3): expected one value"},
        TErrorCase{"BadBandKind", "report R\nband B Footer\n", "form.rpt(2): 'Footer' is not a valid value"},
        TErrorCase{"UnquotedCaption", "band B Title\nTQRLabel L\nCaption = texto\n", "form.rpt(3): expected a text in double quotes"},
        TErrorCase{"Unterminated", "band B Title\nTQRLabel L\nCaption = \"texto\n", "form.rpt(3): unterminated text"},
        TErrorCase{"DuplicateName", "band B Title\nTQRLabel L\nTQRLabel l\n", "form.rpt(3): duplicate name 'l'"},
        TErrorCase{"MissingPicture", "band B Title\nTQRImage I\nPicture = \"nao_existe.png\"\n",
                   "form.rpt(3): cannot read picture 'nao_existe.png'"},
        TErrorCase{"CaptionOnAShape", "band B Title\nTQRShape S\nCaption = \"x\"\n", "form.rpt(3): unknown property 'Caption'"},
        // A tag is an int: a number outside its range, or with a fraction, is no tag.
        TErrorCase{"TagOutOfRange", "band B Title\nTQRLabel L\nTag = 1e10\n", "form.rpt(3): '1e10' is not a whole number in range"},
        TErrorCase{"TagWithAFraction", "band B Title\nTQRLabel L\nTag = 2.5\n", "form.rpt(3): '2.5' is not a whole number in range"}),
    [](const auto& tc) { return std::string(tc.param.Name); });

TEST(ReportResource, MissingFileRaises) {
    TQuickRep report;
    EXPECT_THROW(LoadReportResource(report, kFixtures + "/nao_existe.rpt"), EReportError);
}

}  // namespace
}  // namespace korva::report
