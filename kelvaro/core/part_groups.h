// The BOM, the tags and the drawings work on groups of identical parts: one line, one tag and one
// sheet for each. Here the parts are collected and grouped.

#pragma once

#include <map>
#include <vector>

#include "kelvaro/core/extrusion_record.h"
#include "kelvaro/core/panel_record.h"

namespace kelvaro {

// No group is empty. Its members are in the order in which they were given.
using ExtrusionGroups = std::map<int, std::vector<ExtrusionRecord>>;
using PanelGroups = std::map<int, std::vector<PanelRecord>>;

// Complete records, in the order of model space or of `ids`. Other entities are skipped.
std::vector<ExtrusionRecord> CollectModelExtrusions();
std::vector<ExtrusionRecord> CollectExtrusions(const AcDbObjectIdArray& ids);

// Panels, shelves and table tops, in the order of model space or of `ids`.
std::vector<PanelRecord> CollectModelPanels();
std::vector<PanelRecord> CollectPanelsFromIds(const AcDbObjectIdArray& ids);

// Numbered from 1 in the order of ExtrusionGroupLess; ties stay in the order of their first
// members.
ExtrusionGroups GroupIdenticalExtrusions(std::vector<ExtrusionRecord> extrusions);

// By BOM sort group, then the longest first.
bool ExtrusionGroupLess(const std::vector<ExtrusionRecord>& a,
                        const std::vector<ExtrusionRecord>& b);

// Numbered from 0 in the order of their first members. A panel with holes joins no group.
PanelGroups GroupIdenticalPanels(std::vector<PanelRecord> panels);

}  // namespace kelvaro
