#include "host/drawing/internal/extents_sink.h"

#include <bit>

#include "host/drawing/block.h"
#include "host/drawing/flattening_sink.h"

namespace host {
namespace {

// Past so many entities, block references count with the boxes of their definitions. Those are
// exact but for the rotation of what they nest.
constexpr double kMostWalked = 300'000;

bool RunsAlongAnAxis(const AcGeVector3d& v) {
    return (v.x != 0) + (v.y != 0) + (v.z != 0) <= 1;
}

// An angle with its cosine and sine, as AcGeCircArc3d::evalPoint takes them.
struct Turn {
    double angle = 0;
    double cosine = 1;
    double sine = 0;
};

Turn TurnOf(double angle) {
    return {angle, std::cos(angle), std::sin(angle)};
}

// The same point as arc.evalPoint(turn.angle), to the last bit.
AcGePoint3d At(const AcGeCircArc3d& arc, const Turn& turn) {
    return arc.plane.evalPoint({arc.radius * turn.cosine, arc.radius * turn.sine});
}

// Arcs come in few orientations and start and end at few angles, mostly whole circles in the
// plane of the world: the sines and cosines of those angles, which cost more than all the rest of
// an arc's box, are kept instead of being taken again. Kept or taken, they are the same numbers,
// for the key is compared bit by bit.
template <class Key, class Value>
class Memo {
public:
    template <class Make>
    const Value& Of(const Key& key, const Make& make) {
        // So many orientations are no longer few.
        constexpr std::size_t kMostKept = 4096;
        if (const auto known = m_known.find(key); known != m_known.end()) return known->second;
        if (m_known.size() >= kMostKept) m_known.clear();
        return m_known.emplace(key, make()).first->second;
    }

private:
    // Keys are made of doubles alone, without padding.
    using Words = std::array<std::uint64_t, sizeof(Key) / sizeof(std::uint64_t)>;
    static Words WordsOf(const Key& key) { return std::bit_cast<Words>(key); }

    struct Bits {
        std::size_t operator()(const Key& key) const {
            const Words words = WordsOf(key);
            // FNV-1a by words, folded so that the low bits see the high ones.
            constexpr std::uint64_t kPrime = 0x100000001b3ULL;
            constexpr int kFold = 29;
            std::uint64_t hash = 0;
            for (const std::uint64_t word : words) hash = (hash ^ word) * kPrime;
            return hash ^ (hash >> kFold);
        }
        bool operator()(const Key& one, const Key& other) const {
            return WordsOf(one) == WordsOf(other);
        }
    };
    std::unordered_map<Key, Value, Bits, Bits> m_known;
};

class EndAngles {
public:
    const Turn& Of(double angle) {
        return m_memo.Of(angle, [&] { return TurnOf(angle); });
    }

private:
    Memo<double, Turn> m_memo;
};

// For each axis of the world, the two angles at which an arc in a plane of these axes turns back
// along it.
using Peaks = std::array<Turn, 6>;

class PeakAngles {
public:
    const Peaks& Of(const AcGePlane& plane) {
        return m_memo.Of({plane.xAxis(), plane.yAxis()}, [&] {
            Peaks peaks;
            for (int axis = 0; axis < 3; ++axis) {
                const double peak = std::atan2(plane.yAxis()[axis], plane.xAxis()[axis]);
                peaks[2 * axis] = TurnOf(peak);
                peaks[2 * axis + 1] = TurnOf(peak + kPi);
            }
            return peaks;
        });
    }

private:
    Memo<std::array<AcGeVector3d, 2>, Peaks> m_memo;
};

class ExtentsSink : public FlatteningSink {
public:
    AcDbExtents box;

protected:
    void WorldPoint(const AcGePoint3d& position) override { box.addPoint(position); }

    void WorldPolyline(std::span<const AcGePoint3d> points, bool) override {
        box.addExt(AcDbExtents(points));
    }

    // Exact: its ends, and the points between them where it turns back along an axis.
    void WorldArc(const AcGeCircArc3d& arc) override {
        box.addExt(
            {At(arc, m_ends.Of(arc.startAngle)), At(arc, m_ends.Of(arc.startAngle + arc.sweep))});
        const double from = std::min(arc.startAngle, arc.startAngle + arc.sweep);
        // A whole turn reaches every angle, as NormalizedAngle answers less than one.
        const bool whole = std::abs(arc.sweep) >= 2 * kPi;
        for (const Turn& turn : m_peaks.Of(arc.plane)) {
            const bool reached = whole || NormalizedAngle(turn.angle - from) <= std::abs(arc.sweep);
            if (reached) box.addPoint(At(arc, turn));
        }
    }
    void WorldText(const TextRun& run) override {
        box.addExt({run.origin, run.origin + run.up});
        box.addExt({run.origin + run.advance, run.origin + run.advance + run.up});
    }

    void WorldMesh(const MeshPointer& mesh, const AcGeMatrix3d& placement) override {
        if (RunsAlongAnAxis(placement.xAxis()) && RunsAlongAnAxis(placement.yAxis()) &&
            RunsAlongAnAxis(placement.zAxis()) && !mesh->box.isEmpty()) {
            box.addExt({placement * mesh->box.minPoint(), placement * mesh->box.maxPoint()});
            return;
        }
        for (const AcGePoint3d& vertex : mesh->vertices) box.addPoint(placement * vertex);
    }

    void WorldFill(std::span<const AcGePoint3dArray> loops, FillKind) override {
        for (const AcGePoint3dArray& loop : loops) WorldPolyline(loop, true);
    }

    void WorldPattern(std::span<const AcGePoint3d> strokes) override {
        WorldPolyline(strokes, false);
    }

private:
    EndAngles m_ends;
    PeakAngles m_peaks;
};

// Its block references are not walked but measured.
class BlockMeasuringSink : public ExtentsSink {
    using Measure = BlockMeasures::Measure;

public:
    explicit BlockMeasuringSink(std::shared_ptr<BlockMeasures> measures) {
        UseMeasures(std::move(measures));
        SetBudget(0);
    }

    Measure Of(AcDbObjectId definition) {
        WalkBlock(definition);
        return {Drawn() + m_nested, box};
    }

protected:
    void UnwalkedBlock(AcDbObjectId definition, const AcGeMatrix3d& toWorld) override {
        AcDbExtents placed = BlockBox(definition);
        placed.transformBy(toWorld);
        box.addExt(placed);
        m_nested += BlockEntities(definition);
    }

private:
    double m_nested = 0;
};

}  // namespace

const BlockMeasures::Measure& BlockMeasures::Of(AcDbObjectId definition) {
    if (const auto known = m_known.find(definition); known != m_known.end()) return known->second;
    Measure& measure = m_known[definition];
    measure = BlockMeasuringSink(shared_from_this()).Of(definition);
    return measure;
}

AcDbExtents MeasureEntity(const AcDbEntity& entity) {
    ExtentsSink sink;
    sink.SetBudget(kMostWalked);
    entity.draw(sink);
    return sink.box;
}

SpaceExtents MeasureSpace(AcDbObjectId block) {
    ExtentsSink sink;
    sink.SetBudget(kMostWalked);
    SpaceExtents extents;
    const AcDbObjectIdArray ids = EntityIds(block);
    extents.entities.reserve(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const AcDbObjectId id = ids[i];
        FetchAhead(ids, i);
        sink.box = {};
        sink.Entity(*OpenForRead<AcDbEntity>(id));
        extents.all.addExt(sink.box);
        extents.entities.emplace_back(id, sink.box);
    }
    return extents;
}

}  // namespace host
