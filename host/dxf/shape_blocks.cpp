/*
 * Shapes leave the program as two things: mesh records that draw them and INSERT fields that place
 * them. MeshRecords picks the form by release, FaceRecord and MeshRecord build it, and the two
 * reference functions let a block reference do the work of writing and reading a placement.
 */
#include "host/dxf/shape_blocks.h"

#include "host/drawing/entities/block_reference.h"
#include "host/dxf/field_list.h"
#include "host/dxf/group_codes.h"
#include "host/solids/stored_form.h"

namespace host::dxf {
namespace {

// A 3DFACE has four corners, so the third is given twice: codes 10 to 13 take corners 0, 1, 2 and
// 2.
MadeRecord FaceRecord(const Mesh& mesh, const std::array<std::uint32_t, 3>& triangle) {
    FieldList out(true);
    for (int corner = 0; corner < 4; ++corner)
        out.Point(10 + corner, mesh.vertices[triangle[std::min(corner, 2)]]);
    return {"3DFACE", std::move(out.groups)};
}

MadeRecord MeshRecord(const Mesh& mesh) {
    // The mesh has a corner once for each face that meets there; other programs want it once.
    std::map<std::array<double, 3>, std::int64_t> numbers;
    std::vector<std::int64_t> numberOf;
    FieldList points(false);
    for (const AcGePoint3d& point : mesh.vertices) {
        // The map's size is read before the insertion, so new corners get 0, 1, 2 and so on, in
        // the order in which their points are written. A repeat keeps its first number. Only
        // coordinates that compare exactly equal are joined.
        const auto [entry, isNew] =
            numbers.try_emplace({point.x, point.y, point.z}, std::ssize(numbers));
        if (isNew) points.Point(10, point);
        numberOf.push_back(entry->second);
    }

    FieldList out(false);
    out.Subclass("AcDbSubDMesh");
    out.Append(NumberGroups({{71, 2}, {72, 0}, {91, 0}}));  // version, no smoothing
    out.Integer(92, std::ssize(numbers));
    out.Append(points.groups);
    // Counts the groups of the face list, not the faces: each triangle takes its corner count and
    // three numbers, so two triangles give 8.
    out.Integer(93, 4 * std::ssize(mesh.triangles));
    for (const auto& triangle : mesh.triangles) {
        out.Integer(90, 3);
        for (const std::uint32_t corner : triangle) out.Integer(90, numberOf[corner]);
    }
    out.Append(NumberGroups({{94, 0}, {95, 0}, {90, 0}}));  // no edges, creases or overrides
    return {"MESH", std::move(out.groups)};
}

}  // namespace

std::vector<MadeRecord> MeshRecords(const Mesh& mesh, bool release12) {
    std::vector<MadeRecord> records;
    if (release12) {
        for (const auto& triangle : mesh.triangles) records.push_back(FaceRecord(mesh, triangle));
    } else if (!mesh.triangles.empty()) {
        records.push_back(MeshRecord(mesh));
    }
    return records;
}

void WriteShapeReference(const AcDbShapeEntity& entity, const QString& block, DxfOutFiler& out) {
    AcDbBlockReference reference;
    reference.setBlockTransform(entity.body().placement);
    FieldList fields(out.IsRelease12());
    reference.dxfOutFields(fields);
    for (const DxfGroup& group : fields.groups)
        out.Write(group.code == kNameCode ? DxfGroup{kNameCode, block} : group);
}

std::unique_ptr<AcDbEntity> ReadShapeReference(const ShapePointer& shape, DxfInFiler& in) {
    // One solid can't stand for an array of columns (70) or rows (71).
    const bool repeated = in.Integer(70) > 1 || in.Integer(71) > 1;
    if (repeated) return nullptr;
    AcDbBlockReference reference;
    reference.dxfInFields(in);
    return RestoreEntity(shape, reference.blockTransform());
}

}  // namespace host::dxf
