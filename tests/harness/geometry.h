// Lets failed assertions show points and vectors.

#pragma once

#include <ostream>

#include "host/geometry/geometry.h"

inline void PrintTo(const AcGeVector3d& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

inline void PrintTo(const AcGePoint3d& p, std::ostream* out) {
    PrintTo(p.asVector(), out);
}
