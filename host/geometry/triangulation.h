// Flat areas bounded by polygons, where a polygon inside another is a hole in it.

#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "host/geometry/vector.h"

// Closed without repeating its first point. It may run either way.
using Polygon2d = std::vector<AcGePoint2d>;

// Whether any two edges cross. Touching is not crossing.
bool PolygonsCross(std::span<const Polygon2d> polygons);

// The connected pieces of the area: for each the index of its outline, then those of its holes.
std::vector<std::vector<std::size_t>> FindIslands(std::span<const Polygon2d> polygons);

// Counter-clockwise triangles that cover the area. The points are numbered through all polygons.
std::vector<std::array<std::uint32_t, 3>> Triangulate(std::span<const Polygon2d> polygons);
