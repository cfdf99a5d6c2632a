// Turns a drawing into the sections of a file. Entities come first, as they bring blocks that
// exist only in the file; the header comes last, as it states the next free handle.

#pragma once

#include <QHash>
#include <QSet>

#include <deque>
#include <functional>
#include <optional>

#include "host/dxf/entity_lookups.h"
#include "host/dxf/section_writer.h"
#include "host/dxf/table_forms.h"
#include "host/solids/body.h"

class QIODevice;

namespace host::dxf {

// The key by which AcDbSaveMemory keeps the handle of a record that exists only in the file: the
// `index`th record of its `role` under `owner`, counted from 0.
QString FileRecordKey(AcDbHandle owner, const QString& role, int index);

class DrawingWriter : private FieldList::Blocks {
public:
    // False when the device fails. `memory` gets what the file gave to records that exist only
    // in it, for the next save to give them again. `alongside` runs on this thread while another
    // writes all but the header and the preview, which come from the drawing as it leaves them.
    // It may read the drawing and change its preview and the measure of its extents, no more.
    // A block of many entities is written on several threads, each given at least
    // `entitiesPerThread` of them; the bytes are the same however many write it.
    static bool Write(const AcDbDatabase& database, bool release12, QIODevice& device,
                      AcDbSaveMemory& memory, const std::function<void()>& alongside = {},
                      std::size_t entitiesPerThread = kEntitiesPerThread);

    // Fewer are written sooner on one thread than a thread is started and joined.
    static constexpr std::size_t kEntitiesPerThread = 8192;

private:
    // What does not depend on the extents and the preview.
    struct Body {
        SectionWriter blocks, entities;
        std::optional<SectionWriter> objects;
    };

    struct Block {
        QString name;
        AcDbHandle handle;
        AcDbObjectId id;  // null for one that exists only in the file, which has one of these:
        FieldList::Entities entities;
        ShapePointer shape;
        AcDbHandle shapeDictionary;
        bool redrawn = false;  // a block of the drawing that holds `entities` now
        AcDbFrameHandles frame;
    };
    // Where entities are written to.
    struct Place {
        SectionWriter& section;
        AcDbHandle owner;
        bool onPaper = false;
    };

    DrawingWriter(const AcDbDatabase& database, bool release12, std::size_t entitiesPerThread);

    // drawing_writer.cpp
    // For a record that exists only in the file: the handle that the last save gave to the one
    // of this role under this owner, in this order, if nothing has taken it since.
    AcDbHandle FileHandle(AcDbHandle owner, const QString& role);
    SectionWriter NewSection(const QString& name) const { return {m_database, m_release12, name}; }
    SectionWriter HeaderSection() const;
    SectionWriter ClassesSection() const;
    SectionWriter PreviewSection() const;
    Body WriteBody();

    // write_blocks.cpp
    void ListBlocks();
    void ReserveBlockNames();
    QString BlockNameFor(char kind);
    QString SheetName(AcDbObjectId sheet);
    void WriteBlocks(SectionWriter& blocks, SectionWriter& entities);
    void WriteBlock(const Block& block, SectionWriter& blocks, SectionWriter& entities);
    void WriteEntity(const AcDbEntity& entity, const Place& place);
    AcDbHandle EntityHandle(const AcDbEntity& entity, const QString& type, const Place& place);
    void WriteRecord(const QString& type, std::span<const DxfGroup> fields, const QString& layer,
                     const Place& place, AcDbHandle handle = {});
    AcDbFrameHandles FrameOf(AcDbObjectId id) const;
    QString AddAnonymousBlock(char kind, FieldList::Entities entities,
                              AcDbObjectId replaced) override;
    QString ClaimBlock(AcDbObjectId block) override;
    void AddUnreferencedDimensionBlocks();
    QString ShapeBlockName(const ShapePointer& shape);
    void NoteUseOfBlock(const QString& name);

    // write_entities.cpp
    void WriteEntities(const AcDbObjectIdArray& ids, const Place& place);

    // write_tables.cpp
    SectionWriter TablesSection();
    void WriteTable(const TableForm& form, SectionWriter& out);
    bool AddsModelView(const AcDbObjectIdArray& kept) const;
    void WriteViewports(AcDbObjectIdArray kept, AcDbHandle table, SectionWriter& out);
    void WriteBlockRecords(const TableForm& form, AcDbHandle table, SectionWriter& out) const;
    void WriteForeignTableRecord(AcDbObjectId id, AcDbHandle table, SectionWriter& out) const;
    void WriteTableRecord(const TableForm& form, AcDbObjectId id, const QString& name,
                          AcDbHandle table, SectionWriter& out) const;

    // write_objects.cpp
    SectionWriter ObjectsSection();
    // An entry of the root dictionary that exists only in the file, and what writes its records.
    struct FileEntry {
        QString name;
        AcDbHandle handle;
        std::function<void()> write;
    };
    void WriteObject(AcDbObjectId id, SectionWriter& out, std::span<const FileEntry> more = {});
    void WritePlotStyles(AcDbHandle dictionary, SectionWriter& out);
    void WriteShapeRecords(const Block& block, SectionWriter& out);

    const AcDbDatabase& m_database;
    bool m_release12;
    std::size_t m_entitiesPerThread;
    AcDbExtents m_extents;  // of the model, for the header and the model's view
    std::uint64_t m_nextHandle;
    AcDbHandle m_defaultPlotStyle;

    std::deque<Block> m_blocks;
    QSet<QString> m_blockNames;  // in upper case
    QSet<QString> m_sheetNames;  // those given to sheets that are not the current one
    // The graphics of dimensions are written only once a dimension asks for them, or when the
    // file that was read had them without a dimension.
    QHash<QString, AcDbObjectId> m_unusedDimensionBlocks;
    AcDbObjectIdArray m_dimensionBlocks;  // in the order of the drawing
    std::unordered_map<const Shape*, QString> m_shapeBlocks;
    int m_lastAnonymousNumber = 0;

    const AcDbEntity* m_writing = nullptr;  // whose fields are being gathered
    EntityLookups m_lookups;                // of this thread
    AcDbSaveMemory m_memory;                // of this save
    QHash<QString, int> m_roleCounts;       // of the records so far, by owner and role
    QSet<std::uint64_t> m_reusedHandles;
    QHash<QString, AcDbObjectId> m_reservedNames;  // in upper case, for the entities that had them
};

}  // namespace host::dxf
