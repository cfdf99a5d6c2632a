// U takes the last command back, and REDO brings it back.

#include "host/commands/asking.h"
#include "host/commands/handlers.h"
#include "host/drawing/drawing.h"

namespace host {

void UndoCommand() {
    const auto step = WorkingDatabase().undoController()->undo();
    acutPrintf(step ? "Undone: " + *step + '\n' : "Nothing to undo\n");
}

void RedoCommand() {
    const auto step = WorkingDatabase().undoController()->redo();
    acutPrintf(step ? "Redone: " + *step + '\n' : "Nothing to redo\n");
}

}  // namespace host
