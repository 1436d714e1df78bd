// Slips at 300 dpi: every text and rule of the four slip forms shows whole on the page. Each
// text is drawn alone, unclipped, as the reference of what it must look like; then on the page
// (our own drawing, and the PDF drawn by pdftoppm) every dark pixel of the reference must be dark
// too: a text covered by another component's box, or cut by its own, loses some, and so does a
// rule that a box covers. The inks of two texts keep apart (a caption above its value, "Pagador"
// beside the name), and no text runs into a rule or over a logo. pdftotext -bbox confirms that
// the PDF places each caption inside its box.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "BoletoTeste.h"
#include "bankslip/slip/qvBoletoSaida.h"
#include "report/ReportPainter.h"
#include "Localidade.h"

namespace korva::bankslip::teste {
namespace {

namespace fs = std::filesystem;
using report::TItemKind;
using report::TPageItem;
using report::TReportPage;

constexpr double kDpi = 300.0;
constexpr double kPxPorMM = kDpi / 25.4;
// Two texts must keep this many pixels apart (0.25 mm).
constexpr int kFolga = 3;

bool Escuro(QRgb p, int limite) { return qGray(p) < limite; }

QRect EmPixels(const report::TRectMM& r) {
    const int x0 = static_cast<int>(std::floor(r.Left * kPxPorMM));
    const int y0 = static_cast<int>(std::floor(r.Top * kPxPorMM));
    const int x1 = static_cast<int>(std::ceil(r.Right() * kPxPorMM));
    const int y1 = static_cast<int>(std::ceil(r.Bottom() * kPxPorMM));
    return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
}

/// The dark pixels of a text drawn alone and unclipped, in page pixels.
struct TTinta {
    size_t Indice = 0;  // of the item on the page
    const TPageItem* Item = nullptr;
    std::vector<QPoint> Todos;   // all of them: what the text must show
    std::vector<QPoint> Pixels;  // those inside the text's box: what it can show
    QRect Caixa;                 // their bounding box
};

TTinta TintaSozinha(const TReportPage& pagina, size_t indice) {
    TTinta t;
    t.Indice = indice;
    t.Item = &pagina.Items[indice];
    TPageItem item = *t.Item;
    item.Clipped = false;
    const QRect area = EmPixels(item.Rect).adjusted(-40, -40, 40, 40);
    QImage img(area.size(), QImage::Format_RGB32);
    const int dpm = static_cast<int>(std::lround(kDpi / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        TReportPage so;
        so.WidthMM = pagina.WidthMM;
        so.HeightMM = pagina.HeightMM;
        so.Items.push_back(std::move(item));
        report::PaintPage(p, so, kPxPorMM, -area.left(), -area.top());
    }
    const QRect caixa = t.Item->Clipped ? EmPixels(t.Item->Clip) : QRect(area);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (Escuro(img.pixel(x, y), 128)) {
                const QPoint q(area.left() + x, area.top() + y);
                t.Todos.push_back(q);
                if (!caixa.contains(q)) continue;
                t.Pixels.push_back(q);
                t.Caixa |= QRect(q, q);
            }
    return t;
}

/// How many of the text's dark pixels the page shows light. With `busca` the text is first
/// matched where it lies best within that many pixels (where the fewest of its pixels are
/// lost); then a pixel counts as shown when a page pixel within `raioX` columns and `raioY` rows
/// of it is dark. The PDF's glyphs lie a pixel higher or lower than ours and drift up to a few
/// columns along a long line (its fonts are not rounded to whole pixels at this resolution, ours
/// are); a box drawn over a text leaves it light wherever it is.
int PixelsPerdidos(const TTinta& t, const QImage& pagina, int busca, int raioX, int raioY, int limite) {
    auto escuroEm = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < pagina.width() && y < pagina.height() && Escuro(pagina.pixel(x, y), limite);
    };
    // The pixels lost with the text moved by (mx, my), counting no further than `teto`.
    auto perdidosEm = [&](int mx, int my, int teto) {
        int perdidos = 0;
        for (const QPoint& q : t.Todos) {
            bool visto = false;
            for (int dy = -raioY; dy <= raioY && !visto; ++dy)
                for (int dx = -raioX; dx <= raioX && !visto; ++dx) visto = escuroEm(q.x() + mx + dx, q.y() + my + dy);
            if (!visto && ++perdidos >= teto) break;
        }
        return perdidos;
    };
    int melhor = perdidosEm(0, 0, std::numeric_limits<int>::max());
    for (int dy = -busca; dy <= busca && melhor > 0; ++dy)
        for (int dx = -busca; dx <= busca && melhor > 0; ++dx)
            if (dx != 0 || dy != 0) melhor = std::min(melhor, perdidosEm(dx, dy, melhor));
    return melhor;
}

/// The part of a picture that covers the page (`pintada`: not transparent) or that shows on it
/// (not transparent and not white), in page pixels.
QRect ParteDaFigura(const TPageItem& item, bool pintada) {
    const QImage img = item.Picture.convertToFormat(QImage::Format_ARGB32);
    QRect parte;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (qAlpha(p) > 64 && (pintada || qGray(p) < 240)) parte |= QRect(x, y, 1, 1);
        }
    if (parte.isEmpty()) return {};
    const QRect alvo = EmPixels(item.Rect);
    const double sx = static_cast<double>(alvo.width()) / img.width();
    const double sy = static_cast<double>(alvo.height()) / img.height();
    QRect r(QPoint(alvo.left() + static_cast<int>(parte.left() * sx), alvo.top() + static_cast<int>(parte.top() * sy)),
            QPoint(alvo.left() + static_cast<int>(std::ceil((parte.right() + 1) * sx)) - 1,
                   alvo.top() + static_cast<int>(std::ceil((parte.bottom() + 1) * sy)) - 1));
    return item.Clipped ? r & EmPixels(item.Clip) : r;
}

/// The rule's stroke in page pixels.
QRect TracoDaLinha(const TPageItem& item) {
    const double w = std::max(item.Pen.Width * report::kMMPerPixel * kPxPorMM, 1.0);
    const double x0 = item.Rect.Left * kPxPorMM, y0 = item.Rect.Top * kPxPorMM;
    const double x1 = item.Rect.Right() * kPxPorMM, y1 = item.Rect.Bottom() * kPxPorMM;
    const QRectF f = QRectF(QPointF(std::min(x0, x1), std::min(y0, y1)), QPointF(std::max(x0, x1), std::max(y0, y1)))
                         .adjusted(-w / 2, -w / 2, w / 2, w / 2);
    return f.toAlignedRect();
}

/// The text's name, its text and where its ink lies (in form pixels of 1/96 inch, from the page's
/// top-left corner), for the messages.
/// True when some ink pixel of `a` lies within `folga` pixels of one of `b`.
bool Encostam(const TTinta& a, const TTinta& b, int folga) {
    if (!a.Caixa.adjusted(-folga, -folga, folga, folga).intersects(b.Caixa)) return false;
    const QRect area = b.Caixa;
    std::vector<bool> deB(static_cast<size_t>(area.width()) * static_cast<size_t>(area.height()));
    for (const QPoint& q : b.Pixels)
        deB[static_cast<size_t>(q.y() - area.top()) * static_cast<size_t>(area.width()) + static_cast<size_t>(q.x() - area.left())] = true;
    for (const QPoint& q : a.Pixels)
        for (int dy = -folga; dy <= folga; ++dy)
            for (int dx = -folga; dx <= folga; ++dx) {
                const QPoint v(q.x() + dx, q.y() + dy);
                if (area.contains(v) &&
                    deB[static_cast<size_t>(v.y() - area.top()) * static_cast<size_t>(area.width()) + static_cast<size_t>(v.x() - area.left())])
                    return true;
            }
    return false;
}

/// True when an ink pixel lies inside the rectangle.
bool TintaEm(const TTinta& t, const QRect& r) {
    if (!t.Caixa.intersects(r)) return false;
    return std::any_of(t.Pixels.begin(), t.Pixels.end(), [&](const QPoint& q) { return r.contains(q); });
}

std::string Nome(const TTinta& t) {
    const double k = kDpi / 96.0;
    char onde[64];
    std::snprintf(onde, sizeof onde, " [%.1f..%.1f x %.1f..%.1f]", t.Caixa.left() / k, (t.Caixa.right() + 1) / k,
                  t.Caixa.top() / k, (t.Caixa.bottom() + 1) / k);
    return t.Item->Name + " \"" + t.Item->Text + "\"" + onde;
}

/// The tolerances of a comparison: our own drawing must match exactly; the PDF drawn by
/// pdftoppm a little less (see PixelsPerdidos).
struct TTolerancia {
    int Busca, RaioX, RaioY, Limite;
    int PorMil;  // pixels a text may lose, per thousand (never fewer than 3)
};
constexpr TTolerancia kNossoDesenho{0, 0, 0, 192, 0};
constexpr TTolerancia kDesenhoDoPdf{3, 4, 1, 200, 3};

/// What is wrong with the texts and rules of one page as `desenho` shows it, one line per fault
/// (empty when nothing is).
std::vector<std::string> Inspecionar(const TReportPage& pagina, const QImage& desenho, const TTolerancia& tol) {
    std::vector<std::string> falhas;
    std::vector<TTinta> tintas;
    for (size_t i = 0; i < pagina.Items.size(); ++i) {
        const TPageItem& item = pagina.Items[i];
        if (item.Kind != TItemKind::Text || QString::fromStdString(item.Text).trimmed().isEmpty()) continue;
        tintas.push_back(TintaSozinha(pagina, i));
    }
    struct TFigura {
        size_t Indice;
        QRect Pintada, Visivel;
    };
    std::vector<TFigura> figuras;
    for (size_t i = 0; i < pagina.Items.size(); ++i) {
        const TPageItem& item = pagina.Items[i];
        if (item.Kind == TItemKind::Image && !item.Picture.isNull())
            figuras.push_back({i, ParteDaFigura(item, true), ParteDaFigura(item, false)});
    }

    std::vector<bool> trocados(tintas.size());
    for (size_t k = 0; k < tintas.size(); ++k) {
        const TTinta& t = tintas[k];
        // A bank-name label that lies wholly under the bank's logo (drawn over it) is replaced
        // by the logo, as the form means it; anything else must show whole.
        bool trocadoPeloLogo = false;
        if (t.Item->Name.rfind("txtNomeBanco", 0) == 0)
            for (const TFigura& f : figuras) trocadoPeloLogo |= f.Indice > t.Indice && f.Pintada.contains(t.Caixa);
        trocados[k] = trocadoPeloLogo;
        if (trocadoPeloLogo) continue;
        const int perdidos = PixelsPerdidos(t, desenho, tol.Busca, tol.RaioX, tol.RaioY, tol.Limite);
        if (perdidos > std::max<int>(3, static_cast<int>(t.Todos.size()) * tol.PorMil / 1000))
            falhas.push_back(Nome(t) + ": " + std::to_string(perdidos) + " of " + std::to_string(t.Todos.size()) +
                             " pixels covered or cut");
        for (const TFigura& f : figuras)
            if (TintaEm(t, f.Visivel)) falhas.push_back(Nome(t) + " lies over the picture " + pagina.Items[f.Indice].Name);
        for (const TPageItem& linha : pagina.Items)
            if (linha.Kind == TItemKind::Line && TintaEm(t, TracoDaLinha(linha)))
                falhas.push_back(Nome(t) + " runs into the rule " + linha.Name);
    }
    // The rules: none is broken by a box drawn over it.
    for (size_t i = 0; i < pagina.Items.size(); ++i) {
        if (pagina.Items[i].Kind != TItemKind::Line) continue;
        const TTinta regua = TintaSozinha(pagina, i);
        const int perdidos = PixelsPerdidos(regua, desenho, tol.Busca, tol.RaioX, tol.RaioY, tol.Limite);
        if (perdidos > std::max<int>(3, static_cast<int>(regua.Todos.size()) * tol.PorMil / 1000))
            falhas.push_back("the rule " + Nome(regua) + ": " + std::to_string(perdidos) + " of " +
                             std::to_string(regua.Todos.size()) + " pixels covered");
    }
    for (size_t a = 0; a < tintas.size(); ++a)
        for (size_t b = a + 1; b < tintas.size(); ++b) {
            if (tintas[a].Item->Name == tintas[b].Item->Name) continue;  // the lines of one memo
            if (trocados[a] || trocados[b]) continue;
            if (Encostam(tintas[a], tintas[b], kFolga))
                falhas.push_back(Nome(tintas[a]) + " touches " + Nome(tintas[b]));
        }
    return falhas;
}

/// A title that fills every box the forms have: both optional copies, the beneficiary's
/// address, a guarantor, generated instruction lines and every amount.
std::unique_ptr<TqvTitulo> TituloCompleto(const TSemente& semente, const char* linhaNoRecibo) {
    auto t = Titulo(semente);
    t->ImprimeComprovanteEntrega = TImprimeComprovanteEntrega::aSim;
    t->ImprimeFichaRegistro = TImprimeFichaRegistro::tSim;
    t->Cedente.EnderecoCedente = "Av. Central, 1000 - Centro - Vitória - ES";
    t->Cedente.LinhaDigitavelRecibPagador = linhaNoRecibo;
    t->SacadoAvalista.Nome = "Garantidora Exemplo S.A.";
    t->SacadoAvalista.TipoInscricao = TTipoInscricao::tiPessoaJuridica;
    t->SacadoAvalista.NumeroCPFCGC = "11222333000181";
    t->GeraObsevacaoPadraoVariaveis = 1;
    t->DataProtesto = EncodeDate(2026, 5, 20);
    t->ValorDesconto = Currency::FromCents(2500);
    t->DataDesconto = EncodeDate(2026, 4, 20);
    t->ValorMoraJuros = Currency::FromCents(41);
    t->DescontoAbatimento = Currency::FromCents(2500);
    t->ValorCobrado = Currency::FromCents(120956);
    t->ValorOutrosCreditos = Currency::FromCents(100);
    if (semente.Registrada == 0) t->Parcela = "2/5";  // the unregistered slip's instalment box
    return t;
}

std::string Juntar(const std::vector<std::string>& linhas) {
    std::string s;
    for (const std::string& l : linhas) s += "  " + l + "\n";
    return s;
}

// ---- Our own drawing at 300 dpi, the general form for every bank --------------------------------

class LegendasPorBanco : public SlipTest, public ::testing::WithParamInterface<TSemente> {};

TEST_P(LegendasPorBanco, CadaTextoApareceInteiro) {
    // Without the beneficiary's address, guarantor or typeable line on the payer's receipt: the
    // other placements of those boxes (the PDF tests below have them all).
    auto t = TituloCompleto(GetParam(), "");
    t->Cedente.EnderecoCedente.clear();
    t->SacadoAvalista.Nome.clear();
    auto form = CriarBoletoPreenchido(*t);
    const report::TPageModel& m = form->Prepare();
    ASSERT_EQ(m.PageCount(), 2);
    for (const TReportPage& pagina : m.Pages) {
        const QImage desenho = report::RenderPageImage(pagina, kDpi, false);
        const std::vector<std::string> falhas = Inspecionar(pagina, desenho, kNossoDesenho);
        EXPECT_TRUE(falhas.empty()) << form->Name << " page " << pagina.Number << ":\n" << Juntar(falhas);
    }
}

// Every bank's seed on the form its bank gets (the general form for all but 021, 104 and the
// unregistered 399).
std::vector<TSemente> TodasAsSementes() {
    std::vector<TSemente> todas = Sementes();
    todas.push_back(Semente399SemRegistro());
    return todas;
}

INSTANTIATE_TEST_SUITE_P(Bancos, LegendasPorBanco, ::testing::ValuesIn(TodasAsSementes()), [](const auto& p) {
    return std::string("Banco") + p.param.Banco + (p.param.Registrada == 0 ? "SemRegistro" : "");
});

// ---- The PDF of each form, drawn at 300 dpi by pdftoppm and read by pdftotext -bbox ------------

struct TPalavra {
    std::string Texto;
    double XMin, YMin, XMax, YMax;  // points
};

std::vector<TPalavra> PalavrasDoPdf(const std::string& arquivo, int pagina) {
    const std::string html =
        Executar("pdftotext -bbox -f " + std::to_string(pagina) + " -l " + std::to_string(pagina) + " '" + arquivo + "' -");
    std::vector<TPalavra> palavras;
    size_t p = 0;
    while ((p = html.find("<word ", p)) != std::string::npos) {
        const size_t fim = html.find("</word>", p);
        const std::string tag = html.substr(p, fim - p);
        auto valor = [&](const char* nome) {
            const size_t a = tag.find(std::string(nome) + "=\"") + std::string(nome).size() + 2;
            return testlocale::Numero(tag.substr(a, tag.find('"', a) - a));
        };
        TPalavra w{tag.substr(tag.find('>') + 1), valor("xMin"), valor("yMin"), valor("xMax"), valor("yMax")};
        for (auto [de, para] : {std::pair<const char*, const char*>{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"},
                                {"&quot;", "\""}}) {
            for (size_t k; (k = w.Texto.find(de)) != std::string::npos;) w.Texto.replace(k, std::string(de).size(), para);
        }
        palavras.push_back(w);
        p = fim;
    }
    return palavras;
}

/// Every caption of the page (a component whose name starts with "lbl" or "QRLabel") is found
/// in the PDF word by word inside its box, top and bottom included.
std::vector<std::string> LegendasDoPdf(const TReportPage& pagina, const std::vector<TPalavra>& palavras) {
    constexpr double kPtPorMM = 72.0 / 25.4;
    constexpr double kTolerancia = 0.6;  // points
    std::vector<std::string> falhas;
    for (const TPageItem& item : pagina.Items) {
        if (item.Kind != TItemKind::Text) continue;
        if (item.Name.rfind("lbl", 0) != 0 && item.Name.rfind("QRLabel", 0) != 0) continue;
        const QString texto = QString::fromStdString(item.Text).simplified();
        if (texto.isEmpty()) continue;
        const report::TRectMM& caixa = item.Clipped ? item.Clip : item.Rect;
        const double x0 = caixa.Left * kPtPorMM, x1 = caixa.Right() * kPtPorMM;
        const double y0 = caixa.Top * kPtPorMM, y1 = caixa.Bottom() * kPtPorMM;
        const double linhaY0 = item.Rect.Top * kPtPorMM, linhaY1 = item.Rect.Bottom() * kPtPorMM;
        QStringList achadas;
        for (const TPalavra& w : palavras) {
            const double cx = (w.XMin + w.XMax) / 2, cy = (w.YMin + w.YMax) / 2;
            if (cx < x0 || cx > x1 || cy < linhaY0 || cy > linhaY1) continue;
            achadas << QString::fromStdString(w.Texto);
            if (w.YMin < y0 - kTolerancia || w.YMax > y1 + kTolerancia || w.XMin < x0 - kTolerancia ||
                w.XMax > x1 + kTolerancia)
                falhas.push_back(item.Name + ": the word \"" + w.Texto + "\" leaves its box");
        }
        if (!achadas.join(' ').contains(texto))
            falhas.push_back(item.Name + ": \"" + texto.toStdString() + "\" not found in its box (found \"" +
                             achadas.join(' ').toStdString() + "\")");
    }
    return falhas;
}

struct TFormularioPdf {
    const char* Caso;
    TSemente Semente;
    const char* Formulario;
};

void PrintTo(const TFormularioPdf& f, std::ostream* os) { *os << f.Formulario; }

class LegendasNoPdf : public SlipTest, public ::testing::WithParamInterface<TFormularioPdf> {};

TEST_P(LegendasNoPdf, CadaLegendaInteiraDentroDaSuaCaixa) {
    ASSERT_TRUE(FerramentaInstalada("pdftoppm", "poppler-utils"));
    ASSERT_TRUE(FerramentaInstalada("pdftotext", "poppler-utils"));
    ASSERT_TRUE(FerramentaInstalada("zbarimg", "zbar-tools"));
    const TFormularioPdf& c = GetParam();
    auto t = TituloCompleto(c.Semente, "1");
    auto form = CriarBoletoPreenchido(*t);
    EXPECT_EQ(form->Name, c.Formulario);
    const report::TPageModel& m = form->Prepare();
    ASSERT_EQ(m.PageCount(), 2);
    const std::string pdf = (pasta_ / (std::string(c.Caso) + ".pdf")).string();
    ExportarRelatorioPDF(*form, pdf, "A");
    const std::string prefixo = (pasta_ / c.Caso).string();
    Executar("pdftoppm -r 300 -gray -png '" + pdf + "' '" + prefixo + "' 2>/dev/null");
    for (const TReportPage& pagina : m.Pages) {
        SCOPED_TRACE("page " + std::to_string(pagina.Number));
        const std::string png = prefixo + "-" + std::to_string(pagina.Number) + ".png";
        QImage desenho(QString::fromStdString(png));
        ASSERT_FALSE(desenho.isNull()) << png;
        // A4 at 300 dpi; the PDF's page is 595 x 842 points, a fraction of a row taller.
        ASSERT_EQ(desenho.width(), 2480);
        ASSERT_GE(desenho.height(), 3508);
        ASSERT_LE(desenho.height(), 3509);
        desenho = desenho.convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(Inspecionar(pagina, desenho, kDesenhoDoPdf).empty())
            << c.Formulario << ":\n" << Juntar(Inspecionar(pagina, desenho, kDesenhoDoPdf));
        EXPECT_TRUE(LegendasDoPdf(pagina, PalavrasDoPdf(pdf, pagina.Number)).empty())
            << Juntar(LegendasDoPdf(pagina, PalavrasDoPdf(pdf, pagina.Number)));
        if (const char* guardar = std::getenv("KORVA_BOLETO_PNG"))
            fs::copy_file(png, fs::path(guardar) / (std::string(c.Caso) + "-" + std::to_string(pagina.Number) + ".png"),
                          fs::copy_options::overwrite_existing);
    }
    // The clearing form (page 2) carries the bar code, and it decodes.
    EXPECT_EQ(LerCodigoDeBarras(prefixo + "-2.png"), t->CodigoBarra().Codigo);
}

INSTANTIATE_TEST_SUITE_P(Formularios, LegendasNoPdf,
                         ::testing::Values(TFormularioPdf{"Geral", SementeDe("237"), "TBoleto"},
                                           TFormularioPdf{"Caixa", SementeDe("104"), "TBoleto104"},
                                           TFormularioPdf{"Banestes", SementeDe("021"), "TBoleto021"},
                                           TFormularioPdf{"SemRegistro", Semente399SemRegistro(), "TBoletoSemRegistro"}),
                         [](const auto& p) { return std::string(p.param.Caso); });

}  // namespace
}  // namespace korva::bankslip::teste
