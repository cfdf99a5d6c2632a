// The questions that the placers put to the user in a dialog. The dialogs stand above this folder,
// which sees no widgets, so the module hands them in when it loads.

#pragma once

#include <optional>

#include "kelvaro/placement/fastener_options.h"
#include "kelvaro/placement/panels/panel_hole.h"
#include "kelvaro/placement/panels/panel_options.h"

namespace kelvaro {

struct PlacementDialogs {
    // These answer none when the user cancels.
    std::optional<AnchorOptions> (*anchorOptions)(const AnchorOptions& shown,
                                                  bool facesMayChange) = nullptr;
    std::optional<Ends> (*tapEnds)() = nullptr;
    std::optional<PanelHole> (*panelHole)() = nullptr;
    // A dialog that is closed without OK answers the choice that it opened with.
    Retainer (*retainer)(double sheetThickness) = nullptr;
};

// As the module handed them in.
extern PlacementDialogs placementDialogs;

}  // namespace kelvaro
