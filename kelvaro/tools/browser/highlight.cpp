/*
 * Marks a face, a part or an operation with entities that it adds to model space. OutlineFace,
 * MarkPart and MarkOperation clear the previous marks before they draw, so one highlight stands at
 * a time. Draw returns the ids that m_entities keeps, and ClearHighlight erases by them.
 */
#include "kelvaro/tools/browser/highlight.h"

#include "host/drawing/drawing.h"
#include "host/drawing/entities/hatch.h"
#include "host/drawing/entities/polyline_3d.h"
#include "kelvaro/core/working_drawing.h"

namespace kelvaro {
namespace {

constexpr double kInsetShare = 0.15;  // of the shorter side
constexpr double kMarkerRadius = 0.5;

// The corners must run round the rectangle in order. For 10 by 4 the inset is 0.15 * 4 = 0.6,
// which leaves 8.8 by 2.8.
Rectangle SetIn(const Rectangle& p) {
    const double inset = kInsetShare * std::min(p[0].distanceTo(p[1]), p[1].distanceTo(p[2]));
    const AcGeVector3d a = (p[1] - p[0]).normal() * inset;
    const AcGeVector3d b = (p[2] - p[1]).normal() * inset;
    return {p[0] + a + b, p[1] - a + b, p[2] - a - b, p[3] + a - b};
}

AcDbObjectId Draw(std::unique_ptr<AcDbEntity> entity, int color) {
    entity->setColorIndex(color);
    return AppendEntity(WorkingDatabase().modelSpaceId(), std::move(entity))->objectId();
}

}  // namespace

void Highlight::OutlineFace(const Rectangle& corners, int color) {
    ClearHighlight();
    for (const Rectangle& rectangle : {corners, SetIn(corners)}) {
        auto outline = std::make_unique<AcDb3dPolyline>(rectangle, true);
        outline->setLayer(WorkingDatabase().layerZero());
        m_entities.push_back(Draw(std::move(outline), color));
    }
}

void Highlight::MarkPart(AcDbObjectId part, int color) {
    // Clearing comes first, so the old mark goes even when the part cannot be opened as a block.
    ClearHighlight();
    if (const auto block = OpenForRead<AcDbBlockReference>(part))
        Mark(block->position(), block->normal(), color);
}

void Highlight::MarkOperation(const OperationEntry& entry, int color) {
    ClearHighlight();
    Mark(entry.Point, entry.Direction, color);
}

void Highlight::Mark(const AcGePoint3d& centre, const AcGeVector3d& normal, int color) {
    auto disc = std::make_unique<AcDbHatch>();
    if (disc->appendEdgeLoop({AcGeCircArc3d{{centre, normal}, kMarkerRadius}}) == Acad::eOk)
        m_entities.push_back(Draw(std::move(disc), color));
}

void Highlight::ClearHighlight() {
    // The exchange empties the list as it hands over the ids, so a second call finds nothing to
    // erase.
    for (const AcDbObjectId id : std::exchange(m_entities, {})) {
        // A mark that can no longer be opened is passed over.
        if (const auto entity = ForceOpenForWrite(id)) entity->erase();
    }
}

}  // namespace kelvaro
