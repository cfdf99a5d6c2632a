// The file's bytes are read in place, a code line and a value line at a time, and the value is
// parsed as the kind that its code gives. Texts are decoded as the header says as soon as it has
// said it: UTF-8 from the release that brought it, the drawing's code page before. Names that
// recur by the thousand (types, layers, subclasses, applications, and the short names of blocks,
// linetypes and text styles and the handles that entities point at) are decoded once, and again
// once the header has changed how texts are coded. A text that was divided over lines that end in
// "^+" is joined again.

#include "host/dxf/group_reader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>

#include "host/dxf/group_codes.h"
#include "support/number_text.h"

namespace host::dxf {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr QStringView kFirstUtf8Release = u"AC1021";
// The header's variables that say how texts are coded.
constexpr QStringView kVersion = u"$ACADVER", kCodePage = u"$DWGCODEPAGE";
constexpr int kChunkCode = 3;  // of an MTEXT's text, before the rest in group 1
constexpr int kTextStyleCode = 7;
constexpr std::string_view kEscapeStart = "\\U+";
constexpr std::size_t kEscapeLength = kEscapeStart.size() + 4;

std::string_view Trimmed(std::string_view text) {
    // Old programs end the file with a Ctrl-Z, which goes with the blanks.
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// Most code lines are a few digits behind blanks, read here without the general parse.
std::optional<int> PlainCode(std::string_view line) {
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    std::size_t at = 0;
    while (at < line.size() && isBlank(line[at])) ++at;
    const std::size_t first = at;
    int code = 0;
    for (; at < line.size() && at - first < 4 && line[at] >= '0' && line[at] <= '9'; ++at)
        code = code * 10 + (line[at] - '0');
    if (at == first) return std::nullopt;
    for (; at < line.size(); ++at) {
        if (!isBlank(line[at])) return std::nullopt;
    }
    return code;
}

// The line ends in `text`, counted eight bytes at a time, for a large file has millions.
qsizetype LineEnds(std::string_view text) {
    constexpr std::uint64_t kOnes = 0x0101010101010101, kLow = kOnes * 0x7F, kHigh = kOnes * 0x80;
    constexpr std::uint64_t kEvenBytes = 0x00FF00FF00FF00FF, kShorts = 0x0001000100010001;
    constexpr std::size_t kWord = sizeof(std::uint64_t), kMostPerByte = 255;
    qsizetype count = 0;
    std::size_t at = 0;
    while (text.size() - at >= kWord) {
        std::uint64_t ends = 0;  // in each byte, the line ends found in its place of the words
        const std::size_t stop =
            at + std::min(text.size() - at, kWord * kMostPerByte) / kWord * kWord;
        for (; at < stop; at += kWord) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + at, kWord);
            const std::uint64_t x = word ^ (kOnes * '\n');        // a byte of 0 for each end
            const std::uint64_t other = ((x & kLow) + kLow) | x;  // the high bit of each other byte
            ends += (~other & kHigh) >> 7;
        }
        const std::uint64_t pairs = (ends & kEvenBytes) + ((ends >> 8) & kEvenBytes);
        count += qsizetype((pairs * kShorts) >> 48);
    }
    return count + std::count(text.begin() + std::ptrdiff_t(at), text.end(), '\n');
}

}  // namespace

Damage EndsTooEarly(qsizetype atLine) {
    return {atLine, "the file ends too early"};
}

GroupReader::GroupReader(QByteArrayView bytes) : m_bytes(bytes.data(), bytes.size()) {
    if (m_bytes.starts_with(kByteOrderMark)) m_bytes.remove_prefix(kByteOrderMark.size());
    m_rest = m_bytes;
}

std::optional<DxfGroup> GroupReader::Next() {
    std::optional<DxfGroup> group;
    Read([&](int code, auto value) { group.emplace(code, std::move(value)); });
    return group;
}

bool GroupReader::Next(DxfGroups& groups) {
    return Read([&](int code, auto value) { groups.emplace_back(code, std::move(value)); });
}

GroupReader GroupReader::From(std::size_t offset, qsizetype line) const {
    GroupReader reader({});
    reader.m_bytes = m_bytes;
    reader.m_rest = m_bytes.substr(offset);
    reader.m_line = line;
    reader.m_encoding = m_encoding;
    return reader;
}

// Every group is a code line and a value line, so the parity of a line tells which it is, and a
// stretch begins at the first code line of code 0 behind its share of the bytes.
std::vector<GroupReader> GroupReader::Split(qsizetype count) const {
    const std::size_t start = m_bytes.size() - m_rest.size();
    std::vector<GroupReader> readers{From(start, m_line)};
    const std::size_t share = m_rest.size() / std::size_t(std::max<qsizetype>(count, 1));
    std::size_t at = 0;   // in the rest, at the start of a line
    qsizetype lines = 0;  // before it
    const auto skipLines = [&](int skipped) {
        for (; skipped > 0 && at < m_rest.size(); --skipped) {
            const std::size_t end = m_rest.find('\n', at);
            at = end == std::string_view::npos ? m_rest.size() : end + 1;
            ++lines;
        }
        return at < m_rest.size();
    };
    for (qsizetype i = 1; i < count; ++i) {
        const std::size_t target = std::size_t(i) * share;
        if (target <= at) continue;
        lines += LineEnds(m_rest.substr(at, target - at));
        at = target;
        if (!skipLines(1) || (lines % 2 != 0 && !skipLines(1))) break;
        while (Trimmed(m_rest.substr(at, m_rest.find('\n', at) - at)) != "0") {
            if (!skipLines(2)) return readers;
        }
        readers.push_back(From(start + at, m_line + lines));
    }
    return readers;
}

bool GroupReader::ReadsOnLike(const GroupReader& other) const {
    return m_encoding.utf8 == other.m_encoding.utf8 &&
           m_encoding.codePage == other.m_encoding.codePage && m_variable != kVersion &&
           m_variable != kCodePage && m_carried.empty();
}

// Hands the code and the value of the next group to `make`.
template <class Make>
bool GroupReader::Read(Make make) {
    while (!m_rest.empty()) {
        const int code = ParseCode(TakeLine());
        if (m_rest.empty()) throw EndsTooEarly(m_line);
        const std::string_view value = TakeLine();
        if (code == kCommentCode) continue;
        if (code == kTypeCode) m_inMText = Trimmed(value) == "MTEXT";
        switch (KindOf(code)) {
            case ValueKind::Real: make(code, ParseReal(value)); return true;
            case ValueKind::Integer: make(code, ParseInteger(value)); return true;
            case ValueKind::Text: make(code, ParseText(code, value)); return true;
        }
    }
    return false;
}

std::string_view GroupReader::TakeLine() {
    std::string_view line = m_rest.substr(0, m_rest.find('\n'));
    m_rest.remove_prefix(std::min(line.size() + 1, m_rest.size()));
    ++m_line;
    while (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

int GroupReader::ParseCode(std::string_view line) const {
    auto code = PlainCode(line);
    if (!code) code = Parse<int>(line);
    if (!code || !Within(*code, 0, kLastCode)) throw Damage{m_line, "a group code is expected"};
    return *code;
}

double GroupReader::ParseReal(std::string_view line) const {
    const auto real = Parse<double>(line);
    if (!real || !std::isfinite(*real)) throw Damage{m_line, "a number is expected"};
    return *real;
}

std::int64_t GroupReader::ParseInteger(std::string_view line) const {
    if (const auto whole = Parse<std::int64_t>(line)) return *whole;
    return DxfGroup{0, ParseReal(line)}.Integer();  // some programs write "1.0"
}

QString GroupReader::ParseText(int code, std::string_view line) {
    const bool pointer = DxfGroup{code}.IsPointer();
    if (code == kTypeCode || code == kVariableCode || code == kHandleCode || pointer)
        line = Trimmed(line);
    if (code == kTypeCode || code == kLayerCode || code == kSubclassCode ||
        code == kApplicationCode) {
        return SharedName(line);
    }
    // Blocks, linetypes and text styles are named by the thousand too, and entities point at a
    // few owners, but such a text may also be the value of a header variable, and a long one may
    // go on in the next line. The name is copied: a header that changes the encoding forgets the
    // names decoded before.
    if ((code == kNameCode || code == kLinetypeCode || code == kTextStyleCode || pointer) &&
        line.size() < kShortestContinuedLine) {
        QString name = SharedName(line);
        FollowHeader(code, name);
        return name;
    }
    std::string joined;
    if (!m_carried.empty() && (code == kChunkCode || code == 1)) {
        joined = std::exchange(m_carried, {}).append(line);
        line = joined;
    }
    line = CarryCutEnd(code, line);
    QString text;
    while (Continues(code, line)) {
        line.remove_suffix(kContinuationMark.size());
        text += DecodeText(line, m_encoding);
        TakeLine();
        line = TakeLine();
    }
    text += DecodeText(line, m_encoding);
    FollowHeader(code, text);
    return text;
}

const QString& GroupReader::SharedName(std::string_view line) {
    const auto [name, isNew] = m_names.try_emplace(line);
    if (isNew) name->second = DecodeText(line, m_encoding);
    return name->second;
}

// Some programs cut the text of an MTEXT at a fixed length, even inside a "\U+" escape or the
// bytes of one character. What the cut left unfinished goes on in the next chunk, so that the
// text is decoded as if it were joined.
std::string_view GroupReader::CarryCutEnd(int code, std::string_view line) {
    if (!m_inMText || code != kChunkCode) return line;
    const auto next = Parse<int>(m_rest.substr(0, m_rest.find('\n')));
    if (next != kChunkCode && next != 1) return line;
    std::size_t cut = 0;
    for (std::size_t length = 1; length < kEscapeLength && length <= line.size(); ++length) {
        const std::string_view end = line.substr(line.size() - length);
        const std::size_t fixed = std::min(length, kEscapeStart.size());
        const bool digits = std::ranges::all_of(end.substr(fixed), [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c)) != 0;
        });
        if (end.substr(0, fixed) == kEscapeStart.substr(0, fixed) && digits) cut = length;
    }
    if (cut == 0 && m_encoding.utf8) {
        // A lead byte of UTF-8 tells how many bytes follow it.
        constexpr unsigned char kContinuationMask = 0xC0, kContinuation = 0x80;
        for (std::size_t length = 1; length <= 3 && length <= line.size(); ++length) {
            const auto byte = static_cast<unsigned char>(line[line.size() - length]);
            if ((byte & kContinuationMask) == kContinuation) continue;
            const std::size_t needed = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
            if (needed > length) cut = length;
            break;
        }
    }
    m_carried = line.substr(line.size() - cut);
    return line.substr(0, line.size() - cut);
}

bool GroupReader::Continues(int code, std::string_view line) const {
    return line.size() >= kShortestContinuedLine && line.ends_with(kContinuationMark) &&
           Parse<int>(m_rest.substr(0, m_rest.find('\n'))) == code;
}

void GroupReader::FollowHeader(int code, const QString& text) {
    if (code == kVariableCode) m_variable = text;
    if (code == kVariableCode || m_variable.isEmpty()) return;
    const TextEncoding before = m_encoding;
    if (m_variable == kVersion) m_encoding.utf8 = text.trimmed() >= kFirstUtf8Release;
    if (m_variable == kCodePage) {  // such as "ANSI_1251" or "DOS850"
        const auto digit = std::ranges::find_if(text, [](QChar c) { return c.isDigit(); });
        if (const auto page = support::ParseInt(QStringView(digit, text.end())))
            m_encoding.codePage = *page;
    }
    // Names decoded before are decoded again in the new encoding.
    if (m_encoding.utf8 != before.utf8 || m_encoding.codePage != before.codePage) m_names.clear();
    m_variable.clear();
}

}  // namespace host::dxf
