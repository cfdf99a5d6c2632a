// An archive on a web server. Only the parts that are asked for cross the network.

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <algorithm>

#include "stowbay/library/archive_source.h"

namespace stowbay {
namespace {

constexpr int kOk = 200;
constexpr int kPartialContent = 206;
constexpr int kFirstRedirection = 300;
constexpr int kFirstError = 400;
constexpr int kNotFound = 404;
constexpr int kMostRedirections = 10;

// What Qt may receive ahead of us, and so the most that an unwanted answer costs.
constexpr qint64 kReadAhead = 64 << 10;

// A server that sends less in each span of patience is taken for one that has stopped answering.
constexpr qint64 kSlowestBytesPerSecond = 1024;

// 0 until an answer has come.
int StatusOf(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// None unless the reply points to another address on the web that is no less safe.
std::optional<QUrl> RedirectionOf(const QNetworkReply& reply) {
    const int status = StatusOf(reply);
    if (status < kFirstRedirection || status >= kFirstError || !reply.hasRawHeader("Location"))
        return {};
    const QUrl target = reply.url().resolved(QUrl::fromEncoded(reply.rawHeader("Location")));
    if (target.scheme() != "https" && target.scheme() != reply.url().scheme()) return {};
    return target;
}

QString Refusal(const QNetworkReply& reply) {
    const int status = StatusOf(reply);
    if (status == 0) return reply.errorString() + '.';
    if (status == kOk || status == kPartialContent)
        return "The server does not deliver the parts of a file that it is asked for.";
    const QString phrase = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    return QString("The server answered \"%1 %2\".").arg(status).arg(phrase);
}

class HttpSource : public ArchiveSource {
public:
    HttpSource(const QString& url, std::stop_token stop, Patience patience)
        : m_request(QUrl(url)), m_stop(std::move(stop)), m_patience(patience) {
        m_request.setHeader(QNetworkRequest::UserAgentHeader, "Pelmora");
        m_request.setAttribute(QNetworkRequest::CookieLoadControlAttribute,
                               QNetworkRequest::Manual);
        m_request.setAttribute(QNetworkRequest::CookieSaveControlAttribute,
                               QNetworkRequest::Manual);
        // When Qt follows them, a redirection's own length or text can pass for the file's.
        m_request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                               QNetworkRequest::ManualRedirectPolicy);
        // Lengths and ranges must be those of the file itself.
        m_request.setRawHeader("Accept-Encoding", "identity");
    }

    std::optional<Summary> Describe(QString& error) override {
        auto reply = Answered(Method::Head, m_request, error);
        // Some servers refuse HEAD. Their answer to GET is dropped behind its headers.
        if (reply && StatusOf(*reply) >= kFirstError && StatusOf(*reply) != kNotFound)
            reply = Answered(Method::Get, m_request, error);
        if (!reply) return {};

        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (StatusOf(*reply) == kOk && length.isValid())
            return Summary{length.toLongLong(),
                           reply->header(QNetworkRequest::LastModifiedHeader).toDateTime()};
        error = StatusOf(*reply) == kOk ? "The server does not tell its length." : Refusal(*reply);
        return {};
    }

    std::optional<QByteArray> Read(qint64 offset, qint64 size, const Received& received,
                                   QString& error) override {
        // The range includes its end, so one byte more is asked for than is used.
        const QByteArray from = QByteArray::number(offset) + '-';
        QNetworkRequest request = m_request;
        request.setRawHeader("Range", "bytes=" + from + QByteArray::number(offset + size));
        const QDeadlineTimer deadline(TimeAllowed(size));
        const auto reply = Answered(Method::Get, request, error, deadline);
        if (!reply) return {};
        if (StatusOf(*reply) != kPartialContent ||
            !reply->rawHeader("Content-Range").startsWith("bytes " + from)) {
            error = Refusal(*reply);
            return {};
        }

        // The buffer grows with what arrives: `size` is only what a directory claims.
        QByteArray bytes;
        const auto complete = [&] {
            bytes += reply->read(std::min(size - bytes.size(), reply->bytesAvailable()));
            received(bytes.size());
            return bytes.size() == size;
        };
        const auto count = [&] { return bytes.size(); };
        if (!Await(*reply, complete, error, count, deadline)) return {};
        if (bytes.size() == size) return bytes;
        error = "The server broke off the transfer.";
        return {};
    }

private:
    enum class Method { Head, Get };

    std::chrono::milliseconds TimeAllowed(qint64 bytes) const {
        constexpr qint64 kMillisecondsPerSecond = 1000;
        const qint64 rate = std::max<qint64>(m_patience.linkBytesPerSecond, 1);
        return m_patience.silence +
               std::chrono::milliseconds(bytes * kMillisecondsPerSecond / rate);
    }

    // The reply once its headers are there or it has failed; null when it did not get that far.
    std::unique_ptr<QNetworkReply> Answered(Method method, QNetworkRequest request, QString& error,
                                            QDeadlineTimer deadline = QDeadlineTimer::Forever) {
        for (int redirections = 0;; ++redirections) {
            std::unique_ptr<QNetworkReply> reply(method == Method::Head ? m_network.head(request)
                                                                        : m_network.get(request));
            reply->setReadBufferSize(kReadAhead);
            const auto hasHeaders = [&] { return StatusOf(*reply) != 0; };
            if (!Await(*reply, hasHeaders, error, {}, deadline)) return nullptr;
            const auto target = RedirectionOf(*reply);
            if (!target || redirections == kMostRedirections) return reply;
            request.setUrl(*target);
        }
    }

    // Until `enough` or the end of the reply. False when it was stopped, when the server fell
    // silent, or at the deadline: the headers must come within the patience, and so must each
    // further share of the bytes that `received` counts.
    bool Await(QNetworkReply& reply, const std::function<bool()>& enough, QString& error,
               const std::function<qint64()>& received = {},
               QDeadlineTimer deadline = QDeadlineTimer::Forever) {
        QEventLoop loop;
        for (const auto news : {&QNetworkReply::metaDataChanged, &QNetworkReply::finished})
            QObject::connect(&reply, news, &loop, &QEventLoop::quit);
        QObject::connect(&reply, &QIODevice::readyRead, &loop, &QEventLoop::quit);
        const std::stop_callback wake(m_stop, [&] {
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        QTimer silence;
        silence.setSingleShot(true);
        silence.callOnTimeout(&loop, &QEventLoop::quit);

        // The silence ends the wait, or the deadline when that comes first.
        const auto listen = [&] {
            silence.start(deadline.isForever()
                              ? m_patience.silence
                              : std::min(m_patience.silence,
                                         std::chrono::milliseconds(deadline.remainingTime())));
        };
        const qint64 share = kSlowestBytesPerSecond * m_patience.silence.count() / 1000;
        qint64 counted = received ? received() : 0;
        listen();
        while (!enough() && !reply.isFinished()) {
            if (received && received() - counted >= share) {
                counted = received();
                listen();
            }
            loop.exec();
            if (m_stop.stop_requested() || !silence.isActive()) {
                error = m_stop.stop_requested() ? "Cancelled." : "The server does not answer.";
                return false;
            }
        }
        return true;
    }

    QNetworkAccessManager m_network;
    QNetworkRequest m_request;
    std::stop_token m_stop;
    Patience m_patience;
};

}  // namespace

std::unique_ptr<ArchiveSource> MakeHttpSource(const QString& url, std::stop_token stop,
                                              Patience patience) {
    return std::make_unique<HttpSource>(url, std::move(stop), patience);
}

}  // namespace stowbay
