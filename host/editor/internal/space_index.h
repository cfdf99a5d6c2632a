// Remembers the boxes of a space's entities, so that a typed pick measures only what is new or
// has changed since the last one.

#pragma once

#include <cstdint>
#include <unordered_map>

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
    bool FollowChanges();  // false when only a walk through the space can tell
    void Walk(AcDbObjectId space, bool blocksChanged);
    void Put(std::size_t position, const Entry& entry);

    std::vector<Entry> m_entries;  // in drawing order; an erased entity's box is empty
    // Around each run of entries, and around each block of runs. What was drawn in a row mostly
    // lies together, so that a pick can pass over most blocks, and over most runs of the rest: a
    // pick then costs little more in a large drawing than in a small one.
    std::vector<AcDbExtents> m_runBoxes;
    std::vector<AcDbExtents> m_blockBoxes;
    std::unordered_map<AcDbObjectId, std::size_t> m_positions;  // in m_entries

    // As of the last refresh.
    AcDbObjectId m_space;
    AcDbHandle m_handseed;
    std::uint64_t m_revision = 0;
    std::uint64_t m_definitionsRevision = 0;
};

}  // namespace host
