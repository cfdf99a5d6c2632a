// Where an archive's bytes come from: a file, or a web server that answers range requests.

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace stowbay {

class ArchiveSource {
public:
    struct Summary {
        qint64 length = 0;
        QDateTime lastModified;
    };
    using Received = std::function<void(qint64 bytesSoFar)>;

    virtual ~ArchiveSource() = default;

    // After a failure `error` says why. Read gives all that was asked for, or nothing.
    virtual std::optional<Summary> Describe(QString& error) = 0;
    virtual std::optional<QByteArray> Read(qint64 offset, qint64 size, const Received& received,
                                           QString& error) = 0;
};

std::unique_ptr<ArchiveSource> MakeFileSource(const QString& path);

// What any real link delivers at the least.
constexpr qint64 kLinkBytesPerSecond = qint64(64) << 10;

// How long a server may keep us waiting. It has failed when it says nothing for `silence`, and
// when a transfer takes longer than it would at `linkBytesPerSecond` and the silence besides: a
// trickle could otherwise hold it open for days. Tests shrink both.
struct Patience {
    std::chrono::milliseconds silence;
    qint64 linkBytesPerSecond = kLinkBytesPerSecond;
};

// To be used on the thread that made it.
std::unique_ptr<ArchiveSource> MakeHttpSource(const QString& url, std::stop_token stop,
                                              Patience patience);

}  // namespace stowbay
