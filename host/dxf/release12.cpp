/*
 * Converts entity fields between the form of release 12 and that of later ones, in both
 * directions. A flat POLYLINE and its vertices become the fields of one LWPOLYLINE, or such fields
 * are divided again into a POLYLINE and its vertices. Entities without subclass markers get them
 * by their type and flags, and two tests tell which types and group codes release 12 has. No state
 * is kept between calls. TakeVertexKind has to come before AddSubclassMarkers for the same vertex,
 * as the flag it sets decides the marker.
 */
#include "host/dxf/release12.h"

#include <QStringList>

#include "host/dxf/group_codes.h"

namespace host::dxf {
namespace {

constexpr int kFitted = 2 | 4, kPolyline3d = 8, kPolygonMesh = 16, kPolyfaceMesh = 64;
constexpr int kClosedAndContinuous = 1 | 128;
// Bits of a VERTEX, not of a POLYLINE: 64 and 128 mean other things there, so the two sets must
// not be mixed.
constexpr int kVertex3d = 32, kMeshVertex = 64, kPolyfaceVertex = 128;

DxfGroup Marker(const char* name) {
    return {kSubclassCode, QString::fromLatin1(name)};
}

// The base class comes first. A VERTEX with 128 but not 64 is a face of a polyface mesh and has
// one marker; 192 (128 + 64) is a corner of it and has two. Types not named here, such as LINE,
// get none.
DxfGroups LeadingMarkers(const QString& type, std::int64_t flags) {
    if (type == u"3DFACE") return {Marker("AcDbFace")};
    if (type == u"TRACE") return {Marker("AcDbTrace")};
    if (type == u"SHAPE") return {Marker("AcDbShape")};
    if (type == u"ELLIPSE") return {Marker("AcDbEllipse")};
    if (type == u"SPLINE") return {Marker("AcDbSpline")};
    if (type == u"DIMENSION") return {Marker("AcDbDimension")};
    if (type == u"POLYLINE") {
        return {Marker(flags & kPolyfaceMesh  ? "AcDbPolyFaceMesh"
                       : flags & kPolygonMesh ? "AcDbPolygonMesh"
                       : flags & kPolyline3d  ? "AcDb3dPolyline"
                                              : "AcDb2dPolyline")};
    }
    if (type != u"VERTEX") return {};
    if ((flags & kPolyfaceVertex) && !(flags & kMeshVertex)) return {Marker("AcDbFaceRecord")};
    return {Marker("AcDbVertex"), Marker(flags & kPolyfaceVertex ? "AcDbPolyFaceMeshVertex"
                                         : flags & kMeshVertex   ? "AcDbPolygonMeshVertex"
                                         : flags & kVertex3d     ? "AcDb3dPolylineVertex"
                                                                 : "AcDb2dVertex")};
}

// Its points beyond the first three, its length and its angles belong to the subclass of its kind.
void DivideDimension(DxfGroups& fields, std::int64_t flags) {
    constexpr std::array kKinds{"AcDbAlignedDimension",      "AcDbAlignedDimension",
                                "AcDb2LineAngularDimension", "AcDbDiametricDimension",
                                "AcDbRadialDimension",       "AcDb3PointAngularDimension",
                                "AcDbOrdinateDimension",     "AcDbAlignedDimension"};
    // The table has eight entries, so the mask keeps the lowest three bits and cannot lead past
    // its end: flags of 33 give 33 & 7 = 1, an aligned dimension.
    const std::size_t kind = flags & (kKinds.size() - 1);
    // Takes 13 to 16, 23 to 26 and 33 to 36, then 40, 50 and 52. So 24 moves, while 11 stays with
    // the common fields.
    const auto isOwn = [](const DxfGroup& group) {
        const int code = group.code;
        return (code < 40 && code > 10 && Within(code % 10, 3, 6)) || code == 40 || code == 50 ||
               code == 52;
    };
    DxfGroups own{Marker(kKinds[kind])};
    std::ranges::copy_if(fields, std::back_inserter(own), isOwn);
    std::erase_if(fields, isOwn);
    fields.insert(fields.end(), own.begin(), own.end());
    if (kind == 0) fields.push_back(Marker("AcDbRotatedDimension"));
}

}  // namespace

bool IsRelease12Entity(const QString& type) {
    static const QStringList kTypes{"3DFACE", "ARC",   "ATTDEF", "ATTRIB",   "CIRCLE", "DIMENSION",
                                    "INSERT", "LINE",  "POINT",  "POLYLINE", "SHAPE",  "SOLID",
                                    "TEXT",   "TRACE", "VERTEX", "VIEWPORT"};
    return kTypes.contains(type);
}

// Subclass markers (100), brackets (102) and owner handles (330) fall outside these ranges.
bool IsRelease12Group(int code) {
    return code < 80 || code == kDimStyleHandleCode || Within(code, 140, 147) ||
           Within(code, 170, 178) || Within(code, 210, 239) || code >= kXDataTextCode;
}

void AddSubclassMarkers(const QString& type, DxfGroups& fields) {
    // One marker anywhere is enough to leave the fields as they are, so a second call does not add
    // the markers again.
    if (FindGroup(fields, kSubclassCode).code != 0) return;
    const std::int64_t flags = FindGroup(fields, kFlagsCode).Integer();
    if (type == u"DIMENSION") DivideDimension(fields, flags);
    const DxfGroups markers = LeadingMarkers(type, flags);
    fields.insert(fields.begin(), markers.begin(), markers.end());
}

std::optional<DxfGroups> ToLightweightPolyline(std::span<const DxfGroup> fields,
                                               std::span<const Record> vertices) {
    const std::int64_t flags = FindGroup(fields, kFlagsCode).Integer();
    // The frame and the kind of curve of a fitted one would be lost.
    if (flags & (kFitted | kPolyline3d | kPolygonMesh | kPolyfaceMesh)) return std::nullopt;
    // The elevation moves from 30 to 38, and bits other than 1 and 128 are dropped: flags of 33
    // become 1.
    DxfGroups light{{kFlagsCode, flags & kClosedAndContinuous}, {38, FindGroup(fields, 30).Real()}};
    for (const DxfGroup& group : fields) {
        if (group.code == 39 || Within(group.code, 210, 230)) light.push_back(group);
    }
    for (const Record& vertex : vertices) {
        for (const int code : {10, 20, 40, 41, 42}) {
            const DxfGroup& own = FindGroup(vertex.groups, code);
            // A corner without widths of its own takes the default widths of the polyline; the
            // other codes have no such default.
            const bool inherited = own.code == 0 && (code == 40 || code == 41);
            light.push_back({code, (inherited ? FindGroup(fields, code) : own).Real()});
        }
    }
    return light;
}

void TakeVertexKind(std::span<const DxfGroup> polyline, GroupRun& vertex) {
    const std::int64_t kind = FindGroup(polyline, kFlagsCode).Integer();
    // Exactly the bit for a polyline in space must be set. The test comes before Own(), so that
    // the vertices of others are not copied for nothing.
    if ((kind & (kPolyline3d | kPolygonMesh | kPolyfaceMesh)) != kPolyline3d) return;
    DxfGroups& fields = vertex.Own();
    const auto flags = std::ranges::find(fields, kFlagsCode, &DxfGroup::code);
    if (flags == fields.end()) {
        fields.push_back({kFlagsCode, std::int64_t{kVertex3d}});
    } else {
        flags->value = flags->Integer() | kVertex3d;
    }
}

// The first record is the POLYLINE, and each group 10 begins a new VERTEX. With 38 = 5, the fields
// 10, 20, 42, 10, 20 give a POLYLINE at height 5, a vertex of 10, 20, 30 = 5, 42 and one of 10,
// 20, 30 = 5. Codes not named below are left out.
std::vector<DxfGroups> ToPolylineAndVertices(std::span<const DxfGroup> fields) {
    const double elevation = FindGroup(fields, 38).Real();
    std::vector<DxfGroups> records{{{66, std::int64_t{1}}, {10, 0.0}, {20, 0.0}, {30, elevation}}};
    for (const DxfGroup& group : fields) {
        if (group.code == 10) records.emplace_back();
        if (group.code == 10 || group.code == 20 || Within(group.code, 40, 42))
            records.back().push_back(group);
        if (group.code == 20) records.back().push_back({30, elevation});
        if (group.code == kFlagsCode || group.code == 39 || Within(group.code, 210, 230))
            records.front().push_back(group);
        // The constant width becomes the default start and end width of the POLYLINE, from which
        // ToLightweightPolyline takes it back.
        if (group.code == 43)
            records.front().insert(records.front().end(), {{40, group.value}, {41, group.value}});
    }
    return records;
}

}  // namespace host::dxf
