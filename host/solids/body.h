// The geometry of a solid or region: a shared shape, and where it stands.

#pragma once

#include <memory>

#include "host/drawing/graphics.h"

namespace AcDb {
enum BoolOperType { kBoolUnite, kBoolIntersect, kBoolSubtract };
}

namespace host {

// Never changes once made. Equal shapes are one object, so its address can key a cache.
class Shape;
using ShapePointer = std::shared_ptr<const Shape>;

struct Body {
    ShapePointer shape;
    // Its axes are square to one another and may be mirrored. They are equally long, except that
    // a prism's shape has length 1 and is stretched along z.
    AcGeMatrix3d placement;
};

}  // namespace host
