// What a user would type to build a large frame: rectangles of two stiles and two rails, in 100
// sizes and so 200 lengths. Those of one size lie on one another, face to face. Some rectangles
// hold a panel, and feet beside the frame are mitered, so that there are sheets of single parts.

#pragma once

#include <QString>

namespace bench {

// Each extrusion by a VLENPLACER of its own.
QString PlacingScript(int extrusions);

// An end fastener at each corner, which makes as many as there are extrusions. The bars are picked
// by typed points.
QString FasteningScript(int extrusions);

// A panel in a gasket in every fifth rectangle, in 20 sizes; its corners are notched around the
// fasteners, so that each size has a sheet.
QString PanelScript(int extrusions);
int PanelCount(int extrusions);  // each is a polyline and its hatch

// One foot for each hundred extrusions, in 5 lengths, each mitered at its top.
QString MiterScript(int extrusions);
int FootCount(int extrusions);

// Fails unless there is a sheet for each size of panel and each length of foot.
QString ShowLastPartSheets();

// A leader for each group of identical extrusions, or of panels, on the tag sheet in front.
QString ExtrusionTagScript();
QString PanelTagScript();

// An extrusion beside the frame.
QString OneMorePartScript();

}  // namespace bench
