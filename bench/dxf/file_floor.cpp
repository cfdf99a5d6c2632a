/*
 * Times the bare handling of DXF groups, as a base for the ratios of the benchmarks.
 * ForEachGroup() walks the bytes as pairs of lines, a code and a value, and KindOf() tells from
 * the code how to treat the value. ReadFloorSeconds() only adds the numbers up, while
 * ReadBareFile() keeps the groups in memory, and WriteFloorSeconds() later formats those without
 * any parsing.
 */
#include "bench/dxf/file_floor.h"

#include <QElapsedTimer>
#include <QFile>

#include <charconv>
#include <cstring>
#include <stdexcept>

#include "host/dxf/group_codes.h"

namespace bench {
namespace {

using host::dxf::KindOf;
using host::dxf::ValueKind;

// std::from_chars does not skip blanks, so a padded code such as "  10\r" must become "10" first.
// Text values lose their outer blanks too and are written back without them.
std::string_view Trimmed(const char* begin, const char* end) {
    while (begin < end && (*begin == ' ' || *begin == '\t')) ++begin;
    while (end > begin && (end[-1] == '\r' || end[-1] == ' ')) --end;
    return {begin, std::size_t(end - begin)};
}

std::string Bytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("The file cannot be read.");
    std::string bytes(std::size_t(file.size()), '\0');
    if (file.read(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        throw std::runtime_error("The file cannot be read.");
    return bytes;
}

// Calls `group` with the code and the value line of every group.
template <class Group>
void ForEachGroup(const std::string& bytes, Group group) {
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    while (at < end) {
        const char* codeEnd =
            static_cast<const char*>(std::memchr(at, '\n', std::size_t(end - at)));
        // A last line without a line end can only be a code with no value, so the walk stops.
        if (!codeEnd) break;
        const char* value = codeEnd + 1;
        const char* valueEnd =
            static_cast<const char*>(std::memchr(value, '\n', std::size_t(end - value)));
        // The last value may lack its line end. It then reaches to the end of the bytes, and the
        // step past it ends the loop.
        if (!valueEnd) valueEnd = end;
        const std::string_view codeText = Trimmed(at, codeEnd);
        int code = 0;
        std::from_chars(codeText.data(), codeText.data() + codeText.size(), code);
        group(code, Trimmed(value, valueEnd));
        at = valueEnd + 1;
    }
}

template <class Number>
Number Parse(std::string_view text) {
    // Stays 0 when the text is not a number.
    Number number{};
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

template <class Number>
void AppendLine(Number number, std::string& out) {
    // The shortest form of a double takes at most 24 characters and a 64-bit integer 20; one byte
    // is held back for the line end.
    char digits[32];
    char* end = std::to_chars(digits, digits + sizeof digits - 1, number).ptr;
    *end++ = '\n';
    out.append(digits, end);
}

double SecondsOf(QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e9;
}

}  // namespace

double ReadFloorSeconds(const QString& path) {
    QElapsedTimer timer;
    timer.start();
    const std::string bytes = Bytes(path);
    double sum = 0;
    ForEachGroup(bytes, [&](int code, std::string_view value) {
        switch (KindOf(code)) {
            case ValueKind::Real: sum += Parse<double>(value); break;
            case ValueKind::Integer: sum += double(Parse<std::int64_t>(value)); break;
            case ValueKind::Text: break;
        }
    });
    const double seconds = SecondsOf(timer);
    // So that the parsing is not optimised away.
    if (sum == std::numeric_limits<double>::infinity()) std::printf(" ");
    return seconds;
}

BareFile ReadBareFile(const QString& path) {
    // The texts are views into `file.bytes`, so the bytes must stay as they are while the groups
    // are used. A copy of the result would still point into the first one's bytes.
    BareFile file{Bytes(path), {}};
    ForEachGroup(file.bytes, [&](int code, std::string_view value) {
        BareGroup group{code};
        if (KindOf(code) == ValueKind::Text) {
            group.text = value;
        } else {
            // Integers are kept as doubles too, which is exact up to 2^53.
            group.number = Parse<double>(value);
        }
        file.groups.push_back(group);
    });
    return file;
}

double WriteFloorSeconds(const BareFile& file, const QString& path) {
    QElapsedTimer timer;
    timer.start();
    std::string out;
    // A quarter more than the file, so that longer numbers seldom make the buffer grow while it is
    // timed.
    out.reserve(file.bytes.size() + file.bytes.size() / 4);
    for (const BareGroup& group : file.groups) {
        AppendLine(group.code, out);
        switch (KindOf(group.code)) {
            case ValueKind::Text: out.append(group.text).push_back('\n'); break;
            case ValueKind::Real: AppendLine(group.number, out); break;
            // Back to an integer, since the shortest form of the double 100000 would be "1e+05".
            case ValueKind::Integer: AppendLine(std::int64_t(group.number), out); break;
        }
    }
    QFile written(path);
    if (!written.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        written.write(out.data(), qint64(out.size())) != qint64(out.size()))
        throw std::runtime_error("The bare file could not be written.");
    // Closed before the clock is read, so that handing over what QFile still buffers is counted.
    written.close();
    return SecondsOf(timer);
}

}  // namespace bench
