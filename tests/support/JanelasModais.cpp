/*
 * Helpers that poll every 20 ms while Qt's event loop keeps running, so tests can act on windows
 * that block the code which opened them.
 */
#include "JanelasModais.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace korva::testui {

void QuandoAbrir(std::function<void()> f) {
    auto* timer = new QTimer(qApp);
    // The modal window already open, if there is one, is remembered so that it isn't taken for the
    // next.
    QWidget* antes = QApplication::activeModalWidget();
    auto espera = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, antes, espera, f = std::move(f)] {
        QWidget* agora = QApplication::activeModalWidget();
        if (!agora || agora == antes || !agora->isVisible()) {
            // Ticks of 20 ms: the 500th without a window reaches 10000 and fails the test.
            if ((*espera += 20) < 10000) return;
            ADD_FAILURE() << "no modal window came up";
            timer->deleteLater();
            timer->stop();
            return;
        }
        // Stopped before the wait below, which runs events: another tick there would run `f`
        // twice.
        timer->stop();
        timer->deleteLater();
        QTest::qWait(100);  // painted and settled
        f();
    });
    timer->start(20);
}

void Ativa(QWidget* w) {
    w->raise();
    w->activateWindow();
    (void)QTest::qWaitForWindowActive(w, 2000);
}

bool Espera(const std::function<bool()>& ok, int ms) {
    for (int waited = 0; waited < ms; waited += 20) {
        if (ok()) return true;
        QTest::qWait(20);
    }
    // One last look, for a condition that came true during the final wait.
    return ok();
}

}  // namespace korva::testui
