#include "stowbay/library/validation.h"

#include <QHash>

#include <algorithm>

#include "stowbay/library/folder_scan.h"
#include "stowbay/library/log.h"
#include "stowbay/library/settings_data.h"

namespace stowbay {
namespace {

// Marks on a library's progress bar. Checking the blocks takes the rest of it.
constexpr int kScanStarted = 1;
constexpr int kFolderRead = 10;
constexpr int kBlocksMatched = 20;
constexpr double kCheckingShare = 80;

bool IsScanned(const Library& library) {
    const LibrarySet& set = *library.GetLibrarySet();
    return !set.IsWeb() && (set.GetType() != LibrarySetType::Oem || library.GetBlockCount() == 0);
}

// Descriptions, sizes and times that were read since the scan may change what is shown, and where.
void FinishValidation(Library& library) {
    const std::vector<Block*> before = library.ShownBlocks();
    library.FilterAndSort();
    if (&library == Settings().CurrentLibrary && library.ShownBlocks() != before)
        emit Settings().BlocksChangedSignal();
    library.SetPercent(0);
}

template <typename T>
T* TakeFirst(std::deque<T*>& queue) {
    T* first = queue.front();
    queue.pop_front();
    return first;
}

}  // namespace

void Library::SetPercent(int percent) {
    m_percent = percent;
    emit Settings().LibraryProgressSignal(this);
}

void Library::Revalidate() {
    auto& queue = Settings().LibraryQueue;
    if (std::ranges::find(queue, this) == queue.end()) queue.push_back(this);
    for (const auto& library : m_subLibraries) library->Revalidate();
}

// Adds a block for each new drawing, and takes out those whose drawing is gone.
std::vector<std::unique_ptr<Block>> Library::MatchBlocksWithFolder() {
    QHash<QString, Block*> byName;
    byName.reserve(GetBlockCount());
    for (const auto& block : m_blocks) {
        block->m_currentFile.clear();
        if (!block->GetIsCommand() && !byName.contains(block->NameKey()))
            byName.insert(block->NameKey(), block.get());
    }

    const int known = GetBlockCount();
    for (const DrawingFile& file : ListDrawings(GetFullPath())) {
        if (Block* block = byName.value(file.title.toLower()))
            block->SetCurrentFile(file);
        else
            AdoptDrawing(file);
    }
    const bool grown = GetBlockCount() > known;
    SetPercent(kFolderRead);

    auto gone = TakeBlocks(
        [](const Block& block) { return !block.GetIsCommand() && block.m_currentFile.isEmpty(); });
    if (grown || !gone.empty()) m_set->SetCacheModified(true);
    return gone;
}

void Library::Validate() {
    WriteLog("Library::Validate %s", m_name);
    if (!IsScanned(*this)) return SetPercent(0);
    SetPercent(kScanStarted);

    const auto gone = MatchBlocksWithFolder();  // alive until the window has let go of them
    FilterAndSort();
    SettingsData& settings = Settings();
    if (this == settings.CurrentLibrary) emit settings.BlocksChangedSignal();
    SetPercent(kBlocksMatched);

    for (const auto& block : m_blocks) settings.BlockQueue.push_back(block.get());
    if (m_blocks.empty()) SetPercent(0);
}

void Block::Validate() {
    WriteLog("Block::Validate %s.%s", m_library->GetName(), m_name);
    if (!m_isCommand && (m_currentFileSize != m_fileSize || m_currentFileTime != m_fileTime)) {
        Reread();
        if (m_library == Settings().CurrentLibrary) emit Settings().BlockReadSignal(this);
        m_library->GetLibrarySet()->SetCacheModified(true);
    }
    m_library->SetPercent(kBlocksMatched +
                          int(kCheckingShare * m_index / m_library->GetBlockCount()));
}

void ValidateNext() {
    SettingsData& settings = Settings();
    if (!settings.BlockQueue.empty()) {
        Block* block = TakeFirst(settings.BlockQueue);
        block->Validate();
        if (settings.BlockQueue.empty()) FinishValidation(*block->GetLibrary());
    } else if (!settings.LibraryQueue.empty()) {
        TakeFirst(settings.LibraryQueue)->Validate();
    }
}

bool ValidationPending() {
    return !Settings().BlockQueue.empty() || !Settings().LibraryQueue.empty();
}

}  // namespace stowbay
