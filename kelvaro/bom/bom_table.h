// What the table of a bill of materials says, and on which page. Nothing is drawn here.

#pragma once

#include <array>

#include "kelvaro/bom/bom_builder.h"
#include "kelvaro/core/units.h"

namespace kelvaro {

inline constexpr double kBomRowPitch = 0.28125;

enum BomColumn {
    kItemColumn,
    kStockColumn,
    kPartColumn,
    kQuantityColumn,
    kLengthColumn,
    kWidthColumn,
    kDescriptionColumn,
    kSubPartColumn,
    kSubTextColumn,
    kWeightColumn,
    kUnitPriceColumn,
    kExtendedPriceColumn,
    kBomColumnCount,
};

struct BomRow {
    std::array<QString, kBomColumnCount> cells;
    const BomLine* line = nullptr;  // only in a line's first row
};

using BomPage = std::vector<BomRow>;

// The rows of one line, in the sheet's units.
std::vector<BomRow> BuildBomTable(const BomLine& line, bool showPricing, Units units);

// The rows run from `top` down to 0, and the last page keeps `totalsHeight` free. A line stays on
// one page unless it is taller than a page.
std::vector<BomPage> PaginateBom(const BomLines& lines, bool showPricing, Units units, double top,
                                 double totalsHeight);

// The texts below the table, from the top down. A row that does not apply is empty.
struct BomTotals {
    QStringList left;
    QStringList right;
};

// `modelSize` gives the footprint that an assembled frame is shipped on.
BomTotals BuildBomTotals(const Bom& bom, const BomSettings& settings, Units units,
                         const QString& levelText, const AcGeVector3d& modelSize);

}  // namespace kelvaro
