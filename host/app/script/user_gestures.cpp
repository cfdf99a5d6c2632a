#include "host/app/script/user_gestures.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcut>

namespace host {
namespace {

// An earlier event of the same gesture may have closed the widget.
void SendMouse(const QPointer<QWidget>& widget, QEvent::Type type, QPoint position,
               Qt::KeyboardModifiers modifiers = {}) {
    if (!widget) return;
    const auto held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, position, widget->mapToGlobal(position), Qt::LeftButton, held,
                      modifiers);
    QApplication::sendEvent(widget, &event);
}

bool IsInReach(const QObject* owner, Qt::ShortcutContext context, const QWidget& focus) {
    const auto* widget = qobject_cast<const QWidget*>(owner);
    if (!widget || !widget->isVisible() || widget->window() != focus.window()) return false;
    const bool local = context == Qt::WidgetShortcut || context == Qt::WidgetWithChildrenShortcut;
    return !local || widget == &focus || widget->isAncestorOf(&focus);
}

}  // namespace

void ClickAt(QWidget& widget, QPoint position, Qt::KeyboardModifiers modifiers) {
    const QPointer<QWidget> target(&widget);
    SendMouse(target, QEvent::MouseButtonPress, position, modifiers);
    SendMouse(target, QEvent::MouseButtonRelease, position, modifiers);
}

void DoubleClickAt(QWidget& widget, QPoint position) {
    const QPointer<QWidget> target(&widget);
    ClickAt(widget, position);
    SendMouse(target, QEvent::MouseButtonDblClick, position);
    SendMouse(target, QEvent::MouseButtonRelease, position);
}

void AskForContextMenu(QWidget& widget, QPoint position) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, widget.mapToGlobal(position));
    QApplication::sendEvent(&widget, &event);
}

void PressKey(QWidget& widget, QKeyCombination key, const QString& text) {
    const QPointer<QWidget> target(&widget);
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key.key(), key.keyboardModifiers(), text);
        if (target) QApplication::sendEvent(target, &event);
    }
}

void TypeText(QWidget& widget, const QString& text) {
    for (const QChar character : text)
        PressKey(widget, static_cast<Qt::Key>(character.toUpper().unicode()), character);
}

void PressKeyInWindow(QWidget& window, const QKeySequence& key) {
    QWidget& focus = window.focusWidget() ? *window.focusWidget() : window;
    for (QShortcut* shortcut : window.findChildren<QShortcut*>()) {
        if (shortcut->isEnabled() && shortcut->keys().contains(key) &&
            IsInReach(shortcut->parent(), shortcut->context(), focus))
            return emit shortcut->activated();
    }
    for (QAction* action : window.findChildren<QAction*>()) {
        if (!action->isEnabled() || !action->shortcuts().contains(key)) continue;
        for (const QObject* owner : action->associatedObjects())
            if (IsInReach(owner, action->shortcutContext(), focus)) return action->trigger();
    }
    PressKey(focus, key[0]);
}

}  // namespace host
