// Draws with a depth buffer in memory. It needs no display, so it makes previews and the
// viewports of sheets, and stands in where OpenGL is missing.

#pragma once

#include <QImage>

#include "host/view/draw_list.h"

namespace host {

// Antialiased, on a transparent ground, and without the scene's texts.
QImage RenderInSoftware(const Scene& scene, const Camera& camera, DrawStyle style);

}  // namespace host
