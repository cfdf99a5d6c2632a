// A snapshot of one panel, shelf or table top, read from its xdata. A panel is a closed 3D polyline
// with an associative hatch; a shelf and a top are solids.

#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

#include "host/drawing/object_id.h"
#include "host/geometry/vector.h"

namespace kelvaro {

struct PanelRecord {
    PanelRecord() = default;
    explicit PanelRecord(AcDbObjectId entity);

    bool Valid = false;  // when false, nothing else is filled
    AcDbObjectId Id;
    AcDbObjectId HatchId;  // null for a solid
    double Depth = 0;
    QString PartNumber;
    double Width = 0;
    double Thickness = 0;  // 0 for a panel
    QString HatchHandle;
    AcGePoint3d Origin;
    std::map<QString, int> OperationPartCounts;  // of all operations, notches and holes
    QStringList OperationParts;                  // without notches and holes
    AcGePoint3dArray OperationPoints;            // one for each of OperationParts
    AcDbObjectIdArray HoleIds;
    QString Sheet;
    QString GasketPart;
    double GasketLength = 0;
    QString Eopp;
    QStringList MountBrackets;  // one empty entry when there are none
    int MountQty = 0;
    int PanelTag = 0;
    int Series = 0;  // of the frame, such as 15; 0 when unknown
};

}  // namespace kelvaro
