// Parts that the catalogue does not hold. The drawing keeps them in the xdata of layer "0".

#pragma once

#include <QString>

#include <vector>

class AcDbObject;

namespace kelvaro {

struct CustomPart {
    bool isGraphic = false;  // the references of a block give the quantity
    bool isManuf = false;
    bool isPurch = false;
    QString custNo;  // its identity, in any case
    QString description;
    QString leadTime;
    double manufHardCost = 0;
    QString manufMatNo;  // the product that it is made of
    double partWt = 0;
    double partLen = 0;
    int pcs = 0;  // made in an hour
    QString plating;
    double platingCost = 0;
    int qty = 0;
    double venCost = 0;
    double venHardCost = 0;
    double pricePerPart = 0;  // of a purchased part
    double totalPartWt = 0;   // of one piece
    double listPrice = 0;     // of a manufactured part
    QString blockName;
};

// In stored order.
std::vector<CustomPart> LoadCustomParts();

// In place of the part with the same number, or as the last. False, and nothing changes, when a
// count does not fit into the 16 bits that are stored.
bool SaveCustomPart(const CustomPart& part);

void DeleteCustomPart(const QString& custNo);

bool IsCustomPartBlock(const AcDbObject& object);

}  // namespace kelvaro
