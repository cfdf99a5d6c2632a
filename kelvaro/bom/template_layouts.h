// The BOM and the drawings are laid out on sheets that a drawing has from the template. Their names
// are in module_values.h.

#pragma once

#include <QString>

#include "host/drawing/object_id.h"

namespace kelvaro {

// Whether the working drawing has all eight, in any case.
bool HasRequiredLayouts();

// The first block reference on "BOM1" with an attribute of the quotation header other than a fax
// number. Null when there is none.
AcDbObjectId FindBomTitleBlock();

// Such as "BOM2".
QString SheetName(const QString& base, int number);

// The paper space of a layout of the working drawing. Null when there is no such layout.
AcDbObjectId LayoutSpace(const QString& layoutName);

}  // namespace kelvaro
