// Draws panels, shelves and table tops on the layer "Panels".

#pragma once

#include "host/drawing/entity.h"
#include "kelvaro/core/entity_xdata.h"

namespace kelvaro {

AcDbObjectId AddToPanelLayer(std::unique_ptr<AcDbEntity> entity);

// An associative hatch over the closed curve.
AcDbObjectId CreatePanelHatch(AcDbObjectId outline, const QString& pattern, double scale);

// Makes the closed curve one more boundary of the hatch.
bool AddHatchLoop(AcDbObjectId hatch, AcDbObjectId curve);

// A solid swept from the outline, or a flat region when `rise` is zero. Null when the outline
// crosses itself or spans no area.
AcDbObjectId AddPlate(const AcGePoint3dArray& outline, const AcGeVector3d& rise);

// The keys that make an entity a panel, shelf or top. The caller saves.
void WriteSheetPart(EntityXData& xdata, const QString& product, const AcGePoint3d& origin,
                    const AcGeVector3d& size, double thickness);

}  // namespace kelvaro
