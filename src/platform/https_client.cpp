#include "platform/https_client.h"

#include <QTimer>
#include <atomic>
#include <thread>

#include <curl/curl.h>

namespace varnholt {
namespace {

using Handler = std::function<void(HttpsAnswer)>;
using Clock = std::chrono::steady_clock;

constexpr int MAX_REDIRECTS = 5;
// How long the exchange's thread sleeps at most when nothing happens; waking it for an end is immediate anyway.
constexpr int IDLE_WAIT_MS = 1000;

constexpr char NOT_HTTP[] = "The server's answer is not HTTP.";
constexpr char GARBLED[] = "The server's answer is garbled.";
constexpr char TOO_LARGE[] = "The server's answer is too large.";
constexpr char TOO_SLOW[] = "The server took too long to answer.";
constexpr char CUT_SHORT[] = "The server's answer was cut short.";

// A redirect that keeps the method and the body; any other would turn the request into another one.
bool KeepsTheRequest(int status) {
    return status == 307 || status == 308;
}

// The library's process-wide state, made with the first exchange, so that a player who shares nothing never waits
// for it, and kept to the end of the program.
void StartLibrary() {
    struct Library {
        Library() { curl_global_init(CURL_GLOBAL_DEFAULT); }
        ~Library() { curl_global_cleanup(); }
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
    };
    static const Library library;
}

// The request holds only what the service needs and what HTTP/1.1 requires, so that nothing of the player's machine,
// language or software goes with it: the library's own Accept and Expect are removed by naming them empty. The
// connection serves this one request.
curl_slist* HeadersFor(const QByteArray& json) {
    curl_slist* headers = nullptr;
    for (const QByteArray& line :
         {QByteArray{"Accept:"}, QByteArray{"Expect:"}, QByteArray{"Content-Type: application/json"},
          "Content-Length: " + QByteArray::number(json.size()), QByteArray{"Connection: close"}})
        headers = curl_slist_append(headers, line.constData());
    return headers;
}

// What the head of one answer says about its body. An answer may be preceded by interim ones, each with a head.
struct Head {
    int Status = 0;
    QByteArray Location;
    QList<QByteArray> TransferCodings;
    QByteArray ContentCoding;
    std::optional<QByteArray> Length;
    bool LengthUnclear = false;
};

bool AllDigits(QByteArrayView text) {
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// A length is a plain decimal number, said once or said the same each time. Fifteen digits are far beyond any limit.
void NoteLength(Head& head, const QByteArray& value) {
    constexpr qsizetype MAX_DIGITS = 15;
    if (value.isEmpty() || value.size() > MAX_DIGITS || !AllDigits(value) || (head.Length && *head.Length != value))
        head.LengthUnclear = true;
    head.Length = value;
}

void NoteField(Head& head, const QByteArray& line) {
    const qsizetype colon = line.indexOf(':');
    const QByteArray name = line.left(colon).toLower();
    const QByteArray value = line.mid(colon + 1).trimmed();
    if (name == "location") head.Location = value;
    if (name == "content-length") NoteLength(head, value);
    if (name == "content-encoding" && value.toLower() != "identity") head.ContentCoding = value;
    if (name == "transfer-encoding")
        for (const QByteArray& coding : value.split(','))
            if (!coding.trimmed().isEmpty()) head.TransferCodings.append(coding.trimmed().toLower());
}

// A field line is a name of token characters, a colon and a value.
bool IsField(const QByteArray& line) {
    static constexpr std::string_view TOKEN_MARKS = "!#$%&'*+-.^_`|~";
    const auto isToken = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               TOKEN_MARKS.find(c) != std::string_view::npos;
    };
    const qsizetype colon = line.indexOf(':');
    return colon > 0 && std::all_of(line.begin(), line.begin() + colon, isToken);
}

// "HTTP/1.1 200 OK": the version, a status of three digits from 100 to 599, and an optional reason.
std::optional<int> StatusOf(const QByteArray& line) {
    constexpr qsizetype VERSION_LENGTH = 9;  // "HTTP/1.x "
    constexpr qsizetype STATUS_DIGITS = 3;
    constexpr int LOWEST = 100;
    constexpr int HIGHEST = 599;
    if (!line.startsWith("HTTP/1.0 ") && !line.startsWith("HTTP/1.1 ")) return std::nullopt;
    const QByteArray status = line.mid(VERSION_LENGTH, STATUS_DIGITS);
    const bool ends = line.size() == VERSION_LENGTH + STATUS_DIGITS || line[VERSION_LENGTH + STATUS_DIGITS] == ' ';
    if (status.size() != STATUS_DIGITS || !AllDigits(status) || !ends) return std::nullopt;
    const int code = status.toInt();
    if (code < LOWEST || code > HIGHEST) return std::nullopt;
    return code;
}

// One request in flight, which goes with its owner. It has a thread and a connection of its own; the thread ends as
// soon as the exchange does, and at once when the owner goes.
class Exchange : public QObject {
public:
    struct Settings {
        QByteArray TrustedPem;
        qint64 SizeLimit;
        Clock::time_point Deadline;
    };

    Exchange(QUrl url, QByteArray json, Settings settings, QObject& owner, Handler handler)
        : QObject{&owner},
          owner_{owner},
          handler_{std::move(handler)},
          json_{std::move(json)},
          settings_{std::move(settings)},
          url_{std::move(url)},
          multi_{curl_multi_init()},
          worker_{[this] { Run(); }} {}

    ~Exchange() override {
        cancelled_ = true;
        curl_multi_wakeup(multi_);
        worker_.join();
        curl_multi_cleanup(multi_);
    }

    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

private:
    // On the exchange's thread.
    void Run() {
        int redirects = 0;
        while (true) {
            const CURLcode result = Transfer();
            if (cancelled_) return;
            if (redirect_ && redirects < MAX_REDIRECTS) {
                ++redirects;
                url_ = *std::exchange(redirect_, std::nullopt);
                continue;
            }
            answer_ = Outcome(result);
            break;
        }
        // The answer is handed over on the owner's thread, in a turn of its own, so that the handler may end this
        // exchange or the owner.
        QMetaObject::invokeMethod(
            this, [this] { Deliver(); }, Qt::QueuedConnection);
    }

    CURLcode Transfer() {
        head_ = {};
        inHead_ = finalHead_ = false;
        body_.clear();
        refusal_.clear();
        errors_[0] = '\0';
        const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(settings_.Deadline - Clock::now());
        if (remaining.count() <= 0) return CURLE_OPERATION_TIMEDOUT;

        const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
        const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{HeadersFor(json_),
                                                                                  curl_slist_free_all};
        Prepare(easy.get(), headers.get(), remaining);
        curl_multi_add_handle(multi_, easy.get());
        int running = 1;
        while (running > 0 && !cancelled_) {
            curl_multi_perform(multi_, &running);
            if (running > 0) curl_multi_poll(multi_, nullptr, 0, IDLE_WAIT_MS, nullptr);
        }
        CURLcode result = CURLE_ABORTED_BY_CALLBACK;
        int queued = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_, &queued))
            if (message->msg == CURLMSG_DONE) result = message->data.result;
        curl_multi_remove_handle(multi_, easy.get());
        return result;
    }

    void Prepare(CURL* easy, curl_slist* headers, std::chrono::milliseconds remaining) {
        const QByteArray address = url_.toEncoded();
        curl_easy_setopt(easy, CURLOPT_URL, address.constData());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
        // Straight to the service, as the address says, whatever the environment names as a proxy.
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!settings_.TrustedPem.isEmpty()) {
            curl_blob authority{const_cast<char*>(settings_.TrustedPem.constData()),
                                static_cast<size_t>(settings_.TrustedPem.size()), CURL_BLOB_COPY};
            curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &authority);
        }
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, json_.constData());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(json_.size()));
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(remaining.count()));
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings_.SizeLimit));
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errors_.data());
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Exchange::OnHeaderLine);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Exchange::OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    }

    static size_t OnHeaderLine(char* data, size_t /*one*/, size_t bytes, void* exchange) {
        QByteArray line{data, static_cast<qsizetype>(bytes)};
        if (line.endsWith('\n')) line.chop(1);
        if (line.endsWith('\r')) line.chop(1);
        return static_cast<Exchange*>(exchange)->TakeHeaderLine(line) ? bytes : 0;
    }

    static size_t OnBody(char* data, size_t /*one*/, size_t bytes, void* exchange) {
        return static_cast<Exchange*>(exchange)->TakeBody(data, bytes) ? bytes : 0;
    }

    // Whether the answer is still worth reading.
    bool TakeHeaderLine(const QByteArray& line) {
        if (finalHead_ && !inHead_) {
            // The fields that may follow the last chunk.
            return line.isEmpty() || IsField(line) || Refuse(GARBLED);
        }
        if (!inHead_) {
            const std::optional<int> status = StatusOf(line);
            if (!status) return Refuse(NOT_HTTP);
            head_ = {.Status = *status};
            inHead_ = true;
            return true;
        }
        if (line.isEmpty()) {
            inHead_ = false;
            return EndOfHead();
        }
        // Joining a line to the one before would change what the answer says; taking it alone would too.
        if (line.startsWith(' ') || line.startsWith('\t'))
            return Refuse("The server's answer has a header line folded onto the one before it.");
        if (!IsField(line)) return Refuse(NOT_HTTP);
        NoteField(head_, line);
        return true;
    }

    bool EndOfHead() {
        const Head& head = head_;
        // An interim answer is followed by the real one; a change of protocol was never asked for.
        if (head.Status < 200 && head.Status != 101) return true;
        finalHead_ = true;
        if (KeepsTheRequest(head.Status) && !head.Location.isEmpty()) {
            const QUrl next = url_.resolved(QUrl::fromEncoded(head.Location));
            if (next.scheme() == "https" && !next.host().isEmpty()) redirect_ = next;
        }
        if (head.Status >= 300 || head.Status == 101)
            return Refuse(QString{"The server answered with status %1."}.arg(head.Status));
        // Nothing asked for a compressed answer, so the game has no means to read one.
        if (!head.ContentCoding.isEmpty())
            return Refuse("The server sent its answer in an encoding the game did not ask for (" +
                          QString::fromLatin1(head.ContentCoding) + ").");
        if (!head.TransferCodings.isEmpty() && head.TransferCodings != QList<QByteArray>{"chunked"})
            return Refuse("The server sent its answer in a transfer coding the game cannot read (" +
                          QString::fromLatin1(head.TransferCodings.join(", ")) + ").");
        if (head.LengthUnclear) return Refuse("The server gave no clear length for its answer.");
        // Then only the connection's end would end the body, and the library cannot tell a closing server from anyone
        // who cuts the connection. The service gives a length.
        if (!head.Length && head.TransferCodings.isEmpty())
            return Refuse("The server's answer does not say where it ends.");
        if (head.Length && head.Length->toLongLong() > settings_.SizeLimit) return Refuse(TOO_LARGE);
        return true;
    }

    bool TakeBody(const char* data, size_t bytes) {
        if (body_.size() + static_cast<qint64>(bytes) > settings_.SizeLimit) return Refuse(TOO_LARGE);
        body_.append(data, static_cast<qsizetype>(bytes));
        return true;
    }

    // Ends the transfer with what the player is to be told.
    bool Refuse(const QString& why) {
        refusal_ = why;
        return false;
    }

    HttpsAnswer Outcome(CURLcode result) const {
        if (!refusal_.isEmpty()) return {.Error = refusal_};
        if (result == CURLE_OK) return {.Body = body_};
        return {.Error = Failure(result)};
    }

    // What went wrong, in the player's words, where the library found it.
    QString Failure(CURLcode result) const {
        switch (result) {
            case CURLE_OPERATION_TIMEDOUT: return TOO_SLOW;
            case CURLE_FILESIZE_EXCEEDED: return TOO_LARGE;
            case CURLE_PARTIAL_FILE: return CUT_SHORT;
            case CURLE_GOT_NOTHING: return "The server closed the connection without an answer.";
            case CURLE_UNSUPPORTED_PROTOCOL:
            case CURLE_WEIRD_SERVER_REPLY: return NOT_HTTP;
            case CURLE_PEER_FAILED_VERIFICATION:
            case CURLE_SSL_CONNECT_ERROR: return "The server could not prove that it is the one its address names.";
            case CURLE_COULDNT_RESOLVE_HOST: return "The server could not be found.";
            case CURLE_COULDNT_CONNECT: return "The server could not be reached.";
            default: break;
        }
        // Once the head is in, what breaks is the body: the framing of its chunks, or the connection.
        if (finalHead_ && std::string_view{errors_.data()}.find("chunked") != std::string_view::npos) return GARBLED;
        if (finalHead_ && result == CURLE_RECV_ERROR) return CUT_SHORT;
        return "The exchange with the server failed: " +
               QString::fromUtf8(errors_[0] != '\0' ? errors_.data() : curl_easy_strerror(result));
    }

    // On the owner's thread.
    void Deliver() {
        QTimer::singleShot(0, &owner_,
                           [handler = std::move(handler_), answer = std::move(answer_)] { handler(answer); });
        deleteLater();
    }

    QObject& owner_;
    Handler handler_;
    const QByteArray json_;
    const Settings settings_;
    // The rest belongs to the exchange's thread until it hands the answer over.
    QUrl url_;
    Head head_;
    bool inHead_ = false;
    bool finalHead_ = false;
    std::optional<QUrl> redirect_;
    QByteArray body_;
    QString refusal_;
    std::array<char, CURL_ERROR_SIZE> errors_{};
    HttpsAnswer answer_;
    std::atomic<bool> cancelled_ = false;
    CURLM* const multi_;
    std::thread worker_;  // last, so that it starts when all else is ready
};

}  // namespace

void HttpsClient::Post(const QUrl& url, const QByteArray& json, QObject* owner, Handler handler) const {
    if (url.scheme() != "https" || url.host().isEmpty()) {
        QTimer::singleShot(0, owner, [handler] { handler({.Error = "The address is not an HTTPS address."}); });
        return;
    }
    StartLibrary();
    new Exchange{url, json, {trustedPem_, sizeLimit_, Clock::now() + timeLimit_}, *owner, std::move(handler)};
}

}  // namespace varnholt
