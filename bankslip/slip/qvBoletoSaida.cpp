/*
 * Turns a title into a filled slip form and sends that form to the preview, the printer, a PDF
 * file or a picture. Preview, printing and PDF go through one function that chooses the form by
 * bank, while the pictures build the general form themselves. The PDF path fixes the file name
 * first, then fills the form, exports it and only afterwards prints or previews the same form.
 * Forms live in local owners, so they are freed on return and on an exception alike. The bar-code
 * picture stands apart and needs only the code's pattern of wide and narrow elements.
 */
#include "bankslip/slip/qvBoletoSaida.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <QPainter>
#include <QString>

#include "bankslip/slip/qvBoleto.h"
#include "bankslip/slip/qvBoleto021.h"
#include "bankslip/slip/qvBoleto104.h"
#include "bankslip/slip/qvBoleto5SemRegistro.h"
#include "bankslip/slip/qvBoletoPreenchimento.h"
#include "bankslip/qvCobrancaBancos.h"
#include "core/DateTime.h"
#include "core/GravaArquivo.h"
#include "core/PastaPrivada.h"
#include "report/ReportPainter.h"

namespace korva::bankslip {

namespace {

/// A name part without the characters that a file name cannot hold.
std::string ParteNomeArquivo(std::string_view texto) {
    std::string out;
    for (char c : texto) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) continue;
        // The terminating NUL would match in strchr, but the control test above has already
        // dropped it. Bytes from 0x80 up pass both tests, so UTF-8 letters stay whole.
        if (std::strchr("/\\:*?\"<>|", c)) continue;
        out += c;
    }
    return out;
}

/// The top of the clearing form in a prepared slip: page index and y in millimetres.
bool TopoFichaCompensacao(const report::TQuickRep& form, int& pagina, double& topoMM) {
    const auto& ancora = form.Get<report::TQRLabel>("txtCodigoBanco3");
    const report::TPageModel& pages = form.PreparedPages();
    for (int p = 0; p < pages.PageCount(); ++p)
        for (const report::TPageItem& item : pages.Pages[static_cast<size_t>(p)].Items)
            if (item.Kind == report::TItemKind::Text && item.Name == ancora.Name) {
                pagina = p;
                // The anchor's printed top minus its designed top gives the origin of its band on
                // the page, which moves with the copies printed above it. Both outputs are left
                // untouched when the anchor is not found.
                topoMM = item.Rect.Top - report::ToMillimetres(ancora.Top, form.Units);
                return true;
            }
    return false;
}

}  // namespace

std::unique_ptr<report::TQuickRep> CriarBoletoPreenchido(TqvTitulo& titulo, const TFormatSettings& fs) {
    const std::string& banco = titulo.Cedente.ContaBancaria.Banco.Codigo();
    // A registered title of bank 399 fails this test and, matching no later one, ends in the
    // general form.
    if (banco == "399" && titulo.CobrancaRegistrada == 0) {
        auto form = std::make_unique<TBoletoSemRegistro>();
        PreencherBoletoSemRegistro(titulo, *form, fs);
        return form;
    }
    if (banco == "104") {
        auto form = std::make_unique<TBoleto104>();
        PreencherBoleto104(titulo, *form, fs);
        return form;
    }
    if (banco == "021") {
        auto form = std::make_unique<TBoleto021>();
        PreencherBoleto021(titulo, *form, fs);
        return form;
    }
    auto form = std::make_unique<TBoleto>();
    PreencherBoleto(titulo, *form, fs);
    return form;
}

void Visualizar(TqvTitulo& titulo) { CriarBoletoPreenchido(titulo)->Preview(); }

void Imprimir(TqvTitulo& titulo) { CriarBoletoPreenchido(titulo)->Print(); }

std::string GerarPDF(TqvTitulo& titulo, std::string_view operacao, std::string_view origemGeracao,
                     TStringList& mensagemInstrucao) {
    const TFormatSettings fs;
    const std::string arquivo = PastaArquivosPDF() + "/" + NomeArquivoPDF(titulo, Hoje(), fs);
    const std::unique_ptr<report::TQuickRep> form = CriarBoletoPreenchido(titulo, fs);
    // Copied after filling but before the export, so the caller's list is already replaced if
    // writing the file fails. Every form that can be chosen must have a memo of this name.
    mensagemInstrucao = form->Get<report::TQRMemo>("txtInstrucoes").Lines;
    // The export may switch the report to a PDF printer; printing afterwards goes where the
    // user's printing would go.
    const report::TQRPrinterSettings impressora = form->PrinterSettings;
    ExportarRelatorioPDF(*form, arquivo, origemGeracao);
    form->PrinterSettings = impressora;
    // Only the first character counts, and only in upper case: "Imprimir" prints, "imprimir" does
    // nothing.
    if (!operacao.empty() && operacao.front() == 'I') form->Print();
    else if (!operacao.empty() && operacao.front() == 'V') form->Preview();
    return arquivo;
}

QImage ImagemBoleto(TqvTitulo& titulo) {
    TBoleto form;
    PreencherBoleto(titulo, form);
    return form.RenderPage(0, 96.0, true);
}

QImage ImagemFichaCompensacao(TqvTitulo& titulo) {
    TBoleto form;
    PreencherBoleto(titulo, form);
    // The search below reads the prepared pages, so the layout has to exist first.
    form.Prepare();
    int pagina = 0;
    double topoMM = 0;
    if (!TopoFichaCompensacao(form, pagina, topoMM)) throw report::EReportError("The clearing form was not laid out");
    const QImage pagina96 = form.RenderPage(pagina, 96.0, true);
    const int w = pagina96.width(), h = pagina96.height();
    // The page is drawn at 96 dpi, so millimetres convert to its pixels: a top at 720 gives y0 =
    // 715. The clamp keeps the cut inside the page.
    const int y0 = std::clamp(static_cast<int>(std::lround(topoMM / report::kMMPerPixel)) - 5, 0, h - 1);
    QImage faixa(w, h - y0 + 1, QImage::Format_RGB32);
    faixa.fill(Qt::white);
    {
        QPainter p(&faixa);
        // With y0 = 715 on a page 1123 high, 408 rows are stretched over 409, and 727 columns over
        // the full width. The block ends the painter before the strip is converted.
        p.drawImage(QRectF(0, 0, w, h - y0 + 1), pagina96, QRectF(35, y0, 762 - 35, h - y0));
    }
    // Thresholding decides each pixel by its own brightness, so text and bars get no scattered
    // dither dots.
    return faixa.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither | Qt::AvoidDither);
}

QImage ImagemCodigoBarras(const TqvCobCodBar& codigo) {
    const std::string padrao = codigo.PadraoBarras();
    // This width must equal the sum of the element widths drawn below, or bars would fall outside
    // the picture.
    const int largura = codigo.LarguraImagem();
    if (largura <= 0) return QImage();
    QImage img(largura, TqvCobCodBar::kAlturaImagem, QImage::Format_Mono);
    img.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    img.fill(0);
    int x = 0;
    for (size_t i = 0; i < padrao.size(); ++i) {
        // A pattern "101" gives a bar on pixels 0 to 2, a space on 3 and a bar on 4 to 6.
        const int w = padrao[i] == '1' ? 3 : 1;
        if (i % 2 == 0)  // bars and spaces alternate, a bar first
            for (int k = 0; k < w; ++k) img.setPixel(x + k, 0, 1);
        x += w;
    }
    const auto bytes = static_cast<size_t>(img.bytesPerLine());
    // Only row 0 is drawn; the others are byte copies of it, padding included.
    for (int y = 1; y < img.height(); ++y) std::memcpy(img.scanLine(y), img.constScanLine(0), bytes);
    return img;
}

std::string NomeArquivoPDF(const TqvTitulo& titulo, TDateTime agora, const TFormatSettings& fs) {
    std::string carimbo;
    // "15/03/2026 10:20:30" becomes "15032026102030". The same title written again under an equal
    // stamp gets the same name and replaces the earlier file.
    for (char c : FormatDateTime(fs.ShortDateFormat + " " + fs.LongTimeFormat, agora, fs))
        if (c >= '0' && c <= '9') carimbo += c;
    return "Tit" + ParteNomeArquivo(titulo.NossoNumero) + ParteNomeArquivo(titulo.NumeroDocumento) + carimbo + ".pdf";
}

std::string PastaArquivosPDF() { return PastaPrivada("korva-boletos", "dos boletos"); }

void SelecionarImpressoraPDF(report::TQuickRep& relatorio) {
    const std::vector<std::string> nomes = report::SystemPrinterNames();
    for (size_t i = 0; i < nomes.size(); ++i) {
        if (!QString::fromStdString(nomes[i]).toUpper().contains(QLatin1String("PDF"))) continue;
        const int indice = static_cast<int>(i);
        // Clearing the name leaves the index as the only choice of printer; settings that already
        // say this are not written again.
        if (relatorio.PrinterSettings.PrinterIndex != indice || !relatorio.PrinterSettings.PrinterName.empty()) {
            relatorio.PrinterSettings.PrinterIndex = indice;
            relatorio.PrinterSettings.PrinterName.clear();
        }
        return;
    }
}

void ExportarRelatorioPDF(report::TQuickRep& relatorio, const std::string& arquivo, std::string_view origemGeracao) {
    if (origemGeracao != "A") SelecionarImpressoraPDF(relatorio);
    // The printer is switched before this call, so the layout is made with the chosen printer
    // already set.
    const report::TPageModel& pages = relatorio.Prepare();
    if (pages.Pages.empty()) throw report::EReportError("The report has no page to write");
    // Every page goes out as an A4 portrait sheet, whatever size the report laid it out in.
    const bool todasA4 = std::all_of(pages.Pages.begin(), pages.Pages.end(),
                                     [](const report::TReportPage& p) { return p.WidthMM == 210.0 && p.HeightMM == 297.0; });
    report::TPageModel a4;
    if (!todasA4) {
        // The sheets are resized in a copy, so the report's own prepared pages keep their size.
        // Items are not scaled; they stay at their millimetre positions.
        a4 = pages;
        for (report::TReportPage& p : a4.Pages) p.WidthMM = 210.0, p.HeightMM = 297.0;
    }
    GravaArquivo(arquivo, report::PdfDocument(todasA4 ? pages : a4), TAcessoArquivo::SoDoUsuario);
}

}  // namespace korva::bankslip
