// A record is the groups that all objects share, the fields of its own class, and xdata. This
// takes one apart, and puts the groups that the host only keeps back among its fields.
//
// An object's foreign groups are: the brackets of other applications; then, each run behind the
// marker of its subclass, the fields that nobody read. The marker is empty if the file had none.

#pragma once

#include "host/dxf/records.h"

namespace host::dxf {

inline const QString kEntitySubclass = QStringLiteral("AcDbEntity");
inline const QString kReactorsBracket = QStringLiteral("{ACAD_REACTORS");
inline const QString kExtensionBracket = QStringLiteral("{ACAD_XDICTIONARY");

// Groups taken from a record. In the usual order of a record they lie side by side there, and
// this only points at them: the records outlive the reading. It holds a copy of its own once they
// had to be gathered from several places, or were changed.
class GroupRun {
public:
    using Groups = std::span<const DxfGroup>;

    GroupRun() = default;
    explicit GroupRun(DxfGroups own) : m_own(std::make_unique<DxfGroups>(std::move(own))) {}

    Groups View() const { return m_own ? Groups(*m_own) : m_view; }
    operator Groups() const { return View(); }

    // `group` is in the record, and comes after those taken before.
    void Append(const DxfGroup& group);
    // Its groups as a copy of its own, to change.
    DxfGroups& Own();

private:
    Groups m_view;
    std::unique_ptr<DxfGroups> m_own;  // apart, as most runs have none
};

struct RecordParts {
    AcDbHandle handle;
    AcDbHandle owner;
    std::vector<AcDbHandle> reactors;
    DxfGroups kept;       // the start of its foreign groups
    GroupRun properties;  // of an entity: layer, linetype, colour, visibility, space
    GroupRun fields;
    std::span<const DxfGroup> xdata;  // in the record
};

// The parts point into `record`.
RecordParts SplitObject(const Record& record);
RecordParts SplitEntity(const Record& record);

// All the foreign groups of an object whose class left `unread`.
DxfGroups ForeignGroups(DxfGroups kept, const DxfGroups& unread);

// The groups before the first marker, and those behind the first marker called `name`.
std::span<const DxfGroup> LeadingGroups(std::span<const DxfGroup> groups);
std::span<const DxfGroup> SubclassGroups(std::span<const DxfGroup> groups, QStringView name);

// Adds each run of `others` to the same subclass of `fields`, but for codes that it has already.
void MergeSubclasses(DxfGroups& fields, std::span<const DxfGroup> others);

}  // namespace host::dxf
