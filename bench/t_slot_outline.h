// The profile that benchmarks extrude when they do without the catalogue.

#pragma once

#include <utility>
#include <vector>

namespace bench {

// A square of 1.5 around the origin with a T-slot in each side: 64 corners, anticlockwise.
inline std::vector<std::pair<double, double>> TSlotOutline() {
    std::vector<std::pair<double, double>> side{
        {-0.7, -0.75}, {-0.2, -0.75}, {-0.16, -0.7}, {-0.16, -0.62}, {-0.4, -0.62}, {-0.4, -0.5},
        {-0.2, -0.3},  {0, -0.28},    {0.2, -0.3},   {0.4, -0.5},    {0.4, -0.62},  {0.16, -0.62},
        {0.16, -0.7},  {0.2, -0.75},  {0.7, -0.75},  {0.735, -0.735}};
    std::vector<std::pair<double, double>> corners;
    for (int turn = 0; turn < 4; ++turn) {
        corners.insert(corners.end(), side.begin(), side.end());
        for (auto& corner : side) corner = {-corner.second, corner.first};
    }
    return corners;
}

}  // namespace bench
