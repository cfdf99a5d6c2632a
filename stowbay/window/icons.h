// The pictures of the tabs and of the trees' nodes.

#pragma once

#include <QIcon>

namespace stowbay {

class LibrarySet;

// A picture of resources/icons, by its file title.
QIcon Picture(const QString& name);

// These are empty when the user has turned "Show Icons" off.
QIcon OptionalIcon(const QString& name);
QIcon LibraryIcon();
QIcon SetIcon(const LibrarySet& set);

}  // namespace stowbay
