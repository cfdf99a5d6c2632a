// The catalogue data of an extrusion's cross-section.

#pragma once

#include <QString>

#include <vector>

namespace kelvaro {

// The right face lies at x = 0 and the bottom face at y = 0. A slot's number on its face is its
// index in that face's list.
struct ExtrusionProfile {
    QString Id;
    QString Description;
    double XDim = 0;
    double YDim = 0;
    double SlotDepth = 0;
    std::vector<double> BottomSlotPositions;
    std::vector<double> RightSlotPositions;
    std::vector<double> TopSlotPositions;
    std::vector<double> LeftSlotPositions;
};

// An empty record when the product has no row. A face whose column is empty gets one slot at 0.
ExtrusionProfile LoadExtrusionProfile(const QString& id);

}  // namespace kelvaro
