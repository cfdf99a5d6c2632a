// What a user would type to build a large frame: rectangles of two stiles and two rails, in 100
// sizes and so 200 lengths. Those of one size lie on one another, face to face.

#pragma once

#include <QString>

namespace bench {

// Each extrusion by a VLENPLACER of its own.
QString PlacingScript(int extrusions);

// An end fastener at each corner, which makes as many as there are extrusions. The bars are picked
// by typed points.
QString FasteningScript(int extrusions);

// An extrusion beside the frame.
QString OneMorePartScript();

}  // namespace bench
