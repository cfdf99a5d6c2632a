// Extents, measured from what entities draw.

#pragma once

#include "host/drawing/entity.h"

namespace host {

AcDbExtents MeasureEntity(const AcDbEntity& entity);  // even when it is hidden itself
AcDbExtents MeasureSpace(AcDbObjectId block);

}  // namespace host
