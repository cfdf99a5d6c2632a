#include "stowbay/library/temp_copy.h"

#include <QCoreApplication>
#include <QDir>
#include <QUuid>

#include "stowbay/library/file_name.h"
#include "support/files.h"

namespace stowbay {

QString MakeTempPath() {
    // The path is handed out in upper case. Spelt so from the start, it cannot be forestalled by
    // somebody else's folder of that spelling.
    const QString name = QString::number(QCoreApplication::applicationPid(), 16) + '-' +
                         QUuid::createUuid().toString(QUuid::Id128);
    return QDir::temp().absoluteFilePath(name.toUpper());
}

std::optional<TempCopy> TempCopy::Make(const QString& blockName, const QByteArray& drawing,
                                       QString& error) {
    if (!IsPlainName(blockName)) {
        error = "The block's name cannot be the name of a file.";
        return {};
    }
    const QString folder = MakeTempPath();
    if (!QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        error = QString("Cannot create the folder \"%1\".").arg(folder);
        return {};
    }
    TempCopy copy(folder, blockName);
    error = support::ReplaceFile(folder + '/' + blockName + ".dxf", drawing).error;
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
