#include "play/https_server.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSslKey>
#include <stdexcept>

namespace varnholt {
namespace {

// The private key, followed by the certificate.
QByteArray MakeIdentity(const QString& name) {
    QProcess openssl;
    openssl.start("openssl", QProcess::splitCommand("req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes "
                                                    "-keyout - -subj /CN=test -addext subjectAltName=" +
                                                    name));
    if (!openssl.waitForFinished() || openssl.exitCode() != 0) throw std::runtime_error{"openssl made no certificate"};
    return openssl.readAllStandardOutput();
}

}  // namespace

HttpsServer::HttpsServer(const QString& certifiedName) {
    const QByteArray identity = MakeIdentity(certifiedName);
    certificate_ = QSslCertificate{identity}.toPem();
    QSslConfiguration tls;
    tls.setLocalCertificate(QSslCertificate{certificate_});
    tls.setPrivateKey(QSslKey{identity, QSsl::Ec});
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    server_.setSslConfiguration(tls);
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, [this] {
        QTcpSocket* client = server_.nextPendingConnection();
        QObject::connect(client, &QIODevice::readyRead, [this, client] { Serve(*client); });
        Serve(*client);
    });
}

QUrl HttpsServer::Address(const QString& path) const {
    return QString{"https://127.0.0.1:%1"}.arg(server_.serverPort()) + path;
}

void HttpsServer::AnswerWith(const QByteArray& body, int status, const QByteArray& headerLines) {
    answer_ = "HTTP/1.1 " + QByteArray::number(status) + " Status\r\nConnection: close\r\n" + headerLines +
              "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

void HttpsServer::Serve(QTcpSocket& client) {
    const QByteArray received = client.peek(client.bytesAvailable());
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0) return;
    const Request request{received.left(headEnd + 2), received.mid(headEnd + 4)};
    const QRegularExpression length{"content-length: *(\\d+)", QRegularExpression::CaseInsensitiveOption};
    if (request.Body.size() < length.match(request.Head).captured(1).toInt()) return;
    client.skip(received.size());
    requests_.push_back(request);
    if (answer_.isEmpty()) return;
    client.write(answer_);
    client.disconnectFromHost();
}

}  // namespace varnholt
