#include "host/dxf/drawing_reader.h"

#include <future>
#include <typeindex>

#include "host/drawing/entities/arc.h"
#include "host/drawing/entities/block_reference.h"
#include "host/drawing/entities/circle.h"
#include "host/drawing/entities/line.h"
#include "host/drawing/entities/point.h"
#include "host/drawing/entities/polyline.h"
#include "host/drawing/entities/text.h"
#include "host/dxf/foreign.h"
#include "host/dxf/group_codes.h"
#include "host/dxf/group_reader.h"
#include "host/dxf/header_section.h"
#include "host/dxf/model_view.h"
#include "host/dxf/object_forms.h"
#include "host/dxf/work_sharing.h"
#include "host/dxf/xdata_groups.h"

namespace host::dxf {
namespace {

// So many objects wait for their own fields at most, few enough to stay in the cache.
constexpr std::size_t kLongestDelay = std::size_t{1} << 14;

}  // namespace

// The classes whose own fields change the object alone, and look at no more than the tables of
// blocks and text styles, which nobody changes meanwhile: these fields can be read on any thread,
// and after others. A class that derives one of them may do more, and is not among them.
bool DrawingReader::ReadsAlone(const AcDbObject& object) {
    static const std::array<std::type_index, 7> kClasses{
        typeid(AcDbLine), typeid(AcDbCircle),         typeid(AcDbArc),     typeid(AcDbPoint),
        typeid(AcDbText), typeid(AcDbBlockReference), typeid(AcDbPolyline)};
    return std::ranges::find(kClasses, std::type_index(typeid(object))) != kClasses.end();
}

namespace {

const TableForm* FormNamed(const QString& type) {
    const auto forms = TableForms();
    const auto form =
        std::ranges::find_if(forms, [&](const TableForm& form) { return type == form.type; });
    return form == forms.end() ? nullptr : &*form;
}

}  // namespace

void DrawingReader::Read(const Sections& sections, AcDbDatabase& database, std::size_t sharedFrom) {
    database.setForeignContent({});
    DrawingReader reader(sections, database, std::max<std::size_t>(sharedFrom, 1));
    const DxfGroups& header = reader.SectionNamed("HEADER").groups;
    std::size_t records = 0;
    for (const auto& [name, section] : sections) records += section.records.size();
    reader.m_loader.ExpectObjects(records);
    reader.m_pending.reserve(records);

    reader.ListObjects();
    reader.ListBlocks();
    reader.MakeTables();
    reader.MakeBlocks();
    const auto& objects = reader.SectionNamed("OBJECTS").records;
    if (!objects.empty() && objects.front().type == u"DICTIONARY")
        reader.MakeDictionary(database.namedObjectsDictionaryId(), objects.front(), 0);
    reader.MakeUnlistedObjects();

    reader.ReadAllFields();
    reader.m_pending.clear();
    reader.m_loader.ReserveHandles(AcDbHandle(VariableText(header, u"$HANDSEED")));
    reader.CheckFrames();
    reader.m_loader.Finish();
    reader.m_memory.handseed = database.handseed();
    database.rememberSave(std::move(reader.m_memory));

    ReadHeader(header, database);
    reader.ReadView();
    reader.KeepOtherSections();
    database.setThumbnailBitmap(BinaryData(reader.SectionNamed("THUMBNAILIMAGE").groups));
    database.setForeignContent(std::move(reader.m_foreign));
}

DrawingReader::DrawingReader(const Sections& sections, AcDbDatabase& database,
                             std::size_t sharedFrom)
    : m_sections(sections),
      m_database(database),
      m_loader(database),
      m_release12(VariableText(SectionNamed("HEADER").groups, u"$ACADVER").trimmed() <= u"AC1009"),
      m_sharedFrom(sharedFrom) {}

const Section& DrawingReader::SectionNamed(const QString& name) const {
    static const Section kNone;
    const auto found = m_sections.find(name);
    return found == m_sections.end() ? kNone : found->second;
}

// Of two objects with one handle the first keeps it; the other gets a new one at the end.
void DrawingReader::Adopt(AcDbObjectId id, RecordParts parts, const Record& record,
                          const TableForm* form) {
    m_loader.SetHandle(id, parts.handle);
    m_pending.push_back({id, std::move(parts), record.line, form});
}

void DrawingReader::MakeTables() {
    for (const Record& record : SectionNamed("TABLES").records) {
        const bool isHead = record.type == u"TABLE";
        const TableForm* form =
            FormNamed(isHead ? FindGroup(record.groups, kNameCode).Text() : record.type);
        if (!form || record.type == u"BLOCK_RECORD") continue;  // those come with their blocks
        if (!isHead) {
            MakeTableRecord(record, *form);
        } else {
            RecordParts parts = SplitObject(record);
            parts.fields = GroupRun();
            AcDbObjectId table = form->table ? (m_database.*form->table)() : AcDbObjectId();
            if (table.isNull()) {
                table = m_loader.AddUnlisted(std::make_unique<ForeignObject>(form->type));
                m_foreign.tables[form->type] = table;
            }
            Adopt(table, std::move(parts), record);
        }
    }
}

void DrawingReader::MakeTableRecord(const Record& record, const TableForm& form) {
    RecordParts parts = SplitObject(record);
    const QString name = FindGroup(parts.fields, kNameCode).Text();
    // A text style without a name stands for a file of shapes.
    if (!form.table || (name.isEmpty() && record.type == u"STYLE")) {
        if (FindGroup(parts.fields, kSubclassCode).code == 0) {
            DxfGroups& fields = parts.fields.Own();
            fields.insert(fields.begin(), {{kSubclassCode, QString("AcDbSymbolTableRecord")},
                                           {kSubclassCode, QString(form.subclass)}});
        }
        const AcDbObjectId id = m_loader.AddUnlisted(std::make_unique<ForeignObject>(record.type));
        m_foreign.tableRecords.push_back(id);
        Adopt(id, std::move(parts), record);
    } else if (const AcDbObjectId id = form.add(m_database, name); !id.isNull()) {
        Adopt(id, std::move(parts), record, &form);
    }
}

// Long runs of objects that read alone are read apart.
void DrawingReader::ReadAllFields() {
    for (std::size_t first = 0; first < m_pending.size();) {
        const auto runEnd =
            std::find_if_not(m_pending.begin() + std::ptrdiff_t(first), m_pending.end(),
                             [](const Pending& pending) { return pending.alone; });
        const std::size_t end = std::max(std::size_t(runEnd - m_pending.begin()), first + 1);
        if (end - first >= m_sharedFrom) {
            ReadRun(std::span(m_pending).subspan(first, end - first));
        } else {
            for (std::size_t i = first; i < end; ++i) ReadFields(m_pending[i]);
        }
        first = end;
    }
}

// What concerns others is read in the file's order, and the objects' own fields later: a slice of
// them on other threads while this one goes on with the next. Meanwhile it changes none of the
// objects and tables that those threads read: it adds at most layers and linetypes.
void DrawingReader::ReadRun(std::span<Pending> run) {
    std::vector<AcDbObjectId> ids(run.size());
    std::ranges::transform(run, ids.begin(), &Pending::id);
    std::vector<Deferred> deferred, reading;
    std::future<void> read;  // of `reading`
    const auto awaitReading = [&] {
        if (read.valid()) read.get();  // with its first damage
        reading.clear();               // which closes its objects on this thread
    };
    for (std::size_t i = 0; i < run.size(); ++i) {
        FetchAhead(ids, i);
        auto object = ForceOpenForWrite(run[i].id);
        try {
            ReadCommonFields(run[i], *object);
        } catch (...) {
            awaitReading();  // whose damage comes first
            ReadDeferredFields(deferred, UsableThreads());
            throw;
        }
        deferred.push_back({&run[i], std::move(object)});
        if (deferred.size() == kLongestDelay) {
            awaitReading();
            std::swap(deferred, reading);
            // One thread fewer, as this one goes on.
            read = std::async(std::launch::async | std::launch::deferred,
                              [&] { ReadDeferredFields(reading, UsableThreads() - 1); });
        }
    }
    awaitReading();
    ReadDeferredFields(deferred, UsableThreads());
}

void DrawingReader::ReadFields(Pending& pending) {
    const auto object = ForceOpenForWrite(pending.id);
    ReadCommonFields(pending, *object);
    ReadOwnFields(pending, *object);
}

void DrawingReader::ReadCommonFields(Pending& pending, AcDbObject& object) {
    RecordParts& parts = pending.parts;
    if (const auto xdata = XDataChain(parts.xdata);
        xdata && object.setXData(xdata.get()) != Acad::eOk)
        throw Damage{pending.line, "the extended data is not valid"};
    for (const AcDbHandle handle : parts.reactors) {
        const AcDbObjectId reactor = m_database.getAcDbObjectId(handle);
        if (!reactor.isNull() && reactor != object.ownerId()) object.addPersistentReactor(reactor);
    }
    if (!parts.kept.empty()) object.setForeignGroups(std::move(parts.kept));
    if (AcDbEntity* entity = object.asEntity()) ReadProperties(*entity, parts.properties);
}

// While the drawing loads, a change to an object records nothing and tells nobody: this touches
// nothing but `object` and its stub.
void DrawingReader::ReadOwnFields(Pending& pending, AcDbObject& object) const {
    RecordParts& parts = pending.parts;
    DxfInFiler in(parts.fields, m_database, m_release12);
    if (AcDbEntity* entity = object.asEntity()) {
        entity->dxfInFields(in);
    } else if (pending.form) {
        in.Text(kNameCode);
        pending.form->read(object, in);
    } else {
        ReadObjectFields(object, in);
    }
    if (const DxfGroups unread = in.Unread(); !unread.empty())
        object.setForeignGroups(ForeignGroups(object.foreignGroups(), unread));
    parts = {};  // what is read goes at once
}

// Long runs are read on several threads. Their damage is that of the first in the file's order.
void DrawingReader::ReadDeferredFields(std::span<const Deferred> deferred, unsigned threads) const {
    if (deferred.size() < m_sharedFrom) {
        for (const Deferred& one : deferred) ReadOwnFields(*one.pending, *one.open);
        return;
    }
    std::vector<std::exception_ptr> failures(deferred.size());
    ShareOut(
        deferred.size(),
        [&](std::size_t i) {
            const ReadingAlongside alongside;  // for the tables that the fields name
            try {
                ReadOwnFields(*deferred[i].pending, *deferred[i].open);
            } catch (...) {
                failures[i] = std::current_exception();
            }
        },
        threads);
    if (const auto first = std::ranges::find_if(failures, [](auto& f) { return bool(f); });
        first != failures.end())
        std::rethrow_exception(*first);
}

void DrawingReader::ReadProperties(AcDbEntity& entity, std::span<const DxfGroup> properties) {
    DxfInFiler in(properties, m_database, m_release12);
    entity.setLayer(LayerNamed(in.Text(kLayerCode)));
    const QString linetype = in.Text(kLinetypeCode);
    if (!linetype.isEmpty() && linetype.compare(u"ByLayer", Qt::CaseInsensitive) != 0)
        entity.setLinetype(FindOrAddRecord(m_database, m_database.linetypeTableId(), linetype));
    // A new entity has the usual values already, and setting one costs as much as a change.
    const int color = in.Integer(kColorCode, kColorByLayer);
    if (Within(color, kColorByBlock, kColorByLayer) && color != entity.colorIndex())
        entity.setColorIndex(color);
    if (const bool visible = in.Integer(kInvisibleCode) == 0; visible != entity.isVisible())
        entity.setVisible(visible);
}

// Entities name their layer by the thousand, each time as the file spells it.
AcDbObjectId DrawingReader::LayerNamed(const QString& name) {
    AcDbObjectId& known = m_layerIds[name];
    if (known.isNull()) {
        const AcDbObjectId layers = m_database.layerTableId();
        const AcDbObjectId layer = FindOrAddRecord(m_database, layers, name);
        known = layer.isNull() ? FindOrAddRecord(m_database, layers, "0") : layer;
    }
    return known;
}

void DrawingReader::ReadView() {
    for (const AcDbObjectId id : m_foreign.tableRecords) {
        const auto record = OpenForRead<ForeignObject>(id);
        if (record->Type() != u"VPORT" || !IsActiveViewport(record->Fields())) continue;
        DxfInFiler in(record->Fields(), m_database, m_release12);
        return m_database.setModelView(ReadModelView(in));
    }
}

void DrawingReader::KeepOtherSections() {
    static const QStringList kModelled{"HEADER",   "TABLES",  "BLOCKS",
                                       "ENTITIES", "OBJECTS", "THUMBNAILIMAGE"};
    for (const auto& [name, section] : m_sections) {
        if (kModelled.contains(name)) continue;
        DxfGroups& groups = m_foreign.sections[name] = section.groups;
        for (const Record& record : section.records) {
            groups.push_back({kTypeCode, record.type});
            groups.insert(groups.end(), record.groups.begin(), record.groups.end());
        }
    }
}

}  // namespace host::dxf
