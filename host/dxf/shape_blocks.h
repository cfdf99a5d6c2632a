// Solids and regions in a file. Each is a reference to a block that all entities of its shape
// share. The block shows a mesh, and its record's extension dictionary holds an XRECORD with the
// exact form. These blocks exist only in the file.

#pragma once

#include "host/dxf/records.h"
#include "host/solids/shape_entity.h"

namespace host::dxf {

// The entities that show a mesh: one MESH, or in release 12 a 3DFACE for each triangle.
std::vector<MadeRecord> MeshRecords(const Mesh& mesh, bool release12);

void WriteShapeReference(const AcDbShapeEntity& entity, const QString& block, DxfOutFiler& out);

// What an INSERT of the shape's block stands for. Null when another program made it something
// that no solid can be, so that it has to stay a block reference.
std::unique_ptr<AcDbEntity> ReadShapeReference(const ShapePointer& shape, DxfInFiler& in);

}  // namespace host::dxf
