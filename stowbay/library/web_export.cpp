#include "stowbay/library/web_export.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <tuple>

#include "stowbay/library/file_name.h"
#include "stowbay/library/library_set.h"
#include "stowbay/library/progress_report.h"
#include "stowbay/library/std_archive.h"
#include "support/paths.h"

namespace stowbay {
namespace {

constexpr int kSetFileCount = 2;

QByteArray WebDescription(const LibrarySet& set, const QString& url) {
    LibrarySet copy;
    copy.LoadDescription(set.Description());
    copy.SetType(LibrarySetType::Web);
    copy.SetWebLocation(url);
    copy.RenewKeys();
    // Entries are named by their full paths here. The copy must arrive at the same names wherever
    // it is installed.
    if (!IsRootedPath(set.GetRelativePathsFrom()) && set.GetLibrariesUseRelativePaths())
        copy.SetRelativePathsFrom(set.RelativeBase());
    return copy.Description();
}

bool WouldReplaceItsSet(const WebExport& plan) {
    const auto resolved = [](const QString& path) {
        const QFileInfo file(support::ResolvePath(path + ".xml"));
        return file.dir().canonicalPath() + '/' + file.fileName();
    };
    return resolved(plan.folder + plan.title) == resolved(plan.setPath);
}

support::Outcome RefuseItsSet(const WebExport& plan) {
    return support::NotWritten(
        {.path = plan.ArchivePath()},
        {"The new files would replace those of the set itself. Please pick another folder."});
}

// Spelt as on the disk, with its links as they are.
QString Lexical(const QString& folder) {
    return AsFolder(QDir::cleanPath(support::ResolvePath(folder)));
}

QString Canonical(const QString& path) {
    return QFileInfo(support::ResolvePath(path)).canonicalFilePath();
}

// The folder of the parent, or the set's base, in which the library's folder was found; failing
// that, its own.
QString RootOf(const Library& library, const LibrarySet& set) {
    const Library* parent = library.GetParent();
    const QString above = parent                        ? parent->GetFullPath()
                          : library.GetPathIsRelative() ? set.RelativeBase()
                                                        : QString();
    // A folder elsewhere was put there by the user.
    if (above.isEmpty() || !Lexical(library.GetFullPath()).startsWith(Lexical(above)))
        return library.GetFullPath();
    return parent ? RootOf(*parent, set) : above;
}

// The first folder below the root, on the way down to the library's, that a link takes out of the
// folder above it; empty when there is none.
QString FolderLeadingOut(const WebExport::Folder& folder) {
    QString at = Lexical(folder.root);
    QString above = Canonical(at);
    for (const QString& name : Lexical(folder.path).mid(at.size()).split('/', Qt::SkipEmptyParts)) {
        at += name + '/';
        const QString here = Canonical(at);
        if (here.isEmpty()) break;  // its drawings tell
        if (!here.startsWith(AsFolder(above))) return at;
        above = here;
    }
    return {};
}

// The file that the drawing is, once its links are followed; empty, with the reason, when it is not
// one of the library's own or too large for an archive. `leadingOut` is the folder's.
QString OwnFile(const QString& drawing, const WebExport::Folder& folder, const QString& leadingOut,
                QString& reason) {
    const QFileInfo file(Canonical(drawing));
    const QString own = Canonical(folder.path);
    const bool inside = !own.isEmpty() && file.filePath().startsWith(AsFolder(own));
    if (!file.exists()) {
        reason = QString("\"%1\" cannot be read: it does not exist.").arg(drawing);
    } else if (!file.isFile()) {
        reason = QString("\"%1\" is not a regular file.").arg(drawing);
    } else if (!leadingOut.isEmpty()) {
        reason = QString("\"%1\" lies outside its library's folder: \"%2\" leads elsewhere.")
                     .arg(drawing, leadingOut);
    } else if (!inside) {
        reason = QString("\"%1\" lies outside its library's folder.").arg(drawing);
    } else if (file.size() > kLargestEntry) {
        reason = TooLargeReason('"' + drawing + '"', kLargestEntry);
    } else {
        return file.filePath();
    }
    return {};
}

// Links may have changed since the plan was made.
support::Outcome AddDrawings(const WebExport& plan, StdArchive& archive, ProgressReport& progress,
                             QStringList& leftOut) {
    for (const auto& folder : plan.folders) {
        const QString leadingOut = FolderLeadingOut(folder);
        for (const QString& path : folder.drawings) {
            if (progress.StopToken().stop_requested()) return {"Cancelled."};
            QString reason;
            const QString file = OwnFile(path, folder, leadingOut, reason);
            if (file.isEmpty()) {
                leftOut << reason;
            } else if (archive.AddFile(path, file) < 0) {
                if (!archive.IsWritable()) return {archive.Error()};
                leftOut << archive.Error();
            }
        }
        progress.Step();
    }
    if (archive.GetFileCount() == kSetFileCount && !leftOut.isEmpty())
        return {"None of the set's drawings could be read."};
    return {};
}

// A set's description that an earlier export wrote here: a web set's.
bool IsEarlierExport(const QString& description) {
    const auto bytes = support::ReadFile(description);
    LibrarySet earlier;
    return bytes && earlier.LoadDescription(*bytes) && earlier.IsWeb();
}

}  // namespace

std::vector<support::Target> WebExport::Targets() const {
    const QString base = folder + title;
    const auto earlier = [description = base + ".xml"](const QString&) {
        return IsEarlierExport(support::ResolvePath(description)) ? std::optional(QString())
                                                                  : std::nullopt;
    };
    std::vector<support::Target> targets;
    for (const char* extension : {".web", ".xml", ".dat"})
        targets.push_back({.path = base + extension, .askEvenWhenNamed = true, .earlier = earlier});
    return targets;
}

support::Outcome ConfirmReplacing(const WebExport& plan) {
    if (WouldReplaceItsSet(plan)) return RefuseItsSet(plan);
    for (const support::Target& target : plan.Targets())
        if (auto judged = support::JudgeReplacing(target); !judged) return judged;
    return {};
}

WebExport::WebExport(const LibrarySet& set, const QString& folder, const QString& url)
    : folder(support::NativePath(AsFolder(folder))),
      title(CFileName(set.GetPath()).GetTitle()),
      setPath(set.GetPath()),
      description(WebDescription(set, url)) {
    QStringList unfit;
    QSet<const Block*> taken;
    for (const Library* library : set.LibrariesBreadthFirst()) {
        Folder& own = folders.emplace_back(Folder{library->GetFullPath(), RootOf(*library, set)});
        const QString leadingOut = FolderLeadingOut(own);
        for (const auto& block : library->Blocks()) {
            if (block->GetIsCommand()) continue;
            const QString path = block->DrawingPath();
            QString reason;
            if (!IsPlainName(block->GetName())) {
                refused
                    << QString("\"%1\": the block's name cannot be the name of a file.").arg(path);
            } else if (OwnFile(path, own, leadingOut, reason).isEmpty()) {
                unfit << reason;
            } else {
                own.drawings << path;
                taken.insert(block.get());
            }
        }
    }
    refused += unfit;
    // Nor should the published set tell the name and size of what it leaves out.
    cache = set.Cache(
        [&](const Block& block) { return block.GetIsCommand() || taken.contains(&block); });
}

support::Outcome GenerateWebFile(const WebExport& plan, ProgressReport& progress,
                                 QStringList& leftOut) {
    progress.SetRange(0, int(plan.folders.size()) + 3);
    progress.SetText("Generating web file...");
    if (WouldReplaceItsSet(plan)) return RefuseItsSet(plan);

    // The questions were asked before the job began; what is no drawing still never replaces one.
    std::vector<support::Target> targets = plan.Targets();
    for (support::Target& target : targets) {
        target.settled = true;
        if (auto judged = support::JudgeReplacing(target); !judged) return judged;
    }
    const auto& [archiveFile, descriptionFile, cacheFile] =
        std::tie(targets[0], targets[1], targets[2]);

    StdArchive archive;
    progress.Follow(archive);
    const auto failed = [&] { return support::NotWritten(archiveFile, {archive.Error()}); };
    if (!archive.Create(plan.ArchivePath())) return failed();
    progress.Step();
    if (archive.AddData(plan.title + ".xml", plan.description) < 0 ||
        archive.AddData(plan.title + ".dat", plan.cache) < 0)
        return failed();
    progress.Step();
    leftOut = plan.refused;
    if (auto added = AddDrawings(plan, archive, progress, leftOut); !added)
        return support::NotWritten(archiveFile, added);
    if (!archive.Finish()) return failed();
    progress.Step();

    return support::ReplaceFileAfter(descriptionFile, plan.description, [&] {
        return support::ReplaceFileAfter(cacheFile, plan.cache, [&] {
            if (progress.StopToken().stop_requested()) return support::Outcome{"Cancelled."};
            return archive.Close() ? support::Outcome() : failed();
        });
    });
}

}  // namespace stowbay
