// Makes new dimensions on a sheet show the model's true sizes, by the scale of a viewport or after
// the example of another dimension.

#include "host/drawing/drawing.h"
#include "host/drawing/entities/dimension.h"
#include "host/drawing/entities/viewport.h"
#include "host/editor/host_api.h"
#include "kelvaro/core/working_drawing.h"
#include "support/message_box.h"
#include "support/number_text.h"

namespace kelvaro {
namespace {

// The borders of viewports can be picked while this lives.
class [[nodiscard]] ThawedViewports {
public:
    ThawedViewports() {
        // A drawing without this layer gives no object to open. The flag then stays false, and the
        // destructor has nothing to freeze.
        const auto layer = OpenForWrite<AcDbLayerTableRecord>(m_layer);
        m_wasFrozen = layer && layer->isFrozen();
        if (m_wasFrozen) {
            layer->setIsFrozen(false);
            // Thawing alone does not bring the borders back on the screen. They have to be
            // regenerated before the user can pick them.
            acedCommand("_regen");
        }
        acedUpdateDisplay();
    }
    ~ThawedViewports() {
        // Only a layer that was frozen before is frozen again, so a user who works with visible
        // borders keeps them.
        if (m_wasFrozen) OpenForWrite<AcDbLayerTableRecord>(m_layer)->setIsFrozen(true);
    }
    // A copy would freeze the layer as soon as it went out of scope, while the first object still
    // needs it thawed.
    ThawedViewports(const ThawedViewports&) = delete;
    ThawedViewports& operator=(const ThawedViewports&) = delete;

private:
    AcDbObjectId m_layer = LookUp(WorkingDatabase().layerTableId(), "Vport");
    bool m_wasFrozen = false;
};

std::optional<double> LinearFactorOf(AcDbObjectId entity) {
    // An example dimension hands on its own factor unchanged, so nothing is computed for it.
    if (const auto dimension = OpenForRead<AcDbDimension>(entity)) return dimension->dimlfac();
    const auto viewport = OpenForRead<AcDbViewport>(entity);
    // A viewport at scale 0.25 gives 4: a line that is 10 long on the sheet is dimensioned as 40.
    // The test also keeps a scale of zero out of the division.
    if (viewport && viewport->customScale() > 0) return 1 / viewport->customScale();
    return std::nullopt;
}

}  // namespace

int SetDimLfac() {
    if (WorkingDatabase().tilemode()) {
        support::ShowError("This command is not Available in Model Space", "Wrong Space");
        return RTNORM;
    }
    // Stays thawed during the pick, and the layer is frozen again on every return below.
    const ThawedViewports thawed;
    const auto pick = acedEntSel("\nSelect the Viewport or example dimension to base DIMLFAC on: ");
    if (!pick) return RTNORM;
    const auto factor = LinearFactorOf(pick->id);
    if (factor && acedSetVar("dimlfac", *factor) == RTNORM)
        acutPrintf("\nDIMLFAC is now " + support::FixedText(*factor, 8));
    else
        support::ShowWarning("Invalid Selection, Please select either a Viewport or Dimension",
                             "Invalid Selection!");
    return RTNORM;
}

}  // namespace kelvaro
