// Lets the user choose the slot of an extrusion in which a hole or fastener is to sit.

#pragma once

#include <functional>
#include <optional>

#include "kelvaro/core/extrusion_faces.h"

namespace kelvaro {

struct SlotCandidate {
    AcGeLineSeg3d line;  // from the start end to the far end
    Face face = Face::Top;
    AcGeVector3d faceNormal;  // outward
    bool available = true;
};

struct PickedSlot {
    SlotCandidate slot;
    AcGePoint3d base;        // the slot's end that is nearer to the pick
    AcGeVector3d direction;  // from there into the slot
    AcGeVector3d offset;     // in the face, across the slot
};

// Every slot, face by face: top, right, bottom, left.
std::vector<SlotCandidate> SlotCandidates(const ExtrusionRecord& extrusion);

using SlotMarker = std::function<std::vector<AcGeLineSeg3d>(const SlotCandidate&)>;

// Proposes the slot nearest to the pick, or the next available one. None when the user stops, or
// when no slot is available, which is reported. The world UCS must be current.
std::optional<SlotCandidate> ChooseSlot(const std::vector<SlotCandidate>& candidates,
                                        const AcGePoint3d& pick, const QString& question,
                                        const SlotMarker& marker);

// The same with the marker of holes and fasteners, which starts at the slot's nearer end.
std::optional<PickedSlot> PickSlot(const std::vector<SlotCandidate>& candidates,
                                   const AcGePoint3d& pick, double markerLength);

}  // namespace kelvaro
