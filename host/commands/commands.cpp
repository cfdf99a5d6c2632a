#include "host/commands/commands.h"

#include "host/commands/handlers.h"
#include "host/editor/command_stack.h"

namespace host {

void RegisterHostCommands() {
    constexpr int kPlain = ACRX_CMD_MODAL;
    constexpr int kEdits = ACRX_CMD_USEPICKSET;
    constexpr int kSession = ACRX_CMD_SESSION;
    const struct {
        const char* name;
        void (*handler)();
        int flags;
    } commands[] = {
        {"NEW", NewCommand, kSession},
        {"OPEN", OpenCommand, kSession},
        {"SAVE", SaveCommand, kSession},
        {"SAVEAS", SaveAsCommand, kSession},
        {"CLOSE", CloseCommand, kSession},
        {"QUIT", QuitCommand, kSession},
        {"U", UndoCommand, kSession},
        {"REDO", RedoCommand, kSession},
        {"ERASE", EraseCommand, kEdits},
        {"MOVE", MoveCommand, kEdits},
        {"COPY", CopyCommand, kEdits},
        {"ROTATE", RotateCommand, kEdits},
        {"MIRROR", MirrorCommand, kEdits},
        {"EXPLODE", ExplodeCommand, kEdits},
        {"REGION", RegionCommand, kEdits},
        {"INSERT", InsertCommand, kPlain},
        {"-INSERT", InsertCommand, kPlain},
        {"-XREF", XrefCommand, kPlain},
        {"UCS", UcsCommand, kPlain},
        {"LAYOUT", LayoutCommand, kPlain},
        {"MSPACE", ModelSpaceCommand, kPlain},
        {"PSPACE", PaperSpaceCommand, kPlain},
        {"SHADEMODE", ShadeModeCommand, kPlain},
        {"VPOINT", ViewPointCommand, kPlain},
        {"ZOOM", ZoomCommand, kPlain},
        {"REGEN", RegenCommand, kPlain},
        {"SETVAR", SetVarCommand, kPlain},
        {"MENULOAD", MenuLoadCommand, kPlain},
    };
    for (const auto& [name, handler, flags] : commands) {
        acedRegCmds()->addCommand("HOST", name, name, flags, handler);
    }
}

}  // namespace host
