// LZO1F, in which thumbnails, caches and archives are stored.

#pragma once

#include <QByteArray>

#include <optional>

namespace stowbay {

enum class Effort { Fast, Best };

QByteArray Compress(QByteArrayView raw, Effort effort = Effort::Fast);

// Nothing unless the bytes unpack to exactly `rawSize`. Both may come from anywhere.
std::optional<QByteArray> Decompress(QByteArrayView packed, qint64 rawSize);

}  // namespace stowbay
