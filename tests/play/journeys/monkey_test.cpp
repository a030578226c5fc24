/*
 * Lets a seeded random walker loose from several starting screens and checks that the application
 * survives it. Each test hands LetLoose a function that reaches its screen from the main menu.
 * LetLoose then alternates between random moves, the walk back to the menu and a check of the
 * files in the data folder, until the moves are used up or something has failed. The moves are
 * counted across all rounds, so a test may open its screen many times.
 */
#include "play/journeys/monkey.h"

#include "play/commander.h"
#include "play/journeys/play_test.h"
#include "save/validator.h"

namespace varnholt {
namespace {

// A variable that is set but holds no number counts as 0. With 0 moves, LetLoose does not even
// open the screen.
int Setting(const char* variable, int otherwise) {
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : otherwise;
}

// Whatever is pressed, nothing may crash, warn or get stuck, and every file that is written must open again.
class MonkeyTest : public Commander<PlayTest> {
protected:
    const int seed = Setting("VARNHOLT_MONKEY_SEED", 1);
    const int moves = Setting("VARNHOLT_MONKEY_MOVES", 60);

    // The base class has already started the application with seed 1. Starting again makes its own
    // dice follow the chosen seed too.
    MonkeyTest() { Restart(seed); }

    // A monkey that has strayed from the screen under test is soon put back, by way of the main menu.
    void LetLoose(const std::function<void()>& open) {
        constexpr int LONGEST_STRAY = 40;
        Monkey monkey{*this, static_cast<std::uint64_t>(seed)};
        for (int move = 0; move < moves && !HasFailure();) {
            open();
            // The pointer turns null when the controller is destroyed, which is how the loop below
            // notices that the monkey has left.
            const QPointer<QObject> screen = Window().CurrentController();
            for (int strayed = 0; move < moves && strayed < LONGEST_STRAY && !HasFailure(); ++move) {
                monkey.Move();
                if (!screen) ++strayed;
            }
            Screenshot("monkey");
            monkey.FindTheWayOut();
            ExpectSoundFiles();
        }
    }

    void ExpectSoundFiles() {
        const Theatre theatre{AssetFolder()};
        for (const auto& file : std::filesystem::directory_iterator{Shared().DataFolder}) {
            // The data folder holds other files as well, which the validator is not asked about.
            if (file.path().extension() != ".vhm" && !file.path().stem().string().starts_with("KTA_savefile")) continue;
            EXPECT_EQ(ValidateSaveFile(file, theatre).Refusal, "") << file;
        }
    }

    void ChooseAny(const QString& list) {
        QQuickItem& box = Find(list);
        QStringList entries = EntriesIn(box);
        if (box.isEnabled()) Choose(box, Shared().Dice.Pick(entries));
    }
};

TEST_F(MonkeyTest, Menu) {
    LetLoose([] {});
}

TEST_F(MonkeyTest, AnyCampaignAsAnySide) {
    LetLoose([this] {
        Click("New Campaign");
        ChooseAny("Campaign list");
        ChooseAny("Side list");
        Click("Start Campaign");
        ChooseSlot(0);
    });
}

TEST_F(MonkeyTest, SingleNation) {
    LetLoose([this] { StartCampaign("Operation Chromite", "US"); });
}

TEST_F(MonkeyTest, HotSeat) {
    Shared().Settings.EndTurnConfirmation = true;
    LetLoose([this] { StartCampaign("Konfrontasi", "Both sides [hotseat]"); });
}

TEST_F(MonkeyTest, Sandbox) {
    LetLoose([this] {
        Click("Sandbox");
        Click("Start Sandbox");
        ChooseSlot(0);
    });
}

TEST_F(MonkeyTest, PastAVictory) {
    LetLoose([this] {
        Shared().Settings.EndTurnConfirmation = false;  // The monkey may have been at the options.
        StartCampaign("Indonesian War of Independence", "Netherlands");
        WalkReview();
        DismissNews();
        // With the timeout on the current date, the turn ended next brings the game to its end. If
        // the assertion still fails, it leaves only this lambda, and LetLoose stops because of
        // HasFailure.
        Game().victory.VictoryTimeout = Game().DateStatic;
        EndTurnAndResolve();
        ASSERT_TRUE(Game().HasVictor());
    });
}

TEST_F(MonkeyTest, Editor) {
    LetLoose([this] {
        Click("Mission Editor");
        if (Shared().Dice.Chance(70)) ChooseAny("Mission list");
        Click("openEditor");
    });
}

}  // namespace
}  // namespace varnholt
