// Where on an extrusion anchors may go. Nothing here asks the user or changes the drawing.

#pragma once

#include "kelvaro/catalogue/extrusion_profile.h"
#include "kelvaro/placement/fastener_options.h"
#include "kelvaro/placement/slot_picker.h"
#include "support/message_box.h"

namespace kelvaro {

// From the end of the extrusion to the centre of an anchor's counterbore.
inline constexpr double kCounterboreDistance = 0.855;

// The place of one anchor: the end of a slot.
struct AnchorSeat {
    Face face = Face::Top;
    AcGePoint3d point;
    AcGeVector3d inward;   // along the slot
    AcGeVector3d outward;  // of the face

    AcGePoint3d Counterbore() const { return point + inward * kCounterboreDistance; }
};

struct AnchorSeatPair {
    AnchorSeat selected;
    AnchorSeat opposite;
};

// What to tell the user when the anchor does not suit the extrusion.
std::optional<support::Message> AnchorRefusal(const QString& anchor,
                                              const ExtrusionRecord& extrusion, Ends ends);

// All slots. One is not available where a fixed fastener holds its face or a neighbouring one.
std::vector<SlotCandidate> AnchorSlots(const ExtrusionRecord& extrusion, const AcGePoint3d& pick,
                                       Ends ends);

// For every slot of the face: at the end nearer to the pick, then, if asked, at the other.
std::vector<AnchorSeatPair> AnchorSeats(const ExtrusionRecord& extrusion,
                                        const ExtrusionProfile& profile, const SlotCandidate& slot,
                                        const AcGePoint3d& pick, Ends ends);

bool IsTaken(const AnchorSeat& seat, const ExtrusionRecord& extrusion);

}  // namespace kelvaro
