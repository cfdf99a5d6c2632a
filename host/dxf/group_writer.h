// Groups as the bytes of an ASCII DXF file.

#pragma once

#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <string_view>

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

    std::string_view Bytes() const { return {m_bytes.get(), m_size}; }

private:
    // Room for `size` more bytes, past which `end` is then given to Keep. Writing in place
    // spares the many small appends that would otherwise cost more than the numbers.
    char* Room(std::size_t size) {
        if (m_room - m_size < size) Grow(size);
        return m_bytes.get() + m_size;
    }
    void Grow(std::size_t size);
    void Keep(const char* end) { m_size = std::size_t(end - m_bytes.get()); }
    void Line(int code, QStringView text, std::size_t limit);  // one to encode or divide

    bool m_utf8;
    struct Free {
        void operator()(char* bytes) const { std::free(bytes); }
    };
    // Grown by realloc, which moves a large buffer by remapping its pages instead of copying
    // and touching them all again.
    std::unique_ptr<char, Free> m_bytes;  // of which the first m_size are written
    std::size_t m_size = 0;
    std::size_t m_room = 0;
    std::string m_lines;  // of one long text, as it is encoded
};

}  // namespace host::dxf
