// Catalogue parts that are shipped loose with the frame. They have no entities: the list is xdata
// of layer "0", numbered from 0 without gaps.

#pragma once

#include <QString>

#include <vector>

#include "support/files.h"

namespace kelvaro {

struct SparePart {
    QString partNumber;
    int quantity = 0;
    double length = 0;  // of a piece that is cut to size, else 0
    double width = 0;   // of a sheet, else 0

    bool operator==(const SparePart&) const = default;
};

std::vector<SparePart> LoadSpareParts();

// Replaces the whole list. A quantity that xdata cannot hold is refused, and nothing changes.
support::Outcome SaveSpareParts(const std::vector<SparePart>& spares);

}  // namespace kelvaro
