// The standard dialogs that the editor and the modules ask the window for.

#pragma once

#include "host/editor/frontend.h"
#include "support/message_box.h"

namespace host {

support::Answer ShowMessageBox(QWidget* parent, const support::Message& message);
std::optional<QString> ShowFileDialog(QWidget* parent, const FileRequest& request);
std::optional<int> ShowColorDialog(QWidget* parent, int colorIndex, bool allowLogical);

}  // namespace host
