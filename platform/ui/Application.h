#pragma once
// The library's application object, the handler wrapper and the screen cursor. Each plug-in
// library has its own application object; the host owns the only QApplication.

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "ui/Component.h"

class QWidget;

namespace korva::ui {

class TApplication final : public TComponent {
public:
    TApplication();
    ~TApplication() override;
    std::string ClassName() const override { return "TApplication"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }

    /// The hidden window that owns the library's forms and boxes.
    void CreateHandle();
    bool HandleAllocated() const { return handle_ != nullptr; }
    QWidget* Handle() const { return handle_; }

    /// Receives every exception that escapes an event handler (see `RunHandler`). Unset, the
    /// exception is shown by `ShowException`.
    std::function<void(TComponent* sender, const std::exception& e)> OnException;
    /// Routes an exception to `OnException` or `ShowException`. The silent abort is ignored.
    /// Never throws: a failure of the handler itself is shown by `ShowException`.
    void HandleException(TComponent* sender, std::exception_ptr error) noexcept;
    /// The default display: an error box with the exception's message.
    void ShowException(const std::exception& e) noexcept;

    /// Lets Qt handle pending events once (no-op without a running QApplication).
    void ProcessMessages();

    /// Creates a form or data module owned by this object (`ui::CreateForm`): `reference` is set
    /// as soon as the object exists, then its creation handler runs; a creation that fails frees
    /// the object, clears `reference` and raises the failure on.
    template <typename T, typename... Args>
    T* CreateForm(T*& reference, Args&&... args) {
        return ui::CreateForm(reference, this, std::forward<Args>(args)...);
    }

    /// Full path of the running executable (the host).
    static std::string ExeName();

private:
    QWidget* handle_ = nullptr;
};

/// This library's application object (null before `CreateApplication`).
TApplication* Application();
/// Creates this library's application object (once; later calls keep the first).
TApplication& CreateApplication();
/// Frees the application object with everything it still owns.
void DestroyApplication();

/// Runs an event handler: the silent abort is swallowed, any other exception goes to the
/// application object's exception handler. Never lets an exception escape. Returns false when
/// the handler raised (the silent abort included).
bool RunHandler(TComponent* sender, const std::function<void()>& handler) noexcept;

/// Puts the screen cursor on the screen: the seam tests watch the cursor through, as they watch
/// message boxes through the message service.
class ICursorService {
public:
    virtual ~ICursorService() = default;
    /// The screen cursor goes from `from` to `to` (every change, also to the same cursor).
    virtual void Change(TCursor from, TCursor to) = 0;
};

/// The cursor on screen: the application's override cursor (none for the default cursor).
class TQtCursorService final : public ICursorService {
public:
    void Change(TCursor from, TCursor to) override;
};

/// The library's cursor service: the one set with SetCursorService, else Qt's. Borrowed.
ICursorService& CursorService();
/// Replaces the library's cursor service; returns the previous one (nullptr: Qt's). Pass
/// nullptr to go back to Qt's. The service stays owned by the caller.
ICursorService* SetCursorService(ICursorService* service);

/// The screen cursor of this library; each change goes through the cursor service.
class TScreen {
public:
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);

private:
    TCursor cursor_ = crDefault;
};

TScreen& Screen();

/// Sets the hourglass for a scope and restores the default cursor on every exit.
class THourGlass {
public:
    THourGlass() { Screen().SetCursor(crHourGlass); }
    ~THourGlass() { Screen().SetCursor(crDefault); }
    THourGlass(const THourGlass&) = delete;
    THourGlass& operator=(const THourGlass&) = delete;
};

}  // namespace korva::ui
