// One line of the bill of materials, in inches, pounds and minutes.

#pragma once

#include <QStringList>

#include <map>

#include "host/drawing/object_id.h"
#include "kelvaro/bom/custom_parts.h"

namespace kelvaro {

// Something that is listed under a line: an end tap, an operation, a note.
struct BomItem {
    QString partNumber;
    QString text;
    QString slotCode;
    std::vector<double> positions;  // along the slot, from the start end
    std::vector<bool> endSides;     // for each position: whether it is nearer the far end
    bool fixedPosition = false;
};

// Sizes that were measured in a turned frame are off by less than this.
inline constexpr double kSizeNoise = 1e-6;

inline constexpr int kCustomPartGroup = -1;

struct BomLine {
    QString itemNumber;
    QString partNumber;
    QString substitute;  // the metric or stainless part that is listed in its place
    int quantity = 0;
    double quantityFactor = 1;
    double length = 0;
    double width = 0;
    QString description;
    std::vector<BomItem> subItems;
    double weight = 0;
    bool weightIsPerPiece = false;  // or else of the whole line
    double unitPrice = 0;
    double extendedPrice = 0;
    int sortGroup = 0;
    QString sawCutPart;
    double stockValue = 0;
    bool stockIsLength = false;    // or else an area in square feet
    bool stockIsPerPiece = false;  // or else of the whole line
    double assemblyMinutes = 0;    // for one piece
    std::map<QString, BomItem> operationItems;
    QStringList operationKeys;  // those that are shown, in order
    QString noteText;
    QString sheetName;
    CustomPart customPart;
    AcDbObjectIdArray entityIds;  // of panels
    bool noOverride = false;
    bool overridden = false;

    const QString& ListedPart() const { return substitute.isEmpty() ? partNumber : substitute; }
};

using BomLines = std::vector<BomLine>;

}  // namespace kelvaro
