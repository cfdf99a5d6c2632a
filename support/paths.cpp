#include "support/paths.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>

#include <algorithm>
#include <span>

namespace support {
namespace {

bool Exists(const QString& nativePath) {
    struct stat status {};
    return ::stat(QFile::encodeName(nativePath).constData(), &status) == 0;
}

// A name as people read it: an accent typed as a letter of its own or as a mark after its letter
// is the same.
QString Composed(const QString& name) {
    return name.normalized(QString::NormalizationForm_C);
}

// The entries of `folder` (empty, or ending in "/") that `name` means: itself when it exists,
// else those that differ from it only in case or in how its accents are typed, in order.
QStringList Candidates(const QString& folder, const QString& name) {
    if (Exists(folder + name)) return {name};
    const QString composed = Composed(name);
    QStringList found;
    QDirIterator entries(folder.isEmpty() ? "." : folder, QDir::AllEntries | QDir::Hidden);
    while (entries.hasNext()) {
        entries.next();
        if (Composed(entries.fileName()).compare(composed, Qt::CaseInsensitive) == 0)
            found << entries.fileName();
    }
    found.sort();
    return found;
}

// The name under which we would have written the drawing `name`; empty for other files.
QString DxfTwin(const QString& name) {
    return name.endsWith(".dwg", Qt::CaseInsensitive) ? name.chopped(3) + "dxf" : QString();
}

struct Resolution {
    QString path;
    qsizetype found = 0;  // components that exist, or are empty
};

// `folder` and the components of `rest`. A component may have twins that differ only in case,
// and only one of them may hold the rest: the first that holds the most is taken.
Resolution Resolve(const QString& folder, std::span<const QString> rest) {
    if (rest.empty()) return {folder};
    const QString& name = rest.front();
    const QString separator = rest.size() > 1 ? "/" : "";
    if (name.isEmpty()) {
        Resolution resolved = Resolve(folder + separator, rest.subspan(1));
        ++resolved.found;
        return resolved;
    }

    QStringList candidates = Candidates(folder, name);
    if (candidates.isEmpty() && rest.size() == 1 && !DxfTwin(name).isEmpty())
        candidates = Candidates(folder, DxfTwin(name));
    Resolution best{folder + QStringList(rest.begin(), rest.end()).join('/')};
    for (const QString& entry : candidates) {
        Resolution tried = Resolve(folder + entry + separator, rest.subspan(1));
        if (++tried.found > best.found) best = std::move(tried);
        if (best.found == qsizetype(rest.size())) break;
    }
    return best;
}

}  // namespace

QString ResolvePath(const QString& path) {
    const QString native = NativePath(path);
    if (native.isEmpty() || Exists(native)) return native;
    if (const QString twin = DxfTwin(native); !twin.isEmpty() && Exists(twin)) return twin;

    const QStringList components = native.split('/');
    return Resolve({}, components).path;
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
