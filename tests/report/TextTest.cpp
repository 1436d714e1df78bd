// Text layout: word wrap, full justification, stretching, auto size, cut-off lines.

#include <sstream>

#include <gtest/gtest.h>
#include <QFontInfo>

#include "report/QuickRep.h"
#include "report/TextLayout_p.h"
#include "ui/Fonts.h"
#include "ReportTestUtil.h"

namespace korva::report {
namespace {

using test::ItemsNamed;
using test::TextsNamed;

std::vector<std::string> Words(const std::vector<std::string>& lines) {
    std::vector<std::string> words;
    for (const auto& line : lines) {
        std::istringstream in(line);
        for (std::string w; in >> w;) words.push_back(w);
    }
    return words;
}

const char* const kInstrucoes =
    "Conceder desconto de R$ 10,00 para pagamento até 10/01/2027 e cobrar juros de R$ 0,50 por dia de "
    "atraso para pagamento a partir de 11/01/2027";

struct TMemoFixture : testing::Test {
    TQuickRep Report;
    TQRBand& Band = Report.AddBand("Banda", TQRBandType::rbTitle);
    TQRMemo& Memo = Band.Add<TQRMemo>("txtInstrucoes");
    TTextMeasurer Measurer;

    TMemoFixture() {
        Band.Height = 60;
        Memo.SetBounds(0, 0, 60, 50);
        Memo.Font().Size = 9;
        Memo.Lines = {kInstrucoes, "Não receber após 30 dias"};
    }
};

TEST_F(TMemoFixture, WrapsAtBlanksWithinTheWidth) {
    const TReportPage page = Report.Prepare().Pages.at(0);
    const std::vector<std::string> lines = TextsNamed(page, "txtInstrucoes");
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines.back(), "Não receber após 30 dias");
    // Every word kept, in order, and every line fits the box.
    EXPECT_EQ(Words(lines), Words({kInstrucoes, "Não receber após 30 dias"}));
    for (const auto& line : lines)
        EXPECT_LE(Measurer.WidthMM(QString::fromStdString(line), Memo.Font()), 60 + 1e-6) << line;
    // A wrapped line is as long as it can be: its next word would not have fitted.
    const auto first = Words({lines[0]}), second = Words({lines[1]});
    EXPECT_GT(Measurer.WidthMM(QString::fromStdString(lines[0] + " " + second[0]), Memo.Font()), 60);
    // Lines follow each other at the font's line height.
    const auto items = ItemsNamed(page, "txtInstrucoes");
    EXPECT_NEAR(items[1]->Rect.Top - items[0]->Rect.Top, Measurer.LineHeightMM(Memo.Font()), 1e-9);
    for (const auto* item : items) EXPECT_EQ(item->Align, TTextAlign::Left);
}

TEST_F(TMemoFixture, FullJustificationSpreadsAllButTheLastLineOfAParagraph) {
    Memo.FullJustify = true;
    const TReportPage page = Report.Prepare().Pages.at(0);
    const auto items = ItemsNamed(page, "txtInstrucoes");
    const size_t n = items.size();
    ASSERT_GT(n, 3u);
    // The last line of the first paragraph and the one-line second paragraph stay left.
    for (size_t i = 0; i + 2 < n; ++i) EXPECT_EQ(items[i]->Align, TTextAlign::Justify) << i;
    EXPECT_EQ(items[n - 2]->Align, TTextAlign::Left);
    EXPECT_EQ(items[n - 1]->Align, TTextAlign::Left);
}

TEST_F(TMemoFixture, LinesBelowTheBoxAreCutOffUnlessItStretches) {
    const double lineHeight = Measurer.LineHeightMM(Memo.Font());
    Memo.Height = 2 * lineHeight;  // room for two lines
    auto& next = Report.AddBand("Seguinte", TQRBandType::rbSummary);
    next.Add<TQRLabel>("Depois").Caption = "depois";

    TReportPage page = Report.Prepare().Pages.at(0);
    EXPECT_EQ(ItemsNamed(page, "txtInstrucoes").size(), 2u);
    EXPECT_DOUBLE_EQ(ItemsNamed(page, "Depois").at(0)->Rect.Top, 10 + 60);

    Memo.AutoStretch = true;
    Band.Height = 8;
    page = Report.Prepare().Pages.at(0);
    const auto lines = ItemsNamed(page, "txtInstrucoes");
    ASSERT_GT(lines.size(), 3u);
    // The band grew to the memo's text; the next band follows it.
    EXPECT_NEAR(ItemsNamed(page, "Depois").at(0)->Rect.Top, 10 + lineHeight * static_cast<double>(lines.size()), 1e-9);
}

TEST(TextLayout, WrapTable) {
    TTextMeasurer m;
    TQRFont font;
    const double wordW = m.WidthMM("MMMMMMMMMM", font);
    struct TCase {
        const char* Name;
        QString Text;
        double Width;
        std::vector<QString> Lines;
    };
    const TCase cases[] = {
        // Fits as it stands: inner runs of blanks are kept (fixed captions rely on them).
        {"fits", "CEP    BAIRRO", 200, {"CEP    BAIRRO"}},
        // Broken at the blank; the blanks at the break are dropped.
        {"two words", "MMMMMMMMMM   MMMMMMMMMM", wordW * 1.5, {"MMMMMMMMMM", "MMMMMMMMMM"}},
        // A word longer than the line is broken between characters.
        {"long word", "MMMMMMMMMMMMMMMMMMMM", wordW * 1.05, {"MMMMMMMMMM", "MMMMMMMMMM"}},
        {"empty", "", 50, {""}},
    };
    for (const auto& c : cases) {
        const auto lines = m.Wrap(c.Text, font, c.Width);
        std::vector<QString> texts;
        for (const auto& l : lines) texts.push_back(l.Text);
        EXPECT_EQ(texts, c.Lines) << c.Name;
        EXPECT_TRUE(lines.back().LastOfParagraph) << c.Name;
    }
}

TEST(TextLayout, AutoSizeFollowsTheTextAndKeepsTheAnchoredEdge) {
    TQuickRep report;
    auto& band = report.AddBand("Banda", TQRBandType::rbTitle);
    auto& left = band.Add<TQRLabel>("Esquerda");
    auto& right = band.Add<TQRLabel>("Direita");
    for (TQRLabel* l : {&left, &right}) {
        l->SetBounds(50, 0, 10, 5);
        l->AutoSize = true;
        l->Caption = "KORVA - Sistemas Corporativos";
    }
    right.Alignment = TAlignment::taRightJustify;
    const TReportPage page = report.Prepare().Pages.at(0);
    TTextMeasurer m;
    const double w = m.WidthMM("KORVA - Sistemas Corporativos", report.Font);
    const TPageItem& l = *ItemsNamed(page, "Esquerda").at(0);
    const TPageItem& r = *ItemsNamed(page, "Direita").at(0);
    EXPECT_NEAR(l.Rect.Left, 60, 1e-9);
    EXPECT_NEAR(l.Rect.Width, w, 1e-9);
    EXPECT_NEAR(r.Rect.Right(), 70, 1e-9);
    EXPECT_FALSE(l.Clipped);
}

TEST(TextLayout, FontsFollowTheReportUntilOwned) {
    TQuickRep report;
    report.Font = {"Tahoma", 8, {}, clBlack};
    auto& band = report.AddBand("Banda", TQRBandType::rbTitle);
    auto& inherits = band.Add<TQRLabel>("Herda");
    inherits.Caption = "a";
    auto& owns = band.Add<TQRLabel>("Propria");
    owns.Caption = "b";
    owns.Font().Style.Bold = true;  // copies the report's font first
    report.Font.Size = 12;
    const TReportPage page = report.Prepare().Pages.at(0);
    EXPECT_EQ(ItemsNamed(page, "Herda").at(0)->Font.Size, 12);
    const TQRFont& own = ItemsNamed(page, "Propria").at(0)->Font;
    EXPECT_EQ(own.Name, "Tahoma");
    EXPECT_EQ(own.Size, 8);
    EXPECT_TRUE(own.Style.Bold);
}

TEST(TextLayout, ReportsDrawTheScreensFamilies) {
    ASSERT_TRUE(ui::MetricCompatibleTahoma()) << "the metric-compatible Tahoma (Debian package fonts-wine) is missing";
    EXPECT_EQ(ui::FontFamily("Arial").toStdString(), "Liberation Sans");
    EXPECT_EQ(ui::FontFamily("arial").toStdString(), "Liberation Sans");
    EXPECT_EQ(ui::FontFamily("Tahoma").toStdString(), "Tahoma");
    EXPECT_EQ(ui::FontFamily("Courier New").toStdString(), "Liberation Mono");
    EXPECT_EQ(ui::FontFamily("Times New Roman").toStdString(), "Liberation Serif");
    // The mapped families are installed: Qt resolves them to themselves, not to a fallback, and a
    // report's text measures as the screens' does.
    for (const char* design : {"Arial", "Tahoma", "Courier New"}) {
        const QFont f = MakeQFont({design, 10, {}, clBlack});
        EXPECT_EQ(QFontInfo(f).family(), ui::FontFamily(design)) << design;
        EXPECT_EQ(QFontInfo(f).family(), QFontInfo(ui::ScreenFont(design, 10)).family()) << design;
    }
}

}  // namespace
}  // namespace korva::report
