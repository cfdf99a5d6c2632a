// LAYOUT switches tabs; on a sheet, MSPACE enters a viewport and PSPACE returns to the paper.

#include "host/commands/asking.h"
#include "host/commands/handlers.h"
#include "host/drawing/drawing.h"
#include "host/editor/current_space.h"

namespace host {
namespace {

void RequireSheet() {
    if (WorkingDatabase().tilemode()) throw CommandError("Not allowed on the Model tab.");
}

}  // namespace

void LayoutCommand() {
    const QString name = Required(acedGetString("Enter layout to make current: "));
    if (WorkingDatabase().layoutManager()->setCurrentLayout(name) != Acad::eOk) {
        throw CommandError(QString("There is no layout named \"%1\".").arg(name));
    }
}

void ModelSpaceCommand() {
    RequireSheet();
    if (!ActiveViewport().isNull()) return;
    const AcDbObjectIdArray viewports = ModelViewports();
    if (viewports.empty()) throw CommandError("The layout has no viewport.");
    SetActiveViewport(viewports.back());
}

void PaperSpaceCommand() {
    RequireSheet();
    SetActiveViewport({});
}

}  // namespace host
