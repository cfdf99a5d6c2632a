// Two outlines are one piece when their corners, areas and edge lengths (in any order) agree and
// their corner angles come in the same order round the outline from some corner: neither a move
// nor a turn changes those. The area and corner count are the quick test, asked first. A solid
// panel is compared by its area and the width and depth that its xdata records.

#include "kelvaro/core/panel_identity.h"

#include <algorithm>

#include "host/drawing/entities/polyline_3d.h"
#include "host/solids/solid.h"
#include "kelvaro/core/comparisons.h"
#include "kelvaro/core/entity_xdata.h"

namespace kelvaro {

namespace {

constexpr double kAreaTolerance = 0.5;
constexpr double kSizeTolerance = 0.25;

// A solid without a recorded size is like no other.
bool SameSize(const std::optional<double>& first, const std::optional<double>& second) {
    return first && second && NumbersWithin(*first, *second, kSizeTolerance);
}

}  // namespace

bool SameCountMaps(const std::map<QString, int>& first, const std::map<QString, int>& second) {
    return std::ranges::includes(second, first);
}

PanelShape::PanelShape(AcDbObjectId piece) {
    if (const auto outline = OpenForRead<AcDb3dPolyline>(piece)) {
        const AcGePoint3dArray points = outline->points();
        m_kind = Kind::Outline;
        m_area = outline->getArea();
        m_vertices = points.size();
        m_outline = GetPolylineShape(points);
        std::ranges::sort(m_outline.lengths);
    } else if (const auto solid = OpenForRead<AcDb3dSolid>(piece)) {
        const EntityXData xdata(*solid);
        m_kind = Kind::Solid;
        m_area = solid->getArea();
        m_width = xdata.GetReal(key::kExtWidth);
        m_depth = xdata.GetReal(key::kExtDepth);
    }
}

bool PanelShape::SameAreaAs(const PanelShape& other) const {
    if (m_kind != other.m_kind || m_kind == Kind::Other) return false;
    return m_vertices == other.m_vertices && NumbersWithin(m_area, other.m_area, kAreaTolerance);
}

bool PanelShape::IsSamePartAs(const PanelShape& other) const {
    if (m_kind != other.m_kind) return false;
    switch (m_kind) {
        case Kind::Outline:
            return NumbersEqual(m_outline.lengths, other.m_outline.lengths) &&
                   NumbersEqualCyclic(m_outline.angles, other.m_outline.angles);
        case Kind::Solid:
            return SameSize(m_width, other.m_width) && SameSize(m_depth, other.m_depth);
        case Kind::Other: return false;
    }
    return false;
}

}  // namespace kelvaro
