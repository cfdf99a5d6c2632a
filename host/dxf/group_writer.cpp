// Saving a large drawing is mostly this, so each group is formatted straight into a buffer that
// grows by pieces: its code line copied whole from a table made at compile time, numbers by
// to_chars, and a short plain text byte for byte. Only a text that must be encoded, or that is
// longer than other programs read in one line, goes through the encoder, which divides it over
// lines ending in "^+".

#include "host/dxf/group_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#include "host/dxf/group_codes.h"
#include "host/dxf/text_coding.h"

namespace host::dxf {
namespace {

// In bytes. Other programs refuse longer ones.
constexpr std::size_t kLongestOldLine = 255;
constexpr std::size_t kLongestLine = 2049;
constexpr std::size_t kLongestCharacter = sizeof "\\U+0000" - 1;
constexpr std::size_t kLongestCodeLine = 8;

// The code lines, right-aligned in three places, with room to copy each as a whole, and the kind
// of value that each code asks for.
struct CodeLine {
    std::array<char, kLongestCodeLine> text{};
    std::size_t size = 0;
    ValueKind kind = ValueKind::Text;
};

constexpr std::array<CodeLine, kLastCode + 1> MakeCodeLines() {
    std::array<CodeLine, kLastCode + 1> lines;
    for (int code = 0; code <= kLastCode; ++code) {
        std::array<char, kLongestCodeLine> digits{};
        std::size_t count = 0;
        for (int rest = code; count == 0 || rest > 0; rest /= 10)
            digits[count++] = char('0' + rest % 10);
        CodeLine& line = lines[code];
        for (std::size_t pad = count; pad < 3; ++pad) line.text[line.size++] = ' ';
        while (count > 0) line.text[line.size++] = digits[--count];
        line.text[line.size++] = '\n';
        line.kind = KindOf(code);
    }
    return lines;
}

constexpr std::array<CodeLine, kLastCode + 1> kCodeLines = MakeCodeLines();

// Needs kLongestCodeLine bytes at `at`; returns the end of the line.
char* PutCode(int code, char* at) {
    const CodeLine& line = kCodeLines.at(code);
    std::memcpy(at, line.text.data(), kLongestCodeLine);
    return at + line.size;
}

// The longest number lines, with their ends.
constexpr std::size_t kLongestReal = 32, kLongestInteger = 24, kLongestHandle = 20;

// What EncodeCharacter passes on as it is.
bool IsPlain(QChar character) {
    const char16_t code = character.unicode();
    return code >= ' ' && code < 0x80 && code != '^' && code != '\\';
}

template <class Number>
char* NumberLine(Number number, char* at, std::size_t room) {
    char* end = std::to_chars(at, at + room - 1, number).ptr;
    *end++ = '\n';
    return end;
}

}  // namespace

void GroupWriter::Grow(std::size_t size) {
    // Sections that are small stay in one small piece; large ones grow by pieces of a megabyte.
    constexpr std::size_t kFirstRoom = 4096, kLargestRoom = 1 << 20;
    const std::size_t room = std::max(std::clamp(2 * m_room, kFirstRoom, kLargestRoom), size);
    if (!m_pieces.empty()) m_sizes.push_back(m_size);
    m_pieces.push_back(std::make_unique_for_overwrite<char[]>(room));
    m_size = 0;
    m_room = room;
}

// What follows is written into the room left in the last piece taken over.
void GroupWriter::Append(GroupWriter&& other) {
    if (other.m_pieces.empty()) return;
    if (!m_pieces.empty()) m_sizes.push_back(m_size);
    m_sizes.insert(m_sizes.end(), other.m_sizes.begin(), other.m_sizes.end());
    std::ranges::move(other.m_pieces, std::back_inserter(m_pieces));
    m_size = other.m_size;
    m_room = other.m_room;
    other.m_pieces.clear();
    other.m_sizes.clear();
    other.m_size = other.m_room = 0;
}

std::vector<std::string_view> GroupWriter::Pieces() const {
    std::vector<std::string_view> pieces;
    for (std::size_t i = 0; i < m_pieces.size(); ++i)
        pieces.emplace_back(m_pieces[i].get(), i < m_sizes.size() ? m_sizes[i] : m_size);
    return pieces;
}

std::string GroupWriter::Bytes() const {
    std::string bytes;
    for (const std::string_view piece : Pieces()) bytes += piece;
    return bytes;
}

void GroupWriter::Write(const DxfGroup& group) {
    switch (kCodeLines.at(group.code).kind) {
        case ValueKind::Real: return Real(group.code, group.Real());
        case ValueKind::Integer: return Integer(group.code, group.Integer());
        case ValueKind::Text: {
            // Spares the copy that Text() makes, which costs as much as writing a short text.
            const auto* text = std::get_if<QString>(&group.value);
            return Text(group.code, text ? QStringView(*text) : QStringView());
        }
    }
}

void GroupWriter::Write(std::span<const DxfGroup> groups) {
    for (const DxfGroup& group : groups) Write(group);
}

void GroupWriter::Text(int code, QStringView text) {
    const std::size_t limit = m_utf8 && code < kXDataTextCode ? kLongestLine : kLongestOldLine;
    // Most texts are short and plain: names, handles, numbers. They are copied as they are
    // looked at, and given to the encoder when a character is not.
    if (std::size_t(text.size()) > limit) return Line(code, text, limit);
    char* at = PutCode(code, Room(kLongestCodeLine + text.size() + 1));
    for (const QChar character : text) {
        if (!IsPlain(character)) return Line(code, text, limit);
        *at++ = char(character.unicode());
    }
    *at++ = '\n';
    Keep(at);
}

void GroupWriter::Line(int code, QStringView text, std::size_t limit) {
    std::string& lines = m_lines;  // as encoding appends
    lines.clear();
    const auto appendCode = [&] {
        char line[kLongestCodeLine];
        lines.append(line, PutCode(code, line));
    };
    for (;;) {
        appendCode();
        const std::size_t start = lines.size();
        const std::size_t full = start + limit - kContinuationMark.size() - kLongestCharacter;
        while (!text.isEmpty() && lines.size() < full) text = EncodeCharacter(text, m_utf8, lines);
        // A text that just fits, such as a full line of binary data, is not to be divided.
        const std::size_t piece = lines.size();
        QStringView rest = text;
        while (!rest.isEmpty() && lines.size() <= start + limit)
            rest = EncodeCharacter(rest, m_utf8, lines);
        if (lines.size() <= start + limit) break;
        lines.resize(piece);
        lines.append(kContinuationMark).push_back('\n');
    }
    lines += '\n';
    Keep(std::ranges::copy(lines, Room(lines.size())).out);
}

void GroupWriter::Real(int code, double value) {
    // No program reads "nan", and one such number is no reason to lose the whole drawing.
    constexpr double kLargest = std::numeric_limits<double>::max();
    const double written =
        std::isnan(value) || value == 0 ? 0 : std::clamp(value, -kLargest, kLargest);
    char* at = PutCode(code, Room(kLongestCodeLine + kLongestReal));
    // A whole number of at most five digits is as short as it gets in plain digits, which is
    // what the shortest form then is, and integers are quicker to write. Drawings are full of
    // such coordinates and angles.
    constexpr double kPlainBelow = 100'000;
    if (std::abs(written) < kPlainBelow) {
        const auto whole = static_cast<std::int32_t>(written);
        if (whole == written) return Keep(NumberLine(whole, at, kLongestReal));
    }
    Keep(NumberLine(written, at, kLongestReal));
}

// In upper case, without leading zeros.
void GroupWriter::Handle(int code, AcDbHandle handle) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    constexpr int kDigitBits = 4, kDigitMask = 15;
    char* at = PutCode(code, Room(kLongestCodeLine + kLongestHandle));
    std::uint64_t value = handle.value();
    int count = 1;
    for (std::uint64_t rest = value >> kDigitBits; rest != 0; rest >>= kDigitBits) ++count;
    for (int digit = count - 1; digit >= 0; --digit, value >>= kDigitBits)
        at[digit] = kDigits[value & kDigitMask];
    at[count] = '\n';
    Keep(at + count + 1);
}

void GroupWriter::Integer(int code, std::int64_t value) {
    Keep(NumberLine(value, PutCode(code, Room(kLongestCodeLine + kLongestInteger)),
                    kLongestInteger));
}

}  // namespace host::dxf
