// Keeps a generated BOM up to date, without questions or dialogs.

#pragma once

#include "kelvaro/bom/generated_bom.h"

namespace kelvaro {

void RegenerateBom();

// For the end of a command that has placed parts.
inline void RegenerateBomIfPresent() {
    if (HasGeneratedBom()) RegenerateBom();
}

}  // namespace kelvaro
