#include "host/dxf/shape_blocks.h"

#include "host/drawing/entities/block_reference.h"
#include "host/dxf/field_list.h"
#include "host/dxf/group_codes.h"
#include "host/solids/stored_form.h"

namespace host::dxf {
namespace {

Record FaceRecord(const Mesh& mesh, const std::array<std::uint32_t, 3>& triangle) {
    FieldList out(true);
    for (int corner = 0; corner < 4; ++corner)
        out.point(10 + corner, mesh.vertices[triangle[std::min(corner, 2)]]);
    return {"3DFACE", std::move(out.groups)};
}

Record MeshRecord(const Mesh& mesh) {
    // The mesh has a corner once for each face that meets there; other programs want it once.
    std::map<std::array<double, 3>, std::int64_t> numbers;
    std::vector<std::int64_t> numberOf;
    FieldList points(false);
    for (const AcGePoint3d& point : mesh.vertices) {
        const auto [entry, isNew] =
            numbers.try_emplace({point.x, point.y, point.z}, std::ssize(numbers));
        if (isNew) points.point(10, point);
        numberOf.push_back(entry->second);
    }

    FieldList out(false);
    out.subclass("AcDbSubDMesh");
    out.append(NumberGroups({{71, 2}, {72, 0}, {91, 0}}));  // version, no smoothing
    out.integer(92, std::ssize(numbers));
    out.append(points.groups);
    out.integer(93, 4 * std::ssize(mesh.triangles));
    for (const auto& triangle : mesh.triangles) {
        out.integer(90, 3);
        for (const std::uint32_t corner : triangle) out.integer(90, numberOf[corner]);
    }
    out.append(NumberGroups({{94, 0}, {95, 0}, {90, 0}}));  // no edges, creases or overrides
    return {"MESH", std::move(out.groups)};
}

}  // namespace

std::vector<Record> MeshRecords(const Mesh& mesh, bool release12) {
    std::vector<Record> records;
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
    FieldList fields(out.isRelease12());
    reference.dxfOutFields(fields);
    for (const DxfGroup& group : fields.groups)
        out.write(group.code == kNameCode ? DxfGroup{kNameCode, block} : group);
}

std::unique_ptr<AcDbEntity> ReadShapeReference(const ShapePointer& shape, DxfInFiler& in) {
    const bool repeated = in.integer(70) > 1 || in.integer(71) > 1;
    if (repeated) return nullptr;
    AcDbBlockReference reference;
    reference.dxfInFields(in);
    return RestoreEntity(shape, reference.blockTransform());
}

}  // namespace host::dxf
