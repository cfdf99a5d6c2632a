// Pixels with a depth, and the triangles and lines that are drawn on them, in screen coordinates.

#pragma once

#include <QImage>

#include "host/geometry/vector.h"

namespace host {

class Raster {
public:
    Raster(QSize size, double lineWidth);

    // One that is see-through tints what is there and hides nothing.
    void Triangle(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c, QRgb colour);
    void Line(AcGePoint3d from, AcGePoint3d to, QRgb colour);

    // Shares the pixels, so it must not outlive the raster.
    QImage Picture() const;

private:
    int m_width;
    int m_height;
    double m_lineWidth;
    std::vector<QRgb> m_colours;  // premultiplied
    std::vector<float> m_depths;
};

}  // namespace host
