// The view and the meshes of profiles fill flat areas with triangles. The polygons are taken from
// the largest down: one inside an outline is a hole in it, one inside a hole is an island again.
// Each hole is joined to its outline by a bridge to the nearest corner that sees it, which leaves
// one ring, and ear clipping cuts that ring into triangles, giving up on a ring that rounding has
// left without an ear rather than running on.

#include "host/geometry/triangulation.h"

#include <algorithm>
#include <numeric>

namespace {

using Ring = std::vector<std::uint32_t>;
using Triangles = std::vector<std::array<std::uint32_t, 3>>;

// Positive where the way from `a` over `b` to `c` turns left, and 0 where it is straight but for
// rounding.
double Turn(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c) {
    constexpr double kStraight = 1e-11;
    const double ux = b.x - a.x, uy = b.y - a.y, vx = c.x - a.x, vy = c.y - a.y;
    const double turn = ux * vy - uy * vx;
    const double size = (std::abs(ux) + std::abs(uy)) * (std::abs(vx) + std::abs(vy));
    return std::abs(turn) <= kStraight * size ? 0 : turn;
}

struct Segment {
    AcGePoint2d a;
    AcGePoint2d b;

    double Left() const { return std::min(a.x, b.x); }
    double Right() const { return std::max(a.x, b.x); }
    bool Crosses(const Segment& other) const {
        return Turn(a, b, other.a) * Turn(a, b, other.b) < 0 &&
               Turn(other.a, other.b, a) * Turn(other.a, other.b, b) < 0;
    }
    bool PassesThrough(const AcGePoint2d& p) const {
        return Turn(a, b, p) == 0 && (p.x - a.x) * (p.x - b.x) + (p.y - a.y) * (p.y - b.y) < 0;
    }
};

double TwiceArea(const Polygon2d& polygon) {
    double sum = 0;
    for (std::size_t i = 2; i < polygon.size(); ++i)
        sum += Turn(polygon.front(), polygon[i - 1], polygon[i]);
    return sum;
}

bool Contains(const Polygon2d& polygon, const AcGePoint2d& p) {
    bool inside = false;
    for (std::size_t i = 0, before = polygon.size() - 1; i < polygon.size(); before = i++) {
        const AcGePoint2d &a = polygon[before], &b = polygon[i];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    return inside;
}

// Asks about a point just inside `inner`, as its corners may lie on the outer polygon.
bool Encloses(const Polygon2d& outer, const Polygon2d& inner, double innerArea) {
    constexpr double kStep = 1e-6;
    const AcGePoint2d &a = inner[0], &b = inner[1];
    const double side = std::copysign(kStep, innerArea);
    return Contains(outer,
                    {(a.x + b.x) / 2 - (b.y - a.y) * side, (a.y + b.y) / 2 + (b.x - a.x) * side});
}

// Joins the holes to their outline by bridges, then cuts off one corner after another.
class EarClipper {
public:
    // The outline runs counter-clockwise and the holes clockwise.
    EarClipper(const Polygon2d& points, Ring outline, std::vector<Ring> holes)
        : m_points(points), m_ring(std::move(outline)) {
        for (Ring& hole : holes) {
            const auto x = [&](std::uint32_t index) { return points[index].x; };
            std::ranges::rotate(hole, std::ranges::max_element(hole, {}, x));
        }
        // From the right, so that each hole can see what has been joined so far.
        std::ranges::sort(holes, {}, [&](const Ring& hole) { return points[hole.front()].x; });
        for (; !holes.empty(); holes.pop_back()) Join(holes.back(), holes);
    }

    void ClipInto(Triangles& triangles) {
        std::size_t at = 0;
        std::size_t misses = 0;
        while (m_ring.size() >= 3) {
            at %= m_ring.size();
            const bool ear = IsEar(at);
            const bool stuck = misses > m_ring.size();
            if (!ear && !(stuck && TurnAt(at) == 0)) {
                if (++misses > 2 * m_ring.size()) return;
                ++at;
                continue;
            }
            if (ear) triangles.push_back({m_ring[Before(at)], m_ring[at], m_ring[After(at)]});
            m_ring.erase(m_ring.begin() + at++);
            misses = 0;
        }
    }

private:
    std::size_t Before(std::size_t at) const { return (at + m_ring.size() - 1) % m_ring.size(); }
    std::size_t After(std::size_t at) const { return (at + 1) % m_ring.size(); }
    const AcGePoint2d& Point(std::size_t at) const { return m_points[m_ring[at]]; }
    double TurnAt(std::size_t at) const {
        return Turn(Point(Before(at)), Point(at), Point(After(at)));
    }

    bool IsEar(std::size_t at) const {
        if (TurnAt(at) <= 0) return false;
        const AcGePoint2d &a = Point(Before(at)), &b = Point(at), &c = Point(After(at));
        return std::ranges::none_of(m_ring, [&](std::uint32_t index) {
            const AcGePoint2d& p = m_points[index];
            return Turn(c, a, p) >= 0 && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && p != a &&
                   p != b && p != c;
        });
    }

    bool OpensTowards(std::size_t at, const AcGePoint2d& p) const {
        const bool leftOfIn = Turn(Point(Before(at)), Point(at), p) > 0;
        const bool leftOfOut = Turn(Point(at), Point(After(at)), p) > 0;
        return TurnAt(at) > 0 ? leftOfIn && leftOfOut : leftOfIn || leftOfOut;
    }

    bool Blocks(const Ring& ring, const Segment& bridge) const {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const Segment edge{m_points[ring[i]], m_points[ring[(i + 1) % ring.size()]]};
            if (bridge.Crosses(edge) || bridge.PassesThrough(edge.a)) return true;
        }
        return false;
    }

    void Join(const Ring& hole, const std::vector<Ring>& holes) {
        const AcGePoint2d& from = m_points[hole.front()];
        std::vector<std::size_t> nearest(m_ring.size());
        std::iota(nearest.begin(), nearest.end(), 0);
        std::ranges::stable_sort(nearest, {}, [&](std::size_t at) {
            return std::hypot(Point(at).x - from.x, Point(at).y - from.y);
        });
        const auto visible = std::ranges::find_if(nearest, [&](std::size_t at) {
            const Segment bridge{from, Point(at)};
            return OpensTowards(at, from) && !Blocks(m_ring, bridge) &&
                   std::ranges::none_of(holes, [&](const Ring& h) { return Blocks(h, bridge); });
        });
        const std::size_t at = visible == nearest.end() ? nearest.front() : *visible;
        Ring detour = hole;
        detour.insert(detour.end(), {hole.front(), m_ring[at]});
        m_ring.insert(m_ring.begin() + at + 1, detour.begin(), detour.end());
    }

    const Polygon2d& m_points;
    Ring m_ring;
};

}  // namespace

bool PolygonsCross(std::span<const Polygon2d> polygons) {
    std::vector<Segment> edges;
    for (const Polygon2d& polygon : polygons) {
        for (std::size_t i = 0; i < polygon.size(); ++i)
            edges.push_back({polygon[i], polygon[(i + 1) % polygon.size()]});
    }
    std::ranges::sort(edges, {}, &Segment::Left);
    for (auto edge = edges.begin(); edge != edges.end(); ++edge) {
        for (auto next = edge + 1; next != edges.end() && next->Left() <= edge->Right(); ++next)
            if (edge->Crosses(*next)) return true;
    }
    return false;
}

std::vector<std::vector<std::size_t>> FindIslands(std::span<const Polygon2d> polygons) {
    std::vector<double> areas;
    std::vector<std::size_t> bySize;
    for (const Polygon2d& polygon : polygons) {
        areas.push_back(TwiceArea(polygon));
        if (std::isnormal(areas.back())) bySize.push_back(areas.size() - 1);
    }
    std::ranges::stable_sort(bySize, {}, [&](std::size_t i) { return -std::abs(areas[i]); });

    // Indexed by outline; the smallest polygon around another decides what that one is.
    std::vector<std::vector<std::size_t>> islands(polygons.size());
    for (auto inner = bySize.begin(); inner != bySize.end(); ++inner) {
        const auto around =
            std::find_if(std::make_reverse_iterator(inner), bySize.rend(), [&](std::size_t outer) {
                return Encloses(polygons[outer], polygons[*inner], areas[*inner]);
            });
        const bool isHole = around != bySize.rend() && !islands[*around].empty();
        islands[isHole ? *around : *inner].push_back(*inner);
    }
    std::erase_if(islands, [](const auto& island) { return island.empty(); });
    for (auto& island : islands) std::sort(island.begin() + 1, island.end());
    return islands;
}

Triangles Triangulate(std::span<const Polygon2d> polygons) {
    Polygon2d points;
    std::vector<Ring> rings;
    for (const Polygon2d& polygon : polygons) {
        Ring& ring = rings.emplace_back(polygon.size());
        std::iota(ring.begin(), ring.end(), points.size());
        if (TwiceArea(polygon) < 0) std::ranges::reverse(ring);
        points.insert(points.end(), polygon.begin(), polygon.end());
    }
    Triangles triangles;
    for (const std::vector<std::size_t>& island : FindIslands(polygons)) {
        std::vector<Ring> holes;
        for (const std::size_t hole : std::span(island).subspan(1))
            holes.emplace_back(rings[hole].rbegin(), rings[hole].rend());
        EarClipper(points, rings[island.front()], std::move(holes)).ClipInto(triangles);
    }
    return triangles;
}
