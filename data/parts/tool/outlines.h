// The closed outlines that parts are made of.

#pragma once

#include "host/geometry/arc.h"

namespace parts {

BulgeLoop Rectangle(const AcGePoint2d& corner, const AcGePoint2d& opposite);
BulgeLoop Circle(const AcGePoint2d& centre, double diameter);
BulgeLoop Hexagon(const AcGePoint2d& centre, double acrossFlats);

}  // namespace parts
