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

// Reads up to the next record, and answers that one's type.
QString ReadGroups(GroupReader& reader, DxfGroups& buffer, DxfGroups& groups) {
    for (buffer.clear();;) {
        DxfGroup group = NextGroup(reader);
        if (group.code != kTypeCode) {
            buffer.push_back(std::move(group));
            continue;
        }
        groups.insert(groups.end(), std::move_iterator(buffer.begin()),
                      std::move_iterator(buffer.end()));
        return group.Text();
    }
}

void ReadSection(GroupReader& reader, Section& section) {
    DxfGroups buffer;  // so that each record's groups are allocated once, at their size
    for (QString type = ReadGroups(reader, buffer, section.groups); type != u"ENDSEC";) {
        if (type.isEmpty()) throw Damage{reader.Line(), "a record has no type"};
        if (type == u"SECTION" || type == u"EOF")
            throw Damage{reader.Line(), "the section before it has no end"};
        Record& record = section.records.emplace_back(Record{type, {}, reader.Line()});
        type = ReadGroups(reader, buffer, record.groups);
    }
}

}  // namespace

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
