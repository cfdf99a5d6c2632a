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

struct RecordParts {
    AcDbHandle handle;
    AcDbHandle owner;
    std::vector<AcDbHandle> reactors;
    DxfGroups kept;        // the start of its foreign groups
    DxfGroups properties;  // of an entity: layer, linetype, colour, visibility, space
    DxfGroups fields;
    std::span<const DxfGroup> xdata;  // in the record
};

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
