#include "host/editor/current_space.h"

#include "host/drawing/drawing.h"
#include "host/drawing/entities/viewport.h"
#include "host/editor/document.h"
#include "host/editor/proximity.h"
#include "host/editor/session.h"

namespace host {
namespace {

AcDbObjectId CurrentLayout() {
    return WorkingDatabase().layoutManager()->currentLayoutId();
}

bool IsUnselectable(AcDbObjectId id) {
    const auto viewport = OpenForRead<AcDbViewport>(id);
    if (viewport && viewport->isPaperView()) return true;
    const auto layer = OpenForRead<AcDbLayerTableRecord>(OpenForRead<AcDbEntity>(id)->layerId());
    return layer && layer->isFrozen();
}

}  // namespace

AcDbObjectId CurrentSpace() {
    const AcDbDatabase& database = WorkingDatabase();
    return ActiveViewport().isNull() ? database.currentSpaceId() : database.modelSpaceId();
}

AcDbObjectId ActiveViewport() {
    if (WorkingDatabase().tilemode()) return {};
    return OpenForRead<AcDbLayout>(CurrentLayout())->activeViewportId();
}

void SetActiveViewport(AcDbObjectId viewport) {
    if (viewport == ActiveViewport()) return;
    OpenForWrite<AcDbLayout>(CurrentLayout())->setActiveViewportId(viewport);
}

AcDbObjectIdArray ModelViewports() {
    if (WorkingDatabase().tilemode()) return {};
    AcDbObjectIdArray ids = OpenForRead<AcDbLayout>(CurrentLayout())->getViewportArray();
    std::erase_if(ids, [](AcDbObjectId id) {
        const auto viewport = OpenForRead<AcDbViewport>(id);
        return viewport->isPaperView() || !viewport->isOn();
    });
    return ids;
}

AcDbObjectIdArray SelectableEntities() {
    AcDbObjectIdArray ids = EntityIds(CurrentSpace());
    std::erase_if(ids, IsUnselectable);
    return ids;
}

AcDbObjectIdArray EntitiesAround(const AcGePoint3d& point) {
    AcDbObjectIdArray ids =
        curDoc()->state().index.EntitiesAround(CurrentSpace(), point, kAperture);
    std::erase_if(ids, IsUnselectable);
    return ids;
}

}  // namespace host
