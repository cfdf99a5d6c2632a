// ROTATE turns the selected entities about the UCS z axis through a point.

#include "host/commands/asking.h"
#include "host/commands/editing.h"
#include "host/commands/handlers.h"

namespace host {

void RotateCommand() {
    const AcDbObjectIdArray entities = SelectForEditing();
    if (entities.empty()) return;
    const AcGePoint3d centre = AskForPoint("Specify base point: ");
    const auto angle = Optional(acedGetAngle("Specify rotation angle <0>: ", centre));
    if (!angle) return;
    const AcGeMatrix3d ucs = acedGetCurrentUCS();
    TransformAll(entities, AcGeMatrix3d::rotation(*angle, ucs.zAxis(), ucs * centre));
}

}  // namespace host
