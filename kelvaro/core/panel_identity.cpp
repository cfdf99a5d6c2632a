#include "kelvaro/core/panel_identity.h"

#include <algorithm>

#include "host/drawing/entities/polyline_3d.h"
#include "host/solids/solid.h"
#include "kelvaro/core/comparisons.h"
#include "kelvaro/core/entity_xdata.h"
#include "kelvaro/core/outlines.h"

namespace kelvaro {

namespace {

constexpr double kAreaTolerance = 0.5;
constexpr double kSizeTolerance = 0.25;

bool SameOutline(const AcGePoint3dArray& p, const AcGePoint3dArray& q) {
    PolylineShape first = GetPolylineShape(p);
    PolylineShape second = GetPolylineShape(q);
    std::ranges::sort(first.lengths);
    std::ranges::sort(second.lengths);
    return NumbersEqual(first.lengths, second.lengths) &&
           NumbersEqualCyclic(first.angles, second.angles);
}

// A solid without a recorded size is like no other.
bool SameSize(const EntityXData& p, const EntityXData& q, const QString& sizeKey) {
    const auto first = p.GetReal(sizeKey);
    const auto second = q.GetReal(sizeKey);
    return first && second && NumbersWithin(*first, *second, kSizeTolerance);
}

}  // namespace

bool SameCountMaps(const std::map<QString, int>& first, const std::map<QString, int>& second) {
    return std::ranges::includes(second, first);
}

bool SameArea(AcDbObjectId p, AcDbObjectId q) {
    if (const auto first = OpenForRead<AcDb3dPolyline>(p)) {
        const auto second = OpenForRead<AcDb3dPolyline>(q);
        return second && first->vertexIds().size() == second->vertexIds().size() &&
               NumbersWithin(first->getArea(), second->getArea(), kAreaTolerance);
    }
    const auto first = OpenForRead<AcDb3dSolid>(p);
    const auto second = OpenForRead<AcDb3dSolid>(q);
    return first && second && NumbersWithin(first->getArea(), second->getArea(), kAreaTolerance);
}

bool IsSamePart(AcDbObjectId p, AcDbObjectId q) {
    if (!OpenForRead<AcDb3dSolid>(p) || !OpenForRead<AcDb3dSolid>(q)) {
        return SameOutline(PolylinePoints(p), PolylinePoints(q));
    }
    const EntityXData first(p);
    const EntityXData second(q);
    return SameSize(first, second, key::kExtWidth) && SameSize(first, second, key::kExtDepth);
}

}  // namespace kelvaro
