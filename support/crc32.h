// The standard CRC-32 (IEEE 802.3).

#pragma once

#include <QString>

#include <cstdint>

namespace support {

std::uint32_t Crc32(const void* bytes, std::size_t length);

// Of the text's Windows-1252 bytes, without a terminator.
std::uint32_t TextCrc32(QStringView text);

}  // namespace support
