// The entities of a block. A large drawing spends most of its saving here, so many entities are
// written on several threads, each into records of its own that are then joined in order. The
// records of most entities are theirs alone; an entity that needs what orders the file (a handle
// or a block that exists only in the file, a block that it brings into the file, vertices or
// attributes) is left by its thread to the writer's, which writes it in its place. A thread that
// meets many of them leaves all the rest of its share too.

#include <future>

#include "host/drawing/open.h"
#include "host/dxf/drawing_writer.h"
#include "host/dxf/group_codes.h"
#include "host/dxf/records.h"
#include "host/dxf/release12.h"

namespace host::dxf {
namespace {

// The writer's own thread among them: the preview is drawn on another at the same time.
constexpr std::size_t kMostThreads = 4;
// Each entity left to the writer's thread costs a piece of records of its own: past so many, the
// writer's thread writes all the rest of the share.
constexpr std::size_t kMostLeft = 64;

// Records that a thread wrote, and then the entities that it left to the writer's.
struct Stretch {
    SectionWriter written;
    std::size_t left, resume;  // [left, resume)
};

class ShareWriter : private FieldList::Blocks {
public:
    // `dimensionBlocks` are the names of those that an entity may still bring into the file.
    ShareWriter(const AcDbDatabase& database, bool release12, AcDbHandle owner, bool onPaper,
                const QSet<QString>& dimensionBlocks)
        : m_database(database),
          m_release12(release12),
          m_owner(owner),
          m_onPaper(onPaper),
          m_dimensionBlocks(dimensionBlocks) {}

    // The entities [begin, end) of `ids`.
    std::vector<Stretch> Write(std::span<const AcDbObjectId> ids, std::size_t begin,
                               std::size_t end) {
        std::vector<Stretch> stretches;
        stretches.push_back({Part(), end, end});
        std::size_t left = 0;
        for (std::size_t i = begin; i < end; ++i) {
            FetchAhead(ids, i);
            if (WriteAlone(*OpenForRead<AcDbEntity>(ids[i]), stretches.back().written)) continue;
            Stretch& last = stretches.back();
            last.left = i;
            last.resume = ++left > kMostLeft ? end : i + 1;
            if (last.resume == end) break;
            stretches.push_back({Part(), end, end});
        }
        return stretches;
    }

private:
    SectionWriter Part() const { return {m_database, m_release12}; }

    // As DrawingWriter::WriteEntity writes it; false, having written nothing, for one that it
    // leaves to the writer's thread.
    bool WriteAlone(const AcDbEntity& entity, SectionWriter& out) {
        if (entity.database() != &m_database || m_lookups.ShapeOf(entity) ||
            !entity.subEntities().empty())
            return false;
        const QString type = entity.dxfName();
        if (type == u"POLYLINE" ||
            (m_release12 && (type == u"LWPOLYLINE" || !IsRelease12Entity(type))))
            return false;

        FieldList fields(m_release12, this, m_lookups.SpareFields());
        m_lookups.WriteProperties(entity, m_onPaper, fields);
        m_asksForBlock = false;
        entity.dxfOutFields(fields);
        const bool alone =
            !m_asksForBlock &&
            (m_dimensionBlocks.isEmpty() ||
             !m_dimensionBlocks.contains(FindGroup(fields.groups, kNameCode).Text().toUpper()));
        if (alone) {
            out.ClearDeadPointers(fields.groups);
            out.Write({type, entity.handle(), m_owner}, entity, fields.groups);
        }
        m_lookups.Spare(std::move(fields.groups));
        return alone;
    }

    QString AddAnonymousBlock(char, FieldList::Entities, AcDbObjectId) override {
        m_asksForBlock = true;
        return {};
    }
    QString ClaimBlock(AcDbObjectId) override {
        m_asksForBlock = true;
        return {};
    }

    const AcDbDatabase& m_database;
    bool m_release12;
    AcDbHandle m_owner;
    bool m_onPaper;
    const QSet<QString>& m_dimensionBlocks;
    EntityLookups m_lookups;
    bool m_asksForBlock = false;
};

}  // namespace

void DrawingWriter::WriteEntities(const AcDbObjectIdArray& ids, const Place& place) {
    const std::size_t threads = std::clamp<std::size_t>(
        ids.size() / std::max<std::size_t>(m_entitiesPerThread, 1), 1, kMostThreads);
    const std::size_t share = (ids.size() + threads - 1) / threads;
    const auto writeInOrder = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            FetchAhead(ids, i);
            WriteEntity(*OpenForRead<AcDbEntity>(ids[i]), place);
        }
    };
    if (threads == 1) return writeInOrder(0, ids.size());

    // As the writer's thread goes on, dimensions take their blocks from these, and no block
    // joins them: an entity that names none of them now names none later.
    QSet<QString> dimensionBlocks;
    for (auto name = m_unusedDimensionBlocks.keyBegin(); name != m_unusedDimensionBlocks.keyEnd();
         ++name)
        dimensionBlocks.insert(*name);
    std::vector<std::future<std::vector<Stretch>>> others;
    for (std::size_t thread = 1; thread < threads; ++thread) {
        others.push_back(std::async(std::launch::async, [&, thread] {
            const ReadingAlongside reading;
            ShareWriter writer(m_database, m_release12, place.owner, place.onPaper,
                               dimensionBlocks);
            return writer.Write(ids, thread * share, std::min(ids.size(), (thread + 1) * share));
        }));
    }
    writeInOrder(0, share);
    for (auto& other : others) {
        for (Stretch& stretch : other.get()) {
            place.section.Append(std::move(stretch.written));
            writeInOrder(stretch.left, stretch.resume);
        }
    }
}

}  // namespace host::dxf
