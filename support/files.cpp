#include "support/files.h"

#include <sys/stat.h>

#include <QFile>
#include <QSaveFile>

#include "support/paths.h"

namespace support {
namespace {

QString Failure(const char* action, const QFileDevice& file) {
    const bool known = file.error() != QFileDevice::NoError;
    return QString("Cannot %1 \"%2\"%3.")
        .arg(action, file.fileName(), known ? ": " + file.errorString() : QString());
}

qint64 Nanoseconds(const timespec& time) {
    return time.tv_sec * 1'000'000'000LL + time.tv_nsec;
}

}  // namespace

std::optional<QByteArray> ReadFile(const QString& path, QString* error) {
    QFile file(ResolvePath(path));
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) {
        QByteArray bytes = file.readAll();
        if (file.error() == QFileDevice::NoError) return bytes;
    }
    if (error) *error = Failure("read", file);
    return std::nullopt;
}

Outcome ReplaceFile(const QString& path, const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(ResolvePath(path));
    // The explicit flush is needed: commit() overlooks a failure to write the last buffer.
    if (file.open(QIODevice::WriteOnly) && write(file) && file.flush() && file.commit()) return {};
    return {Failure("write", file)};
}

Outcome ReplaceFile(const QString& path, const QByteArray& bytes) {
    return ReplaceFile(path, [&](QIODevice& file) { return file.write(bytes) == bytes.size(); });
}

Outcome ReplaceFileAfter(const QString& path, const QByteArray& bytes,
                         const std::function<Outcome()>& others) {
    Outcome rest;
    const Outcome own = ReplaceFile(path, [&](QIODevice& file) {
        if (file.write(bytes) != bytes.size() || !static_cast<QSaveFile&>(file).flush())
            return false;
        rest = others();
        return bool(rest);
    });
    return rest ? own : rest;
}

FileStamp FileStamp::Of(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(ResolvePath(path)).constData(), &status) != 0) return {};
    return {status.st_ino, status.st_size, Nanoseconds(status.st_mtim),
            Nanoseconds(status.st_ctim)};
}

}  // namespace support
