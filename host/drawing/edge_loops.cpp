// Each edge becomes a piece with a bulge, an arc of more than three quarters of a turn two of them,
// as no bulge can tell a full circle. Pieces are joined end to end, turned round where need be,
// until each chain closes; one that cannot close, or a piece off the first chain's plane, leaves
// no loops at all, rather than a region that is not what was drawn.

#include "host/drawing/edge_loops.h"

#include <list>

namespace host {
namespace {

constexpr AcGeTol kJoin(kJoinTolerance, 1e-9);

struct Piece {
    AcGePoint3d start;
    AcGePoint3d middle;
    AcGePoint3d end;
    AcGeVector3d bulge;  // along the axis that an arc turns about; zero for a line

    Piece Reversed() const { return {end, middle, start, -bulge}; }
};

using Chain = std::vector<Piece>;

Piece PieceOf(const AcGeCircArc3d& arc) {
    return {arc.startPoint(), arc.midPoint(), arc.endPoint(),
            arc.plane.normal() * std::tan(arc.sweep / 4)};
}

std::list<Piece> PiecesOf(std::span<const AcDbCurve::Edge> edges) {
    std::list<Piece> pieces;
    for (const AcDbCurve::Edge& edge : edges) {
        if (const auto* line = std::get_if<AcGeLineSeg3d>(&edge)) {
            pieces.push_back({line->startPoint(), line->midPoint(), line->endPoint()});
            continue;
        }
        AcGeCircArc3d arc = std::get<AcGeCircArc3d>(edge);
        if (std::abs(arc.sweep) > 1.5 * kPi) {  // no bulge can tell a full circle
            arc.sweep /= 2;
            pieces.push_back(PieceOf(arc));
            arc.startAngle += arc.sweep;
        }
        pieces.push_back(PieceOf(arc));
    }
    pieces.remove_if([](const Piece& piece) { return piece.start.isEqualTo(piece.end, kJoin); });
    return pieces;
}

std::optional<Chain> TakeChain(std::list<Piece>& pieces) {
    Chain chain{pieces.front()};
    pieces.pop_front();
    while (!chain.back().end.isEqualTo(chain.front().start, kJoin)) {
        const AcGePoint3d tip = chain.back().end;
        const auto next = std::ranges::find_if(pieces, [&](const Piece& piece) {
            return piece.start.isEqualTo(tip, kJoin) || piece.end.isEqualTo(tip, kJoin);
        });
        if (next == pieces.end()) return std::nullopt;
        chain.push_back(next->start.isEqualTo(tip, kJoin) ? *next : next->Reversed());
        pieces.erase(next);
    }
    return chain;
}

AcGeVector3d NormalOf(const Chain& chain) {
    AcGePoint3dArray points;
    for (const Piece& piece : chain) points.insert(points.end(), {piece.start, piece.middle});
    const AcGeVector3d normal = AreaVector(points).normal();
    for (const auto& axis : {AcGeVector3d::kZAxis, AcGeVector3d::kYAxis, AcGeVector3d::kXAxis}) {
        if (normal.isParallelTo(axis, kJoin)) return axis;
        if (!normal.isPerpendicularTo(axis, kJoin))
            return normal.dotProduct(axis) > 0 ? normal : -normal;
    }
    return normal;
}

// The usual axes, unless no edge follows them: the box around a slanted plate should fit it.
AcGePlane PlaneOf(const std::vector<Chain>& chains) {
    const AcGeVector3d normal = NormalOf(chains.front());
    const AcGePoint3d origin =
        AsPoint(normal * normal.dotProduct(chains.front().front().start.asVector()));
    const AcGePlane usual(origin, normal);
    AcGeVector3d longest;
    for (const Chain& chain : chains) {
        for (const Piece& piece : chain) {
            if (!piece.bulge.isZeroLength()) continue;
            const AcGeVector3d along = piece.end - piece.start;
            if (along.isParallelTo(usual.xAxis(), kJoin) ||
                along.isParallelTo(usual.yAxis(), kJoin))
                return usual;
            if (along.length() > longest.length()) longest = along;
        }
    }
    const AcGeVector3d y = normal.crossProduct(longest);
    return y.isZeroLength() ? usual : AcGePlane(origin, y.crossProduct(normal), y);
}

}  // namespace

std::optional<FlatLoops> JoinIntoLoops(std::span<const AcDbCurve::Edge> edges, double flatness) {
    const AcGeTol onPlane(flatness, 0);
    std::vector<Chain> chains;
    for (std::list<Piece> pieces = PiecesOf(edges); !pieces.empty();) {
        std::optional<Chain> chain = TakeChain(pieces);
        if (!chain) return std::nullopt;
        chains.push_back(std::move(*chain));
    }
    if (chains.empty()) return std::nullopt;

    FlatLoops flat{PlaneOf(chains)};
    for (const Chain& chain : chains) {
        BulgeLoop& loop = flat.loops.emplace_back();
        for (const Piece& piece : chain) {
            if (!flat.plane.isOn(piece.start, onPlane) || !flat.plane.isOn(piece.middle, onPlane))
                return std::nullopt;
            loop.push_back(
                {flat.plane.paramOf(piece.start), piece.bulge.dotProduct(flat.plane.normal())});
        }
    }
    return flat;
}

}  // namespace host
