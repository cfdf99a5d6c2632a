// The section of a T-slot extrusion: a grid of square cells, each a bored core from which four
// diagonal webs run out. Between two webs lies a slot on the outside and a void on the inside.

#pragma once

#include <vector>

#include "host/geometry/arc.h"

namespace parts {

struct SectionStyle {
    double pitch = 0;    // the side of a cell
    double opening = 0;  // a slot's width at the face
    double lip = 0;      // the thickness of its lips, and of the outer wall
    double cavity = 0;   // its width behind the lips
    double depth = 0;    // from the face to its floor
    double web = 0;      // the thickness of the webs
    double bore = 0;     // diameter
    double radius = 0;   // of the four outer corners
    double wall = 0;     // around the hollow in each corner; 0 for solid corners
};

// The outline, from (0,0) to (columns, rows) times the pitch, and then the holes.
std::vector<BulgeLoop> TSlotSection(const SectionStyle& style, int columns, int rows);

}  // namespace parts
