// What the commands that change entities have in common.

#pragma once

#include <optional>

#include "host/drawing/object_id.h"
#include "host/geometry/matrix.h"

namespace host {

// Asks for a selection and leaves out what is on locked layers. May be empty.
AcDbObjectIdArray SelectForEditing();

// The move from `base` (UCS) to a second point, with the entities following the cursor. None for
// Enter.
std::optional<AcGeVector3d> AskForDisplacement(const QString& prompt, const AcGePoint3d& base,
                                               const AcDbObjectIdArray& entities);

void TransformAll(const AcDbObjectIdArray& entities, const AcGeMatrix3d& matrix);
// Copies into the current space.
AcDbObjectIdArray CloneAll(const AcDbObjectIdArray& entities);
void EraseAll(const AcDbObjectIdArray& entities);

}  // namespace host
