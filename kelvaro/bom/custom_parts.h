// A custom part is one that the catalogue does not hold: the user describes it and gives it a
// number. The drawing keeps them all as numbered xdata keys of layer "0".

#pragma once

#include <QString>

#include <vector>

#include "host/drawing/object.h"
#include "support/files.h"

namespace kelvaro {

// Costs and prices are dollars and weights pounds, each for one part.
struct CustomPart {
    bool isGraphic = false;  // the references of its block give the quantity
    bool isManuf = false;
    bool isPurch = false;
    QString custNo;  // identifies it, in any case
    QString description;
    QString leadTime;
    double manufHardCost = 0;
    QString manufMatNo;  // the catalogue product that it is made of
    double partWt = 0;   // of a purchased part
    double partLen = 0;  // of that material
    int pcs = 0;         // made in one hour
    QString plating;
    double platingCost = 0;
    int qty = 0;
    double venCost = 0;
    double venHardCost = 0;
    double pricePerPart = 0;  // the BOM's price of a purchased part
    double totalPartWt = 0;   // the BOM's weight
    double listPrice = 0;     // the BOM's price of a manufactured part
    QString blockName;        // empty for a part without graphics

    bool operator==(const CustomPart&) const = default;
};

// Replaces the part with the same number, or adds one. A count that xdata cannot hold is refused,
// and nothing changes.
support::Outcome SaveCustomPart(const CustomPart& part);

// In stored order. The `qty` of a part with a block is the number of that block's references.
std::vector<CustomPart> LoadCustomParts();

void DeleteCustomPart(const QString& custNo);

// Whether the object is a reference to some custom part's block.
bool IsCustomPartBlock(const AcDbObject& object);

}  // namespace kelvaro
