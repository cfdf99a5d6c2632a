// For caches that must follow a large drawing through small changes, undo and redo included,
// without walking all of it.

#pragma once

#include <optional>

#include "host/drawing/object_id.h"

namespace host {

// The entities of `block` that were added, changed or erased since the database had `revision`,
// each once, by handle. None when more has changed than the database remembers.
std::optional<AcDbObjectIdArray> EntitiesChangedSince(AcDbObjectId block, std::uint64_t revision);

}  // namespace host
