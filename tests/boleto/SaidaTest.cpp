// Slip output: PDF files read back by pdftotext and their bar code decoded by zbarimg from a
// rendered page, the private PDF folder, the printer after an export, the slip pictures.

#include <fstream>
#include <string>

#include <sys/stat.h>

#include <QPainter>

#include <gtest/gtest.h>

#include "BoletoTeste.h"
#include "GravacaoSegura.h"
#include "bankslip/slip/qvBoleto.h"
#include "bankslip/slip/qvBoletoSaida.h"

namespace korva::bankslip::teste {
namespace {

namespace fs = std::filesystem;

class Saida : public SlipTest {};

TEST_F(Saida, PdfReadsBackAndItsBarCodeDecodes) {
    ASSERT_TRUE(FerramentaInstalada("pdftotext", "poppler-utils"));
    ASSERT_TRUE(FerramentaInstalada("pdftoppm", "poppler-utils"));
    ASSERT_TRUE(FerramentaInstalada("pdfinfo", "poppler-utils"));
    ASSERT_TRUE(FerramentaInstalada("zbarimg", "zbar-tools"));
    for (const char* banco : {"237", "341", "021", "104", "748", "001"}) {
        SCOPED_TRACE(banco);
        auto t = Titulo(SementeDe(banco));
        const TqvCobCodBar cb = t->CodigoBarra();
        TStringList mensagens = {"linha velha"};
        const std::string arquivo = GerarPDF(*t, "", "", mensagens);
        EXPECT_EQ(mensagens, TStringList{"Não receber após 30 dias do vencimento"});
        ASSERT_TRUE(fs::is_regular_file(arquivo));
        const std::string texto = Executar("pdftotext -layout '" + arquivo + "' - 2>/dev/null");
        EXPECT_NE(texto.find(cb.LinhaDigitavel()), std::string::npos) << texto;
        EXPECT_NE(texto.find("JOSÉ DA SILVA"), std::string::npos);
        EXPECT_NE(texto.find("COMÉRCIO DE PEÇAS LTDA"), std::string::npos);
        EXPECT_NE(texto.find("1.234,56"), std::string::npos);
        EXPECT_NE(texto.find("30/04/2026"), std::string::npos);
        EXPECT_EQ(Executar("pdfinfo '" + arquivo + "' 2>/dev/null | grep -c 'Page size: *595.* x 842'"), "1\n");
        const fs::path png = pasta_ / (std::string("pagina") + banco);
        Executar("pdftoppm -r 200 -gray -png -singlefile '" + arquivo + "' '" + png.string() + "'");
        EXPECT_EQ(LerCodigoDeBarras(png.string() + ".png"), cb.Codigo);
    }
}

TEST_F(Saida, PdfFolderIsPrivateAndFilesOwnerOnly) {
    auto t = Titulo(SementeDe("237"));
    t->NumeroDocumento = "123/4";
    TStringList m;
    const std::string arquivo = GerarPDF(*t, "", "A", m);
    EXPECT_EQ(fs::path(arquivo).parent_path(), pasta_ / "korva-boletos");
    // "Tit" + nosso número + document number without the slash + ddmmyyyyhhnnss.
    EXPECT_EQ(fs::path(arquivo).filename(), "Tit12345678901" "1234" "15032026102030.pdf");
    struct stat st {};
    ASSERT_EQ(::stat(arquivo.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat((pasta_ / "korva-boletos").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // The same title within the same second: the same path, the file replaced.
    const auto antes = fs::file_size(arquivo);
    EXPECT_EQ(GerarPDF(*t, "", "A", m), arquivo);
    EXPECT_EQ(fs::file_size(arquivo), antes);
}

TEST_F(Saida, PdfIsNeverWrittenThroughALink) {
    auto t = Titulo(SementeDe("237"));
    const std::string pasta = PastaArquivosPDF();
    const fs::path alvo = pasta_ / "alvo.txt";
    { std::ofstream(alvo) << "intacto"; }
    const fs::path link = fs::path(pasta) / NomeArquivoPDF(*t, Hoje());
    fs::create_symlink(alvo, link);
    TStringList m;
    EXPECT_THROW(GerarPDF(*t, "", "A", m), Exception);
    std::ifstream in(alvo);
    std::string conteudo;
    std::getline(in, conteudo);
    EXPECT_EQ(conteudo, "intacto");
}

TEST_F(Saida, PdfGoesThroughTheFileWriter) {
    auto t = Titulo(SementeDe("237"));
    const fs::path arquivo = fs::path(PastaArquivosPDF()) / NomeArquivoPDF(*t, Hoje());
    TStringList m;
    testes::VerificaGravacaoSegura(arquivo, [&] { EXPECT_EQ(GerarPDF(*t, "", "A", m), arquivo.string()); });
}

TEST_F(Saida, PdfFolderThatIsALinkOrLooseIsRefusedOrTightened) {
    fs::create_directories(pasta_ / "outro");
    fs::create_directory_symlink(pasta_ / "outro", pasta_ / "korva-boletos");
    EXPECT_THROW(PastaArquivosPDF(), Exception);
    fs::remove(pasta_ / "korva-boletos");
    fs::create_directory(pasta_ / "korva-boletos");
    fs::permissions(pasta_ / "korva-boletos", fs::perms::all);
    EXPECT_EQ(PastaArquivosPDF(), (pasta_ / "korva-boletos").string());
    EXPECT_EQ(fs::status(pasta_ / "korva-boletos").permissions(), fs::perms::owner_all);
}

// Printing after the export goes to the report's own printer, not to the PDF printer that the
// export picked.
TEST_F(Saida, PrintAfterExportUsesTheUsersPrinter) {
    auto t = Titulo(SementeDe("237"));
    TStringList m;
    GerarPDF(*t, "Imprimir", "", m);
    ASSERT_EQ(Impressoes.size(), 1u);
    EXPECT_EQ(Impressoes[0].Impressora.PrinterIndex, -1);
    EXPECT_TRUE(Previews.empty());
    GerarPDF(*t, "Visualizar", "", m);
    EXPECT_EQ(Previews.size(), 1u);
    GerarPDF(*t, "X", "", m);
    GerarPDF(*t, "", "", m);
    EXPECT_EQ(Impressoes.size(), 1u);
    EXPECT_EQ(Previews.size(), 1u);
}

TEST_F(Saida, ExportSwitchesToTheFirstPdfPrinterUnlessOriginIsA) {
    auto t = Titulo(SementeDe("237"));
    for (const auto& [origem, indice] : {std::pair<const char*, int>{"", 1}, {"a", 1}, {"B", 1}, {"A", -1}}) {
        auto form = CriarBoletoPreenchido(*t);
        ExportarRelatorioPDF(*form, (pasta_ / "x.pdf").string(), origem);
        EXPECT_EQ(form->PrinterSettings.PrinterIndex, indice) << origem;
    }
    report::SetSystemPrinterNamesSource([] { return std::vector<std::string>{"Laser"}; });
    auto form = CriarBoletoPreenchido(*t);
    ExportarRelatorioPDF(*form, (pasta_ / "y.pdf").string(), "");
    EXPECT_EQ(form->PrinterSettings.PrinterIndex, -1);
    EXPECT_TRUE(fs::is_regular_file(pasta_ / "y.pdf"));
}

TEST_F(Saida, BothOptionalCopiesMakeATwoPagePdf) {
    auto t = Titulo(SementeDe("237"));
    t->ImprimeComprovanteEntrega = TImprimeComprovanteEntrega::aSim;
    t->ImprimeFichaRegistro = TImprimeFichaRegistro::tSim;
    Imprimir(*t);
    ASSERT_EQ(Impressoes.size(), 1u);
    EXPECT_EQ(Impressoes[0].Paginas.PageCount(), 2);
    TStringList m;
    const std::string arquivo = GerarPDF(*t, "", "A", m);
    ASSERT_TRUE(FerramentaInstalada("pdfinfo", "poppler-utils"));
    EXPECT_EQ(Executar("pdfinfo '" + arquivo + "' | grep -c '^Pages: *2$'"), "1\n");
}

TEST_F(Saida, SlipPictureAndClearingFormStrip) {
    auto t = Titulo(SementeDe("237"));
    t->ImprimeFichaRegistro = TImprimeFichaRegistro::tSim;
    const QImage slip = ImagemBoleto(*t);
    EXPECT_EQ(slip.width(), 794);
    EXPECT_EQ(slip.height(), 1123);
    EXPECT_EQ(slip.depth(), 1);
    const QImage ficha = ImagemFichaCompensacao(*t);
    EXPECT_EQ(ficha.width(), 794);
    EXPECT_EQ(ficha.height(), 1123 - 719);
    ASSERT_TRUE(slip.save(QString::fromStdString((pasta_ / "boleto.png").string())));
    ASSERT_TRUE(ficha.save(QString::fromStdString((pasta_ / "ficha.png").string())));
    // Whatever copies print, the strip is cut at the clearing form: the same picture on top.
    t->ImprimeFichaRegistro = TImprimeFichaRegistro::tNao;
    const QImage outra = ImagemFichaCompensacao(*t);
    ASSERT_GT(outra.height(), ficha.height());
    // (Row 0 of the first strip holds the registration copy's cut line; the form begins at 5.)
    int diferentes = 0;
    for (int y = 5; y < 380; ++y)
        for (int x = 0; x < 794; ++x) diferentes += outra.pixel(x, y) != ficha.pixel(x, y);
    // The same picture but for glyphs rasterised a fraction of a pixel apart (about 2 %); a strip
    // cut one row off differs in over 4 %.
    EXPECT_LT(diferentes, 794 * 375 * 3 / 100) << diferentes;
    // Pictures use the general form for every bank.
    auto caixa = Titulo(SementeDe("104"));
    EXPECT_EQ(ImagemBoleto(*caixa).height(), 1123);
    if (const char* keep = std::getenv("KORVA_BOLETO_PNG")) {
        slip.save(QString(keep) + "/boleto.png");
        ficha.save(QString(keep) + "/ficha.png");
    }
}

TEST_F(Saida, BarPictureFromThePattern) {
    const TqvCobCodBar cb("34198143200001234561101234567880057123457000");
    const QImage img = ImagemCodigoBarras(cb);
    EXPECT_EQ(img.width(), cb.LarguraImagem());
    EXPECT_EQ(img.height(), TqvCobCodBar::kAlturaImagem);
    // Start pattern: bar, space, bar, space, narrow; then the first pair.
    EXPECT_EQ(qGray(img.pixel(0, 0)), 0);
    EXPECT_EQ(qGray(img.pixel(1, 0)), 255);
    EXPECT_EQ(qGray(img.pixel(2, 10)), 0);
    EXPECT_TRUE(ImagemCodigoBarras(TqvCobCodBar("12a4")).isNull());
    ASSERT_TRUE(FerramentaInstalada("zbarimg", "zbar-tools"));
    QImage quiet(img.width() * 2 + 80, 100, QImage::Format_RGB32);
    quiet.fill(Qt::white);
    {
        QPainter p(&quiet);
        p.drawImage(QRect(40, 0, img.width() * 2, 100), img);
    }
    ASSERT_TRUE(quiet.save(QString::fromStdString((pasta_ / "barras.png").string())));
    EXPECT_EQ(LerCodigoDeBarras(pasta_ / "barras.png"), cb.Codigo);
}

TEST_F(Saida, PagesOfTheOwnFormsCarryADecodableBarCode) {
    // The pages of the three forms with a layout of their own, drawn at 200 dpi: the clearing
    // form's bar code lies where the form puts it, and an outside reader decodes it.
    ASSERT_TRUE(FerramentaInstalada("zbarimg", "zbar-tools"));
    for (const TSemente& s : {SementeDe("104"), SementeDe("021"), Semente399SemRegistro()}) {
        SCOPED_TRACE(s.Banco);
        auto t = Titulo(s);
        auto form = CriarBoletoPreenchido(*t);
        constexpr double kDpi = 200.0;
        const QImage img = form->RenderPage(0, kDpi, false);
        ASSERT_EQ(img.width(), 1654);
        const double k = kDpi / 96.0;
        const auto barras = Itens(form->PreparedPages().Pages[0], "imgCodigoBarras3", report::TItemKind::Image);
        ASSERT_EQ(barras.size(), 1u);
        const QRect area(static_cast<int>(Px(barras[0]->Rect.Left) * k), static_cast<int>(Px(barras[0]->Rect.Top) * k),
                         static_cast<int>(Px(barras[0]->Rect.Width) * k), static_cast<int>(Px(barras[0]->Rect.Height) * k));
        int escuros = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) escuros += qGray(img.pixel(x, y)) < 128;
        EXPECT_GT(escuros, area.width() * area.height() / 3);  // bars, not a blank box
        const fs::path arquivo = pasta_ / (form->Name + ".png");
        ASSERT_TRUE(img.save(QString::fromStdString(arquivo.string())));
        EXPECT_EQ(LerCodigoDeBarras(arquivo), t->CodigoBarra().Codigo);
    }
}

}  // namespace
}  // namespace korva::bankslip::teste
