// Shows which extrusions are machined, by moving them to a layer of their own. Each remembers the
// layer that it came from, and the next run takes them all back.

#include "host/drawing/drawing.h"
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

}  // namespace

int ShowExtrusionsWithOperations() {
    CreateProgramLayers();
    LoadMachiningTables();
    const std::vector<ExtrusionRecord> bars = CollectModelExtrusions();
    const bool restoring = std::ranges::any_of(bars, IsHighlighted);
    for (const ExtrusionRecord& bar : bars) {
        if (!(restoring ? IsHighlighted(bar) : HasOperations(bar))) continue;
        if (const auto entity = OpenForWrite<AcDbEntity>(bar.Id))
            restoring ? Restore(*entity) : Highlight(*entity);
    }
    return RTNORM;
}

}  // namespace kelvaro
