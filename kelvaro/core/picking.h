// Asking the user for an entity and a place on it.

#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "host/editor/status.h"

namespace kelvaro {

struct Pick {
    AcDbObjectId id;
    AcGePoint3d point;    // on the entity's nearest edge, in world coordinates
    AcGePoint3d clicked;  // where the pick was, before it was snapped to that edge
};

// The status is that of acedEntSel.
AcEdResult<Pick> PickEntity(const QString& prompt);

// None after Escape, Enter or a miss; and for anything but an extrusion, which is reported by
// `refuse`, or else as a selection error.
std::optional<Pick> PickExtrusion(const QString& prompt, const std::function<void()>& refuse = {});

// False, and the user is told why, when the entity is on a locked layer.
bool CheckWritable(AcDbObjectId entity);

// False, and the user is told which, when one of the layers is locked. A command asks this before
// it changes anything, of every layer on which it draws or changes what lies there.
bool CheckLayersWritable(const AcDbObjectIdArray& layers);
// The layers of the entities.
AcDbObjectIdArray LayersOf(const AcDbObjectIdArray& entities);

// PickExtrusion for a command that is going to change it.
std::optional<Pick> PickExtrusionToChange(const QString& prompt);

// A message box with the caption "Selection Error".
void ShowSelectionError(const QString& text);

// The line "Selection failed", for a selection set that the user did not give.
void PrintSelectionFailed();

}  // namespace kelvaro
