// Display meshes and snap points made straight from a profile, without the modelling kernel.

#pragma once

#include <functional>

#include "host/drawing/graphics.h"
#include "host/solids/profile.h"

namespace host {

Mesh FlatMesh(const Profile& profile);
Mesh UnitPrismMesh(const Profile& profile);

// Replaces the snap points of a bar's mesh. Real sections have rounded corners, yet one bar must
// be set exactly against another: so the corners of the box around the profile count as its own.
// `lineThrough` gives the stretch of the bar that lies over a point of the profile.
void SetBarSnapPoints(Mesh& mesh, const Profile& profile,
                      const std::function<AcGeLineSeg3d(const AcGePoint3d&)>& lineThrough);

}  // namespace host
