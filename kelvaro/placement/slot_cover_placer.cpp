// Records T-slot covers on an extrusion, one key each. Nothing is drawn.

#include "host/editor/host_api.h"
#include "kelvaro/bom/regenerate_bom.h"
#include "kelvaro/core/block_library.h"
#include "kelvaro/core/entity_xdata.h"
#include "kelvaro/core/picking.h"

namespace kelvaro {

// Asks for an extrusion and a quantity, and writes the chosen part's number that many times to the
// extrusion's xdata. The BOM is regenerated once, after the last round.
int PlaceTSlotCover() {
    const auto part = ChosenPart();
    if (!part) return RTNORM;
    do {
        const auto pick =
            PickExtrusionToChange("\nSelect the Extrusion that Recieves the T-Slot Cover: ");
        if (!pick) return RTNORM;
        const auto answer = acedGetInt("\nEnter the quantity of T-Slot Covers to add <1>:");
        // Enter alone gives RTNONE and stands for the offered 1.
        if (!answer && answer.status != RTNONE) return RTNORM;

        EntityXData xdata(pick->id);
        const int first = xdata.NextIndex(key::kTsCoverPn);
        // With `first` at 3 and a quantity of 2, this fills indices 3 and 4. A quantity of zero or
        // less adds no key.
        for (int i = 0; i < (answer ? *answer : 1); ++i)
            xdata.SetString(key::kTsCoverPn[first + i], kXdText, part->number);
        xdata.Save();
    } while (part->repeat);
    RegenerateBomIfPresent();
    return RTNORM;
}

}  // namespace kelvaro
