// Finding the library sets, and the user's own settings in "stowbay.xml".

#pragma once

#include <QStringList>

#include "support/files.h"

namespace stowbay {

// Loads every set that is found, reads the settings and chooses the current library or set.
void LoadData();

// Saves the modified sets and the settings. One failure does not keep the rest from being saved.
support::Outcome SaveData();

// Frees all sets, which empties the validation queues and leaves nothing current.
void ClearData();

// The paths, without extension, of the files that may be library sets, in the order of loading.
QStringList FindSetFiles();

}  // namespace stowbay
