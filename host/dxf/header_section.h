// The HEADER section: the drawing's variables, and those that describe the file.

#pragma once

#include "host/drawing/database.h"
#include "host/dxf/field_list.h"

namespace host::dxf {

// For a drawing that has its layers and layouts already.
void ReadHeader(std::span<const DxfGroup> header, AcDbDatabase& database);

void WriteHeader(const AcDbDatabase& database, const AcDbExtents& extents, AcDbHandle handseed,
                 FieldList& out);

}  // namespace host::dxf
