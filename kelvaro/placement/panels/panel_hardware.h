// What holds a panel or shelf in its frame. Each function adds to the part's xdata, which the
// caller saves.

#pragma once

#include "kelvaro/core/entity_xdata.h"
#include "kelvaro/placement/panels/panel_outline.h"
#include "kelvaro/placement/panels/retainer_rules.h"

namespace kelvaro {

void RecordGasket(EntityXData& panel, const PanelFrame& frame, double sheetThickness);

void PlaceMeshRetainers(const PanelFrame& frame, const RetainerRuleEntry& rule);

void PlaceMountBlocks(EntityXData& panel, const PanelFrame& frame, const PanelOutline& outline,
                      const RetainerRuleEntry& rule);

// Screws and T-nuts along the slots, with a hole for each. `shelfThickness` is 0 for a panel.
void RecordMountBrackets(EntityXData& part, const PanelOutline& outline, double shelfThickness);

}  // namespace kelvaro
