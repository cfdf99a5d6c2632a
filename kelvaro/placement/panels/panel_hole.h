// The shape, size and place of a hole to be cut in a panel.

#pragma once

namespace kelvaro {

struct PanelHole {
    bool rectangular = false;
    bool offsetsToEdge = false;  // or else to the centre
    double fromFirstEdge = 0;
    double fromSecondEdge = 0;
    double width = 0;   // along the first edge
    double height = 0;  // along the second
    double diameter = 0.501;
};

}  // namespace kelvaro
