#include "host/drawing/object_id.h"

#include <limits>

#include "host/drawing/internal/store.h"

// Read for every object of a file that is opened, so digit by digit. Too large a value is null.
AcDbHandle::AcDbHandle(QStringView text) {
    constexpr int kBitsPerDigit = 4;
    constexpr std::uint64_t kLargestBeforeDigit =
        std::numeric_limits<std::uint64_t>::max() >> kBitsPerDigit;
    std::uint64_t value = 0;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        int digit = 0;
        if (code >= '0' && code <= '9') {
            digit = code - '0';
        } else if (code >= 'a' && code <= 'f') {
            digit = code - 'a' + 10;
        } else if (code >= 'A' && code <= 'F') {
            digit = code - 'A' + 10;
        } else {
            return;
        }
        if (value > kLargestBeforeDigit) return;
        value = value << kBitsPerDigit | std::uint64_t(digit);
    }
    m_value = value;
}

// Written for every object of a file that is saved, so without the detours of QString::number.
QString AcDbHandle::text() const {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    constexpr int kBitsPerDigit = 4;
    char16_t digits[sizeof m_value * 2];
    char16_t* start = std::end(digits);
    auto rest = m_value;
    do {
        *--start = kDigits[rest & 0xF];
        rest >>= kBitsPerDigit;
    } while (rest != 0);
    return QString(reinterpret_cast<const QChar*>(start), std::end(digits) - start);
}

bool AcDbObjectId::isErased() const {
    return m_stub && m_stub->isErased();
}

AcDbHandle AcDbObjectId::handle() const {
    return m_stub ? m_stub->handle : AcDbHandle();
}

AcDbDatabase* AcDbObjectId::database() const {
    return m_stub ? &m_stub->store->database : nullptr;
}

bool AcDbObjectId::operator<(const AcDbObjectId& other) const {
    if (handle() != other.handle()) return handle() < other.handle();
    return std::less<>()(m_stub, other.m_stub);
}
