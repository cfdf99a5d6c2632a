// A profile keeps the arcs of its loops exact. They are sampled into polygons only to test that no
// two loops cross and to find which loops are holes, by the rule that fills flat areas. Loops of
// unreasonable size, of no area or of too many corners are refused here, as are crossing ones, so
// that every prism, mesh and kernel solid made from a profile can rely on it.

#include "host/solids/profile.h"

#include <algorithm>

#include "host/geometry/triangulation.h"

namespace host {
namespace {

constexpr std::size_t kMostCorners = 20'000;  // with arcs sampled
constexpr double kFarthest = 1e9;
constexpr double kShortestEdge = 1e-7;
constexpr double kLeastBulge = 1e-8;
constexpr double kGreatestBulge = 1e6;
constexpr double kLeastArea = 1e-12;

bool IsReasonable(const BulgeVertex& vertex) {
    return std::abs(vertex.point.x) < kFarthest && std::abs(vertex.point.y) < kFarthest &&
           std::abs(vertex.bulge) < kGreatestBulge;
}

// Without edges of no length and arcs of no curve.
BulgeLoop Tidied(const BulgeLoop& loop) {
    BulgeLoop tidy;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const AcGePoint2d &from = loop[i].point, &to = loop[(i + 1) % loop.size()].point;
        if (std::hypot(to.x - from.x, to.y - from.y) < kShortestEdge) continue;
        tidy.push_back({from, std::abs(loop[i].bulge) < kLeastBulge ? 0 : loop[i].bulge});
    }
    return tidy;
}

// It keeps its first vertex.
BulgeLoop Reversed(const BulgeLoop& loop) {
    BulgeLoop reversed;
    for (std::size_t i = loop.size(); i > 0; --i)
        reversed.push_back({loop[i % loop.size()].point, 0 - loop[i - 1].bulge});
    return reversed;
}

Polygon2d Sampled(const BulgeLoop& loop) {
    Polygon2d polygon;
    for (const AcGePoint3d& p : SampleOutline({}, loop, true, kPi / 12))
        polygon.push_back({p.x, p.y});
    return polygon;
}

}  // namespace

int ProfileEdge::Quarters() const {
    constexpr double kSlack = 0.05;  // a fillet of a little over 90 degrees is still one piece
    if (!arc) return 1;
    return std::max(1, static_cast<int>(std::ceil(std::abs(arc->sweep) / (kPi / 2) - kSlack)));
}

AcGePoint3dArray ProfileEdge::SamplePoints(double profileSize) const {
    if (!arc) return {start, end};
    constexpr double kSag = 0.0015;  // of the profile's size
    const double step =
        std::clamp(std::sqrt(8 * kSag * profileSize / arc->radius), kPi / 24, kPi / 6);
    const double piece = std::abs(arc->sweep) / Quarters();
    AcGePoint3dArray points = arc->samplePoints(piece / std::ceil(piece / step - 1e-9));
    points.front() = start;
    points.back() = end;
    return points;
}

AcGeVector3d ProfileEdge::OutwardAt(const AcGePoint3d& point) const {
    if (!arc) return (end - start).crossProduct(AcGeVector3d::kZAxis).normal();
    return (point - arc->plane.pointOnPlane()).normal() * std::copysign(1.0, arc->sweep);
}

std::optional<AcGeCircArc3d> Profile::Loop::Circle() const {
    if (edges.empty()) return std::nullopt;
    const std::optional<AcGeCircArc3d>& first = edges.front().arc;
    if (!first) return std::nullopt;
    const AcGePoint3d centre = first->plane.pointOnPlane();
    const bool round = std::ranges::all_of(edges, [&](const ProfileEdge& edge) {
        return edge.arc && edge.arc->plane.pointOnPlane().isEqualTo(centre, {kShortestEdge, 0});
    });
    return round ? first : std::nullopt;
}

std::optional<Profile> Profile::FromLoops(std::vector<BulgeLoop> loops) {
    std::vector<Polygon2d> polygons;
    std::size_t corners = 0;
    for (BulgeLoop& loop : loops) {
        if (!std::ranges::all_of(loop, IsReasonable)) return std::nullopt;
        loop = Tidied(loop);
        if (std::abs(SignedArea(loop)) < kLeastArea) return std::nullopt;
        corners += polygons.emplace_back(Sampled(loop)).size();
        if (corners > kMostCorners) return std::nullopt;
    }
    if (PolygonsCross(polygons)) return std::nullopt;

    Profile profile;
    for (const std::vector<std::size_t>& island : FindIslands(polygons)) {
        for (const std::size_t i : island) profile.Add(std::move(loops[i]), i != island.front());
    }
    if (profile.m_area < kLeastArea) return std::nullopt;
    const Range x = profile.ReachOfEdges(AcGeVector3d::kXAxis);
    const Range y = profile.ReachOfEdges(AcGeVector3d::kYAxis);
    profile.m_box = AcDbExtents({x.low, y.low, 0}, {x.high, y.high, 0});
    return profile;
}

void Profile::Add(BulgeLoop vertices, bool isHole) {
    if ((SignedArea(vertices) < 0) != isHole) vertices = Reversed(vertices);
    m_area += SignedArea(vertices);
    std::vector<ProfileEdge> edges;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const AcGePoint2d &from = vertices[i].point,
                          &to = vertices[(i + 1) % vertices.size()].point;
        ProfileEdge edge{{from.x, from.y, 0}, {to.x, to.y, 0}};
        if (vertices[i].bulge != 0) edge.arc = BulgeArc({}, vertices[i], to);
        m_perimeter += edge.arc ? edge.arc->radius * std::abs(edge.arc->sweep)
                                : edge.start.distanceTo(edge.end);
        edges.push_back(edge);
    }
    m_loops.push_back({std::move(vertices), std::move(edges), isHole});
}

Range Profile::Reach(const AcGeVector3d& direction) const {
    if (direction.x != 0 && direction.y != 0) return ReachOfEdges(direction);
    Range range;
    range.Add(direction.dotProduct(m_box.minPoint().asVector()));
    range.Add(direction.dotProduct(m_box.maxPoint().asVector()));
    return range;
}

Range Profile::ReachOfEdges(const AcGeVector3d& direction) const {
    const double angle = std::atan2(direction.y, direction.x);
    Range range;
    for (const Loop& loop : m_loops) {
        if (loop.isHole) continue;
        for (const ProfileEdge& edge : loop.edges) {
            range.Add(direction.dotProduct(edge.start.asVector()));
            if (!edge.arc) continue;
            const AcGeCircArc3d& arc = *edge.arc;
            for (const double extreme : {angle, angle + kPi}) {
                constexpr double kAtEnd = 1e-9;  // there the vertex itself is more exact
                const double along =
                    NormalizedAngle((extreme - arc.startAngle) * std::copysign(1.0, arc.sweep));
                if (along > kAtEnd && along < std::abs(arc.sweep) - kAtEnd)
                    range.Add(direction.dotProduct(arc.evalPoint(extreme).asVector()));
            }
        }
    }
    return range;
}

}  // namespace host
