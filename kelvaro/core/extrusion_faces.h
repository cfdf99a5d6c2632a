// The four long faces of an extrusion, by name.

#pragma once

#include <array>

#include "kelvaro/core/extrusion_record.h"

namespace kelvaro {

// In the order of ExtrusionRecord::SideFaces.
enum class Face { Top, Right, Bottom, Left };

inline constexpr std::array kFaces{Face::Top, Face::Right, Face::Bottom, Face::Left};

constexpr Face Turned(Face face, int quarters) {
    return kFaces[(static_cast<int>(face) + quarters) % kFaces.size()];
}

constexpr Face Opposite(Face face) {
    return Turned(face, 2);
}

inline const std::vector<AcGeLineSeg3d>& SlotsOf(const ExtrusionRecord& bar, Face face) {
    const std::array lists{&bar.TopSlots, &bar.RightSlots, &bar.BottomSlots, &bar.LeftSlots};
    return *lists[static_cast<int>(face)];
}

inline const OperationList& OperationsOf(const ExtrusionRecord& bar, Face face) {
    const std::array lists{&bar.TopOps, &bar.RightOps, &bar.BottomOps, &bar.LeftOps};
    return *lists[static_cast<int>(face)];
}

// Unlike the normal of the face's plane, this points outward on a mirrored extrusion too.
inline AcGeVector3d OutwardNormal(const ExtrusionRecord& bar, Face face) {
    const std::array normals{bar.YDir, -bar.XDir, -bar.YDir, bar.XDir};
    return normals[static_cast<int>(face)].normal();
}

}  // namespace kelvaro
