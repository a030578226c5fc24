#pragma once

#include <QSslServer>
#include <QUrl>

namespace varnholt {

// A real HTTPS server on loopback, with a self-signed certificate made for the occasion.
class HttpsServer {
public:
    struct Request {
        QByteArray Head;  // the request line and the headers
        QByteArray Body;
    };

    explicit HttpsServer(const QString& certifiedName = "IP:127.0.0.1");

    QUrl Address(const QString& path = {}) const;
    const QByteArray& Certificate() const { return certificate_; }
    const std::vector<Request>& Requests() const { return requests_; }

    void AnswerWith(const QByteArray& body, int status = 200, const QByteArray& headerLines = {});
    // The answer byte for byte, after which the connection is closed.
    void AnswerExactly(const QByteArray& answer) { answer_ = answer; }
    // Takes requests and never answers.
    void Stall() { answer_.clear(); }

private:
    void Serve(QTcpSocket& client);

    QByteArray certificate_;
    QByteArray answer_;
    std::vector<Request> requests_;
    QSslServer server_;
};

}  // namespace varnholt
