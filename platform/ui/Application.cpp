/*
 * Holds this library's application object, screen cursor and replaceable cursor service in
 * file-level globals, and wraps event handlers so that their exceptions stay inside. A handler
 * enters through RunHandler and runs in Executa; what it throws goes to HandleException on the
 * global object, or on a temporary one when none exists, and from there to OnException or an error
 * box. Cursor changes pass from TScreen to whichever service is current, with the Qt one as the
 * fallback.
 */
#include "Application.h"

#include <unistd.h>

#include <climits>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include "core/SysUtils.h"
#include "db/Database.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"

namespace korva::ui {

namespace {

TApplication* g_application = nullptr;
TScreen g_screen;
ICursorService* g_cursorService = nullptr;

}  // namespace

TApplication::TApplication() : TComponent(nullptr, "Application") {}

TApplication::~TApplication() {
    // Cleared first, so a failure while the components are freed goes to the error box and not
    // into a handler whose target may already be gone.
    OnException = nullptr;
    DestroyComponents();
    delete handle_;
}

void TApplication::CreateHandle() {
    // Qt aborts when a widget is made without a QApplication, so the call does nothing until one
    // exists; a second call keeps the first window.
    if (handle_ || !QApplication::instance()) return;
    handle_ = new QWidget();
    handle_->setObjectName(QStringLiteral("KorvaLibraryApplication"));
    // When the user is left to act, the database's own units of reading that no list still
    // needs end, so the session holds nothing while it waits.
    if (auto* events = QAbstractEventDispatcher::instance())
        QObject::connect(events, &QAbstractEventDispatcher::aboutToBlock, handle_, [] { db::EndIdleTransactions(); });
}

void TApplication::HandleException(TComponent* sender, std::exception_ptr error) noexcept {
    try {
        std::rethrow_exception(error);
    } catch (const EAbort&) {
        return;
    } catch (const std::exception& e) {
        if (!OnException) {
            ShowException(e);
            return;
        }
        try {
            OnException(sender, e);
        } catch (const EAbort&) {
        } catch (const std::exception& inner) {
            ShowException(inner);
        } catch (...) {
            ShowException(Exception("Erro desconhecido"));
        }
    } catch (...) {
        ShowException(Exception("Erro desconhecido"));
    }
}

void TApplication::ShowException(const std::exception& e) noexcept {
    try {
        MessageService().Show({e.what(), {}, TMsgDlgType::mtError, mbOK});
    } catch (...) {
    }
}

void TApplication::ProcessMessages() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

std::string TApplication::ExeName() {
    char buf[PATH_MAX];
    // readlink adds no terminating zero, so the string is built from the returned length. A
    // failure gives an empty string.
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return {};
    return std::string(buf, static_cast<size_t>(n));
}

TApplication* Application() { return g_application; }

TApplication& CreateApplication() {
    if (!g_application) g_application = new TApplication();
    return *g_application;
}

void DestroyApplication() {
    TApplication* app = g_application;
    // Cleared before the object is freed, so code run by its destructor finds no application
    // object instead of one half destroyed.
    g_application = nullptr;
    Free(app);
}

namespace {

bool Executa(TComponent* sender, const std::function<void()>& handler) noexcept {
    try {
        handler();
        return true;
    } catch (const EAbort&) {
        return false;
    } catch (...) {
        if (g_application) {
            g_application->HandleException(sender, std::current_exception());
        } else {
            TApplication fallback;  // no library object yet: the default display
            fallback.HandleException(sender, std::current_exception());
        }
        return false;
    }
}

// The form a component belongs to: itself, or the first form among its owners or the parents of
// a control among them.
TForm* FormOf(TComponent* c) {
    for (TComponent* o = c; o; o = o->Owner()) {
        if (auto* form = dynamic_cast<TForm*>(o)) return form;
        if (auto* control = dynamic_cast<TControl*>(o))
            if (TForm* form = control->ParentForm()) return form;
    }
    return nullptr;
}

}  // namespace

bool RunHandler(TComponent* sender, const std::function<void()>& handler) noexcept {
    // Looked up before the handler runs, since the handler may free the sender. AfterHandler also
    // follows a handler that failed, and its own failure is reported without changing the result.
    TForm* form = FormOf(sender);
    // The form's window goes with the form: a handler that freed the form leaves no form to tell.
    const QPointer<QWidget> janela = form ? form->Window() : nullptr;
    const bool ok = Executa(sender, handler);
    if (form && janela) Executa(form, [form] { form->AfterHandler(); });
    return ok;
}

void TQtCursorService::Change(TCursor from, TCursor to) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    // Qt stacks override cursors; removing the previous one first leaves one entry at most from
    // here. crDefault to crHourGlass pushes, crHourGlass to crSQLWait pops and pushes, back to
    // crDefault pops.
    if (from != crDefault) QGuiApplication::restoreOverrideCursor();
    if (to == crHourGlass || to == crSQLWait)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else if (to != crDefault)
        QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
}

ICursorService& CursorService() {
    static TQtCursorService qt;
    return g_cursorService ? *g_cursorService : qt;
}

ICursorService* SetCursorService(ICursorService* service) {
    ICursorService* previous = g_cursorService;
    g_cursorService = service;
    return previous;
}

void TScreen::SetCursor(TCursor cursor) {
    const TCursor from = cursor_;
    cursor_ = cursor;
    CursorService().Change(from, cursor);
}

TScreen& Screen() { return g_screen; }

}  // namespace korva::ui
