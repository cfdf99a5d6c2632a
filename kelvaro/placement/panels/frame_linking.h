// From the extrusions around an opening to its slots and corners. This is geometry only.

#pragma once

#include <map>
#include <optional>
#include <set>

#include "kelvaro/core/extrusion_record.h"

namespace kelvaro {

struct FrameSide {
    ExtrusionRecord extrusion;
    AcGeLineSeg3d slot;
    AcGeVector3d normal;  // of the slot's face: into the opening

    // From that face through the profile to its back.
    AcGeVector3d Depth() const;
};

// Corner i is where side i meets the next one.
struct PanelFrame {
    struct Extension {
        AcGePoint3d corner;
        AcGeVector3d toSlotEnd;
    };

    std::vector<FrameSide> sides;
    AcGePoint3dArray corners;
    AcGeVector3d planeNormal;  // the corners run counter-clockwise about it

    std::set<std::size_t> turnedLinks;  // corners that point into the opening
    AcGePoint3dArray sharedEnds;        // where two slots end on one point
    // At a turned corner that neither slot reaches: the ends of the two.
    std::map<std::size_t, std::pair<AcGePoint3d, AcGePoint3d>> gapPairs;
    std::vector<Extension> extensions;

    std::size_t Next(std::size_t i) const { return (i + 1) % sides.size(); }
    std::size_t Previous(std::size_t i) const { return (i + sides.size() - 1) % sides.size(); }
};

// None unless each extrusion has a slot that continues the frame, and all the slots enclose an
// area.
std::optional<PanelFrame> LinkFrame(const FrameSide& first,
                                    const std::vector<ExtrusionRecord>& others);

// How far a slot's end lies from the corner to which it was extended; zero when none was.
AcGeVector3d FindPairedPoint(const AcGePoint3d& corner,
                             const std::vector<PanelFrame::Extension>& extensions);

}  // namespace kelvaro
