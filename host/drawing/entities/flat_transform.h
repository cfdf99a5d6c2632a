// What a transform does to an entity that lies in a plane. The entity keeps facing the way it
// faced, so a mirror image within the XY plane still has the z axis as its normal, and what
// changes is the sense in which its arcs turn.

#pragma once

#include "host/geometry/geometry.h"

namespace host {

struct FlatTransform {
    FlatTransform(const AcGeMatrix3d& matrix, const AcGeVector3d& oldNormal);

    AcGeVector3d normal;  // afterwards
    double scale = 1;     // within the plane
    bool mirrors = false;
    bool keepsArcs = true;   // circles stay circles
    bool collapses = false;  // the plane becomes a line or a point
};

}  // namespace host
