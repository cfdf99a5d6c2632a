// The dialogs that ask for a new library and a new library set. They only collect and check the
// answers, which are in their fields once they are accepted.

#pragma once

#include "common/dialogs/dialog_kit.h"

namespace stowbay {

class NewLib : public ModuleDialog {
public:
    // Settings can be inherited only `withParent`. `path` is the folder that is first shown.
    NewLib(QWidget* parent, bool withParent, const QString& path);

    QString Name;
    QString Path;
    bool Inherit = false;
    bool Recurse = false;

private:
    void accept() override;

    QLineEdit* m_path;
};

// Why a library's path may not be left empty, here and on the Libraries page.
QString EmptyLibraryPathText();

class NewLibSet : public ModuleDialog {
public:
    // The set's files are to go into `folder`, which ends in "/".
    NewLibSet(QWidget* parent, const QString& folder);

    QString Name;
    QString FileName;
    int Type = 0;  // an index of SetTypeNames; only the first is offered
    bool PickDirectory = false;
    QString Directory;
    bool Recurse = false;
    bool UseRelativePaths = false;

private:
    QWidget* BuildDirectoryControls();
    void accept() override;

    QString m_folder;
    QLineEdit* m_name;
    QLineEdit* m_fileName;
    QLineEdit* m_directory;
};

}  // namespace stowbay
