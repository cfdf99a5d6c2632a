// Mends the faults of careless programs that would make others refuse a drawing that we saved.

#pragma once

#include "host/drawing/dxf_filer.h"

namespace host::dxf {

// An ellipse whose minor axis is the longer one has its axes exchanged. It stays the same curve.
void RepairEllipse(DxfGroups& fields, AcDbDatabase& database);

}  // namespace host::dxf
