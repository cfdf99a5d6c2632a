// The lines that extrusions bring: the bars, their machining, their saw cuts and their covers.

#pragma once

#include "kelvaro/bom/product_pricer.h"
#include "kelvaro/core/part_groups.h"

namespace kelvaro {

void AddExtrusionLines(const ExtrusionGroups& groups, const ProductPricer& pricer,
                       bool includeOperations, BomLines& lines);

// In whole strips.
PartTotals CountCoverStock(const ExtrusionGroups& groups);

// How many pieces of `pieceLength` give each part's length.
PartTotals WholePieces(const std::map<QString, double>& lengths, double pieceLength);

}  // namespace kelvaro
