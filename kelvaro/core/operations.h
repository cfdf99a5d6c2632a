// An operation is a machining step, recorded as one index of the "KVRO-OPP-" lists of an extrusion
// or panel. Here operations are written, located and removed.

#pragma once

#include <QString>

#include "kelvaro/core/entity_xdata.h"
#include "kelvaro/core/extrusion_record.h"

namespace kelvaro {

struct OperationPlacement {
    QString PartNumber;
    AcGePoint3d Point;  // in world coordinates
    AcGeVector3d Direction;
    QString FastenerHandle;  // empty when there is no fastener
    bool Notch = false;
};

// Updates the operation at that point, or adds one. The caller saves `xdata`.
void WriteOperation(EntityXData& xdata, const OperationPlacement& placement);
// Adds one also where another lies.
void AddOperation(EntityXData& xdata, const OperationPlacement& placement);

// Fills the entry's slot fields from its Point, and answers its SlotName: "SE" or "EE" at an end
// slot point, "B0", "T1" and so on near a slot line, else "NOSLOT".
QString LocateOperationSlot(OperationEntry& entry, const ExtrusionRecord& record);

// Removes an operation or end tap from its extrusion, and leaves its fastener alone. False when the
// extrusion cannot be written.
bool RemoveOperation(const OperationEntry& entry);

// Takes all that refers to `part` out of the partner that its `linkKey` names: links, the part's
// operations, and the tap of an end whose last fastener it was. Also on a locked layer: the
// partner follows the part.
void RemoveBackLinks(const EntityXData& part, const QString& linkKey);

// Removes a fastener or tap from its extrusions and erases it. False, and nothing changes, when it
// has no xdata or cannot be written.
bool UnlinkPart(AcDbObjectId part);

}  // namespace kelvaro
