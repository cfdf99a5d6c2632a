// What the tests of the part tools share.

#pragma once

#include <gmock/gmock.h>

#include "kelvaro/core/entity_xdata.h"
#include "kelvaro/core/extrusion_record.h"
#include "tests/harness/frame_session.h"

namespace kelvaro {

using harness::At;
using harness::Handent;
using testing::ElementsAre;
using testing::IsEmpty;
using P = AcGePoint3d;
using V = AcGeVector3d;

class ToolSession : public harness::FrameSession {
protected:
    // From (0, y, 0) to (20, y + 1.5, 1.5); its top face is z = 1.5.
    AcDbObjectId Bar(double y = 0) { return PlaceBar(kSquare, {0, y, 0}, V::kXAxis, 20); }

    // In the slot that runs through `pick`.
    void Drill(const P& pick, double distance) {
        Choose("15RB2211");
        Play("PLACECLEARANCEHOLE\n" + At(pick) + "\n\n" + QString::number(distance));
    }

    static void Lock(const QString& layer) {
        OpenForWrite<AcDbLayerTableRecord>(LookUp(Drawing().layerTableId(), layer))
            ->setIsLocked(true);
    }

    static QString LayerOf(AcDbObjectId id) { return OpenForRead<AcDbEntity>(id)->layer(); }

    // Ids from before are void afterwards.
    void Reopen() { Play("SAVEAS\nframe.dxf\nCLOSE\nOPEN\nframe.dxf"); }
};

}  // namespace kelvaro
