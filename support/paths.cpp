#include "support/paths.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>

#include <algorithm>

namespace support {
namespace {

bool Exists(const QString& nativePath) {
    struct stat status {};
    return ::stat(QFile::encodeName(nativePath).constData(), &status) == 0;
}

// The entry of `folder` (empty, or ending in "/") that `name` means; empty when there is none.
QString FindEntry(const QString& folder, const QString& name) {
    if (Exists(folder + name)) return name;
    QString found;
    QDirIterator entries(folder.isEmpty() ? "." : folder, QDir::AllEntries | QDir::Hidden);
    while (entries.hasNext()) {
        entries.next();
        const QString entry = entries.fileName();
        const bool matches = entry.compare(name, Qt::CaseInsensitive) == 0;
        if (matches && (found.isEmpty() || entry < found)) found = entry;
    }
    return found;
}

// The name under which we would have written the drawing `name`; empty for other files.
QString DxfTwin(const QString& name) {
    return name.endsWith(".dwg", Qt::CaseInsensitive) ? name.chopped(3) + "dxf" : QString();
}

}  // namespace

QString ResolvePath(const QString& path) {
    const QString native = NativePath(path);
    if (native.isEmpty() || Exists(native)) return native;
    if (const QString twin = DxfTwin(native); !twin.isEmpty() && Exists(twin)) return twin;

    QString resolved;
    const QStringList components = native.split('/');
    for (qsizetype i = 0; i < components.size(); ++i) {
        const QString& name = components[i];
        const bool last = i + 1 == components.size();
        QString entry = name.isEmpty() ? name : FindEntry(resolved, name);
        if (entry.isEmpty() && last && !DxfTwin(name).isEmpty())
            entry = FindEntry(resolved, DxfTwin(name));
        resolved += entry.isEmpty() ? name : entry;
        if (!last) resolved += '/';
    }
    return resolved;
}

bool FileExists(const QString& path) {
    return QFileInfo(ResolvePath(path)).isFile();
}

bool FolderExists(const QString& path) {
    return QFileInfo(ResolvePath(path)).isDir();
}

QString NativePath(const QString& path) {
    return QString(path).replace('\\', '/');
}

bool IsSeparator(QChar character) {
    return character == '/' || character == '\\';
}

bool HasSeparator(QStringView text) {
    return std::ranges::any_of(text, IsSeparator);
}

bool IsAbsolutePath(QStringView path) {
    return !path.isEmpty() && IsSeparator(path.front());
}

QString FileTitle(const QString& path) {
    const QString name = NativePath(path).section('/', -1);
    return name.left(std::max<qsizetype>(name.lastIndexOf('.'), 0));
}

QString FolderOfModule(const void* address) {
    Dl_info module{};
    if (dladdr(address, &module) == 0) return QDir::currentPath() + '/';
    return QFileInfo(QFile::decodeName(module.dli_fname)).dir().canonicalPath() + '/';
}

QString ProductFolder() {
    static const QString folder = FolderOfModule(&folder);
    return folder;
}

QString UserSettingsFolder() {
    const QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
    return (configured.isEmpty() ? QDir::homePath() + "/.config" : configured) + '/';
}

}  // namespace support
