/*
 * Builds a block reference from an imported definition, adds it to model space and writes its part
 * number to its xdata. The overload that takes axes only works out the rotation and passes on to
 * the other. LinkPart comes afterwards, with the id that either of them returned.
 */
#include "kelvaro/placement/part_block.h"

#include "host/drawing/drawing.h"
#include "kelvaro/bom/part_drawings.h"
#include "kelvaro/bom/program_layers.h"
#include "kelvaro/core/block_library.h"
#include "kelvaro/core/entity_xdata.h"

namespace kelvaro {

AcDbObjectId InsertPartBlock(const QString& drawing, const BlockPlacement& placement) {
    const AcDbObjectId definition = ImportBlockDefinition(drawing);
    if (definition.isNull()) return {};

    auto part = std::make_unique<AcDbBlockReference>(placement.position, definition);
    part->setLayer(CreateProgramLayers().hardware);
    part->setColorIndex(kColorByLayer);
    part->setNormal(placement.normal);
    part->setRotation(placement.rotation);
    // `part` is empty after the move, so the xdata below goes through `reference`.
    const auto reference = AppendEntity(WorkingDatabase().modelSpaceId(), std::move(part));

    EntityXData xdata(*reference);
    xdata.SetString(key::kPn, kXdText, PartNumberOf(drawing));
    xdata.Save();
    return reference->objectId();
}

AcDbObjectId InsertPartBlock(const QString& drawing, const AcGePoint3d& position,
                             const AcGeVector3d& xAxis, const AcGeVector3d& zAxis) {
    // The rotation is an angle in the plane across `zAxis`, which also becomes the block's normal.
    const double rotation = xAxis.angleOnPlane(AcGePlane(position, zAxis));
    return InsertPartBlock(drawing, {position, rotation, zAxis});
}

void LinkPart(AcDbObjectId part, const QString& key, AcDbObjectId target) {
    const auto reference = ForceOpenForWrite<AcDbBlockReference>(part);
    if (!reference) return;
    EntityXData xdata(*reference);
    xdata.SetLink(key, target);
    xdata.Save();
}

}  // namespace kelvaro
