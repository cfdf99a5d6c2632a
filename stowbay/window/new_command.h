// Edits a command entry of a library, or only the command that blocks are mapped to.

#pragma once

#include <QImage>

#include "common/dialogs/dialog_kit.h"
#include "stowbay/library/thumbnail.h"

class QFormLayout;
class QLabel;

namespace stowbay {

struct CommandEntry {
    QString Command;
    QString Name;
    QString Description;
    Thumbnail image;
};

class NewCommand : public ModuleDialog {
public:
    enum class Form { New, Edit, CommandOnly };

    // None when the user cancels.
    static std::optional<CommandEntry> Ask(QWidget* parent, Form form, CommandEntry entry = {});

private:
    NewCommand(QWidget* parent, Form form, CommandEntry& entry);

    void AddEntryFields(QFormLayout& layout);
    void OnBrowse(QLineEdit& path);
    void OnChangeImagePath(const QString& path);
    void ShowImage();
    void accept() override;

    CommandEntry& m_entry;
    QLabel* m_preview = nullptr;
    QLineEdit* m_name = nullptr;  // not in the short form
};

}  // namespace stowbay
