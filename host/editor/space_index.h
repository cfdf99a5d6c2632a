// Remembers the boxes of a space's entities, so that a typed pick measures only what is new or
// has changed since the last one.

#pragma once

#include <cstdint>

#include "host/drawing/object_id.h"
#include "host/geometry/extents.h"

namespace host {

class SpaceIndex {
public:
    // In drawing order: those whose box is within `reach` of the point.
    AcDbObjectIdArray EntitiesAround(AcDbObjectId space, const AcGePoint3d& point, double reach);

private:
    struct Entry {
        AcDbObjectId id;
        std::uint64_t revision = 0;
        AcDbExtents box;
    };

    void Refresh(AcDbObjectId space);

    std::vector<Entry> m_entries;
    AcDbObjectId m_space;
    std::uint64_t m_revision = 0;
    std::uint64_t m_definitionsRevision = 0;
};

}  // namespace host
