/*
 * Checks the upkeep steps that work on places: supply lines, industry and weather. Tests adjust
 * the owners, ports, fleets or dates of a small map, run one step and read what it wrote back.
 * `UpdateSupplyLines` does two jobs: it traces lines, and when its second argument is true it also
 * feeds or starves the units.
 */
#include "turn/upkeep/supply.h"

#include <gmock/gmock.h>

#include "support/small_game.h"
#include "turn/upkeep/industry.h"
#include "turn/upkeep/weather.h"

namespace varnholt {
namespace {

using namespace testing;

TEST(Supply, ReachesOnePlaceIntoEnemyLandAndTroopsBeyondStarve) {
    SmallGame game;
    game.At("North").SupplyType = SUPPLY_SOURCE;
    Division& attacker = game.PlaceDivision("Front", NORTH_KOREA);
    Division& cutOff = game.PlaceDivision("South", NORTH_KOREA);
    attacker.Supply = 0;

    UpdateSupplyLines(game, false);
    EXPECT_EQ(game.At("Front").SupplyLineStr[AXIS], "North - Border - Front");
    // Front is enemy land and uses up the one step allowed past the border, so the line does not
    // go on to South.
    EXPECT_EQ(game.At("South").SupplyLineStr[AXIS], "No supply line");
    EXPECT_EQ(attacker.Supply, 0);

    UpdateSupplyLines(game, true);
    EXPECT_EQ(attacker.Supply, MAX_SUPPLY);
    // The first turn without a line leaves the cut-off division some morale; the second takes both
    // supply and morale to zero.
    EXPECT_GT(cutOff.Morale, 0);
    UpdateSupplyLines(game, true);
    EXPECT_EQ(cutOff.Supply, 0);
    EXPECT_EQ(cutOff.Morale, 0);
}

TEST(Supply, CrossesTheSeaAtHalfValueUnlessAFleetHoldsItsStation) {
    SmallGame game({Town("Island", 0, JAPAN), Town("Tokyo", 900, JAPAN)});
    game.victory.OffMapSupply = false;
    game.At("Tokyo").SupplyType = SUPPLY_SOURCE;
    Location& island = game.At("Island");
    island.SupplyType = SUPPLY_PORT;
    const auto supply = [&] {
        UpdateSupplyLines(game, false);
        return island.SupplyThroughput[ALLIED];
    };
    // There is no land link, so the supply comes from Tokyo by sea and loses half its value.
    EXPECT_EQ(supply(), 0.5f);
    EXPECT_EQ(island.SupplyLineStr[ALLIED], "Tokyo (port) - Island");

    game.victory.OffMapSupply = true;
    const TaskForce& blockade = game.PlaceTaskForce("Island", USSR, "Fletcher-Class");
    // The Soviet ship shuts out supply entirely. Once it is marked as fleeing it no longer holds
    // its station, and off-map supply arrives at the full value of 1.
    EXPECT_EQ(supply(), 0);
    game.TaskForceFleeing[blockade.Index] = true;
    EXPECT_EQ(supply(), 1);
}

TEST(Industry, FollowsTheBasesAtWarAndBanksWhatDamageLeaves) {
    SmallGame game;
    game.DynamicIndustry = true;
    game.At("Front").Team = AXIS;
    game.At("North").Damage = 50;
    game.IndustryDamage = {30, 9999};
    CalculateIndustryScores(game);
    // Each side starts from 500, and an intact base adds 12. North is half destroyed and adds 6;
    // Front now counts for the Axis.
    EXPECT_THAT(game.IndustryScore.Values, ElementsAre(500 + 6 + 12 + 12, 500 + 12));
    // Damage comes off before banking: 530 - 30 leaves 500, which is banked twice over. The Allied
    // 512 - 9999 is held at zero and makes no debt.
    EXPECT_THAT(game.SavedIndustryPoints.Values, ElementsAre(2 * 500, 0));

    game.start.Sandbox = {.SandboxEnabled = true, .AxisIndustry = 1000, .AlliedIndustry = 100};
    CalculateIndustryScores(game);
    EXPECT_THAT(game.IndustryScore.Values, ElementsAre(1500, 75));
    game.DiplomaticStatus.SetAll(DIPLOMACY_LIMITED);
    CalculateIndustryScores(game);
    // Away from full war the sandbox settings no longer matter, and both sides fall back to 500.
    EXPECT_THAT(game.IndustryScore.Values, Each(500));
}

TEST(Weather, FollowsTheSeasons) {
    SmallGame game;
    Location& north = game.At("North");
    north.AverageTemperature = 0;
    for (const auto& [month, mean] : {std::pair{8, 10}, {2, -10}}) {
        game.SetDate(MakeDate(1951, month, 1));
        UpdateWeather(game);
        // The season shifts the yearly average of 0 by ten degrees either way and chance by about
        // five, so August stays above freezing and February below it.
        EXPECT_NEAR(north.Temperature, mean, 5.1);
        EXPECT_EQ(north.SnowCovered, mean < 0);
    }
}

}  // namespace
}  // namespace varnholt
