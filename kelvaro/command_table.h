// The module's commands, each named here alone: the function that runs it, why it has no item in
// the menu when it has none, and the walk of the fault tests that visits it; then the menu as the
// user sees it. The module registers its commands from this table, the build writes the menu file
// from it, and the tests find every command through it. A command's own file defines its handler
// and includes nothing of this, so that a new row rebuilds only the few files that read the table.
//
// KELVARO_COMMANDS(HOST, LISP) gives each command one row:
//   HOST(name, handler, walk, withoutMenuItem) for a command that the host runs by name, in the
//       group "PLMRORVANTA". Its handler is `void handler()`.
//   LISP(name, handler, walk, withoutMenuItem) for a "c:" function of each document's LISP, which
//       the host offers as a command of its name without the prefix. Its function code is its place
//       among the LISP rows, counted from 1, so a new one goes last. Its handler is
//       `int handler()`: it answers RTNORM, and reports its own errors to the user.
// `withoutMenuItem` is empty for a command that has an item in kMenu.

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

// One line of the pull-down menu "Orvanta". A separator has neither id nor label; a submenu's title
// has no command, and the lines below it with a greater depth are its items.
struct MenuRow {
    int depth = 0;
    const char* id = "";
    const char* label = "";
    const char* command = "";  // as typed, of either module
    const char* help = "";     // what the status bar shows, before ": " and the command
};

// clang-format off
inline constexpr MenuRow kMenu[]{
    {0, "ID_library", "&Place Parts...", "OVSTOWBAY", "Choose a profile, fastener, panel or other part and place it"},
    {},
    {0, "ID_extrusions", "&Extrusions"},
    {1, "ID_operations", "&Operations Browser...", "KVROEO", "List, move and remove the machining of one extrusion"},
    {1, "ID_miter", "Cut &Miter...", "DOMITER", "Cut one or both ends of an extrusion at an angle"},
    {1, "ID_extswap", "&Swap Extrusions...", "EXTSWAP", "Replace extrusions by others of the same size"},
    {1, "ID_showopped", "Show or Hide &Which Are Machined", "SHOWOPPEDEXT", "Mark the extrusions that have operations, or take the marks back"},
    {0, "ID_panels", "Pa&nels"},
    {1, "ID_holes", "Add &Hole...", "PHG", "Put a round or rectangular hole into a panel"},
    {1, "ID_pnlswap", "&Swap Panels...", "PNLSWAP", "Replace the material of panels"},
    {0, "ID_checks", "&Check"},
    {1, "ID_interference", "&Interference", "KVROEID", "Find solids that overlap"},
    {1, "ID_audit", "&Audit Operations", "AUDITOPPS", "Find broken links between parts and extrusions"},
    {1, "ID_deflection", "&Deflection Calculator...", "DEFCALC", "Work out how far a loaded extrusion bends"},
    {},
    {0, "ID_bom", "Generate &Bill of Materials...", "KVROBOM", "List and price everything in the model on the BOM sheets"},
    {0, "ID_adjust", "&Adjust Bill of Materials"},
    {1, "ID_override", "Override &Quantity...", "KVROOQ", "Add to the quantity of a part, on every line of the bill of materials that lists it"},
    {1, "ID_spares", "&Spare Parts...", "SPARES", "Add catalogue parts that ship loose"},
    {1, "ID_custom", "&Custom Parts...", "KVROCUST", "Add parts that are not in the catalogue"},
    {0, "ID_drawings", "Generate &Drawings...", "KVRODGEN", "Make the assembly views and the part sheets"},
    {0, "ID_annotate", "Anno&tate"},
    {1, "ID_tag", "Tag &Extrusions", "KVROTAG", "Label the extrusions with running numbers of their own, not their BOM item numbers"},
    {1, "ID_ptag", "Tag &Panels", "KVROPTAG", "Label the panels with their item numbers"},
    {1, "ID_dimlfac", "Set &Dimension Scale", "SETDIMLFAC", "Make dimensions on a sheet show true sizes"},
    {0, "ID_export", "E&xport"},
    {1, "ID_workbook", "Bill of Materials as &Workbook...", "KVROBOMEXPORT", "Save the bill of materials as a spreadsheet"},
    {1, "ID_paneldxf", "Panel &Cutting Files...", "PNLDXFOUT", "Write one DXF file for each distinct panel"},
    {},
    {0, "ID_pickstyle", "Toggle &Group Selection", "TOGGLEPS", "Switch the selection of whole groups on or off"},
    {0, "ID_prefs", "P&references...", "KVROPREFS", "Set layers, colours and linetypes"},
    {0, "ID_help", "&Help", "KVROHELP", "Open the guide to all commands"},
};
// clang-format on

}  // namespace kelvaro
