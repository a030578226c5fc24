/*
 * Checks a whole turn from the outside: opening a game, planning, ending the turn, saving and
 * loading. `Campaign` owns a game that has already been through setup, and the tests drive it with
 * `OpenGame`, `StartTurn` and `EndTurn`, in that order where they are combined. Results are read
 * from the orders in `Game.order`, the calendar, the weather and the save outcome.
 */
#include "turn/turn.h"

#include <gmock/gmock.h>

#include "data/tables.h"
#include "save/save_texts.h"
#include "support/temporary_folder.h"
#include "turn/saving/load_game.h"
#include "turn/saving/save_game.h"
#include "turn/setup.h"

namespace varnholt {
namespace {

using namespace testing;

struct Campaign {
    // `Generator` is ready when `Game` takes it, because it is declared first; swapping the two
    // members would hand over an unconstructed object.
    explicit Campaign(StartSettings settings) : Game(BuiltInTables(), Generator, std::move(settings)) {
        // The theatre is a temporary that is gone after this call, so the game must have taken
        // from it all it needs.
        SetUpNewGame(Game, Theatre(VARNHOLT_ASSETS));
    }
    bool HasOrders(Side side) const {
        return std::ranges::any_of(Game.order, [side](const Order& order) { return order.Unit->Team == side; });
    }

    Random Generator{1};
    GameLogic Game;
};

TEST(Turn, SurpriseAttackCostsTheVictimItsFirstOrders) {
    struct Case {
        const char* Key;
        Side Player;
        int Players;
        Opening Expected;
        bool EnemyPlans;
    };
    // The surprise needs both the Korea1950 campaign and a single player on the attacked side. If
    // the player is the attacker, the computer's side is the victim and gets no orders; with two
    // players no computer plans at all. PusanPerimeter has no surprise, so its enemy plans as
    // usual.
    for (const Case& c : {Case{"Korea1950", ALLIED, 1, Opening::EnemyStrikesFirst, true},
                          Case{"Korea1950", AXIS, 1, Opening::PlayerGivesOrders, false},
                          Case{"Korea1950", ALLIED, 2, Opening::PlayerGivesOrders, false},
                          Case{"PusanPerimeter", AXIS, 1, Opening::PlayerGivesOrders, true}}) {
        Campaign campaign({.Campaign = c.Key, .PlayerTeam = {c.Player, OtherTeam(c.Player)}, .PlayerCount = c.Players});
        EXPECT_EQ(OpenGame(campaign.Game), c.Expected) << c.Key;
        EXPECT_EQ(campaign.HasOrders(OtherTeam(c.Player)), c.EnemyPlans) << c.Key;
        // Supply lines must be traced before the first turn, or the player would see blanks.
        EXPECT_NE(campaign.Game.lman[0].SupplyLineStr[AXIS], "");
    }
}

TEST(Turn, OpensInTheWeatherOfItsSeasonWhetherNewOrLoaded) {
    struct Case {
        const char* Key;
        int Month;  // For the sandbox; a campaign opens in its own.
        const char* Place;
        float Climate;  // What the place averages at that time of year, in degrees.
    };
    // The day's chance moves it by at most five degrees either way.
    constexpr float SWING = 5;
    const TemporaryFolder folder;
    const Theatre theatre(VARNHOLT_ASSETS);
    for (const Case& c : {Case{"KoreaSandbox", 1, "Seoul", -0.1f}, Case{"Vietnam1965", 0, "Bien Hoa", 26.1f},
                          Case{"PusanPerimeter", 0, "Fukuoka", 25.5f}}) {
        SCOPED_TRACE(c.Key);
        StartSettings settings{.Campaign = c.Key, .DataFolder = folder.Path()};
        // A month of 0 leaves the sandbox off, so those rows open in the campaign's own month.
        settings.Sandbox = {.SandboxEnabled = c.Month > 0, .StartMonth = c.Month, .StartYear = 1950};
        Campaign campaign(settings);
        static_cast<void>(OpenGame(campaign.Game));
        const Location& opened = *campaign.Game.lman.GetLocation(c.Place);
        EXPECT_NEAR(opened.Temperature, c.Climate, SWING) << "when new";
        // Seoul averages -0.1 degrees and may land on either side of the limit, so the snow is
        // checked against the temperature drawn.
        EXPECT_EQ(opened.SnowCovered, opened.Temperature < 0.5f);
        ASSERT_TRUE(SaveGame(campaign.Game));

        // A different seed from the first game's, so the reopened game cannot match merely by
        // repeating the same draws.
        Random generator{2};
        GameLogic loaded(BuiltInTables(), generator,
                         {.NewGame = false, .DataFolder = folder.Path(), .LoadFile = SaveSlotFile(folder.Path(), 0)});
        // The file has to be read in before the game is opened, since opening works on the loaded
        // date and places.
        ASSERT_TRUE(LoadEncodedFile(loaded, theatre).Loaded);
        static_cast<void>(OpenGame(loaded));
        const Location& reopened = *loaded.lman.GetLocation(c.Place);
        EXPECT_NEAR(reopened.Temperature, c.Climate, SWING) << "when loaded";
        // The battles of the opening turn are fought in it.
        const float temperature = reopened.Temperature;
        // The temperature was copied beforehand because `reopened` refers to the live place, which
        // the end of the turn may change.
        static_cast<void>(EndTurn(loaded));
        EXPECT_EQ(loaded.LocationAAR[reopened].Temperature, temperature);
    }
}

TEST(Turn, AfterAVictoryOnlyTheEnemyPlans) {
    // The player commands Britain alone, so the other Allied nations are planned for by a friendly
    // computer, and Allied orders appear without any from the player.
    Campaign campaign({.Campaign = "PusanPerimeter", .PlayerNation = {BRITAIN, WHOLE_SIDE}});
    StartTurn(campaign.Game);
    EXPECT_TRUE(campaign.HasOrders(ALLIED));
    campaign.Game.victor = AXIS;
    // The second start must also clear the Allied orders left by the first, or the last check
    // would still find them.
    StartTurn(campaign.Game);
    EXPECT_TRUE(campaign.HasOrders(AXIS));
    EXPECT_FALSE(campaign.HasOrders(ALLIED));
}

TEST(Turn, TheEnemyPlansOnceMoreOnlyWhenAskedAndOnlyOnce) {
    Campaign campaign({.Campaign = "PusanPerimeter", .PlayerTeam = {ALLIED, AXIS}});
    GameLogic& game = campaign.Game;
    EXPECT_FALSE(AnswerPlanRequest(game));
    EXPECT_FALSE(campaign.HasOrders(AXIS));
    game.AIGo = true;
    EXPECT_TRUE(AnswerPlanRequest(game));
    // Answering takes the request back, which is why the next call returns false and plans
    // nothing.
    EXPECT_FALSE(game.AIGo);
    EXPECT_TRUE(campaign.HasOrders(AXIS));
    EXPECT_FALSE(AnswerPlanRequest(game));
}

TEST(Turn, EndingAdvancesTheCalendarAndSaysWhetherTheGameWasSaved) {
    const TemporaryFolder folder;
    Campaign campaign({.Campaign = "Korea1950", .DataFolder = folder.Path()});
    GameLogic& game = campaign.Game;
    const Date opened = game.date;
    const auto playTurn = [&game] {
        StartTurn(game);
        return EndTurn(game);
    };
    game.victor = AXIS;
    // Once a side has won, the turn still plays and the date moves on, but no save is written.
    EXPECT_EQ(playTurn(), SaveOutcome::NotWanted);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
    EXPECT_EQ((game.date - opened).count(), game.DisplayTimeIncrement);

    game.victor = PLAYING_ON;
    // The next step depends on this save: it takes the first entry in the folder, and there would
    // be none without it.
    EXPECT_EQ(playTurn(), SaveOutcome::Saved);
    // A file where the folder should be.
    game.start.DataFolder = std::filesystem::directory_iterator(folder.Path())->path();
    // The data folder now names a file, so nothing can be written beneath it, and the failure
    // comes back as a result.
    EXPECT_EQ(playTurn(), SaveOutcome::Failed);
}

}  // namespace
}  // namespace varnholt
