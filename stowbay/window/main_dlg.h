// Stowbay's main window. It runs modally, validates the libraries while it is idle, and ends with
// the action that the user chose for a block.

#pragma once

#include <QDialog>

#include "stowbay/library/actions.h"

namespace stowbay {

class LibraryPage;

class MainDlg : public QDialog {
public:
    explicit MainDlg(QWidget* parent);

    Action Run() { return Action(exec()); }
    void done(int result) override;

    Block* ChosenBlock = nullptr;  // set when the result is not Action::None

private:
    void OnKickIdle();

    int m_loopLevel;  // of the window's own event loop
    LibraryPage* m_libraries = nullptr;
};

}  // namespace stowbay
