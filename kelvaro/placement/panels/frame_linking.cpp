// A panel is fitted to the slots that face its opening. Starting from the first side, each further
// extrusion gives the slot that faces the one before it, and the corners are where neighbouring
// slots meet. A corner that points into the opening is marked, with the gap where neither slot
// reaches it; a slot that does not touch both neighbours is made to run from corner to corner, and
// how far each end moved is kept, for the outlines to make up.

#include "kelvaro/placement/panels/frame_linking.h"

#include "kelvaro/catalogue/module_values.h"
#include "kelvaro/core/extrusion_faces.h"
#include "kelvaro/placement/slot_prompt.h"

namespace kelvaro {
namespace {

constexpr AcGeTol kLinkTolerance{0.005, 0.005};
// How far from the corner the next slot is probed: past any profile that stands in the corner.
constexpr double kProbeDistance = 1.9;

// Two slots face one opening when rays that leave them cross. At a corner that points into the
// opening they cross behind the slots instead, which `sense` -1 looks for. `probe` is where the
// previous side's ray starts, and becomes this side's.
std::optional<FrameSide> FindFacingSlot(const ExtrusionRecord& extrusion, AcGePoint3d& probe,
                                        const AcGeVector3d& previousNormal, double sense) {
    const AcGeRay3d ray(probe, previousNormal * sense);
    for (const Face face : kFaces) {
        const AcGeVector3d normal = OutwardNormal(extrusion, face);
        for (const AcGeLineSeg3d& slot : SlotsOf(extrusion, face)) {
            const AcGePoint3d nearest = slot.closestPointTo(probe);
            AcGePoint3d start = nearest + previousNormal * kProbeDistance;
            if (!slot.isOn(start, ModuleTolerance))
                start = nearest - previousNormal * kProbeDistance;
            if (!ray.intersectWith(AcGeRay3d(start, normal * sense), kLinkTolerance)) continue;
            probe = start;
            return FrameSide{extrusion, slot, normal};
        }
    }
    return std::nullopt;
}

bool EndsAt(const AcGeLineSeg3d& slot, const AcGePoint3d& point, const AcGeTol& tolerance) {
    return point.isEqualTo(slot.startPoint(), tolerance) ||
           point.isEqualTo(slot.endPoint(), tolerance);
}

AcGePoint3dArray SharedEnds(const std::vector<FrameSide>& sides) {
    AcGePoint3dArray ends;
    for (const FrameSide& side : sides) {
        for (const FrameSide& other : sides) {
            if (&side == &other) continue;
            if (EndsAt(other.slot, side.slot.startPoint(), ModuleTolerance))
                ends.push_back(side.slot.startPoint());
            else if (EndsAt(other.slot, side.slot.endPoint(), ModuleTolerance))
                ends.push_back(side.slot.endPoint());
        }
    }
    return ends;
}

std::optional<AcGePoint3d> LinesMeet(const AcGeLineSeg3d& a, const AcGeLineSeg3d& b) {
    return AcGeLine3d(a.startPoint(), a.endPoint())
        .intersectWith(AcGeLine3d(b.startPoint(), b.endPoint()), kLinkTolerance);
}

const AcGePoint3d& NearerEnd(const AcGeLineSeg3d& slot, const AcGePoint3d& point) {
    return IsNearerStart(point, slot) ? slot.startPoint() : slot.endPoint();
}

// The last side is never linked to the first, so their corner is judged by the way it turns.
bool ClosesWithTurn(const AcGePoint3dArray& corners) {
    const AcGeVector3d arriving = corners.back() - corners[corners.size() - 2];
    const AcGeVector3d leaving = corners.front() - corners.back();
    return arriving.crossProduct(leaving).dotProduct(AreaVector(corners)) < 0;
}

void FindGaps(PanelFrame& frame) {
    for (const std::size_t i : frame.turnedLinks) {
        const AcGeLineSeg3d& before = frame.sides[i].slot;
        const AcGeLineSeg3d& after = frame.sides[frame.Next(i)].slot;
        const AcGePoint3d& corner = frame.corners[i];
        if (before.intersectWith(after, kLinkTolerance) || EndsAt(before, corner, kLinkTolerance) ||
            EndsAt(after, corner, kLinkTolerance))
            continue;
        frame.gapPairs[i] = {NearerEnd(before, corner), NearerEnd(after, corner)};
    }
}

// A slot that does not touch both of its neighbours is made to run from corner to corner.
void TrimSlots(PanelFrame& frame) {
    const std::vector<FrameSide> untrimmed = frame.sides;
    for (std::size_t i = 0; i < untrimmed.size(); ++i) {
        const AcGeLineSeg3d& slot = untrimmed[i].slot;
        if (slot.intersectWith(untrimmed[frame.Previous(i)].slot, kLinkTolerance) &&
            slot.intersectWith(untrimmed[frame.Next(i)].slot, kLinkTolerance))
            continue;
        const AcGeLineSeg3d between(frame.corners[frame.Previous(i)], frame.corners[i]);
        const auto moveToCorner = [&](const AcGePoint3d& end) {
            const AcGePoint3d corner = NearerEnd(between, end);
            if (!end.isEqualTo(corner, ModuleTolerance))
                frame.extensions.push_back({corner, end - corner});
            return corner;
        };
        frame.sides[i].slot = {moveToCorner(slot.startPoint()), moveToCorner(slot.endPoint())};
    }
}

}  // namespace

AcGeVector3d FrameSide::Depth() const {
    const bool acrossWidth = extrusion.XDir.isParallelTo(normal, ModuleTolerance);
    return normal * -(acrossWidth ? extrusion.XDim : extrusion.YDim);
}

std::optional<PanelFrame> LinkFrame(const FrameSide& first,
                                    const std::vector<ExtrusionRecord>& others) {
    PanelFrame frame{{first}};
    AcGePoint3d probe = first.slot.midPoint();
    for (const ExtrusionRecord& extrusion : others) {
        auto side = FindFacingSlot(extrusion, probe, frame.sides.back().normal, 1);
        if (!side) {
            frame.turnedLinks.insert(frame.sides.size() - 1);
            side = FindFacingSlot(extrusion, probe, frame.sides.back().normal, -1);
        }
        if (!side) return std::nullopt;
        frame.sides.push_back(*side);
    }

    for (std::size_t i = 0; i < frame.sides.size(); ++i) {
        const auto corner = LinesMeet(frame.sides[i].slot, frame.sides[frame.Next(i)].slot);
        if (!corner) return std::nullopt;
        frame.corners.push_back(*corner);
    }
    if (AreaVector(frame.corners).isZeroLength(ModuleTolerance)) return std::nullopt;
    if (ClosesWithTurn(frame.corners)) frame.turnedLinks.insert(frame.corners.size() - 1);

    const AcGePoint3d& start = frame.corners.front();
    frame.planeNormal =
        (start - frame.corners.back()).crossProduct(frame.corners[1] - start).normal();
    frame.sharedEnds = SharedEnds(frame.sides);
    FindGaps(frame);
    TrimSlots(frame);
    return frame;
}

AcGeVector3d FindPairedPoint(const AcGePoint3d& corner,
                             const std::vector<PanelFrame::Extension>& extensions) {
    for (const auto& extension : extensions)
        if (extension.corner.isEqualTo(corner, ModuleTolerance)) return extension.toSlotEnd;
    return {};
}

}  // namespace kelvaro
