// !set: everything in a dialog that holds a value.

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

#include "host/app/script/dialog_verbs.h"
#include "host/app/script/user_gestures.h"
#include "host/app/script/widget_search.h"

namespace host {
namespace {

ScriptError CannotBeChanged(const QString& label) {
    return ScriptError('"' + label + "\" cannot be changed.");
}

bool IsOn(const QString& value) {
    if (value != "on" && value != "off") throw ScriptError("A check box is \"on\" or \"off\".");
    return value == "on";
}

void Retype(QWidget& edit, const QString& value) {
    edit.setFocus(Qt::TabFocusReason);
    PressKey(edit, Qt::CTRL | Qt::Key_A);
    if (value.isEmpty()) PressKey(edit, Qt::Key_Backspace);
    TypeText(edit, value);
    // Many dialogs take a value when the user leaves its field.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&edit, &leave);
}

void Choose(QComboBox& combo, const QString& value) {
    int index = combo.findText(value, Qt::MatchFixedString);
    if (index < 0 && combo.isEditable()) return Retype(combo, value);
    if (index < 0) index = combo.findText(value, Qt::MatchContains);
    if (index < 0) throw ScriptError("The list has no \"" + value + "\".");
    combo.setCurrentIndex(index);
    emit combo.activated(index);
}

void SetWidget(QWidget& field, const QString& label, const QString& value) {
    if (!field.isEnabled() || field.property("readOnly").toBool()) throw CannotBeChanged(label);
    if (auto* combo = qobject_cast<QComboBox*>(&field)) return Choose(*combo, value);
    if (auto* box = qobject_cast<QAbstractButton*>(&field)) {
        if (box->isChecked() != IsOn(value)) box->click();
        return;
    }
    if (field.findChild<QRadioButton*>()) return Click(field, value);
    // An edit with a button beside it comes as one widget around both.
    auto* inner = field.findChild<QLineEdit*>();
    Retype(inner && !qobject_cast<QAbstractSpinBox*>(&field) ? *inner : field, value);
}

// The value of a property is in the column behind its name.
void SetProperty(const Cell& name, const QString& label, const QString& value) {
    QAbstractItemView& view = *name.view;
    const QModelIndex next = name.index.siblingAtColumn(name.index.column() + 1);
    const QPersistentModelIndex index = next.isValid() ? next : name.index;
    view.scrollTo(index);
    view.setCurrentIndex(index);
    if (QWidget* field = view.indexWidget(index)) return SetWidget(*field, label, value);
    if (index.data(Qt::CheckStateRole).isValid()) {
        view.model()->setData(index, IsOn(value) ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        return;
    }
    if (index.flags() & Qt::ItemIsEditable) view.edit(index);
    const QPointer<QWidget> editor = view.indexWidget(index);
    if (!editor) throw CannotBeChanged(label);
    QAbstractItemDelegate* delegate = view.itemDelegateForIndex(index);
    SetWidget(*editor, label, value);
    if (editor && editor->isVisible()) emit delegate->commitData(editor);
    if (editor && editor->isVisible()) emit delegate->closeEditor(editor);
}

}  // namespace

void SetField(QWidget& dialog, const QString& label, const QString& value) {
    for (const auto& [scope, text] : Readings(dialog, label))
        if (QWidget* field = FindField(*scope, text)) return SetWidget(*field, label, value);
    const auto cell = FindCell(dialog, label);
    if (!cell) throw ScriptError("There is no \"" + label + "\" to set.");
    SetProperty(*cell, label, value);
}

}  // namespace host
