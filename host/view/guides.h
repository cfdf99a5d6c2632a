// What steadies the hand where there is no point to snap to. Frames are square and are cut to
// round lengths, so the cursor keeps to the world's axes and moves in steps.

#pragma once

#include <optional>

#include "host/view/camera.h"

namespace host {

// To a multiple of the power of two that is a few pixels long: a half, a quarter of an inch, ...
double RoundedForView(double length, double pixelsPerUnit);

// How far along the ray from `start` the point lies that is seen nearest to `pixel`. None when
// the ray is seen end on.
std::optional<double> DistanceAlong(const AcGeMatrix3d& toScreen, const AcGePoint3d& start,
                                    const AcGeVector3d& direction, QPointF pixel);

// A round distance from `base`, if the cursor is near one of the world's axes through it.
std::optional<AcGePoint3d> PointOnAxis(const Camera& camera, const AcGePoint3d& base,
                                       QPointF pixel);

// The axis to which `offset` is parallel, if any.
std::optional<int> AxisOf(const AcGeVector3d& offset);

}  // namespace host
