// What helps the eye to find its way in the model: the ground, its grid and the UCS icon.

#pragma once

#include <QPainter>

#include "host/view/camera.h"

namespace host {

void PaintBackdrop(QPainter& painter, const Camera& camera, const AcGeMatrix3d& ucs);
void PaintUcsIcon(QPainter& painter, const Camera& camera, const AcGeMatrix3d& ucs);

}  // namespace host
