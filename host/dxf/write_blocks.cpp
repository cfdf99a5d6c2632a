// The BLOCKS and ENTITIES sections.

#include "host/drawing/block.h"
#include "host/drawing/layout.h"
#include "host/dxf/drawing_writer.h"
#include "host/dxf/group_codes.h"
#include "host/dxf/record_parts.h"
#include "host/dxf/release12.h"
#include "host/dxf/shape_blocks.h"
#include "host/solids/stored_form.h"

namespace host::dxf {
namespace {

constexpr int kAnonymousFlag = 1, kHasAttributesFlag = 2, kExternalFlag = 4;
const QString kLayerZero = QStringLiteral("0");

// `block` is null for a block that exists only in the file. Its name then tells whether it is
// anonymous, and its base point is the origin.
DxfGroups BeginFields(const QString& name, const AcDbBlockTableRecord* block,
                      const AcDbFrameHandles& frame, bool release12) {
    const bool external = block && block->isFromExternalReference();
    const bool anonymous = block ? block->isAnonymous() : name.startsWith(u'*');
    FieldList out(release12);
    out.Subclass("AcDbBlockBegin");
    out.Text(kNameCode, name);
    // The flags add up: an anonymous block with attribute definitions gets 1 + 2 = 3. Layouts
    // never get the attribute flag.
    out.Integer(kFlagsCode, (anonymous ? kAnonymousFlag : 0) | (external ? kExternalFlag : 0) |
                                (block && !block->isLayout() && block->hasAttributeDefinitions()
                                     ? kHasAttributesFlag
                                     : 0));
    out.Point(10, block ? block->origin() : AcGePoint3d());
    out.Text(3, name);
    out.Text(1, external ? block->pathName() : frame.path);
    if (block && !release12 && !block->comments().isEmpty()) out.Text(4, block->comments());
    return out.groups;
}

}  // namespace

// A file knows the current sheet by its space having the name without a number.
void DrawingWriter::ListBlocks() {
    const auto add = [&](const QString& name, AcDbObjectId id) {
        m_blocks.push_back({name, id.handle(), id});
    };
    AcDbObjectIdArray sheets;
    AcDbObjectIdArray definitions;
    for (const auto id : OpenForRead<AcDbSymbolTable>(m_database.blockTableId())->recordIds()) {
        const auto block = OpenForRead<AcDbBlockTableRecord>(id);
        // Names are kept in upper case, because block names are compared without regard to case.
        m_blockNames.insert(block->name().toUpper());
        if (id != m_database.modelSpaceId())
            (block->isLayout() ? sheets : definitions).push_back(id);
    }
    // With tilemode on, the model is active and tells nothing about sheets, so the one stored
    // under the plain paper space name counts as current.
    const AcDbObjectId first = m_database.tilemode()
                                   ? LookUp(m_database.blockTableId(), ACDB_PAPER_SPACE)
                                   : m_database.layoutManager()->getActiveLayoutBTRId();
    // Moves the current sheet to the front and leaves the others in order. If it is not among
    // them, the first sheet takes its place.
    std::ranges::stable_partition(sheets, [&](AcDbObjectId id) { return id == first; });

    add(ACDB_MODEL_SPACE, m_database.modelSpaceId());
    if (!sheets.empty()) add(ACDB_PAPER_SPACE, sheets.front());
    // Release 12 has a single paper space, so the other sheets are left out.
    for (std::size_t i = 1; i < sheets.size() && !m_release12; ++i)
        add(SheetName(sheets[i]), sheets[i]);
    for (const AcDbObjectId id : definitions) {
        const QString name = RecordName(id);
        if (name.startsWith(u"*D", Qt::CaseInsensitive)) {
            // Held back until an entity claims it, so that blocks of dimensions that are gone or
            // drawn anew are not written.
            m_unusedDimensionBlocks.insert(name.toUpper(), id);
            m_dimensionBlocks.push_back(id);
        } else {
            add(name, id);
        }
    }
}

// A sheet that is not the current one keeps its number, unless another sheet has it.
QString DrawingWriter::SheetName(AcDbObjectId sheet) {
    const QString name = RecordName(sheet);
    // The plain name is left to the current sheet, so a sheet counts as numbered only when
    // something follows it.
    const bool numbered = name.size() > ACDB_PAPER_SPACE.size() &&
                          name.startsWith(ACDB_PAPER_SPACE, Qt::CaseInsensitive);
    if (numbered && !m_sheetNames.contains(name.toUpper())) {
        m_sheetNames.insert(name.toUpper());
        return name;
    }
    for (int number = 0;; ++number) {
        const QString free = ACDB_PAPER_SPACE + QString::number(number);
        // Both sets are asked: one has the names in the drawing, the other those given out here.
        // If the current sheet is *Paper_Space0 in the drawing, that number is still taken, and a
        // sheet stored as *Paper_Space becomes *Paper_Space1.
        if (!m_blockNames.contains(free.toUpper()) && !m_sheetNames.contains(free.toUpper())) {
            m_sheetNames.insert(free.toUpper());
            return free;
        }
    }
}

void DrawingWriter::WriteBlocks(SectionWriter& blocks, SectionWriter& entities) {
    ListBlocks();
    // Needs the names that ListBlocks has gathered, and must come before the first WriteBlock,
    // which may ask for new names.
    ReserveBlockNames();
    // The list grows as entities bring their blocks.
    std::size_t written = 0;
    // Goes by index because writing a block may add others behind it. WriteBlock also holds a
    // reference to its element meanwhile, so the container must keep its elements in place as it
    // grows.
    for (; written < m_blocks.size(); ++written) WriteBlock(m_blocks[written], blocks, entities);
    // Comes only now, when each dimension block that is in use has been claimed; those are passed
    // over. The second loop then writes what this adds, and what that brings in turn.
    AddUnreferencedDimensionBlocks();
    for (; written < m_blocks.size(); ++written) WriteBlock(m_blocks[written], blocks, entities);
}

void DrawingWriter::AddUnreferencedDimensionBlocks() {
    const auto& kept = m_database.foreignContent().unreferencedBlocks;
    for (const AcDbObjectId id : m_dimensionBlocks) {
        if (kept.contains(id)) ClaimBlock(id);
    }
}

void DrawingWriter::WriteBlock(const Block& block, SectionWriter& blocks, SectionWriter& entities) {
    const auto record = OpenForRead<AcDbBlockTableRecord>(block.id);
    // Only the model and the current sheet have their entities in ENTITIES. Other sheets hold
    // theirs in BLOCKS, as ordinary blocks do.
    const bool inEntities = block.name == ACDB_MODEL_SPACE || block.name == ACDB_PAPER_SPACE;
    const bool onPaper = record && record->isLayout() && block.name != ACDB_MODEL_SPACE;
    // In release 12 the two spaces get no BLOCK and ENDBLK.
    const bool framed = !(m_release12 && inEntities);
    const Place frame{blocks, block.handle, onPaper};
    const Place place{inEntities ? entities : blocks, block.handle, onPaper};

    const AcDbFrameHandles handles = block.id.isNull() ? block.frame : FrameOf(block.id);
    // The layer of the frame may have been erased since the file was read; layer "0" stands in.
    const bool layered = !handles.layer.isNull() && !handles.layer.isErased();
    const QString layer = layered ? m_lookups.NameOf(handles.layer) : kLayerZero;
    if (framed) {
        WriteRecord("BLOCK", BeginFields(block.name, record.get(), handles, m_release12), layer,
                    frame, handles.begin);
    }
    // A redrawn block keeps its name and handle, but its content comes from `block.entities`, so
    // the stored entities are passed over.
    if (!block.redrawn) WriteEntities(EntityIds(block.id), place);
    for (const auto& entity : block.entities) WriteEntity(*entity, place);
    // Faces get no layer, so WriteRecord colours them by block and they look like the INSERT that
    // shows them. Without a mesh the block stays empty.
    if (const MeshPointer mesh = block.shape ? ShapeMesh(*block.shape) : nullptr) {
        for (const MadeRecord& face : MeshRecords(*mesh, m_release12))
            WriteRecord(face.type, face.groups, {}, place);
    }
    if (framed) {
        WriteRecord("ENDBLK", DxfGroups{{kSubclassCode, QString("AcDbBlockEnd")}}, layer, frame,
                    handles.end);
    }
}

void DrawingWriter::WriteEntity(const AcDbEntity& entity, const Place& place) {
    const AcDbShapeEntity* shape = m_lookups.ShapeOf(entity);
    QString type = shape ? QStringLiteral("INSERT") : entity.dxfName();
    const bool oldPolyline = m_release12 && type == u"LWPOLYLINE";
    // Has to come before the test below, which would otherwise see the type that release 12 lacks
    // and might explode the polyline.
    if (oldPolyline) type = "POLYLINE";
    if (m_release12 && !IsRelease12Entity(type)) {
        // Each piece goes through the same steps and may be exploded again. An entity that gives
        // no pieces leaves nothing in the file.
        for (const auto& piece : entity.explode()) WriteEntity(*piece, place);
        return;
    }

    // The buffer is borrowed to save allocations and goes back through Spare once the record is
    // written.
    FieldList out(m_release12, this, m_lookups.SpareFields());
    m_lookups.WriteProperties(entity, place.onPaper, out);
    std::vector<DxfGroups> polyline;
    if (shape) {
        WriteShapeReference(*shape, ShapeBlockName(shape->body().shape), out);
    } else if (oldPolyline) {
        FieldList light(true);
        entity.dxfOutFields(light);
        // The first set of groups belongs to the POLYLINE itself; each further one becomes a
        // VERTEX below.
        polyline = ToPolylineAndVertices(light.groups);
        out.Append(polyline.front());
    } else {
        // Tells AddAnonymousBlock and BlockNameFor whose block is asked for while the fields are
        // written. It is cleared at once, so that later requests are not put down to this entity.
        m_writing = &entity;
        entity.dxfOutFields(out);
        m_writing = nullptr;
    }
    // An entity that names a held-back block brings it into the file. Names that are not held back
    // have no effect, so the kind of entity needs no check.
    if (!m_unusedDimensionBlocks.isEmpty()) NoteUseOfBlock(FindGroup(out.groups, kNameCode).Text());

    const AcDbHandle handle = EntityHandle(entity, type, place);
    place.section.ClearDeadPointers(out.groups);
    place.section.Write({type, handle, place.owner}, entity, out.groups);
    m_lookups.Spare(std::move(out.groups));

    // Parts, vertices and the SEQEND have this entity as their owner, not the block.
    const Place inside{place.section, handle, place.onPaper};
    const auto parts = entity.subEntities();
    for (const AcDbEntity* part : parts) WriteEntity(*part, inside);
    for (std::size_t i = 1; i < polyline.size(); ++i)
        WriteRecord("VERTEX", polyline[i], m_lookups.LayerOf(entity), inside);
    // A POLYLINE is closed even if it has no vertices. The end takes the handle it had in the file
    // that was read, if there was one; a null handle makes WriteRecord ask for a new one.
    if (!parts.empty() || type == u"POLYLINE") {
        const AcDbObjectId id =
            entity.database() == &m_database ? entity.objectId() : AcDbObjectId();
        WriteRecord("SEQEND", {}, m_lookups.LayerOf(entity), inside, FrameOf(id).end);
    }
}

// One that exists only in the file. Without a layer it takes on the looks of the block reference.
void DrawingWriter::WriteRecord(const QString& type, std::span<const DxfGroup> fields,
                                const QString& layer, const Place& place, AcDbHandle handle) {
    FieldList out(m_release12);
    WritePlace(layer, place.onPaper, out);
    if (layer.isEmpty()) out.Integer(kColorCode, kColorByBlock);
    // A caller passes a handle when the record had one before; otherwise one is made from the
    // owner and type.
    if (handle.isNull()) handle = FileHandle(place.owner, type);
    place.section.Write({type, handle, place.owner}, out.groups);
    place.section.Write(fields);
}

AcDbHandle DrawingWriter::EntityHandle(const AcDbEntity& entity, const QString& type,
                                       const Place& place) {
    // Pieces of an exploded entity, for instance, are not in this database, so a handle of their
    // own would mean nothing here.
    return entity.database() == &m_database ? entity.handle() : FileHandle(place.owner, type);
}

// Null handles for what the file that was read did not have.
AcDbFrameHandles DrawingWriter::FrameOf(AcDbObjectId id) const {
    const auto& frames = m_database.foreignContent().frames;
    const auto found = id.isNull() ? frames.end() : frames.find(id);
    return found == frames.end() ? AcDbFrameHandles() : found->second;
}

QString DrawingWriter::AddAnonymousBlock(char kind, FieldList::Entities entities,
                                         AcDbObjectId replaced) {
    const QString kept = RecordName(replaced);
    // The old block is taken over only while it is still held back. The first caller to ask gets
    // it, with its name and handle; another asking for the same block gets a new name below.
    if (!kept.isEmpty() && m_unusedDimensionBlocks.take(kept.toUpper()) == replaced) {
        m_blocks.push_back({kept, replaced.handle(), replaced, std::move(entities), {}, {}, true});
        return kept;
    }
    const QString name = BlockNameFor(kind);
    const AcDbHandle owner = m_writing ? m_writing->handle() : AcDbHandle();
    m_blocks.push_back({name, FileHandle(owner, "BLOCK_RECORD"), {}, std::move(entities)});
    return name;
}

// The name that the last save gave to the block of the entity being written, unless another
// block has it now.
QString DrawingWriter::BlockNameFor(char kind) {
    // Only an entity of this drawing has a lasting id to remember a name by. Others get a fresh
    // number at each save.
    const bool inDrawing = m_writing && m_writing->database() == &m_database;
    const AcDbObjectId owner = inDrawing ? m_writing->objectId() : AcDbObjectId();
    const auto& names = m_database.saveMemory().blockNames;
    const auto before = owner.isNull() ? names.end() : names.find(owner);
    QString name;
    // The remembered name counts only if ReserveBlockNames could reserve it for this same owner.
    if (before != names.end() && m_reservedNames.value(before->second.toUpper()) == owner) {
        name = before->second;
    } else {
        do {
            // Built in upper case to match the keys of `m_blockNames`. If *D1 and *D2 are taken,
            // 'd' gives *D3. The counter is shared by all kinds and never goes back.
            name = QString("*%1%2").arg(QChar(kind).toUpper()).arg(++m_lastAnonymousNumber);
        } while (m_blockNames.contains(name));
        m_blockNames.insert(name);
    }
    if (!owner.isNull()) m_memory.blockNames[owner] = name;
    return name;
}

// Before any block is named, so that no other takes the name of the block of a live entity.
void DrawingWriter::ReserveBlockNames() {
    for (const auto& [owner, name] : m_database.saveMemory().blockNames) {
        const QString key = name.toUpper();
        // The name of an erased owner is free again, and one that a block in the drawing has now
        // is not reserved.
        if (owner.isErased() || m_blockNames.contains(key)) continue;
        m_blockNames.insert(key);
        m_reservedNames.insert(key, owner);
    }
}

QString DrawingWriter::ClaimBlock(AcDbObjectId block) {
    const QString name = RecordName(block);
    // Taking the entry out makes sure that a block is listed once at most. A null id has no name
    // and ends here.
    if (name.isEmpty() || m_unusedDimensionBlocks.take(name.toUpper()) != block) return {};
    m_blocks.push_back({name, block.handle(), block});
    return name;
}

QString DrawingWriter::ShapeBlockName(const ShapePointer& shape) {
    // Keyed by the shape object, so that entities sharing a shape share a block. The new entry is
    // filled through this reference.
    QString& name = m_shapeBlocks[shape.get()];
    if (!name.isEmpty()) return name;
    const QString stem = kShapeKey + '_' + ShapeDigest(*shape).toUpper();
    name = stem;
    // Different shapes may meet in the same stem, or a drawing may hold that name already; the
    // names then run stem, stem_2, stem_3.
    for (int number = 2; m_blockNames.contains(name); ++number)
        name = stem + '_' + QString::number(number);
    m_blockNames.insert(name);
    const AcDbHandle handle = FileHandle({}, name);
    m_blocks.push_back({name, handle, {}, {}, shape, FileHandle(handle, "DICTIONARY")});
    return name;
}

void DrawingWriter::NoteUseOfBlock(const QString& name) {
    // A name that is not held back gives a null id, which ClaimBlock ignores.
    ClaimBlock(m_unusedDimensionBlocks.value(name.toUpper()));
}

}  // namespace host::dxf
