// Records an end tap on one or both ends of an extrusion. Nothing is drawn: the tap exists only in
// the xdata, where the BOM finds it.

#include "kelvaro/bom/program_layers.h"
#include "kelvaro/core/block_library.h"
#include "kelvaro/core/extrusion_record.h"
#include "kelvaro/core/picking.h"
#include "kelvaro/placement/end_keys.h"
#include "kelvaro/placement/placement_dialogs.h"
#include "kelvaro/placement/slot_prompt.h"

namespace kelvaro {
namespace {

// Asks which ends to tap, has the user pick an extrusion, and stores the tap's part number under
// one key for each of those ends. The ends are asked for first in each round, because the wording
// of the pick prompt depends on them and a single end is found from where the pick lies.
QString TapPrompt(Ends ends) {
    return ends == Ends::Both ? "\nSelect the Extrusion that Recieves the Tap: "
                              : "\nSelect the Extrusion near the end that Recieves the Tap: ";
}

bool RecordTap(const Pick& pick, Ends ends, const QString& tapPart) {
    EntityXData xdata(pick.id);
    const ExtrusionRecord extrusion = LoadExtrusionRecord(xdata, false);
    // Runs from the origin to the far end, so that the pick can be compared with both.
    const AcGeLineSeg3d axis(extrusion.Origin, extrusion.Normal * extrusion.Length);
    const QStringList keys =
        ends == Ends::Both
            ? QStringList{kStartEnd.tap, kFarEnd.tap}
            : QStringList{(IsNearerStart(pick.point, axis) ? kStartEnd : kFarEnd).tap};
    // One existing tap is enough to refuse both ends, and the test comes before the first write,
    // so a refusal leaves the xdata as it was.
    if (xdata.HasAnyKey(keys)) {
        ShowSelectionError(ends == Ends::Both
                               ? "Selected extrusion already has a tap at one or both ends."
                               : "Selected extrusion already has a tap at the selected end.");
        return false;
    }
    for (const QString& key : keys) xdata.SetString(key, kXdText, tapPart);
    return xdata.Save();
}

}  // namespace

int PlaceTap() {
    const auto part = ChosenPart();
    if (!part) return RTNORM;
    CreateProgramLayers();
    do {
        const auto ends = placementDialogs.tapEnds();
        if (!ends) break;
        const auto pick = PickExtrusionToChange(TapPrompt(*ends));
        // A cancelled pick or a refused tap ends the command, even for a part that repeats.
        if (!pick || !RecordTap(*pick, *ends, PartNumberOf(part->number))) break;
    } while (part->repeat);
    return RTNORM;
}

}  // namespace kelvaro
