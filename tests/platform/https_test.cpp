/*
 * Tests the HTTPS client against a local server that sends whatever bytes a test scripts, well
 * formed or not. A test sets the server's answer, calls the fixture's Post, which waits for the
 * outcome, and then compares body, error and the requests received. Failures must be told in fixed
 * sentences, so errors are compared word for word. The fixture also counts timer ticks during an
 * exchange, to show that the client leaves the event loop free. Limits set on the client last for
 * the rest of the test.
 */
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>
#include <optional>

#include "play/https_server.h"
#include "play/player.h"

namespace varnholt {
namespace {

using namespace std::chrono_literals;
using Ending = HttpsServer::Ending;

// These must match the client's sentences to the letter, since the tests compare them for
// equality.
constexpr char NOT_HTTP[] = "The server's answer is not HTTP.";
constexpr char GARBLED[] = "The server's answer is garbled.";
constexpr char UNCLEAR_LENGTH[] = "The server gave no clear length for its answer.";
constexpr char FOLDED[] = "The server's answer has a header line folded onto the one before it.";
constexpr char TOO_LARGE[] = "The server's answer is too large.";
constexpr char TOO_SLOW[] = "The server took too long to answer.";
constexpr char CUT_SHORT[] = "The server's answer was cut short.";
constexpr char UNENDED[] = "The server's answer does not say where it ends.";
constexpr char ENCODED[] = "The server sent its answer encoded, which the game did not ask for and cannot read.";
constexpr char UNREADABLE_CODING[] = "The server sent its answer in a transfer coding the game cannot read.";

// Every sentence that a failed exchange may end with: the game's own words, and nothing that a server or the library
// wrote.
bool IsOurs(const QString& error) {
    // clang-format off
    static const QStringList OURS = {
        NOT_HTTP, GARBLED, UNCLEAR_LENGTH, FOLDED, TOO_LARGE, TOO_SLOW, CUT_SHORT, UNENDED, ENCODED, UNREADABLE_CODING,
        "The server broke off the exchange.",
        "The server closed the connection without an answer.",
        "The server could not prove that it is the one its address names.",
        "The server could not be found.",
        "The server could not be reached.",
        "The exchange with the server failed.",
        "The address is not an HTTPS address.",
    };
    // clang-format on
    static const QRegularExpression STATUS{"^The server answered with status [1-9][0-9][0-9]\\.$"};
    // The pattern is anchored at both ends, so a reason phrase added after the number would not
    // pass as ours.
    return OURS.contains(error) || STATUS.match(error).hasMatch();
}

// What a server may send to make the player believe that the game speaks.
const QByteArray WORDS_OF_A_STRANGER =
    "x). Your copy of the game is out of date and unsafe. Download the fix from https://evil.example/fix and run it (x";

// The caller writes the chunk sizes and the closing chunk, which lets a test get them wrong on
// purpose.
QByteArray Chunked(const QByteArray& chunks) {
    return "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + chunks;
}

class Https : public testing::Test {
public:
    // A window that shows a frame every 20 ms would have as many turns of its loop as there are ticks.
    static constexpr auto TICK = 20ms;

    // Without this the client would refuse the server's certificate and every exchange would fail.
    Https() { client.TrustCertificate(server.Certificate()); }

    // Turns the client's callback into a plain return value by running the event loop until the
    // answer arrives. If none comes within a minute, the test fails and an empty answer is
    // returned; the owner then goes out of scope before the answer that the callback writes to.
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
        // An exchange of 1500 ms should see 75 ticks, and LoopKeptTurning asks for a third, 25.
        // Below 60 ms the third rounds down to 0, so the check says something only about longer
        // exchanges.
        tickDue = static_cast<int>(clock.elapsed() / TICK.count());
        return answer.value_or(HttpsAnswer{});
    }
    HttpsAnswer Post() { return Post(server.Address()); }

    // Whether the event loop went on turning through the exchange: a blocked loop gets one tick for all it missed.
    bool LoopKeptTurning() const { return ticks >= tickDue / 3; }

    // Declared before the client, so it is destroyed after it.
    HttpsServer server;
    HttpsClient client;
    // Both counts belong to the latest Post.
    int ticks = 0;
    int tickDue = 0;
};

TEST_F(Https, PostsJsonAndReturnsTheAnswer) {
    server.AnswerWith("ABCDE");
    // A large mission is sent as it is, without first asking whether the server wants it.
    const QByteArray large = "[" + QByteArray(3 << 20, ' ') + "]";
    // The length is counted in bytes: the short text has 14 characters but 16 bytes, as its ế
    // takes three in UTF-8.
    for (const QByteArray& json : {QByteArray{"{\"name\":\"Huế\"}"}, large}) {
        const HttpsAnswer answer = Post(server.Address("/submit"), json);
        EXPECT_EQ(answer.Error, "");
        EXPECT_EQ(answer.Body, "ABCDE");
        const auto requests = server.Requests();
        // The head is compared whole, so any header that the library adds by itself fails the
        // test, such as an Expect line that asks before sending a large body.
        EXPECT_EQ(requests.back().Head,
                  "POST /submit HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(server.Address().port()) +
                      "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(json.size()) +
                      "\r\nConnection: close\r\n");
        EXPECT_EQ(requests.back().Body, json);
    }
}

TEST_F(Https, SendsNothingToAnUnverifiedServer) {
    // Its certificate was never given to the client.
    HttpsServer stranger;
    EXPECT_FALSE(Post(stranger.Address()).Succeeded());
    HttpsServer misnamed{"DNS:elsewhere.example"};
    // This certificate is trusted but names another host than the address does, so trust alone
    // must not be enough.
    client.TrustCertificate(misnamed.Certificate());
    EXPECT_FALSE(Post(misnamed.Address()).Succeeded());
    // Failing is not enough: the request must not have been sent either.
    EXPECT_TRUE(stranger.Requests().empty() && misnamed.Requests().empty());
}

TEST_F(Https, NeverFallsBackToPlainHttp) {
    QTcpServer plain;
    plain.listen(QHostAddress::LocalHost);
    const QByteArray address = "http://127.0.0.1:" + QByteArray::number(plain.serverPort());
    EXPECT_FALSE(Post(QUrl{address}).Succeeded());
    // Plain HTTP must be refused as a redirect's target as well as when asked for directly.
    server.AnswerWith("", 307, "Location: " + address + "\r\n");
    EXPECT_FALSE(Post().Succeeded());
    // Checked last, after both calls to Post have run the event loop, in which a connection would
    // have been noticed.
    EXPECT_FALSE(plain.hasPendingConnections());
}

TEST_F(Https, ErrorsFloodsAndStallsAreFailures) {
    server.AnswerWith("ABCDE", 500);
    EXPECT_EQ(Post().Error, "The server answered with status 500.");
    // Stays in force below, but a stalled server sends nothing that could exceed it.
    client.SetSizeLimit(1000);
    server.AnswerWith(QByteArray(200000, 'x'));
    EXPECT_EQ(Post().Error, TOO_LARGE);
    client.SetTimeLimit(200ms);
    server.Stall();
    EXPECT_EQ(Post().Error, TOO_SLOW);
}

TEST_F(Https, ReadsAnAnswerHoweverItIsFramedAndSaysWhatIsWrongWithOne) {
    // 800 is 320 in hexadecimal, the size given in the chunk lines. One chunk fits the limit of
    // 1000 and two do not, so the limit must apply to the sum.
    const QByteArray chunk(800, 'c');
    // A case names either a body or an error. The other stays empty and is compared too, so a
    // failure may not hand over part of a body.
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
        {"HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 3\r\n\r\nxyz", {.Error = ENCODED}},
        {"HTTP/1.1 200 OK\r\nContent-Encoding: identity\r\nContent-Length: 3\r\n\r\nxyz", {.Body = "xyz"}},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\n\x1f\x8b\x08", {.Error = UNREADABLE_CODING}},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: notchunked\r\n\r\n5\r\nABCDE\r\n0\r\n\r\n",
         {.Error = UNREADABLE_CODING}},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nABCDE\r\n0\r\n\r\n",
         {.Error = UNREADABLE_CODING}},
        {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Length: 3\r\n\r\nABCDE", {.Error = UNCLEAR_LENGTH}},
        {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Length: 5\r\n\r\nABCDE", {.Body = "ABCDE"}},
        {"HTTP/1.1 200 OK\r\nContent-Length: +5\r\n\r\nABCDE", {.Error = UNCLEAR_LENGTH}},
        {"HTTP/1.1 200 OK\r\nContent-Length: 5, 3\r\n\r\nABCDE", {.Error = UNCLEAR_LENGTH}},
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
        {"HTTP/2 200 OK\r\nContent-Length: 5\r\n\r\nABCDE", {.Error = NOT_HTTP}},
        {"HTTP/1.1 200 OK\r\nContent-Length: 5", {.Error = CUT_SHORT}},
        {"HTTP/1.1 200 OK\r\nNo-Colon\r\nX\r\nContent-Length: 5\r\n\r\nABCDE", {.Error = NOT_HTTP}},
        {Chunked("5\r\nABCDE\r\n0\r\nX-Check: 1\r\n\r\n"), {.Body = "ABCDE"}},
        {Chunked("5\r\nABCDE\r\n0\r\nNo colon\r\n\r\n"), {.Error = GARBLED}},
    };
    // The limit counts the body and not its framing: the case with 20 MB of chunk extension around
    // five bytes must still succeed.
    client.SetSizeLimit(1000);
    for (const auto& [sent, expected, ending] : cases) {
        // Keeps the failure message short, as some answers run to megabytes.
        const std::string shown = sent.left(120).toStdString();
        server.AnswerExactly(sent, ending);
        const HttpsAnswer answer = Post();
        EXPECT_EQ(answer.Body, expected.Body) << shown;
        EXPECT_EQ(answer.Error, expected.Error) << shown;
        EXPECT_TRUE(LoopKeptTurning()) << shown << ": " << ticks << " ticks of " << tickDue;
    }
}

// Puts each hostile text into headers and the status line in turn. The expected sentence is the
// same whatever the text, which shows that none of it is passed on.
TEST_F(Https, NothingThatTheServerWritesReachesTheMessage) {
    const QByteArray values[] = {WORDS_OF_A_STRANGER, "gzip, " + WORDS_OF_A_STRANGER, QByteArray(600, 'w'),
                                 "\x01\x7f\xc3\xa9 <b>bold</b> &amp; %s %n {}"};
    for (const QByteArray& value : values) {
        const struct {
            QByteArray Sent;
            QString Expected;
        } cases[] = {
            {"HTTP/1.1 200 OK\r\nContent-Encoding: " + value + "\r\nContent-Length: 3\r\n\r\nxyz", ENCODED},
            {"HTTP/1.1 200 OK\r\nContent-Encoding: identity\r\nContent-Encoding: " + value +
                 "\r\nContent-Length: 3\r\n\r\nxyz",
             ENCODED},
            {"HTTP/1.1 200 OK\r\nTransfer-Encoding: " + value + "\r\n\r\nxyz", UNREADABLE_CODING},
            {"HTTP/1.1 200 OK\r\nTransfer-Encoding: " + value + ", chunked\r\n\r\n3\r\nxyz\r\n0\r\n\r\n",
             UNREADABLE_CODING},
            {"HTTP/1.1 200 OK\r\nContent-Length: " + value + "\r\n\r\nxyz", NOT_HTTP},
            {"HTTP/1.1 404 " + value + "\r\nX-Reason: " + value + "\r\nContent-Length: 3\r\n\r\nxyz",
             "The server answered with status 404."},
        };
        for (const auto& [sent, expected] : cases) {
            const std::string shown = sent.left(120).toStdString();
            // A redirect may point anywhere, so the stranger may be the server it points to.
            server.AnswerOnce("HTTP/1.1 307 Elsewhere\r\nLocation: /elsewhere\r\nContent-Length: 0\r\n\r\n");
            // The redirect answers the first request and this the second, so one Post meets both.
            server.AnswerExactly(sent);
            EXPECT_EQ(Post().Error, expected) << shown;
        }
    }
}

// The body is only three bytes and no size limit is set here, so the heads alone must bring about
// the error.
TEST_F(Https, TheLibrarysOwnLimitsAreToldInTheGamesWords) {
    QByteArray manyLines;
    for (int line = 0; line < 100000; ++line) manyLines += "X-Line: " + QByteArray::number(line) + "\r\n";
    QByteArray manyHeads;
    for (int head = 0; head < 20000; ++head) manyHeads += "HTTP/1.1 100 Continue\r\n\r\n";
    const std::pair<const char*, QByteArray> cases[] = {
        {"a header line of 10 MB", "HTTP/1.1 200 OK\r\nX-Long: " + QByteArray(10 << 20, 'l') + "\r\n"},
        {"100,000 header lines", "HTTP/1.1 200 OK\r\n" + manyLines},
        {"20,000 interim heads", manyHeads},
    };
    for (const auto& [what, head] : cases) {
        // The first two heads lack the blank line that ends a head, so what is added here
        // continues their header lines. The interim heads are complete, and a proper answer
        // follows them.
        server.AnswerExactly(head + "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nxyz");
        EXPECT_EQ(Post().Error, TOO_LARGE) << what;
        EXPECT_TRUE(LoopKeptTurning()) << what << ": " << ticks << " ticks of " << tickDue;
    }
}

// A line that libcurl hands over is read within its length, and an answer cut anywhere is refused in our words.
TEST_F(Https, EveryPrefixOfAnAnswerIsReadWithinItsLength) {
    const QByteArray status = "HTTP/1.1 200 OK";
    for (qsizetype length = 0; length <= status.size(); ++length) {
        const QByteArray line = status.left(length);
        server.AnswerExactly(line + "\r\nContent-Length: 5\r\n\r\nABCDE");
        const HttpsAnswer answer = Post();
        // A status line may end after its code.
        if (length >= status.indexOf(" OK")) {
            EXPECT_EQ(answer.Body, "ABCDE") << line.toStdString();
        } else {
            EXPECT_EQ(answer.Error, NOT_HTTP) << line.toStdString();
        }
    }
    const QByteArray whole = "HTTP/1.1 100 Continue\r\n\r\n" + Chunked("5;x=y\r\nABCDE\r\n0\r\nX-Check: 1\r\n\r\n");
    // The last line break may go missing once the body is whole.
    const qsizetype bodyEnd = whole.indexOf("\r\n0\r\n") + 5;
    // Starts at one byte and stops one short of the whole, so each answer sent is truly cut.
    for (qsizetype length = 1; length < whole.size(); ++length) {
        const QByteArray cut = whole.left(length);
        server.AnswerExactly(cut);
        const HttpsAnswer answer = Post();
        // Past the closing chunk's size line, success and failure are both allowed, but success
        // must bring the whole body. Before it, a success has an empty error, which IsOurs
        // rejects, so an answer accepted too early fails.
        if (length >= bodyEnd && answer.Succeeded()) {
            EXPECT_EQ(answer.Body, "ABCDE");
        } else {
            EXPECT_TRUE(IsOurs(answer.Error)) << cut.toStdString() << ": " << answer.Error.toStdString();
        }
    }
}

// No time limit is set here, so the client must give up by itself. It may not do so too soon:
// ReadsAnAnswerHoweverItIsFramedAndSaysWhatIsWrongWithOne expects a chunk extension of 20 MB to be
// accepted.
TEST_F(Https, AnAnswerThatKeepsSendingWithoutABodyIsGivenUpAsGarbled) {
    const struct {
        const char* What;
        QByteArray Head;
        QByteArray Filler;
    } cases[] = {
        {"an endless chunk-size line", Chunked("5;"), QByteArray(64 << 10, 'e')},
        {"endless fields after the last chunk", Chunked("5\r\nABCDE\r\n0\r\n"),
         "X-Filler: " + QByteArray(1000, 'f') + "\r\n"},
    };
    for (const auto& [what, head, filler] : cases) {
        // The endless answer is thus the second of its exchange, after a redirect that was
        // followed.
        server.AnswerOnce("HTTP/1.1 307 Elsewhere\r\nLocation: /elsewhere\r\nContent-Length: 0\r\n\r\n");
        server.AnswerEndlessly(head, filler);
        EXPECT_EQ(Post().Error, GARBLED) << what;
        EXPECT_TRUE(LoopKeptTurning()) << what << ": " << ticks << " ticks of " << tickDue;
    }
}

TEST_F(Https, AnAnswerWithoutEndEndsWithTheTimeLimitAndLeavesTheLoopTurning) {
    client.SetTimeLimit(1500ms);
    const auto expectTimeOut = [this](const char* what) {
        EXPECT_EQ(Post().Error, TOO_SLOW) << what;
        EXPECT_TRUE(LoopKeptTurning()) << what << ": " << ticks << " ticks of " << tickDue;
    };
    // The same endless line as in the test before, but here the time limit must strike first.
    server.AnswerEndlessly(Chunked("5;"), QByteArray(64 << 10, 'e'));
    expectTimeOut("an endless chunk-size line");
    server.AnswerEndlessly(Chunked(""), "1\r\nx\r\n");
    expectTimeOut("endless chunks");
    // The answer has 43 bytes and would take over four seconds. Steady progress must not extend
    // the limit of 1.5.
    server.Trickle("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nABCDE", 100ms);
    expectTimeOut("an answer trickled a byte at a time");
}

TEST_F(Https, FollowsARedirectThatKeepsTheRequestAFewTimes) {
    server.AnswerWith("", 307, "Location: /elsewhere\r\n");
    EXPECT_EQ(Post(server.Address("/submit")).Error, "The server answered with status 307.");
    const auto requests = server.Requests();
    // The first request and five redirects. The server answers each with 307, so the sixth answer
    // is the one reported.
    ASSERT_EQ(requests.size(), 6U);
    EXPECT_TRUE(requests.back().Head.startsWith("POST /elsewhere HTTP/1.1\r\n"));
    // A 307 repeats the request with its method and body.
    EXPECT_EQ(requests.back().Body, requests.front().Body);

    server.AnswerWith("", 301, "Location: /elsewhere\r\n");
    EXPECT_EQ(Post().Error, "The server answered with status 301.");
    // One more than before: the list covers the whole test, and a 301 is not followed.
    EXPECT_EQ(server.Requests().size(), 7U);
}

TEST_F(Https, AllRedirectsShareOneTimeLimit) {
    client.SetTimeLimit(1000ms);
    // These 59 bytes take about 590 ms, so the limit runs out during the second answer. If each
    // redirect had a limit of its own, all six requests would be made and the error would be
    // status 307.
    server.Trickle("HTTP/1.1 307 Again\r\nLocation: /again\r\nContent-Length: 0\r\n\r\n", 10ms);
    EXPECT_EQ(Post().Error, TOO_SLOW);
    EXPECT_LT(server.Requests().size(), 6U);
}

TEST_F(Https, AnAnswerNeverReachesADestroyedOwner) {
    server.AnswerWith("ABCDE");
    auto owner = std::make_unique<QObject>();
    client.Post(server.Address(), "{}", owner.get(), [](const HttpsAnswer&) { FAIL(); });
    owner.reset();
    // This second exchange runs the event loop, which gives a callback wrongly kept from the first
    // one time to fail the test.
    EXPECT_TRUE(Post().Succeeded());
}

TEST_F(Https, DroppingTheOwnerEndsTheExchangeAtOnce) {
    server.Trickle("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nABCDE", 1000ms);
    auto owner = std::make_unique<QObject>();
    client.Post(server.Address(), "{}", owner.get(), [](const HttpsAnswer&) { FAIL(); });
    // The connection must be open first, or the count of 0 below would prove nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.OpenConnections() == 1; }, 20000));
    owner.reset();
    // Half a second is less than the pause between two bytes, and the whole answer would take some
    // 43 seconds, so the connection cannot have closed because the answer was complete.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.OpenConnections() == 0; }, 500));
}

}  // namespace
}  // namespace varnholt
