#include "bench/dxf/file_floor.h"

#include <charconv>
#include <stdexcept>

#include "host/dxf/group_codes.h"
#include "support/files.h"

namespace bench {
namespace {

using host::dxf::KindOf;
using host::dxf::ValueKind;

std::string_view TakeLine(std::string_view& rest) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

template <class Number>
Number Parse(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    Number number{};
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

template <class Number>
void AppendLine(Number number, std::string& out) {
    char digits[32];
    char* end = std::to_chars(digits, digits + sizeof digits - 1, number).ptr;
    *end++ = '\n';
    out.append(digits, end);
}

}  // namespace

BareFile ReadBareFile(const QString& path) {
    BareFile file{support::ReadFile(path).value_or(QByteArray()), {}};
    for (std::string_view rest(file.bytes.constData(), file.bytes.size()); !rest.empty();) {
        BareGroup group{Parse<int>(TakeLine(rest))};
        const std::string_view value = TakeLine(rest);
        if (KindOf(group.code) == ValueKind::Text) {
            group.text = value;
        } else {
            group.number = Parse<double>(value);
        }
        file.groups.push_back(group);
    }
    return file;
}

void WriteBareFile(const BareFile& file, const QString& path) {
    std::string out;
    for (const BareGroup& group : file.groups) {
        out.append(group.code < 10 ? 2 : group.code < 100 ? 1 : 0, ' ');
        AppendLine(group.code, out);
        switch (KindOf(group.code)) {
            case ValueKind::Text: out.append(group.text).push_back('\n'); break;
            case ValueKind::Real: AppendLine(group.number, out); break;
            case ValueKind::Integer: AppendLine(std::int64_t(group.number), out); break;
        }
    }
    if (!support::ReplaceFile({.path = path, .drawing = true},
                              QByteArray::fromRawData(out.data(), qsizetype(out.size()))))
        throw std::runtime_error("The bare file could not be written.");
}

}  // namespace bench
