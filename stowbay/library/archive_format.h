// The records of a web archive. The file holds the packed entries back to back, then the packed
// directory, then a trailer of fixed size from which the directory is found.

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace stowbay {

// No block's drawing comes near the first, and the second lists some hundred thousand of them.
// What an archive claims beyond them is refused before any memory is set aside for it.
constexpr qint64 kLargestEntry = qint64(256) << 20;
constexpr qint64 kLargestDirectory = qint64(32) << 20;

QString TooLargeReason(const QString& what, qint64 limit);

struct ArchiveEntry {
    QString name;
    qint64 offset = 0;  // not stored: it follows from the sizes before
    quint32 packedSize = 0;
    quint32 rawSize = 0;
    quint32 time = 0;
    QByteArray digest;  // of the packed bytes
};

struct ArchiveTrailer {
    static constexpr qint64 kSize = 28;

    quint32 directoryOffset = 0;
    quint32 rawDirectorySize = 0;
    QByteArray digest;  // of the packed directory

    QByteArray ToBytes() const;
    static std::optional<ArchiveTrailer> FromBytes(QByteArrayView bytes);
};

struct PackedDirectory {
    quint32 rawSize = 0;
    QByteArray bytes;

    static PackedDirectory Of(const std::vector<ArchiveEntry>& entries);
    // Without the free entries, which only take up room. Nothing when the directory is damaged.
    std::optional<std::vector<ArchiveEntry>> Files() const;

    // The ".hdr" file, which keeps a remote archive's directory beside its set.
    QByteArray ToSideFile(const QDateTime& lastModified) const;
    static PackedDirectory FromSideFile(QByteArrayView file);
};

}  // namespace stowbay
