// The outline of a panel or shelf in its frame, with its notches. It reads the catalogue, and
// neither asks nor draws.

#pragma once

#include <QStringList>

#include "kelvaro/placement/panels/frame_linking.h"

namespace kelvaro {

struct PanelOutline {
    // Around a fastener: three points in a row take the place of one corner.
    struct Notch {
        std::size_t firstPoint = 0;
        AcGePoint3d corner;
        AcDbObjectId fastener;
    };
    // For a part that covers its frame: the edge that leaves a point.
    struct BracketEdge {
        AcGeVector3d toSlot;  // zero for the edges of a notch, which get no brackets
        QString framePart;
    };

    AcGePoint3dArray points;
    QStringList operations;  // that cut the notches
    std::vector<Notch> notches;
    std::vector<BracketEdge> bracketEdges;
    int anchors = 0;  // in the corners
};

// The operation that notches a corner where two slots end, or a shelf around a post.
QString PanelNotchOperationPart(const ExtrusionRecord& extrusion, bool shelf);

// From the slot's centre line to the face beside it, by the catalogue.
double FirstSlotOffset(const ExtrusionRecord& extrusion);

// Down to the bottom of the slots.
PanelOutline OutlineInSlots(const PanelFrame& frame);
// Level with the frame's front, and `inset` smaller than the opening all round.
PanelOutline OutlineInOpening(const PanelFrame& frame, double inset);
// On the frame's front, out to its outer faces.
PanelOutline OutlineOverFrame(const PanelFrame& frame);

}  // namespace kelvaro
