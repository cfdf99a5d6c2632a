// Publishing a set: a copy of it as a web set, and one archive with that copy and all drawings.

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

#include "support/files.h"

namespace stowbay {

class LibrarySet;
class ProgressReport;

// All that the job needs, taken from the set beforehand, so that the worker never touches it.
struct WebExport {
    WebExport(const LibrarySet& set, const QString& folder, const QString& url);

    QString ArchivePath() const { return folder + title + ".web"; }
    // The archive, the description and the cache, in this order. The export names them, so a
    // file of that name is not replaced unless it is an earlier export's, or the user agrees.
    std::vector<support::Target> Targets() const;

    QString folder;
    QString title;
    QString setPath;
    QByteArray description;
    QByteArray cache;  // without the blocks whose drawings are left out
    struct Folder {    // of one library
        QString path;
        // Where the library was found or put: from there down, each folder must lie inside the one
        // above it once links are followed.
        QString root;
        QStringList drawings;
    };
    std::vector<Folder> folders;
    QStringList refused;  // the drawings left out, and why
};

// Before the job, where the user can be asked: whether the files that are there may be replaced.
support::Outcome ConfirmReplacing(const WebExport& plan);

// The job, once ConfirmReplacing has agreed. Files are replaced only when all went well. Only the
// regular files that lie inside their library's folder, links of files and folders followed, are
// taken. Drawings that cannot be taken are left out, and `leftOut` says why, one sentence each.
support::Outcome GenerateWebFile(const WebExport& plan, ProgressReport& progress,
                                 QStringList& leftOut);

}  // namespace stowbay
