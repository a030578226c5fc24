/*
 * Listens to the music manager through the test's sound output and follows the track that it
 * names. The tests cover the order of tracks, files that cannot be read, an empty list and
 * services without a sound output.
 */
#include <QScopeGuard>
#include <set>

#include "frontend/music/music_manager.h"
#include "play/screen_test.h"

namespace varnholt {
namespace {

constexpr float AUDIBLE = 0.01f;

class Playlist : public ScreenTest {
public:
    // Each is over in less than a second.
    const QStringList shortTracks{"audio/battle/rocket_1.ogg", "audio/battle/rocket_2.ogg",
                                  "audio/battle/bomb_release.ogg"};
};

TEST_F(Playlist, EveryTrackGetsItsTurnButNeverTwiceRunning) {
    // A copy of the shared dice from before the music starts. The last check draws from both, and
    // equal numbers mean that choosing tracks took nothing from the shared dice.
    Random untouched = Shared().Dice;
    MusicManager music{nullptr, Shared(), shortTracks};
    std::set<QString> heard;
    for (int change = 0; change < 20; ++change) {
        const QString before = music.Track();
        music.SkipTrack();
        EXPECT_NE(music.Track(), before);
        heard.insert(music.Track());
    }
    EXPECT_EQ(heard.size(), 3U);
    EXPECT_EQ(Shared().Dice.Int(0, 1'000'000), untouched.Int(0, 1'000'000));
}

TEST_F(Playlist, TheOnlyReadableTrackPlaysAgainAndAgain) {
    // Messages about the missing files are expected here, so they are swallowed. The guard puts
    // the former handler back however the test ends.
    const auto strictHandler = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const auto restore = qScopeGuard([&] { qInstallMessageHandler(strictHandler); });
    const MusicManager music{nullptr, Shared(), {"lost.ogg", shortTracks.front(), "gone.ogg"}};
    // Long enough for the short track to have ended, so sound after this means that it was started
    // again.
    Loudness(5);
    EXPECT_GT(Loudness(1), AUDIBLE);
    EXPECT_EQ(music.Playlist(), QStringList{shortTracks.front()});

    MusicManager nothingReadable{nullptr, Shared(), {"lost.ogg", "gone.ogg"}};
    // With no track to go to, skipping must still return.
    nothingReadable.SkipTrack();
    EXPECT_TRUE(nothingReadable.Playlist().isEmpty());
}

TEST_F(Playlist, WithoutTracksOrASoundCardItIsSilentAndIdle) {
    MusicManager empty{nullptr, Shared(), {}};
    empty.SkipTrack();
    EXPECT_LT(Loudness(), AUDIBLE);

    Services deaf{{.DataFolder = Shared().DataFolder, .Output = AudioOutput::None}};
    const MusicManager music{nullptr, deaf, shortTracks};
    const QString first = music.Track();
    // A track that was running would have ended within this wait and given way to another.
    EXPECT_FALSE(WaitUntil([&] { return music.Track() != first; }, 1));
}

TEST_F(Playlist, EveryTrackOfTheGameCanBeHeard) {
    for (const QString& track : GameTracks(true)) {
        const MusicManager music{nullptr, Shared(), {track}};
        EXPECT_GT(Loudness(2), AUDIBLE) << track.toStdString();
    }
}

}  // namespace
}  // namespace varnholt
