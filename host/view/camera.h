// How space maps to a picture: a parallel projection. On the screen x runs right and y down from
// the top left corner, z runs towards the viewer, and all three count pixels.

#pragma once

#include <QPointF>
#include <QRectF>

#include "host/geometry/geometry.h"

namespace host {

inline constexpr AcGeVector3d kSouthEast{1, -1, 1};

inline QPointF Flat(const AcGePoint3d& onScreen) {
    return {onScreen.x, onScreen.y};
}

class Camera {
public:
    QSizeF Size() const { return m_size; }
    double PixelsPerUnit() const { return m_pixelsPerUnit; }
    const AcGeVector3d& TowardsViewer() const { return m_frame.zAxis(); }
    const AcGePoint3d& Centre() const { return m_frame.origin(); }

    // What shows from top to bottom stays the same.
    void Resize(QSizeF size);
    // The picture's axes follow the arbitrary-axis rule, which keeps the z axis upright.
    void LookFrom(const AcGeVector3d& towardsViewer);
    void LookAt(const AcGePoint3d& centre, double pixelsPerUnit);
    // `share` of the picture's width or height is filled. An empty span changes nothing.
    void Fit(std::span<const AcGePoint3d> points, double share);

    void Pan(QPointF pixels);
    void Zoom(double factor, QPointF fixedPixel);
    // Turns about the world's z axis and tilts, but never over the top. `pivot` stays in place.
    void Orbit(double turn, double tilt, const AcGePoint3d& pivot);

    // The same view with `factor` times as many pixels each way.
    Camera Magnified(double factor) const;
    Camera Cropped(const QRectF& area) const;

    AcGeMatrix3d WorldToScreen() const;
    QPointF ToPixel(const AcGePoint3d& point) const { return Flat(WorldToScreen() * point); }
    AcGePoint3d ToWorld(QPointF pixel, double depth = 0) const;
    // The point of `plane` that shows at `pixel`; for a plane seen edge-on, the nearest to it.
    AcGePoint3d PointOn(const AcGePlane& plane, QPointF pixel) const;

    bool operator==(const Camera& other) const;

private:
    AcGeMatrix3d m_frame;  // the centre, and the directions right, up and towards the viewer
    double m_pixelsPerUnit = 1;
    QSizeF m_size{1, 1};
};

}  // namespace host
