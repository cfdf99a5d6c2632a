// Stowbay's door into the host: the application messages, start-up and shut-down.

#include "host/editor/command_stack.h"
#include "host/editor/dynamic_linker.h"
#include "stowbay/command_table.h"
#include "stowbay/library/cmd_line.h"
#include "stowbay/library/lisp_interface.h"
#include "stowbay/library/log.h"
#include "stowbay/library/settings_data.h"
#include "stowbay/library/temp_copy.h"
#include "stowbay/library/toolbar.h"

namespace stowbay {

#define STOWBAY_DECLARE(name, handler, ...) void handler();
STOWBAY_COMMANDS(STOWBAY_DECLARE)
#undef STOWBAY_DECLARE

namespace {

constexpr const char* kCommandGroup = "OVSTOWBAY";

void InitModule() {
    WriteLog("Stowbay loaded");
    RemoveStaleCopies();
#define STOWBAY_ADD_COMMAND(name, handler, flags, ...) \
    acedRegCmds()->addCommand(kCommandGroup, name, name, flags, handler);
    STOWBAY_COMMANDS(STOWBAY_ADD_COMMAND)
#undef STOWBAY_ADD_COMMAND
    PelmoraSetupToolbar();
    acedEditor()->addReactor(&TheCmdLine());
}

void UnloadModule() {
    WriteLog("Stowbay unloaded");
    RemoveToolbarButton();
    acedRegCmds()->removeGroup(kCommandGroup);
    acedEditor()->removeReactor(&TheCmdLine());
    // The file stays mapped, and a later start-up must find it as new. This also deletes the
    // temporary copies that were never released.
    TheCmdLine() = {};
    ResetSettings();
}

}  // namespace
}  // namespace stowbay

AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void*) {
    switch (message) {
        case AcRx::kInitAppMsg: stowbay::InitModule(); break;
        case AcRx::kUnloadAppMsg: stowbay::UnloadModule(); break;
        case AcRx::kLoadDwgMsg: stowbay::DefineLispFunctions(); break;
        default: break;
    }
    return AcRx::kRetOK;
}

int acrxGetApiVersion() {
    return kAcrxApiVersion;
}
