// Builds the bill of materials on the sheets "BOM1", "BOM2" and so on.

#pragma once

#include <optional>

#include "kelvaro/bom/bom_line.h"

namespace kelvaro {

enum class BomMode { Silent, Interactive };

// The lines as they were written. None when the user declined, or has been told of a failure.
std::optional<BomLines> GenerateBomSheets(BomMode mode);

}  // namespace kelvaro
