#include "stowbay/library/temp_copy.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QUuid>

#include <cerrno>
#include <limits>

#include "stowbay/library/file_name.h"
#include "support/files.h"
#include "support/temporary_folder.h"

namespace stowbay {
namespace {

// Also when the process belongs to someone else. An id of 0 or below is taken as running, since
// it names no single process.
bool IsRunning(pid_t process) {
    return process <= 0 || ::kill(process, 0) == 0 || errno == EPERM;
}

// The name that MakeTempPath gives, with the process's id.
constexpr const char* kCopyFolder = "([0-9A-F]+)-[0-9A-F]{32}";

// A folder that MakeTempPath named for a process that has ended, and that is ours to remove.
bool IsStaleCopy(const QString& folder, const QString& name) {
    static const QRegularExpression kWholeName(QString("^%1$").arg(kCopyFolder));
    const auto match = kWholeName.match(name);
    bool isNumber = false;
    const qint64 owner = match.captured(1).toLongLong(&isNumber, 16);
    if (!match.hasMatch() || !isNumber || owner > std::numeric_limits<pid_t>::max() ||
        IsRunning(pid_t(owner)))
        return false;
    struct stat status {};
    return ::lstat(QFile::encodeName(folder).constData(), &status) == 0 &&
           S_ISDIR(status.st_mode) && status.st_uid == ::getuid();
}

}  // namespace

QString MakeTempPath() {
    // The path is handed out in upper case. Spelt so from the start, it cannot be forestalled by
    // somebody else's folder of that spelling.
    const QString name = QString::number(QCoreApplication::applicationPid(), 16) + '-' +
                         QUuid::createUuid().toString(QUuid::Id128);
    return support::TemporaryFolder() + '/' + name.toUpper();
}

void RemoveStaleCopies() {
    const QDir temporary(support::TemporaryFolder());
    for (const QString& name : temporary.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (IsStaleCopy(temporary.filePath(name), name))
            QDir(temporary.filePath(name)).removeRecursively();
}

QString NamingTheBlock(QString text, const QString& shown) {
    const QString folder = QRegularExpression::escape(AsFolder(support::TemporaryFolder()));
    const QRegularExpression copy(QString("\"%1%2/[^\"]*\"").arg(folder, kCopyFolder));
    // Not QString::replace, which would take a backslash in `shown` for a reference.
    QString named;
    qsizetype from = 0;
    for (auto matches = copy.globalMatch(text); matches.hasNext();) {
        const auto match = matches.next();
        named += text.mid(from, match.capturedStart() - from) + shown;
        from = match.capturedEnd();
    }
    return named + text.mid(from);
}

std::optional<TempCopy> TempCopy::Make(const QString& blockName, const QByteArray& drawing,
                                       QString& error) {
    if (!IsPlainName(blockName)) {
        error = "The block's name cannot be the name of a file.";
        return {};
    }
    const QString folder = MakeTempPath();
    if (!QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        error = QString("Cannot create a folder in \"%1\".").arg(support::TemporaryFolder());
        return {};
    }
    TempCopy copy(folder, blockName);
    error = support::ReplaceFile(support::ProgramFile(folder + '/' + blockName + ".dxf"), drawing)
                .error;
    if (!error.isEmpty()) return {};
    return copy;
}

TempCopy::TempCopy(QString folder, QString title)
    : m_folder(std::move(folder)), m_title(std::move(title)) {}

TempCopy::TempCopy(TempCopy&& other) noexcept
    : m_folder(std::exchange(other.m_folder, {})), m_title(std::move(other.m_title)) {}

TempCopy& TempCopy::operator=(TempCopy&& other) noexcept {
    m_folder.swap(other.m_folder);
    m_title.swap(other.m_title);
    return *this;
}

TempCopy::~TempCopy() {
    if (!m_folder.isEmpty()) QDir(m_folder).removeRecursively();
}

}  // namespace stowbay
