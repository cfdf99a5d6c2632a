// Places extrusions of the profile that was chosen in the block library. They run along the z axis
// of the current UCS.

#include "host/editor/host_api.h"
#include "kelvaro/bom/length_error.h"
#include "kelvaro/bom/part_drawings.h"
#include "kelvaro/bom/program_layers.h"
#include "kelvaro/bom/regenerate_bom.h"
#include "kelvaro/catalogue/product_lookups.h"
#include "kelvaro/core/block_library.h"
#include "kelvaro/core/picking.h"
#include "kelvaro/core/profile_keys.h"
#include "kelvaro/placement/block_placement.h"
#include "kelvaro/placement/extrusion_solid.h"
#include "support/number_text.h"

namespace kelvaro {

namespace {

// 0 when the user gives none.
double AskLength(const AcGePoint3d& start) {
    // The UCS is stood upright meanwhile, so that the cursor can show a length along the bar.
    const ScopedUcs usersUcs;
    const AcGePoint3d origin = acedTrans(start, AcEdCoords::World, AcEdCoords::Ucs);
    acedCommand("_UCS", "M", origin, "_UCS", "X", -90.0);
    const auto length = acedGetDist("\nEnter Length of Extrusion: ", AcGePoint3d::kOrigin);
    return length ? *length : 0;
}

bool CheckLength(const QString& partNumber, double length) {
    const double maximum = GetProductMaxLen(partNumber);
    if (maximum <= 0 || std::abs(length) <= maximum) return true;
    ShowExtrusionTooLong(partNumber, maximum);
    return false;
}

}  // namespace

void VLENPLACER() {
    const ProgramLayers layers = CreateProgramLayers();
    const auto part = ChosenDrawing();
    if (!part || !CheckLayersWritable({layers.zero})) return;
    const AcGeVector3d direction = acedGetCurrentUCS().zAxis();

    double length = 0;  // asked for once, also when the placing repeats
    bool told = false;
    do {
        if (length != 0)
            acutPrintf(QString("\nThe next extrusion is %1 long, as the first. Enter or Escape "
                               "ends.\n")
                           .arg(support::ShortestText(length)));
        const auto drawing = ReadPartDrawing(part->drawing);
        if (!drawing) return ReportPartFailure(part->drawing, drawing.status);
        const auto placed = AskBlockPlacement(*drawing.database);
        if (!placed) return;
        if (length == 0) length = AskLength(placed->position);
        if (length == 0 || !CheckLength(part->number, length)) return;
        const ExtrusionProfile profile = LoadExtrusionProfile(part->number);
        BuildExtrusionSolid(WorkingDatabase().modelSpaceId(), part->drawing,
                            {placed->position, direction, placed->rotation, length}, "0", profile);
        if (!HasCatalogueData(profile) && !std::exchange(told, true))
            acutPrintf("\nThe bar has no catalogue data: " + part->number +
                       " could not be read from the product database. Its size and slots are "
                       "filled in once the database can be read, by the next command that uses "
                       "the bar or by AUDITOPPS.");
    } while (part->repeat);
    RegenerateBomIfPresent();
}

}  // namespace kelvaro
