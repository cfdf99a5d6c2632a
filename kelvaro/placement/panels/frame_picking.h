// Has the user show the frame into which a panel or shelf is to go.

#pragma once

#include "kelvaro/core/picking.h"
#include "kelvaro/placement/panels/frame_linking.h"

namespace kelvaro {

// None when the user stops, or has been told why the selection is no frame. The world UCS must be
// current.
std::optional<PanelFrame> PickFrame(bool shelfMode);

// None after Escape or a miss, and for anything but an extrusion, which is reported.
std::optional<Pick> PickFrameExtrusion(const QString& prompt);

// A warning with the caption "Selection Error".
void RefuseSelection(const QString& reason);

}  // namespace kelvaro
