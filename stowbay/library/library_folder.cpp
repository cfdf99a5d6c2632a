// Where a library's folder is, and the blocks and sub-libraries that are made from it.

#include <QDir>

#include "stowbay/library/file_name.h"
#include "stowbay/library/folder_scan.h"
#include "stowbay/library/library.h"
#include "stowbay/library/log.h"
#include "stowbay/library/settings_data.h"
#include "support/paths.h"

namespace stowbay {
namespace {

QString BaseOf(const Library& library) {
    if (library.GetParent()) return library.GetParent()->GetFullPath();
    return library.GetLibrarySet() ? library.GetLibrarySet()->RelativeBase() : QString();
}

// Spelt as on the disk, so that two texts for one folder are equal.
QString Comparable(const QString& folder) {
    return support::NativePath(AsFolder(QDir::cleanPath(support::ResolvePath(folder))));
}

int DepthOf(const Library& library) {
    return library.GetParent() ? DepthOf(*library.GetParent()) + 1 : 1;
}

}  // namespace

QString Library::GetFullPath() const {
    return support::NativePath(AsFolder(m_pathIsRelative ? BaseOf(*this) + m_path : m_path));
}

void Library::MakePathAbsolute() {
    for (const auto& library : m_subLibraries) library->MakePathAbsolute();
    m_path = GetFullPath();
    m_pathIsRelative = false;
}

void Library::MakePathRelative() {
    for (const auto& library : m_subLibraries) library->MakePathRelative();
    const QString base = Comparable(BaseOf(*this));
    const QString folder = Comparable(GetFullPath());
    if (base.isEmpty() || !folder.startsWith(base)) return;
    m_path = folder.mid(base.size()).replace('/', '\\');
    m_pathIsRelative = true;
}

void Library::Locate(const QString& folder, bool relative) {
    SetPathIsRelative(relative && !IsRootedPath(folder));
    SetPath(m_pathIsRelative ? AsFolder(folder) : AsAbsoluteFolder(folder));
    if (relative && !m_pathIsRelative) MakePathRelative();
}

Block* Library::AdoptDrawing(const DrawingFile& file) {
    Block* block = Adopt(std::make_unique<Block>());
    block->SetName(file.title);
    block->SetCurrentFile(file);
    return block;
}

void Library::RefreshDir() {
    WriteLog("Library::RefreshDir %s", m_name);
    if (m_set && m_set->IsWeb()) return;
    TakeBlocks([](const Block& block) { return !block.GetIsCommand(); });
    for (const DrawingFile& file : ListDrawings(GetFullPath())) AdoptDrawing(file)->Reread();
    FilterAndSort();
}

std::unique_ptr<Library> Library::ForSubFolder(const QString& name, const QString& folder,
                                               bool relative) {
    auto library = std::make_unique<Library>();
    library->m_name = name;
    library->m_path = AsFolder(relative ? name : AsFolder(folder) + name);
    library->m_pathIsRelative = relative;
    return library;
}

void Library::ScanSubFolders() {
    FolderWalk walk;
    ScanSubFolders(walk);
}

void Library::ScanSubFolders(FolderWalk& walk) {
    if (DepthOf(*this) >= kMaxLibraryDepth) return;
    for (const QString& name : walk.SubFolders(GetFullPath())) {
        Library* library = Adopt(ForSubFolder(name, m_path, m_pathIsRelative));
        library->InheritOptions(*this);
        Settings().LibraryQueue.push_back(library);
        library->ScanSubFolders(walk);
    }
}

}  // namespace stowbay
