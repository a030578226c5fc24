/*
 * Runs a small HTTPS server whose answers a test chooses beforehand, including broken, endless and
 * very slow ones. The constructor makes a key and certificate, starts listening and then hands the
 * server to its own thread, where requests are read and answered. The test's calls only replace or
 * queue answers and read records, and a mutex guards what both threads touch.
 */
#include "play/https_server.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSslKey>
#include <QTimer>
#include <stdexcept>

namespace varnholt {
namespace {

// The private key, followed by the certificate.
QByteArray MakeIdentity(const QString& name) {
    // With no output file named, openssl prints the certificate to standard output after the key,
    // which "-keyout -" sends there too. "-nodes" leaves the key unencrypted, so it can be loaded
    // without a passphrase.
    QProcess openssl;
    openssl.start("openssl", QProcess::splitCommand("req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes "
                                                    "-keyout - -subj /CN=test -addext subjectAltName=" +
                                                    name));
    // The wait also fails if the program could not be started at all.
    if (!openssl.waitForFinished() || openssl.exitCode() != 0) throw std::runtime_error{"openssl made no certificate"};
    return openssl.readAllStandardOutput();
}

// Enough in flight that an endless answer never waits for the server, little enough that it never fills its memory.
constexpr qint64 ENDLESS_BACKLOG = 1 << 20;

// Written bytes wait first as plain text and then in encrypted form, so both buffers must be empty
// before all is sent.
qint64 Unsent(const QSslSocket& client) {
    return client.bytesToWrite() + client.encryptedBytesToWrite();
}

}  // namespace

HttpsServer::HttpsServer(const QString& certifiedName) : identity_{MakeIdentity(certifiedName)} {
    certificate_ = QSslCertificate{identity_}.toPem();
    // Listening comes before the thread starts, so the port is known when the constructor returns.
    Listen();
    thread_.start();
}

HttpsServer::~HttpsServer() {
    // A deletion that is due is carried out as the thread ends.
    server_->deleteLater();
    thread_.quit();
    // The handlers use this object's members, so the thread must have ended before those are
    // destroyed.
    thread_.wait();
}

void HttpsServer::Listen() {
    QSslConfiguration tls;
    tls.setLocalCertificate(QSslCertificate{certificate_});
    tls.setPrivateKey(QSslKey{identity_, QSsl::Ec});
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    server_ = new QSslServer;
    server_->setSslConfiguration(tls);
    // With no port given the system picks a free one, which can be read only after this call.
    server_->listen(QHostAddress::LocalHost);
    port_ = server_->serverPort();
    QObject::connect(server_, &QTcpServer::pendingConnectionAvailable, server_, [this] {
        auto* client = static_cast<QSslSocket*>(server_->nextPendingConnection());
        Count(+1);
        QObject::connect(client, &QAbstractSocket::disconnected, client, [this] { Count(-1); });
        QObject::connect(client, &QIODevice::readyRead, client, [this, client] { Serve(*client); });
        // The request may have arrived before readyRead was connected, and no further signal would
        // then announce it.
        Serve(*client);
    });
    // Comes last, because after this the server belongs to the other thread and must not be used
    // directly from here.
    server_->moveToThread(&thread_);
}

QUrl HttpsServer::Address(const QString& path) const {
    return QString{"https://127.0.0.1:%1"}.arg(port_) + path;
}

std::vector<HttpsServer::Request> HttpsServer::Requests() const {
    const std::scoped_lock lock{mutex_};
    return requests_;
}

int HttpsServer::OpenConnections() const {
    const std::scoped_lock lock{mutex_};
    return openConnections_;
}

void HttpsServer::Count(int change) {
    const std::scoped_lock lock{mutex_};
    openConnections_ += change;
}

// Each of the header lines must end in "\r\n", since Content-Length follows them directly.
void HttpsServer::AnswerWith(const QByteArray& body, int status, const QByteArray& headerLines) {
    AnswerExactly("HTTP/1.1 " + QByteArray::number(status) + " Status\r\nConnection: close\r\n" + headerLines +
                  "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
}

void HttpsServer::AnswerExactly(const QByteArray& answer, Ending ending) {
    Set({.Bytes = answer, .End = ending});
}

void HttpsServer::AnswerEndlessly(const QByteArray& head, const QByteArray& filler) {
    Set({.Bytes = head, .End = Ending::Endlessly, .Filler = filler});
}

void HttpsServer::Trickle(const QByteArray& answer, std::chrono::milliseconds pace) {
    Set({.Bytes = answer, .End = Ending::Trickling, .Pace = pace});
}

void HttpsServer::AnswerOnce(const QByteArray& answer) {
    const std::scoped_lock lock{mutex_};
    once_.push_back({.Bytes = answer});
}

void HttpsServer::Set(Answer answer) {
    const std::scoped_lock lock{mutex_};
    answer_ = std::move(answer);
}

void HttpsServer::Serve(QSslSocket& client) {
    // Peeking leaves an incomplete request in the buffer, to be looked at again from its start
    // when more arrives.
    const QByteArray received = client.peek(client.bytesAvailable());
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0) return;
    // The head keeps the line break of its last line, and the body starts after the blank one. In
    // "GET / HTTP/1.1\r\n\r\n" the end is found at 14, so the head is 16 bytes long and the body
    // starts at 18.
    const Request request{received.left(headEnd + 2), received.mid(headEnd + 4)};
    const QRegularExpression length{"content-length: *(\\d+)", QRegularExpression::CaseInsensitiveOption};
    // Without a Content-Length the captured text is empty and converts to 0, so the request is
    // complete with its head.
    if (request.Body.size() < length.match(request.Head).captured(1).toInt()) return;
    client.skip(received.size());
    Answer answer;
    {
        const std::scoped_lock lock{mutex_};
        // Recorded before the answer goes out, so a client that has its answer also finds its
        // request in the list.
        requests_.push_back(request);
        if (once_.empty()) {
            answer = answer_;
        } else {
            answer = std::move(once_.front());
            once_.pop_front();
        }
    }
    if (!answer.Bytes.isEmpty()) Send(client, answer);
}

void HttpsServer::Send(QSslSocket& client, const Answer& answer) {
    switch (answer.End) {
        case Ending::Closing:
            client.write(answer.Bytes);
            // Closes only after the pending bytes are written, unlike abort(), which drops them.
            client.disconnectFromHost();
            break;
        case Ending::CuttingOff:
            client.write(answer.Bytes);
            // Once the last byte is on the wire, the connection goes without a word.
            QObject::connect(&client, &QSslSocket::encryptedBytesWritten, &client, [&client] {
                if (Unsent(client) == 0) client.abort();
            });
            break;
        case Ending::Endlessly:
            client.write(answer.Bytes);
            // The head's own bytes set off the first signal, and the filler keeps it coming. The
            // filler is copied because the answer is gone once Serve returns, and it must not be
            // empty, or the backlog would never grow and the loop never end.
            QObject::connect(&client, &QSslSocket::encryptedBytesWritten, &client, [&client, filler = answer.Filler] {
                while (Unsent(client) < ENDLESS_BACKLOG)
                    if (client.write(filler) < 0) return;
            });
            break;
        case Ending::Trickling: {
            auto* pace = new QTimer{&client};
            QObject::connect(pace, &QTimer::timeout, &client,
                             [&client, pace, bytes = answer.Bytes, sent = 0]() mutable {
                                 // "abc" takes three timeouts; at the third, sent is 3 and the
                                 // timer stops, with the connection left open.
                                 client.write(bytes.mid(sent++, 1));
                                 if (sent == bytes.size()) pace->stop();
                             });
            pace->start(answer.Pace);
            break;
        }
    }
}

}  // namespace varnholt
