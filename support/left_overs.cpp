#include "support/left_overs.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <algorithm>

#include "support/temporary_folder.h"

namespace support {
namespace {

// As many as QTemporaryDir puts in place of its XXXXXX, and as a draft of ReplaceFile has.
constexpr qsizetype kRandomLetters = 6;

bool IsLeftOverName(const QString& name, const QString& prefix) {
    if (name.size() != prefix.size() + kRandomLetters || !name.startsWith(prefix)) return false;
    const QStringView tail = QStringView(name).sliced(prefix.size());
    return std::ranges::all_of(tail, [](QChar letter) {
        return letter.isDigit() || (letter.unicode() < 128 && letter.isLetter());
    });
}

// Calls `remove` with an open handle of each left-over entry of `folder`, while it is locked.
void ForEachLeftOver(const QString& folder, const QString& prefix, bool folders,
                     const std::function<void(int handle, const QByteArray& path)>& remove) {
    QDirIterator entries(folder,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        const QString path = entries.next();
        if (!IsLeftOverName(entries.fileName(), prefix)) continue;
        const QByteArray name = QFile::encodeName(path);
        const int flags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        const int handle = ::open(name.constData(), folders ? flags | O_DIRECTORY : flags);
        if (handle < 0) continue;
        struct stat status {};
        const bool fits = ::fstat(handle, &status) == 0 && status.st_uid == ::geteuid() &&
                          (folders ? S_ISDIR(status.st_mode) : S_ISREG(status.st_mode));
        // Only a run that has ended lets go of its lock.
        if (fits && ::flock(handle, LOCK_EX | LOCK_NB) == 0) remove(handle, name);
        ::close(handle);
    }
}

// Where the next folder goes, once those that killed runs left there are gone.
QString SweptTemplate(const QString& prefix, const QStringList& contents) {
    const QString temporary = TemporaryFolder();
    RemoveLeftOverFolders(temporary, prefix, contents);
    return temporary + '/' + prefix + QString(kRandomLetters, 'X');
}

}  // namespace

bool HoldWhileRunning(int handle) {
    return ::flock(handle, LOCK_EX | LOCK_NB) == 0;
}

void RemoveLeftOverFiles(const QString& folder, const QString& prefix) {
    ForEachLeftOver(folder, prefix, false,
                    [](int, const QByteArray& path) { ::unlink(path.constData()); });
}

void RemoveLeftOverFolders(const QString& folder, const QString& prefix,
                           const QStringList& contents) {
    ForEachLeftOver(folder, prefix, true, [&](int handle, const QByteArray& path) {
        const QStringList entries =
            QDir(QFile::decodeName(path))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        if (!std::ranges::all_of(entries,
                                 [&](const QString& entry) { return contents.contains(entry); }))
            return;
        for (const QString& name : entries)
            ::unlinkat(handle, QFile::encodeName(name).constData(), 0);
        ::rmdir(path.constData());
    });
}

WorkFolder::WorkFolder(const QString& prefix, const QStringList& contents)
    : m_folder(SweptTemplate(prefix, contents)) {
    if (!m_folder.isValid()) return;
    // Without a lock, as on a file system that has none, it works but is never taken for left over.
    m_handle =
        ::open(QFile::encodeName(m_folder.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_handle >= 0) HoldWhileRunning(m_handle);
}

WorkFolder::~WorkFolder() {
    if (m_handle >= 0) ::close(m_handle);
}

}  // namespace support
