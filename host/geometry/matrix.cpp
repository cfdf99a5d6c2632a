#include "host/geometry/matrix.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>

#include "host/geometry/plane.h"

namespace {

// The transform that does `map` to every vector and leaves `centre` where it is.
template <class LinearMap>
AcGeMatrix3d About(const AcGePoint3d& centre, LinearMap map) {
    return {centre - map(centre.asVector()), map(AcGeVector3d::kXAxis), map(AcGeVector3d::kYAxis),
            map(AcGeVector3d::kZAxis)};
}

// Frames are square: the rounding error of pi must not skew a quarter turn.
double WithoutResidue(double sine) {
    return std::abs(sine) < 1e-15 ? 0 : sine;
}

// Numbers as the bits that they are made of, by which -0 is not 0 and a NaN is itself: a function
// asked the same bits again answers the same bits.
template <std::size_t kCount>
std::array<std::uint64_t, kCount> Bits(const double (&numbers)[kCount]) {
    std::array<std::uint64_t, kCount> bits;
    std::ranges::transform(numbers, bits.begin(),
                           [](double x) { return std::bit_cast<std::uint64_t>(x); });
    return bits;
}

AcGeMatrix3d Rotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& centre) {
    const AcGeVector3d n = axis.normal();
    const double cosine = WithoutResidue(std::cos(angle));
    const double sine = WithoutResidue(std::sin(angle));
    return About(centre, [&](const AcGeVector3d& v) {
        const AcGeVector3d along = n * n.dotProduct(v);
        return along + (v - along) * cosine + n.crossProduct(v) * sine;
    });
}

}  // namespace

AcGeMatrix3d AcGeMatrix3d::translation(const AcGeVector3d& offset) {
    AcGeMatrix3d matrix;
    matrix.m_origin = AsPoint(offset);
    return matrix;
}

AcGeMatrix3d AcGeMatrix3d::rotation(double angle, const AcGeVector3d& axis,
                                    const AcGePoint3d& centre) {
    if (axis.isZeroLength()) return kIdentity;
    // Every text that is measured turns its direction by its rotation, which is mostly the one
    // of the text before, while the block references between them turn by angles of their own.
    // The last two answers are kept for them, bit for bit.
    struct Known {
        std::array<std::uint64_t, 7> question;
        AcGeMatrix3d matrix;
    };
    thread_local std::array<std::optional<Known>, 2> known;
    thread_local std::size_t older = 0;  // the one asked for less recently
    const std::array question = Bits({angle, axis.x, axis.y, axis.z, centre.x, centre.y, centre.z});
    for (std::size_t i = 0; i < known.size(); ++i) {
        if (const std::optional<Known>& slot = known[i]; slot && slot->question == question) {
            older = 1 - i;
            return slot->matrix;
        }
    }
    const Known& made = known[older].emplace(Known{question, Rotation(angle, axis, centre)});
    older = 1 - older;
    return made.matrix;
}

AcGeMatrix3d AcGeMatrix3d::scaling(double factor, const AcGePoint3d& centre) {
    return About(centre, [&](const AcGeVector3d& v) { return v * factor; });
}

AcGeMatrix3d AcGeMatrix3d::scaling(double x, double y, double z) {
    return {AcGePoint3d::kOrigin, {x, 0, 0}, {0, y, 0}, {0, 0, z}};
}

AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePlane& plane) {
    const AcGeVector3d n = plane.normal();
    return About(plane.pointOnPlane(),
                 [&](const AcGeVector3d& v) { return v - n * (2 * n.dotProduct(v)); });
}

AcGeMatrix3d AcGeMatrix3d::alignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromX,
                                         const AcGeVector3d& fromY, const AcGeVector3d& fromZ,
                                         const AcGePoint3d& toOrigin, const AcGeVector3d& toX,
                                         const AcGeVector3d& toY, const AcGeVector3d& toZ) {
    return AcGeMatrix3d(toOrigin, toX, toY, toZ) *
           AcGeMatrix3d(fromOrigin, fromX, fromY, fromZ).inverse();
}

AcGeMatrix3d AcGeMatrix3d::planeToWorld(const AcGePlane& plane) {
    return {plane.pointOnPlane(), plane.xAxis(), plane.yAxis(), plane.normal()};
}

AcGeMatrix3d AcGeMatrix3d::planeToWorld(const AcGeVector3d& normal) {
    return planeToWorld(AcGePlane(AcGePoint3d::kOrigin, normal));
}

AcGeMatrix3d AcGeMatrix3d::worldToPlane(const AcGePlane& plane) {
    return planeToWorld(plane).inverse();
}

AcGeMatrix3d AcGeMatrix3d::worldToPlane(const AcGeVector3d& normal) {
    // Writing a drawing asks this of every circle and text, and most of them share one normal.
    // The last answer is kept for it, bit for bit.
    struct Known {
        std::array<std::uint64_t, 3> normal;
        AcGeMatrix3d matrix;
    };
    thread_local std::optional<Known> last;
    const std::array question = Bits({normal.x, normal.y, normal.z});
    if (!last || last->normal != question) last = Known{question, planeToWorld(normal).inverse()};
    return last->matrix;
}

double AcGeMatrix3d::det() const {
    return m_x.dotProduct(m_y.crossProduct(m_z));
}

AcGeMatrix3d AcGeMatrix3d::inverse() const {
    const double determinant = det();
    if (!std::isnormal(determinant)) return kIdentity;
    const AcGeVector3d a = m_y.crossProduct(m_z) / determinant;
    const AcGeVector3d b = m_z.crossProduct(m_x) / determinant;
    const AcGeVector3d c = m_x.crossProduct(m_y) / determinant;
    AcGeMatrix3d result({}, {a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z});
    result.m_origin = AsPoint(result * -m_origin.asVector());
    return result;
}

double AcGeMatrix3d::scale() const {
    return std::max({m_x.length(), m_y.length(), m_z.length()});
}

bool AcGeMatrix3d::isUniScaledOrtho(const AcGeTol& tol) const {
    const double shortest = std::min({m_x.length(), m_y.length(), m_z.length()});
    return scale() - shortest <= tol.equalVector() * scale() && m_x.isPerpendicularTo(m_y, tol) &&
           m_y.isPerpendicularTo(m_z, tol) && m_z.isPerpendicularTo(m_x, tol);
}

bool AcGeMatrix3d::isEqualTo(const AcGeMatrix3d& other, const AcGeTol& tol) const {
    return m_origin.isEqualTo(other.m_origin, tol) && m_x.isEqualTo(other.m_x, tol) &&
           m_y.isEqualTo(other.m_y, tol) && m_z.isEqualTo(other.m_z, tol);
}
