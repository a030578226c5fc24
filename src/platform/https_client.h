#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>

#include "base/files.h"

class QObject;

namespace varnholt {

struct HttpsAnswer {
    QByteArray Body;
    QString Error;  // for the player, in the game's own words, never the server's or the library's; empty on success

    bool Succeeded() const { return Error.isEmpty(); }
};

// Sends JSON to a server whose certificate and name have been verified, and never over plain HTTP. A request carries
// the address, the type and length of its body and nothing else. The exchange runs on a thread of its own, so that no
// answer, however slow, large or malformed, holds up the window.
class HttpsClient {
public:
    // Returns at once. The handler is called later on the owner's thread, exactly once, unless the owner is destroyed
    // first; destroying the owner ends the exchange there and then.
    void Post(const QUrl& url, const QByteArray& json, QObject* owner, std::function<void(HttpsAnswer)> handler) const;

    // For the whole exchange, redirects included, so that a server cannot hold it open by trickling.
    void SetTimeLimit(std::chrono::milliseconds limit) { timeLimit_ = limit; }
    // For the body of an answer, counted as it comes in.
    void SetSizeLimit(qint64 bytes) { sizeLimit_ = bytes; }
    // Lets a test's own server be trusted in addition to the system's authorities.
    void TrustCertificate(const QByteArray& pem) { trustedPem_ = pem; }

private:
    std::chrono::milliseconds timeLimit_ = std::chrono::seconds{30};
    qint64 sizeLimit_ = MAX_FILE_BYTES;
    QByteArray trustedPem_;
};

}  // namespace varnholt
