// Parts that are shipped loose with an order. The drawing keeps them in the xdata of layer "0".

#pragma once

#include <QString>

#include <vector>

namespace kelvaro {

struct SparePart {
    QString partNumber;
    int quantity = 0;
    double length = 0;  // of an extrusion or a sheet
    double width = 0;   // of a sheet
};

std::vector<SparePart> LoadSpareParts();

// Replaces the whole list.
void SaveSpareParts(const std::vector<SparePart>& spares);

}  // namespace kelvaro
