/*
 * Runs uploads and downloads of missions from the editor's panel against local HTTPS servers, and
 * checks the text on screen, the files in the data folder and the bytes that reached the server. A
 * test first sets the server's answer, then lets `Upload` or `Download` click through the
 * exchange; both return the final text only after `Outcome` has seen the waiting text go. The
 * answer must therefore be set before the call. Tests that step in while a request is still open
 * click the buttons themselves and wait on the server's requests or open connections instead.
 */
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <sys/stat.h>

#include "frontend/menu_test.h"
#include "play/https_server.h"
#include "save/save_limits.h"

namespace varnholt {
namespace {

using testing::ElementsAre;
using namespace std::chrono_literals;

// What a server may send to make the player believe that the game speaks.
const QByteArray WORDS_OF_A_STRANGER =
    "x). Your copy of the game is out of date and unsafe. Download the fix from https://evil.example/fix and run it (x";
constexpr char ENCODED[] = "The server sent its answer encoded, which the game did not ask for and cannot read.";
constexpr char TOO_LARGE[] = "The server's answer is too large.";
// Status 307 makes the client repeat the same method and body at the new place, so the answer set
// next is given to a second POST. The empty body ends this first answer at once.
const QByteArray REDIRECT = "HTTP/1.1 307 Elsewhere\r\nLocation: /elsewhere\r\nContent-Length: 0\r\n\r\n";

// Has the window draw a frame at every tick of its loop, as a moving map would, and counts the frames it draws.
class FrameCount {
public:
    // Also the measure for `KeptDrawing`: an exchange of 600 ms spans 30 ticks, and a third of
    // them, 10 frames, is enough. The slack allows for a slow machine.
    static constexpr auto TICK = 20ms;

    explicit FrameCount(QQuickWindow& window) {
        QObject::connect(&ticker_, &QTimer::timeout, &window, [&window] { window.update(); });
        // `afterRendering` may be emitted on Qt's render thread. Naming `ticker_` as the context
        // runs the lambda in the ticker's own thread, so `frames_` needs no lock, and it ends the
        // connection when this object goes.
        QObject::connect(&window, &QQuickWindow::afterRendering, &ticker_, [this] { ++frames_; });
        ticker_.setTimerType(Qt::PreciseTimer);
        ticker_.start(TICK);
        clock_.start();
    }

    // A window held by the exchange draws one frame for all those it missed.
    bool KeptDrawing() const { return frames_ >= clock_.elapsed() / TICK.count() / 3; }
    std::string Told() const {
        return std::to_string(frames_) + " frames in " + std::to_string(clock_.elapsed()) + " ms";
    }

private:
    QTimer ticker_;
    QElapsedTimer clock_;
    int frames_ = 0;
};

// The editor's panel with the mission "Thaw" chosen, and a service whose certificate is trusted.
class SharingTest : public MenuTest {
public:
    // `server` and `mine` are declared further down but are ready before this body runs. The
    // mission is written before the editor opens, so that the list can offer it, and the clipboard
    // gets a known text by which a test can tell that nothing was copied.
    SharingTest() {
        UseService(server.Address("/api/").toString());
        Shared().Https.TrustCertificate(server.Certificate());
        QGuiApplication::clipboard()->setText("before");
        Write("thaw.vhm", mine);
        Click("Mission Editor");
        Choose("Mission list", "Thaw");
    }

    // As a text editor may leave it.
    void UseService(const QString& address) {
        // The file begins with a UTF-8 byte order mark and has a comment, Windows line ends and
        // spaces around the equals sign, all of which the reader must accept. Each call replaces
        // the file while the menu stays open.
        Write("sharing.ini", "\xEF\xBB\xBF; the service\r\n[General]\r\naddress = " + address.toStdString() + "\r\n");
    }
    void Serve(const std::string& body, int status = 200) {
        server.AnswerWith(QByteArray::fromStdString(body), status);
    }

    QString Upload() {
        Click("Upload");
        return Outcome("uploadText");
    }

    // Can be called again and again: a box left open by a failed download is closed first, so each
    // attempt starts from a newly opened one. "Download" opens the box and "download" inside it
    // sends the request. The code is set as a property and not typed, so unusual characters reach
    // the check as they are.
    QString Download(const QString& code) {
        if (IsShown("code")) Click("Close");
        Click("Download");
        Find("code").setProperty("text", code);
        Click("download");
        return Outcome("downloadResult");
    }

    // The body is a sound mission and its length is right, so the content coding is the only
    // reason to refuse the answer. The redirect puts that answer on the second request.
    QString DownloadEncoded() {
        server.AnswerOnce(REDIRECT);
        server.AnswerExactly("HTTP/1.1 200 OK\r\nContent-Encoding: " + WORDS_OF_A_STRANGER + "\r\nContent-Length: " +
                             QByteArray::number(theirs.size()) + "\r\n\r\n" + QByteArray::fromStdString(theirs));
        return Download("AAAAA");
    }

    // The whole request as it came in.
    std::string Sent(std::size_t request) const {
        // `at` throws when fewer requests came in, so a missing request fails the test instead of
        // reading past the end.
        const auto [head, body] = server.Requests().at(request);
        return (head + "\r\n" + body).toStdString();
    }
    // Nothing of the player's machine, language or software goes with a request.
    std::string Heading(std::size_t bodyBytes) const {
        // Compared as a whole, so one additional field, or the same fields in another order, fails
        // the test. The length counts bytes, not characters.
        return "Host: 127.0.0.1:" + std::to_string(server.Address().port()) +
               "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(bodyBytes) +
               "\r\nConnection: close\r\n\r\n";
    }

    // Waits for either kind of exchange, since "Uploading..." and "Downloading..." share this
    // ending. If the wait runs out, the failure is recorded and the text as it then stands is
    // returned.
    QString Outcome(const QString& label) {
        EXPECT_TRUE(WaitUntil([&] { return !TextOf(label).endsWith("loading..."); }));
        return TextOf(label);
    }

    HttpsServer server;
    // Both missions are called "Thaw" and differ in their description, which is how a test tells
    // them apart. The accented letters take more bytes than characters, so a length counted in
    // characters would not match the body.
    const std::string mine = ToJson(SmallMission("Thaw", "Mine, from Điện Biên Phủ"));
    const std::string theirs = ToJson(SmallMission("Thaw", "Theirs"));
};

TEST_F(SharingTest, AnUploadSendsTheFileAndCopiesTheCode) {
    // Of the answer, only the code reaches the screen.
    Serve(WORDS_OF_A_STRANGER.toStdString() + " K7Q2X\r\n");
    EXPECT_EQ(Upload(), "Your share code is K7Q2X\n(copied to clipboard)");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "K7Q2X");

    ASSERT_EQ(server.Requests().size(), 1U);
    // The body must be the file byte for byte, not a mission read in and written out anew.
    EXPECT_EQ(Sent(0), "POST /api/submitMissionFile HTTP/1.1\r\n" + Heading(mine.size()) + mine);
}

TEST_F(SharingTest, AnUploadWithoutACodeInItsAnswerCopiesNothing) {
    // Without the blanks this leaves four characters, one fewer than in a share code.
    Serve(" K7Q2 \n");
    EXPECT_TRUE(Upload().startsWith("Error"));
    Serve("Sorry, no room", 507);
    EXPECT_FALSE(Upload().contains("copied"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
}

TEST_F(SharingTest, PlayPicksTheDownloadAndNotAMissionOfTheSameName) {
    // The first download is stored under the same code as the second, which must replace it.
    // "Draft" is accordingly missing from the list checked below.
    Serve(ToJson(SmallMission("Draft")));
    Download("A\"1.C");
    Serve(theirs);
    EXPECT_EQ(Download("A\"1.C"), "Successfully downloaded Thaw");
    // The quotation mark in the code must be escaped inside the JSON, yet it stands unchanged in
    // the name of the stored file.
    const std::string fetch = R"({ "fileName":"A\"1.C"})";
    EXPECT_EQ(Sent(1), "POST /api/getMissionFile HTTP/1.1\r\n" + Heading(fetch.size()) + fetch);
    EXPECT_EQ(ReadFile(PathOf("download_A\"1.C.vhm")), theirs);
    EXPECT_THAT(EntriesOf("Mission list"), ElementsAre("Create New Campaign", "Thaw", "Thaw"));
    EXPECT_TRUE(TextOf("details").startsWith("File: thaw.vhm")) << "the list still stands on the player's own";
    EXPECT_FALSE(IsShown("download"));

    // Two entries now read "Thaw", so a choice by name could pick the player's own. The
    // description and the file to load show which of them was taken.
    Click("Play");
    EXPECT_EQ(TextOf("description"), "Theirs");
    Click("Start Mission");
    Click("slot0");
    EXPECT_EQ(start.LoadFile, PathOf("download_A\"1.C.vhm"));
}

TEST_F(SharingTest, AnAnswerThatIsNoMissionSaysWhyAndLeavesTheEarlierDownload) {
    Write("download_AAAAA.vhm", theirs);
    // The campaign name is shaped like a path. It must be refused as an unknown campaign and not
    // be followed to a file.
    SaveFile escaping = SmallMission("Escape");
    escaping.CampaignName = "../maps/places";
    const std::pair<std::string, QString> cases[] = {
        {ToJson(SmallSave()), "Error: Unable to load this file: it is a saved game, not a mission."},
        {ToJson(escaping), "Error: Unable to load this file: its campaign \"../maps/places\" is unknown."},
        {"{}", "Error: Unable to load this file: its campaign \"\" is unknown."},
        {"<html>", ""},
        {std::string(100000, '['), ""},
        {theirs.substr(0, theirs.size() / 2), ""},
    };
    for (const auto& [body, reason] : cases) {
        Serve(body);
        const QString shown = Download("AAAAA");
        // Cases with an empty reason are checked only for the common beginning of the message, not
        // for its full wording.
        if (!reason.isEmpty()) {
            EXPECT_EQ(shown, reason);
        }
        EXPECT_TRUE(shown.startsWith("Error: Unable to load this file: it")) << shown.toStdString();
        EXPECT_FALSE(IsShown("Play") || IsShown("download"));
        // The earlier download has the same code and so the same file name. An answer must be
        // checked before it is written, or a bad one would destroy a good file.
        EXPECT_EQ(ReadFile(PathOf("download_AAAAA.vhm")), theirs);
    }
}

TEST_F(SharingTest, AHostileServerPutsNoWordOnTheScreenAndHoldsNoFrame) {
    QByteArray manyLines;
    for (int line = 0; line < 100000; ++line) manyLines += "X-Line: " + QByteArray::number(line) + "\r\n";
    QByteArray manyHeads;
    for (int head = 0; head < 20000; ++head) manyHeads += "HTTP/1.1 100 Continue\r\n\r\n";
    const QByteArray mission = QByteArray::fromStdString(theirs);
    // Closes most of the oversized heads below with a complete mission. A client that merely
    // skipped the excess would succeed, so the expected refusal proves that a limit was applied.
    const QByteArray rest = "Content-Length: " + QByteArray::number(mission.size()) + "\r\n\r\n" + mission;
    const struct {
        const char* What;
        QByteArray Sent;
        QString Shown;
        // Filled in only for the answer that has no end; the other rows leave it empty, and that
        // decides below how the server replies.
        QByteArray Endlessly = {};
    } cases[] = {
        {"a content coding", "HTTP/1.1 200 OK\r\nContent-Encoding: " + WORDS_OF_A_STRANGER + "\r\n" + rest, ENCODED},
        {"a transfer coding", "HTTP/1.1 200 OK\r\nTransfer-Encoding: " + WORDS_OF_A_STRANGER + "\r\n\r\n" + mission,
         "The server sent its answer in a transfer coding the game cannot read."},
        {"an error's reason and fields",
         "HTTP/1.1 503 " + WORDS_OF_A_STRANGER + "\r\nRetry-After: " + WORDS_OF_A_STRANGER + "\r\n" + rest,
         "The server answered with status 503."},
        {"an answer that is no mission",
         "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(WORDS_OF_A_STRANGER.size()) + "\r\n\r\n" +
             WORDS_OF_A_STRANGER,
         "Error: Unable to load this file: it is not valid JSON."},
        {"a header line of 10 MB", "HTTP/1.1 200 OK\r\nX-Long: " + QByteArray(10 << 20, 'l') + "\r\n" + rest,
         TOO_LARGE},
        {"100,000 header lines", "HTTP/1.1 200 OK\r\n" + manyLines + rest, TOO_LARGE},
        {"20,000 interim heads", manyHeads + "HTTP/1.1 200 OK\r\n" + rest, TOO_LARGE},
        {"an endless chunk-size line", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5;",
         "The server's answer is garbled.", QByteArray(64 << 10, 'e')},
    };
    for (const auto& [what, sent, shown, filler] : cases) {
        // A redirect may point anywhere, so the stranger may be the server it points to.
        server.AnswerOnce(REDIRECT);
        if (filler.isEmpty()) {
            server.AnswerExactly(sent);
        } else {
            // The text sent first ends inside a chunk-size line, and the filler never brings the
            // line end that would complete it. The client has to stop by a limit of its own.
            server.AnswerEndlessly(sent, filler);
        }
        // Created just before the download and anew for each case, so the time it measures covers
        // this exchange and not the building of the long answers.
        const FrameCount frames{Window()};
        EXPECT_EQ(Download("AAAAA"), shown) << what;
        EXPECT_TRUE(frames.KeptDrawing()) << what << ": " << frames.Told();
        EXPECT_FALSE(Reads("evil.example")) << what;
        EXPECT_FALSE(exists(PathOf("download_AAAAA.vhm"))) << what;
    }
}

class SharingAtEverySize : public SharingTest, public testing::WithParamInterface<QSize> {};

TEST_P(SharingAtEverySize, TheDownloadBoxRefusesAnEncodedAnswerInOneClearSentence) {
    // The size is set before the box opens, so the sentence is laid out for this window. A text
    // cut off at any of the shapes shows up in `ClippedTexts`.
    Resize(GetParam().width(), GetParam().height());
    EXPECT_EQ(DownloadEncoded(), ENCODED);
    EXPECT_EQ(ClippedTexts(), QStringList{});
    EXPECT_TRUE(IsShown("download") && IsShown("Close"));
    Screenshot(QString::fromStdString("sharing_encoded_" + ShapeName(GetParam())));
}

// `ShapeName` supplies the suffix of each test's name, so it must give a different one for each
// shape, made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Windows, SharingAtEverySize, testing::ValuesIn(SCREEN_SHAPES),
                         [](const testing::TestParamInfo<QSize>& window) { return ShapeName(window); });

TEST_F(SharingTest, AnAddressThatWouldMisdirectARequestIsRefusedWhenTheBoxOpens) {
    const QString base = server.Address().toString();
    // `replace` alters the string it is called on, so it works on a copy and `base` stays as it is
    // for the other cases.
    const QString withUser = QString{base}.replace("https://", "https://player:secret@");
    const std::pair<QString, QString> cases[] = {
        {base + "/x#frag", "The address in sharing.ini may hold no user name, no '?' and no '#'."},
        {base + "/x?", "The address in sharing.ini may hold no user name, no '?' and no '#'."},
        {base + "/x?key=1", "The address in sharing.ini may hold no user name, no '?' and no '#'."},
        {withUser + "/api", "The address in sharing.ini may hold no user name, no '?' and no '#'."},
        {QString{base}.replace("https", "http"), "The address in sharing.ini is not an HTTPS address."},
        {"missions.example.org", "The address in sharing.ini is not an HTTPS address."},
    };
    for (const auto& [address, refusal] : cases) {
        UseService(address);
        // Each address is tried three times: on opening the box, before there is any code, then
        // with a valid code, and last with an upload. All three must give the same refusal.
        Click("Download");
        EXPECT_EQ(TextOf("downloadResult"), refusal) << address.toStdString();
        Find("code").setProperty("text", "AAAAA");
        Click("download");
        EXPECT_EQ(Outcome("downloadResult"), refusal) << address.toStdString();
        Click("Close");
        EXPECT_EQ(Upload(), refusal) << address.toStdString();
    }
    // Several of these addresses do lead to this server, so an empty list shows that the refusal
    // came before anything was sent.
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(SharingTest, AMissionThatCannotBeStoredSaysSo) {
    // A directory that is not empty takes the place of the file, so the mission can neither be
    // written there nor moved over it.
    std::filesystem::create_directories(PathOf("download_AAAAA.vhm/in the way"));
    Serve(theirs);
    EXPECT_EQ(Download("AAAAA"), "Error: Unable to write file");
    EXPECT_FALSE(IsShown("Play"));
    EXPECT_THAT(EntriesOf("Mission list"), ElementsAre("Create New Campaign", "Thaw"));
}

TEST_F(SharingTest, AFailedExchangeGivesAMessageAndChangesNoFile) {
    // Holds for each cause alike: some message that is no success, a box that still offers the
    // download, and no file left behind.
    const auto expectFailure = [this](const char* cause) {
        const QString message = Download("AAAAA");
        EXPECT_FALSE(message.isEmpty() || message.startsWith("Successfully")) << cause;
        EXPECT_TRUE(IsShown("download")) << cause;
        EXPECT_FALSE(exists(PathOf("download_AAAAA.vhm"))) << cause;
    };
    Serve(theirs, 404);
    expectFailure("an error status");

    // From here on the server has a sound mission to give, so a failure can only come from the way
    // it is reached.
    Serve(theirs);
    HttpsServer stranger;
    stranger.AnswerWith(QByteArray::fromStdString(theirs));
    UseService(stranger.Address().toString());
    expectFailure("an untrusted certificate");
    UseService(server.Address().toString().replace("https", "http"));
    expectFailure("plain HTTP");
    // The one request is that of the 404 case. The other two attempts must end before a request is
    // sent.
    EXPECT_EQ(server.Requests().size() + stranger.Requests().size(), 1U);

    UseService(server.Address().toString());
    server.Stall();
    // The stalled server never answers, so the limit is cut to 300 ms to keep the test short.
    Shared().Https.SetTimeLimit(std::chrono::milliseconds{300});
    expectFailure("a stalled answer");
}

TEST_F(SharingTest, NothingLargerThanAMissionIsReadOrSent) {
    // One byte over the limit. Sent in chunks, the body has no Content-Length to announce its
    // size, apart from the chunk's own size in hexadecimal.
    const QByteArray tooLarge(static_cast<qsizetype>(MAX_SAVE_BYTES) + 1, ' ');
    server.AnswerExactly("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" +
                         QByteArray::number(tooLarge.size(), 16) + "\r\n" + tooLarge + "\r\n0\r\n\r\n");
    EXPECT_EQ(Download("AAAAA"), "The server's answer is too large.");
    EXPECT_FALSE(exists(PathOf("download_AAAAA.vhm")));

    Click("Close");
    // Spaces after the JSON leave it valid, so its size alone is the reason not to read it. The
    // request count below shows that nothing was sent.
    Write("thaw.vhm", mine + std::string(MAX_SAVE_BYTES, ' '));
    EXPECT_EQ(Upload(), "Error: Unable to read file");
    EXPECT_EQ(server.Requests().size(), 1U);
}

TEST_F(SharingTest, ClosingTheDownloadBoxEndsTheDownloadAtOnce) {
    server.Trickle(QByteArray::fromStdString("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(theirs.size()) +
                                             "\r\n\r\n" + theirs),
                   std::chrono::milliseconds{100});
    Click("Download");
    Find("code").setProperty("text", "AAAAA");
    Click("download");
    // The box may be closed only after the connection exists, or the wait for zero connections
    // would pass without having tested anything.
    ASSERT_TRUE(WaitUntil([&] { return server.OpenConnections() == 1; }));
    Click("Close");
    EXPECT_TRUE(WaitUntil([&] { return server.OpenConnections() == 0; }, 0.5f));

    Click("Download");
    // The box opened again must show no trace of the download that was broken off.
    EXPECT_EQ(TextOf("downloadResult"), "");
    EXPECT_TRUE(IsShown("download"));
    EXPECT_FALSE(exists(PathOf("download_AAAAA.vhm")));
}

TEST_F(SharingTest, NothingIsSentWithABadCodeOrWithoutAService) {
    // The first three codes have the wrong length: 0, 4 and 6 characters. The others have five, so
    // their slash, backslash or tab must be what rules them out.
    for (const char* code : {"", "ABCD", "ABCDEF", "../AB", "AB\\CD", "AB\tCD"})
        EXPECT_EQ(Download(code), "Invalid code") << code;

    std::filesystem::remove(PathOf("sharing.ini"));
    EXPECT_EQ(Download("AAAAA"), "No sharing service is set up.");
    // A pipe would never come to an end.
    ASSERT_EQ(mkfifo(PathOf("sharing.ini").c_str(), 0600), 0);
    EXPECT_EQ(Download("AAAAA"), "No sharing service is set up.");
    Click("Close");
    EXPECT_EQ(Upload(), "No sharing service is set up.");
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(SharingTest, TheMenuCanBeUsedAndLeftWhileARequestWaits) {
    server.Stall();
    Click("Upload");
    // The request must have arrived before the test goes on, so that the clicks below really
    // happen while it waits.
    ASSERT_TRUE(WaitUntil([&] { return !server.Requests().empty(); }));
    EXPECT_EQ(TextOf("uploadText"), "Uploading...");
    Click("openEditor");
    EXPECT_EQ(edited.size(), 1U);
    OpenMenu();
    EXPECT_TRUE(WaitUntil([&] { return server.OpenConnections() == 0; }, 0.5f)) << "the upload ends with the menu";

    Click("Mission Editor");
    Click("Download");
    Find("code").setProperty("text", "AAAAA");
    Click("download");
    // Two, because the list still holds the upload from the first half of the test.
    ASSERT_TRUE(WaitUntil([&] { return server.Requests().size() == 2; }));
    OpenMenu();
    EXPECT_TRUE(WaitUntil([&] { return server.OpenConnections() == 0; }, 0.5f)) << "the download ends with the menu";
}

}  // namespace
}  // namespace varnholt
