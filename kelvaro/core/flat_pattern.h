// A panel, shelf or table top laid flat in the XY plane, as its drawing and its cutting file show
// it.

#pragma once

#include "host/drawing/entity.h"
#include "kelvaro/core/panel_record.h"

namespace kelvaro {

struct FlatPattern {
    struct RoundHole {
        AcGePoint3d centre;
        double radius = 0;
    };

    AcGePoint3dArray outline;          // counter-clockwise; empty for an entity that has none
    AcGePoint3dArray operationPoints;  // one for each of the record's OperationParts
    std::vector<RoundHole> roundHoles;
    std::vector<AcGePoint3dArray> cutouts;

    // Closed polylines and circles, with a tiny circle on each operation point.
    std::vector<std::unique_ptr<AcDbEntity>> Entities() const;

    // `matrix` must scale evenly.
    void TransformBy(const AcGeMatrix3d& matrix);
};

FlatPattern FlattenPanel(const PanelRecord& panel);

// The corners for a closed lightweight polyline.
BulgeLoop AsLoop(const AcGePoint3dArray& points);

}  // namespace kelvaro
