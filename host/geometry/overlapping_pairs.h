// Finds which of many boxes meet, without trying every pair.

#pragma once

#include <utility>
#include <vector>

#include "host/geometry/extents.h"

using IndexPair = std::pair<std::size_t, std::size_t>;

// Each pair of boxes that overlap or touch, the lower index first, in ascending order.
std::vector<IndexPair> OverlappingPairs(std::span<const AcDbExtents> boxes);
