// The digests that guard an archive's entries and sign a set's XML file.

#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

namespace stowbay {

constexpr qsizetype kMd5Size = 16;

inline QByteArray Md5Digest(QByteArrayView bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

inline QString Md5ToHex(const QByteArray& digest) {
    return QString::fromLatin1(digest.toHex());
}

inline QString Md5HexOfText(QByteArrayView narrowText) {
    return Md5ToHex(Md5Digest(narrowText));
}

}  // namespace stowbay
