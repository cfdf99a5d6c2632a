// The sheet material from which panels, shelves and table tops are cut.

#pragma once

#include <QString>

#include <optional>

#include "host/geometry/extents.h"

namespace kelvaro {

struct SheetProduct {
    QString id;
    double thickness = 0;  // 0 for a mesh
    double maxWidth = 0;
    double maxHeight = 0;
};

// None, and the user is told, when the catalogue does not have it.
std::optional<SheetProduct> LoadSheetProduct(const QString& id);

// Whether a part with these extents in its own plane can be cut from the sheet, either way round.
// The user is told when it cannot.
bool CheckMaterialSize(const AcDbExtents& extents, double maxWidth, double maxHeight);

// The extents of a flat outline, with x along its first edge.
AcDbExtents FlatExtents(const AcGePoint3dArray& outline);

}  // namespace kelvaro
