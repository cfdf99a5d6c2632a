// Where release 12 differs: it has fewer entities and groups, no subclass markers, and writes a
// flat polyline as a POLYLINE with a VERTEX for each corner.

#pragma once

#include "host/dxf/record_parts.h"

namespace host::dxf {

bool IsRelease12Entity(const QString& type);
bool IsRelease12Group(int code);

// Puts into the fields of an entity that has no markers those that later releases ask for.
void AddSubclassMarkers(const QString& type, DxfGroups& fields);

// The fields of the LWPOLYLINE that a POLYLINE with these fields and vertices looks like. None
// unless it is flat and not fitted to a curve.
std::optional<DxfGroups> ToLightweightPolyline(std::span<const DxfGroup> fields,
                                               std::span<const Record> vertices);

// A vertex of a polyline in space is one, whether its flags say so or not.
void TakeVertexKind(std::span<const DxfGroup> polyline, GroupRun& vertex);

// The other way: the fields of the POLYLINE, and then those of each VERTEX.
std::vector<DxfGroups> ToPolylineAndVertices(std::span<const DxfGroup> fields);

}  // namespace host::dxf
