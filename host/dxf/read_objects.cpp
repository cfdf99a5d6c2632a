// The reader's first pass over the OBJECTS section.

#include "host/drawing/block.h"
#include "host/drawing/dictionary.h"
#include "host/drawing/layout.h"
#include "host/dxf/drawing_reader.h"
#include "host/dxf/foreign.h"
#include "host/dxf/group_codes.h"
#include "host/dxf/group_reader.h"

namespace host::dxf {
namespace {

// Bounds both the recursion of MakeDictionary() and the levels that MakeUnlistedObjects() works
// through. A depth of 64 still passes, 65 throws.
constexpr int kDeepestOwnership = 64;

template <class Object>
AcDbObjectId Put(AcDbDictionary& dictionary, const QString& name, std::unique_ptr<Object> object) {
    // A null answer from setAt() becomes a null id, which MakeDictionary() takes as a sign to skip
    // the entry.
    const auto member = dictionary.setAt(name, std::move(object));
    return member ? member->objectId() : AcDbObjectId();
}

void CheckDepth(int depth, const Record& record) {
    if (depth > kDeepestOwnership) throw Damage{record.line, "objects are nested too deeply"};
}

}  // namespace

// The index holds pointers into the section's records, so those must stay where they are. Of two
// records with one handle the first wins, and one without a handle is left out. This has to run
// before ListBlocks(), whose search for shapes goes through FindObject().
void DrawingReader::ListObjects() {
    for (const Record& record : SectionNamed("OBJECTS").records) {
        const AcDbHandle handle(FindGroup(record.groups, kHandleCode).Text());
        if (!handle.isNull()) m_objects.try_emplace(handle, &record);
    }
}

// Null also for a record that has already been made, since MakeDictionary() takes each one out of
// the index.
const Record* DrawingReader::FindObject(const DxfGroup& handle) const {
    const auto found = m_objects.find(AcDbHandle(handle.Text()));
    return found == m_objects.end() ? nullptr : found->second;
}

// Fills the dictionary depth first. Whatever no dictionary names stays in m_objects for
// MakeUnlistedObjects(), which therefore has to come later.
void DrawingReader::MakeDictionary(AcDbObjectId id, const Record& record, int depth) {
    CheckDepth(depth, record);
    RecordParts parts = SplitObject(record);
    const std::span<const DxfGroup> fields = parts.fields;
    // Copied, because Adopt() takes the parts over before the entries are walked.
    const DxfGroups entries(fields.begin(), fields.end());
    // Gone from the index before its entries are followed, so a dictionary that names itself or
    // one above it finds nothing there and the recursion ends.
    m_objects.erase(parts.handle);
    Adopt(id, std::move(parts), record);

    const auto dictionary = OpenForWrite<AcDbDictionary>(id);
    // An entry is a name under code 3 and then a handle. With 3 "A", 350 "1F", 3 "B", 350 "20" the
    // body acts at i = 0 and i = 2; the handles in between fail the test for code 3.
    for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
        const Record* member = entries[i].code == 3 ? FindObject(entries[i + 1]) : nullptr;
        if (!member) continue;
        // Erased even if MakeMember() then refuses it, so that it does not come back as an
        // unlisted object. A second entry with the same handle is passed over. `member` stays
        // valid, as the index only points to the record.
        m_objects.erase(AcDbHandle(entries[i + 1].Text()));
        const AcDbObjectId memberId = MakeMember(*dictionary, entries[i].Text(), *member);
        if (memberId.isNull()) continue;
        if (member->type == u"DICTIONARY") {
            MakeDictionary(memberId, *member, depth + 1);
        } else {
            Adopt(memberId, SplitObject(*member), *member);
        }
    }
}

// Null for one that cannot be in this dictionary.
AcDbObjectId DrawingReader::MakeMember(AcDbDictionary& dictionary, const QString& name,
                                       const Record& record) {
    const bool isDictionary = record.type == u"DICTIONARY";
    if (const AcDbObjectId present = dictionary.getAt(name); !present.isNull()) {
        const bool standard = present == m_database.layoutDictionaryId() ||
                              present == m_database.visualStyleDictionaryId();
        // The drawing already has these two dictionaries, so the file's entries go into them. For
        // any other name that is taken, the member already there stays and the new one is dropped.
        return standard && isDictionary ? present : AcDbObjectId();
    }
    if (dictionary.objectId() == m_database.layoutDictionaryId())
        return MakeLayout(dictionary, name, record);
    if (dictionary.objectId() == m_database.visualStyleDictionaryId()) {
        if (record.type != u"VISUALSTYLE") return {};
        return Put(dictionary, name, std::make_unique<AcDbVisualStyle>());
    }
    if (isDictionary) return Put(dictionary, name, std::make_unique<AcDbDictionary>());
    if (record.type == u"XRECORD") return Put(dictionary, name, std::make_unique<AcDbXrecord>());
    return Put(dictionary, name, std::make_unique<ForeignObject>(record.type));
}

// A layout without a space of its own is left out, and a space without a layout gets a new one.
AcDbObjectId DrawingReader::MakeLayout(AcDbDictionary& dictionary, const QString& name,
                                       const Record& record) {
    DxfInFiler in(SubclassGroups(record.groups, u"AcDbLayout"), m_database, m_release12);
    // The space is named behind the AcDbLayout marker. Before the first marker the same code gives
    // the owner of the record, which is why the subclass is cut out first. The blocks must be in
    // the drawing by now, or the layout is left out.
    const auto space = OpenForRead<AcDbBlockTableRecord>(in.Id(kOwnerCode));
    const bool isModel = name.compare(kModelLayoutName, Qt::CaseInsensitive) == 0;
    if (record.type != u"LAYOUT" || !space || space->isLayout()) return {};
    // The model layout must belong to model space itself, while any other needs only a name that
    // begins like paper space, so that numbered ones such as "*Paper_Space0" pass.
    if (isModel ? space->name() != ACDB_MODEL_SPACE
                : !space->name().startsWith(ACDB_PAPER_SPACE, Qt::CaseInsensitive))
        return {};
    const auto layout =
        dictionary.setAt(isModel ? kModelLayoutName : name, std::make_unique<AcDbLayout>());
    if (!layout) return {};
    layout->setBlockTableRecordId(space->objectId());
    return layout->objectId();
}

// Extension dictionaries and the like. Those of blocks that exist only in the file go with them.
void DrawingReader::MakeUnlistedObjects() {
    struct Owner {
        AcDbObjectId id;
        int depth;
    };
    // Keyed by the owner's handle, so that the objects of an owner can be found once that owner is
    // in the drawing.
    std::multimap<AcDbHandle, const Record*> owned;
    std::deque<Owner> owners;
    for (const auto& [handle, record] : m_objects) {
        const RecordParts parts = SplitObject(*record);
        // An object that names no owner goes to the first of its reactors, if it has one.
        const AcDbHandle owner =
            parts.owner.isNull() && !parts.reactors.empty() ? parts.reactors.front() : parts.owner;
        const AcDbObjectId id = m_database.getAcDbObjectId(owner);
        // The queue starts with owners that are already in the drawing, and with the null one for
        // objects that name nobody. Testing `owned` before the record is added queues each owner
        // once. An object whose owner is itself unlisted waits until that one is made; if that
        // never happens, it is left out.
        if ((owner.isNull() || !id.isNull()) && !owned.contains(owner)) owners.push_back({id, 0});
        owned.emplace(owner, record);
    }
    for (; !owners.empty(); owners.pop_front()) {
        const auto [owner, depth] = owners.front();
        const auto [first, last] = owned.equal_range(owner.handle());
        for (auto entry = first; entry != last; ++entry) {
            const Record& record = *entry->second;
            CheckDepth(depth, record);
            const AcDbObjectId id =
                m_loader.AddUnlisted(std::make_unique<ForeignObject>(record.type), owner);
            m_foreign.objects.push_back(id);
            Adopt(id, SplitObject(record), record);
            // Asked after Adopt(), with the handle under which the object's own members are filed
            // in `owned`. A null handle would match the objects without an owner.
            if (!id.handle().isNull()) owners.push_back({id, depth + 1});
        }
        owned.erase(first, last);
    }
}

}  // namespace host::dxf
