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
    // The triangles from here on are one body, around which Outline draws in this colour.
    void BeginBody(QRgb outline);
    // After the triangles and before the lines, which then leave the outlines alone.
    void Outline();
    void Line(AcGePoint3d from, AcGePoint3d to, QRgb colour);

    // Shares the pixels, so it must not outlive the raster.
    QImage Picture() const;

private:
    int m_width;
    int m_height;
    double m_lineWidth;
    std::vector<QRgb> m_colours;  // premultiplied
    std::vector<float> m_depths;
    std::vector<std::uint32_t> m_bodies;  // for each pixel, an index into the next
    std::vector<QRgb> m_outlines{0};
};

}  // namespace host
