// The slip page: four bands in form pixels, the optional copies switched off without leaving
// a gap, and the clearing form moving to a second page when both optional copies print.

#include <cmath>

#include <gtest/gtest.h>

#include "report/QuickRep.h"
#include "ReportTestUtil.h"

namespace korva::report {
namespace {

using test::ItemsNamed;

struct TSlip {
    TQuickRep Report{"TBoleto"};
    TQRBand* Entrega;
    TQRSubDetail* Recibo;
    TQRSubDetail* Registro;
    TQRBand* Detalhe;

    TSlip() {
        Report.Units = TQRUnit::Pixels;
        Report.Page.TopMargin = 5;
        Report.Page.BottomMargin = 0;
        Report.Page.LeftMargin = Report.Page.RightMargin = 10;
        Entrega = &Report.AddBand("QRBandComprovanteEntrega", TQRBandType::rbTitle);
        Entrega->Height = 187;
        Recibo = &Report.AddSubDetail("QRSubDetail1");
        Recibo->Height = 367;
        Registro = &Report.AddSubDetail("QRFichaRegistro");
        Registro->Height = 339;
        Detalhe = &Report.AddBand("bandDetalhe", TQRBandType::rbSummary);
        Detalhe->Height = 378;
        const std::pair<TQRBand*, const char*> marks[] = {
            {Entrega, "txtNomeBancoEntrega"}, {Recibo, "txtNomeBanco"}, {Registro, "txtNomeBanco2"}, {Detalhe, "txtNomeBanco3"}};
        for (const auto& [band, name] : marks) {
            auto& l = band->Add<TQRLabel>(name);
            l.SetBounds(0, 0, 136, 30);
            l.Caption = "Banco";
        }
    }
};

double Px(double mm) { return mm / kMMPerPixel; }

struct TCopiesCase {
    const char* Name;
    bool Entrega, Registro;
    int Pages;
    int ClearingPage;     // 0-based
    double ClearingTopPx; // on its page
};

class SlipCopies : public testing::TestWithParam<TCopiesCase> {};

TEST_P(SlipCopies, BandsCollapseAndBreak) {
    const auto& c = GetParam();
    TSlip slip;
    slip.Entrega->Enabled = c.Entrega;
    slip.Registro->Enabled = c.Registro;
    const TPageModel model = slip.Report.Prepare();
    ASSERT_EQ(model.PageCount(), c.Pages);
    const auto clearing = ItemsNamed(model.Pages[static_cast<size_t>(c.ClearingPage)], "txtNomeBanco3");
    ASSERT_EQ(clearing.size(), 1u);
    EXPECT_NEAR(Px(clearing[0]->Rect.Top), c.ClearingTopPx, 0.5);
    // Every band starts 10 mm (38 form pixels) from the page's left edge.
    EXPECT_NEAR(Px(clearing[0]->Rect.Left), 38, 0.5);
    // The payer's receipt follows the delivery receipt or starts at the top margin.
    const auto receipt = ItemsNamed(model.Pages[0], "txtNomeBanco");
    ASSERT_EQ(receipt.size(), 1u);
    EXPECT_NEAR(Px(receipt[0]->Rect.Top), c.Entrega ? 19 + 187 : 19, 0.5);
    EXPECT_EQ(ItemsNamed(model.Pages[0], "txtNomeBancoEntrega").size(), c.Entrega ? 1u : 0u);
}

// The top margin of 5 mm is 18.9 form pixels; the page is 1122.5 pixels high.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlipCopies,
    testing::Values(
        // 19 + 187 + 367 + 339 + 378 = 1290 > 1122.5: the clearing form moves to page 2.
        TCopiesCase{"BothOptionalCopies", true, true, 2, 1, 19},
        TCopiesCase{"DeliveryReceiptOnly", true, false, 1, 0, 19 + 187 + 367},
        // The layout the clearing-form image is cut from: it begins at y = 725.
        TCopiesCase{"RegistrationCopyOnly", false, true, 1, 0, 725},
        TCopiesCase{"NeitherOptionalCopy", false, false, 1, 0, 19 + 367}),
    [](const auto& tc) { return std::string(tc.param.Name); });

TEST(SlipLayout, BeforePrintOfTheClearingFormKeepsItPrinting) {
    TSlip slip;
    int calls = 0;
    slip.Detalhe->BeforePrint = [&](TQRBand& band, bool&) {
        ++calls;
        EXPECT_EQ(band.Name, "bandDetalhe");
    };
    const TPageModel model = slip.Report.Prepare();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ItemsNamed(model.Pages.back(), "txtNomeBanco3").size(), 1u);
}

TEST(SlipLayout, StretchedBarCodeFillsItsBox) {
    TSlip slip;
    QImage bars(50, 10, QImage::Format_RGB32);
    bars.fill(Qt::black);
    auto& code = slip.Detalhe->Add<TQRImage>("imgCodigoBarras3");
    code.SetBounds(0, 316, 415, 49);
    code.Stretch = true;
    code.Picture = bars;
    auto& logo = slip.Detalhe->Add<TQRImage>("imgNomeBancoItau3");
    logo.SetBounds(10, 0, 132, 32);
    logo.Picture = bars;  // unstretched: natural size at the box's corner
    auto& centred = slip.Detalhe->Add<TQRImage>("Centro");
    centred.SetBounds(200, 0, 150, 30);
    centred.Center = true;
    centred.Picture = bars;
    const TReportPage page = slip.Report.Prepare().Pages.back();
    const TPageItem& item = *ItemsNamed(page, "imgCodigoBarras3", TItemKind::Image).at(0);
    EXPECT_NEAR(Px(item.Rect.Width), 415, 1e-6);
    EXPECT_NEAR(Px(item.Rect.Height), 49, 1e-6);
    const TPageItem& plain = *ItemsNamed(page, "imgNomeBancoItau3", TItemKind::Image).at(0);
    EXPECT_NEAR(Px(plain.Rect.Width), 50, 1e-6);
    const TPageItem& c = *ItemsNamed(page, "Centro", TItemKind::Image).at(0);
    EXPECT_NEAR(Px(c.Rect.Left - item.Rect.Left), 200 + 50, 1e-6);
    EXPECT_NEAR(Px(c.Rect.Top - item.Rect.Top), -316 + 10, 1e-6);
}

TEST(SlipLayout, EmptyImageWithATopFrameIsARule) {
    TSlip slip;
    auto& rule = slip.Recibo->Add<TQRImage>("QRImage10");
    rule.SetBounds(0, 35, 717, 1);
    rule.Frame.DrawTop = true;
    const TReportPage page = slip.Report.Prepare().Pages.at(0);
    const auto lines = ItemsNamed(page, "QRImage10", TItemKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0]->Rect.Height, 0);
    EXPECT_NEAR(Px(lines[0]->Rect.Width), 717, 1e-6);
    EXPECT_TRUE(ItemsNamed(page, "QRImage10", TItemKind::Rect).empty());  // images are transparent
}

}  // namespace
}  // namespace korva::report
