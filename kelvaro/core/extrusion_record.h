// A snapshot of one placed extrusion, read from its xdata. Nothing writes it back.
//
// Places across the profile are (a, b), along XDir and YDir from Origin. The bottom face is b = 0,
// the right face a = 0, the top face b = YDim and the left face a = XDim. A mirrored extrusion has
// Normal opposite to XDir x YDir.

#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "host/drawing/object_id.h"
#include "host/geometry/line.h"
#include "host/geometry/plane.h"

namespace kelvaro {

class EntityXData;

inline constexpr int kStartTapIndex = -1;
inline constexpr int kEndTapIndex = -2;

// An operation on a long face, an end fastener or an end tap.
struct OperationEntry {
    QString PartNumber;  // of the fastener in upper case, or of the tap
    AcDbObjectId FastenerId;
    AcDbObjectId ThruLinkId;  // the fastener's own links
    AcDbObjectId TapLinkId;
    AcDbObjectId ExtrusionId;
    QString SlotName;  // such as "B0"; empty for end fasteners and taps
    int SlotIndex = 0;
    double SlotDistance = 0;  // from the start end
    bool NearEnd = false;     // at least as near the far end as the start
    AcGePoint3d Point;
    AcGeVector3d Direction;
    AcGeVector3d Inward;  // from the nearer end into the extrusion; not for end fasteners
    QString OperationPart;
    QString SlotLetterCode;
    bool FixedPosition = false;
    bool Notch = false;            // the fastener notches the framed panels
    AcGePoint3d FastenerPosition;  // set when it does
    int Index = 0;                 // of its keys, or one of the two tap indexes
};

using OperationList = std::vector<OperationEntry>;

struct ExtrusionFace {
    QStringList Names;        // the PartNumber of each entry on the face
    AcGePoint3dArray Points;  // and its Point
    AcGePlane Plane;          // from a corner; on a long face x runs along the extrusion
};

struct ExtrusionRecord {
    AcDbObjectId Id;
    AcGePoint3d Origin;
    AcGeVector3d Normal;  // from the start end to the far end
    AcGeVector3d XDir;
    AcGeVector3d YDir;
    double Rotation = 0;
    double Length = 0;
    QString PartNumber;
    double XDim = 0;
    double YDim = 0;
    QString Handle;
    QString Sheet;

    // Centre lines on the faces, each from the start end to the far end.
    std::vector<AcGeLineSeg3d> BottomSlots, RightSlots, TopSlots, LeftSlots;
    // Where slots of neighbouring faces cross on the ends, else the profile's centre. Never empty.
    AcGePoint3dArray StartSlotPoints, EndSlotPoints;

    // Only when loaded with operations.
    OperationList StartFasteners, StartTaps, EndFasteners, EndTaps;
    OperationList BottomOps, TopOps, LeftOps, RightOps;
    QStringList TSlotCovers;
    double Miter1 = 0;
    double Miter2 = 0;
    int MiterKeepFace = 0;
    int MiterMode = 0;

    // From ComputeExtrusionGeometry.
    ExtrusionFace StartFace, EndFace;
    std::vector<ExtrusionFace> SideFaces;  // top, right, bottom, left
    AcGePoint3d Centre;

    // From GroupIdenticalExtrusions.
    int BomSortGroup = 0;
};

// Whatever the entity lacks stays zero or empty. Links are followed in the entity's own database.
ExtrusionRecord LoadExtrusionRecord(AcDbObjectId entity, bool withOperations = true);
// The same from xdata that has been read already.
ExtrusionRecord LoadExtrusionRecord(const EntityXData& xdata, bool withOperations = true);

// Adds the faces and the centre.
void ComputeExtrusionGeometry(ExtrusionRecord& record);

// Loaded with operations, and with its geometry computed.
ExtrusionRecord LoadCompleteExtrusion(AcDbObjectId entity);

QStringList CollectEntries(const OperationList& entries);  // their part numbers
AcGePoint3dArray CollectEntryPoints(const OperationList& entries);

}  // namespace kelvaro
