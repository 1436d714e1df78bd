#include "report/ReportPreview.h"

#include <algorithm>

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "report/ReportPainter.h"

namespace korva::report {

namespace {

/// Paints one page scaled to fit the widget, centred on a grey desk.
class TPreviewPane final : public QWidget {
public:
    TPreviewPane(TPageModel pages, QWidget* parent) : QWidget(parent), pages_(std::move(pages)) {
        setObjectName(QStringLiteral("PreviewPane"));
        setMinimumSize(200, 280);
    }
    int PageCount() const { return pages_.PageCount(); }
    int Current() const { return current_; }
    void SetCurrent(int index) {
        current_ = std::clamp(index, 0, std::max(PageCount() - 1, 0));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(128, 128, 128));
        if (pages_.Pages.empty()) return;
        const TReportPage& page = pages_.Pages[static_cast<size_t>(current_)];
        const double margin = 8;
        const double k = std::min((width() - 2 * margin) / page.WidthMM, (height() - 2 * margin) / page.HeightMM);
        if (k <= 0) return;
        const double w = page.WidthMM * k, h = page.HeightMM * k;
        const double x = (width() - w) / 2, y = (height() - h) / 2;
        painter.fillRect(QRectF(x, y, w, h), Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        PaintPage(painter, page, k, x, y);
    }

private:
    TPageModel pages_;
    int current_ = 0;
};

}  // namespace

std::unique_ptr<QDialog> CreatePreviewDialog(const TPageModel& pages, const std::string& title) {
    auto dialog = std::make_unique<QDialog>();
    dialog->setWindowTitle(QString::fromStdString(title));
    auto* layout = new QVBoxLayout(dialog.get());
    auto* bar = new QHBoxLayout();
    auto* first = new QPushButton(QStringLiteral("|<"), dialog.get());
    auto* prev = new QPushButton(QStringLiteral("<"), dialog.get());
    auto* next = new QPushButton(QStringLiteral(">"), dialog.get());
    auto* last = new QPushButton(QStringLiteral(">|"), dialog.get());
    auto* label = new QLabel(dialog.get());
    label->setObjectName(QStringLiteral("PageLabel"));
    auto* close = new QPushButton(QStringLiteral("Fechar"), dialog.get());
    for (QWidget* w : {static_cast<QWidget*>(first), static_cast<QWidget*>(prev), static_cast<QWidget*>(next),
                       static_cast<QWidget*>(last), static_cast<QWidget*>(label)})
        bar->addWidget(w);
    bar->addStretch();
    bar->addWidget(close);
    layout->addLayout(bar);
    auto* pane = new TPreviewPane(pages, dialog.get());
    layout->addWidget(pane, 1);

    auto refresh = [pane, label] {
        label->setText(QStringLiteral("%1 / %2").arg(pane->PageCount() ? pane->Current() + 1 : 0).arg(pane->PageCount()));
    };
    auto go = [pane, refresh](int index) {
        pane->SetCurrent(index);
        refresh();
    };
    QObject::connect(first, &QPushButton::clicked, pane, [go] { go(0); });
    QObject::connect(prev, &QPushButton::clicked, pane, [go, pane] { go(pane->Current() - 1); });
    QObject::connect(next, &QPushButton::clicked, pane, [go, pane] { go(pane->Current() + 1); });
    QObject::connect(last, &QPushButton::clicked, pane, [go, pane] { go(pane->PageCount() - 1); });
    QObject::connect(close, &QPushButton::clicked, dialog.get(), &QDialog::accept);
    refresh();
    dialog->resize(800, 1000);
    return dialog;
}

void ShowPreviewDialog(const TPageModel& pages, const std::string& title) {
    std::unique_ptr<QDialog> dialog = CreatePreviewDialog(pages, title);
    dialog->setWindowState(Qt::WindowMaximized);
    dialog->exec();
}

}  // namespace korva::report
