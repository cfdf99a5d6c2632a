// Each bar's machining is taken into its own coordinates: the axis along z, the profile's axes as
// x and y. Two bars are the same piece when one of the motions that keep a bar a bar (a quarter
// turn about its axis where the profile is square, a half turn otherwise, each also end for end)
// lays every feature of the one onto a like feature of the other. The sorted distances of the
// features from the bar's middle, and the miters, turn most different bars away before any motion
// is tried.

#include "kelvaro/core/extrusion_identity.h"

#include <algorithm>
#include <array>

#include "kelvaro/catalogue/module_values.h"
#include "kelvaro/core/comparisons.h"
#include "kelvaro/core/extrusion_faces.h"

namespace kelvaro {

namespace {

constexpr AcGeVector3d kStart{0, 0, -1};
constexpr AcGeVector3d kEnd{0, 0, 1};

// In the order of SideFaces, which is also that of MiterKeepFace: top, right, bottom, left.
constexpr std::array<AcGeVector3d, 4> kSides = {{{0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {1, 0, 0}}};

// No more than the rounding that moving and turning a bar leaves behind.
constexpr AcGeTol kRounding{1e-7, 1e-7};

}  // namespace

Machining::Machining(const ExtrusionRecord& record)
    : m_square(NumbersWithin(record.XDim, record.YDim, ModuleTolerance.equalPoint())),
      m_mirrored(record.StartFace.Plane.normal().dotProduct(record.Normal) < 0) {
    const AcGePlane& profile = record.StartFace.Plane;
    const AcGeMatrix3d toBar =
        AcGeMatrix3d(record.Centre, profile.xAxis(), profile.yAxis(), record.Normal).inverse();
    const auto add = [&](Kind kind, const AcGeVector3d& face, const OperationList& entries) {
        for (const OperationEntry& entry : entries) {
            const AcGePoint3d point = kind == Kind::EndTap ? AcGePoint3d() : toBar * entry.Point;
            m_features.push_back(
                {kind, face, point, entry.PartNumber.toUpper(), entry.OperationPart.toUpper()});
            m_reaches.push_back(std::abs(point.z));
        }
    };
    add(Kind::EndFastener, kStart, record.StartFasteners);
    add(Kind::EndFastener, kEnd, record.EndFasteners);
    add(Kind::EndTap, kStart, record.StartTaps);
    add(Kind::EndTap, kEnd, record.EndTaps);

    for (const Face face : kFaces) {
        const AcGeVector3d& side = kSides[static_cast<int>(face)];
        add(Kind::Operation, side, OperationsOf(record, face));
        for (const AcGeLineSeg3d& line : SlotsOf(record, face)) {
            const AcGePoint3d point = toBar * line.midPoint();
            // The catalogue gives a face without slots one on its corner.
            const bool onCorner =
                AcGePoint3d(std::abs(point.x), std::abs(point.y), 0)
                    .isEqualTo({record.XDim / 2, record.YDim / 2, 0}, ModuleTolerance);
            if (!onCorner) m_slots.push_back({Kind::Slot, side, point});
        }
    }
    std::ranges::sort(m_reaches);

    if (record.Miter1 == 0 && record.Miter2 == 0) return;
    m_miter = {record.Miter1, record.Miter2, static_cast<double>(record.MiterKeepFace),
               static_cast<double>(record.MiterMode)};
    m_features.push_back({Kind::KeptMiterFace, kSides[record.MiterKeepFace % kSides.size()]});
}

// The pairing is greedy: each feature of `a` takes the first one of `b` that fits and is free.
bool Machining::SameFeatures(const Features& a, const AcGeMatrix3d& motion, const Features& b,
                             const AcGeTol& tolerance) {
    if (a.size() != b.size()) return false;
    std::vector<const Feature*> unpaired;
    for (const Feature& feature : b) unpaired.push_back(&feature);
    for (const Feature& feature : a) {
        const AcGeVector3d face = motion * feature.face;
        const AcGePoint3d point = motion * feature.point;
        const auto partner = std::ranges::find_if(unpaired, [&](const Feature* other) {
            return other->kind == feature.kind && other->face == face &&
                   other->point.isEqualTo(point, tolerance) &&
                   other->fastenerPart == feature.fastenerPart &&
                   other->operationPart == feature.operationPart;
        });
        if (partner == unpaired.end()) return false;
        unpaired.erase(partner);
    }
    return true;
}

Machining::Features Machining::StartEnd() const {
    Features start;
    std::ranges::copy_if(m_features, std::back_inserter(start), [](const Feature& feature) {
        return (feature.kind == Kind::EndFastener || feature.kind == Kind::EndTap) &&
               feature.face == kStart;
    });
    return start;
}

bool Machining::FitsSomeTurn(const Machining& other, bool endForEnd) const {
    // No turn makes a bar its own mirror image. Between a left-handed and a right-handed frame,
    // what is a turn in space is a reflection in these coordinates.
    const bool reflect = endForEnd != (m_mirrored != other.m_mirrored);
    const AcGeMatrix3d laid = AcGeMatrix3d::scaling(reflect ? -1 : 1, 1, endForEnd ? -1 : 1);
    for (int quarters = 0; quarters < 4; quarters += m_square ? 1 : 2) {
        const AcGeMatrix3d motion = AcGeMatrix3d::rotation(quarters * kPi / 2, kEnd) * laid;
        if (SameFeatures(m_features, motion, other.m_features, ModuleTolerance) &&
            SameFeatures(m_slots, motion, other.m_slots, ModuleTolerance)) {
            return true;
        }
    }
    return false;
}

bool Machining::IsSameAs(const Machining& other) const {
    if (!NumbersEqual(m_reaches, other.m_reaches) || !NumbersEqual(m_miter, other.m_miter)) {
        return false;
    }
    const auto isTap = [](const Feature& feature) { return feature.kind == Kind::EndTap; };
    if (std::ranges::all_of(m_features, isTap)) {
        // Nothing depends on the faces, and such a bar can always be turned end for end.
        const AcGeMatrix3d endForEnd = AcGeMatrix3d::scaling(1, 1, -1);
        return SameFeatures(m_features, {}, other.m_features, ModuleTolerance) ||
               SameFeatures(m_features, endForEnd, other.m_features, ModuleTolerance);
    }
    if (FitsSomeTurn(other, false)) return true;
    // The record does not say which end has which of the two miters.
    return m_miter.empty() && !SameFeatures(StartEnd(), {}, other.StartEnd(), ModuleTolerance) &&
           FitsSomeTurn(other, true);
}

bool Machining::IsDuplicateOf(const Machining& other) const {
    return m_mirrored == other.m_mirrored && m_square == other.m_square &&
           m_miter == other.m_miter && SameFeatures(m_features, {}, other.m_features, kRounding) &&
           SameFeatures(m_slots, {}, other.m_slots, kRounding);
}

}  // namespace kelvaro
