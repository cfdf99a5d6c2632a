// The little-endian, unpadded records of the cache and the archive.

#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include "support/code_page.h"

namespace stowbay {

class ByteWriter {
public:
    explicit ByteWriter(qsizetype capacity = 0) { m_bytes.reserve(capacity); }

    template <typename Integer>
    void Put(Integer value) {
        const Integer stored = qToLittleEndian(value);
        m_bytes.append(reinterpret_cast<const char*>(&stored), sizeof stored);
    }

    void PutBytes(QByteArrayView bytes) { m_bytes.append(bytes); }

    // A length and that many bytes of Windows-1252.
    template <typename Length = quint32>
    void PutText(QStringView text) {
        const QByteArray narrow = support::ToCp1252(text);
        Put(Length(narrow.size()));
        PutBytes(QByteArrayView(narrow).first(Length(narrow.size())));
    }

    const QByteArray& Bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Reading past the end yields zeros and leaves the reader failed, so a record can be read straight
// through and judged once.
class ByteReader {
public:
    explicit ByteReader(QByteArrayView bytes) : m_rest(bytes) {}

    template <typename Integer>
    Integer Get() {
        const QByteArrayView bytes = GetBytes(sizeof(Integer));
        return m_failed ? 0 : qFromLittleEndian<Integer>(bytes.data());
    }

    QByteArrayView GetBytes(qint64 count) {
        if (count < 0 || count > m_rest.size()) Fail();
        if (m_failed) return {};
        const QByteArrayView bytes = m_rest.first(count);
        m_rest = m_rest.sliced(count);
        return bytes;
    }

    template <typename Length = quint32>
    QString GetText() {
        return support::FromCp1252(GetBytes(Get<Length>()));
    }

    QByteArrayView Rest() const { return m_rest; }
    void Fail() { m_failed = true; }
    bool Failed() const { return m_failed; }

private:
    QByteArrayView m_rest;
    bool m_failed = false;
};

}  // namespace stowbay
