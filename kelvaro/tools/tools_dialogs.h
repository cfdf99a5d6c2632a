// The questions that the tools put to the user in a dialog while they change the drawing. The
// dialogs stand above this folder, which sees no widgets, so the module hands them in when it
// loads.

#pragma once

#include <optional>

#include "kelvaro/tools/miter/miter_geometry.h"
#include "kelvaro/tools/miter/miter_products.h"

namespace kelvaro {

struct ToolsDialogs {
    // The world UCS must be current. The answer's cuts fit both the products and the extrusion;
    // none when the user cancels.
    std::optional<MiterOptions> (*miterOptions)(const ExtrusionRecord& extrusion,
                                                const MiterProducts& products,
                                                const MiterOptions& shown) = nullptr;
};

// As the module handed them in.
extern ToolsDialogs toolsDialogs;

}  // namespace kelvaro
