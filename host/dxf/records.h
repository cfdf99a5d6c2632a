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

    // The block that the record being read goes on in, with room for one more group at its end,
    // which is where a group is made.
    DxfGroups& Room();
    // Ends the record being read, and answers where its groups are.
    std::span<const DxfGroup> Close();
    // Takes the blocks of `other` behind its own, where its records keep pointing.
    void Join(GroupArena&& other);

private:
    std::vector<DxfGroups> m_blocks;
    std::size_t m_start = 0;  // of the record being read, in the last block
};

struct Section {
    DxfGroups groups;  // those before its first record: all that a header or a preview has
    std::vector<Record> records;
    GroupArena arena;  // what its records point at
};

using Sections = std::map<QString, Section>;

// Throws Damage. What follows the first section is parsed on several threads when it is at least
// twice `chunkBytes` long, in chunks of about that size; 0 chooses chunks of a few megabytes at
// least, one for each of up to eight cores. The answer is that of one thread.
Sections ParseSections(QByteArrayView bytes, qsizetype chunkBytes = 0);

// The first group of a code; one without a value when there is none.
const DxfGroup& FindGroup(std::span<const DxfGroup> groups, int code);

// The groups that are the value of a header variable, such as "$ACADVER".
std::span<const DxfGroup> FindVariable(std::span<const DxfGroup> header, QStringView name);
QString VariableText(std::span<const DxfGroup> header, QStringView name);

// The bytes of all groups of code 310.
QByteArray BinaryData(std::span<const DxfGroup> groups);

}  // namespace host::dxf
