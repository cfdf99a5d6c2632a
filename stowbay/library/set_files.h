// Naming, renaming and deleting the files of a library set, without harm to any other set.

#pragma once

#include "support/files.h"

namespace stowbay {

class LibrarySet;

// Whether a set could be kept, and found again, under `name` in `folder`, which ends in "/".
support::Outcome CheckSetFileName(const QString& folder, const QString& name);

// Fails when the folder exists and takes no new files.
support::Outcome CheckSetFolder(const QString& folder);

// Saves the set under the new name, and only then deletes its old files. When it cannot be saved,
// it keeps its name and its files. A web set's stored directory stays where it was.
support::Outcome RenameSetFiles(LibrarySet& set, const QString& name);

enum class StoredDirectory { Delete, Keep };

// `path` has no extension. The drawings stay. Fails when the set would be found again.
support::Outcome DeleteSetFiles(const QString& path,
                                StoredDirectory directory = StoredDirectory::Delete);

}  // namespace stowbay
