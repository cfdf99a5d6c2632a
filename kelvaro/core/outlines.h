// Measuring the 3D polylines that outline panels. An outline always counts as closed.

#pragma once

#include <vector>

#include "host/drawing/object_id.h"
#include "host/geometry/vector.h"

namespace kelvaro {

// In vertex order. Empty for anything but a 3D polyline.
AcGePoint3dArray PolylinePoints(AcDbObjectId polyline);

double PolylinePerimeter(AcDbObjectId polyline);

struct PolylineShape {
    std::vector<double> lengths;  // of the edge that leaves each vertex
    std::vector<double> angles;   // at each vertex, between 0 and pi
};

PolylineShape GetPolylineShape(const AcGePoint3dArray& points);

}  // namespace kelvaro
