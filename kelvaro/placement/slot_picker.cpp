/*
 * Turns an extrusion's slots into candidates and steps the user through the available ones,
 * beginning at the pick. ChooseSlot asks about one slot at a time and shows whatever marker its
 * caller supplies. PickSlot supplies the crossed rectangle and builds its result with the same
 * Proposal call, so the answer matches what was shown.
 */
#include "kelvaro/placement/slot_picker.h"

#include "kelvaro/core/picking.h"
#include "kelvaro/placement/slot_prompt.h"

namespace kelvaro {
namespace {

constexpr double kMarkerWidth = 0.25;

// The offset turns with the direction. On a face that looks along z, a slot along x gives
// direction x and offset y from its start, but -x and -y from its far end.
PickedSlot Proposal(const SlotCandidate& slot, const AcGePoint3d& pick) {
    const bool fromStart = IsNearerStart(pick, slot.line);
    const AcGeVector3d direction = fromStart ? slot.line.direction() : -slot.line.direction();
    return {slot, fromStart ? slot.line.startPoint() : slot.line.endPoint(), direction,
            slot.faceNormal.crossProduct(direction)};
}

// A crossed-out rectangle on the slot.
std::vector<AcGeLineSeg3d> Marker(const PickedSlot& proposal, double length) {
    // The marker lies centred on the slot, half of its width to each side.
    const AcGeVector3d across = proposal.offset * kMarkerWidth;
    const AcGePoint3d a = proposal.base + across / 2;
    const AcGePoint3d b = a + proposal.direction * length;
    const AcGePoint3d c = b - across;
    const AcGePoint3d d = a - across;
    return {{a, b}, {b, c}, {c, d}, {d, a}, {a, c}, {b, d}};
}

}  // namespace

std::vector<SlotCandidate> SlotCandidates(const ExtrusionRecord& extrusion) {
    std::vector<SlotCandidate> candidates;
    for (const Face face : kFaces)
        for (const AcGeLineSeg3d& line : SlotsOf(extrusion, face))
            candidates.push_back({line, face, OutwardNormal(extrusion, face)});
    return candidates;
}

std::optional<SlotCandidate> ChooseSlot(const std::vector<SlotCandidate>& candidates,
                                        const AcGePoint3d& pick, const QString& question,
                                        const SlotMarker& marker) {
    // The loop below ends only on an answer about an available slot, so it would run forever
    // without one. The test also catches an empty list, for which there is no nearest slot.
    if (std::ranges::none_of(candidates, &SlotCandidate::available)) {
        ShowSelectionError("There are no available slots.");
        return std::nullopt;
    }
    const auto nearest = std::ranges::min_element(
        candidates, {}, [&](const SlotCandidate& slot) { return slot.line.distanceTo(pick); });
    // The nearest slot may itself be unavailable and is then skipped. With four slots and a start
    // at 2 the order is 2, 3, 0, 1, and then 2 again.
    for (std::size_t i = nearest - candidates.begin();; i = (i + 1) % candidates.size()) {
        if (!candidates[i].available) continue;
        const SlotAnswer answer = AskAboutSlot(question, marker(candidates[i]));
        if (answer == SlotAnswer::Accept) return candidates[i];
        if (answer == SlotAnswer::Stop) return std::nullopt;
    }
}

std::optional<PickedSlot> PickSlot(const std::vector<SlotCandidate>& candidates,
                                   const AcGePoint3d& pick, double markerLength) {
    const auto slot = ChooseSlot(candidates, pick, kSlotQuestion, [&](const SlotCandidate& shown) {
        return Marker(Proposal(shown, pick), markerLength);
    });
    return slot ? std::optional(Proposal(*slot, pick)) : std::nullopt;
}

}  // namespace kelvaro
