// COPY puts copies of the selected entities at one place after another.

#include "host/commands/asking.h"
#include "host/commands/editing.h"
#include "host/commands/handlers.h"

namespace host {

void CopyCommand() {
    const AcDbObjectIdArray entities = SelectForEditing();
    if (entities.empty()) return;
    const AcGePoint3d base = AskForPoint("Specify base point: ");
    while (const auto offset =
               AskForDisplacement("Specify second point or <exit>: ", base, entities)) {
        TransformAll(CloneAll(entities), AcGeMatrix3d::translation(*offset));
    }
}

}  // namespace host
