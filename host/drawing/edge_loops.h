// Joins loose edges in space into the closed, flat loops that regions and hatches are made of.

#pragma once

#include <span>

#include "host/drawing/entity.h"

namespace host {

struct FlatLoops {
    AcGePlane plane;
    std::vector<BulgeLoop> loops;
};

// Drawings from other programs close their outlines no better than this.
inline constexpr double kJoinTolerance = 1e-4;

// None when an end stays open, or an edge strays further than `flatness` from the common plane.
std::optional<FlatLoops> JoinIntoLoops(std::span<const AcDbCurve::Edge> edges,
                                       double flatness = kJoinTolerance);

}  // namespace host
