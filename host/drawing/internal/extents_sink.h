// Extents, measured from what entities draw.

#pragma once

#include <memory>
#include <unordered_map>

#include "host/drawing/entity.h"
#include "host/drawing/space_extents.h"

namespace host {

// What block definitions amount to with all that they nest. Each is measured once, from the
// measures of the blocks in it, so that this costs no more than their own entities.
class BlockMeasures : public std::enable_shared_from_this<BlockMeasures> {
public:
    struct Measure {
        double entities = 0;  // that walking it draws
        AcDbExtents box;      // in its own coordinates; of nested ones the boxes of their boxes
    };

    // A block that holds itself counts as empty inside itself.
    const Measure& Of(AcDbObjectId definition);
    // Whether blocks held one another: their measures then depend on which was measured first.
    bool MetACycle() const { return m_cyclic; }

private:
    std::unordered_map<AcDbObjectId, Measure> m_known;
    std::vector<AcDbObjectId> m_measuring;  // the outermost first
    bool m_cyclic = false;
};

AcDbExtents MeasureEntity(const AcDbEntity& entity);  // even when it is hidden itself

}  // namespace host
