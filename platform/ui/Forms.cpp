#include "Forms.h"

#include <cstdio>

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

#include "ui/Application.h"
#include "ui/Fonts.h"
#include "ui/Menus.h"

namespace korva::ui {

namespace {

TQtModalRunner g_qtRunner;
THeadlessModalRunner g_headlessRunner;
IModalRunner* g_runner = &g_qtRunner;

char KeyChar(const QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Tab: return 9;
        case Qt::Key_Backspace: return 8;
        default: break;
    }
    const QString t = e->text();
    if (t.size() == 1 && t.at(0).unicode() < 128) return static_cast<char>(t.at(0).unicode());
    return 0;
}

int VirtualKey(const QKeyEvent* e) {
    const int k = e->key();
    switch (k) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return VK_RETURN;
        case Qt::Key_Escape: return VK_ESCAPE;
        case Qt::Key_Delete: return VK_DELETE;
        case Qt::Key_Insert: return VK_INSERT;
        case Qt::Key_Tab: return 9;
        case Qt::Key_Backspace: return 8;
        default: break;
    }
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return 112 + (k - Qt::Key_F1);
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) return k;
    return 0;
}

unsigned Shift(const QKeyEvent* e) {
    unsigned s = 0;
    if (e->modifiers() & Qt::ShiftModifier) s |= ssShift;
    if (e->modifiers() & Qt::AltModifier) s |= ssAlt;
    if (e->modifiers() & Qt::ControlModifier) s |= ssCtrl;
    return s;
}

// The frame a window manager gives a window like `w` (none for a window without a border): the
// margins it had when last shown, else those of a framed window shown now.
QMargins FrameOf(const QWidget* w) {
    if (w->windowFlags() & Qt::FramelessWindowHint) return {};
    if (const QWindow* h = w->windowHandle(); h && !h->frameMargins().isNull()) return h->frameMargins();
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != w && other->isVisible() && !(other->windowFlags() & Qt::FramelessWindowHint) && other->windowHandle() &&
            !other->windowHandle()->frameMargins().isNull())
            return other->windowHandle()->frameMargins();
    return {};
}

// The window of a form: forwards show, close and key events to the form, and places it.
class FormWindow final : public QDialog {
public:
    explicit FormWindow(TForm* form) : form_(form) {
        setAttribute(Qt::WA_DeleteOnClose, false);
        qApp->installEventFilter(this);
    }
    ~FormWindow() override {
        if (qApp) qApp->removeEventFilter(this);
    }
    void Detach() { form_ = nullptr; }

protected:
    void showEvent(QShowEvent* e) override {
        // Placed before the dialog's own placement, which then keeps it.
        if (form_ && !e->spontaneous() && form_->Position == TPosition::poScreenCenter) {
            if (windowHandle() && !vigiaExposicao_) {
                windowHandle()->installEventFilter(this);
                vigiaExposicao_ = true;
            }
            Centra(FrameOf(this));
        }
        QDialog::showEvent(e);
        if (form_ && !e->spontaneous()) form_->DoShow();
    }
    void hideEvent(QHideEvent* e) override {
        centrando_ = false;
        QDialog::hideEvent(e);
    }
    void closeEvent(QCloseEvent* e) override {
        // The window's close button goes through the form's close handlers.
        if (form_) {
            e->ignore();
            form_->Close();
        } else {
            QDialog::closeEvent(e);
        }
    }
    void reject() override {
        // Escape goes through the form's close handlers.
        if (form_) form_->Close();
        else QDialog::reject();
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // On the screen at last, in the window manager's frame: when that frame is another than
        // the one it was placed for, it is placed once more.
        if (watched == windowHandle() && event->type() == QEvent::Expose && centrando_ && windowHandle()->isExposed()) {
            centrando_ = false;
            if (windowHandle()->frameMargins() != moldura_) Centra(windowHandle()->frameMargins());
            return QDialog::eventFilter(watched, event);
        }
        if (!form_ || (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride))
            return QDialog::eventFilter(watched, event);
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !(w == this || isAncestorOf(w))) return QDialog::eventFilter(watched, event);
        auto* ke = static_cast<QKeyEvent*>(event);
        if (event->type() == QEvent::ShortcutOverride) {
            // A key the focused control keeps is no shortcut of the form's: it comes as a key.
            const TControl* focused = TControl::FromWidget(w);
            if (!focused || focused == form_ || !focused->KeepsKey(VirtualKey(ke), Shift(ke)))
                return QDialog::eventFilter(watched, event);
            event->accept();
            return true;
        }
        // An ignored key travels up to the parents as the same event: handle it once. A new key
        // may sit at the same address with the same time stamp (synthesised keys carry none),
        // so only a parent of the widget that had it counts as the same key travelling.
        if (ke == lastKey_ && ke->timestamp() == lastKeyTime_ && lastTarget_ && w != lastTarget_ &&
            w->isAncestorOf(lastTarget_))
            return QDialog::eventFilter(watched, event);
        lastKey_ = ke;
        lastKeyTime_ = ke->timestamp();
        lastTarget_ = w;
        TControl* control = TControl::FromWidget(w);
        if (control == form_) control = nullptr;
        // Key down: the form first (with key preview), then the control; a key the control
        // keeps is the control's alone.
        int vk = VirtualKey(ke);
        const unsigned shift = Shift(ke);
        if (vk != 0 && control && control->KeepsKey(vk, shift)) {
            RunHandler(control, [&] { control->KeyKept(vk, shift); });
            return true;
        }
        if (vk != 0 && form_->KeyPreview && form_->OnKeyDown) {
            RunHandler(form_, [&] { form_->OnKeyDown(form_, vk, shift); });
            if (vk == 0) return true;
        }
        if (vk != 0 && control && control->OnKeyDown) {
            RunHandler(control, [&] { control->OnKeyDown(control, vk, shift); });
            if (vk == 0) return true;
        }
        char key = KeyChar(ke);
        if (key != 0 && form_->KeyPreview && !form_->DoKeyPress(key)) return true;
        if (key != 0 && control && control->OnKeyPress) {
            RunHandler(control, [&] { control->OnKeyPress(control, key); });
            if (key == 0) return true;
        }
        return QDialog::eventFilter(watched, event);
    }

private:
    // The frame's centre on the centre of the screen's free area: the window itself (its client
    // area) placed inside the frame it is to have.
    void Centra(const QMargins& moldura) {
        const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
        if (!tela) return;
        const QRect area = tela->availableGeometry();
        const QSize quadro = size().grownBy(moldura);
        const QPoint canto(area.x() + (area.width() - quadro.width()) / 2, area.y() + (area.height() - quadro.height()) / 2);
        setGeometry(QRect(canto + QPoint(moldura.left(), moldura.top()), size()));
        moldura_ = moldura;
        centrando_ = !(windowFlags() & Qt::FramelessWindowHint);
    }

    TForm* form_;
    QMargins moldura_;
    bool centrando_ = false;  // placed for a frame the window manager may give otherwise
    bool vigiaExposicao_ = false;
    const QKeyEvent* lastKey_ = nullptr;
    quint64 lastKeyTime_ = 0;
    QPointer<QWidget> lastTarget_;
};

}  // namespace

TModalResult TQtModalRunner::Run(TForm& form) {
    QDialog* w = form.Window();
    w->setWindowModality(Qt::ApplicationModal);
    // Showing runs the show handler, which may already end the display (a search dialog that
    // finds one row takes it at once): then no loop is started, for nothing would end it.
    w->show();
    if (form.ModalResult() != mrNone || !w->isVisible()) {
        w->hide();  // leaves the modal state the show entered
        return form.ModalResult();
    }
    w->exec();  // already shown: runs the dialog's loop, which ends when it is hidden
    return form.ModalResult();
}

TModalResult THeadlessModalRunner::Run(TForm& form) {
    std::fprintf(stderr, "korva: formulário %s (%s) [fechado sem tela: Cancelar]\n", form.Caption().c_str(),
                 form.ClassName().c_str());
    std::fflush(stderr);
    CountHeadlessAnswer();
    form.SetModalResult(mrCancel);
    return mrCancel;
}

TModalResult TScriptedModalRunner::Run(TForm& form) {
    ran_.push_back(form.ClassName());
    if (!scripts_.empty()) {
        Script script = std::move(scripts_.front());
        scripts_.erase(scripts_.begin());
        script(form);
    }
    return form.ModalResult();
}

IModalRunner& ModalRunner() {
    if (g_runner == &g_qtRunner && Headless()) return g_headlessRunner;
    return *g_runner;
}

IModalRunner* SetModalRunner(IModalRunner* runner) {
    IModalRunner* previous = g_runner == &g_qtRunner ? nullptr : g_runner;
    g_runner = runner ? runner : &g_qtRunner;
    return previous;
}

TForm::TForm(TComponent* owner, std::string name)
    : TWinControl(owner, std::move(name), new FormWindow(this)),
      window_(static_cast<QDialog*>(Widget())) {
    window_->setFont(FormFont());
    QObject::connect(qApp, &QApplication::focusChanged, window_,
                     [this](QWidget*, QWidget* now) { UserFocusChanged(now); });
}

TForm::~TForm() {
    DestroyComponents();  // controls go before their window
    static_cast<FormWindow*>(window_)->Detach();
}

std::string TForm::Caption() const { return window_->windowTitle().toStdString(); }
void TForm::SetCaption(const std::string& caption) {
    window_->setWindowTitle(QString::fromStdString(caption));
}
void TForm::SetClientSize(int width, int height) {
    if (borderStyle_ == TFormBorderStyle::bsNone) window_->setFixedSize(width, height);
    else window_->resize(width, height);
}
int TForm::ClientWidth() const { return window_->width(); }
int TForm::ClientHeight() const { return window_->height(); }

void TForm::SetBorderStyle(TFormBorderStyle style) {
    const bool unfix = borderStyle_ == TFormBorderStyle::bsNone && style != TFormBorderStyle::bsNone;
    borderStyle_ = style;
    ApplyBorder();
    if (style == TFormBorderStyle::bsNone) {
        window_->setFixedSize(window_->size());
    } else if (unfix) {
        window_->setMinimumSize(0, 0);
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void TForm::SetBorderIcons(unsigned icons) {
    borderIcons_ = icons;
    ApplyBorder();
}

void TForm::ApplyBorder() {
    constexpr Qt::WindowFlags buttons = Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
    Qt::WindowFlags flags = Qt::Dialog;
    switch (borderStyle_) {
        case TFormBorderStyle::bsDialog:
            break;
        case TFormBorderStyle::bsSingle:
            // The user does not resize the window (code may).
            flags |= Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                     Qt::WindowCloseButtonHint;
            break;
        case TFormBorderStyle::bsSizeable:
            flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                     Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
            break;
        case TFormBorderStyle::bsNone:
            flags |= Qt::FramelessWindowHint;
            break;
    }
    if (borderIcons_) {
        flags = (flags & ~buttons) | Qt::WindowTitleHint;
        if (*borderIcons_ & biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (*borderIcons_ & biMinimize) flags |= Qt::WindowMinimizeButtonHint;
        if (*borderIcons_ & biMaximize) flags |= Qt::WindowMaximizeButtonHint;
    }
    window_->setWindowFlags(flags);
    window_->setSizeGripEnabled(borderStyle_ == TFormBorderStyle::bsSizeable);
}

bool TForm::FocusControl(TControl* control) {
    if (control == active_) return true;
    TControl* previous = active_;
    if (previous) {
        // While the control is left, the focus moves the window system makes on its own (a
        // message box closing, a page hidden) leave nothing: the control is left once, and a
        // refusal is said once.
        const bool wasExiting = exiting_;
        exiting_ = true;
        const bool exited = RunHandler(previous, [&] {
            previous->BeforeExit();
            if (previous->OnExit) previous->OnExit(previous);
        });
        exiting_ = wasExiting;
        if (!exited) {
            movingFocus_ = true;
            if (previous->Widget()) previous->Widget()->setFocus(Qt::OtherFocusReason);
            movingFocus_ = false;
            return false;
        }
    }
    active_ = control;
    movingFocus_ = true;
    if (control && control->Widget()) control->Widget()->setFocus(Qt::OtherFocusReason);
    else if (!control) window_->setFocus(Qt::OtherFocusReason);
    movingFocus_ = false;
    if (previous) previous->FocusLeft();
    if (control) control->FocusEntered();
    if (control && control->OnEnter) RunHandler(control, [&] { control->OnEnter(control); });
    return true;
}

void TForm::UserFocusChanged(QWidget* now) {
    if (movingFocus_ || exiting_ || !now || !(now == window_ || window_->isAncestorOf(now))) return;
    TControl* control = TControl::FromWidget(now);
    if (control == this) return;
    if (control && control != active_) FocusControl(control);
}

void TForm::SelectNext(TControl* current, bool forward) {
    std::vector<TControl*> list;
    for (TControl* c : TabList())
        if (c->CanFocus() || c == current) list.push_back(c);
    if (list.empty()) return;
    auto it = std::find(list.begin(), list.end(), current);
    size_t index = it == list.end() ? (forward ? list.size() - 1 : 0) : static_cast<size_t>(it - list.begin());
    for (size_t step = 0; step < list.size(); ++step) {
        index = forward ? (index + 1) % list.size() : (index + list.size() - 1) % list.size();
        if (list[index] != current && list[index]->CanFocus()) {
            FocusControl(list[index]);
            return;
        }
    }
}

void TForm::ControlFreed(TControl* control) {
    if (active_ == control) active_ = nullptr;
}

void TForm::SetPopupMenu(TPopupMenu* menu) {
    popupMenu_ = menu;
    if (menu) menu->AttachTo(window_);
}

void TForm::Show() {
    modal_ = false;
    if (window_->isVisible()) {
        window_->raise();
        return;
    }
    showFailure_ = nullptr;
    window_->show();  // the show event runs OnShow
    RaiseShowFailure();
    if (OnActivate) RunHandler(this, [&] { OnActivate(this); });
}

void TForm::FailShow(std::exception_ptr failure) {
    showFailure_ = std::move(failure);
    if (modal_) SetModalResult(mrCancel);  // ends the display once the window is shown
}

void TForm::RaiseShowFailure() {
    if (!showFailure_) return;
    std::exception_ptr failure = std::move(showFailure_);
    showFailure_ = nullptr;
    window_->hide();
    std::rethrow_exception(failure);
}

TModalResult TForm::ShowModal() {
    modalResult_ = mrNone;
    modal_ = true;
    struct ModalEnd {
        TForm* f;
        ~ModalEnd() {
            f->modal_ = false;
            f->window_->hide();
        }
    } end{this};
    showFailure_ = nullptr;
    // The Qt runner shows the window itself; a scripted runner gets a live, shown form too.
    if (&ModalRunner() != &g_qtRunner) {
        window_->setModal(true);
        window_->show();
        RaiseShowFailure();
    } else {
        QTimer::singleShot(0, window_, [this] {
            if (OnActivate && window_->isVisible()) RunHandler(this, [&] { OnActivate(this); });
        });
        const TModalResult result = ModalRunner().Run(*this);
        RaiseShowFailure();
        return result;
    }
    if (OnActivate) RunHandler(this, [&] { OnActivate(this); });
    return ModalRunner().Run(*this);
}

bool TForm::Visible() const { return window_->isVisible(); }

void TForm::Hide() {
    window_->hide();
    if (OnHide) RunHandler(this, [&] { OnHide(this); });
}

void TForm::Close() {
    if (!DoCloseRequest()) return;
    if (modal_) {
        if (modalResult_ == mrNone) SetModalResult(mrCancel);
        return;
    }
    window_->hide();
}

bool TForm::DoCloseRequest() {
    bool canClose = true;
    if (OnCloseQuery) RunHandler(this, [&] { OnCloseQuery(this, canClose); });
    if (!canClose) return false;
    TCloseAction action = TCloseAction::caHide;
    if (OnClose) RunHandler(this, [&] { OnClose(this, action); });
    if (action == TCloseAction::caNone) return false;
    if (action == TCloseAction::caFree) Release();
    return true;
}

void TForm::SetModalResult(TModalResult result) {
    modalResult_ = result;
    if (modal_ && result != mrNone && window_->isVisible() && !showing_) window_->done(result);
}

void TForm::Release() {
    if (releasing_) return;
    releasing_ = true;
    // The window is the context: when the form is freed first, the pending free is dropped.
    QTimer::singleShot(0, window_, [this] { Free(this); });
}

void TForm::DoShow() {
    // A result set by the show handler ends the display once the window is shown (hiding it
    // from inside its own show would leave it registered as modal, blocking every window).
    showing_ = true;
    if (OnShow) RunHandler(this, [&] { OnShow(this); });
    showing_ = false;
}

bool TForm::DoKeyPress(char& key) {
    if (OnKeyPress) RunHandler(this, [&] { OnKeyPress(this, key); });
    return key != 0;
}

void TForm::AfterConstruction() {
    // Making the form ends with its creation handler: a form whose handler failed is not made, so
    // the failure goes to whoever makes it (CreateForm frees the form and raises it on), never to
    // a window that would show what the handler left undone.
    if (!OnCreate) return;
    OnCreate(this);
    AfterHandler();
}

void TForm::BeforeDestruction() {
    if (destroyed_) return;
    destroyed_ = true;
    if (OnDestroy) RunHandler(this, [&] { OnDestroy(this); });
}

void TDataModule::AfterConstruction() {
    if (OnCreate) RunHandler(this, [&] { OnCreate(this); });
}

void TDataModule::BeforeDestruction() {
    if (destroyed_) return;
    destroyed_ = true;
    if (OnDestroy) RunHandler(this, [&] { OnDestroy(this); });
}

}  // namespace korva::ui
