// What a script can do in the front dialog. docs/scripts.md lists the verbs.

#pragma once

#include <QWidget>

#include "host/app/script/script.h"

namespace host {

// These throw ScriptError when the dialog has no such thing, or does not allow it now.

// A button, radio button, check box, tab, column heading, link or menu item.
void Click(QWidget& dialog, const QString& name);

// An edit, drop-down list, spinner, check box ("on" or "off"), or a row of a property tree.
void SetField(QWidget& dialog, const QString& label, const QString& value);

// Any verb that works on a dialog and needs nothing of the player.
void Perform(QWidget& dialog, const ScriptAction& action);

}  // namespace host
