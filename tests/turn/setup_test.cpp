/*
 * Checks the state a game is in once it has been set up from a campaign, a list of named places or
 * sandbox settings. Each test changes `game.start` first, because setup reads its choices from
 * there, then runs `SetUpNewGame` or `SetCampaign` against the theatre's scenarios and inspects
 * dates, map, diplomacy and the two computer players.
 */
#include "turn/setup.h"

#include <gmock/gmock.h>

#include "data/tables.h"

namespace varnholt {
namespace {

using namespace testing;

struct SetUpTest : Test {
    Theatre theatre{VARNHOLT_ASSETS};
    // Declared before the game, since members are initialised in order and the game is constructed
    // with this generator.
    Random random{1};
    GameLogic game{BuiltInTables(), random, {.Campaign = "Korea1950"}};
};

TEST_F(SetUpTest, CampaignOpensWithItsForcesAndAComputerOnEachSideOfAOneNationPlayer) {
    game.start.PlayerNation[0] = US;
    game.start.Difficulty = EASY;
    SetUpNewGame(game, theatre);

    EXPECT_EQ(game.DateStatic, DateInt(game.victory.StartMonth, 1950));
    EXPECT_EQ(game.IndustryScore, game.victory.BaseIndustry());
    EXPECT_GT(game.uman.dvn.size(), 10);
    EXPECT_FALSE(game.uman.Reinforcements.empty());
    // Commanding one nation leaves the rest of the player's side without orders, so a friendly
    // computer joins the enemy one. The chosen difficulty applies to the enemy; the friendly one
    // plays at HARD regardless.
    EXPECT_TRUE(game.AIEnabled && game.FriendlyAI);
    EXPECT_THAT((std::array{game.ai.team, game.fai.team}), ElementsAre(AXIS, ALLIED));
    EXPECT_THAT((std::array{game.ai.Difficulty, game.fai.Difficulty}), ElementsAre(EASY, HARD));
    EXPECT_EQ(game.ai.ScenarioAggression, game.victory.AIAggression[AXIS]);
}

TEST_F(SetUpTest, TwoPlayersNeedNoComputer) {
    game.start.PlayerCount = 2;
    game.start.PlayerNation[0] = US;
    SetUpNewGame(game, theatre);
    EXPECT_FALSE(game.AIEnabled || game.FriendlyAI);
}

TEST_F(SetUpTest, NamedLocationsKeepTheMapsOrderAndLoseTheirOtherRoads) {
    const std::vector<Location> authored = theatre.LoadScenario("Korea1950").Locations;
    // The names are given against the map's order and include one that no place bears. The map's
    // order wins, and the unknown name is passed over.
    const std::vector<std::string> names{authored[5].Name, "Atlantis", authored[2].Name};
    game.start.NewGame = false;
    SetCampaign(game, theatre, "Korea1950", names);

    ASSERT_EQ(game.lman.size(), 2);
    EXPECT_EQ(game.lman[0].Name, authored[2].Name);
    // Roads to places left off the map are gone, so the first place can lead only to the second.
    EXPECT_THAT(game.lman[0].LandRoute, Each(&game.lman[1]));
    EXPECT_TRUE(game.uman.StartDivision.empty());
}

TEST_F(SetUpTest, SandboxOverridesTheScenarioAndDealsEvenShares) {
    game.start.Campaign = "EastAsia1950Sandbox";
    // No month is given, and the game opens in January. The player takes the Axis, which puts the
    // enemy computer on the Allied side.
    game.start.Sandbox = {.SandboxEnabled = true, .PlayerTeam = {AXIS, ALLIED}, .StartYear = 1960, .BaseOwnership = 2};
    SetUpNewGame(game, theatre);

    EXPECT_EQ(game.DateStatic, DateInt(1, 1960));
    EXPECT_EQ(game.DisplayTimeIncrement, 30);
    EXPECT_EQ(game.ai.team, ALLIED);
    EXPECT_EQ(game.ai.ScenarioAggression, 140);
    EXPECT_THAT(game.OldDiplomaticStatus.GetDiplomaticStatus(JAPAN), DIPLOMACY_FULL_STRATEGIC);
    PerSide<int> share;
    for (const Location& location : game.lman) {
        // Stops the test before the next lines, because the side is used as an index into the
        // shares.
        ASSERT_NE(location.Team, NO_SIDE);
        EXPECT_FALSE(Nations::LegacyNation(location.Nationality));
        share[location.Team] += location.Size;
    }
    // Bases differ in size, so an exact split is not expected. With an Allied share of 200, the
    // Axis may hold from 180 to 220.
    EXPECT_NEAR(share[AXIS], share[ALLIED], share[ALLIED] / 10.0);
}

}  // namespace
}  // namespace varnholt
