// The module's commands, each named here alone: the function that runs it, why it has no item in
// the menu when it has none, and the walk of the fault tests that visits it. The module registers
// its commands from this table, and the tests find every command through it. A command's own file
// defines its handler and includes nothing of this, so that a new row rebuilds only the few files
// that read the table.
//
// KELVARO_COMMANDS(HOST, LISP) gives one row a command:
//   HOST(name, handler, walk, withoutMenuItem) for a command that the host runs by name, in the
//       group "PLMRORVANTA". Its handler is `void handler()`.
//   LISP(name, handler, walk, withoutMenuItem) for a "c:" function of each document's LISP, which
//       the host offers as a command of its name without the prefix. Its function code is its place
//       among the LISP rows, counted from 1, so a new one goes last. Its handler is
//       `int handler()`: it answers RTNORM, and reports its own errors to the user.
// `withoutMenuItem` is empty for a command that has an item in the menu.

#pragma once

#include "common/command_row.h"

// clang-format off
#define KELVARO_COMMANDS(HOST, LISP) \
    HOST("VLENPLACER", VLENPLACER, "workbench", "the block library starts it with the chosen profile") \
    HOST("PLACEWITHOPP", PLACEWITHOPP, "workbench", "the block library starts it with the chosen part") \
    LISP("c:kvroeid", CheckInterference, "workbench", "") \
    LISP("c:kvroeo", BrowseOperations, "tools", "") \
    LISP("c:kvroprefs", EditPreferences, "tools", "") \
    LISP("c:kvrodgen", GenerateDrawings, "workbench", "") \
    LISP("c:kvrobom", GenerateBom, "workbench", "") \
    LISP("c:kvrotag", TagExtrusions, "tools", "") \
    LISP("c:kvroptag", TagPanels, "panels", "") \
    LISP("c:kvroclist", CutList, "tools", "it does nothing: the bill of materials is the cut list") \
    LISP("c:kvrooq", OverrideQuantity, "tools", "") \
    LISP("c:kvrobomexport", ExportBom, "workbench", "") \
    LISP("c:kvrocust", BrowseCustomParts, "tools", "") \
    LISP("c:placeanchor", PlaceAnchor, "workbench", "the block library starts it with the chosen anchor") \
    LISP("c:placeendfast", PlaceEndFastener, "workbench", "the block library starts it with the chosen fastener") \
    LISP("c:placetslotcvr", PlaceTSlotCover, "tools", "the block library starts it with the chosen cover") \
    LISP("c:vareaplacer", PlacePanel, "machine_guard", "the block library starts it with the chosen panel") \
    LISP("c:phg", GeneratePanelHole, "machine_guard", "") \
    LISP("c:testforopen", TestForOpen, "tools", "a check for those who look into a drawing that cannot be changed") \
    LISP("c:defcalc", CalculateDeflection, "tools", "") \
    LISP("c:topplacer", PlaceTableTop, "workbench", "the block library starts it with the chosen table top") \
    LISP("c:spares", BrowseSpareParts, "tools", "") \
    LISP("c:setdimlfac", SetDimLfac, "tools", "") \
    LISP("c:toggleps", TogglePickStyle, "tools", "") \
    LISP("c:domiter", MiterExtrusion, "machine_guard", "") \
    LISP("c:kvrohelp", ShowHelp, "tools", "") \
    LISP("c:extswap", SwapExtrusions, "tools", "") \
    LISP("c:pnlswap", SwapPanels, "panels", "") \
    LISP("c:placeclearancehole", PlaceClearanceHole, "tools", "the block library starts it with the chosen hole") \
    LISP("c:placetap", PlaceTap, "tools", "the block library starts it with the chosen tap") \
    LISP("c:showoppedext", ShowExtrusionsWithOperations, "tools", "") \
    LISP("c:pnldxfout", ExportPanelDxf, "workbench", "") \
    LISP("c:auditopps", AuditOperations, "workbench", "") \
    LISP("c:shelfplacer", PlaceShelf, "workbench", "the block library starts it with the chosen shelf")
// clang-format on

// Gives a row nothing, for the kind of command that a use of the table leaves aside.
#define KELVARO_NO_ROW(...)

namespace kelvaro {

#define KELVARO_COMMAND_ROW(name, handler, walk, withoutMenuItem) {name, walk, withoutMenuItem},
inline constexpr CommandRow kCommandRows[]{
    KELVARO_COMMANDS(KELVARO_COMMAND_ROW, KELVARO_COMMAND_ROW)};
#undef KELVARO_COMMAND_ROW

}  // namespace kelvaro
