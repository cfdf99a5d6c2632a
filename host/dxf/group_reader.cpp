#include "host/dxf/group_reader.h"

#include <charconv>

#include "host/dxf/group_codes.h"
#include "support/number_text.h"

namespace host::dxf {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr QStringView kFirstUtf8Release = u"AC1021";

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

}  // namespace

Damage EndsTooEarly(qsizetype atLine) {
    return {atLine, "the file ends too early"};
}

GroupReader::GroupReader(QByteArrayView bytes) : m_rest(bytes.data(), bytes.size()) {
    if (m_rest.starts_with(kByteOrderMark)) m_rest.remove_prefix(kByteOrderMark.size());
}

std::optional<DxfGroup> GroupReader::Next() {
    while (!m_rest.empty()) {
        const int code = ParseCode(TakeLine());
        if (m_rest.empty()) throw EndsTooEarly(m_line);
        const std::string_view value = TakeLine();
        if (code == kCommentCode) continue;
        switch (KindOf(code)) {
            case ValueKind::Real: return DxfGroup{code, ParseReal(value)};
            case ValueKind::Integer: return DxfGroup{code, ParseInteger(value)};
            case ValueKind::Text: return DxfGroup{code, ParseText(code, value)};
        }
    }
    return std::nullopt;
}

std::string_view GroupReader::TakeLine() {
    std::string_view line = m_rest.substr(0, m_rest.find('\n'));
    m_rest.remove_prefix(std::min(line.size() + 1, m_rest.size()));
    ++m_line;
    while (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

int GroupReader::ParseCode(std::string_view line) const {
    const auto code = Parse<int>(line);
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
    if (code == kTypeCode || code == kVariableCode || code == kHandleCode ||
        DxfGroup{code}.IsPointer())
        line = Trimmed(line);
    if (code == kTypeCode || code == kLayerCode || code == kSubclassCode ||
        code == kApplicationCode) {
        const auto [name, isNew] = m_names.try_emplace(line);
        if (isNew) name->second = DecodeText(line, m_encoding);
        return name->second;
    }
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

bool GroupReader::Continues(int code, std::string_view line) const {
    return line.size() >= kShortestContinuedLine && line.ends_with(kContinuationMark) &&
           Parse<int>(m_rest.substr(0, m_rest.find('\n'))) == code;
}

void GroupReader::FollowHeader(int code, const QString& text) {
    if (code == kVariableCode) m_variable = text;
    if (code == kVariableCode || m_variable.isEmpty()) return;
    if (m_variable == u"$ACADVER") m_encoding.utf8 = text.trimmed() >= kFirstUtf8Release;
    if (m_variable == u"$DWGCODEPAGE") {  // such as "ANSI_1251" or "DOS850"
        const auto digit = std::ranges::find_if(text, [](QChar c) { return c.isDigit(); });
        if (const auto page = support::ParseInt(QStringView(digit, text.end())))
            m_encoding.codePage = *page;
    }
    m_variable.clear();
}

}  // namespace host::dxf
