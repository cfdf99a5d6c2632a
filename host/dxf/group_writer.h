// Groups as the bytes of an ASCII DXF file.

#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/drawing/dxf_filer.h"

namespace host::dxf {

class GroupWriter {
public:
    explicit GroupWriter(bool utf8) : m_utf8(utf8) {}

    // The value is converted to the kind that the code asks for.
    void Write(const DxfGroup& group);
    void Write(std::span<const DxfGroup> groups);
    void Text(int code, QStringView text);
    void Real(int code, double value);
    void Integer(int code, std::int64_t value);
    void Handle(int code, AcDbHandle handle);
    // Takes over what `other` wrote, to follow what this one has written; no byte is copied.
    void Append(GroupWriter&& other);

    // What was written, in pieces that follow one another.
    std::vector<std::string_view> Pieces() const;
    std::string Bytes() const;  // the pieces as one

private:
    // Room for `size` more bytes, past which `end` is then given to Keep. Writing in place
    // spares the many small appends that would otherwise cost more than the numbers.
    char* Room(std::size_t size) {
        if (m_room - m_size < size) Grow(size);
        return m_pieces.back().get() + m_size;
    }
    void Grow(std::size_t size);
    void Keep(const char* end) { m_size = std::size_t(end - m_pieces.back().get()); }
    void Line(int code, QStringView text, std::size_t limit);  // one to encode or divide

    bool m_utf8;
    // A full piece stays where it is and the next one follows it, for a large section moved to
    // a larger buffer would be copied and its pages touched again.
    std::vector<std::unique_ptr<char[]>> m_pieces;
    std::vector<std::size_t> m_sizes;  // of the pieces before the last
    std::size_t m_size = 0;            // of the last
    std::size_t m_room = 0;            // of the last
    std::string m_lines;               // of one long text, as it is encoded
};

}  // namespace host::dxf
