// Reading and safely replacing whole files. Paths go through ResolvePath.

#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

#include "support/replacing.h"

class QIODevice;

namespace support {

// Success, or a sentence for the user that names the file and the reason.
struct [[nodiscard]] Outcome {
    QString error;
    bool declined = false;  // the user answered No to a question, which needs no further word

    explicit operator bool() const { return error.isEmpty() && !declined; }
};

// Cannot write "<path>": <reason>. The sentence by which a failed read or write of a file is told;
// without a reason it ends after the path.
QString FileFailure(const char* action, const QString& path, const QString& reason);

std::optional<QByteArray> ReadFile(const QString& path, QString* error = nullptr);
// For files that are never a pipe or a device, such as drawings: those would block or never end.
// A file larger than `limit` bytes is refused before it is read.
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 limit,
                                          QString* error = nullptr);

// Writes beside the target's file, flushes and renames: on any failure the old file stays whole,
// and the outcome says why. A file that is there is replaced only as JudgeReplacing allows. The new
// file keeps the old one's owner, permissions and extended attributes, and a link stays a link. A
// read-only file is refused, also to root. What a killed run left beside the file goes.
// `write` may answer false to give up.
Outcome ReplaceFile(const Target& target, const std::function<bool(QIODevice&)>& write);
Outcome ReplaceFile(const Target& target, const QByteArray& bytes);
// The user's file named by `path`.
inline Outcome ReplaceFile(const QString& path, const std::function<bool(QIODevice&)>& write) {
    return ReplaceFile(Target{.path = path}, write);
}
inline Outcome ReplaceFile(const QString& path, const QByteArray& bytes) {
    return ReplaceFile(Target{.path = path}, bytes);
}

// For files that belong together: writes beside the target's file, lets `others` replace the rest,
// and renames only when that has succeeded.
Outcome ReplaceFileAfter(const Target& target, const QByteArray& bytes,
                         const std::function<Outcome()>& others);

// Tells cheaply whether a file is still the one that was read. All zero for a missing file.
struct FileStamp {
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    static FileStamp Of(const QString& path);
    bool operator==(const FileStamp&) const = default;
    // The same file with the same content, as far as size and time tell: a change of its
    // permissions or links alone does not count.
    bool HoldsTheSameAs(const FileStamp& other) const {
        return inode == other.inode && size == other.size && modifiedNs == other.modifiedNs;
    }
};

}  // namespace support
