// Uniting, subtracting and intersecting bodies. The kernel takes a tenth of a second for each, so
// it is spared what a simple test settles and what it has answered before.

#pragma once

#include "host/solids/body.h"

namespace host {

// Throws an AcadError when the kernel fails.
Body Combine(AcDb::BoolOperType operation, const Body& body, const Body& other);

}  // namespace host
