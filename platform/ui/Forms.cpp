#include "Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QShowEvent>
#include <QTimer>

#include "ui/Application.h"

namespace korva::ui {

namespace {

TQtModalRunner g_qtRunner;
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

// The window of a form: forwards show, close and key events to the form.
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
        QDialog::showEvent(e);
        if (form_ && !e->spontaneous()) form_->DoShow();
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
        if (form_ && event->type() == QEvent::KeyPress && form_->KeyPreview) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && (w == this || isAncestorOf(w))) {
                char key = KeyChar(static_cast<QKeyEvent*>(event));
                if (key != 0 && !form_->DoKeyPress(key)) return true;
            }
        }
        return QDialog::eventFilter(watched, event);
    }

private:
    TForm* form_;
};

}  // namespace

TModalResult TQtModalRunner::Run(TForm& form) {
    QDialog* w = form.Widget();
    w->setModal(true);
    w->exec();
    return form.ModalResult();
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

IModalRunner& ModalRunner() { return *g_runner; }

IModalRunner* SetModalRunner(IModalRunner* runner) {
    IModalRunner* previous = g_runner == &g_qtRunner ? nullptr : g_runner;
    g_runner = runner ? runner : &g_qtRunner;
    return previous;
}

TForm::TForm(TComponent* owner, std::string name) : TComponent(owner, std::move(name)) {
    widget_ = new FormWindow(this);
    if (!Name().empty()) widget_->setObjectName(QString::fromStdString(Name()));
}

TForm::~TForm() {
    DestroyComponents();  // controls go before their window
    static_cast<FormWindow*>(widget_)->Detach();
    delete widget_;
}

std::string TForm::Caption() const { return widget_->windowTitle().toStdString(); }
void TForm::SetCaption(const std::string& caption) {
    widget_->setWindowTitle(QString::fromStdString(caption));
}
void TForm::SetClientSize(int width, int height) { widget_->resize(width, height); }

void TForm::Show() {
    modal_ = false;
    if (widget_->isVisible()) {
        widget_->raise();
        return;
    }
    widget_->show();  // the show event runs OnShow
    if (OnActivate) RunHandler(this, [&] { OnActivate(this); });
}

TModalResult TForm::ShowModal() {
    modalResult_ = mrNone;
    modal_ = true;
    struct ModalEnd {
        TForm* f;
        ~ModalEnd() {
            f->modal_ = false;
            f->widget_->hide();
        }
    } end{this};
    // The Qt runner shows the window itself; a scripted runner gets a live, shown form too.
    if (&ModalRunner() != &g_qtRunner) {
        widget_->setModal(true);
        widget_->show();
    } else {
        QTimer::singleShot(0, widget_, [this] {
            if (OnActivate) RunHandler(this, [&] { OnActivate(this); });
        });
        return ModalRunner().Run(*this);
    }
    if (OnActivate) RunHandler(this, [&] { OnActivate(this); });
    return ModalRunner().Run(*this);
}

bool TForm::Visible() const { return widget_->isVisible(); }

void TForm::Hide() {
    widget_->hide();
    if (OnHide) RunHandler(this, [&] { OnHide(this); });
}

void TForm::Close() {
    if (!DoCloseRequest()) return;
    if (modal_) {
        if (modalResult_ == mrNone) SetModalResult(mrCancel);
        return;
    }
    widget_->hide();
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
    if (modal_ && result != mrNone && widget_->isVisible()) widget_->done(result);
}

void TForm::Release() {
    if (releasing_) return;
    releasing_ = true;
    // The window is the context: when the form is freed first, the pending free is dropped.
    QTimer::singleShot(0, widget_, [this] { Free(this); });
}

void TForm::DoShow() {
    if (OnShow) RunHandler(this, [&] { OnShow(this); });
}

bool TForm::DoKeyPress(char& key) {
    if (OnKeyPress) RunHandler(this, [&] { OnKeyPress(this, key); });
    return key != 0;
}

void TForm::AfterConstruction() {
    if (OnCreate) RunHandler(this, [&] { OnCreate(this); });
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
