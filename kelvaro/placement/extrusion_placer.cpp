// Places extrusions of the profile that was chosen in the block library. They run along the z axis
// of the current UCS.

#include "host/editor/host_api.h"
#include "kelvaro/bom/length_error.h"
#include "kelvaro/bom/part_drawings.h"
#include "kelvaro/bom/program_layers.h"
#include "kelvaro/bom/regenerate_bom.h"
#include "kelvaro/catalogue/catalogue_columns.h"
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

// A row that was read but gives no size is told apart from one that could not be read.
QString WhyNoCatalogueData(const QString& partNumber, const ExtrusionProfile& profile) {
    const QString later =
        " Its size and slots are filled in once the database %1, by the next "
        "command that uses the bar or by AUDITOPPS.";
    if (profile.Id.isEmpty())
        return "\nThe bar has no catalogue data: " + partNumber +
               " could not be read from the product database." + later.arg("can be read");
    QStringList sizes;
    for (const auto& [column, value] : {std::pair(products::Ext_XDIM.name, profile.XDim),
                                        {products::Ext_YDIM.name, profile.YDim}})
        if (value <= 0) sizes << QString("the %1 %2").arg(column, support::ShortestText(value));
    return "\nThe bar has no catalogue data: the product database gives " + partNumber + ' ' +
           sizes.join(" and ") +
           (sizes.size() == 1 ? ", which is not a size." : ", which are not sizes.") +
           later.arg("gives one");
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
            acutPrintf(WhyNoCatalogueData(part->number, profile));
    } while (part->repeat);
    RegenerateBomIfPresent();
}

}  // namespace kelvaro
