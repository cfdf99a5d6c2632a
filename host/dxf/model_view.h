// The Model tab's view, which a file keeps as the VPORT record called "*Active".

#pragma once

#include "host/drawing/database.h"
#include "host/dxf/field_list.h"

namespace host::dxf {

bool IsActiveViewport(std::span<const DxfGroup> fields);

AcDbModelView ReadModelView(DxfInFiler& in);

// A view that was not chosen yet shows all of `extents`. `kept` is the record that was read.
void WriteModelView(AcDbModelView view, const AcDbExtents& extents, std::span<const DxfGroup> kept,
                    FieldList& out);

}  // namespace host::dxf
