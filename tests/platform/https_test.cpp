#include <QElapsedTimer>
#include <QTest>
#include <optional>

#include "play/https_server.h"
#include "play/player.h"

namespace varnholt {
namespace {

using namespace std::chrono_literals;
using Ending = HttpsServer::Ending;

constexpr char NOT_HTTP[] = "The server's answer is not HTTP.";
constexpr char GARBLED[] = "The server's answer is garbled.";
constexpr char UNCLEAR_LENGTH[] = "The server gave no clear length for its answer.";
constexpr char FOLDED[] = "The server's answer has a header line folded onto the one before it.";
constexpr char TOO_LARGE[] = "The server's answer is too large.";
constexpr char TOO_SLOW[] = "The server took too long to answer.";
constexpr char CUT_SHORT[] = "The server's answer was cut short.";
constexpr char UNENDED[] = "The server's answer does not say where it ends.";

QByteArray Chunked(const QByteArray& chunks) {
    return "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + chunks;
}

class Https : public testing::Test {
public:
    // A window that shows a frame every 20 ms would have as many turns of its loop as there are ticks.
    static constexpr auto TICK = 20ms;

    Https() { client.TrustCertificate(server.Certificate()); }

    HttpsAnswer Post(const QUrl& url, const QByteArray& json = "{\"name\":\"Huế\"}") {
        std::optional<HttpsAnswer> answer;
        QObject owner;
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        ticks = 0;
        QObject::connect(&ticker, &QTimer::timeout, [this] { ++ticks; });
        ticker.start(TICK);
        QElapsedTimer clock;
        clock.start();
        client.Post(url, json, &owner, [&](HttpsAnswer given) { answer = given; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 60000));
        tickDue = static_cast<int>(clock.elapsed() / TICK.count());
        return answer.value_or(HttpsAnswer{});
    }
    HttpsAnswer Post() { return Post(server.Address()); }

    // Whether the event loop went on turning through the exchange: a blocked loop gets one tick for all it missed.
    bool LoopKeptTurning() const { return ticks >= tickDue / 3; }

    HttpsServer server;
    HttpsClient client;
    int ticks = 0;
    int tickDue = 0;
};

TEST_F(Https, PostsJsonAndReturnsTheAnswer) {
    server.AnswerWith("ABCDE");
    // A large mission is sent as it is, without first asking whether the server wants it.
    const QByteArray large = "[" + QByteArray(3 << 20, ' ') + "]";
    for (const QByteArray& json : {QByteArray{"{\"name\":\"Huế\"}"}, large}) {
        const HttpsAnswer answer = Post(server.Address("/submit"), json);
        EXPECT_EQ(answer.Error, "");
        EXPECT_EQ(answer.Body, "ABCDE");
        const auto requests = server.Requests();
        EXPECT_EQ(requests.back().Head,
                  "POST /submit HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(server.Address().port()) +
                      "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(json.size()) +
                      "\r\nConnection: close\r\n");
        EXPECT_EQ(requests.back().Body, json);
    }
}

TEST_F(Https, SendsNothingToAnUnverifiedServer) {
    HttpsServer stranger;
    EXPECT_FALSE(Post(stranger.Address()).Succeeded());
    HttpsServer misnamed{"DNS:elsewhere.example"};
    client.TrustCertificate(misnamed.Certificate());
    EXPECT_FALSE(Post(misnamed.Address()).Succeeded());
    EXPECT_TRUE(stranger.Requests().empty() && misnamed.Requests().empty());
}

TEST_F(Https, NeverFallsBackToPlainHttp) {
    QTcpServer plain;
    plain.listen(QHostAddress::LocalHost);
    const QByteArray address = "http://127.0.0.1:" + QByteArray::number(plain.serverPort());
    EXPECT_FALSE(Post(QUrl{address}).Succeeded());
    server.AnswerWith("", 307, "Location: " + address + "\r\n");
    EXPECT_FALSE(Post().Succeeded());
    EXPECT_FALSE(plain.hasPendingConnections());
}

TEST_F(Https, ErrorsFloodsAndStallsAreFailures) {
    server.AnswerWith("ABCDE", 500);
    EXPECT_EQ(Post().Error, "The server answered with status 500.");
    client.SetSizeLimit(1000);
    server.AnswerWith(QByteArray(200000, 'x'));
    EXPECT_EQ(Post().Error, TOO_LARGE);
    client.SetTimeLimit(200ms);
    server.Stall();
    EXPECT_EQ(Post().Error, TOO_SLOW);
}

TEST_F(Https, ReadsAnAnswerHoweverItIsFramedAndSaysWhatIsWrongWithOne) {
    const QByteArray chunk(800, 'c');
    const struct {
        QByteArray Sent;
        HttpsAnswer Expected;
        Ending End = Ending::Closing;
    } cases[] = {
        {Chunked("3;x=y\r\nABC\r\n2\r\nDE\r\n0\r\n\r\n"), {.Body = "ABCDE"}},
        {Chunked("5;" + QByteArray(20 << 20, 'e') + "\r\nABCDE\r\n0\r\n\r\n"), {.Body = "ABCDE"}},
        {"HTTP/1.0 200 OK\r\n\r\nABCDE", {.Error = UNENDED}},
        {"HTTP/1.0 200 OK\r\n\r\nABCDE", {.Error = UNENDED}, Ending::CuttingOff},
        {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nABCDE", {.Error = CUT_SHORT}, Ending::CuttingOff},
        {Chunked("5\r\nABCDE\r\n"), {.Error = CUT_SHORT}, Ending::CuttingOff},
        {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nABCDEFGH", {.Body = "ABCDE"}},
        {"HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 3\r\n\r\nxyz",
         {.Error = "The server sent its answer in an encoding the game did not ask for (gzip)."}},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\n\x1f\x8b\x08",
         {.Error = "The server sent its answer in a transfer coding the game cannot read (gzip)."}},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: notchunked\r\n\r\n5\r\nABCDE\r\n0\r\n\r\n",
         {.Error = "The server sent its answer in a transfer coding the game cannot read (notchunked)."}},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nABCDE\r\n0\r\n\r\n",
         {.Error = "The server sent its answer in a transfer coding the game cannot read (gzip, chunked)."}},
        {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Length: 3\r\n\r\nABCDE", {.Error = UNCLEAR_LENGTH}},
        {"HTTP/1.1 200 OK\r\nContent-Length: +5\r\n\r\nABCDE", {.Error = UNCLEAR_LENGTH}},
        {"HTTP/1.1 200 OK\r\nX-Note: a\r\n Content-Length: 3\r\n\r\nABCDE", {.Error = FOLDED}},
        {"HTTP/1.1 -5 OK\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nABCDE", {.Error = NOT_HTTP}},
        {"HTTP/1.1 99 OK\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nABCDE", {.Error = NOT_HTTP}},
        {"HTTP/1.1 101 Switching\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nABCDE",
         {.Error = "The server answered with status 101."}},
        {Chunked("3\r\nABCDE\r\n0\r\n\r\n"), {.Error = GARBLED}},
        {Chunked("0x5\r\nABCDE\r\n0\r\n\r\n"), {.Error = GARBLED}},
        {Chunked("320\r\n" + chunk + "\r\n320\r\n" + chunk + "\r\n320\r\n" + chunk + "\r\n0\r\n\r\n"),
         {.Error = TOO_LARGE}},
        {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nABC", {.Error = CUT_SHORT}},
        {"SSH-2.0-x\r\n\r\n", {.Error = NOT_HTTP}},
    };
    client.SetSizeLimit(1000);
    for (const auto& [sent, expected, ending] : cases) {
        const std::string shown = sent.left(120).toStdString();
        server.AnswerExactly(sent, ending);
        const HttpsAnswer answer = Post();
        EXPECT_EQ(answer.Body, expected.Body) << shown;
        EXPECT_EQ(answer.Error, expected.Error) << shown;
        EXPECT_TRUE(LoopKeptTurning()) << shown << ": " << ticks << " ticks of " << tickDue;
    }
}

TEST_F(Https, AnAnswerWithoutEndEndsWithTheTimeLimitAndLeavesTheLoopTurning) {
    client.SetTimeLimit(1500ms);
    const auto expectTimeOut = [this](const char* what) {
        EXPECT_EQ(Post().Error, TOO_SLOW) << what;
        EXPECT_TRUE(LoopKeptTurning()) << what << ": " << ticks << " ticks of " << tickDue;
    };
    server.AnswerEndlessly(Chunked("5;"), QByteArray(64 << 10, 'e'));
    expectTimeOut("an endless chunk-size line");
    server.AnswerEndlessly(Chunked(""), "1\r\nx\r\n");
    expectTimeOut("endless chunks");
    server.Trickle("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nABCDE", 100ms);
    expectTimeOut("an answer trickled a byte at a time");
}

TEST_F(Https, FollowsARedirectThatKeepsTheRequestAFewTimes) {
    server.AnswerWith("", 307, "Location: /elsewhere\r\n");
    EXPECT_EQ(Post(server.Address("/submit")).Error, "The server answered with status 307.");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 6U);
    EXPECT_TRUE(requests.back().Head.startsWith("POST /elsewhere HTTP/1.1\r\n"));
    EXPECT_EQ(requests.back().Body, requests.front().Body);

    server.AnswerWith("", 301, "Location: /elsewhere\r\n");
    EXPECT_EQ(Post().Error, "The server answered with status 301.");
    EXPECT_EQ(server.Requests().size(), 7U);
}

TEST_F(Https, AllRedirectsShareOneTimeLimit) {
    client.SetTimeLimit(1000ms);
    server.Trickle("HTTP/1.1 307 Again\r\nLocation: /again\r\nContent-Length: 0\r\n\r\n", 10ms);
    EXPECT_EQ(Post().Error, TOO_SLOW);
    EXPECT_LT(server.Requests().size(), 6U);
}

TEST_F(Https, AnAnswerNeverReachesADestroyedOwner) {
    server.AnswerWith("ABCDE");
    auto owner = std::make_unique<QObject>();
    client.Post(server.Address(), "{}", owner.get(), [](const HttpsAnswer&) { FAIL(); });
    owner.reset();
    EXPECT_TRUE(Post().Succeeded());
}

TEST_F(Https, DroppingTheOwnerEndsTheExchangeAtOnce) {
    server.Trickle("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nABCDE", 1000ms);
    auto owner = std::make_unique<QObject>();
    client.Post(server.Address(), "{}", owner.get(), [](const HttpsAnswer&) { FAIL(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.OpenConnections() == 1; }, 20000));
    owner.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.OpenConnections() == 0; }, 500));
}

}  // namespace
}  // namespace varnholt
