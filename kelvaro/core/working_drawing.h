// The drawing that commands work on, and the ways to its objects.

#pragma once

#include <QString>

#include "host/drawing/database.h"

namespace kelvaro {

// The current document's.
AcDbDatabase& WorkingDatabase();

// What a block holds, in its order and without what is erased.
AcDbObjectIdArray BlockEntityIds(AcDbObjectId block);
AcDbObjectIdArray ModelSpaceIds();

// As links are stored.
QString HandleText(AcDbObjectId id);
// Null when no object of the working database has that handle.
AcDbObjectId IdOfHandle(const QString& handleText);

}  // namespace kelvaro
