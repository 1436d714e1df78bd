#pragma once
// Forms and data modules. A form is a component with a window (a QDialog, so it can be shown
// modelessly or modally); its controls are components it owns. Modal display goes through the
// library's modal runner, which tests replace with a script acting on the live form.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/Controls.h"
#include "ui/Dialogs.h"

class QDialog;
class QWidget;

namespace korva::ui {

class TForm;

enum class TCloseAction { caNone, caHide, caFree, caMinimize };

/// The window's border: the dialog window's own (sizeable, no size grip: a form's default);
/// single (the user does not resize it; title, system menu and close button); sizeable (size
/// grip, system menu, minimize and close buttons); none (no border and no title bar: the window
/// is as large as its client area, which no one but the form's code resizes).
enum class TFormBorderStyle { bsDialog, bsSingle, bsSizeable, bsNone };

/// The buttons of a window's title bar (a set: combine them with `|`). The system menu brings the
/// close button with it.
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };

/// Runs a form modally and returns its modal result.
class IModalRunner {
public:
    virtual ~IModalRunner() = default;
    virtual TModalResult Run(TForm& form) = 0;
};

/// The Qt event loop of the form's dialog.
class TQtModalRunner final : public IModalRunner {
public:
    TModalResult Run(TForm& form) override;
};

/// Where no one can answer (see Headless() in Dialogs.h): the form is shown and closed at once
/// with Cancel, written to standard error and counted. Never blocks.
class THeadlessModalRunner final : public IModalRunner {
public:
    TModalResult Run(TForm& form) override;
};

/// For tests: each modal show runs the next script with the live form (a form without a script
/// just returns). Records the class name of every form it ran.
class TScriptedModalRunner final : public IModalRunner {
public:
    using Script = std::function<void(TForm&)>;
    TModalResult Run(TForm& form) override;
    void Then(Script script) { scripts_.push_back(std::move(script)); }
    const std::vector<std::string>& Ran() const { return ran_; }

private:
    std::vector<Script> scripts_;
    std::vector<std::string> ran_;
};

/// The library's modal runner: the one set with SetModalRunner, else the headless one when
/// Headless(), else Qt's.
IModalRunner& ModalRunner();
/// Replaces the library's modal runner (nullptr: back to Qt); returns the previous one. The
/// runner stays owned by the caller.
IModalRunner* SetModalRunner(IModalRunner* runner);

/// Where a form's window opens: where the platform places it, or centred on its screen, its frame
/// included, each time it is shown.
enum class TPosition { poDefault, poScreenCenter };

/// Base of every form of the system.
class TPopupMenu;

class TForm : public TWinControl {
public:
    explicit TForm(TComponent* owner, std::string name = {});
    ~TForm() override;
    std::string ClassName() const override { return "TForm"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }

    /// The form's window. Owned by the form.
    QDialog* Window() const { return window_; }

    std::string Caption() const override;
    void SetCaption(const std::string& caption) override;
    void SetClientSize(int width, int height);
    int ClientWidth() const;
    int ClientHeight() const;
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    /// The title bar's buttons (`TBorderIcon`s) when the form names them; none named: those of
    /// its border style.
    const std::optional<unsigned>& BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(unsigned icons);

    /// The control that has the focus inside the form (null when none).
    TControl* ActiveControl() const { return active_; }
    /// Moves the focus: the exit handler of the control that has it runs first, and when it
    /// raises, the focus stays (returns false); then the enter handler of the new control.
    /// Null takes the focus off every control.
    bool FocusControl(TControl* control);
    /// Focuses the next (or previous) focusable control in tab order after `current`, wrapping.
    void SelectNext(TControl* current, bool forward = true);
    void ControlFreed(TControl* control);

    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* menu);

    /// Shows the form modelessly.
    void Show();
    /// Shows the form modally through the modal runner; returns its modal result.
    TModalResult ShowModal();
    bool Modal() const { return modal_; }
    bool Visible() const;
    void Hide();
    /// Asks `OnCloseQuery`, runs `OnClose`; a modal form then ends with mrCancel (unless a
    /// result is already set), a modeless one hides (or is freed with caFree).
    void Close();
    TModalResult ModalResult() const { return modalResult_; }
    /// Setting a result other than mrNone ends a modal show.
    void SetModalResult(TModalResult result);
    /// Frees the form once pending events are handled.
    void Release();
    /// For a show handler whose failure belongs to the code that showed the form (it runs
    /// inside the window's show, where nothing could reach that code): the display ends, the
    /// form is hidden again, and Show or ShowModal raise `failure` to their caller.
    void FailShow(std::exception_ptr failure);

    /// Enter and the other keys reach `OnKeyPress` before the focused control when set.
    bool KeyPreview = false;
    /// Where the window opens. Centred, it is placed before it is mapped with the frame the
    /// window manager gave it last (or another window of the form's kind, or none), and moved
    /// once more when the frame it then gets is another.
    TPosition Position = TPosition::poDefault;

    TNotifyEvent OnCreate, OnShow, OnActivate, OnHide, OnDestroy;
    korva::TEvent<void(TComponent*, TCloseAction&)> OnClose;
    korva::TEvent<void(TComponent*, bool&)> OnCloseQuery;
    /// The key as a character (13 for Enter, 27 for Escape); set it to 0 to swallow it.
    TKeyPressEvent OnKeyPress;

    /// Runs the creation handler; its failure is the creation's (see `CreateForm`). A data
    /// module's creation handler, by contrast, runs through the handler wrapper: its failure is
    /// shown and the module is made all the same.
    void AfterConstruction() override;
    void BeforeDestruction() override;

    /// Called by the window when it is shown, closed by the user or gets a key.
    void DoShow();
    bool DoCloseRequest();
    bool DoKeyPress(char& key);

    /// The window reports a focus change made by the user.
    void UserFocusChanged(QWidget* now);

    /// Runs after every handler that the handler wrapper (`RunHandler`) ran for the form or one
    /// of its components, when the form outlived it: where a form keeps a state that none of its
    /// handlers may undo. Nothing by default.
    virtual void AfterHandler() {}

private:
    QDialog* window_ = nullptr;
    TControl* active_ = nullptr;
    TPopupMenu* popupMenu_ = nullptr;
    bool movingFocus_ = false;
    bool exiting_ = false;  // the active control's exit runs
    TModalResult modalResult_ = mrNone;
    bool modal_ = false;
    bool destroyed_ = false;
    bool releasing_ = false;
    bool showing_ = false;  // the show handler runs
    TFormBorderStyle borderStyle_ = TFormBorderStyle::bsDialog;
    std::optional<unsigned> borderIcons_;
    void ApplyBorder();
    std::exception_ptr showFailure_;  // for the caller of Show or ShowModal
    void RaiseShowFailure();
};

/// A data module: a non-visual container of components with creation and destruction handlers.
class TDataModule : public TComponent {
public:
    using TComponent::TComponent;
    std::string ClassName() const override { return "TDataModule"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }
    TNotifyEvent OnCreate, OnDestroy;
    void AfterConstruction() override;
    void BeforeDestruction() override;

private:
    bool destroyed_ = false;
};

}  // namespace korva::ui
