#include "stowbay/window/path_item.h"

#include <QFileDialog>

#include "stowbay/library/file_name.h"
#include "stowbay/window/folder_controls.h"
#include "support/paths.h"

namespace stowbay {

COptionTreeItemPath::COptionTreeItemPath(Mode mode, std::function<QString()> start)
    : m_mode(mode), m_start(std::move(start)) {
    AddBrowseButton(
        *this, [this](QString& path) { return Browse(path); }, BuddySide::Left);
}

bool COptionTreeItemPath::Browse(QString& path) {
    if (!IsRootedPath(path)) path = m_start();
    if (m_mode == Mode::Folder) return BrowseForFolder(window(), path);
    path = QFileDialog::getOpenFileName(window(), "Open",
                                        support::ResolvePath(CFileName(path).GetPath()));
    return !path.isEmpty();
}

}  // namespace stowbay
