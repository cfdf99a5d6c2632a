// Shows which extrusions are machined, by moving them to a layer of their own. Each remembers the
// layer that it came from, and the next run takes them all back.

#include <map>

#include "host/drawing/drawing.h"
#include "host/editor/display.h"
#include "host/editor/status.h"
#include "kelvaro/bom/program_layers.h"
#include "kelvaro/catalogue/machining_tables.h"
#include "kelvaro/core/entity_xdata.h"
#include "kelvaro/core/extrusion_faces.h"
#include "kelvaro/core/part_groups.h"

namespace kelvaro {
namespace {

bool HasOperations(const ExtrusionRecord& bar) {
    return !bar.StartTaps.empty() || !bar.EndTaps.empty() ||
           std::ranges::any_of(kFaces, [&](Face face) { return !OperationsOf(bar, face).empty(); });
}

bool IsHighlighted(const ExtrusionRecord& bar) {
    return OpenForRead(bar.Id)->hasXData(key::kIsHighlighted.text);
}

void Highlight(AcDbEntity& bar) {
    EntityXData xdata(bar);
    xdata.SetString(key::kIsHighlighted, kXdText, bar.layer());
    xdata.Save();
    bar.setLayer("Extrusions with Operations");
}

void Restore(AcDbEntity& bar) {
    EntityXData xdata(bar);
    // Its own layer stood empty meanwhile, and may have been purged.
    if (bar.setLayer(xdata.GetString(key::kIsHighlighted).value_or("")) != Acad::eOk)
        bar.setLayer(bar.database()->layerZero());
    xdata.RemoveKey(key::kIsHighlighted);
}

// A bar that cannot move would otherwise leave the user wondering why the highlight is not whole.
void ReportLockedBars(const std::map<QString, int>& lockedOnLayer) {
    for (const auto& [layer, count] : lockedOnLayer) {
        acutPrintf(QString("\nThe layer \"%1\" is locked: %2 extrusion%3 with operations stayed "
                           "where %4.")
                       .arg(layer)
                       .arg(count)
                       .arg(count == 1 ? "" : "s")
                       .arg(count == 1 ? "it is" : "they are"));
    }
}

}  // namespace

int ShowExtrusionsWithOperations() {
    CreateProgramLayers();
    LoadMachiningTables();
    const std::vector<ExtrusionRecord> bars = CollectModelExtrusions();
    const bool restoring = std::ranges::any_of(bars, IsHighlighted);
    std::map<QString, int> lockedOnLayer;
    for (const ExtrusionRecord& bar : bars) {
        if (!(restoring ? IsHighlighted(bar) : HasOperations(bar))) continue;
        if (const auto entity = OpenForWrite<AcDbEntity>(bar.Id)) {
            restoring ? Restore(*entity) : Highlight(*entity);
        } else {
            ++lockedOnLayer[OpenForRead<AcDbEntity>(bar.Id)->layer()];
        }
    }
    ReportLockedBars(lockedOnLayer);
    return RTNORM;
}

}  // namespace kelvaro
