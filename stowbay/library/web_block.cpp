#include "stowbay/library/web_block.h"

#include "stowbay/library/file_name.h"
#include "stowbay/library/library_set.h"
#include "stowbay/library/progress_report.h"
#include "stowbay/library/std_archive.h"

namespace stowbay {
namespace {

constexpr int kRetrievalSteps = 4;

std::optional<QByteArray> FetchDrawing(const BlockAddress& block, StdArchive& archive, bool refresh,
                                       ProgressReport& progress, QString& error) {
    progress.SetRange(0, kRetrievalSteps);
    std::optional<QByteArray> drawing;
    if (archive.Open(block.webLocation, block.sideFile, refresh)) {
        progress.Step();
        const int file = archive.FindFile(block.path);
        if (file < 0) {
            error = QString("\"%1\" does not hold \"%2\".").arg(block.webLocation, block.path);
            return {};
        }
        progress.Step();
        drawing = archive.ExtractData(file);
    }
    if (!drawing) error = archive.Error();
    return drawing;
}

support::Outcome RetrieveWebBlockJob(const BlockAddress& block, ProgressReport& progress,
                                     std::optional<TempCopy>& copy) {
    progress.SetText("Retrieving file...");
    StdArchive archive;
    progress.Follow(archive);
    QString error;
    auto drawing = FetchDrawing(block, archive, false, progress, error);
    // The set may have been published again since its directory was stored.
    if (!drawing && archive.UsedSideFile() && !progress.StopToken().stop_requested())
        drawing = FetchDrawing(block, archive, true, progress, error);
    if (!drawing) return {error};
    progress.Step();
    copy = TempCopy::Make(block.name, *drawing, error);
    progress.Step();
    return {copy ? QString() : NamingTheBlock(error, block.Shown())};
}

}  // namespace

BlockAddress BlockAddress::Of(const Block& block) {
    const LibrarySet& set = *block.GetLibrary()->GetLibrarySet();
    if (!set.IsWeb()) return {block.GetName(), block.DrawingPath()};
    return {block.GetName(),      block.DrawingPath(),    true,
            set.GetWebLocation(), set.GetPath() + ".hdr", set.GetName()};
}

QString BlockAddress::Shown() const {
    return QString("\"%1\" of the web set \"%2\"").arg(name, setName);
}

support::Outcome BlockAddress::Check() const {
    if (IsPlainName(name) && !HasControlCharacter(path)) return {};
    return {"This block cannot be used: its name or folder holds a character that is not allowed."};
}

std::optional<TempCopy> ExtractWebBlock(const BlockAddress& block, QString& error) {
    std::optional<TempCopy> copy;
    const auto job = [&](ProgressReport& progress) {
        return RetrieveWebBlockJob(block, progress, copy);
    };
    if (RunWithProgress(job, error)) return copy;
    return {};
}

}  // namespace stowbay
