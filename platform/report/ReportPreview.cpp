/*
 * Builds the preview window: a grey pane that paints one page at a time, and a row of buttons that
 * turn pages, change the zoom, print or save a PDF. The pane holds the page model, the current
 * page and the zoom. Buttons change that state through small lambdas, which then refresh the two
 * labels, while the pane repaints itself. Printing and saving use the pane's own pages and show
 * their errors in a message box.
 */
#include "report/ReportPreview.h"

#include <algorithm>
#include <cmath>

#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include "report/ReportPainter.h"
#include "report/RowSource.h"

namespace korva::report {

namespace {

// About 3.78 pixels per millimetre, so a page 210 mm wide takes about 794 pixels at zoom 1.
constexpr double kPxPerMM = 96.0 / 25.4;

/// Paints one page on a grey desk: fitted to the visible area, or at a zoom factor (1 = the
/// page's size on a 96-pixel-per-inch screen), scrolled when larger than the window.
class TPreviewPane final : public QWidget {
public:
    // The scroll area is the parent and is not owned; the pane asks it for the visible size and
    // switches its resize mode.
    TPreviewPane(TPageModel pages, QScrollArea* area) : QWidget(area), pages_(std::move(pages)), area_(area) {
        setObjectName(QStringLiteral("PreviewPane"));
    }
    const TPageModel& Pages() const { return pages_; }
    int PageCount() const { return pages_.PageCount(); }
    int Current() const { return current_; }
    void SetCurrent(int index) {
        // Out-of-range requests are pulled in here, so the buttons may ask for the page before the
        // first or after the last. The inner `max` keeps the upper bound at 0 for an empty model,
        // because clamp needs its bounds in order.
        current_ = std::clamp(index, 0, std::max(PageCount() - 1, 0));
        // Pages may differ in size, so a change of page can change the pane's size as well.
        Resize();
        update();
    }
    /// 0: fit the page to the window.
    double Zoom() const { return zoom_; }
    void SetZoom(double zoom) {
        // Zero or less selects the fitted view; other values stay between 25% and 400%. Zooming in
        // from 4.0 asks for 5.0 and stays at 4.0.
        zoom_ = zoom <= 0 ? 0 : std::clamp(zoom, 0.25, 4.0);
        Resize();
        update();
    }
    /// The factor the page is drawn with now (for the zoom steps from the fitted view).
    double Scale() const {
        if (pages_.Pages.empty()) return 1;
        if (zoom_ > 0) return zoom_;
        const TReportPage& page = pages_.Pages[static_cast<size_t>(current_)];
        const QSize view = area_->viewport()->size();
        // The tighter direction decides, so the whole page fits. For a 210 x 297 mm page in a 1000
        // x 616 viewport, the width allows 984 / 794 = 1.24 and the height 600 / 1123 = 0.53, so
        // 0.53 is used. A viewport smaller than the margins gives zero or less, which paintEvent
        // checks for.
        return std::min((view.width() - 2 * kMargin) / (page.WidthMM * kPxPerMM),
                        (view.height() - 2 * kMargin) / (page.HeightMM * kPxPerMM));
    }
    // In the fitted view the scroll area stretches the pane to its viewport, so no scrolling is
    // needed. At a fixed zoom the pane takes the page's size plus margins and the area scrolls it;
    // a page 210 mm wide at zoom 2 needs 1604 pixels.
    void Resize() {
        if (zoom_ <= 0 || pages_.Pages.empty()) {
            area_->setWidgetResizable(true);
            setMinimumSize(0, 0);
            return;
        }
        const TReportPage& page = pages_.Pages[static_cast<size_t>(current_)];
        // Turned off before the resize, otherwise the scroll area would go on imposing its own
        // size.
        area_->setWidgetResizable(false);
        resize(static_cast<int>(std::ceil(page.WidthMM * kPxPerMM * zoom_ + 2 * kMargin)),
               static_cast<int>(std::ceil(page.HeightMM * kPxPerMM * zoom_ + 2 * kMargin)));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(128, 128, 128));
        if (pages_.Pages.empty()) return;
        const TReportPage& page = pages_.Pages[static_cast<size_t>(current_)];
        const double k = Scale() * kPxPerMM;
        if (k <= 0) return;
        const double w = page.WidthMM * k, h = page.HeightMM * k;
        // Centres the page but never closer to the edge than the margin: in a pane 1000 pixels
        // wide, a 794 pixel page starts at about 103.
        const double x = std::max(kMargin, (width() - w) / 2), y = std::max(kMargin, (height() - h) / 2);
        painter.fillRect(QRectF(x, y, w, h), Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        PaintPage(painter, page, k, x, y);
    }
    // The fitted scale and the centring both depend on the size, so the whole pane is repainted.
    void resizeEvent(QResizeEvent*) override { update(); }

private:
    // In pixels, on each side of the page, hence counted twice in the size calculations.
    static constexpr double kMargin = 8;
    TPageModel pages_;
    QScrollArea* area_;
    // Zero-based; the label shows it plus one. Change it through SetCurrent, which keeps it in
    // range for the direct indexing elsewhere.
    int current_ = 0;
    // 0 stands for the fitted view, not for a scale; use Scale for the factor in effect.
    double zoom_ = 0;
};

QPushButton* Button(QDialog* dialog, QHBoxLayout* bar, const char* name, const QString& text, const QString& tip) {
    auto* b = new QPushButton(text, dialog);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(tip);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then press
    // one of them.
    b->setAutoDefault(false);
    bar->addWidget(b);
    return b;
}

// Prints the pages through the system's print dialog.
void PrintWithDialog(QWidget* parent, const TPageModel& pages) {
    if (pages.Pages.empty()) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(pages.Title));
    // The dialog writes the user's choices into `printer`, including printing to a file, so
    // PrintTo must look at the printer only afterwards.
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return;
    try {
        PrintTo(printer, [&] {
            QPainter painter;
            if (!painter.begin(&printer)) throw EReportError("Não foi possível imprimir.");
            const double k = printer.resolution() / 25.4;
            for (size_t i = 0; i < pages.Pages.size(); ++i) {
                if (i > 0) printer.newPage();
                // The painter's origin is the corner of the printable area, so each page is
                // shifted back to the paper's corner. With a 5 mm margin at 600 dpi the shift is
                // about -118 pixels.
                const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
                const QRectF page = printer.pageRect(QPrinter::DevicePixel);
                PaintPage(painter, pages.Pages[i], k, paper.left() - page.left(), paper.top() - page.top());
            }
            // For a file, a failed end is raised as an error, so that PrintTo's callback does not
            // return as if the file were complete.
            if (!painter.end() && !printer.outputFileName().isEmpty())
                throw EReportError("Não foi possível imprimir.");
        });
    } catch (const std::exception& e) {
        // The exception stops here because this runs from a button's signal, and exceptions must
        // not travel through Qt's event loop.
        QMessageBox::critical(parent, QStringLiteral("Imprimir"), QString::fromStdString(e.what()));
    }
}

// An empty name means the user cancelled, and nothing is written. A failure is shown to the user
// and the preview stays open.
void SaveAsPdf(QWidget* parent, const TPageModel& pages) {
    const QString file = QFileDialog::getSaveFileName(parent, QStringLiteral("Salvar como PDF"),
                                                      QStringLiteral("relatorio.pdf"),
                                                      QStringLiteral("Documentos PDF (*.pdf)"));
    if (file.isEmpty()) return;
    try {
        WritePdf(pages, file.toStdString());
    } catch (const std::exception& e) {
        QMessageBox::critical(parent, QStringLiteral("Salvar como PDF"), QString::fromStdString(e.what()));
    }
}

}  // namespace

// The widgets end up as children of the dialog, so destroying the returned pointer releases them
// all. The raw pointers in the lambdas below rely on that shared lifetime.
std::unique_ptr<QDialog> CreatePreviewDialog(const TPageModel& pages, const std::string& title) {
    auto dialog = std::make_unique<QDialog>();
    dialog->setObjectName(QStringLiteral("PreviewDialog"));
    dialog->setWindowTitle(title.empty() ? QStringLiteral("Visualização") : QString::fromStdString(title));
    dialog->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                           Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(dialog.get());
    layout->setContentsMargins(4, 4, 4, 4);
    auto* bar = new QHBoxLayout();
    QDialog* d = dialog.get();
    auto* first = Button(d, bar, "PrimeiraPagina", QStringLiteral("|<"), QStringLiteral("Primeira página"));
    auto* prev = Button(d, bar, "PaginaAnterior", QStringLiteral("<"), QStringLiteral("Página anterior"));
    auto* label = new QLabel(d);
    label->setObjectName(QStringLiteral("PageLabel"));
    label->setMinimumWidth(60);
    label->setAlignment(Qt::AlignCenter);
    bar->addWidget(label);
    auto* next = Button(d, bar, "ProximaPagina", QStringLiteral(">"), QStringLiteral("Próxima página"));
    auto* last = Button(d, bar, "UltimaPagina", QStringLiteral(">|"), QStringLiteral("Última página"));
    bar->addSpacing(12);
    auto* zoomOut = Button(d, bar, "ZoomMenos", QStringLiteral("-"), QStringLiteral("Diminuir o zoom"));
    auto* zoomLabel = new QLabel(d);
    zoomLabel->setObjectName(QStringLiteral("ZoomLabel"));
    zoomLabel->setMinimumWidth(48);
    zoomLabel->setAlignment(Qt::AlignCenter);
    bar->addWidget(zoomLabel);
    auto* zoomIn = Button(d, bar, "ZoomMais", QStringLiteral("+"), QStringLiteral("Aumentar o zoom"));
    auto* fit = Button(d, bar, "AjustarPagina", QStringLiteral("Ajustar"), QStringLiteral("Página inteira"));
    auto* actual = Button(d, bar, "TamanhoReal", QStringLiteral("100%"), QStringLiteral("Tamanho real"));
    bar->addSpacing(12);
    auto* print = Button(d, bar, "Imprimir", QStringLiteral("&Imprimir..."), QStringLiteral("Imprime o relatório"));
    auto* pdf = Button(d, bar, "SalvarPDF", QStringLiteral("Salvar &PDF..."), QStringLiteral("Salva o relatório como PDF"));
    bar->addStretch();
    auto* close = Button(d, bar, "Fechar", QStringLiteral("&Fechar"), QStringLiteral("Fecha a visualização"));
    layout->addLayout(bar);
    auto* area = new QScrollArea(d);
    area->setObjectName(QStringLiteral("PreviewArea"));
    area->setAlignment(Qt::AlignCenter);
    area->setBackgroundRole(QPalette::Dark);
    auto* pane = new TPreviewPane(pages, area);
    area->setWidget(pane);
    area->setWidgetResizable(true);
    layout->addWidget(area, 1);

    // An empty model shows "0 / 0"; the first of three pages shows "1 / 3". A zoom of 1.25 shows
    // as 125%, while the fitted view shows a word instead of its factor.
    auto refresh = [pane, label, zoomLabel] {
        label->setText(QStringLiteral("%1 / %2").arg(pane->PageCount() ? pane->Current() + 1 : 0).arg(pane->PageCount()));
        zoomLabel->setText(pane->Zoom() > 0 ? QStringLiteral("%1%").arg(std::lround(pane->Zoom() * 100))
                                            : QStringLiteral("Ajustar"));
    };
    auto go = [pane, refresh](int index) {
        pane->SetCurrent(index);
        refresh();
    };
    auto zoom = [pane, refresh](double z) {
        pane->SetZoom(z);
        refresh();
    };
    // The pane is the context object of these connections, so they end with it and cannot call
    // into a destroyed pane.
    QObject::connect(first, &QPushButton::clicked, pane, [go] { go(0); });
    QObject::connect(prev, &QPushButton::clicked, pane, [go, pane] { go(pane->Current() - 1); });
    QObject::connect(next, &QPushButton::clicked, pane, [go, pane] { go(pane->Current() + 1); });
    QObject::connect(last, &QPushButton::clicked, pane, [go, pane] { go(pane->PageCount() - 1); });
    // Steps start from the scale in effect, not from the stored zoom, which is 0 in the fitted
    // view. From a fitted 0.53 the next step is about 0.67.
    QObject::connect(zoomIn, &QPushButton::clicked, pane, [zoom, pane] { zoom(pane->Scale() * 1.25); });
    QObject::connect(zoomOut, &QPushButton::clicked, pane, [zoom, pane] { zoom(pane->Scale() / 1.25); });
    QObject::connect(fit, &QPushButton::clicked, pane, [zoom] { zoom(0); });
    QObject::connect(actual, &QPushButton::clicked, pane, [zoom] { zoom(1); });
    QObject::connect(print, &QPushButton::clicked, pane, [d, pane] { PrintWithDialog(d, pane->Pages()); });
    QObject::connect(pdf, &QPushButton::clicked, pane, [d, pane] { SaveAsPdf(d, pane->Pages()); });
    QObject::connect(close, &QPushButton::clicked, d, &QDialog::accept);
    // Fills the labels for the first page, before any button is pressed.
    refresh();
    // The whole available area of the screen, whatever its size (a window manager may also
    // maximise it); never larger than the screen.
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const int titleBar = 32;  // left for the window manager's frame, when there is one
    // On a 1024 x 768 area this gives 1000 x 736.
    dialog->resize(std::min(avail.width(), 1000), std::max(avail.height() - titleBar, 300));
    // The available area may start below or beside a system panel, so its corner is used and not
    // 0, 0.
    dialog->move(avail.topLeft());
    return dialog;
}

void ShowPreviewDialog(const TPageModel& pages, const std::string& title) {
    std::unique_ptr<QDialog> dialog = CreatePreviewDialog(pages, title);
    // The size set at creation remains the one the window returns to when it is no longer
    // maximised.
    dialog->setWindowState(Qt::WindowMaximized);
    dialog->exec();
}

}  // namespace korva::report
