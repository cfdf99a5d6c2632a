// Spreading parts along an edge.

#pragma once

#include "host/geometry/line.h"

namespace kelvaro {

// How many marks divide `length` into equal gaps of at most `spacing`.
inline int MarksAlong(double length, double spacing) {
    // In a turned frame an exact multiple of the spacing carries a rounding error.
    constexpr double kNoise = 1e-9;
    if (spacing <= 0 || length <= kNoise) return 0;
    return std::max(0, static_cast<int>(std::ceil(length / spacing - kNoise)) - 1);
}

// `count` points that divide the edge into equal gaps. None stands on an end.
inline AcGePoint3dArray SpreadAlong(const AcGeLineSeg3d& edge, int count) {
    const AcGeVector3d step = (edge.endPoint() - edge.startPoint()) / (count + 1);
    AcGePoint3dArray points;
    for (int k = 1; k <= count; ++k) points.push_back(edge.startPoint() + step * k);
    return points;
}

}  // namespace kelvaro
