#include "host/geometry/extents.h"

#include <algorithm>

#include "host/geometry/matrix.h"

AcDbExtents::AcDbExtents(const AcGePoint3d& corner, const AcGePoint3d& opposite) {
    addPoint(corner);
    addPoint(opposite);
}

AcDbExtents::AcDbExtents(std::span<const AcGePoint3d> points) {
    for (const AcGePoint3d& point : points) addPoint(point);
}

std::array<AcGePoint3d, 8> AcDbExtents::corners() const {
    std::array<AcGePoint3d, 8> corners;
    for (unsigned i = 0; i < corners.size(); ++i)
        corners[i] = {(i & 1 ? m_max : m_min).x, (i & 2 ? m_max : m_min).y,
                      (i & 4 ? m_max : m_min).z};
    return corners;
}

void AcDbExtents::addPoint(const AcGePoint3d& point) {
    m_min = {std::min(m_min.x, point.x), std::min(m_min.y, point.y), std::min(m_min.z, point.z)};
    m_max = {std::max(m_max.x, point.x), std::max(m_max.y, point.y), std::max(m_max.z, point.z)};
}

void AcDbExtents::addExt(const AcDbExtents& other) {
    if (other.isEmpty()) return;
    addPoint(other.m_min);
    addPoint(other.m_max);
}

void AcDbExtents::transformBy(const AcGeMatrix3d& matrix) {
    if (isEmpty()) return;
    AcDbExtents moved;
    for (const AcGePoint3d& corner : corners()) moved.addPoint(matrix * corner);
    *this = moved;
}

double AcDbExtents::distanceTo(const AcGePoint3d& point) const {
    if (isEmpty()) return kFar;
    return point.distanceTo({std::clamp(point.x, m_min.x, m_max.x),
                             std::clamp(point.y, m_min.y, m_max.y),
                             std::clamp(point.z, m_min.z, m_max.z)});
}

bool AcDbExtents::overlaps(const AcDbExtents& other, double gap) const {
    for (int axis = 0; axis < 3; ++axis)
        if (m_min[axis] > other.m_max[axis] + gap || other.m_min[axis] > m_max[axis] + gap)
            return false;
    return true;
}
