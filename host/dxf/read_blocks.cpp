// The reader's first pass over blocks and entities.

#include <future>
#include <set>

#include "host/drawing/block.h"
#include "host/dxf/drawing_reader.h"
#include "host/dxf/drawing_writer.h"
#include "host/dxf/foreign.h"
#include "host/dxf/foreign_repairs.h"
#include "host/dxf/group_codes.h"
#include "host/dxf/group_reader.h"
#include "host/dxf/release12.h"
#include "host/dxf/shape_blocks.h"
#include "host/dxf/work_sharing.h"
#include "host/solids/stored_form.h"

namespace host::dxf {
namespace {

constexpr int kExternalFlag = 4;
constexpr int kEntitiesFollowCode = 66, kEmbeddedObjectCode = 101;

// Old releases spell the two spaces differently.
QString BlockName(const QString& name) {
    for (const QString& space : {ACDB_MODEL_SPACE, ACDB_PAPER_SPACE}) {
        if ((name.startsWith(u'$') || name.startsWith(u'*')) &&
            QStringView(name).mid(1).compare(QStringView(space).mid(1), Qt::CaseInsensitive) == 0)
            return space;
    }
    return name;
}

QString KeyOf(const QString& name) {
    return BlockName(name).toUpper();
}

bool IsFollower(const Record& record) {
    return record.type == u"VERTEX" || record.type == u"ATTRIB";
}

// Of the class that models it, if `modelled` and there is one.
std::unique_ptr<AcDbEntity> CreateEntity(const QString& type, GroupRun& fields, bool modelled) {
    if (auto entity = modelled ? DxfEntityType::Create(type, fields) : nullptr) {
        // Neither may be written back: release 2010 has no embedded objects, and whether entities
        // follow can change.
        const auto unwritable = [](const DxfGroup& group) {
            return group.code == kEmbeddedObjectCode || group.code == kEntitiesFollowCode;
        };
        if (std::ranges::any_of(fields.View(), unwritable)) {
            DxfGroups& own = fields.Own();
            own.erase(std::ranges::find(own, kEmbeddedObjectCode, &DxfGroup::code), own.end());
            std::erase_if(own, [](const DxfGroup& g) { return g.code == kEntitiesFollowCode; });
        }
        return entity;
    }
    if (FindGroup(fields, kSubclassCode).code == 0) AddSubclassMarkers(type, fields.Own());
    return std::make_unique<ForeignEntity>(type);
}

// The parts of the followers of `record`, made `leader`'s own. None when it cannot own one of them.
std::optional<std::vector<RecordParts>> AttachFollowers(AcDbEntity& leader, const Record& record,
                                                        std::span<const Record> followers) {
    std::vector<RecordParts> own;
    if (followers.empty()) return own;
    const bool modelled = !dynamic_cast<ForeignEntity*>(&leader);
    for (const Record& follower : followers) {
        RecordParts& parts = own.emplace_back(SplitEntity(follower));
        if (modelled && follower.type == u"VERTEX") TakeVertexKind(record.groups, parts.fields);
        if (leader.appendSubEntity(CreateEntity(follower.type, parts.fields, modelled)) !=
            Acad::eOk)
            return std::nullopt;
    }
    return own;
}

}  // namespace

void DrawingReader::ListBlocks() {
    const auto sourceOf = [&](const Record& record) -> BlockSource& {
        const QString name = FindGroup(record.groups, kNameCode).Text();
        const auto [source, isNew] = m_blocks.try_emplace(KeyOf(name));
        if (isNew) m_blockOrder.append(name);
        return source->second;
    };
    for (const Record& record : SectionNamed("TABLES").records) {
        if (record.type == u"BLOCK_RECORD") sourceOf(record).tableRecord = &record;
    }
    const auto& records = SectionNamed("BLOCKS").records;
    for (auto begin = records.begin(); begin != records.end();) {
        if (begin->type != u"BLOCK") throw Damage{begin->line, "a block is expected"};
        const auto end = std::find_if(begin + 1, records.end(), [](const Record& record) {
            return record.type == u"ENDBLK" || record.type == u"BLOCK";
        });
        if (end == records.end() || end->type != u"ENDBLK")
            throw Damage{begin->line, "the block has no end"};
        BlockSource& source = sourceOf(*begin);
        if (!source.entities.empty() && end != begin + 1)
            throw Damage{begin->line, "the block is defined twice"};
        if (source.entities.empty()) {
            source.begin = &*begin;
            source.entities = {begin + 1, end};
            source.end = &*end;
            source.shape = ShapeOf(source);
            if (source.shape) {
                RememberShapeRecords(source);
                m_shapeBlocks.insert(KeyOf(FindGroup(begin->groups, kNameCode).Text()));
            }
        }
        begin = end + 1;
    }
}

ShapePointer DrawingReader::ShapeOf(const BlockSource& source) const {
    if (!source.tableRecord) return nullptr;
    if (DxfInFiler(source.begin->groups, m_database, false).Point(10) != AcGePoint3d()) return {};
    const Record* dictionary = FindObject(FindGroup(source.tableRecord->groups, kHardOwnerCode));
    if (!dictionary) return nullptr;
    const std::span<const DxfGroup> entries = dictionary->groups;
    for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
        const Record* form = entries[i].Text() == kShapeKey ? FindObject(entries[i + 1]) : nullptr;
        if (form) return RestoreShape(SubclassGroups(form->groups, u"AcDbXrecord"));
    }
    return nullptr;
}

// The block of a shape and its records are made anew at each save. While the shape stays the
// same, and so the name of its block, they get the handles that they had in this file.
void DrawingReader::RememberShapeRecords(const BlockSource& source) {
    const auto handleOf = [](std::span<const DxfGroup> groups) {
        return AcDbHandle(FindGroup(groups, kHandleCode).Text());
    };
    const auto remember = [&](AcDbHandle owner, const QString& role, int index, AcDbHandle handle) {
        if (!handle.isNull()) m_memory.handles.insert(FileRecordKey(owner, role, index), handle);
    };
    const AcDbHandle block = handleOf(source.tableRecord->groups);
    remember({}, FindGroup(source.tableRecord->groups, kNameCode).Text(), 0, block);
    remember(block, "BLOCK", 0, handleOf(source.begin->groups));
    QHash<QString, int> counts;
    for (const Record& record : source.entities)
        remember(block, record.type, counts[record.type]++, handleOf(record.groups));
    remember(block, "ENDBLK", 0, handleOf(source.end->groups));

    // ShapeOf() found the dictionary and its entry.
    const DxfGroup& entry = FindGroup(source.tableRecord->groups, kHardOwnerCode);
    const AcDbHandle dictionary(entry.Text());
    remember(block, "DICTIONARY", 0, dictionary);
    const std::span<const DxfGroup> entries = FindObject(entry)->groups;
    for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
        if (entries[i].Text() == kShapeKey)
            return remember(dictionary, "XRECORD", 0, AcDbHandle(entries[i + 1].Text()));
    }
}

void DrawingReader::MakeBlocks() {
    BlockNamed(ACDB_MODEL_SPACE);
    for (const QString& name : std::as_const(m_blockOrder)) {
        if (!m_blocks[KeyOf(name)].shape) BlockNamed(name);
    }
    MakeEntities({}, SectionNamed("ENTITIES").records);
    for (; !m_unfilledBlocks.empty(); m_unfilledBlocks.pop_front())
        MakeEntities(m_unfilledBlocks.front()->id, m_unfilledBlocks.front()->entities);
    m_nesting.Check();
    KeepUnreferencedDimensionBlocks();
}

void DrawingReader::KeepUnreferencedDimensionBlocks() {
    for (const auto& [key, source] : m_blocks) {
        if (key.startsWith(u"*D") && !source.id.isNull() && !m_referencedBlocks.contains(source.id))
            m_foreign.unreferencedBlocks.insert(source.id);
    }
}

// Entities name their blocks by the thousand, each time as the file spells them.
DrawingReader::BlockSource& DrawingReader::SourceNamed(const QString& name) {
    BlockSource*& known = m_sourcesBySpelling[name];
    if (!known) known = &m_blocks[KeyOf(name)];
    return *known;
}

// Makes the block when it is first asked for, an empty one if the file does not define it.
AcDbObjectId DrawingReader::BlockNamed(const QString& name) {
    BlockSource& source = SourceNamed(name);
    if (!source.id.isNull()) return source.id;
    source.id = FindOrAddRecord(m_database, m_database.blockTableId(), BlockName(name));
    if (source.id.isNull()) {
        if (source.entities.empty()) return {};
        throw Damage{source.begin->line, "the block has no valid name"};
    }
    if (source.tableRecord)
        Adopt(source.id, SplitObject(*source.tableRecord), *source.tableRecord,
              &TableForms().back());
    if (source.begin) {
        KeepFrame(source.id, source.begin, source.end);
        DxfInFiler in(source.begin->groups, m_database, m_release12);
        const auto block = OpenForWrite<AcDbBlockTableRecord>(source.id);
        block->setOrigin(in.Point(10));
        block->setComments(in.Text(4));
        if (in.Integer(kFlagsCode) & kExternalFlag) block->setPathName(in.Text(1));
        m_unfilledBlocks.push_back(&source);
    }
    return source.id;
}

// Every entity of the ENTITIES section asks for its space, so the answer is kept.
AcDbObjectId DrawingReader::SpaceFor(bool onPaper) {
    AcDbObjectId& space = m_spaces.at(onPaper ? 1 : 0);
    if (space.isNull()) space = BlockNamed(onPaper ? ACDB_PAPER_SPACE : ACDB_MODEL_SPACE);
    return space;
}

// Without a block, each entity says which space it is in. Many entities are made ahead on other
// threads, a slice at a time, while this one lets those of the slice before join the drawing.
void DrawingReader::MakeEntities(AcDbObjectId block, std::span<const Record> records) {
    std::vector<Leader> leaders;
    for (auto record = records.begin(); record != records.end();) {
        const auto end = std::find_if_not(record + 1, records.end(), IsFollower);
        const bool leads = record->type == u"POLYLINE" || record->type == u"INSERT";
        const bool closed = leads && end != records.end() && end->type == u"SEQEND";
        if (!IsFollower(*record) && record->type != u"SEQEND")
            leaders.push_back(
                {&*record, {record + 1, leads ? end : record + 1}, closed ? &*end : nullptr});
        record = end;
    }
    if (leaders.size() < m_sharedFrom) {
        for (const Leader& leader : leaders)
            MakeEntity(block, *leader.record, leader.followers, leader.sequenceEnd);
        return;
    }
    // Small enough that what is made is still in the cache when it joins.
    constexpr std::size_t kSlice = std::size_t{1} << 14;
    const auto slice = [&](std::size_t first) {
        return std::span<const Leader>(leaders).subspan(first,
                                                        std::min(kSlice, leaders.size() - first));
    };
    std::vector<MadeEntity> made, next;
    MakeAhead(slice(0), made, UsableThreads());
    for (std::size_t first = 0; first < leaders.size(); first += kSlice) {
        std::future<void> ahead;
        if (first + kSlice < leaders.size()) {
            // One thread fewer, as this one is busy.
            ahead = std::async(std::launch::async | std::launch::deferred, [&, first] {
                MakeAhead(slice(first + kSlice), next, UsableThreads() - 1);
            });
        }
        JoinEntities(block, slice(first), made);
        if (ahead.valid()) ahead.get();
        std::swap(made, next);
    }
}

// Touches neither the drawing nor the reader, so that this thread can go on with them meanwhile.
void DrawingReader::MakeAhead(std::span<const Leader> leaders, std::vector<MadeEntity>& made,
                              unsigned threads) {
    made.clear();
    made.resize(leaders.size());
    ShareOut(
        leaders.size(),
        [&](std::size_t i) {
            try {
                made[i].parts = SplitEntity(*leaders[i].record);
                made[i].followers = leaders[i].followers;
                MakeObjects(*leaders[i].record, made[i], false);
            } catch (...) {
                made[i] = {};  // and made again where it would have failed
            }
        },
        threads);
}

void DrawingReader::JoinEntities(AcDbObjectId block, std::span<const Leader> leaders,
                                 std::vector<MadeEntity>& made) {
    // What others made is fetched from their caches a few entities ahead.
    constexpr std::size_t kAhead = 4;
    for (std::size_t i = 0; i < leaders.size(); ++i) {
        if (i + kAhead < made.size()) {
            __builtin_prefetch(&made[i + kAhead]);
            __builtin_prefetch(made[i + kAhead].created.get());
        }
        const Leader& leader = leaders[i];
        if (made[i].made) {
            JoinEntity(block, *leader.record, made[i], leader.sequenceEnd);
        } else {
            MakeEntity(block, *leader.record, leader.followers, leader.sequenceEnd);
        }
    }
}

void DrawingReader::MakeEntity(AcDbObjectId block, const Record& record,
                               std::span<const Record> followers, const Record* sequenceEnd) {
    MadeEntity made{.parts = SplitEntity(record), .followers = followers};
    if (block.isNull())
        block = SpaceFor(FindGroup(made.parts.properties, kPaperSpaceCode).Integer() != 0);
    MakeObjects(record, made, true);
    JoinEntity(block, record, made, sequenceEnd);
}

// Makes the object of the entity whose parts `made` holds, and those of its followers. This
// touches neither the drawing nor the reader, unless `alone`: else it makes no reference to the
// block of a shape, which reads that block, and answers false for one.
bool DrawingReader::MakeObjects(const Record& record, MadeEntity& made, bool alone) {
    RecordParts& parts = made.parts;
    made.type = record.type;
    if (auto light = made.type == u"POLYLINE" ? ToLightweightPolyline(parts.fields, made.followers)
                                              : std::nullopt) {
        made.type = "LWPOLYLINE";
        parts.fields = GroupRun(*std::move(light));
        made.followers = {};
    }
    if (made.type == u"ELLIPSE") RepairEllipse(parts.fields.Own(), m_database);
    if (made.type == u"INSERT" && made.followers.empty()) {
        if (!alone && IsShapeReference(parts)) return false;
        if (alone) made.created = CreateShapeEntity(parts);
    }
    if (!made.created) made.created = CreateEntity(made.type, parts.fields, true);
    made.own = AttachFollowers(*made.created, record, made.followers);
    if (!made.own) {  // kept as it stands, with its followers
        parts = SplitEntity(record);
        made.created = CreateEntity(made.type, parts.fields, false);
        made.own = AttachFollowers(*made.created, record, made.followers);
    }
    return made.made = true;
}

void DrawingReader::JoinEntity(AcDbObjectId block, const Record& record, MadeEntity& made,
                               const Record* sequenceEnd) {
    if (block.isNull())
        block = SpaceFor(FindGroup(made.parts.properties, kPaperSpaceCode).Integer() != 0);
    MakeNamedRecords(block, record, made.parts);
    const auto entity = AppendEntity(block, std::move(made.created));
    Adopt(entity->objectId(), std::move(made.parts), record);
    m_pending.back().alone = ReadsAlone(*entity);

    const AcDbObjectIdArray ids = entity->ownedIds();
    std::vector<RecordParts> owned = made.own ? std::move(*made.own) : std::vector<RecordParts>();
    for (std::size_t i = 0; i < owned.size(); ++i) {
        MakeNamedRecords(block, made.followers[i], owned[i]);
        Adopt(ids[i], std::move(owned[i]), made.followers[i]);
    }
    if (!made.followers.empty()) KeepFrame(entity->objectId(), nullptr, sequenceEnd);
}

void DrawingReader::KeepFrame(AcDbObjectId id, const Record* begin, const Record* end) {
    const auto handle = [](const Record* record) {
        return record ? SplitEntity(*record).handle : AcDbHandle();
    };
    AcDbFrameHandles frame{handle(begin), handle(end)};
    if (begin) {
        const RecordParts parts = SplitEntity(*begin);
        const QString layer = FindGroup(parts.properties, kLayerCode).Text();
        if (layer != u"0") frame.layer = LookUp(m_database.layerTableId(), layer);
        if (!(FindGroup(parts.fields, kFlagsCode).Integer() & kExternalFlag))
            frame.path = FindGroup(parts.fields, 1).Text();
    }
    if (!frame.begin.isNull() || !frame.end.isNull() || !frame.layer.isNull() ||
        !frame.path.isEmpty())
        m_foreign.frames[id] = frame;
}

// Keeps each handle of a frame that no object and no other frame has, and keeps new objects from
// taking it.
void DrawingReader::CheckFrames() {
    std::set<AcDbHandle> taken;
    const auto check = [&](AcDbHandle& handle) {
        if (handle.isNull()) return;
        if (!m_database.getAcDbObjectId(handle).isNull() || !taken.insert(handle).second) {
            handle = {};
        } else {
            m_loader.ReserveHandles(AcDbHandle(handle.value() + 1));
        }
    };
    for (auto& [id, frame] : m_foreign.frames) {
        check(frame.begin);
        check(frame.end);
    }
}

std::unique_ptr<AcDbEntity> DrawingReader::CreateShapeEntity(RecordParts& parts) {
    const BlockSource& source = SourceNamed(FindGroup(parts.fields, kNameCode).Text());
    if (!source.shape) return nullptr;
    DxfInFiler in(parts.fields, m_database, m_release12);
    auto entity = ReadShapeReference(source.shape, in);
    if (entity) parts.fields = GroupRun();
    return entity;
}

// As CreateShapeEntity() finds the block, but from what nobody changes while entities are made.
bool DrawingReader::IsShapeReference(const RecordParts& parts) const {
    return m_shapeBlocks.contains(KeyOf(FindGroup(parts.fields, kNameCode).Text()));
}

// The blocks and styles that an entity names must be there before its fields are read.
void DrawingReader::MakeNamedRecords(AcDbObjectId block, const Record& record,
                                     const RecordParts& parts) {
    const auto count = [&](int code) {
        return record.type == u"INSERT" ? std::max(FindGroup(parts.fields, code).Real(), 1.0) : 1;
    };
    m_nesting.AddEntity(block);
    bool hasBlock = false;
    for (const DxfGroup& group : parts.fields.View()) {
        const AcDbObjectId table = group.code < kLayerCode
                                       ? TableNamedBy(m_database, record.type, group.code)
                                       : AcDbObjectId();
        if (table == m_database.blockTableId()) {
            const AcDbObjectId definition = BlockNamed(group.Text());
            m_referencedBlocks.insert(definition);
            m_nesting.AddReference(block, definition, count(70) * count(71), record.line);
            hasBlock = !definition.isNull();
        } else if (!table.isNull()) {
            FindOrAddRecord(m_database, table, group.Text());
        }
    }
    if (record.type == u"INSERT" && !parts.fields.View().empty() && !hasBlock)
        throw Damage{record.line, "the block reference names no block"};
}

}  // namespace host::dxf
