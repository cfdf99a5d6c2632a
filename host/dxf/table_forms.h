// The symbol tables as a file has them, and the fields of their records.

#pragma once

#include "host/drawing/database.h"
#include "host/drawing/symbol_table.h"
#include "host/dxf/field_list.h"

namespace host::dxf {

struct TableForm {
    const char* type;  // of the table and of its records
    const char* subclass;
    // All null for a table that the host does not model.
    AcDbObjectId (AcDbDatabase::*table)() const = nullptr;
    AcDbObjectId (*add)(AcDbDatabase&, const QString& name) = nullptr;  // null for a bad name
    // The fields behind the record's name.
    void (*read)(AcDbObject&, DxfInFiler&) = nullptr;
    void (*write)(const AcDbObject&, FieldList&) = nullptr;
};

// In the order of a file.
std::span<const TableForm> TableForms();

// The record of that name in a table. One that a file uses but does not define is made, with
// default settings. Null for a name that no record can have.
AcDbObjectId FindOrAddRecord(AcDbDatabase& database, AcDbObjectId table, const QString& name);

// A coordinate system as a file gives it. Axes that span no plane give way to the world's.
AcGeMatrix3d FrameOf(const AcGePoint3d& origin, const AcGeVector3d& x, const AcGeVector3d& y);

// Empty for a null id.
QString RecordName(AcDbObjectId record);

}  // namespace host::dxf
