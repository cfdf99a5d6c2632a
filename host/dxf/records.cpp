// A large file is taken apart on several threads. Only the header can change how texts are
// decoded, so what follows the first section is cut into chunks at the start of a record, each
// read by a reader in the state that the first section left, and their sections are put together
// in file order. Whatever one thread reading the whole would read differently, and every damage,
// sends the rest back to one thread, so that the answer and each error and its line stay the same.

#include "host/dxf/records.h"

#include <limits>

#include "host/dxf/group_codes.h"
#include "host/dxf/group_reader.h"
#include "host/dxf/work_sharing.h"

namespace host::dxf {
namespace {

constexpr qsizetype kToTheEnd = std::numeric_limits<qsizetype>::max();
// Large enough that starting a thread and joining its records is little beside reading them.
constexpr qsizetype kSmallestChunk = 2 << 20;

DxfGroup NextGroup(GroupReader& reader) {
    auto group = reader.Next();
    if (!group) throw EndsTooEarly(reader.Line());
    return *std::move(group);
}

// Reads groups onto the end of the vector that `room` answers, up to the next record, whose type
// it answers, or up to `end`, where the next chunk begins.
template <class Room>
std::optional<QString> ReadGroups(GroupReader& reader, qsizetype end, Room room) {
    while (reader.Offset() < end) {
        DxfGroups& groups = room();
        if (!reader.Next(groups)) throw EndsTooEarly(reader.Line());
        if (groups.back().code == kTypeCode) {
            QString type = std::get<QString>(std::move(groups.back().value));
            groups.pop_back();
            return type;
        }
    }
    return std::nullopt;
}

// The sections of one stretch of the file, the first of which may be the rest of one that began
// before it, and has no name then.
struct Stretch {
    std::vector<std::pair<QString, Section>> sections;
    bool goesOn = false;  // it begins inside a section
    bool open = false;    // it ends inside one
    bool ended = false;   // it holds the end of the sections
};

// Reads from where `reader` stands, at the start of a record whose type is `type` if that has
// been read, up to `end` or the end of the sections; with `oneSection`, up to the end of the first.
void ReadStretch(GroupReader& reader, qsizetype end, Stretch& stretch, std::optional<QString> type,
                 bool oneSection = false) {
    Section* section = stretch.open ? &stretch.sections.back().second : nullptr;
    for (;;) {
        if (!section) {
            if (oneSection && !stretch.sections.empty()) return;
            if (!type) {
                if (reader.Offset() >= end) return;
                const DxfGroup group = NextGroup(reader);
                if (group.code != kTypeCode) throw Damage{reader.Line(), "a section is expected"};
                type = group.Text();
            }
            if (*type == u"EOF") {
                stretch.ended = true;
                return;
            }
            if (*type != u"SECTION") throw Damage{reader.Line(), "a section is expected"};
            const DxfGroup name = NextGroup(reader);
            if (name.code != kNameCode) throw Damage{reader.Line(), "a section's name is expected"};
            section = &stretch.sections.emplace_back(name.Text().trimmed(), Section()).second;
            stretch.open = true;
            type = ReadGroups(reader, end, [&]() -> DxfGroups& { return section->groups; });
        }
        if (!type) return;  // at the end of the stretch, inside the section
        if (*type == u"ENDSEC") {
            section = nullptr;
            stretch.open = false;
            type.reset();
            continue;
        }
        if (type->isEmpty()) throw Damage{reader.Line(), "a record has no type"};
        if (*type == u"SECTION" || *type == u"EOF")
            throw Damage{reader.Line(), "the section before it has no end"};
        const qsizetype line = reader.Line();
        std::optional<QString> next =
            ReadGroups(reader, end, [&]() -> DxfGroups& { return section->arena.Room(); });
        section->records.push_back(Record{*std::move(type), section->arena.Close(), line});
        type = std::move(next);
    }
}

struct Chunk {
    GroupReader reader;
    qsizetype end = kToTheEnd;  // where the next one begins
    Stretch stretch;
    bool read = false;  // as one thread reading the whole would have read it
};

void ReadChunk(Chunk& chunk, const GroupReader& header) {
    QString type = NextGroup(chunk.reader).Text();  // of code 0, where the chunk was cut
    if (type != u"SECTION" && type != u"EOF") {
        chunk.stretch.goesOn = chunk.stretch.open = true;
        chunk.stretch.sections.emplace_back();
    }
    ReadStretch(chunk.reader, chunk.end, chunk.stretch, std::move(type));
    chunk.read = chunk.stretch.ended ||
                 (chunk.reader.Offset() == chunk.end && chunk.reader.ReadsOnLike(header));
}

// Reads each chunk on one of a few threads, the calling one among them. One that meets anything
// unusual is left unread: one thread reads it again, and says what is wrong.
void ReadChunks(std::vector<Chunk>& chunks, const GroupReader& header) {
    ShareOut(chunks.size(), [&](std::size_t i) {
        try {
            ReadChunk(chunks[i], header);
        } catch (...) {
            chunks[i].read = false;
        }
    });
}

// Whether each chunk goes on where the one before it stopped, up to the end of the sections.
bool Chained(const Stretch& first, const std::vector<Chunk>& chunks) {
    bool open = first.open;
    for (const Chunk& chunk : chunks) {
        if (!chunk.read || chunk.stretch.goesOn != open) return false;
        if (chunk.stretch.ended) return true;
        open = chunk.stretch.open;
    }
    return false;
}

// Adds the sections of `stretch` behind those before it. `last` is the section that the one
// before it ended in.
void Join(Sections& sections, Section*& last, Stretch&& stretch) {
    for (auto& [name, part] : stretch.sections) {
        Section& section = last && stretch.goesOn && &part == &stretch.sections.front().second
                               ? *last
                               : sections[name];
        section.groups.insert(section.groups.end(), std::move_iterator(part.groups.begin()),
                              std::move_iterator(part.groups.end()));
        if (section.records.empty()) {
            section.records = std::move(part.records);
        } else {
            section.records.insert(section.records.end(), std::move_iterator(part.records.begin()),
                                   std::move_iterator(part.records.end()));
        }
        section.arena.Join(std::move(part.arena));
        last = &section;
    }
}

// How many chunks the rest of a file is read in; 1 for a file that is not worth it.
qsizetype ChunkCount(qsizetype rest, qsizetype chunkBytes) {
    if (chunkBytes <= 0) {
        chunkBytes = std::max(kSmallestChunk, rest / qsizetype(UsableThreads()));
    }
    return rest < 2 * chunkBytes ? 1 : rest / chunkBytes;
}

}  // namespace

DxfGroups& GroupArena::Room() {
    // Blocks grow to a size at which a section of a large drawing needs few of them.
    constexpr std::size_t kFirstBlock = 1 << 8, kLargestBlock = 1 << 16;
    if (!m_blocks.empty() && m_blocks.back().size() < m_blocks.back().capacity())
        return m_blocks.back();
    DxfGroups block;
    if (m_blocks.empty()) {
        block.reserve(kFirstBlock);
    } else {
        // The record being read moves along, so that its groups stay together.
        DxfGroups& full = m_blocks.back();
        const auto start = full.begin() + std::ptrdiff_t(m_start);
        block.reserve(std::max(std::min(2 * full.capacity(), kLargestBlock), 2 * full.size()));
        block.insert(block.end(), std::move_iterator(start), std::move_iterator(full.end()));
        full.erase(start, full.end());
    }
    m_blocks.push_back(std::move(block));
    m_start = 0;
    return m_blocks.back();
}

std::span<const DxfGroup> GroupArena::Close() {
    if (m_blocks.empty()) return {};
    const DxfGroups& block = m_blocks.back();
    const auto groups = std::span<const DxfGroup>(block).subspan(m_start);
    m_start = block.size();
    return groups;
}

void GroupArena::Join(GroupArena&& other) {
    m_blocks.insert(m_blocks.end(), std::move_iterator(other.m_blocks.begin()),
                    std::move_iterator(other.m_blocks.end()));
    other.m_blocks.clear();
    m_start = m_blocks.empty() ? 0 : m_blocks.back().size();
}

Sections ParseSections(QByteArrayView bytes, qsizetype chunkBytes) {
    GroupReader reader(bytes);
    Stretch first;
    ReadStretch(reader, kToTheEnd, first, std::nullopt, true);
    Sections sections;
    Section* last = nullptr;
    const qsizetype count = ChunkCount(qsizetype(reader.Rest().size()), chunkBytes);
    if (!first.ended && count > 1 && reader.ReadsOnLike(reader)) {
        std::vector<Chunk> chunks;
        for (GroupReader& part : reader.Split(count)) chunks.push_back({std::move(part)});
        for (std::size_t i = 0; i + 1 < chunks.size(); ++i)
            chunks[i].end = chunks[i + 1].reader.Offset();
        ReadChunks(chunks, reader);
        if (Chained(first, chunks)) {
            Join(sections, last, std::move(first));
            for (Chunk& chunk : chunks) {
                const bool ended = chunk.stretch.ended;
                Join(sections, last, std::move(chunk.stretch));
                if (ended) break;
            }
            return sections;
        }
    }
    if (!first.ended) ReadStretch(reader, kToTheEnd, first, std::nullopt);
    Join(sections, last, std::move(first));
    return sections;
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
