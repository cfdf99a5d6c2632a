// Reading a web archive. Nothing that it says is believed before it has been checked.

#include <QDir>
#include <QElapsedTimer>
#include <QLoggingCategory>

#include <algorithm>

#include "stowbay/library/compression.h"
#include "stowbay/library/file_name.h"
#include "stowbay/library/md5.h"
#include "stowbay/library/std_archive.h"
#include "support/files.h"
#include "support/paths.h"

namespace stowbay {
namespace {

// Shown with QT_LOGGING_RULES="stowbay.archive.debug=true".
Q_LOGGING_CATEGORY(Trace, "stowbay.archive", QtInfoMsg)

constexpr int kTransferSteps = 10;
// Reported when the file is too short or its trailer makes no sense. Damage behind a usable
// trailer gets the next text instead.
constexpr const char* kNoArchive = "It is not an archive of a library set.";
constexpr const char* kDamagedDirectory = "Its directory is damaged.";

int SecondsOf(const QElapsedTimer& timer) {
    return int(timer.elapsed() / 1000);
}

// Compares whole path components: "a/../b" is refused, while "a..b" passes.
bool StaysInside(const QString& entryName) {
    return !HasControlCharacter(entryName) &&
           !support::NativePath(entryName).split('/').contains("..");
}

}  // namespace

// Returns false so that a bool method can record the reason and fail in one statement.
bool StdArchive::FailReading(const QString& reason) {
    m_error = QString("Cannot read \"%1\". %2").arg(m_location, reason);
    return false;
}

std::optional<QByteArray> StdArchive::Fetch(qint64 offset, qint64 size, int steps) {
    qint64 stepsDone = 0;
    const auto received = [&](qint64 bytes) {
        // Turns the bytes received so far into steps: with size 1000 and 10 steps, 250 bytes bring
        // the count to 2, and a later 1000 emits the other 8. Testing size first avoids a division
        // by zero for an empty range.
        for (; size > 0 && stepsDone < bytes * steps / size; ++stepsDone) emit StepSignal();
    };
    QString reason;
    auto bytes = m_source->Read(offset, size, received, reason);
    if (!bytes) FailReading(reason);
    return bytes;
}

bool StdArchive::Open(const QString& location, const QString& sideFile, bool refresh) {
    // Ends whatever the object was doing before, which includes committing an archive that is
    // still being written, and forgets the old entries.
    Close();
    m_location = location;
    // One step for the description, one for the trailer and kTransferSteps for the directory.
    Announce("Opening archive from " + location, 2 + kTransferSteps);
    if (!location.startsWith("http:")) {
        m_source = MakeFileSource(location);
        return FetchDirectory({});
    }
    // The stop token and the patience are handed over here, which is why setting them later has no
    // effect on an open archive.
    m_source = MakeHttpSource(location, m_stop, m_patience);
    const auto kept = refresh ? std::nullopt : support::ReadFile(sideFile);
    // A side file that cannot be understood is treated like a missing one, and the directory is
    // fetched.
    m_usedSideFile = kept && UseDirectory(PackedDirectory::FromSideFile(*kept));
    return m_usedSideFile || FetchDirectory(sideFile);
}

bool StdArchive::FetchDirectory(const QString& sideFile) {
    QElapsedTimer timer;
    timer.start();
    QString reason;
    const auto summary = m_source->Describe(reason);
    if (!summary) return FailReading(reason);
    // Keeps `end` below from becoming negative.
    if (summary->length < ArchiveTrailer::kSize) return FailReading(kNoArchive);
    qCDebug(Trace, "Get Archive Length: %d secs", SecondsOf(timer));
    emit StepSignal();

    const qint64 end = summary->length - ArchiveTrailer::kSize;
    const auto tail = Fetch(end, ArchiveTrailer::kSize, 1);
    if (!tail) return false;
    const auto trailer = ArchiveTrailer::FromBytes(*tail);
    // The directory has to begin before the trailer, so packedSize is at least 1 from here on.
    // With `end` at 5000 and an offset of 4200 it is 800.
    if (!trailer || trailer->directoryOffset >= end) return FailReading(kNoArchive);
    const qint64 packedSize = end - trailer->directoryOffset;
    // Both sizes are claims of the trailer, so they are limited before anything is fetched or
    // unpacked by them.
    if (std::max<qint64>(packedSize, trailer->rawDirectorySize) > kLargestDirectory)
        return FailReading(TooLargeReason("Its directory", kLargestDirectory));

    const auto bytes = Fetch(trailer->directoryOffset, packedSize, kTransferSteps);
    if (!bytes) return false;
    qCDebug(Trace, "Get Archive Data: %lld bytes, %d secs", bytes->size(), SecondsOf(timer));
    const PackedDirectory directory{trailer->rawDirectorySize, *bytes};
    // The digest is compared first, so bytes that do not match it are not parsed and cannot
    // replace m_files.
    if (Md5Digest(*bytes) != trailer->digest || !UseDirectory(directory))
        return FailReading(kDamagedDirectory);

    // Where it cannot be kept, the next fetch only takes a little longer.
    if (!sideFile.isEmpty())
        std::ignore = support::ReplaceFile(support::ProgramFile(sideFile),
                                           directory.ToSideFile(summary->lastModified));
    return true;
}

// Leaves m_files as it was when the directory cannot be unpacked.
bool StdArchive::UseDirectory(const PackedDirectory& directory) {
    auto files = directory.Files();
    if (!files) return false;
    m_files = *std::move(files);
    return true;
}

// Searches from the front, so of entries with equal names the first is found. The result is an
// index for ExtractData and the other getters.
int StdArchive::FindFile(const QString& name) const {
    const QString wanted = support::NativePath(name);
    const auto found = std::ranges::find_if(m_files, [&](const ArchiveEntry& entry) {
        return support::NativePath(entry.name).compare(wanted, Qt::CaseInsensitive) == 0;
    });
    return found == m_files.end() ? -1 : int(found - m_files.begin());
}

std::optional<QByteArray> StdArchive::ExtractData(int file) {
    // An index out of range throws std::out_of_range here.
    const ArchiveEntry& entry = m_files.at(file);
    Announce("Extracting " + entry.name, kTransferSteps + 1);
    QElapsedTimer timer;
    timer.start();
    if (std::max<qint64>(entry.packedSize, entry.rawSize) > kLargestEntry) {
        FailReading(TooLargeReason(QString("The entry \"%1\"").arg(entry.name), kLargestEntry));
        return {};
    }
    // While an archive is being written there are entries but no source, and nothing can be
    // extracted.
    const auto packed =
        m_source ? Fetch(entry.offset, entry.packedSize, kTransferSteps) : std::nullopt;
    if (!packed) return {};
    qCDebug(Trace, "Get Archived File: %s\n\tBytes: %lld-%lld, length %u, %d secs",
            qPrintable(entry.name), entry.offset, entry.offset + entry.packedSize, entry.packedSize,
            SecondsOf(timer));

    // The digest covers the packed bytes, as Append computed it, so damage is noticed before
    // decompression.
    auto raw =
        Md5Digest(*packed) == entry.digest ? Decompress(*packed, entry.rawSize) : std::nullopt;
    if (!raw) FailReading(QString("The entry \"%1\" is damaged.").arg(entry.name));
    emit StepSignal();
    return raw;
}

bool StdArchive::ExtractFile(int file, const QString& folder) {
    const ArchiveEntry& entry = m_files.at(file);
    // Checked before the fetch, so a refused name costs no transfer and creates no folder.
    if (folder.isEmpty() || !StaysInside(entry.name))
        return FailReading(QString("The entry \"%1\" leads out of the folder.").arg(entry.name));
    const auto bytes = ExtractData(file);
    if (!bytes) return false;

    const QString target = support::ResolvePath(AsFolder(folder) + entry.name);
    // An entry's name may contain subfolders, which have to exist before the file is written.
    QDir().mkpath(CFileName(target).GetPath());
    m_error = support::ReplaceFile(support::ProgramFile(target), *bytes).error;
    // The time is set last, because writing the content would change it. It needs an open file,
    // and failing to set it does not fail the extraction.
    if (QFile written(target); m_error.isEmpty() && written.open(QIODevice::ReadOnly))
        written.setFileTime(QDateTime::fromSecsSinceEpoch(entry.time), QFile::FileModificationTime);
    return m_error.isEmpty();
}

}  // namespace stowbay
