// Puts a catalogue part into model space without asking the user.

#pragma once

#include "host/drawing/object_id.h"
#include "kelvaro/placement/block_placement.h"

namespace kelvaro {

// A block reference on the layer "Hardware" that carries its part number. `drawing` is a path, or
// a name that the block library knows. Null when the drawing cannot be read, which is reported.
AcDbObjectId InsertPartBlock(const QString& drawing, const BlockPlacement& placement);

// The same with the part's origin and its x and z axes given.
AcDbObjectId InsertPartBlock(const QString& drawing, const AcGePoint3d& position,
                             const AcGeVector3d& xAxis, const AcGeVector3d& zAxis);

// Links a part that was just placed, even where its layer is locked: without the link its machining
// would outlive it.
void LinkPart(AcDbObjectId part, const QString& key, AcDbObjectId target);

}  // namespace kelvaro
