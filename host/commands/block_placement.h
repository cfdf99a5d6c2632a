// The questions that INSERT and -XREF share.

#pragma once

#include "host/drawing/object_id.h"

namespace host {

// Asks for a point, scales and a rotation, and adds a reference in the plane of the current UCS.
void PlaceReference(AcDbObjectId block);

}  // namespace host
