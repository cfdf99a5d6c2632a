// F, the unit of the whole program's speed.

#pragma once

namespace bench {

// What bare Open CASCADE takes to build 2,000 prisms of a T-slot section with 65 edges.
double KernelUnitSeconds();

}  // namespace bench
