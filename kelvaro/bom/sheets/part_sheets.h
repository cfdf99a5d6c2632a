// The sheets from which single parts are made. Each is drawn on a sheet that exists already.

#pragma once

#include "kelvaro/core/part_groups.h"
#include "kelvaro/core/units.h"

namespace kelvaro {

// The part of a sheet that the part fills; its dimensions stand around it.
struct SheetDrawingArea {
    static constexpr double kWidth = 8.48;
    static constexpr double kHeight = 4.7199;
    static constexpr AcGePoint3d kCentre{5.2269, 4.62665, 0};
};

void MiterSheet(const QString& sheet, const std::vector<ExtrusionRecord>& group, Units units);
void PanelSheet(const QString& sheet, const std::vector<PanelRecord>& group, Units units);

void MarkWithSheet(AcDbObjectId entity, const QString& sheet);

// Fills in the title block, and tells the part which sheet is its own.
void ClaimSheet(const QString& sheet, AcDbObjectId part, const QString& product, std::size_t count);

}  // namespace kelvaro
