// INSERT places a block of the drawing, or another drawing as a block.

#include <QFileInfo>

#include "host/commands/asking.h"
#include "host/commands/block_placement.h"
#include "host/commands/handlers.h"
#include "host/drawing/drawing.h"
#include "host/dxf/drawing_cache.h"

namespace host {
namespace {

// A drawing redefines the block that is named after it.
AcDbObjectId BlockFromFile(const QString& name) {
    auto path = acedFindFile(name);
    if (!path) path = acedFindFile(name + ".dxf");
    if (!path) throw CommandError(QString("There is no block or drawing \"%1\".").arg(name));
    const CachedDrawing drawing = ReadCachedDrawing(*path);
    if (!drawing) throw CommandError(drawing.error);

    AcDbObjectId block;
    Check(WorkingDatabase().insert(block, QFileInfo(*path).completeBaseName(), *drawing.database));
    return block;
}

}  // namespace

void InsertCommand() {
    const QString name = Required(acedGetString("Enter block name or path: "));
    AcDbObjectId block = LookUp(WorkingDatabase().blockTableId(), name);
    if (block.isNull()) block = BlockFromFile(name);
    if (OpenForRead<AcDbBlockTableRecord>(block)->isLayout()) Check(Acad::eSelfReference);
    PlaceReference(block);
}

}  // namespace host
