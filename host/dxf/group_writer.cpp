#include "host/dxf/group_writer.h"

#include <charconv>

#include "host/dxf/group_codes.h"
#include "host/dxf/text_coding.h"

namespace host::dxf {
namespace {

// In bytes. Other programs refuse longer ones.
constexpr std::size_t kLongestOldLine = 255;
constexpr std::size_t kLongestLine = 2049;
constexpr std::size_t kLongestCharacter = sizeof "\\U+0000" - 1;

template <class Number>
void AppendLine(Number number, std::string& bytes) {
    char digits[32];
    char* end = std::to_chars(digits, digits + sizeof digits - 1, number).ptr;
    *end++ = '\n';
    bytes.append(digits, end);
}

}  // namespace

void GroupWriter::Code(int code) {
    m_bytes.append(code < 10 ? 2 : code < 100 ? 1 : 0, ' ');
    AppendLine(code, m_bytes);
}

void GroupWriter::Write(const DxfGroup& group) {
    switch (KindOf(group.code)) {
        case ValueKind::Real: return Real(group.code, group.real());
        case ValueKind::Integer: return Integer(group.code, group.integer());
        case ValueKind::Text: return Text(group.code, group.text());
    }
}

void GroupWriter::Write(std::span<const DxfGroup> groups) {
    for (const DxfGroup& group : groups) Write(group);
}

void GroupWriter::Text(int code, QStringView text) {
    const std::size_t limit = m_utf8 && code < kXDataTextCode ? kLongestLine : kLongestOldLine;
    for (;;) {
        Code(code);
        const std::size_t start = m_bytes.size();
        const std::size_t full = start + limit - kContinuationMark.size() - kLongestCharacter;
        while (!text.isEmpty() && m_bytes.size() < full)
            text = EncodeCharacter(text, m_utf8, m_bytes);
        // A text that just fits, such as a full line of binary data, is not to be divided.
        const std::size_t piece = m_bytes.size();
        QStringView rest = text;
        while (!rest.isEmpty() && m_bytes.size() <= start + limit)
            rest = EncodeCharacter(rest, m_utf8, m_bytes);
        if (m_bytes.size() <= start + limit) break;
        m_bytes.resize(piece);
        m_bytes.append(kContinuationMark).push_back('\n');
    }
    m_bytes += '\n';
}

void GroupWriter::Real(int code, double value) {
    // No program reads "nan", and one such number is no reason to lose the whole drawing.
    constexpr double kLargest = std::numeric_limits<double>::max();
    Code(code);
    AppendLine(std::isnan(value) || value == 0 ? 0 : std::clamp(value, -kLargest, kLargest),
               m_bytes);
}

void GroupWriter::Integer(int code, std::int64_t value) {
    Code(code);
    AppendLine(value, m_bytes);
}

}  // namespace host::dxf
