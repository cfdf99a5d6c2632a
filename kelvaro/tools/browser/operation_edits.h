// The changes that the browser makes to the drawing. Each is made whole, or else, when something
// that it touches is on a locked layer, answers false and changes nothing.

#pragma once

#include "kelvaro/core/extrusion_record.h"

namespace kelvaro {

// Stores the entry's Point on its extrusion.
bool WriteOperationPoint(const OperationEntry& entry);

// The part, and every operation that links to it. They need not lie at one point: an anchor's
// counterbore is some way in from the anchor.
bool ShiftPart(AcDbObjectId part, const AcGeVector3d& offset);

// Erases the part, with its operations and the taps that only it has used.
bool RemovePart(AcDbObjectId part);

// `index` counts the covers that the extrusion has, from 0.
bool RemoveCover(AcDbObjectId extrusion, int index);

}  // namespace kelvaro
