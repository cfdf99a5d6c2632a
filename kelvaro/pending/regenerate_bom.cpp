#include "kelvaro/bom/regenerate_bom.h"

namespace kelvaro {

// Nothing generates a BOM yet.
void RegenerateBom() {}

}  // namespace kelvaro
