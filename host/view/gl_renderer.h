// Draws the model with OpenGL. Each mesh is sent once and drawn as often as it is placed. The
// result is a picture, so that moving the cursor over it never draws the model again.

#pragma once

#include <QImage>

#include <memory>

#include "host/view/draw_list.h"

namespace host {

class GlRenderer {
public:
    // Null where there is no OpenGL 3.3.
    static std::unique_ptr<GlRenderer> Create();
    virtual ~GlRenderer() = default;

    // On a transparent ground.
    virtual QImage Render(const DrawList& list, bool antialiased) = 0;
    virtual std::size_t MeshesSent() const = 0;
};

}  // namespace host
