// The final quantities and prices of the lines, and their sums.

#pragma once

#include "kelvaro/bom/bom_line.h"
#include "kelvaro/bom/bom_settings.h"
#include "kelvaro/core/entity_xdata.h"

namespace kelvaro {

struct FastenerSubstitute {
    QString part;
    int multiplier = 1;
};

// By the fractional fastener that each replaces.
using FastenerSubstitutes = std::map<QString, FastenerSubstitute>;

// Empty unless metric or stainless fasteners are asked for.
FastenerSubstitutes LoadFastenerSubstitutes(const BomSettings& settings);

// What the user has added to the part's quantity.
int GetQtyOverride(const QString& partNumber, const EntityXData& titleBlock);

// Applies the quantity factor, the override and the substitute, and extends the price.
void CompleteLine(BomLine& line, const EntityXData& titleBlock,
                  const FastenerSubstitutes& substitutes, int pricingLevel);

// The base of the surcharge, from lines that are not completed yet.
double SumAdjustedBomPrices(const BomLines& lines, const EntityXData& titleBlock);

double SumBomPrices(const BomLines& lines);
double SumBomWeights(const BomLines& lines);
double GetAssemblyMinutes(const BomLines& lines);
double GetLabourCost(const BomLines& lines);

}  // namespace kelvaro
