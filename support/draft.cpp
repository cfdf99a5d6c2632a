#include "support/draft.h"

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <system_error>

#include "support/left_overs.h"

namespace support {
namespace {

// A named draft is its file's name with this and six letters or digits.
const QString kDraftInfix = ".saving-";
constexpr int kDraftLetters = 6;
constexpr int kMostAttempts = 100;

// Notes, access lists and labels that other programs keep on the file; those that the system does
// not let us set, such as another owner's label, are left behind.
void CopyExtendedAttributes(const QByteArray& from, int to) {
    const ssize_t length = ::listxattr(from.constData(), nullptr, 0);
    if (length <= 0) return;
    QByteArray names(length, '\0');
    const ssize_t listed = ::listxattr(from.constData(), names.data(), names.size());
    if (listed <= 0) return;
    names.truncate(listed);
    for (const QByteArray& name : names.split('\0')) {
        if (name.isEmpty()) continue;
        const ssize_t size = ::getxattr(from.constData(), name.constData(), nullptr, 0);
        if (size < 0) continue;
        QByteArray value(size, '\0');
        const ssize_t read = ::getxattr(from.constData(), name.constData(), value.data(), size);
        if (read >= 0) std::ignore = ::fsetxattr(to, name.constData(), value.constData(), read, 0);
    }
}

QString RandomLetters() {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString letters;
    for (int i = 0; i < kDraftLetters; ++i)
        letters += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
    return letters;
}

}  // namespace

Draft::Draft(const QString& target, const struct stat* old) : m_target(target), m_old(old) {
    const QFileInfo file(target);
    RemoveLeftOverFiles(file.absolutePath(), file.fileName() + kDraftInfix);
    // Nobody else may read it before it has its permissions.
    const mode_t mode = old ? S_IRUSR | S_IWUSR : 0666;
    OpenUnnamed(file.absolutePath(), mode);
    if (m_handle < 0) OpenNamed(mode);
    if (m_handle < 0) {
        Fail();
        return;
    }
    HoldWhileRunning(m_handle);
    open(WriteOnly | Unbuffered);
}

Draft::~Draft() {
    if (m_handle < 0) return;
    if (!m_placed && !m_name.isEmpty()) ::unlink(m_name.constData());
    ::close(m_handle);
}

bool Draft::Place() {
    if (m_old) {
        // Only root may give a file away, and a file system without permissions, such as that of
        // a memory stick, refuses both: the file is written all the same.
        std::ignore = ::fchown(m_handle, m_old->st_uid, m_old->st_gid);
        CopyExtendedAttributes(QFile::encodeName(m_target), m_handle);
        std::ignore = ::fchmod(m_handle, m_old->st_mode & 07777);
    }
    // EINVAL: a file system that cannot sync.
    if (::fsync(m_handle) != 0 && errno != EINVAL) return Fail();
    if (m_name.isEmpty() && !GiveName()) return Fail();
    const QByteArray target = QFile::encodeName(m_target);
    if (::rename(m_name.constData(), target.constData()) != 0) return Fail();
    return m_placed = true;
}

qint64 Draft::writeData(const char* data, qint64 size) {
    for (qint64 written = 0; written < size;) {
        const ssize_t count = ::write(m_handle, data + written, size - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            if (count == 0) errno = EIO;
            Fail();
            return -1;
        }
        written += count;
    }
    return size;
}

// It is named through the process's table of open files, which a system may lack.
void Draft::OpenUnnamed(const QString& folder, mode_t mode) {
    if (::access("/proc/self/fd", X_OK) != 0) return;
    m_handle =
        ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
}

void Draft::OpenNamed(mode_t mode) {
    for (int attempt = 0; m_handle < 0 && attempt < kMostAttempts; ++attempt) {
        m_name = QFile::encodeName(m_target + kDraftInfix + RandomLetters());
        m_handle = ::open(m_name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (m_handle < 0 && errno != EEXIST) break;
    }
    if (m_handle < 0) m_name.clear();
}

bool Draft::GiveName() {
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_handle);
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        m_name = QFile::encodeName(m_target + kDraftInfix + RandomLetters());
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, m_name.constData(), AT_SYMLINK_FOLLOW) ==
            0)
            return true;
        if (errno != EEXIST) break;
    }
    m_name.clear();
    return false;
}

bool Draft::Fail() {
    m_failure = QString::fromStdString(std::generic_category().message(errno));
    return false;
}

}  // namespace support
