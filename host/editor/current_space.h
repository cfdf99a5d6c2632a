// Where the user is working: in the model, on a sheet, or in the model through a sheet's viewport.

#pragma once

#include "host/drawing/entity.h"
#include "host/drawing/object_id.h"
#include "host/geometry/vector.h"

namespace host {

// The block that takes new entities and offers its own for selection.
AcDbObjectId CurrentSpace();

// Null on the Model tab and on the paper.
AcDbObjectId ActiveViewport();
void SetActiveViewport(AcDbObjectId viewport);
// Those of the current sheet that are on and show the model, oldest first.
AcDbObjectIdArray ModelViewports();

// Whether a selection filter, a pattern of DXF names such as "3DSOLID", lets the entity through.
// An empty one lets all through.
bool HasType(const AcDbEntity& entity, const QString& typeFilter);

// What "ALL" selects: everything in the current space that is not on a frozen layer, and that the
// filter lets through.
AcDbObjectIdArray SelectableEntities(const QString& typeFilter = {});
// The entities of the current space that may be within the aperture of a world point.
AcDbObjectIdArray EntitiesAround(const AcGePoint3d& point);

}  // namespace host
