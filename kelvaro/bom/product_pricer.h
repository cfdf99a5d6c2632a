// Makes lines of the bill of materials from the catalogue's rows, at one pricing level.

#pragma once

#include "kelvaro/bom/bom_line.h"
#include "kelvaro/catalogue/catalogue_columns.h"

namespace kelvaro {

// What the bill reads of its parts' rows, besides their prices and hardware. Without one of them
// it is not made: its lines would be wrong.
inline constexpr CatalogueColumn kBomColumns[] = {
    products::Description,
    products::Wt,
    products::BOMsortGroup,
    products::AssyTime,
    products::BOMQtyAdjust,
    products::SawCut,
    products::ConditionalMachining,
    products::AssociatedMachiningNotes,
    products::NStock,
};

// How many of each part are needed, by part number.
using PartTotals = std::map<QString, int>;

class ProductPricer {
public:
    explicit ProductPricer(int pricingLevel);

    // Its weight is that of one piece. A part that the catalogue lacks costs and weighs nothing.
    BomLine Line(const QString& part, int quantity) const;
    // Its weight is that of all pieces.
    BomLine StockLine(const QString& part, int quantity) const;

    void AddLines(const PartTotals& totals, BomLines& lines) const;

private:
    QString m_priceColumn;
};

// The catalogue gives an extrusion's weight and price for a whole bar, and a sheet's for a square
// foot. These turn a line from Line() into one of cut pieces.
void CutToLength(BomLine& line, double length);
void CutFromSheet(BomLine& line, double length, double width);

// The operation that cuts a piece of this size from a sheet; empty when there is none.
QString SheetCutPart(const QString& sheet, double length, double width);

}  // namespace kelvaro
