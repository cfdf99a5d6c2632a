// The questions that the bill of materials and the shop drawings put to the user in a dialog. The
// dialogs stand above this folder, which sees no widgets, so the module hands them in when it
// loads. Each answers none when the user cancels.

#pragma once

#include <optional>

#include "kelvaro/bom/bom_settings.h"
#include "kelvaro/bom/sheets/drawing_info.h"

namespace kelvaro {

struct BomDialogs {
    std::optional<BomSettings> (*settings)(const BomSettings& shown) = nullptr;
    std::optional<DrawingInfo> (*drawingInfo)(DrawingInfo shown) = nullptr;
};

// As the module handed them in.
extern BomDialogs bomDialogs;

}  // namespace kelvaro
