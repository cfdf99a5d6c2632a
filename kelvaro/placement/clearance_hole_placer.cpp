// Records a clearance hole in a slot of an extrusion. Nothing is drawn.

#include "host/editor/host_api.h"
#include "kelvaro/bom/program_layers.h"
#include "kelvaro/core/block_library.h"
#include "kelvaro/core/entity_xdata.h"
#include "kelvaro/core/operations.h"
#include "kelvaro/core/picking.h"
#include "kelvaro/core/temp_ucs.h"
#include "kelvaro/placement/slot_picker.h"

namespace kelvaro {
namespace {

// Always from the start end, whichever end the slot's marker showed.
AcEdResult<double> AskDistance(const PickedSlot& picked) {
    // The UCS is laid on the face meanwhile, so that the cursor runs along the slot.
    const AcGePoint3d start = picked.slot.line.startPoint();
    acedCommand("_UCS", "_3", start, start + picked.direction, start + picked.offset);
    return acedGetDist("\nIndicate distance from end: ", AcGePoint3d::kOrigin);
}

}  // namespace

int PlaceClearanceHole() {
    const auto part = ChosenPart();
    if (!part) return RTNORM;
    CreateProgramLayers();
    do {
        const TempUcs world;
        const auto pick = PickExtrusionToChange("\nSelect an Extrusion: ");
        if (!pick) break;
        EntityXData xdata(pick->id);
        const ExtrusionRecord extrusion = LoadExtrusionRecord(xdata, false);
        const auto picked = PickSlot(SlotCandidates(extrusion), pick->point, extrusion.Length);
        if (!picked) break;
        const auto distance = AskDistance(*picked);
        if (!distance) continue;

        const AcGeLineSeg3d& slot = picked->slot.line;
        WriteOperation(
            xdata, {PartNumberOf(part->number), slot.startPoint() + slot.direction() * *distance,
                    -picked->slot.faceNormal});
        xdata.Save();
    } while (part->repeat);
    return RTNORM;
}

}  // namespace kelvaro
