/*
 * Checks the sound settings by listening to the application's output rather than by asking for its
 * state. The helpers measure peak loudness over a stretch of time and compare it with one
 * threshold, while the choice of tracks is judged by the playlist alone. Options are chosen in the
 * main menu, so each visit to a game or to the editor must end with Leave before the next choice.
 */
#include "editor/mission_editor.h"
#include "frontend/music/music_manager.h"
#include "play/journeys/play_test.h"
#include "screen/ui_manager.h"

namespace varnholt {
namespace {

// A peak sample above this counts as heard.
constexpr float AUDIBLE = 0.005f;

class Hearing : public PlayTest {
public:
    // It first lets the sound of the last button die away.
    bool HearsMusic() {
        Loudness(1.5f);
        return Loudness(1) > AUDIBLE;
    }

    bool HearsSounds() {
        Voice voice{Shared().Sound};
        voice.Play("audio/interface/click.ogg");
        return Loudness() > AUDIBLE;
    }

    void ChooseSound(const QString& choice) {
        Click("Options");
        Choose("Sound list", choice);
        Click("Back");
    }

    // The template argument must be the controller now in the window, since the result of the cast
    // is used unchecked.
    template <class Screen>
    void Leave() {
        Current<Screen>()->returnToMenu();
        Settle();
    }

    bool PlaysSovietMusic(const QString& campaign, const QString& side) {
        StartCampaign(campaign, side);
        // The playlist is copied before leaving, because the manager belongs to the game screen
        // and may go with it.
        const QStringList playlist = Current<UIManager>()->findChild<MusicManager*>()->Playlist();
        Leave<UIManager>();
        return playlist == GameTracks(true);
    }
};

TEST_F(Hearing, TheThreeSoundOptionsDoWhatTheySayOnEveryScreen) {
    EXPECT_TRUE(HearsMusic());
    // Each row holds the choice, then whether music and whether sounds should be heard. The first
    // row silences music that is already playing, and the last must bring it back.
    for (const auto& [choice, music, sounds] :
         {std::tuple{"Sound only", false, true}, {"Silent", false, false}, {"Music and sound", true, true}}) {
        SCOPED_TRACE(choice);
        ChooseSound(choice);
        EXPECT_EQ(HearsMusic(), music);
        EXPECT_EQ(HearsSounds(), sounds);

        StartCampaign("Korean War", "South Korea");
        EXPECT_EQ(HearsMusic(), music);
        EXPECT_EQ(HearsSounds(), sounds);

        Leave<UIManager>();
        EXPECT_EQ(HearsMusic(), music);

        Click("Mission Editor");
        Click("openEditor");
        Settle();
        EXPECT_EQ(HearsMusic(), music);
        Leave<MissionEditor>();
    }
}

TEST_F(Hearing, MusicThatWasTurnedOffStaysOffAfterQuittingAndComesBackAtOnce) {
    ChooseSound("Sound only");
    // The new application shares only the data folder with the old one, so the choice has to come
    // back from there.
    Restart();
    EXPECT_LT(Loudness(2), AUDIBLE);
    ChooseSound("Music and sound");
    EXPECT_TRUE(HearsMusic());
}

TEST_F(Hearing, SovietTracksAreForAnAlliedPlayerWithTheSovietUnionOnTheMap) {
    EXPECT_TRUE(PlaysSovietMusic("Korean War", "South Korea"));
    EXPECT_FALSE(PlaysSovietMusic("Korean War", "North Korea"));
    EXPECT_FALSE(PlaysSovietMusic("Malayan Emergency", "Commonwealth"));
}

}  // namespace
}  // namespace varnholt
