// A fastener remembers the panel corner that was notched for it, so that erasing the fastener can
// give the corner back. It holds one record: a later notch replaces it.

#pragma once

#include <array>

#include "host/drawing/object_id.h"
#include "host/geometry/vector.h"

namespace kelvaro {

struct NotchRecord {
    AcDbObjectId outline;
    std::array<AcDbObjectId, 3> vertices;  // in the outline's order
    AcGePoint3d corner;                    // before the notch
};

void WriteNotchRecord(AcDbObjectId fastener, const NotchRecord& record);

}  // namespace kelvaro
