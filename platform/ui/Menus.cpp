/*
 * Builds menu items on Qt actions, so the menu entry, the right-click list and the shortcut of an
 * item share one caption and state. A triggered action runs the item's click through the handler
 * wrapper. Attaching puts the current items' actions on a widget and sets how far their shortcuts
 * reach, so items are added before the menu is attached. A control's own menu also filters the
 * control's key events, to act before the window's shortcuts.
 */
#include "Menus.h"

#include <algorithm>

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

#include "ui/Application.h"

namespace korva::ui {

namespace {

// The item's shortcut; "Enter" is the main Enter key and the keypad's one alike.
QList<QKeySequence> ToKeySequences(const std::string& text) {
    if (text.empty()) return {};
    QString t = QString::fromStdString(text);
    t.replace("Enter", "Return");
    const QKeySequence main(t, QKeySequence::PortableText);
    QList<QKeySequence> out{main};
    // "Ctrl+Enter" becomes three sequences: Ctrl+Return, Ctrl+Enter with the keypad modifier, and
    // Ctrl+Enter without it. The last one matches in ControlMenuKeys, which strips the keypad
    // modifier before it compares.
    if (main.count() == 1 && main[0].key() == Qt::Key_Return) {
        const Qt::KeyboardModifiers mods = main[0].keyboardModifiers();
        out.append(QKeySequence(QKeyCombination(mods | Qt::KeypadModifier, Qt::Key_Enter)));
        out.append(QKeySequence(QKeyCombination(mods, Qt::Key_Enter)));
    }
    return out;
}

// The control's own menu takes the keys of its items while the control has the focus.
class ControlMenuKeys final : public QObject {
public:
    ControlMenuKeys(QWidget* control, std::shared_ptr<bool> alive, const std::vector<TMenuItem*>* items)
        : QObject(control), alive_(std::move(alive)), items_(items) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
        // The filter belongs to the control and can outlive the menu; `items_` points into the
        // menu, so the flag is tested before the list is read.
        if (!*alive_) return false;
        auto* ke = static_cast<QKeyEvent*>(event);
        const QKeySequence key(QKeyCombination(ke->modifiers() & ~Qt::KeypadModifier, Qt::Key(ke->key())));
        for (TMenuItem* item : *items_) {
            if (item->IsLine() || !item->Enabled() || !item->Visible()) continue;
            if (!item->Action()->shortcuts().contains(key)) continue;
            // Accepting the ShortcutOverride makes Qt deliver the key as a normal KeyPress instead
            // of a window shortcut. The click runs on that second event only, and the loop ends
            // there because a handler may change the list.
            event->accept();
            if (event->type() == QEvent::KeyPress) RunHandler(item, [item] { item->Click(); });
            return true;
        }
        return false;
    }

private:
    std::shared_ptr<bool> alive_;
    const std::vector<TMenuItem*>* items_;
};

}  // namespace

TMenuItem::TMenuItem(TComponent* owner, std::string name, std::string caption, std::string shortCut)
    : TComponent(owner, std::move(name)), caption_(std::move(caption)), shortCut_(std::move(shortCut)) {
    action_ = new QAction(QString::fromStdString(caption_));
    action_->setSeparator(IsLine());
    action_->setShortcuts(ToKeySequences(shortCut_));
    action_->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action_, &QAction::triggered, action_, [this] {
        if (enabled_) RunHandler(this, [this] { Click(); });
    });
}

TMenuItem::~TMenuItem() { delete action_; }

void TMenuItem::SetCaption(const std::string& caption) {
    caption_ = caption;
    action_->setText(QString::fromStdString(caption));
}

void TMenuItem::SetShortCut(const std::string& shortCut) {
    shortCut_ = shortCut;
    action_->setShortcuts(ToKeySequences(shortCut_));
}

void TMenuItem::SetEnabled(bool enabled) {
    enabled_ = enabled;
    action_->setEnabled(enabled);
}

void TMenuItem::SetVisible(bool visible) {
    visible_ = visible;
    action_->setVisible(visible);
}

void TMenuItem::Click() {
    if (OnClick) OnClick(this);
}

// Clears the flag shared with the key filters and the items' free notifications, which may still
// run after the menu is gone.
TPopupMenu::~TPopupMenu() {
    *alive_ = false;
    delete menu_;
}

TMenuItem* TPopupMenu::Add(std::string name, std::string caption, std::string shortCut) {
    auto* item = new TMenuItem(Owner() ? Owner() : this, std::move(name), std::move(caption),
                               std::move(shortCut));
    items_.push_back(item);
    // The item usually belongs to the menu's owner, so either may be freed first. A freed item
    // leaves the list, unless the menu died before it.
    item->FreeNotification([this, alive = alive_](TComponent* c) {
        if (*alive) items_.erase(std::remove(items_.begin(), items_.end(), c), items_.end());
    });
    if (menu_) menu_->addAction(item->Action());
    return item;
}

void TPopupMenu::Attach(QWidget* widget, TPopupMode mode) {
    if (!menu_) {
        menu_ = new QMenu();
        for (TMenuItem* i : items_) menu_->addAction(i->Action());
    }
    // With ActionsContextMenu, Qt builds the right-click menu from the widget's own actions, so
    // each action goes on the widget too.
    for (TMenuItem* i : items_) widget->addAction(i->Action());
    widget->setContextMenuPolicy(Qt::ActionsContextMenu);
    attachments_.push_back({widget, mode});
}

void TPopupMenu::AttachTo(QWidget* window) { Attach(window, TPopupMode::pmWindow); }

void TPopupMenu::AttachToControl(QWidget* control) {
    Attach(control, TPopupMode::pmControl);
    // The context is a property of the action, so this narrows the shortcut on every widget that
    // carries the item.
    for (TMenuItem* i : items_) i->Action()->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    control->installEventFilter(new ControlMenuKeys(control, alive_, &items_));
}

void TPopupMenu::AttachWhileFocused(QWidget* widget) {
    Attach(widget, TPopupMode::pmWhileFocused);
    for (TMenuItem* i : items_) i->Action()->setShortcutContext(Qt::WidgetWithChildrenShortcut);
}

std::optional<TPopupMode> TPopupMenu::AttachedTo(const QWidget* widget) const {
    for (const TAttachment& a : attachments_)
        if (a.Widget == widget) return a.Mode;
    return std::nullopt;
}

}  // namespace korva::ui
