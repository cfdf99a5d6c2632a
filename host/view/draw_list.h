// What is to be drawn of a scene for one picture, and in which colours. All renderers start from
// it, so they agree: what is off the screen is left out, and what is tiny has become a box.

#pragma once

#include <QSize>

#include "host/editor/frontend.h"
#include "host/view/camera.h"
#include "host/view/scene.h"

namespace host {

struct DrawStyle {
    ShadeMode mode = ShadeMode::Shaded;
    double boxesBelow = 5;  // bodies that are thinner than so many pixels
    double pixelRatio = 1;  // pixels of the picture for one of the camera
    bool edgesOnBoxes = true;
    IdSet selected;

    bool operator==(const DrawStyle&) const = default;
};

struct DrawItem {
    const MeshPointer* mesh = nullptr;  // the scene's
    AcGeMatrix3d toScreen;
    QRgb face = 0;     // alpha is opacity: 0 for no faces
    QRgb edge = 0;     // 0 for no edges
    QRgb outline = 0;  // of a body: it does not fade as the edges do
    bool lit = false;
    bool dashed = false;

    bool HasFaces() const { return qAlpha(face) > 0; }
    bool IsSeeThrough() const { return HasFaces() && qAlpha(face) < 255; }
    // Carries normals to the screen, but for their length and sign.
    AcGeMatrix3d NormalsToScreen() const;
};

struct DrawList {
    std::vector<DrawItem> items;
    QSize size;
    double pixelRatio = 1;
    double farDepth = 0;
    double nearDepth = 0;
};

DrawList MakeDrawList(const Scene& scene, const Camera& camera, const DrawStyle& style);

// The cube that stands in for tiny bodies. Its back faces need not be drawn.
const MeshPointer& CubeMesh();

// The brightness of a face is kAmbientLight plus what these give it, in screen directions.
inline constexpr double kAmbientLight = 0.58;
inline constexpr AcGeVector3d kKeyLight{-0.15, -0.24, 0.25};
inline constexpr double kHeadLight = 0.16;

// Faces are pushed back by so many pixels of their own slope, so that their edges show.
inline constexpr double kFaceSetback = 0.7;

}  // namespace host
