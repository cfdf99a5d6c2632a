/*
 * Writes the records of a DXF section: for each its head, then its fields, then its xdata. The
 * head holds the type, handle, reactors, extension dictionary, brackets of other applications and
 * owner. What an object kept from its file is merged with the fields its class wrote, and pointers
 * to erased objects are dropped or set to 0. For release 12 the head ends early and groups that it
 * lacks are passed over. Finish comes last, as it writes the end of the section.
 */
#include "host/dxf/section_writer.h"

#include "host/dxf/group_codes.h"
#include "host/dxf/record_parts.h"
#include "host/dxf/release12.h"
#include "host/dxf/xdata_groups.h"

namespace host::dxf {

SectionWriter::SectionWriter(const AcDbDatabase& database, bool release12)
    : m_database(database), m_release12(release12), m_out(!release12) {}

SectionWriter::SectionWriter(const AcDbDatabase& database, bool release12, const QString& name)
    : SectionWriter(database, release12) {
    m_out.Text(kTypeCode, u"SECTION");
    m_out.Text(kNameCode, name);
}

void SectionWriter::Write(const RecordHead& head, std::span<const DxfGroup> fields) {
    WriteHead(head, nullptr);
    Write(fields);
}

void SectionWriter::Write(const RecordHead& head, const AcDbObject& object, DxfGroups& fields,
                          std::span<const DxfGroup> defaults) {
    // Xdata ends a record, so it is cut off here and written last; otherwise the groups merged
    // below could land behind it.
    const auto xdataStart = std::ranges::find(fields, kApplicationCode, &DxfGroup::code);
    const DxfGroups ownXData(xdataStart, fields.end());
    fields.erase(xdataStart, fields.end());

    // Most objects point at nothing dead, and copying their groups would cost more than writing.
    std::span<const DxfGroup> foreign = object.foreignGroups();
    const auto dead = [&](const DxfGroup& group) {
        return group.IsPointer() && group.Text() != u"0" && LiveTarget(group).isNull();
    };
    // Declared out here because `foreign` may point into it until the merge is done.
    DxfGroups live;
    if (object.foreignGroupsPoint() && std::ranges::any_of(foreign, dead)) {
        live.assign(foreign.begin(), foreign.end());
        std::erase_if(live, dead);
        foreign = live;
    }
    // The order sets the precedence: what the class wrote, then what the object kept, then the
    // defaults, since a merge passes over codes already there.
    MergeSubclasses(fields, foreign);
    MergeSubclasses(fields, defaults);

    WriteHead(head, &object);
    Write(fields);
    Write(ownXData);
    WriteXData(object.storedXData(), ownXData, m_out);
}

void SectionWriter::Write(std::span<const DxfGroup> groups) {
    for (const DxfGroup& group : groups) {
        if (!m_release12 || IsRelease12Group(group.code)) m_out.Write(group);
    }
}

// Sets them to 0 instead of removing them, so that a bracket keeps the number and order of its
// groups.
void SectionWriter::ClearDeadPointers(DxfGroups& groups) const {
    for (DxfGroup& group : groups) {
        if (group.IsPointer() && LiveTarget(group).isNull()) group.value = QString("0");
    }
}

std::vector<std::string_view> SectionWriter::Finish() {
    m_out.Text(kTypeCode, u"ENDSEC");
    return m_out.Pieces();
}

// An erased object gives a null id too, so callers need only test isNull().
AcDbObjectId SectionWriter::LiveTarget(const DxfGroup& pointer) const {
    const AcDbObjectId id = m_database.getAcDbObjectId(AcDbHandle(pointer.Text()));
    return id.isErased() ? AcDbObjectId() : id;
}

void SectionWriter::WriteHead(const RecordHead& head, const AcDbObject* object) {
    // A table's own record has its name first, and in release 12 nothing else.
    const bool isTable = head.opensTable;
    m_out.Text(kTypeCode, isTable ? u"TABLE" : QStringView(head.type));
    if (isTable) m_out.Text(kNameCode, head.type);
    if (isTable && m_release12) return;
    // A DIMSTYLE record has its handle under a code of its own, but the table of dimension styles
    // uses the usual one.
    m_out.Handle(!isTable && head.type == u"DIMSTYLE" ? kDimStyleHandleCode : kHandleCode,
                 head.handle);
    if (m_release12) return;

    std::vector<AcDbHandle> reactors;
    if (head.reactsToOwner) reactors.push_back(head.owner);
    for (const AcDbObjectId id : object ? object->reactors() : AcDbObjectIdArray()) {
        // A handle from another database could name a different object in this one.
        if (id.database() == &m_database && !id.isErased()) reactors.push_back(id.handle());
    }
    WriteBracket(kReactorsBracket, kOwnerCode, reactors);
    if (!head.extensionDictionary.isNull())
        WriteBracket(kExtensionBracket, kHardOwnerCode, {&head.extensionDictionary, 1});
    if (object) WriteForeignBrackets(*object);
    m_out.Handle(kOwnerCode, head.owner);
}

void SectionWriter::WriteBracket(const QString& name, int code,
                                 std::span<const AcDbHandle> handles) {
    // Without handles there would be only an empty pair of brackets.
    if (handles.empty()) return;
    m_out.Text(kBracketCode, name);
    for (const AcDbHandle handle : handles) m_out.Handle(code, handle);
    m_out.Text(kBracketCode, u"}");
}

// A copy has the groups of its source, but not its extension dictionary.
void SectionWriter::WriteForeignBrackets(const AcDbObject& object) {
    for (auto rest = LeadingGroups(object.foreignGroups()); rest.size() > 1;) {
        // The search starts at the second group, as the opening bracket has the same code as the
        // closing one. Of 102, 330, 102, 102 the first three are taken, and `rest` goes on at the
        // fourth. A bracket that is never closed ends the loop unwritten.
        const auto last = std::ranges::find(rest.subspan(1), kBracketCode, &DxfGroup::code);
        if (last == rest.end()) return;
        DxfGroups bracket(rest.begin(), last + 1);
        rest = rest.subspan(bracket.size());
        if (bracket.front().Text() == kExtensionBracket) {
            const auto dictionary = OpenForRead(LiveTarget(bracket[1]));
            // Only a dictionary that this very object owns is written as its own.
            if (!dictionary || dictionary->ownerId() != object.objectId()) continue;
        }
        ClearDeadPointers(bracket);
        m_out.Write(bracket);
    }
}

}  // namespace host::dxf
