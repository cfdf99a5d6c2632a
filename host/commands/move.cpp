// MOVE shifts the selected entities from one point to another.

#include "host/commands/asking.h"
#include "host/commands/editing.h"
#include "host/commands/handlers.h"

namespace host {

void MoveCommand() {
    const AcDbObjectIdArray entities = SelectForEditing();
    if (entities.empty()) return;
    const AcGePoint3d base = AskForPoint("Specify base point: ");
    const AcGeVector3d offset =
        AskForDisplacement("Specify second point or <use first point as displacement>: ", base,
                           entities)
            .value_or(acedGetCurrentUCS() * base.asVector());
    TransformAll(entities, AcGeMatrix3d::translation(offset));
}

}  // namespace host
