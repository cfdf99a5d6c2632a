// The program's look: one light theme on every desktop, and its own icons.

#pragma once

#include <QIcon>
#include <QString>

namespace host {

// For every window and dialog of the application.
void ApplyTheme();

// For the parts of the main window.
QString WindowStyleSheet();
QIcon WindowIcon(const QString& name);

}  // namespace host
