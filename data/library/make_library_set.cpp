// make_library_set TABLE SET: writes SET.xml and SET.dat, with a library for each row of TABLE.
// The drawings lie in "Library/<folder>" beside them.

#include <QUuid>

#include <cstdio>

#include "stowbay/library/file_name.h"
#include "stowbay/library/library_set.h"

namespace {

using namespace stowbay;

enum Column { kFolder, kName, kDescription, kCommand, kMultipleInsert, kColumnCount };

// Users' settings are tied to a library's key, so every build must give it the same one.
QString LastingKey(const QString& folder) {
    return QUuid::createUuidV5({}, "Orvanta/" + folder).toString(QUuid::WithoutBraces);
}

support::Outcome CheckBlocks(const Library& library) {
    if (library.GetBlockCount() == 0) return {library.GetFullPath() + " holds no drawings."};
    for (const auto& block : library.Blocks()) {
        if (block->GetDescription().isEmpty() || block->GetImgData().isEmpty())
            return {block->DrawingPath() + " lacks its description or its preview."};
    }
    return {};
}

support::Outcome AddLibrary(LibrarySet& set, const QStringList& row) {
    if (row.size() != kColumnCount) return {"This row does not fit the table: " + row.join('\t')};
    Library& library = *set.AddLibrary(std::make_unique<Library>(LastingKey(row[kFolder])));
    library.SetName(row[kName]);
    library.SetPath(AsFolder(row[kFolder]));
    library.SetPathIsRelative(true);
    library.SetMultipleInsert(row[kMultipleInsert] == "1");
    library.AddCommandMap("*:" + row[kCommand]);
    library.RefreshDir();
    return CheckBlocks(library);
}

support::Outcome MakeSet(const QString& table, const QString& path) {
    QString error;
    const auto rows = support::ReadFile(table, &error);
    if (!rows) return {error};

    LibrarySet set;
    set.SetName(CFileName(path).GetTitle());
    set.SetPath(path);
    // Copying the product changes the drawings' times. A set of any other type would read them all
    // again, and then try to write into a folder that may not be the user's.
    set.SetType(LibrarySetType::Oem);
    set.SetLibrariesUseRelativePaths(true);
    set.SetRelativePathsFrom(AsFolder("Library"));
    for (const QString& row : QString::fromUtf8(*rows).split('\n', Qt::SkipEmptyParts).mid(1))
        if (auto added = AddLibrary(set, row.split('\t')); !added) return added;
    set.SetCacheModified(true);
    return set.Save();
}

}  // namespace

int main(int argc, char** argv) {
    const auto made =
        argc == 3 ? MakeSet(argv[1], argv[2]) : support::Outcome{"make_library_set TABLE SET"};
    if (!made) std::fprintf(stderr, "%s\n", qPrintable(made.error));
    return made ? 0 : 1;
}
