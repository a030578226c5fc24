#include <QTest>
#include <optional>

#include "play/https_server.h"
#include "play/player.h"

namespace varnholt {
namespace {

class Https : public testing::Test {
public:
    Https() { client.TrustCertificate(server.Certificate()); }

    HttpsAnswer Post(const QUrl& url) {
        std::optional<HttpsAnswer> answer;
        QObject owner;
        client.Post(url, "{\"name\":\"Huế\"}", &owner, [&](HttpsAnswer given) { answer = given; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 20000));
        return answer.value_or(HttpsAnswer{});
    }

    HttpsServer server;
    HttpsClient client;
};

TEST_F(Https, PostsJsonAndReturnsTheAnswer) {
    server.AnswerWith("ABCDE");
    const HttpsAnswer answer = Post(server.Address("/submit"));
    EXPECT_EQ(answer.Error, "");
    EXPECT_EQ(answer.Body, "ABCDE");
    ASSERT_EQ(server.Requests().size(), 1U);
    EXPECT_TRUE(server.Requests()[0].Head.startsWith("POST /submit "));
    EXPECT_TRUE(server.Requests()[0].Head.contains("Content-Type: application/json\r\n"));
    EXPECT_EQ(server.Requests()[0].Body, "{\"name\":\"Huế\"}");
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
    EXPECT_FALSE(Post(server.Address()).Succeeded());
    EXPECT_FALSE(plain.hasPendingConnections());
}

TEST_F(Https, ErrorsFloodsAndStallsAreFailures) {
    server.AnswerWith("ABCDE", 500);
    EXPECT_EQ(Post(server.Address()).Error, "The server answered with status 500.");
    client.SetSizeLimit(1000);
    server.AnswerWith(QByteArray(200000, 'x'));
    EXPECT_EQ(Post(server.Address()).Error, "The server's answer is too large.");
    client.SetTimeLimit(std::chrono::milliseconds{200});
    server.Stall();
    EXPECT_EQ(Post(server.Address()).Error, "The server took too long to answer.");
}

TEST_F(Https, ReadsAnAnswerHoweverItIsFramedAndSaysWhatIsWrongWithOne) {
    const std::pair<QByteArray, HttpsAnswer> cases[] = {
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3;x=y\r\nABC\r\n2\r\nDE\r\n0\r\n\r\n",
         {.Body = "ABCDE"}},
        {"HTTP/1.0 200 OK\r\n\r\nABCDE", {.Body = "ABCDE"}},
        {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nABCDEFGH", {.Body = "ABCDE"}},
        {"HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 3\r\n\r\nxyz",
         {.Error = "The server sent its answer in an encoding the game did not ask for (gzip)."}},
        {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nABC", {.Error = "The server's answer was cut short."}},
        {"SSH-2.0-x\r\n\r\n", {.Error = "The server's answer is not HTTP."}},
    };
    for (const auto& [sent, expected] : cases) {
        server.AnswerExactly(sent);
        const HttpsAnswer answer = Post(server.Address());
        EXPECT_EQ(answer.Body, expected.Body) << sent.toStdString();
        EXPECT_EQ(answer.Error, expected.Error) << sent.toStdString();
    }
}

TEST_F(Https, FollowsARedirectThatKeepsTheRequestAFewTimes) {
    server.AnswerWith("", 307, "Location: /elsewhere\r\n");
    EXPECT_EQ(Post(server.Address("/submit")).Error, "The server answered with status 307.");
    ASSERT_EQ(server.Requests().size(), 6U);
    EXPECT_TRUE(server.Requests().back().Head.startsWith("POST /elsewhere HTTP/1.1\r\n"));
    EXPECT_EQ(server.Requests().back().Body, server.Requests().front().Body);
}

TEST_F(Https, AnAnswerNeverReachesADestroyedOwner) {
    server.AnswerWith("ABCDE");
    auto owner = std::make_unique<QObject>();
    client.Post(server.Address(), "{}", owner.get(), [](const HttpsAnswer&) { FAIL(); });
    owner.reset();
    EXPECT_TRUE(Post(server.Address()).Succeeded());
}

}  // namespace
}  // namespace varnholt
