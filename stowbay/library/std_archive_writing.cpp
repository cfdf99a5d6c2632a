// Writing a web archive.

#include <QFileInfo>
#include <QSaveFile>

#include <limits>

#include "stowbay/library/compression.h"
#include "stowbay/library/md5.h"
#include "stowbay/library/std_archive.h"
#include "support/files.h"
#include "support/paths.h"

namespace stowbay {
namespace {

// Offsets and sizes are stored in 32 bits, so 4294967295 is the largest value an entry can hold.
constexpr qint64 kMaxSize = std::numeric_limits<quint32>::max();
// One step after compressing and one after writing, both emitted by Append.
constexpr int kAppendSteps = 2;

}  // namespace

// Defined here, where QSaveFile is a complete type; the header only declares it, and the
// unique_ptr member needs the full type to destroy it.
StdArchive::StdArchive() = default;
StdArchive::~StdArchive() = default;

void StdArchive::Announce(const QString& status, int steps) {
    emit StatusSignal(status);
    emit RangeSignal(0, steps);
}

// Dropping the output discards what was written so far and makes IsWritable false, so later
// additions answer -1.
bool StdArchive::FailWriting(const QString& reason) {
    m_error = support::FileFailure("write", m_location, reason);
    m_output.reset();
    return false;
}

bool StdArchive::Write(const QByteArray& bytes) {
    // A short write counts as a failure too.
    return m_output->write(bytes) == bytes.size() || FailWriting(m_output->errorString());
}

bool StdArchive::Create(const QString& path) {
    Close();
    m_location = support::ResolvePath(path);
    Announce("Creating archive " + m_location, 1);
    m_output = std::make_unique<QSaveFile>(m_location);
    if (!m_output->open(QIODevice::WriteOnly)) return FailWriting(m_output->errorString());
    emit StepSignal();
    return true;
}

int StdArchive::AddFile(const QString& name, const QString& path) {
    Announce(QString("Adding file %1 as %2").arg(path, name), 1 + kAppendSteps);
    const QString native = support::ResolvePath(path);
    // A reader would refuse it.
    if (QFileInfo(native).size() > kLargestEntry) {
        // Only the error is set and m_output stays, so the archive can still take other files.
        m_error = TooLargeReason('"' + native + '"', kLargestEntry);
        return -1;
    }
    const auto bytes = support::ReadFile(native, &m_error);
    if (!bytes) return -1;
    emit StepSignal();
    return Append(name, *bytes, QFileInfo(native).lastModified().toSecsSinceEpoch());
}

int StdArchive::AddData(const QString& name, const QByteArray& bytes, qint64 time) {
    Announce("Add File " + name, kAppendSteps);
    return Append(name, bytes, time);
}

int StdArchive::Append(const QString& name, const QByteArray& bytes, qint64 time) {
    if (!m_output || m_finished) return -1;
    const QByteArray packed = Compress(bytes);
    emit StepSignal();
    // Taken before writing, since this is where the entry will begin.
    const qint64 offset = m_output->pos();
    // Tests the raw size and the end of the packed entry: at offset 4294967000, 295 packed bytes
    // still fit and 296 do not.
    const bool fits = std::max<qint64>(bytes.size(), offset + packed.size()) <= kMaxSize;
    if (!(fits ? Write(packed) : FailWriting("an archive holds at most 4 GB"))) return -1;

    // Listed only after the write has succeeded, so the directory does not name bytes that are
    // missing.
    m_files.push_back({name, offset, quint32(packed.size()), quint32(bytes.size()),
                       quint32(time != 0 ? time : QDateTime::currentSecsSinceEpoch()),
                       Md5Digest(packed)});
    emit StepSignal();
    return GetFileCount() - 1;
}

bool StdArchive::Finish() {
    if (!m_output) return false;
    // The exchange lets the directory be written once: a Close after Finish goes straight on to
    // the commit. An archive without entries gets no directory.
    if (std::exchange(m_finished, true) || m_files.empty()) return true;
    const auto directory = PackedDirectory::Of(m_files);
    // The position is read before the directory is written, and so gives the directory's offset.
    const ArchiveTrailer trailer{quint32(m_output->pos()), directory.rawSize,
                                 Md5Digest(directory.bytes)};
    return Write(directory.bytes + trailer.ToBytes()) &&
           (m_output->flush() || FailWriting(m_output->errorString()));
}

bool StdArchive::Close() {
    const bool closed =
        !m_output || (Finish() && (m_output->commit() || FailWriting(m_output->errorString())));
    // Everything is reset whether or not the commit succeeded, so the object can be used again.
    m_output.reset();
    m_source.reset();
    m_files.clear();
    m_finished = m_usedSideFile = false;
    return closed;
}

}  // namespace stowbay
