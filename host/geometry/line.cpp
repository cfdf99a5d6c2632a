#include "host/geometry/line.h"

#include <algorithm>

#include "host/geometry/matrix.h"
#include "host/geometry/plane.h"

AcGePoint3d AcGeLinearEnt3d::pointWithinReach(double parameter) const {
    if (m_reach != Reach::Line && parameter <= 0) return m_start;
    if (m_reach == Reach::Segment && parameter >= 1) return m_second;
    return m_start + (m_second - m_start) * parameter;
}

AcGePoint3d AcGeLinearEnt3d::closestPointTo(const AcGePoint3d& point) const {
    const AcGeVector3d span = m_second - m_start;
    if (span.isZeroLength()) return m_start;
    return pointWithinReach((point - m_start).dotProduct(span) / span.lengthSqrd());
}

double AcGeLinearEnt3d::distanceTo(const AcGePoint3d& point) const {
    return closestPointTo(point).distanceTo(point);
}

bool AcGeLinearEnt3d::isOn(const AcGePoint3d& point, const AcGeTol& tol) const {
    return distanceTo(point) <= tol.equalPoint();
}

bool AcGeLinearEnt3d::isParallelTo(const AcGeLinearEnt3d& other, const AcGeTol& tol) const {
    return direction().isParallelTo(other.direction(), tol);
}

AcGePoint3d AcGeLinearEnt3d::closestPointTo(const AcGeLinearEnt3d& other) const {
    const AcGeVector3d otherSpan = other.m_second - other.m_start;
    const AcGeVector3d across = (m_second - m_start).crossProduct(otherSpan);
    const double parameter =
        across.isZeroLength()
            ? 0
            : (other.m_start - m_start).crossProduct(otherSpan).dotProduct(across) /
                  across.lengthSqrd();
    // Either curve may end before the place where the endless lines are nearest.
    return closestPointTo(other.closestPointTo(pointWithinReach(parameter)));
}

std::optional<AcGePoint3d> AcGeLinearEnt3d::intersectWith(const AcGeLinearEnt3d& other,
                                                          const AcGeTol& tol) const {
    if (direction().isZeroLength() || other.direction().isZeroLength()) return std::nullopt;
    if (isParallelTo(other, tol)) return std::nullopt;
    const AcGePoint3d point = closestPointTo(other);
    return other.isOn(point, tol) ? std::optional(point) : std::nullopt;
}

std::optional<AcGePoint3d> AcGeLinearEnt3d::intersectWith(const AcGePlane& plane,
                                                          const AcGeTol& tol) const {
    if (std::abs(direction().dotProduct(plane.normal())) <= tol.equalVector()) return std::nullopt;
    const double approach = (m_second - m_start).dotProduct(plane.normal());
    const AcGePoint3d point = pointWithinReach(-plane.signedDistanceTo(m_start) / approach);
    return m_reach == Reach::Line || plane.isOn(point, tol) ? std::optional(point) : std::nullopt;
}

void AcGeLinearEnt3d::transformBy(const AcGeMatrix3d& matrix) {
    m_start.transformBy(matrix);
    m_second.transformBy(matrix);
}

void AcGeLinearEnt3d::translateBy(const AcGeVector3d& offset) {
    transformBy(AcGeMatrix3d::translation(offset));
}
