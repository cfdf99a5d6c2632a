#include "kelvaro/placement/notch_record.h"

#include "host/drawing/drawing.h"
#include "kelvaro/catalogue/notch_rules.h"
#include "kelvaro/core/entity_xdata.h"
#include "kelvaro/core/reactor_pause.h"
#include "kelvaro/placement/notch_removal.h"

namespace kelvaro {

void WriteNotchRecord(AcDbObjectId fastener, const NotchRecord& record) {
    // The panel is notched whether or not the fastener's layer is locked.
    const auto reference = ForceOpenForWrite<AcDbBlockReference>(fastener);
    if (!reference) return;
    EntityXData xdata(*reference);
    xdata.SetLink(key::kNotchLinkPl, record.outline);
    for (int i = 0; i < 3; ++i) xdata.SetLink(key::kNotchLink[i + 1], record.vertices[i]);
    xdata.SetPoint(key::kNotchCrPt, kXdPoint, record.corner);
    xdata.Save();
}

void BillNotches(AcDb3dPolyline& outline, const QString& operation, int count) {
    if (count == 0 || operation.isEmpty()) return;
    EntityXData panel(outline);
    for (int n = panel.NextIndex(key::kOppPn); count > 0; --count, ++n)
        panel.SetString(key::kOppPn[n], kXdText, operation);
    panel.Save();
}

namespace {

// The operation that the fastener's notch put on the panel's bill: the fastener's rule on one of
// the panel's frame extrusions. Operations of mount blocks have a point; those of notches have
// none.
void UnbillNotch(EntityXData& panel, const EntityXData& fastener) {
    LoadPanelNotchOppTable();
    const QString part = fastener.GetString(key::kPn).value_or("");
    QStringList operations;
    for (const int n : panel.Indices(key::kExtLink)) {
        const EntityXData extrusion(panel.GetLink(key::kExtLink[n]));
        operations << ResolveProductRule(part, extrusion.GetString(key::kExtPn).value_or("")).Part;
    }
    operations.removeAll(QString());
    const std::vector<int> indices = panel.Indices(key::kOppPn);
    const auto billed = std::find_if(indices.rbegin(), indices.rend(), [&](int n) {
        const auto operation = panel.GetString(key::kOppPn[n]);
        return operation && operations.contains(*operation) && !panel.HasKey(key::kOppPt[n]);
    });
    if (billed != indices.rend()) panel.RemoveKey(key::kOppPn[*billed]);
}

}  // namespace

void RemovePanelNotch(const EntityXData& fastener) {
    const ReactorPause pause;
    // Whatever the panel's layer, as the other partners of an erased fastener.
    const auto outline = ForceOpenForWrite<AcDb3dPolyline>(fastener.GetLink(key::kNotchLinkPl));
    if (!outline) return;

    const auto vertex = [&](int number) {
        auto found =
            ForceOpenForWrite<AcDb3dPolylineVertex>(fastener.GetLink(key::kNotchLink[number]));
        if (found && found->ownerId() != outline->objectId()) found.close();
        return found;
    };
    const auto moved = vertex(1);
    const auto inner = vertex(2);
    const auto last = vertex(3);

    // The stored corner does not move with the frame; the notch's own vertices do.
    const auto corner = moved && inner && last
                            ? moved->position() + (last->position() - inner->position())
                            : fastener.GetPoint(key::kNotchCrPt);
    if (moved && corner) moved->setPosition(*corner);
    if (inner) inner->erase();
    if (last) last->erase();
    EntityXData panel(*outline);
    UnbillNotch(panel, fastener);
}

}  // namespace kelvaro
