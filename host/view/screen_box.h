// A mesh's box as it lies on the screen. Asking it first spares looking at the mesh.

#pragma once

#include <QRectF>

#include "host/geometry/geometry.h"

namespace host {

class ScreenBox {
public:
    ScreenBox(const AcDbExtents& box, const AcGeMatrix3d& toScreen);

    double FarDepth() const { return m_centre.z - m_reach.z; }
    double NearDepth() const { return m_centre.z + m_reach.z; }
    bool Touches(const QRectF& area) const;
    bool IsInside(const QRectF& area) const;
    // The middle one of its three sizes: a bar's width, a plate's shorter side.
    double Thickness() const;
    // Carries the cube from -1 to 1 onto the box. Like the camera, it always mirrors.
    AcGeMatrix3d FromCube() const;

private:
    AcGePoint3d m_centre;
    std::array<AcGeVector3d, 3> m_halfEdges;
    AcGeVector3d m_reach;  // from the centre, along the screen's axes
};

}  // namespace host
