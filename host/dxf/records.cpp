#include "host/dxf/records.h"

#include "host/dxf/group_codes.h"
#include "host/dxf/group_reader.h"

namespace host::dxf {
namespace {

DxfGroup NextGroup(GroupReader& reader) {
    auto group = reader.Next();
    if (!group) throw EndsTooEarly(reader.Line());
    return *std::move(group);
}

// Reads up to the next record into `groups`, and answers that one's type.
QString ReadGroups(GroupReader& reader, DxfGroups& groups) {
    for (groups.clear();;) {
        DxfGroup group = NextGroup(reader);
        if (group.code != kTypeCode) {
            groups.push_back(std::move(group));
            continue;
        }
        return group.Text();
    }
}

void ReadSection(GroupReader& reader, Section& section) {
    DxfGroups buffer;  // the groups of one record, until they have their place
    QString type = ReadGroups(reader, buffer);
    section.groups.insert(section.groups.end(), std::move_iterator(buffer.begin()),
                          std::move_iterator(buffer.end()));
    while (type != u"ENDSEC") {
        if (type.isEmpty()) throw Damage{reader.Line(), "a record has no type"};
        if (type == u"SECTION" || type == u"EOF")
            throw Damage{reader.Line(), "the section before it has no end"};
        const qsizetype line = reader.Line();
        QString next = ReadGroups(reader, buffer);
        section.records.push_back(Record{std::move(type), section.arena.Take(buffer), line});
        type = std::move(next);
    }
}

}  // namespace

std::span<const DxfGroup> GroupArena::Take(DxfGroups& groups) {
    // Large enough that a section of a large drawing needs few of them.
    constexpr std::size_t kBlockSize = 1 << 16;
    if (m_blocks.empty() || m_blocks.back().capacity() - m_blocks.back().size() < groups.size())
        m_blocks.emplace_back().reserve(std::max(kBlockSize, groups.size()));
    DxfGroups& block = m_blocks.back();
    const std::size_t start = block.size();
    block.insert(block.end(), std::move_iterator(groups.begin()), std::move_iterator(groups.end()));
    return std::span<const DxfGroup>(block).subspan(start);
}

Sections ParseSections(QByteArrayView bytes) {
    GroupReader reader(bytes);
    Sections sections;
    for (DxfGroup group = NextGroup(reader);; group = NextGroup(reader)) {
        if (group.code == kTypeCode && group.Text() == u"EOF") return sections;
        if (group.code != kTypeCode || group.Text() != u"SECTION")
            throw Damage{reader.Line(), "a section is expected"};
        const DxfGroup name = NextGroup(reader);
        if (name.code != kNameCode) throw Damage{reader.Line(), "a section's name is expected"};
        ReadSection(reader, sections[name.Text().trimmed()]);
    }
}

const DxfGroup& FindGroup(std::span<const DxfGroup> groups, int code) {
    static const DxfGroup kNone;
    const auto found = std::ranges::find(groups, code, &DxfGroup::code);
    return found == groups.end() ? kNone : *found;
}

std::span<const DxfGroup> FindVariable(std::span<const DxfGroup> header, QStringView name) {
    const auto found = std::ranges::find_if(header, [&](const DxfGroup& group) {
        return group.code == kVariableCode && group.Text() == name;
    });
    if (found == header.end()) return {};
    return {found + 1, std::ranges::find(found + 1, header.end(), kVariableCode, &DxfGroup::code)};
}

QString VariableText(std::span<const DxfGroup> header, QStringView name) {
    const auto value = FindVariable(header, name);
    return value.empty() ? QString() : value.front().Text();
}

QByteArray BinaryData(std::span<const DxfGroup> groups) {
    QByteArray data;
    for (const DxfGroup& group : groups) {
        if (group.code == kBinaryCode) data += QByteArray::fromHex(group.Text().toLatin1());
    }
    return data;
}

}  // namespace host::dxf
