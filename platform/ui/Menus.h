#pragma once
// Menus: pop-up menus with items, captions, shortcuts and click handlers.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "core/Event.h"
#include "ui/Component.h"

class QAction;
class QMenu;
class QWidget;

namespace korva::ui {

class TMenuItem final : public TComponent {
public:
    TMenuItem(TComponent* owner, std::string name, std::string caption, std::string shortCut = {});
    ~TMenuItem() override;
    std::string ClassName() const override { return "TMenuItem"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    /// The shortcut as written on the menu ("Ctrl+S", "Insert", "Esc", "Alt+Enter").
    const std::string& ShortCut() const { return shortCut_; }
    void SetShortCut(const std::string& shortCut);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool IsLine() const { return caption_ == "-"; }

    /// Runs the click handler, whatever the enabled state.
    void Click();
    korva::TEvent<void(TComponent*)> OnClick;

    /// The action behind the item (owned by the item).
    QAction* Action() const { return action_; }

private:
    std::string caption_;
    std::string shortCut_;
    bool enabled_ = true;
    bool visible_ = true;
    QAction* action_;
};

/// How a pop-up menu serves a widget it is attached to.
enum class TPopupMode {
    /// A window's menu (`AttachTo`): a right click shows it, its shortcuts work in the window.
    pmWindow,
    /// A control's own menu (`AttachToControl`): its shortcuts run before the window's.
    pmControl,
    /// A menu of a part of a window (`AttachWhileFocused`): its shortcuts work while the focus is
    /// inside the widget, as any other shortcut of the window does.
    pmWhileFocused,
};

class TPopupMenu final : public TComponent {
public:
    using TComponent::TComponent;
    ~TPopupMenu() override;
    std::string ClassName() const override { return "TPopupMenu"; }
    static const TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }

    /// Adds an item owned by the menu's owner (as the form resource does) and listed here.
    TMenuItem* Add(std::string name, std::string caption, std::string shortCut = {});
    const std::vector<TMenuItem*>& Items() const { return items_; }
    /// Makes the items' shortcuts work in a window and shows the menu on a right click there.
    void AttachTo(QWidget* window);
    /// Makes the menu a control's own: a right click on the control shows it, and while the
    /// focus is in the control an enabled item's shortcut runs that item, before the window's
    /// menus (whose item of the same key would otherwise make the key ambiguous and run neither).
    void AttachToControl(QWidget* control);
    /// Makes a right click on the widget show the menu and its items' shortcuts work while the
    /// focus is inside the widget.
    void AttachWhileFocused(QWidget* widget);
    /// How the menu serves `widget`; nothing when it is not attached to it.
    std::optional<TPopupMode> AttachedTo(const QWidget* widget) const;

private:
    struct TAttachment {
        QPointer<QWidget> Widget;
        TPopupMode Mode;
    };
    void Attach(QWidget* widget, TPopupMode mode);
    std::vector<TMenuItem*> items_;
    std::vector<TAttachment> attachments_;
    QMenu* menu_ = nullptr;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korva::ui
