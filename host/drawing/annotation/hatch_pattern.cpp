#include "host/drawing/annotation/hatch_pattern.h"

#include <map>

namespace host {
namespace {

using Family = HatchPattern::Family;

// `shift` is along the lines, from one to the next.
Family Lines(double degrees, double spacing, double shift = 0, std::vector<double> dashes = {},
             const AcGePoint3d& base = {}) {
    const AcGeMatrix3d turn = AcGeMatrix3d::rotation(Radians(degrees), AcGeVector3d::kZAxis);
    return {base, turn.xAxis(), turn * AcGeVector3d(shift, spacing, 0), std::move(dashes)};
}

const std::map<QString, std::vector<Family>>& PredefinedFamilies() {
    static const std::map<QString, std::vector<Family>> kFamilies{
        {"SOLID", {}},
        {"ANSI31", {Lines(45, 0.125)}},
        {"ANSI32",
         {Lines(45, 0.375), Lines(45, 0.375, 0, {}, {0.125 * std::numbers::sqrt2, 0, 0})}},
        {"ANSI37", {Lines(45, 0.125), Lines(135, 0.125)}},
        {"DOTS", {Lines(0, 0.0625, 0.03125, {0, -0.0625})}},
        {"LINE", {Lines(0, 0.125)}},
        {"NET", {Lines(0, 0.125), Lines(90, 0.125)}},
        {"NET3", {Lines(0, 0.125), Lines(60, 0.125), Lines(120, 0.125)}},
    };
    return kFamilies;
}

// Cuts families of lines to an area, until it has made more strokes or tests than is reasonable.
class Stroker {
public:
    Stroker(std::span<const AcGePoint3dArray> outlines, const AcGeVector3d& normal)
        : m_outlines(outlines), m_normal(normal) {}

    AcGePoint3dArray take() { return std::move(m_strokes); }

    bool add(const Family& family) {
        const AcGeVector3d across = m_normal.crossProduct(family.direction);
        const double spacing = across.dotProduct(family.offset);
        double low = std::numeric_limits<double>::max();
        double high = -low;
        double corners = 0;
        for (const AcGePoint3dArray& outline : m_outlines) {
            corners += static_cast<double>(outline.size());
            for (const AcGePoint3d& point : outline) {
                const double number = across.dotProduct(point - family.base) / spacing;
                low = std::min(low, number);
                high = std::max(high, number);
            }
        }
        const double lines = std::floor(high) - std::ceil(low) + 1;
        m_tests += (lines + 1) * corners;
        if (!(lines >= 0 && lines <= kMostLines && m_tests <= kMostTests)) return false;
        for (int i = 0; i < lines; ++i) {
            const AcGePoint3d base = family.base + family.offset * (std::ceil(low) + i);
            const AcGePoint3dArray ends = crossings(base, family.direction, across);
            for (std::size_t j = 0; j + 1 < ends.size(); j += 2)
                if (!addStretch(family, base, ends[j], ends[j + 1])) return false;
        }
        return true;
    }

private:
    static constexpr double kMostLines = 2'000;
    static constexpr double kMostStrokes = 100'000;
    static constexpr double kMostTests = 2e7;
    static constexpr double kDotLength = 0.05;  // of the pattern's period

    AcGePoint3dArray crossings(const AcGePoint3d& base, const AcGeVector3d& along,
                               const AcGeVector3d& across) const {
        AcGePoint3dArray points;
        for (const AcGePoint3dArray& outline : m_outlines) {
            for (std::size_t i = 0; i < outline.size(); ++i) {
                const AcGePoint3d &a = outline[i], &b = outline[(i + 1) % outline.size()];
                const double fromA = across.dotProduct(a - base),
                             fromB = across.dotProduct(b - base);
                if ((fromA > 0) == (fromB > 0)) continue;
                const AcGePoint3d point = a + (b - a) * (fromA / (fromA - fromB));
                if (std::isfinite(along.dotProduct(point - base))) points.push_back(point);
            }
        }
        std::ranges::sort(points, {},
                          [&](const AcGePoint3d& p) { return along.dotProduct(p - base); });
        return points;
    }

    bool addStretch(const Family& family, const AcGePoint3d& base, const AcGePoint3d& from,
                    const AcGePoint3d& to) {
        double period = 0;
        for (const double dash : family.dashes) period += std::abs(dash);
        const double length = from.distanceTo(to);
        m_steps += period > 0 ? (length / period + 1) * std::ssize(family.dashes) : 1;
        if (!(m_steps <= kMostStrokes)) return false;
        const auto stroke = [&](double start, double end) {
            if (std::min(end, length) <= std::max(start, 0.0)) return;
            m_strokes.push_back(from + family.direction * std::max(start, 0.0));
            m_strokes.push_back(from + family.direction * std::min(end, length));
        };
        if (period == 0) {
            stroke(0, length);
            return true;
        }
        const double phase = std::fmod(family.direction.dotProduct(from - base), period);
        for (double at = -phase - (phase < 0 ? period : 0); at < length;) {
            for (const double dash : family.dashes) {
                if (dash >= 0) stroke(at, at + (dash > 0 ? dash : kDotLength * period));
                at += std::abs(dash);
            }
        }
        return true;
    }

    std::span<const AcGePoint3dArray> m_outlines;
    AcGeVector3d m_normal;
    AcGePoint3dArray m_strokes;
    double m_tests = 0;
    double m_steps = 0;
};

Family ReadFamily(GroupCursor& in) {
    Family family = Lines(std::fmod(in.real(53), 360), 0);
    family.base = {in.real(43), in.real(44), 0};
    family.offset = {in.real(45), in.real(46), 0};
    in.integer(79);
    while (in.at(49)) family.dashes.push_back(in.real(49));
    return family;
}

void WriteFamily(DxfOutFiler& out, const Family& family) {
    out.real(53, Degrees(family.direction.angleOnPlane({})));
    out.real(43, family.base.x);
    out.real(44, family.base.y);
    out.real(45, family.offset.x);
    out.real(46, family.offset.y);
    out.integer(79, std::ssize(family.dashes));
    for (const double dash : family.dashes) out.real(49, dash);
}

}  // namespace

std::optional<HatchPattern> HatchPattern::Predefined(const QString& name) {
    const auto found = PredefinedFamilies().find(name.trimmed().toUpper());
    if (found == PredefinedFamilies().end()) return std::nullopt;
    return HatchPattern{
        .name = found->first, .isSolid = found->second.empty(), .families = found->second};
}

void HatchPattern::transformBy(const AcGeMatrix3d& matrix) {
    scale *= (matrix * plane.xAxis()).length();
    plane.transformBy(matrix);
    for (Family& family : families) {
        const AcGeVector3d direction = matrix * family.direction;
        family.base.transformBy(matrix);
        family.offset.transformBy(matrix);
        family.direction = direction.normal();
        for (double& dash : family.dashes) dash *= direction.length();
    }
}

HatchPattern HatchPattern::laidOn(const AcGePlane& target) const {
    HatchPattern laid = *this;
    if (!plane.normal().isParallelTo(target.normal(), {0, 1e-6}))
        laid.transformBy(AcGeMatrix3d::planeToWorld(target) * AcGeMatrix3d::worldToPlane(plane));
    return laid;
}

AcGePoint3dArray HatchPattern::strokes(std::span<const AcGePoint3dArray> outlines) const {
    Stroker stroker(outlines, plane.normal());
    for (const Family& family : families)
        if (!stroker.add(family)) return {};
    return stroker.take();
}

void HatchPattern::read(GroupCursor& in, const AcGePlane& hatchPlane) {
    type = in.integer(76);
    plane = AcGePlane().rotateBy(Radians(std::fmod(in.real(52), 360)), AcGeVector3d::kZAxis, {});
    const double stored = in.real(41);
    scale = std::isnormal(stored) ? std::abs(stored) : 1;
    isDoubled = in.integer(77) != 0;
    in.integer(78);
    while (in.at(53)) families.push_back(ReadFamily(in));
    transformBy(AcGeMatrix3d::planeToWorld(hatchPlane));
}

void HatchPattern::write(DxfOutFiler& out, const AcGePlane& hatchPlane) const {
    out.integer(76, type);
    if (isSolid) return;
    HatchPattern flat = laidOn(hatchPlane);
    flat.transformBy(AcGeMatrix3d::worldToPlane(hatchPlane));
    out.real(52, Degrees(flat.plane.xAxis().angleOnPlane({})));
    out.real(41, scale);
    out.integer(77, isDoubled);
    out.integer(78, std::ssize(families));
    for (const Family& family : flat.families) WriteFamily(out, family);
}

}  // namespace host
