// Draws the table and the totals on the BOM sheets. Everything is marked as generated.

#pragma once

#include "host/drawing/entities/text.h"
#include "kelvaro/bom/bom_table.h"

namespace kelvaro {

// The lower ends of the 13 vertical lines of a sheet's heading, from left to right. None when the
// sheet does not have them.
std::optional<AcGePoint3dArray> FindColumnPoints(AcDbObjectId space);

double BomTotalsHeight(bool includeAssembled);

class BomSheetWriter {
public:
    BomSheetWriter(AcDbObjectId space, AcGePoint3dArray columnPoints);

    void WriteTable(const BomPage& page) const;
    void WriteTotals(const BomTotals& totals) const;

private:
    using Text = std::unique_ptr<AcDbText>;

    void WriteRow(const BomRow& row, double bottom) const;
    Text MakeCell(const QString& text, const AcGePoint3d& at, AcDb::TextHorzMode mode,
                  double room) const;
    void AddBomTotalsText(const QString& text, const AcGePoint3d& at) const;
    void AddLine(const AcGePoint2d& from, const AcGePoint2d& to) const;
    void Add(std::unique_ptr<AcDbEntity> entity) const;

    AcDbObjectId m_space;
    AcGePoint3dArray m_columns;
    AcDbObjectId m_layer;
    AcDbObjectId m_tableStyle;
};

}  // namespace kelvaro
