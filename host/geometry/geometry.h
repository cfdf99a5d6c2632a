// All of the geometry library.

#pragma once

#include "host/geometry/arc.h"
#include "host/geometry/extents.h"
#include "host/geometry/line.h"
#include "host/geometry/matrix.h"
#include "host/geometry/plane.h"
#include "host/geometry/vector.h"
