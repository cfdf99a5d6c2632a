// Builds a drawing from the sections of a file, in two passes. The first makes every object and
// gives it its handle; the second reads their fields, which may point at any of them.
//
// In a large drawing each pass does what concerns one record alone on several threads: the first
// takes entities' records apart and makes their objects ahead, the second reads the fields of
// entities whose classes look at nothing else. All that touches the drawing or the reader's lists
// stays on the calling thread, in the file's order, so that the drawing and the first damage and
// its line are those that one thread makes.

#pragma once

#include <QHash>
#include <QSet>

#include <array>
#include <deque>

#include "host/drawing/loader.h"
#include "host/drawing/open.h"
#include "host/dxf/block_nesting.h"
#include "host/dxf/record_parts.h"
#include "host/dxf/table_forms.h"
#include "host/solids/body.h"

class AcDbDictionary;

namespace host::dxf {

class DrawingReader {
public:
    // Below so many entities in a row, threads would cost more than they give.
    static constexpr std::size_t kSharedFrom = 4096;

    // Replaces all that the database holds. Throws Damage, and then leaves it empty. Runs of at
    // least `sharedFrom` entities are shared among threads.
    static void Read(const Sections& sections, AcDbDatabase& database,
                     std::size_t sharedFrom = kSharedFrom);

private:
    // An object that waits for its fields.
    struct Pending {
        AcDbObjectId id;
        RecordParts parts;
        qsizetype line;
        const TableForm* form;  // of a table's record
        bool alone = false;     // its own fields may be read apart
    };
    // An entity made from its record that has not joined the drawing yet.
    struct MadeEntity {
        RecordParts parts;
        QString type;
        std::unique_ptr<AcDbEntity> created;
        std::optional<std::vector<RecordParts>> own;  // of its followers
        std::span<const Record> followers;
        bool made = false;  // else it is made again on the calling thread
    };
    // An entity's record, and those that belong to it.
    struct Leader {
        const Record* record;
        std::span<const Record> followers;
        const Record* sequenceEnd;
    };
    // An object whose own fields are read after those of others.
    struct Deferred {
        Pending* pending;
        AcDbObjectPointer<AcDbObject> open;  // for write, on the calling thread
    };
    struct BlockSource {
        const Record* begin = nullptr;  // the BLOCK
        std::span<const Record> entities;
        const Record* end = nullptr;  // the ENDBLK
        const Record* tableRecord = nullptr;
        ShapePointer shape;
        AcDbObjectId id;  // null until it is made
    };

    DrawingReader(const Sections& sections, AcDbDatabase& database, std::size_t sharedFrom);

    // drawing_reader.cpp
    const Section& SectionNamed(const QString& name) const;
    void Adopt(AcDbObjectId id, RecordParts parts, const Record& record,
               const TableForm* form = nullptr);
    void MakeTables();
    void MakeTableRecord(const Record& record, const TableForm& form);
    static bool ReadsAlone(const AcDbObject& object);
    void ReadAllFields();
    void ReadRun(std::span<Pending> run);
    void ReadFields(Pending& pending);
    void ReadCommonFields(Pending& pending, AcDbObject& object);
    void ReadOwnFields(Pending& pending, AcDbObject& object) const;
    void ReadDeferredFields(std::span<const Deferred> deferred, unsigned threads) const;
    void ReadProperties(AcDbEntity& entity, std::span<const DxfGroup> properties);
    AcDbObjectId LayerNamed(const QString& name);
    void ReadView();
    void KeepOtherSections();

    // read_blocks.cpp
    void ListBlocks();
    ShapePointer ShapeOf(const BlockSource& source) const;
    void RememberShapeRecords(const BlockSource& source);
    void MakeBlocks();
    BlockSource& SourceNamed(const QString& name);
    AcDbObjectId BlockNamed(const QString& name);
    AcDbObjectId SpaceFor(bool onPaper);
    void MakeEntities(AcDbObjectId block, std::span<const Record> records);
    void MakeEntity(AcDbObjectId block, const Record& record, std::span<const Record> followers,
                    const Record* sequenceEnd);
    void MakeAhead(std::span<const Leader> leaders, std::vector<MadeEntity>& made,
                   unsigned threads);
    void JoinEntities(AcDbObjectId block, std::span<const Leader> leaders,
                      std::vector<MadeEntity>& made);
    bool MakeObjects(const Record& record, MadeEntity& made, bool alone);
    void JoinEntity(AcDbObjectId block, const Record& record, MadeEntity& made,
                    const Record* sequenceEnd);
    bool IsShapeReference(const RecordParts& parts) const;
    void KeepFrame(AcDbObjectId id, const Record* begin, const Record* end);
    void KeepUnreferencedDimensionBlocks();
    void CheckFrames();
    std::unique_ptr<AcDbEntity> CreateShapeEntity(RecordParts& parts);
    void MakeNamedRecords(AcDbObjectId block, const Record& record, const RecordParts& parts);

    // read_objects.cpp
    void ListObjects();
    const Record* FindObject(const DxfGroup& handle) const;
    void MakeDictionary(AcDbObjectId id, const Record& record, int depth);
    AcDbObjectId MakeMember(AcDbDictionary& dictionary, const QString& name, const Record& record);
    AcDbObjectId MakeLayout(AcDbDictionary& dictionary, const QString& name, const Record& record);
    void MakeUnlistedObjects();

    const Sections& m_sections;
    AcDbDatabase& m_database;
    DatabaseLoader m_loader;
    bool m_release12;
    std::size_t m_sharedFrom;
    std::vector<Pending> m_pending;
    AcDbForeignContent m_foreign;
    AcDbSaveMemory m_memory;  // the handles of the records that exist only in the file

    std::map<QString, BlockSource> m_blocks;  // by name in upper case
    QSet<QString> m_shapeBlocks;              // the names of those of shapes, as keys
    QHash<QString, BlockSource*> m_sourcesBySpelling;
    std::array<AcDbObjectId, 2> m_spaces;  // model space, then the current sheet's
    QStringList m_blockOrder;
    std::deque<const BlockSource*> m_unfilledBlocks;
    BlockNesting m_nesting;
    std::unordered_set<AcDbObjectId> m_referencedBlocks;
    std::map<AcDbHandle, const Record*> m_objects;  // those that are not made yet
    QHash<QString, AcDbObjectId> m_layerIds;        // by the names that entities give
};

}  // namespace host::dxf
