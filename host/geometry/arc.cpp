#include "host/geometry/arc.h"

#include <algorithm>

namespace {

bool IsArc(const BulgeVertex& from, const AcGePoint2d& to) {
    return std::abs(from.bulge) > 1e-12 && from.point != to;
}

}  // namespace

AcGePoint3d AcGeCircArc3d::evalPoint(double angle) const {
    return plane.evalPoint({radius * std::cos(angle), radius * std::sin(angle)});
}

AcGePoint3dArray AcGeCircArc3d::samplePoints(double maxStep) const {
    const double turn = std::min(2 * kPi, std::abs(sweep));
    const int steps = std::max(1, static_cast<int>(std::ceil(turn / maxStep - 1e-9)));
    AcGePoint3dArray points;
    points.reserve(steps + 1);
    for (int i = 0; i <= steps; ++i) points.push_back(evalPoint(startAngle + sweep * i / steps));
    return points;
}

AcGeCircArc3d BulgeArc(const AcGePlane& plane, const BulgeVertex& from, const AcGePoint2d& to) {
    const double dx = to.x - from.point.x;
    const double dy = to.y - from.point.y;
    // How far the centre lies to the left of the chord's middle, in chord lengths.
    const double left = (1 - from.bulge * from.bulge) / (4 * from.bulge);
    const AcGePoint2d centre{from.point.x + dx / 2 - dy * left, from.point.y + dy / 2 + dx * left};
    const double rx = from.point.x - centre.x;
    const double ry = from.point.y - centre.y;
    return {AcGePlane(plane.evalPoint(centre), plane.xAxis(), plane.yAxis()), std::hypot(rx, ry),
            std::atan2(ry, rx), 4 * std::atan(from.bulge)};
}

AcGePoint3dArray SampleOutline(const AcGePlane& plane, std::span<const BulgeVertex> vertices,
                               bool closed, double maxStep) {
    AcGePoint3dArray points;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        points.push_back(plane.evalPoint(vertices[i].point));
        const AcGePoint2d& next = vertices[(i + 1) % vertices.size()].point;
        if (!IsArc(vertices[i], next) || (!closed && i + 1 == vertices.size())) continue;
        const AcGePoint3dArray arc = BulgeArc(plane, vertices[i], next).samplePoints(maxStep);
        points.insert(points.end(), arc.begin() + 1, arc.end() - 1);
    }
    return points;
}

double SignedArea(std::span<const BulgeVertex> loop) {
    double twice = 0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const AcGePoint2d& from = loop[i].point;
        const AcGePoint2d& to = loop[(i + 1) % loop.size()].point;
        twice += from.x * to.y - to.x * from.y;
        if (!IsArc(loop[i], to)) continue;
        const AcGeCircArc3d arc = BulgeArc({}, loop[i], to);
        twice += arc.radius * arc.radius * (arc.sweep - std::sin(arc.sweep));
    }
    return twice / 2;
}
