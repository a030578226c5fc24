#include "platform/https_client.h"

#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>

namespace varnholt {
namespace {

using Handler = std::function<void(HttpsAnswer)>;

constexpr int HTTPS_PORT = 443;
// Far beyond the few lines a service answers with.
constexpr qsizetype MAX_HEAD_BYTES = 64 * 1024;
constexpr int MAX_REDIRECTS = 5;

// A redirect that keeps the method and the body; any other would turn the request into another one.
bool KeepsTheRequest(int status) {
    return status == 307 || status == 308;
}

// The request holds only what the service needs and what HTTP/1.1 requires, so that nothing of the player's machine,
// language or software goes with it. The connection serves this one request.
QByteArray RequestFor(const QUrl& url, const QByteArray& json) {
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty()) target = "/";
    if (url.hasQuery()) target += "?" + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':')) host = "[" + host + "]";
    if (url.port(HTTPS_PORT) != HTTPS_PORT) host += ":" + QByteArray::number(url.port());
    return "POST " + target + " HTTP/1.1\r\nHost: " + host +
           "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(json.size()) +
           "\r\nConnection: close\r\n\r\n" + json;
}

// What the head of an answer says about its body.
struct Head {
    int Status = 0;
    QByteArray Location;
    QByteArray Encoding;
    std::optional<qint64> Length;
    bool Chunked = false;
};

std::optional<Head> ParseHead(const QByteArray& text) {
    const QList<QByteArray> lines = text.split('\n');
    const QList<QByteArray> status = lines.value(0).trimmed().split(' ');
    bool isNumber = false;
    Head head{.Status = status.value(1).toInt(&isNumber)};
    if (!status[0].startsWith("HTTP/1.") || !isNumber) return std::nullopt;
    for (const QByteArray& line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "location") head.Location = value;
        if (name == "content-encoding" && value.toLower() != "identity") head.Encoding = value;
        if (name == "transfer-encoding") head.Chunked = value.toLower().contains("chunked");
        if (name == "content-length") {
            const qint64 length = value.toLongLong(&isNumber);
            if (!isNumber || length < 0) return std::nullopt;
            head.Length = length;
        }
    }
    return head;
}

// One request in flight, which goes with its owner. Each has a connection of its own.
class Exchange : public QObject {
public:
    Exchange(QUrl url, QByteArray json, const QByteArray& trustedPem, qint64 sizeLimit, QObject& owner, Handler handler)
        : QObject{&owner}, owner_{owner}, handler_{std::move(handler)}, json_{std::move(json)}, sizeLimit_{sizeLimit} {
        QSslConfiguration tls = socket_.sslConfiguration();
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        if (!trustedPem.isEmpty()) tls.addCaCertificates(QSslCertificate::fromData(trustedPem));
        socket_.setSslConfiguration(tls);
        // Nothing is sent before the server has shown that it is the one the address names.
        connect(&socket_, &QSslSocket::encrypted, this, [this] { socket_.write(RequestFor(url_, json_)); });
        connect(&socket_, &QIODevice::readyRead, this, [this] { Read(false); });
        connect(&socket_, &QAbstractSocket::disconnected, this, [this] { Read(true); });
        connect(&socket_, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
            if (error == QAbstractSocket::RemoteHostClosedError) return Read(true);
            Finish({.Error = socket_.errorString()});
        });
        Connect(std::move(url));
    }

    // The socket would tell of its closing to what is already gone.
    ~Exchange() override { socket_.disconnect(this); }

    void Limit(std::chrono::milliseconds time) {
        QTimer::singleShot(time, this, [this] { Finish({.Error = "The server took too long to answer."}); });
    }

private:
    void Connect(QUrl url) {
        socket_.abort();
        url_ = std::move(url);
        received_.clear();
        body_.clear();
        head_.reset();
        redirecting_ = false;
        socket_.connectToHostEncrypted(url_.host(), static_cast<quint16>(url_.port(HTTPS_PORT)));
    }

    void Read(bool closed) {
        if (done_ || redirecting_) return;
        received_ += socket_.readAll();
        while (!head_) {
            const qsizetype end = received_.indexOf("\r\n\r\n");
            if (end < 0) {
                if (received_.size() > MAX_HEAD_BYTES) return Finish({.Error = "The server's answer is too large."});
                if (closed) return Finish({.Error = "The server closed the connection without an answer."});
                return;
            }
            head_ = ParseHead(received_.left(end));
            received_.remove(0, end + 4);
            if (!head_) return Finish({.Error = "The server's answer is not HTTP."});
            // An interim answer is followed by the real one.
            if (head_->Status < 200) {
                head_.reset();
            } else if (!Accept()) {
                return;
            }
        }
        ReadBody(closed);
    }

    // Whether the body is worth reading.
    bool Accept() {
        const Head& head = *head_;
        if (KeepsTheRequest(head.Status) && !head.Location.isEmpty() && redirects_ < MAX_REDIRECTS) {
            const QUrl next = url_.resolved(QUrl::fromEncoded(head.Location));
            if (next.scheme() == "https" && !next.host().isEmpty()) {
                ++redirects_;
                // The socket is reused once its own signal is over; until then it is not read.
                redirecting_ = true;
                QTimer::singleShot(0, this, [this, next] { Connect(next); });
                return false;
            }
        }
        if (head.Status >= 300) {
            Finish({.Error = QString{"The server answered with status %1."}.arg(head.Status)});
            return false;
        }
        // Nothing asked for a compressed answer, so the game has no means to read one.
        if (!head.Encoding.isEmpty()) {
            Finish({.Error = "The server sent its answer in an encoding the game did not ask for (" +
                             QString::fromLatin1(head.Encoding) + ")."});
            return false;
        }
        if (head.Length > sizeLimit_) {
            Finish({.Error = "The server's answer is too large."});
            return false;
        }
        return true;
    }

    void ReadBody(bool closed) {
        if (head_->Chunked) {
            const std::optional<bool> whole = TakeChunks();
            if (!whole) return;
            if (*whole) return Finish({.Body = body_});
        } else if (head_->Length) {
            if (received_.size() >= *head_->Length) return Finish({.Body = received_.left(*head_->Length)});
        } else {
            body_ = received_;
            if (closed) return Finish({.Body = body_});
        }
        if (body_.size() > sizeLimit_ || received_.size() > sizeLimit_ + MAX_HEAD_BYTES)
            return Finish({.Error = "The server's answer is too large."});
        if (closed) Finish({.Error = "The server's answer was cut short."});
    }

    // Moves the whole chunks that have come into the body: true after the last chunk, false while more are to come,
    // and nothing when the answer is broken.
    std::optional<bool> TakeChunks() {
        while (true) {
            const qsizetype lineEnd = received_.indexOf("\r\n");
            if (lineEnd < 0) return false;
            bool isNumber = false;
            const qint64 size = received_.left(lineEnd).split(';')[0].trimmed().toLongLong(&isNumber, 16);
            if (!isNumber || size < 0 || size > sizeLimit_) {
                Finish({.Error = isNumber ? "The server's answer is too large." : "The server's answer is not HTTP."});
                return std::nullopt;
            }
            if (size == 0) return true;
            if (received_.size() < lineEnd + 2 + size + 2) return false;
            body_ += received_.mid(lineEnd + 2, size);
            received_.remove(0, lineEnd + 2 + size + 2);
        }
    }

    // The handler is called from the owner's own turn, so that it may end this exchange or the owner.
    void Finish(HttpsAnswer answer) {
        if (std::exchange(done_, true)) return;
        socket_.abort();
        deleteLater();
        QTimer::singleShot(0, &owner_,
                           [handler = std::move(handler_), answer = std::move(answer)] { handler(answer); });
    }

    QObject& owner_;
    Handler handler_;
    const QByteArray json_;
    const qint64 sizeLimit_;
    QUrl url_;
    QSslSocket socket_;
    QByteArray received_;
    QByteArray body_;
    std::optional<Head> head_;
    int redirects_ = 0;
    bool redirecting_ = false;
    bool done_ = false;
};

}  // namespace

void HttpsClient::Post(const QUrl& url, const QByteArray& json, QObject* owner, Handler handler) const {
    if (url.scheme() != "https" || url.host().isEmpty()) {
        QTimer::singleShot(0, owner, [handler] { handler({.Error = "The address is not an HTTPS address."}); });
        return;
    }
    auto* exchange = new Exchange{url, json, trustedPem_, sizeLimit_, *owner, std::move(handler)};
    exchange->Limit(timeLimit_);
}

}  // namespace varnholt
