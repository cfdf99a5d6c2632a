// The module's commands, each named here alone: the function that runs it, its flags, the walk of
// the fault tests that visits it, and why it has no item in the menu when it has none. The module
// registers them from this table, and the tests find them through it. The menu itself is Kelvaro's,
// and its item for OVSTOWBAY names the command only by what the user types.
//
// STOWBAY_COMMANDS(COMMAND) gives each command a row COMMAND(name, handler, flags, walk,
// withoutMenuItem), for the command group "OVSTOWBAY". Its handler is `void handler()`.
// `withoutMenuItem` is empty for a command that has an item in the menu.

#pragma once

#include "common/command_row.h"

// clang-format off
#define STOWBAY_COMMANDS(COMMAND) \
    COMMAND("OVSTOWBAY", BrowseLibraries, ACRX_CMD_MODAL, "library", "") \
    COMMAND("OVSBOPEN", OpenPendingDrawing, ACRX_CMD_SESSION, "library", "the block library's Open runs it")
// clang-format on

namespace stowbay {

#define STOWBAY_COMMAND_ROW(name, handler, flags, walk, withoutMenuItem) \
    {name, walk, withoutMenuItem},
inline constexpr CommandRow kCommandRows[]{STOWBAY_COMMANDS(STOWBAY_COMMAND_ROW)};
#undef STOWBAY_COMMAND_ROW

}  // namespace stowbay
