// Listing the drawings and the folders of a library's folder. Hidden entries are passed over.

#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

namespace stowbay {

struct DrawingFile {
    QString title;
    QString path;
    quint32 size = 0;
    qint64 time = 0;  // of the last write, in seconds since 1970
};

// The ".dwg" and ".dxf" files, sorted. Of several with one title, whatever its letter case, only
// the one that the path resolver would open is listed.
std::vector<DrawingFile> ListDrawings(const QString& folder);

// One descent through a tree of folders, which links may have tied into loops.
class FolderWalk {
public:
    // The sorted names of the folders in `folder`, less the links that lead to a folder above or
    // to one that this walk has listed.
    QStringList SubFolders(const QString& folder);

private:
    QSet<QString> m_listed;
};

}  // namespace stowbay
