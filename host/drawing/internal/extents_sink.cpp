#include "host/drawing/internal/extents_sink.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <optional>
#include <thread>

#include "host/drawing/block.h"
#include "host/drawing/flattening_sink.h"

namespace host {
namespace {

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

// One walk of a run of a space's entities, from an assumed count of those drawn before it.
struct PieceWalk {
    double start = 0;
    double drawn = 0;  // in it, with all that its references drew
    FlatteningSink::BudgetChecks checks;
    std::vector<AcDbExtents> boxes;

    // Whether it made the choices that a walk from `truth` makes: then it drew the same.
    bool HoldsFrom(double truth, double budget) const {
        const double more = truth - start;
        return checks.fewestOver + more > budget && checks.mostWithin + more <= budget;
    }
};

class SpaceSink : public ExtentsSink {
public:
    explicit SpaceSink(double budget) : m_measures(std::make_shared<BlockMeasures>()) {
        SetBudget(budget);
        UseMeasures(m_measures);
    }

    PieceWalk Walk(std::span<const AcDbObjectId> ids, double start) {
        CountFrom(start);
        PieceWalk walk{start};
        walk.boxes.reserve(ids.size());
        for (std::size_t i = 0; i < ids.size(); ++i) {
            FetchAhead(ids, i);
            box = {};
            Entity(*OpenForRead<AcDbEntity>(ids[i]));
            walk.boxes.push_back(box);
        }
        walk.drawn = Drawn() - start;
        walk.checks = Checks();
        return walk;
    }

    bool MetACycle() const { return m_measures->MetACycle(); }

private:
    std::shared_ptr<BlockMeasures> m_measures;
};

SpaceExtents Joined(std::span<const AcDbObjectId> ids, std::span<const PieceWalk* const> walks) {
    SpaceExtents extents;
    extents.entities.reserve(ids.size());
    for (const PieceWalk* walk : walks) {
        for (const AcDbExtents& box : walk->boxes) {
            extents.all.addExt(box);
            extents.entities.emplace_back(ids[extents.entities.size()], box);
        }
    }
    return extents;
}

SpaceExtents MeasureInOrder(std::span<const AcDbObjectId> ids, double budget) {
    const PieceWalk whole = SpaceSink(budget).Walk(ids, 0);
    const PieceWalk* walks[] = {&whole};
    return Joined(ids, walks);
}

// A walk to be made, of the piece that begins at `first`.
struct Task {
    std::size_t first = 0;
    double start = 0;
    PieceWalk walk;
};

// Makes each task on one of a few threads, the calling one among them, each with its own sink
// and measures of blocks, which come out the same whatever the order unless blocks hold one
// another. False if a walk failed or met such blocks.
bool WalkShared(std::span<const AcDbObjectId> ids, std::size_t piece, std::vector<Task>& tasks,
                const SpaceWalk& walk) {
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> failed = false;
    const auto work = [&] {
        try {
            SpaceSink sink(walk.budget);
            for (std::size_t i = next++; i < tasks.size() && !failed; i = next++) {
                Task& task = tasks[i];
                task.walk = sink.Walk(
                    ids.subspan(task.first, std::min(piece, ids.size() - task.first)), task.start);
            }
            if (sink.MetACycle()) failed = true;
        } catch (...) {
            failed = true;
        }
    };
    const auto threads = static_cast<unsigned>(std::min<std::size_t>(walk.threads, tasks.size()));
    {
        std::vector<std::jthread> helpers;
        for (unsigned i = 1; i < threads; ++i) {
            try {
                helpers.emplace_back([&] {
                    const ReadingAlongside reading;
                    work();
                });
            } catch (const std::system_error&) {
                break;  // the work is shared among fewer
            }
        }
        work();
    }
    return !failed;
}

// Walks every piece from the start of the budget, and then, from the first whose choices would
// change, that one from its true start and those after it from a budget that is spent. A piece
// that neither walk fits is walked again in order.
std::optional<SpaceExtents> MeasureInPieces(std::span<const AcDbObjectId> ids,
                                            const SpaceWalk& walk) {
    constexpr std::size_t kPiecesPerThread = 8;
    const std::size_t piece = std::max<std::size_t>(
        1, walk.piece ? walk.piece : ids.size() / (kPiecesPerThread * walk.threads));
    const std::size_t count = (ids.size() + piece - 1) / piece;
    std::vector<std::vector<PieceWalk>> walks(count);
    const auto walkFrom = [&](std::size_t first, const auto& startOf) {
        std::vector<Task> tasks;
        for (std::size_t i = first; i < count; ++i) tasks.push_back({i * piece, startOf(i)});
        if (!WalkShared(ids, piece, tasks, walk)) return false;
        for (Task& task : tasks) walks[task.first / piece].push_back(std::move(task.walk));
        return true;
    };
    if (!walkFrom(0, [](std::size_t) { return 0.0; })) return {};

    bool walkedAgain = false;
    std::optional<SpaceSink> inOrder;
    std::vector<const PieceWalk*> chosen;
    double drawn = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const auto fits = [&] {
            return std::ranges::find_if(
                walks[i], [&](const PieceWalk& one) { return one.HoldsFrom(drawn, walk.budget); });
        };
        auto held = fits();
        if (held == walks[i].end() && !walkedAgain) {
            walkedAgain = true;
            const double spent = walk.budget + 1;
            if (!walkFrom(i, [&](std::size_t j) { return j == i ? drawn : spent; })) return {};
            held = fits();
        }
        if (held == walks[i].end()) {
            if (!inOrder) inOrder.emplace(walk.budget);
            walks[i].push_back(inOrder->Walk(
                ids.subspan(i * piece, std::min(piece, ids.size() - i * piece)), drawn));
            if (inOrder->MetACycle()) return {};
            held = walks[i].end() - 1;
        }
        drawn += held->drawn;
        chosen.push_back(&*held);
    }
    return Joined(ids, chosen);
}

}  // namespace

const BlockMeasures::Measure& BlockMeasures::Of(AcDbObjectId definition) {
    if (const auto known = m_known.find(definition); known != m_known.end()) {
        // Being measured, and not the innermost: it holds itself through another block.
        if (!m_measuring.empty() && m_measuring.back() != definition &&
            std::ranges::find(m_measuring, definition) != m_measuring.end()) {
            m_cyclic = true;
        }
        return known->second;
    }
    Measure& measure = m_known[definition];
    m_measuring.push_back(definition);
    measure = BlockMeasuringSink(shared_from_this()).Of(definition);
    m_measuring.pop_back();
    return measure;
}

AcDbExtents MeasureEntity(const AcDbEntity& entity) {
    ExtentsSink sink;
    sink.SetBudget(kMostWalked);
    entity.draw(sink);
    return sink.box;
}

SpaceExtents MeasureSpace(AcDbObjectId block, const SpaceWalk& walk) {
    const AcDbObjectIdArray ids = EntityIds(block);
    if (walk.threads > 1 && ids.size() >= walk.fewestShared) {
        // Anything unusual is left to the walk in order, which tells of it as it always has.
        std::optional<SpaceExtents> extents;
        try {
            extents = MeasureInPieces(ids, walk);
        } catch (...) {
        }
        if (extents) return *std::move(extents);
    }
    return MeasureInOrder(ids, walk.budget);
}

}  // namespace host
