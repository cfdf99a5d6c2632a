// The fields of what the OBJECTS section holds: dictionaries, xrecords, layouts, visual styles and
// the objects that the host does not model.

#pragma once

#include "host/drawing/object.h"
#include "host/dxf/field_list.h"

namespace host::dxf {

// A dictionary's entries, and a layout's block, are not read here: they shape the drawing.
void ReadObjectFields(AcDbObject& object, DxfInFiler& in);

// Answers the record's type; empty for an object that has no form in a file.
QString WriteObjectFields(const AcDbObject& object, FieldList& out);

// What other programs expect of such an object, for when it has no values of its own.
DxfGroups DefaultObjectFields(const AcDbObject& object);

}  // namespace host::dxf
