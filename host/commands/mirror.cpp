// MIRROR reflects the selected entities in the plane that stands on a line of the UCS.

#include "host/commands/asking.h"
#include "host/commands/editing.h"
#include "host/commands/handlers.h"

namespace host {

void MirrorCommand() {
    const AcDbObjectIdArray entities = SelectForEditing();
    if (entities.empty()) return;
    const AcGePoint3d first = AskForPoint("Specify first point of mirror line: ");
    const AcGePoint3d second = AskForPoint("Specify second point of mirror line: ", first);
    const AcGeVector3d across = (second - first).crossProduct(AcGeVector3d::kZAxis);
    if (across.isZeroLength()) throw CommandError("The two points must differ in x or y.");
    const bool inPlace = AskForOption("Erase source objects?", "Yes No", "No") == "Yes";

    const AcGeMatrix3d ucs = acedGetCurrentUCS();
    const AcGePlane mirror(ucs * first, (ucs * across).normal());
    TransformAll(inPlace ? entities : CloneAll(entities), AcGeMatrix3d::mirroring(mirror));
}

}  // namespace host
