// Whatever the drawing generator and the tag commands put on a sheet carries a mark, by which the
// next run finds it.

#pragma once

#include "host/drawing/entity.h"

namespace kelvaro {

// Appends the entity to a sheet's space, on the layer and with the mark.
AcDbObjectId AddGenerated(AcDbObjectId space, AcDbObjectId layer,
                          std::unique_ptr<AcDbEntity> entity);

// These two look at the template's drawing sheets, and at "S1".
bool HasGeneratedGraphics();
void RemoveGeneratedGraphics();

bool HasGeneratedGraphics(AcDbObjectId space);

// Tags, dimensions and notes; viewports stay.
void RemoveGeneratedAnnotation(AcDbObjectId space);

}  // namespace kelvaro
