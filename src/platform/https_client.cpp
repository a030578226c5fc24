#include "platform/https_client.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTimer>

namespace varnholt {
namespace {

using Handler = std::function<void(HttpsAnswer)>;

// One request in flight, which goes with its owner. Each has a connection of its own: on a shared one, a request
// dropped during the handshake leaves the next one hanging.
class Exchange : public QObject {
public:
    Exchange(const QNetworkRequest& request, const QByteArray& body, QObject* owner, Handler handler)
        : QObject{owner}, reply_{*network_.post(request, body)} {
        const auto deliver = [this, handler = std::move(handler)] {
            deleteLater();
            handler(Answer());
        };
        connect(&reply_, &QNetworkReply::finished, this, deliver, Qt::QueuedConnection);
    }

    void Limit(std::chrono::milliseconds time, qint64 bytes) {
        QTimer::singleShot(time, this, [this] { GiveUp("The server took too long to answer."); });
        connect(&reply_, &QIODevice::readyRead, this, [this, bytes] {
            body_ += reply_.read(bytes + 1 - body_.size());
            if (body_.size() > bytes) GiveUp("The server's answer is too large.");
        });
    }

private:
    void GiveUp(const QString& reason) {
        failure_ = reason;
        reply_.abort();
    }

    HttpsAnswer Answer() const {
        if (!failure_.isEmpty()) return {.Error = failure_};
        const int status = reply_.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status >= 300) return {.Error = QString{"The server answered with status %1."}.arg(status)};
        if (reply_.error() != QNetworkReply::NoError) return {.Error = reply_.errorString()};
        return {.Body = body_};
    }

    QNetworkAccessManager network_;
    QNetworkReply& reply_;
    QByteArray body_;
    QString failure_;
};

}  // namespace

void HttpsClient::Post(const QUrl& url, const QByteArray& json, QObject* owner, Handler handler) const {
    if (url.scheme() != "https" || url.host().isEmpty()) {
        QTimer::singleShot(0, owner, [handler] { handler({.Error = "The address is not an HTTPS address."}); });
        return;
    }
    auto* exchange = new Exchange{MakeRequest(url), json, owner, std::move(handler)};
    exchange->Limit(timeLimit_, sizeLimit_);
}

QNetworkRequest HttpsClient::MakeRequest(const QUrl& url) const {
    QNetworkRequest request{url};
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QSslConfiguration tls = request.sslConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!trustedPem_.isEmpty()) tls.addCaCertificates(QSslCertificate::fromData(trustedPem_));
    request.setSslConfiguration(tls);
    return request;
}

}  // namespace varnholt
