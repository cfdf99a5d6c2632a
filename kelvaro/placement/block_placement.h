// Lets the user position and turn a part with the host's own insert command, which shows the part
// at the cursor.

#pragma once

#include <optional>

#include "host/drawing/database.h"

namespace kelvaro {

// As a block reference would have them, in world coordinates.
struct BlockPlacement {
    AcGePoint3d position;
    double rotation = 0;
    AcGeVector3d normal;
};

// Leaves nothing in the drawing. None when the user cancels.
std::optional<BlockPlacement> AskBlockPlacement(const AcDbDatabase& partDrawing);

}  // namespace kelvaro
