#include "host/drawing/annotation/hatch_loop.h"

#include "host/drawing/annotation/spline.h"
#include "host/drawing/database.h"

namespace host {
namespace {

constexpr int kPolylineFlag = 2;
enum EdgeType { kLineEdge = 1, kArcEdge, kEllipseEdge, kSplineEdge };

BulgeLoop ReadPolyline(GroupCursor& in) {
    for (const int header : {72, 73, 93}) in.integer(header);
    BulgeLoop vertices;
    while (in.at(10)) vertices.push_back({in.point(10), in.real(42)});
    return vertices;
}

struct Turn {
    double start = 0;
    double sweep = 0;
};

// The angles of a clockwise edge are stored as those of its mirror image.
Turn ReadTurn(GroupCursor& in) {
    const double start = Radians(std::fmod(in.real(50), 360));
    const double sweep = NormalizedAngle(Radians(std::fmod(in.real(51), 360)) - start);
    const double sense = in.integer(73) != 0 ? 1 : -1;
    return {sense * start, sense * (sweep < 1e-9 ? 2 * kPi : sweep)};
}

// In two halves, as no bulge can tell a full circle.
BulgeLoop ReadArc(GroupCursor& in) {
    const AcGePoint2d centre = in.point(10);
    const double radius = in.real(40);
    const Turn turn = ReadTurn(in);
    BulgeLoop vertices;
    for (const double share : {0.0, 0.5, 1.0}) {
        const double angle = turn.start + turn.sweep * share;
        vertices.push_back(
            {{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)},
             share < 1 ? std::tan(turn.sweep / 8) : 0});
    }
    return vertices;
}

BulgeLoop ReadEllipse(GroupCursor& in) {
    const AcGePoint2d centre = in.point(10);
    const AcGePoint2d major = in.point(11);
    const double ratio = in.real(40);
    const Turn turn = ReadTurn(in);
    BulgeLoop vertices;
    // The file has true angles, not the ellipse's parameters.
    for (const AcGePoint3d& ray :
         AcGeCircArc3d{{}, 1, turn.start, turn.sweep}.samplePoints(kPi / 48)) {
        const double parameter = std::atan2(ray.y, ray.x * ratio);
        const double along = std::cos(parameter);
        const double across = std::sin(parameter) * ratio;
        vertices.push_back({{centre.x + major.x * along - major.y * across,
                             centre.y + major.y * along + major.x * across}});
    }
    return vertices;
}

// Group 97 counts a spline's fit points, but also a loop's curves, and older files lack the first.
bool AtFitData(const GroupCursor& in) {
    if (!in.at(97) || in.rest().size() < 2) return false;
    const int next = in.rest()[1].code;
    return next == 11 || next == 12 || next == 72 || next == 97;
}

BulgeLoop ReadSpline(GroupCursor& in) {
    Spline spline{in.integer(94)};
    for (const int header : {73, 74, 95, 96}) in.integer(header);
    while (in.at(40)) spline.knots.push_back(in.real(40));
    while (in.at(10)) spline.controls.push_back({in.point(10), in.real(42, 1)});
    std::vector<AcGePoint2d> points = spline.samplePoints();
    if (AtFitData(in)) {
        in.integer(97);
        while (in.at(11)) {
            const AcGePoint2d fit = in.point(11);
            if (spline.controls.empty()) points.push_back(fit);
        }
        for (const int tangent : {12, 13}) in.point(tangent);
    }
    BulgeLoop vertices;
    for (const AcGePoint2d& point : points) vertices.push_back({point});
    return vertices;
}

BulgeLoop ReadEdge(GroupCursor& in) {
    switch (in.integer(72)) {
        case kLineEdge: return {{in.point(10)}, {in.point(11)}};
        case kArcEdge: return ReadArc(in);
        case kEllipseEdge: return ReadEllipse(in);
        case kSplineEdge: return ReadSpline(in);
        default: return {};
    }
}

BulgeLoop ReadEdges(GroupCursor& in) {
    const auto meet = [](const BulgeVertex& a, const BulgeVertex& b) {
        return std::hypot(a.point.x - b.point.x, a.point.y - b.point.y) < 1e-9;
    };
    in.integer(93);
    BulgeLoop vertices;
    while (in.at(72)) {
        const BulgeLoop edge = ReadEdge(in);
        if (!vertices.empty() && !edge.empty() && meet(vertices.back(), edge.front()))
            vertices.pop_back();
        vertices.insert(vertices.end(), edge.begin(), edge.end());
    }
    if (vertices.size() > 1 && meet(vertices.back(), vertices.front())) vertices.pop_back();
    return vertices;
}

void WritePolyline(DxfOutFiler& out, const BulgeLoop& vertices) {
    const bool bulges =
        std::ranges::any_of(vertices, [](const BulgeVertex& v) { return v.bulge != 0; });
    out.integer(72, bulges);
    out.integer(73, 1);
    out.integer(93, std::ssize(vertices));
    for (const BulgeVertex& vertex : vertices) {
        out.point(10, vertex.point);
        if (bulges) out.real(42, vertex.bulge);
    }
}

}  // namespace

HatchLoop HatchLoop::Read(GroupCursor& in, const AcDbDatabase& database) {
    HatchLoop loop{.flags = in.integer(92)};
    if (loop.flags & kPolylineFlag) {
        loop.vertices = ReadPolyline(in);
    } else {
        const std::span<const DxfGroup> start = in.rest();
        loop.vertices = ReadEdges(in);
        loop.edgesAsRead.assign(start.begin(), start.end() - in.rest().size());
    }
    in.integer(97);
    while (in.at(330)) loop.curves.push_back(database.getAcDbObjectId(AcDbHandle(in.text(330))));
    std::erase(loop.curves, AcDbObjectId::kNull);
    return loop;
}

void HatchLoop::write(DxfOutFiler& out) const {
    out.integer(92, edgesAsRead.empty() ? flags | kPolylineFlag : flags);
    if (edgesAsRead.empty()) WritePolyline(out, vertices);
    for (const DxfGroup& group : edgesAsRead) out.write(group);
    out.integer(97, std::ssize(curves));
    for (const AcDbObjectId curve : curves) out.id(330, curve);
}

}  // namespace host
