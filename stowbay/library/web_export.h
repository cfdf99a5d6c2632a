// Publishing a set: a copy of it as a web set, and one archive with that copy and all drawings.

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

#include "support/files.h"

namespace stowbay {

class LibrarySet;
class Progress;

// All that the job needs, taken from the set beforehand, so that the worker never touches it.
struct WebExport {
    WebExport(const LibrarySet& set, const QString& folder, const QString& url);

    QString ArchivePath() const { return folder + title + ".web"; }

    QString folder;
    QString title;
    QString setPath;
    QByteArray description;
    QByteArray cache;
    std::vector<QStringList> drawings;  // of each library
    QStringList refused;                // where a block's name would lead out of its folder
};

// The job. Files are replaced only when all went well. Drawings that cannot be read are left out
// and named in `leftOut`.
support::Outcome GenerateWebFile(const WebExport& plan, Progress& progress, QStringList& leftOut);

}  // namespace stowbay
