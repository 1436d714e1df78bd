#include "ScreenRun.h"

#include <csignal>
#include <cstdio>

#include <set>
#include <vector>

#include <QApplication>
#include <QPixmap>
#include <QPointer>
#include <QThread>
#include <QWidget>

namespace korva::host {

namespace {

volatile std::sig_atomic_t g_signal = 0;
struct sigaction g_previousTerm {}, g_previousInt {};

extern "C" void OnStopSignal(int signal) { g_signal = signal; }

std::vector<QWidget*> VisibleWindows() {
    std::vector<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isWindow() && w->isVisible() && w->windowType() != Qt::ToolTip) windows.push_back(w);
    return windows;
}

// Windows whose close is running now (a close handler may open a box over them and wait for it).
std::set<QWidget*> g_closingNow;

// The screen waits for its user once an event loop runs: the modal window's own, a box's over
// it, or the application's for a modeless screen. Before that the screen is still being made,
// and a show handler that lets the events through (ProcessMessages) has not read its rows yet.
bool WaitsForTheUser() { return QThread::currentThread()->loopLevel() > 0; }

constexpr int kTickMs = 100;
constexpr int kMaxTries = 100;  // 10 s of windows refusing to close

}  // namespace

TScreenRun::TScreenRun(int closeAfterMs, std::string picture) : picture_(std::move(picture)) {
    g_signal = 0;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, &g_previousTerm);
    sigaction(SIGINT, &action, &g_previousInt);
    poll_.setInterval(kTickMs);
    connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
    poll_.start();
    if (closeAfterMs > 0) {
        bound_.setSingleShot(true);
        bound_.setInterval(closeAfterMs);
        connect(&bound_, &QTimer::timeout, this, [this] { Stop("time is up"); });
        bound_.start();
    }
    closer_.setInterval(kTickMs);
    connect(&closer_, &QTimer::timeout, this, [this] { CloseNext(); });
}

TScreenRun::~TScreenRun() {
    sigaction(SIGTERM, &g_previousTerm, nullptr);
    sigaction(SIGINT, &g_previousInt, nullptr);
}

void TScreenRun::Poll() {
    if (g_signal != 0 && !stopBy_) stopBy_ = g_signal == SIGTERM ? "SIGTERM" : "SIGINT";
    if (stopBy_ && WaitsForTheUser()) StartClosing(stopBy_);
}

// A bound that runs out, or a signal that comes, while the screen is being made takes effect
// once it is made: the windows are not closed, nor their picture taken, halfway through.
void TScreenRun::Stop(const char* why) {
    if (!stopBy_) stopBy_ = why;
    if (WaitsForTheUser()) StartClosing(stopBy_);
}

QWidget* TScreenRun::MainWindow() {
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) return modal;
    QWidget* best = nullptr;
    for (QWidget* w : VisibleWindows()) {
        if (w->windowType() == Qt::Popup) continue;
        if (!best || w->width() * w->height() > best->width() * best->height()) best = w;
    }
    return best;
}

bool TScreenRun::SavePicture(QWidget* window, const std::string& path) {
    if (!window) return false;
    return window->grab().save(QString::fromStdString(path), "PNG");
}

void TScreenRun::StartClosing(const char* why) {
    if (closing_) return;
    closing_ = true;
    bound_.stop();
    std::printf("korva-host: %s: closing the windows\n", why);
    if (!picture_.empty()) {
        QWidget* window = MainWindow();
        pictureSaved_ = SavePicture(window, picture_);
        if (pictureSaved_)
            std::printf("korva-host: picture of \"%s\" saved to %s\n", window->windowTitle().toStdString().c_str(),
                        picture_.c_str());
        else
            std::fprintf(stderr, "korva-host: no picture saved to %s (%s)\n", picture_.c_str(),
                         window ? "the file could not be written" : "no window is shown");
    }
    std::fflush(stdout);
    closer_.start();
    CloseNext();
}

// One step: the topmost window gets a close request, as from its close button. The request is
// posted, so that a close handler that waits for a box lets this timer close the box too.
void TScreenRun::CloseNext() {
    const std::vector<QWidget*> windows = VisibleWindows();
    if (windows.empty()) {
        closer_.stop();
        // A modeless screen runs in the application's own loop: it ends here.
        QCoreApplication::quit();
        return;
    }
    if (++closeTries_ > kMaxTries) {
        std::fprintf(stderr, "korva-host: %zu window(s) refused to close; hiding them\n", windows.size());
        for (QWidget* w : windows) w->hide();
        return;
    }
    QWidget* target = nullptr;
    for (QWidget* w : windows)
        if (w->windowType() == Qt::Popup) target = w;
    if (!target) target = QApplication::activeModalWidget();
    if (!target || !target->isVisible()) target = windows.back();
    if (g_closingNow.count(target)) return;  // its close handler still runs
    QPointer<QWidget> guarded(target);
    QMetaObject::invokeMethod(
        target,
        [guarded] {
            if (!guarded) return;
            QWidget* w = guarded.data();
            g_closingNow.insert(w);
            w->close();
            g_closingNow.erase(w);
        },
        Qt::QueuedConnection);
}

}  // namespace korva::host
