#include "host/solids/profile_shapes.h"

#include "host/solids/profile_mesh.h"
#include "host/solids/shape_stream.h"

namespace host {
namespace {

constexpr AcGeVector3d kUp = AcGeVector3d::kZAxis;

void AddCaps(std::vector<AcBrFace>& faces, const Profile& profile, const AcGeVector3d& offset) {
    for (const Profile::Loop& loop : profile.loops()) {
        if (!loop.isHole) faces.emplace_back();
        AcBrLoop& added = faces.back().loops.emplace_back();
        for (const ProfileEdge& edge : loop.edges)
            added.edges.push_back({edge.start + offset, edge.end + offset});
    }
}

AcBrFace SideOver(const ProfileEdge& edge) {
    const AcBrLoop loop{{{edge.start, edge.end},
                         {edge.end, edge.end + kUp},
                         {edge.end + kUp, edge.start + kUp},
                         {edge.start + kUp, edge.start}}};
    return {{loop}};
}

}  // namespace

const MeshPointer& ProfileShape::mesh() const {
    std::call_once(m_meshMade, [this] { m_mesh = std::make_shared<Mesh>(makeMesh()); });
    return m_mesh;
}

void ProfileShape::write(ShapeWriter& out) const {
    out.count(m_profile.loops().size());
    for (const Profile::Loop& loop : m_profile.loops()) {
        out.count(loop.vertices.size());
        for (const BulgeVertex& v : loop.vertices) out.vector({v.point.x, v.point.y, v.bulge});
    }
}

Profile ProfileShape::Read(ShapeReader& in) {
    std::vector<BulgeLoop> loops;
    for (std::size_t loopsLeft = in.count(); loopsLeft > 0; --loopsLeft) {
        BulgeLoop& loop = loops.emplace_back();
        for (std::size_t left = in.count(); left > 0; --left) {
            const AcGeVector3d v = in.vector();
            loop.push_back({{v.x, v.y}, v.z});
        }
    }
    std::optional<Profile> profile = Profile::FromLoops(std::move(loops));
    if (!profile) ShapeReader::Reject();
    return *std::move(profile);
}

AcDbExtents PrismShape::box() const {
    return {profile().box().minPoint(), profile().box().maxPoint() + kUp};
}

Range PrismShape::reach(const AcGeVector3d& direction) const {
    const Range base = profile().reach(direction);
    return {base.low + std::min(0.0, direction.z), base.high + std::max(0.0, direction.z)};
}

double PrismShape::area(double length) const {
    return 2 * profile().area() + profile().perimeter() * length;
}

kernel::Solid PrismShape::kernelSolid(double length) const {
    return kernel::Sweep(profile(), kUp * length);
}

std::vector<AcBrFace> PrismShape::faces() const {
    std::vector<AcBrFace> faces;
    AddCaps(faces, profile(), {});
    AddCaps(faces, profile(), kUp);
    for (const Profile::Loop& loop : profile().loops())
        for (const ProfileEdge& edge : loop.edges) faces.push_back(SideOver(edge));
    return faces;
}

Mesh PrismShape::makeMesh() const {
    return UnitPrismMesh(profile());
}

FlatShape::FlatShape(Profile profile)
    : ProfileShape(profile), m_prism(Share(std::make_unique<PrismShape>(std::move(profile)))) {}

Mesh FlatShape::makeMesh() const {
    return FlatMesh(profile());
}

}  // namespace host
