// From the parts of the drawing to the sorted and numbered lines of its bill of materials.

#pragma once

#include "kelvaro/bom/bom_line.h"
#include "kelvaro/bom/bom_settings.h"
#include "kelvaro/core/entity_xdata.h"
#include "kelvaro/core/part_groups.h"

namespace kelvaro {

struct Bom {
    BomLines lines;
    double priceFactor = 1;  // 1 plus the surcharge
};

// `titleBlock` holds the quantity overrides. The lines' quantities and prices are final.
Bom BuildBomLines(const ExtrusionGroups& extrusions, const BomSettings& settings, int pricingLevel,
                  const EntityXData& titleBlock);

// The part numbers, in upper case, of the catalogue parts in model space: one for each reference.
QStringList CollectOtherParts();

}  // namespace kelvaro
