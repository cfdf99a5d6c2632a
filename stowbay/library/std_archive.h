// A web set's archive: one file of compressed, digested entries, which can be read from a web
// server an entry at a time. After a failure Error() says why.

#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

#include "stowbay/library/archive_format.h"
#include "stowbay/library/archive_source.h"

class QSaveFile;

namespace stowbay {

class StdArchive : public QObject {
    Q_OBJECT

public:
    StdArchive();
    // An archive that was created but not closed is dropped, and an older file stays as it was.
    ~StdArchive() override;

    // Writing: Create, add, Close. Adding answers the file's number, or -1.
    bool Create(const QString& path);
    int AddFile(const QString& name, const QString& path);
    int AddData(const QString& name, const QByteArray& bytes, qint64 time = 0);  // 0: now
    // Writes the directory behind the entries, but does not replace the older file yet.
    bool Finish();
    bool Close();
    // Tells a failure of the archive itself from a file that could not be added to it.
    bool IsWritable() const { return m_output != nullptr; }

    // Reading. `location` is a path, or a URL that begins with "http:". The directory of a remote
    // archive is kept in `sideFile` and, unless `refresh` is set, taken from there unchecked.
    bool Open(const QString& location, const QString& sideFile = {}, bool refresh = false);
    bool UsedSideFile() const { return m_usedSideFile; }
    int FindFile(const QString& name) const;  // in any letter case, with either separator; or -1
    int GetFileCount() const { return int(m_files.size()); }
    quint32 GetFileSize(int file) const { return m_files.at(file).rawSize; }
    QString GetFileName(int file) const { return m_files.at(file).name; }
    std::optional<QByteArray> ExtractData(int file);
    // Writes the file below `folder`, under its name and with its time.
    bool ExtractFile(int file, const QString& folder);

    // Both take effect at the next Open.
    void SetStopToken(std::stop_token stop) { m_stop = std::move(stop); }
    void SetPatience(std::chrono::milliseconds silence,
                     qint64 linkBytesPerSecond = kLinkBytesPerSecond) {
        m_patience = {silence, linkBytesPerSecond};
    }

    const QString& Error() const { return m_error; }

signals:
    void StepSignal();
    void RangeSignal(int low, int high);
    void StatusSignal(const QString& text);

private:
    void Announce(const QString& status, int steps);
    int Append(const QString& name, const QByteArray& bytes, qint64 time);
    bool Write(const QByteArray& bytes);
    bool FailWriting(const QString& reason);
    bool FailReading(const QString& reason);
    bool FetchDirectory(const QString& sideFile);
    bool UseDirectory(const PackedDirectory& directory);
    std::optional<QByteArray> Fetch(qint64 offset, qint64 size, int steps);

    QString m_location;
    QString m_error;
    std::vector<ArchiveEntry> m_files;
    std::unique_ptr<QSaveFile> m_output;
    bool m_finished = false;
    std::unique_ptr<ArchiveSource> m_source;
    bool m_usedSideFile = false;
    std::stop_token m_stop;
    Patience m_patience{std::chrono::seconds(15)};
};

}  // namespace stowbay
