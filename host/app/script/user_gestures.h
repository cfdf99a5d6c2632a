// Mouse and keyboard input as events, so that a dialog runs the handlers that a user would reach.

#pragma once

#include <QKeySequence>
#include <QWidget>

namespace host {

void ClickAt(QWidget& widget, QPoint position, Qt::KeyboardModifiers modifiers = {});
void DoubleClickAt(QWidget& widget, QPoint position);
void AskForContextMenu(QWidget& widget, QPoint position);

void PressKey(QWidget& widget, QKeyCombination key, const QString& text = {});
void TypeText(QWidget& widget, const QString& text);

// Fires the shortcut that `window` has for the key, or else presses it where the focus is.
void PressKeyInWindow(QWidget& window, const QKeySequence& key);

}  // namespace host
