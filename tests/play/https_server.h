#pragma once

#include <QSslServer>
#include <QThread>
#include <QUrl>
#include <chrono>
#include <deque>
#include <mutex>

namespace varnholt {

// A real HTTPS server on loopback, with a self-signed certificate made for the occasion. It serves from a thread of its
// own, so that however it answers, the test's own event loop is left to the client.
class HttpsServer {
public:
    struct Request {
        QByteArray Head;  // the request line and the headers
        QByteArray Body;
    };

    // How an answer ends once its bytes are sent.
    enum class Ending {
        Closing,     // with TLS's closing alert, as a server that is done
        CuttingOff,  // without it, as a connection that broke or an attacker that truncates
        Endlessly,   // never: the filler follows again and again, as fast as the client reads
        Trickling,   // never: the bytes go one at a time at the trickle's pace, and then the connection waits
    };

    explicit HttpsServer(const QString& certifiedName = "IP:127.0.0.1");
    ~HttpsServer();
    HttpsServer(const HttpsServer&) = delete;
    HttpsServer& operator=(const HttpsServer&) = delete;

    QUrl Address(const QString& path = {}) const;
    const QByteArray& Certificate() const { return certificate_; }
    std::vector<Request> Requests() const;
    // Connections that the client has not yet closed.
    int OpenConnections() const;

    void AnswerWith(const QByteArray& body, int status = 200, const QByteArray& headerLines = {});
    // The answer byte for byte, after which the connection is closed.
    void AnswerExactly(const QByteArray& answer, Ending ending = Ending::Closing);
    // The head, then the filler for ever.
    void AnswerEndlessly(const QByteArray& head, const QByteArray& filler);
    // A byte at a time.
    void Trickle(const QByteArray& answer, std::chrono::milliseconds pace);
    // Takes requests and never answers.
    void Stall() { AnswerExactly({}); }
    // The next request alone is answered with these bytes, closing; those after it get the answer set before or after.
    void AnswerOnce(const QByteArray& answer);

private:
    struct Answer {
        QByteArray Bytes;
        Ending End = Ending::Closing;
        QByteArray Filler;
        std::chrono::milliseconds Pace{0};
    };

    void Listen();
    void Serve(QSslSocket& client);
    static void Send(QSslSocket& client, const Answer& answer);
    void Set(Answer answer);
    void Count(int change);

    QByteArray certificate_;
    QByteArray identity_;
    quint16 port_ = 0;
    mutable std::mutex mutex_;  // over what the test and the serving thread share: the answer and the requests
    Answer answer_;
    std::deque<Answer> once_;
    std::vector<Request> requests_;
    int openConnections_ = 0;
    QThread thread_;
    QSslServer* server_ = nullptr;  // lives in the thread
};

}  // namespace varnholt
