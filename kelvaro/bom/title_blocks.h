// A sheet's title block and its attributes. `space` is a layout's block table record; a null one is
// an empty sheet. Tags match in any case, and the first attribute that has the tag counts.

#pragma once

#include <QString>

#include <optional>

#include "host/drawing/object_id.h"
#include "host/geometry/vector.h"

namespace kelvaro {

// The lower left corner of the drawing area, above the title block's strip.
AcGePoint3d GetTitleBlockOrigin(AcDbObjectId space);

// Those of all block references of the space, in order.
AcDbObjectIdArray TitleAttributeIds(AcDbObjectId space);

std::optional<QString> GetTitleAttribute(const QString& tag, AcDbObjectId space);
// Does nothing when no attribute has the tag.
void SetTitleAttribute(const QString& value, const QString& tag, AcDbObjectId space);

// Writes a BOM item number into the title block of a part's sheet, if that exists.
void SetLayoutTag(const QString& value, const QString& layoutName);

}  // namespace kelvaro
