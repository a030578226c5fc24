#include "platform/https_client.h"

#include <QTimer>
#include <atomic>
#include <thread>

#include <curl/curl.h>

#include "base/log.h"

namespace varnholt {
namespace {

using Handler = std::function<void(HttpsAnswer)>;
using Clock = std::chrono::steady_clock;

constexpr int MAX_REDIRECTS = 5;
// How long the exchange's thread sleeps at most when nothing happens; waking it for an end is immediate anyway.
constexpr int IDLE_WAIT_MS = 1000;
// Once its head is in, a real answer's body flows. Bytes that keep coming this long without a byte of body among
// them are framing without end, which would keep a core busy until the time limit.
constexpr auto MAX_BODYLESS_TIME = std::chrono::seconds{3};
// Enough of a value that the server chose to tell it in the log, and no more.
constexpr qsizetype MAX_LOGGED_BYTES = 80;

constexpr char NOT_HTTP[] = "The server's answer is not HTTP.";
constexpr char GARBLED[] = "The server's answer is garbled.";
constexpr char TOO_LARGE[] = "The server's answer is too large.";
constexpr char TOO_SLOW[] = "The server took too long to answer.";
constexpr char CUT_SHORT[] = "The server's answer was cut short.";
constexpr char UNPROVEN[] = "The server could not prove that it is the one its address names.";
constexpr char FAILED[] = "The exchange with the server failed.";

// Our words for what the library found: the first row that matches. Where one of its codes covers faults that the
// player would tell apart, the library's own message tells them apart; it goes to the log, and never to the player.
struct Reading {
    CURLcode Code;
    std::string_view Mentions;
    const char* Said;
};
constexpr Reading READINGS[] = {
    // clang-format off
    {CURLE_OPERATION_TIMEDOUT,       "",          TOO_SLOW},
    {CURLE_FILESIZE_EXCEEDED,        "",          TOO_LARGE},
    // A head line too long for the library's room, or heads too many or too long altogether.
    {CURLE_OUT_OF_MEMORY,            "",          TOO_LARGE},
    {CURLE_RECV_ERROR,               "Too large", TOO_LARGE},
    // The framing of the chunks, or the fields after the last one.
    {CURLE_RECV_ERROR,               "chunked",   GARBLED},
    {CURLE_BAD_FUNCTION_ARGUMENT,    "chunked",   GARBLED},
    {CURLE_RECV_ERROR,               "",          CUT_SHORT},
    {CURLE_PARTIAL_FILE,             "",          CUT_SHORT},
    {CURLE_SEND_ERROR,               "",          "The server broke off the exchange."},
    {CURLE_GOT_NOTHING,              "",          "The server closed the connection without an answer."},
    {CURLE_UNSUPPORTED_PROTOCOL,     "",          NOT_HTTP},
    {CURLE_WEIRD_SERVER_REPLY,       "",          NOT_HTTP},
    {CURLE_PEER_FAILED_VERIFICATION, "",          UNPROVEN},
    {CURLE_SSL_CONNECT_ERROR,        "",          UNPROVEN},
    {CURLE_COULDNT_RESOLVE_HOST,     "",          "The server could not be found."},
    {CURLE_COULDNT_CONNECT,          "",          "The server could not be reached."},
    // clang-format on
};

// A redirect that keeps the method and the body; any other would turn the request into another one.
bool KeepsTheRequest(long status) {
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

// A length is a plain decimal number. The library would also take "+5" or "5, 3" for one.
bool IsLength(QByteArrayView value) {
    return !value.isEmpty() && std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; });
}

// The codings of every Transfer-Encoding field, in their order.
QList<QByteArray> CodingsOf(const QList<QByteArray>& fields) {
    QList<QByteArray> codings;
    for (const QByteArray& field : fields)
        for (const QByteArray& coding : field.split(','))
            if (!coding.trimmed().isEmpty()) codings.append(coding.trimmed().toLower());
    return codings;
}

// A value the server chose, as the log can show it.
std::string Quoted(const QByteArray& value) {
    return fmt::format("{:?}", std::string_view{value.left(MAX_LOGGED_BYTES)});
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
        ThreadLog kept;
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
        log_ = kept.Take();
        // The answer is handed over on the owner's thread, in a turn of its own, so that the handler may end this
        // exchange or the owner.
        QMetaObject::invokeMethod(
            this, [this] { Deliver(); }, Qt::QueuedConnection);
    }

    CURLcode Transfer() {
        part_ = Part::StatusLine;
        body_.clear();
        refusal_.clear();
        errors_[0] = '\0';
        const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(settings_.Deadline - Clock::now());
        if (remaining.count() <= 0) return CURLE_OPERATION_TIMEDOUT;

        const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
        const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{HeadersFor(json_),
                                                                                  curl_slist_free_all};
        easy_ = easy.get();
        Prepare(headers.get(), remaining);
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
        easy_ = nullptr;
        return result;
    }

    void Prepare(curl_slist* headers, std::chrono::milliseconds remaining) {
        CURL* const easy = easy_;
        const QByteArray address = url_.toEncoded();
        curl_easy_setopt(easy, CURLOPT_URL, address.constData());
        // The library follows no redirect: each one is a request of its own, which this holds to HTTPS as well.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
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
        // The bytes as they come, before the chunks are taken apart, so that framing without a body can be told.
        curl_easy_setopt(easy, CURLOPT_VERBOSE, 1L);
        curl_easy_setopt(easy, CURLOPT_DEBUGFUNCTION, &Exchange::OnBytes);
        curl_easy_setopt(easy, CURLOPT_DEBUGDATA, this);
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Exchange::OnProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    }

    static size_t OnHeaderLine(char* data, size_t /*one*/, size_t bytes, void* exchange) {
        QByteArrayView line{data, static_cast<qsizetype>(bytes)};
        if (line.endsWith('\n')) line.chop(1);
        if (line.endsWith('\r')) line.chop(1);
        return static_cast<Exchange*>(exchange)->TakeHeaderLine(line) ? bytes : 0;
    }

    static size_t OnBody(char* data, size_t /*one*/, size_t bytes, void* exchange) {
        return static_cast<Exchange*>(exchange)->TakeBody(data, bytes) ? bytes : 0;
    }

    static int OnBytes(CURL* /*easy*/, curl_infotype type, char* /*data*/, size_t /*bytes*/, void* exchange) {
        if (type == CURLINFO_DATA_IN) static_cast<Exchange*>(exchange)->lastBytes_ = Clock::now();
        return 0;
    }

    // Called as bytes come, and every second or so when none do.
    static int OnProgress(void* exchange, curl_off_t /*total*/, curl_off_t /*now*/, curl_off_t /*sendTotal*/,
                          curl_off_t /*sent*/) {
        return static_cast<Exchange*>(exchange)->BodyFlows() ? 0 : 1;
    }

    long Info(CURLINFO what) const {
        long value = 0;
        curl_easy_getinfo(easy_, what, &value);
        return value;
    }

    // The values of every field of that name in the head just read, in their order, as the library read them.
    QList<QByteArray> Fields(const char* name) const {
        QList<QByteArray> values;
        curl_header* field = nullptr;
        for (size_t index = 0; curl_easy_header(easy_, name, index, CURLH_HEADER, -1, &field) == CURLHE_OK; ++index)
            values.append(field->value);
        return values;
    }

    // Whether the answer is still worth reading. The library has read each line before: it refuses a status line that
    // is none, a field line without a colon and a head too large, and keeps the status and the fields for us to ask.
    bool TakeHeaderLine(QByteArrayView line) {
        switch (part_) {
            case Part::StatusLine: part_ = Part::Fields; return true;
            case Part::Fields:
                if (line.isEmpty()) return EndOfHead();
                // The library joins such a line to the one before, which would change what the answer says.
                if (line.front() == ' ' || line.front() == '\t')
                    return Refuse("The server's answer has a header line folded onto the one before it.");
                return true;
            case Part::Body: break;
        }
        // The fields that may follow the last chunk say nothing that the game reads.
        return true;
    }

    bool EndOfHead() {
        const long status = Info(CURLINFO_RESPONSE_CODE);
        // An interim answer is followed by the real one; a change of protocol was never asked for.
        if (status < 200 && status != 101) {
            part_ = Part::StatusLine;
            return true;
        }
        part_ = Part::Body;
        lastBody_ = lastBytes_ = Clock::now();
        const long version = Info(CURLINFO_HTTP_VERSION);
        if (version != CURL_HTTP_VERSION_1_0 && version != CURL_HTTP_VERSION_1_1) return Refuse(NOT_HTTP);
        if (const QList<QByteArray> location = Fields("Location"); KeepsTheRequest(status) && !location.isEmpty()) {
            const QUrl next = url_.resolved(QUrl::fromEncoded(location.front()));
            if (next.scheme() == "https" && !next.host().isEmpty()) redirect_ = next;
        }
        if (status >= 300 || status == 101) return Refuse(QString{"The server answered with status %1."}.arg(status));
        return BodyIsReadable();
    }

    // What the library leaves to us of the framing of the body.
    bool BodyIsReadable() {
        // Nothing asked for a compressed answer, so the game has no means to read one.
        for (const QByteArray& coding : Fields("Content-Encoding")) {
            if (coding.toLower() == "identity") continue;
            LOG_WARNING("The sharing service's answer came with the content coding {}", Quoted(coding));
            return Refuse("The server sent its answer encoded, which the game did not ask for and cannot read.");
        }
        const QList<QByteArray> transfer = CodingsOf(Fields("Transfer-Encoding"));
        if (!transfer.isEmpty() && transfer != QList<QByteArray>{"chunked"}) {
            LOG_WARNING("The sharing service's answer came with the transfer codings {}", Quoted(transfer.join(", ")));
            return Refuse("The server sent its answer in a transfer coding the game cannot read.");
        }
        // Said once, or said the same each time: the library would take the last.
        const QList<QByteArray> lengths = Fields("Content-Length");
        if (!lengths.isEmpty() && (!IsLength(lengths.front()) || lengths.count(lengths.front()) != lengths.size()))
            return Refuse("The server gave no clear length for its answer.");
        // Then only the connection's end would end the body, and the library cannot tell a closing server from anyone
        // who cuts the connection. The service gives a length.
        if (lengths.isEmpty() && transfer.isEmpty()) return Refuse("The server's answer does not say where it ends.");
        return true;
    }

    // The library holds a declared length to the limit, but not the chunks of a body that declares none.
    bool TakeBody(const char* data, size_t bytes) {
        if (body_.size() + static_cast<qint64>(bytes) > settings_.SizeLimit) return Refuse(TOO_LARGE);
        body_.append(data, static_cast<qsizetype>(bytes));
        lastBody_ = Clock::now();
        return true;
    }

    bool BodyFlows() { return part_ != Part::Body || lastBytes_ - lastBody_ < MAX_BODYLESS_TIME || Refuse(GARBLED); }

    // Ends the transfer with what the player is to be told.
    bool Refuse(const QString& why) {
        refusal_ = why;
        return false;
    }

    HttpsAnswer Outcome(CURLcode result) const {
        if (!refusal_.isEmpty()) return {.Error = refusal_};
        if (result != CURLE_OK) return {.Error = Failure(result)};
        // The library ends without a fault where the connection closes in the middle of a head.
        if (part_ != Part::Body) return {.Error = CUT_SHORT};
        return {.Body = body_};
    }

    QString Failure(CURLcode result) const {
        const std::string_view message = errors_[0] != '\0' ? errors_.data() : curl_easy_strerror(result);
        LOG_WARNING("The exchange with the sharing service failed: {}", message);
        for (const auto& [code, mentions, said] : READINGS)
            if (code == result && message.find(mentions) != std::string_view::npos) return said;
        return FAILED;
    }

    // On the owner's thread.
    void Deliver() {
        Log(log_);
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
    CURL* easy_ = nullptr;  // during a transfer
    // Where the reading of an answer stands: each head begins with its status line, and the last one is followed by
    // the body.
    enum class Part { StatusLine, Fields, Body } part_ = Part::StatusLine;
    Clock::time_point lastBody_;   // when the last byte of body came, or the head ended
    Clock::time_point lastBytes_;  // when the last bytes after the head came
    std::optional<QUrl> redirect_;
    QByteArray body_;
    QString refusal_;
    std::array<char, CURL_ERROR_SIZE> errors_{};
    HttpsAnswer answer_;
    std::vector<LogLine> log_;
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
