// The property tree's text box for a path, with a "..." button at its left that browses for one.
// Browsing only changes the text.

#pragma once

#include <QLineEdit>

#include <functional>

namespace stowbay {

class COptionTreeItemPath : public QLineEdit {
public:
    enum class Mode { Folder, File };

    // Browsing starts at the text or, while that is no absolute path, at what `start` answers.
    COptionTreeItemPath(Mode mode, std::function<QString()> start);

private:
    bool Browse(QString& path);

    Mode m_mode;
    std::function<QString()> m_start;
};

}  // namespace stowbay
