// Output of the page model: PDF read back with pdftotext, page images, printing to a file and
// the preview hook.

#include <cstdio>
#include <algorithm>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>

#include "core/DateTime.h"
#include "report/QuickRep.h"
#include "report/ReportPainter.h"
#include "report/ReportPreview.h"
#include "Fotos.h"
#include "GravacaoSegura.h"
#include "ReportTestUtil.h"

namespace korva::report {
namespace {

using test::Clients;
using test::ItemsNamed;
using test::TListing;

using test::OutputDir;
using test::Shell;

// Page 0 reads the whole document. A positive page narrows pdftotext to it, so page 3 gives " -f 3
// -l 3". The final "-" sends the text to standard output, which is what Shell hands back.
std::string PdfText(const std::filesystem::path& pdf, int page = 0) {
    const std::string pages = page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
    return Shell("pdftotext -layout" + pages + " '" + pdf.string() + "' -");
}

/// Dark pixels inside a rectangle given in millimetres.
int DarkPixels(const QImage& image, const TRectMM& r, double dpi) {
    // Pixels per millimetre: at 96 dpi, 96 / 25.4 is about 3.78.
    const double k = dpi / 25.4;
    int dark = 0;
    // Both ends are truncated and the far edge is excluded, so rectangles that share an edge don't
    // count a pixel twice. The rectangle has to lie within the image, as QImage::pixel accepts
    // only coordinates inside it.
    for (int y = static_cast<int>(r.Top * k); y < static_cast<int>(r.Bottom() * k); ++y)
        for (int x = static_cast<int>(r.Left * k); x < static_cast<int>(r.Right() * k); ++x)
            if (qGray(image.pixel(x, y)) < 128) ++dark;
    return dark;
}

// Shared listing of 100 clients, which fills three pages. Data is declared before Listing because
// Listing is built on its address and must be destroyed first.
struct TListingOutput : testing::Test {
    TListRowSource Data = Clients(100);
    TListing Listing{&Data};
    // A fixed moment keeps whatever the report takes from its clock the same in every run.
    TFixedClock Clock{EncodeDateTime({2026, 12, 15, 10, 0, 0, 0})};
    TListingOutput() {
        Listing.Report.ReportTitle = "Listagem de Clientes";
        Listing.Report.SetClock(&Clock);
        auto& memo = Listing.Footer->Add<TQRMemo>("Nota");
        memo.SetBounds(0, 1, 120, 9);
        memo.Font().Size = 7;
        memo.FullJustify = true;
        memo.Lines = {"Relatório emitido para conferência interna das contas de clientes ativos e inativos da empresa"};
    }
};

TEST_F(TListingOutput, PdfReadsBackWithTheTextsOfEveryPage) {
    const auto pdf = OutputDir() / "listagem.pdf";
    // A file left by an earlier run would satisfy the existence check below, so it goes first.
    std::filesystem::remove(pdf);
    Listing.Report.ExportToPdf(pdf.string());
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string info = Shell("pdfinfo '" + pdf.string() + "'");
    // The padding is part of the match: pdfinfo aligns its values in a column. 595 x 842 points is
    // A4, as 210 mm / 25.4 * 72 = 595.3 and 297 mm gives 841.9.
    EXPECT_NE(info.find("Pages:           3"), std::string::npos) << info;
    EXPECT_NE(info.find("595 x 842 pts (A4)"), std::string::npos) << info;
    EXPECT_NE(info.find("Title:           Listagem de Clientes"), std::string::npos) << info;

    const std::string page1 = PdfText(pdf, 1), page3 = PdfText(pdf, 3);
    // "Cliente 1" would also match "Cliente 10"; "Cliente 47" is the entry that matters, as it is
    // the last row of the page. Only the first words of the footer note are sought, so the match
    // doesn't depend on where the memo wraps.
    for (const char* text : {"Listagem de Clientes", "Código", "Nome", "Cliente 1", "Cliente 47", "Página: 1",
                             "Relatório emitido"})
        EXPECT_NE(page1.find(text), std::string::npos) << text << "\n" << page1;
    // Together with "Cliente 47" above, this pins the page break between rows 47 and 48. A change
    // of band heights, margins or footer moves it.
    EXPECT_EQ(page1.find("Cliente 48"), std::string::npos);
    for (const char* text : {"Listagem de Clientes", "Cliente 95", "Cliente 100", "Página: 3"})
        EXPECT_NE(page3.find(text), std::string::npos) << text << "\n" << page3;

    // The design fonts are embedded as their installed stand-ins.
    const std::string fonts = Shell("pdffonts '" + pdf.string() + "'");
    EXPECT_NE(fonts.find("LiberationSans"), std::string::npos) << fonts;
}

TEST_F(TListingOutput, PageImageHasTextWhereTheModelPutsIt) {
    Listing.Report.Prepare();
    const QImage image = Listing.Report.RenderPage(0);
    // A4 at the default 96 dpi: 210 * 96 / 25.4 = 793.7 and 297 * 96 / 25.4 = 1122.5, both rounded
    // up.
    EXPECT_EQ(image.size(), QSize(794, 1123));
    ASSERT_TRUE(image.save(QString::fromStdString((OutputDir() / "listagem-1.png").string())));
    // ItemsNamed returns pointers to items held by this page, so the references taken below
    // outlive the temporary vector but not the prepared pages. Its at(0) throws when no item has
    // the name, which fails the test instead of reading past the end.
    const TReportPage& page = Listing.Report.PreparedPages().Pages[0];
    // Text is drawn (without fonts Qt draws nothing, silently), inside the item's box.
    const TPageItem& title = *ItemsNamed(page, "Titulo").at(0);
    EXPECT_GT(DarkPixels(image, title.Rect, 96), 50);
    const TPageItem& code = *ItemsNamed(page, "CampoCodigo").at(0);  // "1", right-aligned
    // Splits the box down the middle: both copies get half the width and the right one is shifted
    // by that half. A single digit aligned right must leave the left half without any ink.
    TRectMM leftHalf = code.Rect, rightHalf = code.Rect;
    leftHalf.Width = rightHalf.Width = code.Rect.Width / 2;
    rightHalf.Left += code.Rect.Width / 2;
    EXPECT_EQ(DarkPixels(image, leftHalf, 96), 0);
    EXPECT_GT(DarkPixels(image, rightHalf, 96), 0);
    // The column header's silver band.
    const TPageItem& band = *ItemsNamed(page, "Colunas", TItemKind::Rect).at(0);
    // Compares one exact pixel, so the spot must be free of header text: 150 mm from the band's
    // left edge and half a millimetre, about two pixels, below its top.
    EXPECT_EQ(image.pixel(static_cast<int>((band.Rect.Left + 150) * 96 / 25.4), static_cast<int>((band.Rect.Top + 0.5) * 96 / 25.4)),
              qRgb(0xC0, 0xC0, 0xC0));
}

TEST_F(TListingOutput, MonochromeImageIsOneBitBlackAndWhite) {
    // Nothing calls Prepare here, yet PreparedPages is read further down: the test relies on
    // RenderPage preparing the report itself.
    const QImage mono = Listing.Report.RenderPage(0, 96, true);
    EXPECT_EQ(mono.format(), QImage::Format_Mono);
    EXPECT_EQ(mono.size(), QSize(794, 1123));
    ASSERT_TRUE(mono.save(QString::fromStdString((OutputDir() / "listagem-1-mono.png").string())));
    const TPageItem& title = *ItemsNamed(Listing.Report.PreparedPages().Pages[0], "Titulo").at(0);
    // QImage::pixel looks the bit up in the colour table, so DarkPixels works on a one-bit image
    // as on a colour one.
    EXPECT_GT(DarkPixels(mono, title.Rect, 96), 50);
}

TEST_F(TListingOutput, PdftoppmPageShowsText) {
    const auto pdf = OutputDir() / "listagem-ppm.pdf";
    Listing.Report.ExportToPdf(pdf.string());
    const auto prefix = OutputDir() / "listagem-ppm";
    // Renders page 1 at 96 dpi, the resolution given to DarkPixels below. pdftoppm appends the
    // page number, padded to the digits of the page count: "-1.png" for three pages, but "-01.png"
    // once the listing reaches ten.
    Shell("pdftoppm -png -r 96 -f 1 -l 1 '" + pdf.string() + "' '" + prefix.string() + "'");
    QImage page(QString::fromStdString(prefix.string() + "-1.png"));
    ASSERT_FALSE(page.isNull());
    const TPageItem& title = *ItemsNamed(Listing.Report.PreparedPages().Pages[0], "Titulo").at(0);
    EXPECT_GT(DarkPixels(page, title.Rect, 96), 50);
}

TEST_F(TListingOutput, PrintsWithoutDialogToTheReportsPrinterFile) {
    const auto pdf = OutputDir() / "impresso.pdf";
    std::filesystem::remove(pdf);
    // With an output file name set, Print writes the PDF there, so the test needs neither a
    // printer nor a dialog.
    Listing.Report.PrinterSettings.OutputFileName = pdf.string();
    Listing.Report.Print();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("Cliente 100"), std::string::npos) << text;
    EXPECT_NE(text.find("Página: 3"), std::string::npos);
}

// Export and print to a file are two ways to the same target, and both must pass the same check.
// Each block ends its own trace, so a failure names the route that caused it.
TEST_F(TListingOutput, ListingFilesGoThroughTheFileWriter) {
    const auto pdf = OutputDir() / "gravador" / "listagem.pdf";
    {
        SCOPED_TRACE("exported");
        testes::VerificaGravacaoSegura(pdf, [&] { Listing.Report.ExportToPdf(pdf.string()); });
    }
    {
        SCOPED_TRACE("printed to a file");
        Listing.Report.PrinterSettings.OutputFileName = pdf.string();
        testes::VerificaGravacaoSegura(pdf, [&] { Listing.Report.Print(); });
    }
}

/// Rightmost dark column of a rectangle given in millimetres, in pixels from its left edge (-1 when blank).
int RightmostInk(const QImage& image, const TRectMM& r, double dpi) {
    // The offset counts from the truncated left edge, so it compares directly with a box width in
    // pixels. The scan runs two pixels past the right edge to catch ink that slightly overhangs
    // the box.
    const double k = dpi / 25.4;
    int rightmost = -1;
    const int x0 = static_cast<int>(r.Left * k);
    for (int y = static_cast<int>(r.Top * k); y < static_cast<int>(r.Bottom() * k); ++y)
        for (int x = x0; x < static_cast<int>(r.Right() * k) + 2; ++x)
            if (qGray(image.pixel(x, y)) < 128) rightmost = std::max(rightmost, x - x0);
    return rightmost;
}

TEST(ReportOutput, JustifiedLinesReachTheRightEdge) {
    TQuickRep report;
    report.Units = TQRUnit::Pixels;
    auto& band = report.AddBand("bandDetalhe", TQRBandType::rbSummary);
    band.Height = 378;
    auto& memo = band.Add<TQRMemo>("txtInstrucoes3");
    memo.SetBounds(8, 145, 502, 105);
    memo.Font().Size = 9;
    memo.FullJustify = true;
    // Two entries, not three: the adjacent literals join into one long paragraph, and the short
    // sentence is the second.
    memo.Lines = {"Conceder desconto de R$ 10,00 para pagamento até 10/01/2027. Cobrar juros de R$ 0,50 por dia "
                  "de atraso para pagamento a partir de 11/01/2027. Protestar em 20/01/2027.",
                  "Não receber após 30 dias"};
    auto& cut = band.Add<TQRShape>("QRShape1");
    cut.SetBounds(1, 343, 721, 2);
    cut.Shape = TShapeType::qrsHorLine;
    cut.Pen.Style = TPenStyle::psDot;
    auto& code = band.Add<TQRLabel>("txtCodigoBanco3");
    code.SetBounds(136, 6, 84, 30);
    code.Font() = {"Arial", 18, {true, false, false, false}, clBlack};
    code.Alignment = TAlignment::taCenter;
    code.Frame.DrawLeft = code.Frame.DrawRight = true;
    code.Caption = "341-7";
    report.Prepare();
    const double dpi = 150;
    const QImage image = report.RenderPage(0, dpi);
    ASSERT_TRUE(image.save(QString::fromStdString((OutputDir() / "ficha.png").string())));
    const auto lines = ItemsNamed(report.PreparedPages().Pages[0], "txtInstrucoes3");
    // Each printed line is an item of its own. Two paragraphs giving three or more items proves
    // that the long one wrapped.
    ASSERT_GE(lines.size(), 3u);
    const int boxWidth = static_cast<int>(lines[0]->Rect.Width * dpi / 25.4);
    for (const TPageItem* line : lines) {
        const int ink = RightmostInk(image, line->Rect, dpi);
        // At 150 dpi the 3 pixels of tolerance are about 0.5 mm and the 20 pixels about 3.4 mm.
        // Lines the model doesn't mark as Justify must stop clearly short, which shows they
        // weren't stretched too.
        if (line->Align == TTextAlign::Justify) EXPECT_GE(ink, boxWidth - 3) << line->Text;
        else EXPECT_LT(ink, boxWidth - 20) << line->Text;
    }
}

// Labels are opaque: a label listed after a logo hides it until the logo is brought to the front.
TEST(ReportOutput, OpaqueLabelHidesTheLogoUnderIt) {
    TQuickRep report;
    report.Units = TQRUnit::Pixels;
    // Without margins the band starts at the page's corner, so the pixels read below can be taken
    // from the items' own bounds.
    report.Page.LeftMargin = report.Page.TopMargin = 0;
    auto& band = report.AddBand("QRSubDetail1", TQRBandType::rbSubDetail);
    QImage blue(132, 32, QImage::Format_RGB32);
    blue.fill(QColor(0, 0, 255));
    auto& logo = band.Add<TQRImage>("imgNomeBancoSicredi");
    logo.SetBounds(0, 0, 132, 32);
    logo.Stretch = true;
    logo.Picture = blue;
    auto& name = band.Add<TQRLabel>("txtNomeBanco");
    name.SetBounds(5, 8, 128, 25);
    name.Caption = "";
    report.Prepare();
    // (60, 20) lies in both boxes: the logo spans 0 to 131 by 0 to 31 and the label begins at (5,
    // 8). White there means the label covers the logo.
    EXPECT_EQ(report.RenderPage(0).pixel(60, 20), qRgb(255, 255, 255));
    EXPECT_EQ(report.RenderPage(0).pixel(2, 2), qRgb(0, 0, 255));  // outside the label
    logo.BringToFront();
    // A changed stacking order reaches the image through a new Prepare, so each change is followed
    // by one.
    report.Prepare();
    EXPECT_EQ(report.RenderPage(0).pixel(60, 20), qRgb(0, 0, 255));
    // The logo goes back under the label, as in the first case, so blue at the same spot now has
    // to come through the transparent label.
    name.Transparent = true;
    logo.SendToBack();
    report.Prepare();
    EXPECT_EQ(report.RenderPage(0).pixel(60, 20), qRgb(0, 0, 255));
}

TEST(ReportOutput, PicturesGoToThePdfLossless) {
    // A small logo of flat colours: compressed with loss it would bleed its colours.
    TQuickRep report;
    report.Units = TQRUnit::Pixels;
    auto& band = report.AddBand("QRBand2", TQRBandType::rbPageHeader);
    band.Height = 40;
    QImage logo(48, 16, QImage::Format_RGB32);
    logo.fill(QColor(255, 0, 0));
    // Columns 16 to 31 turn green between two red stripes, giving the hard colour edges that lossy
    // compression would smear.
    for (int x = 16; x < 32; ++x)
        for (int y = 0; y < 16; ++y) logo.setPixel(x, y, qRgb(0, 160, 0));
    auto& image = band.Add<TQRImage>("QRImage1");
    image.SetBounds(0, 0, 96, 32);
    image.Stretch = true;
    image.Picture = logo;
    const auto pdf = OutputDir() / "logo-lossless.pdf";
    WritePdf(report.Prepare(), pdf.string());
    const std::string list = Shell("pdfimages -list '" + pdf.string() + "'");
    // Guards the next check: if pdfimages were missing or listed nothing, "jpeg" would be absent
    // as well and the test would pass for the wrong reason.
    ASSERT_NE(list.find("image"), std::string::npos) << "pdfimages (poppler-utils) missing or no picture: " << list;
    EXPECT_EQ(list.find("jpeg"), std::string::npos) << list;
}

TEST(ReportOutput, PreviewWindowIsTitledAndStaysWithinTheScreen) {
    TQuickRep report;
    report.AddBand("Titulo", TQRBandType::rbTitle).Add<TQRLabel>("Texto").Caption = "Listagem";
    const std::unique_ptr<QDialog> untitled = CreatePreviewDialog(report.Prepare(), "");
    EXPECT_EQ(untitled->windowTitle(), QString::fromUtf8("Visualização"));
    // The available geometry leaves out areas such as task bars, so this is a tighter limit than
    // the full screen size.
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(untitled->height(), avail.height());
    EXPECT_LE(untitled->width(), avail.width());
    // The buttons are found by object name, at any depth in the dialog, so these names must stay
    // even if captions change.
    for (const char* name : {"Imprimir", "SalvarPDF", "ZoomMais", "ZoomMenos", "AjustarPagina", "TamanhoReal"})
        EXPECT_NE(untitled->findChild<QPushButton*>(name), nullptr) << name;
}

TEST(ReportOutput, PrintGoesThroughTheHook) {
    TQuickRep report;
    report.PrinterSettings.PrinterIndex = 1;
    report.AddBand("Titulo", TQRBandType::rbTitle).Add<TQRLabel>("Texto").Caption = "impresso";
    std::vector<std::string> printed;
    // The hook is global and captures the local list by reference, so the previous one has to be
    // put back before the test ends.
    TPrintHook previous = SetDefaultPrintHook([&](TQuickRep& r, const TPageModel& pages) {
        printed.push_back(std::to_string(r.PrinterSettings.PrinterIndex) + ":" + std::to_string(pages.PageCount()));
    });
    report.Print();
    // A report's own OnPrint takes the place of the default hook. The list therefore holds "1:1"
    // (printer index 1, one page) from the first call and just "own" from the second.
    report.OnPrint = [&](TQuickRep&, const TPageModel&) { printed.push_back("own"); };
    report.Print();
    SetDefaultPrintHook(std::move(previous));
    EXPECT_EQ(printed, (std::vector<std::string>{"1:1", "own"}));
}

TEST(ReportOutput, PrinterListCanBeReplaced) {
    auto previous = SetSystemPrinterNamesSource([] { return std::vector<std::string>{"Laser", "Gerador de PDF"}; });
    EXPECT_EQ(SystemPrinterNames(), (std::vector<std::string>{"Laser", "Gerador de PDF"}));
    SetSystemPrinterNamesSource(std::move(previous));
    // Shows that the former source is back, on the assumption that the machine's real printers
    // aren't exactly these two.
    EXPECT_NE(SystemPrinterNames(), (std::vector<std::string>{"Laser", "Gerador de PDF"}));
}

TEST(ReportOutput, PrintingWithoutAnyPrinterRaises) {
    auto previous = SetSystemPrinterNamesSource([] { return std::vector<std::string>{}; });
    TQuickRep report;
    report.AddBand("Titulo", TQRBandType::rbTitle).Add<TQRLabel>("Texto").Caption = "x";
    // Raises with the default printer index and also with index 0 chosen explicitly. EXPECT rather
    // than ASSERT lets the test go on to restore the printer source after a failure.
    EXPECT_THROW(report.Print(), EReportError);
    report.PrinterSettings.PrinterIndex = 0;
    EXPECT_THROW(report.Print(), EReportError);
    SetSystemPrinterNamesSource(std::move(previous));
}

TEST(ReportOutput, LandscapePageAndEmptyModel) {
    TQuickRep report;
    report.Page.Orientation = TPrinterOrientation::poLandscape;
    report.AddBand("Titulo", TQRBandType::rbTitle).Add<TQRLabel>("Texto").Caption = "Paisagem";
    const auto pdf = OutputDir() / "paisagem.pdf";
    report.ExportToPdf(pdf.string());
    const std::string info = Shell("pdfinfo '" + pdf.string() + "'");
    EXPECT_NE(info.find("842 x 595 pts"), std::string::npos) << info;
    // RenderPage counts pages from zero, so on this single-page report 0 is the only valid index
    // and 1 raises below.
    EXPECT_EQ(report.RenderPage(0).size(), QSize(1123, 794));

    EXPECT_THROW(WritePdf(TPageModel{}, (OutputDir() / "vazio.pdf").string()), EReportError);
    EXPECT_THROW(report.ExportToPdf("/nao/existe/pasta/x.pdf"), EReportError);
    EXPECT_THROW(report.RenderPage(1), EReportError);
}

TEST(ReportOutput, PreviewGoesThroughTheHook) {
    TQuickRep report;
    report.ReportTitle = "Cobrança";
    report.AddBand("Titulo", TQRBandType::rbTitle).Add<TQRLabel>("Texto").Caption = "prévia";
    int defaultCalls = 0;
    TPreviewHook previous = SetDefaultPreviewHook([&](TQuickRep& r, const TPageModel& pages) {
        ++defaultCalls;
        // Compares addresses: the hook must receive the very report being previewed, not a copy.
        EXPECT_EQ(&r, &report);
        EXPECT_EQ(pages.PageCount(), 1);
        EXPECT_EQ(pages.Title, "Cobrança");
    });
    report.Preview();
    EXPECT_EQ(defaultCalls, 1);
    int ownCalls = 0;
    report.OnPreview = [&](TQuickRep&, const TPageModel&) { ++ownCalls; };
    report.Preview();
    EXPECT_EQ(ownCalls, 1);
    // Still 1 after the second Preview: the report's own handler replaces the default one rather
    // than running besides it.
    EXPECT_EQ(defaultCalls, 1);
    SetDefaultPreviewHook(std::move(previous));
    // The hook restored here is the one found at the start, so this also requires that a default
    // preview was installed before the test.
    EXPECT_TRUE(static_cast<bool>(DefaultPreviewHook()));
}

TEST(ReportOutput, PreviewDialogShowsThePageFitToTheWindow) {
    TQuickRep report;
    auto& band = report.AddBand("Titulo", TQRBandType::rbTitle);
    auto& label = band.Add<TQRLabel>("Texto");
    label.SetBounds(0, 0, 190, 20);
    label.Font().Size = 40;
    label.Caption = "PRÉVIA";
    const std::unique_ptr<QDialog> dialog = CreatePreviewDialog(report.Prepare(), "Prévia");
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Prévia"));
    dialog->resize(600, 800);
    dialog->show();
    const QImage shot = dialog->grab().toImage();
    dialog->hide();
    ASSERT_TRUE(shot.save(QString::fromStdString((OutputDir() / "previa.png").string())));
    // The white page is on the grey desk, and the big title is drawn on it.
    int dark = 0, white = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            // Counts near-black and near-white only; the greys between them, such as the desk and
            // softened letter edges, fall in neither group.
            const int g = qGray(shot.pixel(x, y));
            dark += g < 60;
            white += g > 250;
        }
    // At 600 by 800 a third is 160,000 pixels, which a page fitted to the window exceeds but one
    // drawn very small would not.
    EXPECT_GT(white, shot.width() * shot.height() / 3);
    EXPECT_GT(dark, 200);
}

}  // namespace
}  // namespace korva::report
