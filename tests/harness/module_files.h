// Lets a test hand Kelvaro a file of its own in place of one of the module's files. Each session
// starts again with the files of the module's own folder.

#pragma once

#include <QFile>

#include "kelvaro/catalogue/product_database.h"

namespace harness {

// From now on Kelvaro reads `path` as `file`, as if its folder held it there.
inline void UseModuleFile(QString kelvaro::ModulePaths::*file, const QString& path) {
    kelvaro::ModulePaths paths = kelvaro::TheModulePaths();
    paths.*file = path;
    kelvaro::OpenCatalogue(std::move(paths));
}

// Kelvaro reads a copy of the catalogue that it reads now, made at `path` unless a file is there.
inline void UseCatalogueCopy(const QString& path) {
    QFile::copy(kelvaro::TheModulePaths().ProductDatabasePath, path);
    UseModuleFile(&kelvaro::ModulePaths::ProductDatabasePath, path);
}

}  // namespace harness
