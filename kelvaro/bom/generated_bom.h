// Everything that is drawn on a BOM sheet carries a mark. That is how a drawing is known to have a
// BOM, and how the old one is found when a new one is drawn.

#pragma once

#include "host/drawing/object.h"

namespace kelvaro {

// These two look at the layouts whose names begin with "BOM", in any case.
bool HasGeneratedBom();
// Leaves the last of them current.
void RemoveGeneratedBom();

// The entity is open, in either mode, or in no database yet.
void MarkGeneratedBom(AcDbObject& entity);

}  // namespace kelvaro
