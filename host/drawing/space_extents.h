// The extents of a space, with those of each of its entities, as the header of a file, the view
// and the preview take them. A large space is measured on several threads, to the same bits as
// on one.

#pragma once

#include <vector>

#include "host/drawing/entity.h"

namespace host {

// Past so many entities, block references count with the boxes of their definitions. Those are
// exact but for the rotation of what they nest.
inline constexpr double kMostWalked = 300'000;

struct SpaceExtents {
    AcDbExtents all;
    std::vector<std::pair<AcDbObjectId, AcDbExtents>> entities;  // in their order; empty if hidden
};

// How a space is walked. Each entity's box depends on how much of the budget those before it
// used, so pieces after the first are walked from a guess of that, and again where the guess
// would have changed a choice.
struct SpaceWalk {
    double budget = kMostWalked;
    unsigned threads = 4;               // at most, the calling one among them; 1 walks in order
    std::size_t fewestShared = 20'000;  // entities: fewer are walked in order
    std::size_t piece = 0;              // entities; 0: many pieces for each thread
};

SpaceExtents MeasureSpace(AcDbObjectId block, const SpaceWalk& walk = {});

}  // namespace host
