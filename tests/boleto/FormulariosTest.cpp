// The four slip forms as their resources lay them out: bands, copies, where the clearing form
// starts, the design captions that no filler touches, rules and logos.

#include <memory>

#include <gtest/gtest.h>

#include "BoletoTeste.h"
#include "bankslip/slip/qvBoleto.h"
#include "bankslip/slip/qvBoleto021.h"
#include "bankslip/slip/qvBoleto104.h"
#include "bankslip/slip/qvBoleto5SemRegistro.h"
#include "report/QRPrintables.h"

namespace korva::bankslip::teste {
namespace {

using report::TItemKind;
using report::TQRBandType;

std::unique_ptr<report::TQuickRep> Formulario(const std::string& nome) {
    if (nome == "TBoleto021") return std::make_unique<TBoleto021>();
    if (nome == "TBoleto104") return std::make_unique<TBoleto104>();
    if (nome == "TBoletoSemRegistro") return std::make_unique<TBoletoSemRegistro>();
    return std::make_unique<TBoleto>();
}

struct TCopias {
    const char* Formulario;
    bool Entrega, Registro;
    int Paginas;
    double TopoFicha;  // page y of the clearing form, form pixels
};

class CopiasDoFormulario : public ::testing::TestWithParam<TCopias> {};

// Band heights: TBoleto and TBoleto021 187 / 367 / 339 / 378, TBoleto104 187 / 390 / 339 / 380,
// TBoletoSemRegistro 187 / 388 / 339 / 378, under the 19-pixel top margin of a 1123-pixel page.
TEST_P(CopiasDoFormulario, ClearingFormFollowsTheEnabledCopies) {
    const TCopias& c = GetParam();
    auto form = Formulario(c.Formulario);
    form->Get<report::TQRBand>("QRBandComprovanteEntrega").Enabled = c.Entrega;
    form->Get<report::TQRBand>("QRFichaRegistro").Enabled = c.Registro;
    const report::TPageModel& model = form->Prepare();
    ASSERT_EQ(model.PageCount(), c.Paginas);
    const auto codigo = Itens(model.Pages.back(), "txtCodigoBanco3");
    ASSERT_EQ(codigo.size(), 1u);
    EXPECT_NEAR(Px(codigo[0]->Rect.Top) - 6, c.TopoFicha, 0.5);  // the code box sits 6 below the band's top
    EXPECT_NEAR(Px(codigo[0]->Rect.Left), 38 + 136, 0.5);
    EXPECT_EQ(Itens(model.Pages[0], "txtCodigoBancoEntrega").size(), c.Entrega ? 1u : 0u);
    bool registro = false;
    for (const auto& p : model.Pages) registro = registro || !Itens(p, "lblAutenticacaoMecanica2").empty();
    EXPECT_EQ(registro, c.Registro);
}

INSTANTIATE_TEST_SUITE_P(
    Formularios, CopiasDoFormulario,
    ::testing::Values(
        // The worked position: registration copy on, delivery receipt off: 19 + 367 + 339 = 725.
        TCopias{"TBoleto", false, true, 1, 725}, TCopias{"TBoleto", false, false, 1, 19 + 367},
        TCopias{"TBoleto", true, false, 1, 19 + 187 + 367},
        // Both optional copies need 1271 pixels: the clearing form goes to the top of page 2.
        TCopias{"TBoleto", true, true, 2, 19}, TCopias{"TBoleto021", false, true, 1, 725},
        TCopias{"TBoleto021", true, true, 2, 19}, // 19 + 390 + 339 + 380 = 1128 and 19 + 388 + 339 + 378 = 1124 exceed the page: with the
        // registration copy the clearing forms of these two forms go to page 2.
        TCopias{"TBoleto104", false, true, 2, 19},
        TCopias{"TBoleto104", false, false, 1, 19 + 390}, TCopias{"TBoletoSemRegistro", false, true, 2, 19},
        TCopias{"TBoletoSemRegistro", true, false, 1, 19 + 187 + 388}),
    [](const auto& i) {
        return std::string(i.param.Formulario) + (i.param.Entrega ? "_Entrega" : "") + (i.param.Registro ? "_Registro" : "") +
               (!i.param.Entrega && !i.param.Registro ? "_SoObrigatorias" : "");
    });

TEST(Formularios, BandsKindsAndHandler) {
    for (const char* nome : {"TBoleto", "TBoleto021", "TBoleto104", "TBoletoSemRegistro"}) {
        SCOPED_TRACE(nome);
        auto form = Formulario(nome);
        ASSERT_EQ(form->BandCount(), 4);
        EXPECT_EQ(form->Band(0).BandType, TQRBandType::rbTitle);
        EXPECT_EQ(form->Band(1).BandType, TQRBandType::rbSubDetail);
        EXPECT_EQ(form->Band(2).BandType, TQRBandType::rbSubDetail);
        EXPECT_EQ(form->Band(3).BandType, TQRBandType::rbSummary);
        for (int i : {1, 2}) {
            const auto& sub = static_cast<const report::TQRSubDetail&>(form->Band(i));
            EXPECT_TRUE(sub.PrintIfEmpty);
            EXPECT_EQ(sub.DataSet, nullptr);
        }
        EXPECT_EQ(form->Units, report::TQRUnit::Pixels);
        EXPECT_EQ(form->Page.PaperSize, report::TQRPaperSize::A4);
        EXPECT_DOUBLE_EQ(form->Page.TopMargin, 5);
        EXPECT_DOUBLE_EQ(form->Page.LeftMargin, 10);
        // Every band is 718 form pixels wide (190 mm).
        EXPECT_NEAR(form->Band(0).Width(), 718, 0.2);
        const bool handler = std::string(nome) != "TBoletoSemRegistro";
        EXPECT_EQ(static_cast<bool>(form->Band(3).BeforePrint), handler);
    }
}

TEST(Formularios, GeneralFormGeometryAndFonts) {
    TBoleto form;
    struct TCampo {
        const char* Nome;
        double L, T, W, H, Tamanho;
        bool Negrito;
        report::TAlignment Alinhamento;
    };
    using A = report::TAlignment;
    // A value's box ends at the rule under it (the due date of copy 2 starts half a pixel higher
    // to hold its whole line), so that no opaque box covers the caption of the box below.
    const TCampo campos[] = {
        {"txtNomeBanco", 5, 8, 128, 25, 10, true, A::taCenter},
        {"txtCodigoBanco3", 136, 6, 84, 30, 18, true, A::taCenter},
        {"txtDataVencimento2", 511, 41.5, 179, 13.5, 9, true, A::taRightJustify},
        {"txtNossoNumero3", 510, 96, 179, 12, 8, false, A::taRightJustify},
        {"lblReciboSacado", 225, 12, 481, 19, 11, false, A::taRightJustify},
        {"txtLinhaDigitavel3", 225, 16, 481, 19, 12, false, A::taCenter},
        {"txtCodigoBancoEntrega", 141, 7, 84, 30, 16, true, A::taCenter},
        {"QRLabel30", 443, 39, 270, 11, 6, false, A::taCenter},
        {"txtSacadoAvalistaNome3", 70, 298, 306, 11, 6, true, A::taLeftJustify},
    };
    for (const TCampo& c : campos) {
        SCOPED_TRACE(c.Nome);
        auto& l = form.Get<report::TQRLabel>(c.Nome);
        EXPECT_EQ(l.Left, c.L);
        EXPECT_EQ(l.Top, c.T);
        EXPECT_EQ(l.Width, c.W);
        EXPECT_EQ(l.Height, c.H);
        EXPECT_EQ(l.Font().Name, "Arial");
        EXPECT_EQ(l.Font().Size, c.Tamanho);
        EXPECT_EQ(l.Font().Style.Bold, c.Negrito);
        EXPECT_EQ(l.Alignment, c.Alinhamento);
        EXPECT_FALSE(l.Transparent);  // opaque labels
    }
    auto& barras = form.Get<report::TQRImage>("imgCodigoBarras3");
    EXPECT_TRUE(barras.Stretch);
    EXPECT_EQ(barras.Width, 415);
    EXPECT_EQ(barras.Height, 49);
    EXPECT_TRUE(form.Get<report::TQRMemo>("txtInstrucoes").FullJustify);
    EXPECT_FALSE(form.Get<report::TQRMemo>("txtInstrucoes2").FullJustify);
    EXPECT_TRUE(form.Get<report::TQRMemo>("txtInstrucoes3").FullJustify);
    EXPECT_EQ(form.Get<report::TQRMemo>("txtInstrucoes").Lines.size(), 9u);
    EXPECT_EQ(form.Find<report::TQRLabel>("txtSacadoAvalistaNome2"), nullptr);  // copy 2 has no guarantor
    // Every logo holds a picture in the resource; the HSBC logo is sized to its picture.
    for (const char* logo : {"imgNomeBancoItau", "imgNomeBancoSicredi3", "imgNomeBancoEntregaVoiter", "imgNomebancoFibra2"})
        EXPECT_FALSE(form.Get<report::TQRImage>(logo).Picture.isNull()) << logo;
    EXPECT_TRUE(form.Get<report::TQRImage>("imgNomeBanco2").AutoSize);
    EXPECT_EQ(form.Find<report::TQRImage>("imgNomeBancoEntregaDaycoval"), nullptr);
}

// Drawing order: a "before" logo lies under the opaque bank-name label, the others above it.
TEST(Formularios, LogosBeforeTheNameLabelLieUnderIt) {
    TBoleto form;
    auto ordem = [&](const char* nome) {
        const report::TQRBand& band = form.Get<report::TQRBand>("QRSubDetail1");
        for (int i = 0; i < band.PrintableCount(); ++i)
            if (band.Printable(i).Name == nome) return i;
        return -1;
    };
    const int rotulo = ordem("txtNomeBanco");
    for (const char* antes : {"imgNomeBancoSicredi", "imgNomeBancoSicoob", "imgNomeBancoPine1", "imgNomeBancoIndustrial",
                              "imgNomeBancoDaycoval1", "imgNomeBancoFibra1"})
        EXPECT_LT(ordem(antes), rotulo) << antes;
    for (const char* depois : {"imgNomeBanco", "imgNomeBancoItau", "imgNomeBancoVoiter", "imgNomeBancoOriginal"})
        EXPECT_GT(ordem(depois), rotulo) << depois;
}

TEST(Formularios, UntouchedComponentsPrintTheirDesignCaptions) {
    TBoleto form;
    form.Get<report::TQRBand>("QRBandComprovanteEntrega").Enabled = true;
    const report::TPageModel& m = form.Prepare();
    EXPECT_EQ(Texto(m, "QRLabel31"), "(  ) Mudou-se");
    EXPECT_EQ(Texto(m, "QRLabel7"), "Comprovante de Entrega");
    EXPECT_EQ(Texto(m, "lblRecebidoComCheque"), "Recebimento através do cheque núm." + std::string(29, ' ') + "do banco");
    EXPECT_EQ(Texto(m, "lblAutenticacaoMecanica3"), "Autenticação mecânica - Ficha de Compensação");
    // The cut lines are dotted; the rules are lines of the empty framed images.
    ASSERT_EQ(Itens(m.Pages[0], "QRShape1", TItemKind::Line).size(), 1u);
    EXPECT_EQ(Itens(m.Pages[0], "QRShape1", TItemKind::Line)[0]->Pen.Style, report::TPenStyle::psDot);
    const auto regua = Itens(m.Pages[0], "QRImageRecibo1", TItemKind::Line);
    ASSERT_EQ(regua.size(), 1u);
    EXPECT_NEAR(Px(regua[0]->Rect.Width), 716, 1e-6);  // from the left frame to the right one, no stub past it
}

TEST(Formularios, VariantFormsDifferWhereTheyShould) {
    TBoleto104 caixa;
    EXPECT_EQ(caixa.Find<report::TQRLabel>("txtCIP"), nullptr);
    EXPECT_EQ(caixa.Find<report::TQRLabel>("txtLinhaDigitavel"), nullptr);
    EXPECT_NE(caixa.Find<report::TQRLabel>("txtLinhaDigitavel4"), nullptr);
    EXPECT_EQ(caixa.Get<report::TQRMemo>("QRMemo1").Lines.size(), 3u);
    EXPECT_EQ(caixa.Get<report::TQRMemo>("txtInstrucoes").Width, 500);
    EXPECT_EQ(caixa.Get<report::TQRMemo>("txtInstrucoes").Font().Size, 6);
    EXPECT_EQ(caixa.Get<report::TQRLabel>("lblQuantidadeMoeda2").Caption, "Quantidade Moeda ");
    EXPECT_EQ(caixa.Get<report::TQRLabel>("lblEspecieMoeda").Caption, "Espécie Moeda");
    EXPECT_EQ(caixa.Get<report::TQRLabel>("lblValorMoeda3").Caption, "Valor");
    EXPECT_EQ(caixa.Get<report::TQRImage>("imgCodigoBarras3").Width, 413);
    TBoleto021 banestes;
    EXPECT_EQ(banestes.Find<report::TQRLabel>("txtNomeBanco"), nullptr);
    EXPECT_EQ(banestes.Get<report::TQRLabel>("txtChaveASBACE2").Top, 236);
    EXPECT_EQ(banestes.Get<report::TQRMemo>("txtInstrucoes3").Height, 94);  // ends where the key line begins
    TBoletoSemRegistro sr;
    EXPECT_EQ(sr.Find<report::TQRLabel>("txtEnderecoCedente"), nullptr);
    // Every box of the right-hand column has its caption.
    EXPECT_EQ(sr.Get<report::TQRLabel>("lblOutrasDeducoes2").Caption, "(-) Outras Deduções");
    EXPECT_EQ(sr.Get<report::TQRLabel>("lblOutrosAcrescimos").Caption, "(+) Outros Acréscimos");
    EXPECT_EQ(sr.Get<report::TQRLabel>("lblReciboSacado").Caption, "Recibo do Sacado");
    EXPECT_EQ(sr.Get<report::TQRLabel>("lblDataDocumento").Top, 114);  // 30 lower on the payer's receipt
    EXPECT_EQ(sr.Get<report::TQRLabel>("txtParcela3").Left, 519);
    EXPECT_EQ(sr.Get<report::TQRImage>("imgCodigoBarras3").Width, 389);
}

}  // namespace
}  // namespace korva::bankslip::teste
