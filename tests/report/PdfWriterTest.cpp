// The PDF files of page models: texts readable in their embedded fonts, each page in its own size,
// drawn as the page painter draws on an image (read back with pdftoppm and pdfimages), and the
// same model giving the same file.

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QFontMetricsF>
#include <QImage>
#include <QRawFont>

#include "report/PdfWriter.h"
#include "report/ReportPainter.h"
#include "report/TextLayout_p.h"
#include "ui/Fonts.h"
#include "ReportTestUtil.h"

namespace korva::report {
namespace {

using test::OutputDir;
using test::Shell;

bool ToolInstalled(const char* tool) { return testproc::Executa(std::string("command -v ") + tool).first == 0; }

TPageItem TextItem(const std::string& name, TRectMM rect, const std::string& text, TQRFont font = {}) {
    TPageItem item;
    item.Kind = TItemKind::Text;
    item.Name = name;
    item.Rect = rect;
    item.Text = text;
    item.Font = font;
    return item;
}

TPageItem ShapeItem(TItemKind kind, TRectMM rect, TColor fill, TBrushStyle brush = TBrushStyle::bsSolid,
                TPenStyle pen = TPenStyle::psClear) {
    TPageItem item;
    item.Kind = kind;
    item.Rect = rect;
    item.Brush = {fill, brush};
    item.Pen = {clBlack, 2, pen};
    return item;
}

TPageItem PictureItem(TRectMM rect, const QImage& picture) {
    TPageItem item;
    item.Kind = TItemKind::Image;
    item.Rect = rect;
    item.Picture = picture;
    return item;
}

// The page drawn from its PDF file by pdftoppm at `dpi`.
QImage PageOfPdf(const std::filesystem::path& pdf, int page, int dpi) {
    const std::filesystem::path prefix = OutputDir() / (pdf.stem().string() + "-" + std::to_string(page));
    Shell("pdftoppm -r " + std::to_string(dpi) + " -png -singlefile -f " + std::to_string(page) + " -l " +
          std::to_string(page) + " '" + pdf.string() + "' '" + prefix.string() + "'");
    return QImage(QString::fromStdString(prefix.string() + ".png")).convertToFormat(QImage::Format_RGB32);
}

std::filesystem::path WrittenPdf(const TPageModel& model, const std::string& name) {
    const auto pdf = OutputDir() / name;
    WritePdf(model, pdf.string());
    return pdf;
}

int DarkPixelsIn(const QImage& image, const QRect& r) {
    int dark = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

// A rectangle in millimetres as pixels at `dpi`.
QRect PixelsOf(const TRectMM& r, double dpi) {
    const double k = dpi / 25.4;
    return QRect(QPoint(static_cast<int>(r.Left * k), static_cast<int>(r.Top * k)),
                 QPoint(static_cast<int>(r.Right() * k) - 1, static_cast<int>(r.Bottom() * k) - 1));
}

TEST(PdfWriter, TextsReadBackInTheirEmbeddedFonts) {
    ASSERT_TRUE(ToolInstalled("pdftotext") && ToolInstalled("pdffonts")) << "poppler-utils is missing";
    TPageModel model;
    model.Title = "Títulos de Cobrança";
    TReportPage page;
    TQRFont bold;
    bold.Style.Bold = true;
    TQRFont big;
    big.Size = 28;
    page.Items = {
        TextItem("Latin", {10, 10, 190, 8}, "Comércio de Peças – “R$ 1.234,56” € nº 5"),
        TextItem("Negrito", {10, 20, 190, 8}, "VENCIMENTO 30/04/2026", bold),
        // Not plain Latin: laid out by the painter, still text in the embedded font.
        TextItem("Grego", {10, 30, 190, 8}, "Ωmega"),
        // No glyph in the font: the painter takes it from a font that has one, drawn as outlines.
        TextItem("Cavalo", {10, 40, 30, 15}, "♞", big),
    };
    model.Pages.push_back(page);
    const auto pdf = WrittenPdf(model, "textos.pdf");

    const std::string text = Shell("pdftotext -layout '" + pdf.string() + "' -");
    for (const char* expected : {"Comércio de Peças – “R$ 1.234,56” € nº 5", "VENCIMENTO 30/04/2026", "Ωmega"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    const std::string fonts = Shell("pdffonts '" + pdf.string() + "'");
    EXPECT_TRUE(std::regex_search(fonts, std::regex(R"([A-Z]{6}\+LiberationSans +CID TrueType +Identity-H +yes +yes +yes)")))
        << fonts;
    EXPECT_TRUE(std::regex_search(fonts, std::regex(R"([A-Z]{6}\+LiberationSans-Bold +CID TrueType +Identity-H +yes +yes +yes)")))
        << fonts;
    EXPECT_NE(Shell("pdfinfo '" + pdf.string() + "'").find("Títulos de Cobrança"), std::string::npos);

    const QImage drawn = PageOfPdf(pdf, 1, 96);
    EXPECT_GT(DarkPixelsIn(drawn, PixelsOf({10, 40, 12, 12}, 96)), 20) << "the knight is missing";
}

TEST(PdfWriter, PagesKeepTheirOwnSizes) {
    ASSERT_TRUE(ToolInstalled("pdfinfo")) << "poppler-utils is missing";
    TPageModel model;
    TReportPage portrait, landscape;
    landscape.Number = 2;
    landscape.WidthMM = 297;
    landscape.HeightMM = 210;
    portrait.Items = {TextItem("Um", {10, 10, 50, 8}, "Página 1")};
    landscape.Items = {TextItem("Dois", {250, 190, 40, 8}, "Página 2")};
    model.Pages = {portrait, landscape};
    const auto pdf = WrittenPdf(model, "tamanhos.pdf");
    const std::string info = Shell("pdfinfo -f 1 -l 2 '" + pdf.string() + "'");
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex(R"(Page +1 size: +595 x 842 pts)"))) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex(R"(Page +2 size: +842 x 595 pts)"))) << info;
    // The text near the landscape page's bottom right corner is on the page.
    EXPECT_NE(Shell("pdftotext -f 2 -l 2 '" + pdf.string() + "' -").find("Página 2"), std::string::npos);
    EXPECT_THROW(PdfDocument(TPageModel{}), EReportError);
}

TEST(PdfWriter, DrawsAsThePagePainterDoes) {
    ASSERT_TRUE(ToolInstalled("pdftoppm") && ToolInstalled("pdfimages")) << "poppler-utils is missing";
    QImage colours(40, 20, QImage::Format_RGB32);  // red and green halves
    colours.fill(qRgb(255, 0, 0));
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x) colours.setPixel(x, y, qRgb(0, 160, 0));
    QImage bars(40, 10, QImage::Format_Mono);  // black and white stripes, one bit a pixel
    bars.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 40; ++x) bars.setPixel(x, y, (x / 4) % 2);
    QImage grey(20, 20, QImage::Format_Grayscale8);
    grey.fill(QColor(128, 128, 128));
    QImage hole(20, 20, QImage::Format_ARGB32);  // blue, with a transparent middle
    hole.fill(qRgba(0, 0, 255, 255));
    for (int y = 5; y < 15; ++y)
        for (int x = 5; x < 15; ++x) hole.setPixel(x, y, qRgba(0, 0, 0, 0));

    TReportPage page;
    TPageItem dashed = ShapeItem(TItemKind::Line, {10, 60, 100, 0}, clWhite, TBrushStyle::bsClear, TPenStyle::psDash);
    dashed.Pen.Width = 3;
    TPageItem clipped = TextItem("Cortado", {10, 70, 20, 6}, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    clipped.Clipped = true;
    clipped.Clip = {10, 70, 20, 6};
    page.Items = {
        ShapeItem(TItemKind::Rect, {10, 10, 40, 20}, clSilver),
        ShapeItem(TItemKind::Rect, {60, 10, 40, 20}, clWhite, TBrushStyle::bsClear, TPenStyle::psSolid),
        ShapeItem(TItemKind::Ellipse, {110, 10, 40, 20}, clNavy),
        dashed,
        clipped,
        PictureItem({10, 80, 40, 20}, colours),
        PictureItem({60, 80, 40, 10}, bars),
        PictureItem({110, 80, 20, 20}, grey),
        ShapeItem(TItemKind::Rect, {140, 80, 20, 20}, clRed),
        PictureItem({140, 80, 20, 20}, hole),
        PictureItem({10, 110, 40, 20}, colours),  // the same picture again
    };
    TPageModel model;
    model.Pages.push_back(page);
    const auto pdf = WrittenPdf(model, "desenho.pdf");
    const QImage ours = RenderPageImage(page, 96);
    const QImage drawn = PageOfPdf(pdf, 1, 96);
    ASSERT_EQ(drawn.size(), QSize(794, 1123));

    const auto at = [](const QImage& image, double xMM, double yMM) {
        return image.pixel(static_cast<int>(xMM * 96 / 25.4), static_cast<int>(yMM * 96 / 25.4));
    };
    struct TSpot {
        const char* What;
        double X, Y;
        QRgb Colour;
    } spots[] = {
        {"silver fill", 30, 20, qRgb(0xC0, 0xC0, 0xC0)},
        {"inside the outlined box", 80, 20, qRgb(255, 255, 255)},
        {"navy ellipse", 130, 20, qRgb(0, 0, 0x80)},
        {"corner outside the ellipse", 111, 11, qRgb(255, 255, 255)},
        {"red half", 20, 90, qRgb(255, 0, 0)},
        {"green half", 40, 90, qRgb(0, 160, 0)},
        {"grey picture", 120, 90, qRgb(128, 128, 128)},
        {"blue border", 141.5, 90, qRgb(0, 0, 255)},
        {"red through the hole", 150, 90, qRgb(255, 0, 0)},
        {"the picture again", 40, 120, qRgb(0, 160, 0)},
    };
    for (const TSpot& s : spots) {
        EXPECT_EQ(QColor(at(ours, s.X, s.Y)), QColor(s.Colour)) << "ours: " << s.What;
        EXPECT_EQ(QColor(at(drawn, s.X, s.Y)), QColor(s.Colour)) << "PDF: " << s.What;
    }
    // The outline, the stripes and the dashes show where ours do, give or take a pixel.
    for (const TRectMM& r : {TRectMM{59.5, 9.5, 1, 21}, TRectMM{60, 80, 40, 10}, TRectMM{10, 59, 100, 2}}) {
        const int mine = DarkPixelsIn(ours, PixelsOf(r, 96)), theirs = DarkPixelsIn(drawn, PixelsOf(r, 96));
        EXPECT_GT(theirs, 0);
        EXPECT_NEAR(theirs, mine, mine / 5 + 2) << r.Left << "," << r.Top;
    }
    int gaps = 0;  // along the dashed line
    for (int x = PixelsOf({10, 60, 100, 1}, 96).left(); x < PixelsOf({10, 60, 100, 1}, 96).right(); ++x)
        gaps += qGray(drawn.pixel(x, static_cast<int>(60 * 96 / 25.4))) > 200;
    EXPECT_GT(gaps, 20);
    // The clipped text ends at its box.
    EXPECT_GT(DarkPixelsIn(drawn, PixelsOf({10, 70, 20, 6}, 96)), 30);
    EXPECT_EQ(DarkPixelsIn(drawn, PixelsOf({31, 69, 40, 8}, 96)), 0);

    const std::string list = Shell("pdfimages -list '" + pdf.string() + "'");
    EXPECT_TRUE(std::regex_search(list, std::regex(R"(image +40 +10 +gray +1 +1 +image)"))) << list;
    EXPECT_TRUE(std::regex_search(list, std::regex(R"(image +20 +20 +gray +1 +8 +image)"))) << list;
    EXPECT_TRUE(std::regex_search(list, std::regex(R"(smask +20 +20 +gray +1 +8 +image)"))) << list;
    // The picture drawn twice is in the file once: both uses name one object.
    std::smatch first, second;
    const std::regex rgb(R"(image +40 +20 +rgb +3 +8 +image +no +(\d+) )");
    ASSERT_TRUE(std::regex_search(list, first, rgb)) << list;
    const std::string rest = first.suffix();
    ASSERT_TRUE(std::regex_search(rest, second, rgb)) << list;
    EXPECT_EQ(first[1], second[1]);
}

TEST(PdfWriter, SameModelSameFile) {
    TPageModel model;
    TReportPage page;
    page.Items = {TextItem("A", {10, 10, 100, 8}, "Recibo do Pagador"), ShapeItem(TItemKind::Rect, {10, 20, 50, 5}, clGray)};
    model.Pages = {page, page};
    // Only the moment of writing and the document's id, made from it, change.
    const auto stripped = [](std::string pdf) {
        pdf = std::regex_replace(pdf, std::regex(R"(D:\d{14}[^)]*)"), "D:-");
        return std::regex_replace(pdf, std::regex(R"(/ID \[<[0-9A-F]+> <[0-9A-F]+>\])"), "/ID -");
    };
    const std::string a = PdfDocument(model), b = PdfDocument(model);
    EXPECT_EQ(stripped(a), stripped(b));
    EXPECT_LT(a.size(), 20000u) << "the font holds more than the glyphs drawn";
}

// The moment of writing carries its offset from UTC in every time zone ("+00'00'" too), so the
// file is as long, and its other bytes as they are, wherever it is written.
TEST(PdfWriter, TheSameFileInEveryTimeZone) {
    TPageModel model;
    TReportPage page;
    page.Items = {TextItem("A", {10, 10, 100, 8}, "Vencimento")};
    model.Pages = {page};
    const char* antes = std::getenv("TZ");
    const std::string zonaAntes = antes ? antes : "";
    std::vector<std::string> arquivos;
    for (const char* zona : {"UTC", "America/Sao_Paulo", "Asia/Kolkata"}) {
        setenv("TZ", zona, 1);
        tzset();
        arquivos.push_back(PdfDocument(model));
        std::smatch data;
        ASSERT_TRUE(std::regex_search(arquivos.back(), data, std::regex(R"(/CreationDate \(D:\d{14}([+-]\d\d'\d\d')\))")))
            << zona;
        EXPECT_EQ(data[1], std::string(zona) == "UTC" ? "+00'00'" : std::string(zona) == "Asia/Kolkata" ? "+05'30'" : "-03'00'")
            << zona;
    }
    if (antes) setenv("TZ", zonaAntes.c_str(), 1);
    else unsetenv("TZ");
    tzset();
    const auto semData = [](const std::string& pdf) {
        return std::regex_replace(std::regex_replace(pdf, std::regex(R"(D:\d{14}[^)]*)"), "D:-"),
                                  std::regex(R"(/ID \[<[0-9A-F]+> <[0-9A-F]+>\])"), "/ID -");
    };
    for (size_t i = 1; i < arquivos.size(); ++i) {
        EXPECT_EQ(arquivos[i].size(), arquivos[0].size());
        EXPECT_EQ(semData(arquivos[i]), semData(arquivos[0]));
    }
}

// ---- plain texts: measured and drawn glyph by glyph ----------------------------------------

TEST(PlainText, LatinLettersSignsAndPunctuationOnly) {
    struct {
        const char* Text;
        bool Plain;
    } cases[] = {
        {"PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO", true},
        {"R$ 1.234,56 – “ok” ‘a’ … € ™ nº ª ½ ÿ Ŧ ǅ", true},
        {"", true},
        {"a\tb", false},                 // a control character
        {"a\u00ADb", false},             // a soft hyphen
        {"e\u0301", false},              // a combining accent
        {"Ωmega", false},                // another script
        {"a\u200Bb", false},             // an invisible formatting character
        {"→", false},                    // a sign outside the common ones
    };
    for (const auto& c : cases) EXPECT_EQ(PlainLatinText(QString::fromUtf8(c.Text)), c.Plain) << c.Text;
}

TEST(PlainText, MeasuredAsTheTextLayoutMeasuresIt) {
    // Faces without default ligatures measure a plain text as the sum of its glyphs' advances,
    // without laying it out: that must be what the layout gives.
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(static_cast<int>(720 / 0.0254 + 0.5));
    device.setDotsPerMeterY(static_cast<int>(720 / 0.0254 + 0.5));
    TTextMeasurer measurer;
    const char* const texts[] = {"PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO", "Office affluent fi fl ffi",
                                 "R$ 1.234,56 – “ok” € AVATAR Tw Yo"};
    for (const char* family : {"Arial", "Times New Roman", "Courier New"})
        for (bool boldface : {false, true}) {
            TQRFont font;
            font.Name = family;
            font.Size = 7;
            font.Style.Bold = boldface;
            const QFont drawn(MakeQFont(font), &device);
            ASSERT_TRUE(DrawsPlainTextGlyphByGlyph(QRawFont::fromFont(drawn).fontTable("GSUB"))) << family;
            const QFontMetricsF metrics(drawn, &device);
            for (const char* text : texts)
                EXPECT_NEAR(measurer.WidthMM(QString::fromUtf8(text), font), metrics.horizontalAdvance(QString::fromUtf8(text)) * 25.4 / 720,
                            1e-6)
                    << family << (boldface ? " bold: " : ": ") << text;
        }
    // DejaVu Sans joins "fi" and "ffl" by default: its texts are always laid out.
    EXPECT_FALSE(DrawsPlainTextGlyphByGlyph(QRawFont::fromFont(QFont(QStringLiteral("DejaVu Sans"))).fontTable("GSUB")));
}

}  // namespace
}  // namespace korva::report
