// Shows where solids overlap: what each pair has in common is added to the model as a red solid.

#include "host/drawing/drawing.h"
#include "host/editor/host_api.h"
#include "host/geometry/overlapping_pairs.h"
#include "host/solids/solid.h"
#include "kelvaro/bom/program_layers.h"
#include "kelvaro/core/picking.h"

namespace kelvaro {
namespace {

struct Conflicts {
    int found = 0;
    int withoutSolid = 0;
};

// The pairs whose bodies may overlap. Most pairs of a sound frame only touch, and a boolean
// operation would find nothing in common, so each body's box is measured once and not per pair.
std::vector<IndexPair> Neighbours(const AcDbObjectIdArray& solids) {
    std::vector<AcDbExtents> boxes;
    std::vector<OrientedBox> bodies;
    for (const AcDbObjectId id : solids) {
        // A solid of another program is kept, but has no body to test.
        const auto solid = OpenForRead<AcDb3dSolid>(id);
        boxes.push_back(solid ? solid->getGeomExtents() : AcDbExtents());
        bodies.push_back(solid ? solid->orientedBox() : OrientedBox());
    }
    std::vector<IndexPair> pairs = OverlappingPairs(boxes);
    std::erase_if(pairs, [&](const IndexPair& pair) {
        return !bodies[pair.first].Penetrates(bodies[pair.second]);
    });
    return pairs;
}

Conflicts AddConflictSolids(const AcDbObjectIdArray& solids, AcDbObjectId layer) {
    BusyScope busy("Checking for interference");
    const std::vector<IndexPair> pairs = Neighbours(solids);
    Conflicts conflicts;
    std::size_t done = 0;
    for (const auto& [i, j] : pairs) {
        busy.SetProgress(done++, pairs.size());
        auto [status, common] = OpenForRead<AcDb3dSolid>(solids[i])->checkInterference(
            *OpenForRead<AcDb3dSolid>(solids[j]));
        if (common) {
            ++conflicts.found;
            common->setLayer(layer);
            AppendEntity(WorkingDatabase().modelSpaceId(), std::move(common));
        } else if (status != Acad::eOk) {
            // Their boxes reach into one another, so the pair must not pass as sound.
            ++conflicts.found;
            ++conflicts.withoutSolid;
        }
    }
    return conflicts;
}

}  // namespace

int CheckInterference() {
    const AcDbObjectId layer = CreateProgramLayers().interferenceSolids;
    const auto solids = acedSSGet("3DSOLID", "\nSelect Extrusions to check interferences on: ");
    if (!solids) {
        PrintSelectionFailed();
        return RTNORM;
    }
    const Conflicts conflicts = AddConflictSolids(*solids, layer);
    acutPrintf(QString("\nFound %1 conflict(s).").arg(conflicts.found));
    if (conflicts.withoutSolid > 0)
        acutPrintf(QString("  Unable to create %1 conflict solid(s).").arg(conflicts.withoutSolid));
    return RTNORM;
}

}  // namespace kelvaro
