#include "host/drawing/internal/extents_sink.h"

#include <algorithm>
#include <bit>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "host/drawing/block.h"
#include "host/drawing/flattening_sink.h"
#include "host/drawing/internal/stub.h"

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

// Hands out the walks of a space's pieces to a few threads, and accepts them in order as they
// come in. Pieces are walked from the start of the budget until one is found in which it runs out:
// that one is walked again from its true start, and those after it as though the budget were
// spent. A piece that no walk fits is walked again from its true start. Each thread has a sink
// and measures of blocks of its own, which come out the same whatever the order unless blocks
// hold one another: then, as when a walk fails, the space is left to the walk in order.
class PieceSchedule {
public:
    PieceSchedule(std::size_t entities, const SpaceWalk& walk)
        : m_ids(entities),
          m_size(walk.piece
                     ? walk.piece
                     : std::max(kSmallestPiece, entities / (kPiecesPerThread * walk.threads))),
          m_count((entities + m_size - 1) / m_size),
          m_budget(walk.budget),
          m_walks(m_count),
          m_pending(m_count),
          m_chosen(m_count) {}

    // Takes the ids of the entities in order, and lets the pieces be walked as they are ready.
    void Gather(const Members& members) {
        std::size_t ready = 0;
        for (const auto& [order, stub] : members.inOrder) {
            m_ids[ready++] = AcDbObjectId(stub);
            if (ready % m_size != 0 && ready != m_ids.size()) continue;
            const std::scoped_lock lock(m_mutex);
            m_ready = ready;
            m_changed.notify_all();
        }
    }

    // Walks on this thread until every piece is accepted or a walk failed.
    void Work() {
        try {
            SpaceSink sink(m_budget);
            std::unique_lock lock(m_mutex);
            while (true) {
                m_changed.wait(lock,
                               [&] { return IsOver() || !m_asked.empty() || IsReady(m_next); });
                if (IsOver()) return;
                const Task task = Take();
                lock.unlock();
                PieceWalk walk = sink.Walk(PieceOf(task.piece), task.start);
                lock.lock();
                if (sink.MetACycle()) break;
                m_walks[task.piece].push_back(std::move(walk));
                --m_pending[task.piece];
                Accept();
                m_changed.notify_all();
            }
        } catch (...) {
            return Fail();  // the walk in order meets it again, and tells of it
        }
        Fail();  // blocks hold one another
    }

    std::optional<SpaceExtents> Extents() const {
        if (m_failed) return {};
        std::vector<const PieceWalk*> chosen;
        for (std::size_t piece = 0; piece < m_count; ++piece)
            chosen.push_back(&m_walks[piece][m_chosen[piece]]);
        return Joined(m_ids, chosen);
    }

private:
    // Small pieces leave less to walk twice where the budget runs out, and keep the threads busy
    // to the end.
    static constexpr std::size_t kPiecesPerThread = 32;
    static constexpr std::size_t kSmallestPiece = 256;

    struct Task {
        std::size_t piece = 0;
        double start = 0;
    };

    std::span<const AcDbObjectId> PieceOf(std::size_t piece) const {
        const std::size_t first = piece * m_size;
        return std::span(m_ids).subspan(first, std::min(m_size, m_ids.size() - first));
    }

    void Fail() {
        const std::scoped_lock lock(m_mutex);
        m_failed = true;
        m_changed.notify_all();
    }

    bool IsOver() const { return m_failed || m_accepted == m_count; }
    bool IsReady(std::size_t piece) const {
        return piece < m_count && std::min((piece + 1) * m_size, m_ids.size()) <= m_ready;
    }

    Task Take() {
        Task task;
        if (!m_asked.empty()) {
            task = m_asked.front();
            m_asked.pop_front();
        } else {
            task = {m_next++, m_spent ? Spent() : 0};
            ++m_pending[task.piece];
        }
        return task;
    }

    double Spent() const { return m_budget + 1; }  // every block is over it, however small

    void Ask(std::size_t piece, double start, bool first) {
        if (first) {
            m_asked.push_front({piece, start});
        } else {
            m_asked.push_back({piece, start});
        }
        ++m_pending[piece];
    }

    void Accept() {
        while (m_accepted < m_count) {
            const std::vector<PieceWalk>& walks = m_walks[m_accepted];
            const auto held = std::ranges::find_if(
                walks, [&](const PieceWalk& walk) { return walk.HoldsFrom(m_drawn, m_budget); });
            if (held == walks.end()) break;
            m_chosen[m_accepted] = std::size_t(held - walks.begin());
            m_drawn += held->drawn;
            ++m_accepted;
        }
        // A walk of it is still to come.
        if (m_accepted == m_count || m_accepted >= m_next || m_pending[m_accepted] > 0) return;
        Ask(m_accepted, m_drawn, true);
        if (m_spent) return;
        m_spent = true;
        for (std::size_t piece = m_accepted + 1; piece < m_next; ++piece)
            Ask(piece, Spent(), false);
    }

    AcDbObjectIdArray m_ids;  // those up to m_ready are known
    std::size_t m_size;       // of a piece
    std::size_t m_count;      // of pieces
    double m_budget;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::size_t m_ready = 0;
    std::vector<std::vector<PieceWalk>> m_walks;  // made, of each piece
    std::vector<int> m_pending;                   // walks of each piece asked for or under way
    std::vector<std::size_t> m_chosen;            // of each accepted piece, which walk fits it
    std::deque<Task> m_asked;                     // walks again, before new pieces
    std::size_t m_next = 0;                       // the first piece that no walk has taken
    std::size_t m_accepted = 0;                   // pieces before this one are
    double m_drawn = 0;                           // by those
    bool m_spent = false;  // new pieces are walked as though the budget were spent
    bool m_failed = false;
};

// The entities of a space that is to be measured in pieces, or null.
const Members* SharedSpace(AcDbObjectId block, const SpaceWalk& walk) {
    if (walk.threads <= 1) return nullptr;
    const auto record = OpenForRead<AcDbBlockTableRecord>(block);
    // As entityIds() finds them.
    if (!record || !record->database() || record->isErased()) return nullptr;
    const Members* members = block.stub()->members.get();
    return members && members->inOrder.size() >= walk.fewestShared ? members : nullptr;
}

// The threads walk the pieces while this one still gathers the ids of those after them.
std::optional<SpaceExtents> MeasureInPieces(const Members& members, const SpaceWalk& walk) {
    PieceSchedule schedule(members.inOrder.size(), walk);
    {
        std::vector<std::jthread> helpers;
        for (unsigned i = 1; i < walk.threads; ++i) {
            try {
                helpers.emplace_back([&] {
                    const ReadingAlongside reading;
                    schedule.Work();
                });
            } catch (const std::system_error&) {
                break;  // the work is shared among fewer
            }
        }
        schedule.Gather(members);
        schedule.Work();
    }
    return schedule.Extents();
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
    if (const Members* members = SharedSpace(block, walk)) {
        // Anything unusual is left to the walk in order, which tells of it as it always has.
        std::optional<SpaceExtents> extents;
        try {
            extents = MeasureInPieces(*members, walk);
        } catch (...) {
            extents = std::nullopt;
        }
        if (extents) return *std::move(extents);
    }
    const AcDbObjectIdArray ids = EntityIds(block);
    return MeasureInOrder(ids, walk.budget);
}

}  // namespace host
