// A DXF file taken apart into its sections and their records, with no meaning given to them yet.

#pragma once

#include <QByteArrayView>

#include <map>
#include <span>

#include "host/drawing/dxf_filer.h"

namespace host::dxf {

// A group of code 0 and the groups that follow it, which its section holds.
struct Record {
    QString type;
    std::span<const DxfGroup> groups;
    qsizetype line = 0;
};

// A record made to be written, which holds its own groups.
struct MadeRecord {
    QString type;
    DxfGroups groups;
};

// The groups of a section's records, in blocks that never move once filled, so that each record
// points at its own and they are freed together. It goes with its section, and cannot be copied.
class GroupArena {
public:
    GroupArena() = default;
    GroupArena(GroupArena&&) = default;
    GroupArena& operator=(GroupArena&&) = default;
    GroupArena(const GroupArena&) = delete;
    GroupArena& operator=(const GroupArena&) = delete;

    // Moves `groups` in, and answers where they are now.
    std::span<const DxfGroup> Take(DxfGroups& groups);

private:
    std::vector<DxfGroups> m_blocks;
};

struct Section {
    DxfGroups groups;  // those before its first record: all that a header or a preview has
    std::vector<Record> records;
    GroupArena arena;  // what its records point at
};

using Sections = std::map<QString, Section>;

// Throws Damage.
Sections ParseSections(QByteArrayView bytes);

// The first group of a code; one without a value when there is none.
const DxfGroup& FindGroup(std::span<const DxfGroup> groups, int code);

// The groups that are the value of a header variable, such as "$ACADVER".
std::span<const DxfGroup> FindVariable(std::span<const DxfGroup> header, QStringView name);
QString VariableText(std::span<const DxfGroup> header, QStringView name);

// The bytes of all groups of code 310.
QByteArray BinaryData(std::span<const DxfGroup> groups);

}  // namespace host::dxf
