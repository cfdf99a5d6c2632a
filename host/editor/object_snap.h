// Snapping a point to the geometry around it, without a display.

#pragma once

#include <QString>

#include "host/geometry/vector.h"

// The nearest point within half a unit that one of `modes` ("near", "end", "mid", separated by
// commas) offers, or else `point` itself. Both are in the current UCS. The point of the last
// acedEntSel snaps to the entity that was picked, never to its neighbour.
AcGePoint3d acedOsnap(const AcGePoint3d& point, const QString& modes);
