// A corner of a panel's outline within reach of the fastener is cut by moving its vertex back along
// one edge and adding two, which leaves a rectangular notch of the size that the fastener's rule
// gives, its x along the edge that the fastener points along. Each notch is recorded on its
// fastener with the corner that it replaced, so that erasing the fastener gives the corner back.

#include "kelvaro/placement/panel_notcher.h"

#include "host/drawing/drawing.h"
#include "kelvaro/catalogue/module_values.h"
#include "kelvaro/catalogue/notch_rules.h"
#include "kelvaro/core/entity_xdata.h"
#include "kelvaro/core/working_drawing.h"
#include "kelvaro/placement/notch_record.h"
#include "support/message_box.h"

namespace kelvaro {
namespace {

constexpr double kCornerReach = 0.65;

// How far the notch reaches from the corner along its two edges.
struct Bite {
    AcGeVector3d back;
    AcGeVector3d on;
};

// The rule's x lies along the edge that runs the way the fastener points.
std::optional<Bite> BiteFor(const ProductRule& rule, const AcGeVector3d& direction,
                            const AcGeVector3d& toPrevious, const AcGeVector3d& toNext) {
    const auto along = [&](const AcGeVector3d& edge) {
        return direction.isEqualTo(edge, ModuleTolerance);
    };
    const Bite xBack{toPrevious * rule.XDim, toNext * rule.YDim};
    if (rule.XDim == rule.YDim) return xBack;
    if (along(toNext)) return Bite{toPrevious * rule.YDim, toNext * rule.XDim};
    if (along(toPrevious)) return xBack;
    if (along(-toNext) || along(-toPrevious))
        support::ShowWarning(
            "Unable to add requried notch due to very small edge lengths in close proximity to the "
            "fastener.",
            "Notch Failure");
    return std::nullopt;
}

NotchRecord CutCorner(AcDb3dPolyline& outline, AcDbObjectId vertexId, const Bite& bite) {
    const auto vertex = OpenForWrite<AcDb3dPolylineVertex>(vertexId);
    const AcGePoint3d corner = vertex->position();
    vertex->setPosition(corner + bite.back);
    const AcDbObjectId inner = outline.insertVertexAt(vertexId, corner + bite.back + bite.on);
    const AcDbObjectId last = outline.insertVertexAt(inner, corner + bite.on);
    return {outline.objectId(), {vertexId, inner, last}, corner};
}

// Answers how many corners it cut.
int NotchPanel(AcDb3dPolyline& outline, const ProductRule& rule,
               const std::vector<NotchingFastener>& fasteners) {
    int cut = 0;
    const AcDbObjectIdArray vertices = outline.vertexIds();
    const AcGePoint3dArray points = outline.points();
    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto fastener = std::ranges::find_if(fasteners, [&](const NotchingFastener& it) {
            return it.point.distanceTo(points[i]) <= kCornerReach;
        });
        if (fastener == fasteners.end()) continue;

        const auto toward = [&](std::size_t other) {
            return (points[other % count] - points[i]).normal(ModuleTolerance);
        };
        if (const auto bite =
                BiteFor(rule, fastener->direction, toward(i + count - 1), toward(i + 1))) {
            WriteNotchRecord(fastener->id, CutCorner(outline, vertices[i], *bite));
            ++cut;
        }
        ++i;  // the next vertex may be in reach too, and must not be cut again
    }
    return cut;
}

}  // namespace

AcDbObjectIdArray PanelsToNotch(const QString& fastenerPartNumber,
                                const ExtrusionRecord& extrusion) {
    LoadPanelNotchOppTable();
    if (!PanelNotchTable.contains(fastenerPartNumber)) return {};
    AcDbObjectIdArray panels;
    for (const auto& [index, link] :
         EntityXData(extrusion.Id).CollectByPrefix(key::kPanelLink, true))
        panels.push_back(IdOfHandle(link.Text));
    return panels;
}

void NotchPanelsAroundFasteners(const QString& fastenerPartNumber, const ExtrusionRecord& extrusion,
                                const std::vector<NotchingFastener>& fasteners) {
    const AcDbObjectIdArray panels = PanelsToNotch(fastenerPartNumber, extrusion);
    if (panels.empty()) return;
    const ProductRule rule = ResolveProductRule(fastenerPartNumber, extrusion.PartNumber);
    for (const AcDbObjectId panel : panels) {
        if (const auto outline = OpenForWrite<AcDb3dPolyline>(panel))
            BillNotches(*outline, rule.Part, NotchPanel(*outline, rule, fasteners));
    }
}

}  // namespace kelvaro
