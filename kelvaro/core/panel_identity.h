// Whether two panels, shelves or tops are the same cut piece, wherever they stand. A polyline and
// a solid never are.

#pragma once

#include <QString>

#include <map>

#include "host/drawing/object_id.h"

namespace kelvaro {

// Every part of `first` is in `second` as often.
bool SameCountMaps(const std::map<QString, int>& first, const std::map<QString, int>& second);

// Outlines must also have equally many vertices. For solids it is the surface area.
bool SameArea(AcDbObjectId p, AcDbObjectId q);

// Outlines by their edge lengths and corner angles, solids by their recorded width and depth.
bool IsSamePart(AcDbObjectId p, AcDbObjectId q);

}  // namespace kelvaro
