// The ways to the objects of the drawing that commands work on.

#pragma once

#include <QString>

#include "host/drawing/database.h"
#include "host/drawing/host_services.h"

namespace kelvaro {

// In their order, without what is erased.
AcDbObjectIdArray ModelSpaceIds();

// As links are stored.
QString HandleText(AcDbObjectId id);
// Null when no object of the working database has that handle.
AcDbObjectId IdOfHandle(const QString& handleText);

}  // namespace kelvaro
