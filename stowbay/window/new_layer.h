// Asks for the layer on which blocks are to be inserted: one of the drawing's, or a new one.

#pragma once

#include "common/dialogs/dialog_kit.h"

class QListWidget;
class QRadioButton;

namespace stowbay {

class NewLayer : public ModuleDialog {
public:
    // None when the user cancels. The answer may be empty.
    static std::optional<QString> Ask(QWidget* parent, const QString& layer);

private:
    NewLayer(QWidget* parent, const QString& layer);

    QListWidget* m_layers;
    QRadioButton* m_useNewLayer;
    QLineEdit* m_newName;
};

}  // namespace stowbay
